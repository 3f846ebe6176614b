#!/usr/bin/env python3
"""Writes a level's playthrough scripts into tests/play/level<n>/: new games taken from the level
selection through the level's rooms, panels, item windows and mini-games to the level-complete
panel, by taps and drags through the real input handlers, and the games led by the hints alone,
found by playing: the built game runs headless and the player asks for a hint, reads the mark it
shows and does what it means, step by step (hint_led.py). Where the module names its tasks' last
steps, the scripts that leave the level between a task's goal and its answer are cut from one of
its playthroughs too (tasks_left.py). What is the level's own (its routes, its puzzles' moves,
what its hints point at, its tasks' last steps) is its module, tools/playthroughs/level<n>.py.

    python3 tools/playthroughs.py --level N [--game build/quorlin] [--check]
"""
import argparse
import importlib.util
import os

import hint_led
import tasks_left

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(TOOLS, "..")


def level_module(n):
    path = os.path.join(TOOLS, "playthroughs", "level%d.py" % n)
    if not os.path.exists(path):
        raise SystemExit("level %d has no playthroughs (%s)" % (n, path))
    spec = importlib.util.spec_from_file_location("level%d_playthroughs" % n, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class Scripts:
    """Writes scripts into the level's folder, or with `check`, writes nothing and lists those that
    differ from what would be written."""

    def __init__(self, n, check):
        self.n = n
        self.out = os.path.join(ROOT, "tests", "play", "level%d" % n)
        self.stale = [] if check else None

    def write(self, name, lines):
        path, text = os.path.join(self.out, name + ".play"), "\n".join(lines) + "\n"
        if self.stale is None:
            os.makedirs(self.out, exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
            return
        try:
            with open(path) as f:
                current = f.read() == text
        except OSError:
            current = False
        if not current:
            self.stale.append(name + ".play")

    def fail_if_stale(self):
        if self.stale:
            raise SystemExit("not current (run python3 tools/playthroughs.py --level %d): %s" %
                             (self.n, " ".join(self.stale)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--level", type=int, required=True, help="the level whose scripts are written")
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "quorlin"),
                        help="the built game, which the hint-led games are played on (default: build/quorlin)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a script of the level is not what it would write")
    args = parser.parse_args()
    level = level_module(args.level)
    scripts = Scripts(args.level, args.check)
    plays = level.scripts()
    if hasattr(level, "TASK_LAST_STEPS"):
        plays += tasks_left.scripts(args.level, level, dict(plays))
    for name, lines in plays:
        scripts.write(name, lines)
    # The hint-led games are played only once the others are current (they take a while).
    scripts.fail_if_stale()
    for name, mode, yes in level.HINT_LED:
        scripts.write(name, hint_led.play(args.game, args.level, level, mode, yes))
    scripts.fail_if_stale()


if __name__ == "__main__":
    main()
