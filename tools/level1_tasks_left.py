#!/usr/bin/env python3
"""Writes level 1's play scripts that leave the level between a task's goal and the shell's
answer to it, and then finish the level: tests/play/level1/tasks_left_*.play. Each is cut from
the hard playthrough (hard_yes.play) at the last drop of a task, where it leaves the level at
one of three moments and plays on once it is back:

- at once after the drop, while the panel's animation is still on its way to the step that
  raises the task (level selection and level 1 again);
- on the tick page, 1.5 s after the drop (level selection and level 1 again);
- while the advert of the task's stage is on show, which covers the whole screen: the game
  stops there and starts again on the same storage (the scripts tasks_left_advert_*).

    python3 tools/level1_tasks_left.py [--check]
"""
import argparse
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FOLDER = os.path.join(ROOT, "tests", "play", "level1")
SOURCE = os.path.join(FOLDER, "hard_yes.play")


def playthrough():
    """The hard playthrough's commands, without its comments, screenshots and screen dumps."""
    with open(SOURCE) as f:
        lines = [l.rstrip("\n") for l in f]
    return [l for l in lines if l and not l.startswith("#") and not l.startswith("screenshot")
            and l != "dump screen"]


def task_cut(lines, k):
    """Where task k's last drop is, the room it is made in, and the line that sees it answered."""
    raised = lines.index("expect record tasvar%d 1" % k)
    drop = max(i for i in range(raised) if lines[i].startswith("drag "))
    room = [l for l in lines[:drop] if l.startswith("expect @level label main")][-1].split()[-1]
    answered = lines.index("expect record tasvar%d 2" % k)
    return drop, room, answered


def back_in_level(k, room):
    return ["tap mMc2.levePanel.TotalLevel.L1", "wait 2100", "expect @level label " + room,
            "# The task's tick page again, and the shell's answer after its stage.",
            "expect @level.taskcompl visible true", "wait 20000", "expect record tasvar%d 2" % k]


def leave(k, moment, room):
    """Leaves level 1 at `moment` of task k and comes back to it."""
    out = []
    if moment == "tick":
        out += ["wait 1500", "expect record tasvar%d 1" % k, "expect @level.taskcompl visible true"]
    out += ["key back", "tap exit_btn", "expect @shell label selectionLevel"]
    return out + back_in_level(k, room)


def until_advert(k):
    """Plays on to the advert of task k's stage, the record written as the advert opened."""
    return ["wait 6000", "expect shell _isTaskCompletionStage true",
            "expect file File1to10.conf Game1.tasvar%d 1" % k]


def started_again(k, room):
    return ["wait 8100", "expect @shell label Title", "tap start_mc", "wait 2100",
            "expect @level label " + room,
            "# The task's tick page again, and the shell's answer after its stage.",
            "expect @level.taskcompl visible true", "wait 20000", "expect record tasvar%d 2" % k]


def scripts():
    lines = playthrough()
    d1, room1, a1 = task_cut(lines, 1)
    d2, room2, a2 = task_cut(lines, 2)
    first, middle, last = lines[:d1 + 1], lines[a1 + 1:d2 + 1], lines[a2 + 1:]
    names = {"goal": "at once after its last drop", "tick": "on its tick page"}

    def left(m1, m2):
        head = ["# Level 1 in hard mode, left and entered again between each task's last drop and the",
                "# shell's answer: task 1 %s, task 2 %s. Each task" % (names[m1], names[m2]),
                "# is answered once it is back, and the level is finished. Cut from hard_yes.play by",
                "# tools/level1_tasks_left.py."]
        return head + first + leave(1, m1, room1) + middle + leave(2, m2, room2) + last

    advert = "# storage: level1-tasks-left-advert"
    return {
        "tasks_left_goal_then_tick.play": left("goal", "tick"),
        "tasks_left_tick_then_goal.play": left("tick", "goal"),
        "tasks_left_advert_1.play": [
            advert,
            "# Level 1 in hard mode up to task 1's last drop; the game stops while the advert of",
            "# the task's stage is on show. Cut from hard_yes.play by tools/level1_tasks_left.py."]
            + first + until_advert(1),
        "tasks_left_advert_2.play": [
            advert,
            "# The game started again: task 1 is answered, the level played on to task 2's last",
            "# drop, and the game stops while that advert is on show."]
            + started_again(1, room1) + middle[:-1]
            + ["# The last advert long enough ago for the stage to show one again.",
               "set shell numLastAdsSeenTime 0"] + middle[-1:] + until_advert(2),
        "tasks_left_advert_3.play": [
            advert,
            "# The game started again: task 2 is answered and the level is finished."]
            + started_again(2, room2) + last,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a script differs from what would be written")
    args = parser.parse_args()
    stale = []
    for name, lines in scripts().items():
        path = os.path.join(FOLDER, name)
        text = "\n".join(lines) + "\n"
        if args.check:
            try:
                with open(path) as f:
                    if f.read() == text:
                        continue
            except FileNotFoundError:
                pass
            stale.append(name)
        else:
            with open(path, "w") as f:
                f.write(text)
    if stale:
        print("not as tools/level1_tasks_left.py writes them: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
