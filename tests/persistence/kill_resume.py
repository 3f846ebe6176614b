#!/usr/bin/env python3
"""Kills a level's playthrough with SIGKILL and checks each restart: it resumes within one room of
where the player was, and the level can still be finished from there.

kill_resume.py GAME LEVEL WORK [--writes N|all] [--random N] [--seed S]

A first run plays the level's playthrough (tests/play/level<n>/, headless, a line at a time from
standard input) and notes after which lines a file of the storage folder changed: the moments
the game saved. Each kill then plays the playthrough again on fresh storage and cloud folders up
to such a line, waits until the writes it handed over have landed (`wait writes`, which passes no
game time), and is killed at once; the random kills stop after any line of the level, a few
milliseconds after it, and may catch a write under way (which then loses that write, not the one
before it). A second start from the same storage (and an empty cloud folder) opens the level
again. The scene it opens on must be the one the player was in at the kill, the one before it, or
the last room entered (a room's entry is filed; a puzzle's screen resumes as itself once filed),
or the room before that where the last line entered it (its entry's write was under way),
and the hint-led player (tools/hint_led.py) must finish the level from there, to its
level-complete panel. A level complete at the kill is finished, and its record starts anew.
Where the hints cannot finish the level without a kill either, from the same line or from the line
on which the scene resumed in was last entered (the state the restart holds), the fault is the
hints', not the kill's: the run says so and does not fail the kill for it.

`--writes` takes that many of the saving moments, spread over the level, or all of them; `--random`
adds that many random kills. Each run prints its seed; `--seed` plays a run again.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))

import hint_led  # noqa: E402
import playthroughs  # noqa: E402

# Each level's hard-mode playthrough, and how its route question is answered in it (hint-led).
PLAYTHROUGHS = {1: ("hard_yes", True), 2: ("hard", True), 3: ("hard_hot", True), 4: ("hard_yes", True),
                5: ("hard_yes", True), 6: ("hard_hot", True), 7: ("hard_first_slot", True)}
RESTART = ["wait 8100", "tap start_mc", "wait 1500"]
WAIT_STEP_MS = 500
# Hints enough for the rest of any level, as the hint-led games are given.
HINTS = "set shell NewTotalHintCount 400"


def commands(path):
    with open(path) as f:
        lines = [line.strip() for line in f]
    # Pictures and dumps are left out: the game's output is the scenes alone. A long wait is
    # played in steps, so that every save within it is a moment of its own.
    out = []
    for line in lines:
        if not line or line.startswith(("#", "screenshot ", "dump ")):
            continue
        if line.startswith("wait ") and line.split()[1].isdigit():
            ms = int(line.split()[1])
            while ms > WAIT_STEP_MS:
                out.append("wait %d" % WAIT_STEP_MS)
                ms -= WAIT_STEP_MS
            line = "wait %d" % ms
        out.append(line)
    return out


def files_of(storage):
    """What each file of the storage folder holds, by name (temporary files left out)."""
    out = {}
    for name in os.listdir(storage):
        path = os.path.join(storage, name)
        if not name.startswith(".") and os.path.isfile(path):
            with open(path, "rb") as f:
                out[name] = f.read()
    return out


def fresh(work):
    """Empty storage and cloud folders under `work`."""
    storage, cloud = os.path.join(work, "storage"), os.path.join(work, "cloud")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(storage)
    os.makedirs(cloud)
    return storage, cloud


class Game:
    def __init__(self, game, storage, cloud, errors=subprocess.DEVNULL):
        self.proc = subprocess.Popen(
            [game, "--headless", "--play", "-", "--storage", storage, "--cloud", cloud],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors, text=True, bufsize=1)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def scene(self):
        self.send("dump @level")
        out = self.proc.stdout.readline()
        if not out:
            said = self.proc.stderr.read() if self.proc.stderr else ""
            raise RuntimeError("the game ended before it showed its scene: " + said.strip()[-2000:])
        return json.loads(out)["label"]

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()

    def finish(self):
        self.proc.stdin.close()
        self.proc.wait()


def survey(game, lines, entered, completed, work):
    """The lines after which a file of the storage folder changed, while the level runs."""
    storage, cloud = fresh(work)
    played = Game(game, storage, cloud)
    moments, before = [], {}
    for i, line in enumerate(lines[:completed]):
        played.send(line)
        played.send("wait writes")
        played.send("dump shell")
        played.proc.stdout.readline()  # the game has played the lines before it answers
        now = files_of(storage)
        if i > entered and now != before:
            moments.append(i)
        before = now
    played.finish()
    return moments


def filed_scene(game, level, storage, cloud):
    """The scene the level's record holds in its file, read by a game started on a copy."""
    copy = storage + "-read"
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(storage, copy)
    said = subprocess.run([game, "--headless", "--play", "-", "--storage", copy, "--cloud", cloud + "-read"],
                          input="expect file File1to10.conf Game%d.labelname ?\n" % level, capture_output=True,
                          text=True).stderr
    return said.rsplit("found ", 1)[-1].strip()


