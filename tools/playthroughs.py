#!/usr/bin/env python3
"""Writes a level's playthrough scripts into tests/play/level<n>/: new games taken from the level
selection through the level's rooms, panels, item windows and mini-games to the level-complete
panel, by taps and drags through the real input handlers, and the games led by the hints alone,
found by playing: the built game runs headless and the player asks for a hint, reads the mark it
shows and does what it means, step by step (hint_led.py). Where the module names its tasks' last
steps, the scripts that leave the level between a task's goal and its answer are cut from one of
its playthroughs too (tasks_left.py). What is the level's own (its routes, its puzzles' moves,
what its hints point at, its tasks' last steps) is its module, tools/playthroughs/level<n>.py.

With --wander, it writes nothing and plays the level's routes on the built game as a wandering
player does (wandering.py), one game for each route and seed; a game that does not reach the
level's end fails the run, and its lines are kept in --keep as a play script. At every view the
player closes the view and opens it again after each step; a view that no game of the run could
open again fails the run too.

    python3 tools/playthroughs.py --level N [--game build/quorlin] [--check]
    python3 tools/playthroughs.py --level N --wander FIRST-LAST [--jobs J] [--keep DIR]
"""
import argparse
import concurrent.futures
import importlib.util
import os
import tempfile

import hint_led
import tasks_left
import wandering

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


def wander(args, level):
    """Plays the wandering games of every route and seed; says how each went."""
    first, _, last = args.wander.partition("-")
    seeds = range(int(first), int(last or first) + 1)
    plays = dict(level.scripts())
    routes = [(name, plays[name]) for name in level.WANDER_ROUTES]
    games = [(name, lines, seed) for seed in seeds for name, lines in routes]
    openable = set().union(*(getattr(lines, "openable", ()) for lines in plays.values()))
    failed, taken, views = [], {}, {}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(wandering.play, args.game, args.level, level, lines, "%d:%s:%d" % (args.level, name, seed),
                            openable)
                for name, lines, seed in games]
        for (name, _, seed), run in zip(games, runs):
            sent, detours, seen, fault = run.result()
            for kind, n in detours.items():
                taken[kind] = taken.get(kind, 0) + n
            for view, reopened in seen.items():
                # Opened again in some game; else closed for good in some; else opened only by a
                # puzzle's outcome; else never.
                views[view] = max(views.get(view, False), reopened, key=[False, "outcome", "gone", True].index)
            if fault is None:
                continue
            os.makedirs(args.keep, exist_ok=True)
            kept = os.path.join(args.keep, "level%d_wander_%s_%d.play" % (args.level, name, seed))
            with open(kept, "w") as f:
                f.write("\n".join(sent) + "\n")
            failed.append("%s seed %d: %s (played in %s)" % (name, seed, fault, kept))
    print("level %d: %d wandering games, %d finished; detours: %s" % (
        args.level, len(games), len(games) - len(failed), ", ".join("%s %d" % kv for kv in sorted(taken.items()))))
    gone = sorted(v for v, reopened in views.items() if reopened == "gone")
    outcome = sorted(v for v, reopened in views.items() if reopened == "outcome")
    never = sorted(v for v, reopened in views.items() if not reopened)
    print("level %d: %d views seen, %d closed and opened again after their steps%s%s" % (
        args.level, len(views), len(views) - len(never) - len(gone) - len(outcome),
        "; closed for good at their first closing: " + " ".join(gone) if gone else "",
        "; opened only by a puzzle's outcome: " + " ".join(outcome) if outcome else ""))
    if never and not failed:
        failed.append("views seen and never closed and opened again: " + " ".join(never))
    if failed:
        raise SystemExit("\n".join(failed))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--level", type=int, required=True, help="the level whose scripts are written")
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "quorlin"),
                        help="the built game, which the hint-led games are played on (default: build/quorlin)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a script of the level is not what it would write")
    parser.add_argument("--wander", metavar="FIRST-LAST",
                        help="play the level's routes as a wandering player, a game for each seed of the range")
    parser.add_argument("--jobs", type=int, default=4, help="wandering games played at once (default: 4)")
    parser.add_argument("--keep", default=os.path.join(tempfile.gettempdir(), "wandering"),
                        help="where a wandering game that fails is kept as a play script")
    args = parser.parse_args()
    level = level_module(args.level)
    if args.wander:
        if not os.access(args.game, os.X_OK):
            raise SystemExit("%s: no built game to wander in (build it, or pass --game)" % args.game)
        return wander(args, level)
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
