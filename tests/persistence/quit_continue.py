#!/usr/bin/env python3
"""Quits a level in the middle, as the window's close does, and continues it from the title of a
new process on the same storage folder: the level must resume in the mode it was played in, with
its progress, and every saved shell field must come back as it was at the quit.

quit_continue.py GAME LEVEL WORK [--finish]

The level is played in both modes. The hard game is the level's hard-mode playthrough. The medium
game starts from an older save's medium mode (`Mediummode` true, `Hardmode` false, `chap1num` the
level), so that the level selection itself latches `Defaultmode`: the level is played once in hard
mode, left, and entered again, which starts it afresh in medium mode. A third and two thirds of the
way from that entry to the level's end the game goes to the background, the writes it handed over land, and the
process is killed, as the system ends a game in the background. The second process starts on the
same storage folder (and an empty games-service folder, so the device's files alone decide) and
presses the title's Continue. With `--finish` the hint-led player then plays the level to its end.
"""
import argparse
import json
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kill_resume  # noqa: E402
from kill_resume import Game, ROOT  # noqa: E402

MEDIUM = {1: "medium", 2: "medium", 3: "medium", 4: "medium", 5: "medium", 6: "medium", 7: "medium"}
# A saved field may differ after a restart only where the start itself changes it: the app start
# count, the decision on keys taken at every start, the cloud check cleared by the title and the
# opened-levels migration, which a new game runs at its second start.
CHANGED_BY_A_START = {"SessionNumber", "hidekey", "CloudCheck1", "ArrayChecked1"}
# Where the quits fall: this part of the way from the mode's entry to the level's end.
PARTS = (1 / 3, 2 / 3)


def saved_fields():
    """The shell's fields that travel with the main save and are read back from it."""
    with open(os.path.join(ROOT, "src", "persistence", "shell_fields.h")) as f:
        rows = re.findall(r"^X\(\w+, (\w+), .*, (F::[\w |:]+)\)", f.read(), re.M)
    return {name for name, flags in rows
            if ("F::Saved" in flags or "F::StoredOnly" in flags) and "F::Device" not in flags}


def game_lines(level, mode):
    """The playthrough of the level in `mode`, and the index of the line that enters the level in
    that mode (its first scene check after the mode's entry)."""
    if mode == "hard":
        name = kill_resume.PLAYTHROUGHS[level][0]
    else:
        name = MEDIUM[level]
    lines = kill_resume.commands(os.path.join(ROOT, "tests", "play", "level%d" % level, name + ".play"))
    if mode == "medium":
        # The older save's mode stands in for the script's own latch: only the selection sets
        # `Defaultmode`.
        lines = [l for l in lines if l not in ("set shell Defaultmode true", "set shell chap1num %d" % level)]
        at = lines.index("tap levelbtn")
        lines[at:at] = ["set shell Mediummode true", "set shell Hardmode false", "set shell chap1num %d" % level]
        medium = next(i for i, l in enumerate(lines) if l == "expect record _Mediummode true")
        entered = next(i for i in range(medium, len(lines)) if lines[i].startswith("expect @level label"))
    else:
        entered = next(i for i, l in enumerate(lines) if l.startswith("expect @level label"))
    return lines, entered


def dump(game, what):
    game.send("dump " + what)
    out = game.proc.stdout.readline()
    if not out:
        raise RuntimeError("the game ended: " + (game.proc.stderr.read() if game.proc.stderr else "").strip()[-2000:])
    return json.loads(out)


def differences(before, after, keys):
    return ["%s: %r, then %r" % (k, before.get(k), after.get(k)) for k in sorted(keys) if before.get(k) != after.get(k)]


def wait_for_level(game):
    """The scene the level opens on, once its package has loaded, it left its start scene and that
    scene's entry steps have run."""
    game.send("wait 1500")
    scene = "start"
    for _ in range(150):
        game.send("wait 100")
        scene = dump(game, "@level")["label"]
        if scene != "start":
            break
    # The scene's entry steps run on for a moment (a room object moved on to its next stage writes
    # its counter then): both games are read once those have run.
    game.send("wait 2000")
    return scene


