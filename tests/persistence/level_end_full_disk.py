#!/usr/bin/env python3
"""Finishes a level on a disk with a page left, and kills the game: nothing of the level is lost.

level_end_full_disk.py GAME LEVEL WORK

The level's hard-mode playthrough is played a line at a time until the line that ends the level.
Before that line the game's file-size limit is set (prlimit) between the size of the bucket file
the level's end empties and the size of the main save that carries the completion, as a disk with
a page left takes the one and not the other. The level ends, "Progress cannot be saved" shows, and
the game is killed. A second start, on the same storage folder with the limit gone, must find the
level not completed and its record whole: the bucket file still holds the room the player was in,
and Continue resumes the level within a room of where the player was.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kill_resume  # noqa: E402
from kill_resume import Game, ROOT  # noqa: E402


def expect_file(game, storage, cloud, name, key):
    """What the game started on a copy of the folder finds under the key of the file."""
    copy = storage + "-read"
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(storage, copy)
    said = subprocess.run([game, "--headless", "--play", "-", "--storage", copy, "--cloud", cloud + "-read"],
                          input="expect file %s %s ?\n" % (name, key), capture_output=True, text=True).stderr
    return said.rsplit("found ", 1)[-1].strip()


def ending_line(game, lines, entered, completed, work):
    """The line that ends the level (its scene goes to "cong"), and the size of the bucket file
    that the level's end empties; None when the lines never end it."""
    storage, cloud = kill_resume.fresh(work)
    survey = Game(game, storage, cloud)
    for i, line in enumerate(lines[:completed]):
        survey.send(line)
        if i >= entered and survey.scene() == "cong":
            survey.send("wait writes")
            survey.scene()
            emptied = os.path.getsize(os.path.join(storage, "File1to10.conf"))
            survey.kill()
            return i, emptied
    survey.kill()
    return None, 0


def play_to(game, lines, entered, end, work):
    """A game on fresh folders that played the lines before `end`: the game, the scenes it showed
    from the level's entry on, and its storage and cloud folders."""
    storage, cloud = kill_resume.fresh(work)
    played = Game(game, storage, cloud)
    shown = []
    for i, line in enumerate(lines[:end]):
        played.send(line)
        if i >= entered:
            shown.append(played.scene())
    played.send("wait writes")
    played.scene()
    return played, shown, storage, cloud


def main():
    game, level, work = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    name, _ = kill_resume.PLAYTHROUGHS[level]
    lines = kill_resume.commands(os.path.join(ROOT, "tests", "play", "level%d" % level, name + ".play"))
    entered = next(i for i, line in enumerate(lines) if line.startswith("expect @level label"))
    completed = next(i for i, line in enumerate(lines) if line == "expect @level label cong")
    ending, emptied = ending_line(game, lines, entered, completed, work)
    if ending is None:
        print("level %d: the playthrough never reached the level's end" % level)
        return 1
    played, shown, storage, cloud = play_to(game, lines, entered, ending, work)
    # A page left: the bucket file emptied of the level's record fits, just; the main save that
    # carries the completion (and every field the level's play stored) does not.
    subprocess.run(["prlimit", "--pid", str(played.proc.pid), "--fsize=%d" % emptied], check=True)
    played.send(lines[ending])
    if played.scene() != "cong":
        print("level %d: the level did not end on a nearly full disk" % level)
        return 1
    # Once the level's end has been tried on the disk (game time passes with no real time, so
    # `wait writes` lets the writes fail first), the notice banner, which nothing else fills at a
    # level's end, says it within a few seconds.
    played.send("wait writes")
    played.scene()
    told = False
    for _ in range(20):
        played.send("wait 250")
        played.send("dump @shell.RS_POP")
        told = json.loads(played.proc.stdout.readline())["alpha"] == 1
        if told:
            break
    # What the game handed over since has landed or failed: the kill loses nothing on its way.
    played.send("wait writes")
    played.scene()
    played.kill()
    failures = []
    if not told:
        failures.append("the level's end did not say that progress cannot be saved")
    finished = expect_file(game, storage, cloud, "Quorlin.conf", "completed.Game%d" % level)
    if finished != "undefined":
        failures.append("the level counts as completed (%s), though its completion was not saved" % finished)
    filed = expect_file(game, storage, cloud, "File1to10.conf", "Game%d.labelname" % level)
    if not kill_resume.within_one_room(shown, filed)[0]:
        failures.append("the bucket file holds %s, not the room the player was in (%s)" % (
            filed, " > ".join(shown[-3:])))
    restarted, resumed = kill_resume.restart(game, storage, cloud)
    restarted.kill()
    if not kill_resume.within_one_room(shown, resumed)[0]:
        failures.append("Continue resumed in %s, not within a room of %s" % (resumed, " > ".join(shown[-3:])))
    for failure in failures:
        print("level %d: %s" % (level, failure))
    shutil.rmtree(work, ignore_errors=True)
    shutil.rmtree(storage + "-read", ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
