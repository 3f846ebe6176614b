"""A new game of a level led by its hints alone: the built game runs headless, reading the script
from standard input a line at a time; at every step the player taps the hint button, looks at the
mark the hint shows, and does what it means, until the level-complete panel. What each mark means
in a level (the hotspot a glow stands for, what a pointer points at, where the hand drags an item,
which lock or puzzle a text hint solves) comes from the level's module in tools/playthroughs/.
Every line sent is kept, and each hint's mark is written into the script as `expect` lines, so
the script fails when the game's hints change. Finding the game fails when a hint shows nothing,
shows a mark the level's tables do not know, or leads nowhere (the level stands where it stood).

A level's module gives: FIRST_ROOM, PUZZLE_SCENES (where the puzzle screen's hint button asks),
TASKS (the record keys of its tasks), HOTSPOTS, SCENE_HOTSPOTS, POINTERS, SCENE_POINTERS, POINTED, HAND_TARGETS, HAND_MARKS,
LOCKS, PUZZLES, solutions(), hint_led_start(mode), optionally HINT_BUTTONS (the scenes with a hint
button of their own -> that button) and own_view(player), which does what a view asks of the player
before any hint (a reward to collect) and says whether it did (the lines into the level's first room) and
own_move(player, kind, number, view), which does the moves that are the level's alone and says
whether it did.
"""
import json
import os
import shutil
import subprocess
import tempfile

from play_script import BAG, mc

HINT = "@level.gamebtn.mcGamePlayUI.hint_btn"
PUZZLE_HINT = "@level.puzzlebtn.puzzle_design.hint_btn"
SLOTS = 34
CELL = "@level.mcContent.mcContainer.inventoryUI.invUI_mc.cell%d"  # a bag slot's cell, which blinks
MARKS = {"H": "@level.BGHintpath_mc", "I": "@level.InvenHintpath_mc", "P": "@level.FreeZoomHintpath_mc",
         "B": "@level.DownHintpath_mc", "T": "@level.mcHintContainer"}
# Record keys that change on their own while the player does nothing.
RESTLESS = {"timeCount", "labelname", "saved"}


class Lost(Exception):
    """The hints led nowhere, or showed what the tables do not know."""