def reentered_record(game, level, lines, work):
    """The level's record when, without a quit, the player leaves the level after `lines` and
    opens it again from the level selection."""
    control = Game(game, *kill_resume.fresh(work + "-reentered"))
    for line in lines + ["key back", "tap exit_btn", "tap mMc2.levePanel.TotalLevel.L%d" % level]:
        control.send(line)
    wait_for_level(control)
    record = dump(control, "record")
    control.kill()
    return record


def play(game, level, mode, part, work, finish):
    """One quit and continue, `part` of the way from the mode's entry to the level's end; a list of
    what went wrong."""
    lines, entered = game_lines(level, mode)
    completed = next(i for i, l in enumerate(lines) if l == "expect @level label cong")
    cut = entered + int((completed - entered) * part)
    storage, cloud = kill_resume.fresh(work)
    first = Game(game, storage, cloud)
    for line in lines[:cut + 1]:
        first.send(line)
    shown = dump(first, "@level")["label"]
    record = dump(first, "record")
    shell = dump(first, "shell")
    first.send("deactivate")
    first.send("wait writes")
    dump(first, "shell")  # the writes have landed
    first.kill()

    again = Game(game, storage, cloud + "-again", errors=kill_resume.subprocess.PIPE)
    again.send("wait 8100")
    title = dump(again, "shell")
    faults = differences(shell, title, saved_fields() - CHANGED_BY_A_START)
    again.send("tap start_mc")
    resumed = wait_for_level(again)
    now = dump(again, "shell")
    medium = mode == "medium"
    if now.get("Mediummode") != medium or now.get("Hardmode") == medium:
        faults.append("continued with Hardmode %s, Mediummode %s" % (now.get("Hardmode"), now.get("Mediummode")))
    resumed_record = dump(again, "record")
    # The level's progress is its record: every counter, flag and item as at the quit (the scene
    # the record names may be the room of the panel the player was in), once the scene resumed in
    # has been entered again, as a player who leaves the level and opens it again enters it.
    reentered = reentered_record(game, level, lines[:cut + 1], work)
    progress = {k for k in set(record) | set(reentered) if k not in ("labelname", "saved")}
    faults += ["record " + d for d in differences(reentered, resumed_record, progress)]
    if resumed == "start" or resumed == "zoom1" and shown != "zoom1":
        faults.append("continued on %s, the quit was on %s" % (resumed, shown))
    print("  level %d, %s: quit on line %d in %s, continued in %s" % (level, mode, cut + 1, shown, resumed))
    if faults or not finish:
        again.kill()
        return faults
    yes = kill_resume.PLAYTHROUGHS[level][1]
    failure = kill_resume.hints_finish(again, level, yes, [shown], resumed)
    if failure is None:
        return []
    # Where the hints cannot finish the level from the same moment without a quit either, the
    # fault is the hints', not the continue's.
    control = Game(game, *kill_resume.fresh(work + "-control"), errors=kill_resume.subprocess.PIPE)
    for line in lines[:cut + 1]:
        control.send(line)
    if kill_resume.hints_finish(control, level, yes, [shown], shown) is not None:
        print("  (the hints do not finish level %d, %s, from line %d without a quit either)" % (level, mode, cut + 1))
        return []
    return [failure]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game")
    parser.add_argument("level", type=int)
    parser.add_argument("work")
    parser.add_argument("--finish", action="store_true", help="the hint-led player finishes each continued level")
    args = parser.parse_args()
    failed = 0
    for mode in ("hard", "medium"):
        for part in PARTS:
            faults = play(args.game, args.level, mode, part, os.path.join(args.work, mode), args.finish)
            print("level %d, %s: %s" % (args.level, mode, "; ".join(faults) if faults else "ok"), flush=True)
            failed += bool(faults)
    shutil.rmtree(args.work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