def within_one_room(shown, resumed):
    """Whether the restart opened on the scene killed in, the one before it, or the last room
    entered; a level completed, or one whose first room's entry was not yet filed, starts anew on
    its first scene."""
    changes = [label for i, label in enumerate(shown) if i == 0 or shown[i - 1] != label]
    allowed = set(changes[-2:])
    # A room's entry is filed; a puzzle screen or cutscene entered from it may be lost with it.
    rooms = [label for label in changes if label.startswith("main")]
    if rooms:
        allowed.add(rooms[-1])
    if len(rooms) == 1:
        # Killed while the first room's entry was being filed: the level starts anew.
        allowed.add(shown[0])
    if len(rooms) > 1 and len(shown) > 1 and shown[-2] != shown[-1] == rooms[-1]:
        # Killed while the room entered on the last line was being filed: the room before it
        # stands, though a cutscene came between.
        allowed.add(rooms[-2])
    if "cong" in allowed:
        allowed.add(shown[0])
    return resumed in allowed, changes[-3:]


def restart(game, storage, cloud):
    """A second start on the storage folder, which presses Continue: the game and the scene the
    level resumed in. It signs in to an empty games service: what is tested is what the device
    kept."""
    restarted = Game(game, storage, cloud + "-restart", subprocess.PIPE)
    for line in RESTART:
        restarted.send(line)
    # The level's start scene stands while its package loads; the first scene after it is the one
    # resumed in, before the level moves on by itself (a task's tick page to the outro).
    resumed = "start"
    for _ in range(150):
        restarted.send("wait 100")
        resumed = restarted.scene()
        if resumed != "start":
            break
    return restarted, resumed


def kill_once(game, level, lines, cut, at_write, rng, work, yes):
    """Plays to line `cut`, kills, restarts; a failure's description, or None."""
    storage, cloud = fresh(work)
    played = Game(game, storage, cloud)
    entered = next(i for i, line in enumerate(lines) if line.startswith("expect @level label"))
    shown = []
    for i, line in enumerate(lines[:cut + 1]):
        if i == cut and not at_write:
            played.send("wait writes")
        played.send(line)
        if i >= entered:
            shown.append(played.scene())
    if at_write:
        played.send("wait writes")
        played.scene()
    else:
        time.sleep(rng.uniform(0, 0.03))
    played.kill()
    killed = storage + "-killed"
    shutil.rmtree(killed, ignore_errors=True)
    shutil.copytree(storage, killed)
    try:
        restarted, resumed = restart(game, storage, cloud)
    except RuntimeError as e:
        return "the restart showed no level: %s" % e
    ok, last = within_one_room(shown, resumed)
    if not ok and resumed not in shown:
        # A scene the player had not reached: the level went on by itself from the scene filed
        # (a room entered with its last task raised goes on to the outro), which must be one the
        # restart may open on.
        ok = within_one_room(shown, filed_scene(game, level, killed, cloud))[0]
    if not ok:
        restarted.kill()
        return "resumed in %s, not within one room of %s" % (resumed, " > ".join(last))
    if "cong" in shown:
        # The level was complete at the kill: it is finished, and its record starts anew.
        restarted.kill()
        return None
    failure = hints_finish(restarted, level, yes, shown, resumed)
    if failure is None:
        return None
    # Where the hints cannot finish the level without a kill either, from the same moment or from
    # the moment the scene resumed in was last entered (the state the restart holds), the fault is
    # the hints', not the kill's: it is shown, and the kill is not failed for it.
    moments = [cut]
    entries = [entered + k for k, label in enumerate(shown)
               if label == resumed and (k == 0 or shown[k - 1] != resumed)]
    if entries and entries[-1] != cut:
        moments.append(entries[-1])
    for moment in moments:
        control = Game(game, *fresh(work + "-control"), errors=subprocess.PIPE)
        for line in lines[:moment + 1]:
            control.send(line)
        control.send("wait writes")
        if hints_finish(control, level, yes, shown[:moment - entered + 1], resumed if moment != cut else shown[-1]) is not None:
            print("  (the hints do not finish the level from line %d without a kill either: %s)" % (
                moment + 1, failure.split("\n")[0]))
            return None
    return "resumed in %s but the hints did not finish the level: %s" % (resumed, failure)


