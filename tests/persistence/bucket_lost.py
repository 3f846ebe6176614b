#!/usr/bin/env python3
"""Plays a level to its last room, kills the game with no pause first, deletes the level's bucket
file, and starts again: the main save's copy of the bucket must bring the level back within a room
of where the player was, in hard mode and in medium mode.

bucket_lost.py GAME LEVEL WORK

Each mode's game (quit_continue.py's) is played a line at a time to the last line before the
level's end, its writes land (`wait writes`), and it is killed. With File1to10.conf gone, a second
start on the storage folder presses Continue; the scene the level opens on must be within one room
of the scenes the player went through, as after any kill.
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kill_resume  # noqa: E402
import quit_continue  # noqa: E402
from level_end_full_disk import ending_line, play_to  # noqa: E402


def main():
    game, level, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    failures = []
    for mode in ("hard", "medium"):
        lines, entered = quit_continue.game_lines(level, mode)
        completed = next(i for i in range(entered, len(lines)) if lines[i] == "expect @level label cong")
        ending, _ = ending_line(game, lines, entered, completed, work)
        if ending is None:
            failures.append("%s mode: the game never reached the level's end" % mode)
            continue
        # The player is in the level's last room: the line that ends it is not played.
        played, shown, storage, cloud = play_to(game, lines, entered, ending, work)
        played.kill()
        os.remove(os.path.join(storage, "File1to10.conf"))
        restarted, resumed = kill_resume.restart(game, storage, cloud)
        restarted.kill()
        ok, last = kill_resume.within_one_room(shown, resumed)
        if not ok:
            failures.append("%s mode: resumed in %s, not within a room of %s" % (mode, resumed, " > ".join(last)))
    for failure in failures:
        print("level %d: %s" % (level, failure))
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
