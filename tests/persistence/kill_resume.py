#!/usr/bin/env python3
"""Kills level 1's playthrough with SIGKILL at random moments and checks each restart.

kill_resume.py GAME PLAYTHROUGH WORK [KILLS] [SEED]

For each kill, the game plays the playthrough headless on a fresh storage folder, a line at a
time from standard input, and shows its scene after every line of the level (`dump @level`).
After a random line, and a random few milliseconds more, it is killed with SIGKILL. A second
start from the same storage opens the level again, and the scene it opens on must be one the
player was in when killed or shortly before: a room entered files the record, at most once
every five seconds of game time (an entry within that spacing is filed by the play clock's next
tick once it has passed), so the scenes of that spacing and one tick, and the one before them,
are where a restart may open.
"""
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time

ROOM_STORE_SPACING_MS = 5000
CLOCK_TICK_MS = 1000
RESTART = ["wait 8100", "tap start_mc", "wait 2100", "dump @level"]


def commands(path):
    with open(path) as f:
        lines = [line.strip() for line in f]
    # Pictures and dumps are left out: the game's output is the scenes alone.
    return [line for line in lines
            if line and not line.startswith(("#", "screenshot ", "dump "))]


def game_time(line):
    return float(line.split()[1]) if line.startswith("wait ") else 0.0


class Game:
    def __init__(self, game, storage, cloud):
        self.proc = subprocess.Popen(
            [game, "--headless", "--play", "-", "--storage", storage, "--cloud", cloud],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def scene(self):
        self.send("dump @level")
        out = self.proc.stdout.readline()
        if not out:
            raise RuntimeError("the game ended before it showed its scene")
        return json.loads(out)["label"]

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()

    def finish(self):
        self.proc.stdin.close()
        out = self.proc.stdout.read()
        self.proc.wait()
        return out


def allowed_scenes(shown, killed_at):
    """The scenes a restart may open on: those shown within the spacing and a tick of the kill,
    and the one shown before them."""
    recent = [i for i, (t, _) in enumerate(shown) if t >= killed_at - ROOM_STORE_SPACING_MS - CLOCK_TICK_MS]
    first = recent[0] if recent else len(shown) - 1
    allowed = {label for _, label in shown[first:]}
    before = [label for _, label in shown[:first] if label != shown[first][1]]
    if before:
        allowed.add(before[-1])
    return allowed


def main():
    game, playthrough, work = sys.argv[1], sys.argv[2], sys.argv[3]
    kills = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    seed = int(sys.argv[5]) if len(sys.argv) > 5 else int(time.time())
    rng = random.Random(seed)
    lines = commands(playthrough)
    # The level is loaded from its first scene check on, until it is complete.
    entered = next(i for i, line in enumerate(lines) if line.startswith("expect @level label"))
    completed = next(i for i, line in enumerate(lines) if line == "expect @level label cong")
    print(f"seed {seed}: {kills} kills between lines {entered} and {completed} of {len(lines)}")
    failures = 0
    for k in range(kills):
        cut = rng.randrange(entered + 1, completed)
        storage, cloud = os.path.join(work, "storage"), os.path.join(work, "cloud")
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(storage)
        os.makedirs(cloud)
        played = Game(game, storage, cloud)
        now, shown = 0.0, []
        for i, line in enumerate(lines[:cut + 1]):
            played.send(line)
            now += game_time(line)
            if i >= entered:
                shown.append((now, played.scene()))
        time.sleep(rng.uniform(0, 0.03))
        played.kill()
        restarted = Game(game, storage, cloud)
        for line in RESTART[:-1]:
            restarted.send(line)
        resumed = restarted.scene()
        restarted.finish()
        allowed = allowed_scenes(shown, now)
        ok = resumed in allowed
        failures += not ok
        print(f"kill {k + 1} after line {cut + 1} ({lines[cut]!r}, {now / 1000:.1f} s of play) in "
              f"{shown[-1][1]}: resumed in {resumed} {'ok' if ok else 'NOT among ' + str(sorted(allowed))}")
    shutil.rmtree(work, ignore_errors=True)
    print(f"{kills - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