def hints_finish(played, level, yes, shown, resumed):
    """The hint-led player goes on from where the game stands, once the room's own animation has
    played, as a player looks at the room before asking; None when it finished the level."""
    led = hint_led.Game.__new__(hint_led.Game)
    led.proc, led.lines, led.level, led.dir = played.proc, [], level, None
    led.send(HINTS)
    led.send("wait 3000")
    try:
        player = hint_led.HintLed(led, playthroughs.level_module(level), yes)
        # A cutscene resumed in plays out before the player can ask or read.
        for _ in range(60):
            if (player.scene() in (*player.level.PUZZLE_SCENES, "cong") or player.shown("@level.stxt")
                    or player.shown(hint_led.HINT)):
                break
            led.send("wait 500")
        # The player remembers the room they came from, which a level's pointer to the next room
        # may go by: the last other room before they were last in the one resumed in (a search or
        # puzzle screen of the room between is no room they came from).
        changes = [label for i, label in enumerate(shown) if i == 0 or shown[i - 1] != label]
        if resumed in changes:
            rooms = [label for label in changes[:len(changes) - 1 - changes[::-1].index(resumed)]
                     if label.startswith("main") and label != resumed]
            if rooms:
                player.came_from = rooms[-1]
        player.run()
        led.record()  # the game has played every line the player sent
    except (hint_led.Lost, RuntimeError) as lost:
        played.kill()
        return "%s\n  last lines: %s" % (lost, " | ".join(led.lines[-40:]))
    played.finish()
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game")
    parser.add_argument("level", type=int)
    parser.add_argument("work")
    parser.add_argument("--writes", default="3", help="how many saving moments are killed at, or all")
    parser.add_argument("--random", type=int, default=3, help="how many random kills")
    parser.add_argument("--seed", type=int, default=int(time.time()))
    args = parser.parse_args()
    name, yes = PLAYTHROUGHS[args.level]
    lines = commands(os.path.join(ROOT, "tests", "play", "level%d" % args.level, name + ".play"))
    rng = random.Random(args.seed)
    # The level is loaded from its first scene check on, until it is complete.
    entered = next(i for i, line in enumerate(lines) if line.startswith("expect @level label"))
    completed = next(i for i, line in enumerate(lines) if line == "expect @level label cong")
    moments = survey(args.game, lines, entered, completed, args.work)
    if args.writes == "all":
        chosen = moments
    else:
        # Spread over the level: one from each of as many stretches.
        n = min(int(args.writes), len(moments))
        chosen = [rng.choice(moments[k * len(moments) // n:(k + 1) * len(moments) // n]) for k in range(n)]
    kills = [(cut, True) for cut in chosen] + [(rng.randrange(entered + 1, completed), False)
                                               for _ in range(args.random)]
    print("level %d, seed %d: %d saving moments among lines %d to %d of %d; %d kills" % (
        args.level, args.seed, len(moments), entered, completed, len(lines), len(kills)))
    failures = 0
    for k, (cut, at_write) in enumerate(kills, 1):
        failure = kill_once(args.game, args.level, lines, cut, at_write, rng, args.work, yes)
        what = "at its save" if at_write else "at random"
        print("kill %d after line %d (%r), %s: %s" % (k, cut + 1, lines[cut], what, failure or "ok"), flush=True)
        failures += failure is not None
    shutil.rmtree(args.work, ignore_errors=True)
    shutil.rmtree(args.work + "-control", ignore_errors=True)
    print("%d passed, %d failed" % (len(kills) - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
