#!/usr/bin/env python3
"""Kills level 1's playthrough with SIGKILL at random moments and checks each restart.

kill_resume.py GAME PLAYTHROUGH WORK [KILLS] [SEED]

For each kill, the game plays the playthrough headless on fresh storage and cloud folders, a
line at a time from standard input, and shows its scene after every line of the level (`dump
@level`). After a random line, and a few milliseconds more, it is killed with SIGKILL. A second
start from the same storage (and an empty cloud folder) opens the level again, and the scene it
opens on must be one the player was in when killed or shortly before. A room entered files the
record, at most once every five seconds of game time (entries within that spacing are filed when
it has passed), and a kill while a filing is still being written loses that filing, not the one
before it. So a restart may open on a scene of the last two spacings, or on the one shown before
those.

A player's five seconds give a write all the time it needs; the virtual clock passes them in no
real time. So before the last line the game is told to wait until every write it handed over has
landed (`wait writes`), as five seconds of play would have let it; the last line's filing may still
be under way at the kill. (Looking for the writer's temporary files cannot tell: between two
writes, and while a write waits for the writer's thread, none stands in the folder, and on a busy
disk a folder sync alone can take longer than any look.)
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
    def __init__(self, game, storage, cloud, errors=subprocess.DEVNULL):
        self.proc = subprocess.Popen(
            [game, "--headless", "--play", "-", "--storage", storage, "--cloud", cloud],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors, text=True)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def scene(self):
        self.send("dump @level")
        out = self.proc.stdout.readline()
        if not out:
            said = self.proc.stderr.read() if self.proc.stderr else ""
            raise RuntimeError("the game ended before it showed its scene: " + said)
        return json.loads(out)["label"]

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()

    def finish(self):
        self.proc.stdin.close()
        out = self.proc.stdout.read()
        self.proc.wait()
        return out


def filed_scene(game, storage, cloud):
    """The scene the level's record holds in its file, read by a game started on a copy."""
    copy = storage + "-copy"
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(storage, copy)
    said = subprocess.run([game, "--headless", "--play", "-", "--storage", copy, "--cloud", cloud + "-copy"],
                          input="expect file File1to10.conf Game1.labelname ?\n", capture_output=True,
                          text=True).stderr
    return said.rsplit("found ", 1)[-1].strip()


def allowed_scenes(shown, killed_at):
    """The scenes a restart may open on: those shown within two spacings before the kill, and
    the one shown before them."""
    recent = [i for i, (t, _) in enumerate(shown) if t >= killed_at - 2 * ROOM_STORE_SPACING_MS]
    first = recent[0] if recent else len(shown) - 1
    allowed = {label for _, label in shown[first:]}
    if "cong" in allowed:  # the level is complete: its record was cleared, and it starts anew
        allowed.add(shown[0][1])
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
    failures = within_one = 0
    for k in range(kills):
        cut = rng.randrange(entered + 1, completed)
        storage, cloud = os.path.join(work, "storage"), os.path.join(work, "cloud")
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(storage)
        os.makedirs(cloud)
        played = Game(game, storage, cloud)
        now, shown = 0.0, []
        for i, line in enumerate(lines[:cut + 1]):
            if i == cut:
                played.send("wait writes")
            played.send(line)
            now += game_time(line)
            if i >= entered:
                shown.append((now, played.scene()))
        time.sleep(rng.uniform(0, 0.03))
        played.kill()
        filed = filed_scene(game, storage, cloud)
        # The restart signs in to an empty games service: what is tested is what the device kept.
        killed = storage + "-killed"
        shutil.rmtree(killed, ignore_errors=True)
        shutil.copytree(storage, killed)
        restarted = Game(game, storage, cloud + "-restart", subprocess.PIPE)
        for line in RESTART[:-1]:
            restarted.send(line)
        try:
            resumed = restarted.scene()
        except RuntimeError as e:
            # What the second start showed instead, on the storage as the kill left it.
            shown_then = subprocess.run([game, "--headless", "--play", "-", "--storage", killed, "--cloud",
                                         cloud + "-again"], input="wait 8100\nexpect @shell label Title\n",
                                        capture_output=True, text=True, env=dict(os.environ, QUORLIN_DEBUG="1"))
            print(f"kill {k + 1} after line {cut + 1}: {e}\n" +
                  "\n".join(line for line in shown_then.stderr.splitlines() if "sound:" not in line))
            failures += 1
            continue
        restarted.finish()
        allowed = allowed_scenes(shown, now)
        ok = resumed in allowed
        failures += not ok
        changes = [(t, label) for i, (t, label) in enumerate(shown) if i == 0 or shown[i - 1][1] != label]
        within_one += resumed in [label for _, label in changes[-2:]]
        print(f"kill {k + 1} after line {cut + 1} ({lines[cut]!r}, {now / 1000:.1f} s of play) in "
              f"{shown[-1][1]}: resumed in {resumed} {'ok' if ok else 'NOT among ' + str(sorted(allowed))}")
        if not ok:
            print(f"  the record's file held {filed}")
            print("  scenes entered: " + ", ".join(f"{label} at {t / 1000:.1f} s" for t, label in changes[-6:]))
    shutil.rmtree(work, ignore_errors=True)
    print(f"{within_one} of {kills} restarts opened on the scene killed in or the one before it")
    print(f"{kills - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