class Game:
    """The built game, headless, fed one line at a time; every line sent lands in `lines`."""

    def __init__(self, binary, level):
        self.dir = tempfile.mkdtemp(prefix="level%d_hints_" % level)
        self.proc = subprocess.Popen(
            [binary, "--headless", "--play", "-", "--storage", os.path.join(self.dir, "storage"),
             "--cloud", os.path.join(self.dir, "cloud")],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
        self.lines = []
        self.level = level

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def send(self, line, keep=True):
        if keep:
            self.lines.append(line)
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def read(self, what):
        """A dump, not kept in the script."""
        self.send("dump " + what, keep=False)
        out = self.proc.stdout.readline()
        if not out:
            raise Lost("the game stopped: " + self.proc.stderr.read().strip())
        return json.loads(out)

    def record(self):
        return self.read("record") or {}


class HintLed:
    def __init__(self, game, level, yes):
        self.g = game
        self.level = level
        self.yes = yes
        self.solutions = level.solutions()
        self.seen = set()

    # What the player sees.
    def scene(self):
        return self.g.read("@level")["label"]

    def view(self):
        panel = self.g.read("@level.panell")
        return panel["label"] if panel["visible"] else self.scene()

    def shown(self, path):
        return self.g.read(path)["visible"]

    # What the player does.
    def act(self, line, ms=300):
        self.g.send(line)
        self.g.send("wait %d" % ms)

    def tap(self, path, ms=1000):
        self.act("tap " + path, ms)

    def over(self, mark, target, point=False):
        """The mark shows on the target: its middle (or, for the hand's end, its point) lies on it."""
        mx, my, mw, mh = self.g.read(mark)["bounds"]
        if not point:
            mx, my = mx + mw / 2, my + mh / 2
        tx, ty, tw, th = self.g.read(target)["bounds"]
        if not (tx <= mx <= tx + tw and ty <= my <= ty + th):
            raise Lost("in %s the mark %s at (%g, %g) is not on %s (%g, %g, %g, %g)" %
                       (self.view(), mark, mx, my, target, tx, ty, tw, th))

    def drag_on_hand(self, target, marked=None, part=None, checked=True):
        """The hand's path ends on `marked` (else `target`): the player drags the blinking item along
        it onto `target`, or onto its `part` where that shows (`checked`: the script checks that the
        item's cell blinks)."""
        self.over(MARKS["I"] + ".mcHintVis1", marked or target, point=True)
        slot = self.blinking_slot()
        if slot is None:
            raise Lost("a hand hint in %s starts at no item" % self.view())
        if checked:
            self.g.send("expect %s frame 2" % (CELL % slot))
        # The hand moves for a second; the player then drags the item along its path.
        self.g.send("wait 1200")
        if part and self.shown(target + part):
            target += part
        self.act("drag %s %s" % (BAG % slot, target), 1500)

    def turn_dial(self, dial, button, frame, ms, tries=12):
        """Taps `button` until the dial clip `dial` shows `frame`, `tries` taps at the most."""
        for _ in range(tries):
            if self.g.read(dial)["frame"] == frame:
                return
            self.tap(button, ms)
        raise Lost("%s never shows %d" % (dial, frame))

    def first_shown(self, paths):
        for path in paths:
            if self.shown(path):
                return path
        raise Lost("none of %s shows" % paths)

    def tap_glowed(self, paths):
        """A hotspot glow that stands on whichever of `paths` shows first: the player taps that."""
        target = self.first_shown(paths)
        self.over(MARKS["H"] + ".mcHintVis.hintGlow", target)
        self.tap(target)

    def ask(self):
        """Taps the hint button and reads the one mark it shows, as (kind, number). While a step's
        animation holds the input the tap shows nothing: the player waits and asks again, a few
        times (a task banner's drop and lift after a story closed hold it for some seconds)."""
        marks = self.marks_shown()
        for _ in range(3):
            if marks:
                break
            self.g.send("wait 2000")
            marks = self.marks_shown()
        if len(marks) != 1:
            raise Lost("in %s the hint shows %s" % (self.view(), [m[:2] for m in marks] or "nothing"))
        kind, number, path = marks[0]
        self.g.send("expect %s visible true" % path)
        if kind != "B" and kind != "hand":
            self.g.send("expect %s frame %d" % (path, number))
        if kind == "I":
            if number == 7:
                # The item is out of the bar's view: a scroll arrow glows at the end it lies beyond.
                before = self.g.read(MARKS["I"] + ".mcHintVis")["bounds"][2] > 20
                return "S", -1 if before else 1
            # The blinking cell is the item's slot.
            kind = "D" if number != 8 else "I"
        return kind, number

    def marks_shown(self):
        """Taps the hint button and reads the marks it shows, as (kind, number, path)."""
        scene = self.scene()
        button = getattr(self.level, "HINT_BUTTONS", {}).get(scene)
        button = button or (PUZZLE_HINT if scene in self.level.PUZZLE_SCENES else HINT)
        self.g.send("tap " + button)
        if self.shown("@shell.Hmc1.mcHintPuzzleContainer"):
            # The first paid hint asks: the player ticks "don't ask" and confirms.
            self.g.send("tap mcHintPuzzle.chk_box")
            self.g.send("tap mcHintPuzzle.btnConfirm")
        marks = []
        for kind, path in MARKS.items():
            mark = self.g.read(path)
            if mark["visible"]:
                marks.append((kind, mark["frame"], path))
        hand = self.level.HAND_MARKS.get(self.view())
        if hand and self.shown(hand):
            marks.append(("hand", 0, hand))
        return marks

    def blinking_slot(self):
        for k in range(1, SLOTS + 1):
            cell = self.g.read(CELL % k)
            if cell["frame"] != 1:
                return k
        return None

    def pointed(self, number, view):
        """What a pointer glows: the thing the player taps, or the view it stands for."""
        if number in self.level.POINTED:
            return self.level.POINTED[number]
        if number not in self.level.POINTERS:
            raise Lost("pointer %d in %s is not in the table" % (number, view))
        return self.first_shown(self.level.POINTERS[number])

    def close_text_hint(self, number):
        """Closes text hint `number`; where the level opts in, what it leaves in view (a hint slide
        beside the puzzle's controls) is pictured and dumped in the script; the search needs neither."""
        self.tap("@level.mcHintContainer.but", 300)
        if getattr(self.level, "TEXT_HINT_SHOTS", False):
            self.g.lines += ["screenshot level%d_text_hint%d.png" % (self.g.level, number), "dump screen"]
        # What the level checks of the view the hint leaves (a hint slide's pages).
        for line in getattr(self.level, "AFTER_TEXT_HINT", {}).get(number, []):
            self.g.send(line)

    def follow(self, kind, number, view):
        """Does what the mark means."""
        if self.level.own_move(self, kind, number, view):
            return
        if kind == "H":
            if number not in self.level.HOTSPOTS:
                raise Lost("hotspot glow %d is not in the table" % number)
            # A glow frame that serves several rooms has a mark per room, named after it, and in
            # a room it stands on that room's hotspot.
            shared = getattr(self.level, "SCENE_HOTSPOTS", {})
            room = self.scene()
            holder = "mcHintVis_" + room if number in shared else "mcHintVis"
            target = "@level." + (shared.get(number, {}).get(room) or self.level.HOTSPOTS[number])
            self.over(MARKS["H"] + "." + holder + ".hintGlow", target)
            self.tap(target)
        elif kind == "P":
            # A pointer frame that serves several scenes has a mark per scene, named after it, and
            # in a room it points at that room's thing.
            shared = getattr(self.level, "SCENE_POINTERS", {})
            holder = "mcHintVis_" + view if number in shared else "mcHintVis"
            target = shared.get(number, {}).get(view) or self.pointed(number, view)
            self.over(MARKS["P"] + "." + holder + ".hintGlow", target)
            self.tap(shared.get(number, {}).get(view) or self.first_shown(self.level.POINTERS[number]))
        elif kind == "B":
            self.over(MARKS["B"] + ".hintGlow", "@level.panell.but")
            self.tap("@level.panell.but")
        elif kind == "I":
            slot = self.blinking_slot()
            if slot is None:
                raise Lost("an item hint in %s blinks no cell" % view)
            self.g.send("expect %s frame 2" % (CELL % slot))
            self.g.send("wait 1000")
            self.tap(BAG % slot)
        elif kind == "D":
            targets = self.level.HAND_TARGETS
            if number not in targets:
                raise Lost("the hand's path %d in %s is not in the table" % (number, view))
            self.drag_on_hand(targets[number])
        elif kind == "T":
            self.close_text_hint(number)
            if number in self.level.LOCKS:
                k, dials, answer = self.level.LOCKS[number]
                for d, frame in enumerate(answer, 1):
                    self.turn_dial("%s.%s%d" % (mc(k), dials, d), "%s.n%d" % (mc(k), d), frame, 120)
            elif number in self.level.PUZZLES:
                for line in self.solutions[self.level.PUZZLES[number]]:
                    self.g.send(line)
            else:
                raise Lost("text hint %d in %s is not in the table" % (number, view))
        elif kind == "S":
            button = "@level.gamebtn.mcGamePlayUI." + ("prevbtn" if number < 0 else "nextbtn")
            self.over(MARKS["I"] + (".mcHintVis" if number < 0 else ".mcHintVis1") + ".hintGlow2", button)
            self.tap(button, 700)
        else:
            raise Lost("the mark %s in %s is not in the table" % (kind, view))

    def state(self):
        record = {k: v for k, v in self.g.record().items() if k not in RESTLESS}
        record["bag scrolled"] = self.g.read("@level.mcContent.mcContainer")["y"]
        return json.dumps(record, sort_keys=True)

    def run(self):
        steps = 0
        self.settle()
        while self.scene() != "cong":
            if self.shown("@level.stxt"):
                # A story page: the player reads it and closes it, or skips a chunk of several pages,
                # or turns the page of a chunk that cannot be skipped.
                close = next((b for b in ("closetextbtn", "skipbtn") if self.shown("@level.stxt." + b)), "nextbtn")
                self.tap("@level.stxt." + close, 500)
                self.settle()
                continue
            if hasattr(self.level, "own_view") and self.level.own_view(self):
                continue
            view = self.view()
            kind, number = self.ask()
            key = (view, kind, number, self.state())
            if key in self.seen:
                raise Lost("in %s the hint %s%d leads nowhere: the level stands where it stood" % (view, kind, number))
            self.seen.add(key)
            self.follow(kind, number, view)
            self.settle()
            steps += 1
            if steps > 2000:
                raise Lost("no end after 2000 hints")
        self.g.send("expect @level label cong")
        # Each hint paid once in its mode, from the balance the game started with.
        self.g.send("expect shell NewTotalHintCount %d" % self.g.read("shell")["NewTotalHintCount"])
        return steps

    def settle(self):
        """A task just done: its tick page, then the shell's interstitial opportunity, whose
        advert closes itself. The level's last task ends the level, which clears its record."""
        record = self.g.record()
        for task in self.level.TASKS:
            if record.get(task) == 1:
                self.g.send("wait 20000")
                # A task raised with another waits for the next showing of the banner: the task
                # button shows its tick page.
                if self.scene() != "cong" and self.g.record().get(task) == 1:
                    self.tap("@level.gamebtn.mcGamePlayUI.taskl", 20000)
                if self.scene() != "cong":
                    self.g.send("expect record %s 2" % task)


def answer_route(player, ms=500, answers=("hot", "cold")):
    """The route question, when it shows: answered as the game asks it, by the first of the
    `answers` for yes. Says whether it did."""
    if not player.shown("@level.atxt"):
        return False
    player.tap("@level.atxt." + answers[0 if player.yes else 1], ms)
    return True


def play(binary, number, level, mode, yes):
    """The lines of the hint-led game of level `number` (its module `level`); raises Lost where the
    hints lead nowhere."""
    if not os.access(binary, os.X_OK):
        raise SystemExit("%s: no built game to play the hint-led games on (build it, or pass --game)" % binary)
    g = Game(binary, number)
    try:
        g.lines.extend(["# " + l for l in (
            "Level %d in %s mode led by its hints alone: at every step the player asks for a hint and does" % (number, mode),
            "what it shows (a glow, a pointer, an item that blinks, a hand, a text), to the level-complete panel.",
            "Written by tools/playthroughs.py --level %d, which plays the game to find each step." % number)])
        for line in level.hint_led_start(mode):
            g.send(line)
        g.lines.append("expect @level label " + level.FIRST_ROOM)
        HintLed(g, level, yes).run()
        return g.lines
    except Lost as lost:
        tail = "\n".join(g.lines[-30:])
        raise SystemExit("level %d, %s mode: %s\nthe last lines played:\n%s" % (number, mode, lost, tail))
    finally:
        g.close()
