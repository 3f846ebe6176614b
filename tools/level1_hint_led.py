"""A new game of level 1 led by its hints alone: the built game runs headless, reading the script
from standard input a line at a time; at every step the player taps the hint button, looks at the
mark the hint shows, and does what it means, from the tables below, until the level-complete
panel. Every line sent is kept, and each hint's mark is written into the script as `expect`
lines, so the script fails when the game's hints change. Finding the game fails when a hint shows
nothing, shows a mark the tables do not know, or leads nowhere (the level stands where it stood).
"""
import json
import os
import shutil
import subprocess
import tempfile

HINT = "@level.gamebtn.mcGamePlayUI.hint_btn"
PUZZLE_HINT = "@level.puzzlebtn.puzzle_design.hint_btn"
BAG = "@level.mcContent.mcContainer.i%d"
SLOTS = 34
MARKS = {"H": "@level.BGHintpath_mc", "I": "@level.InvenHintpath_mc", "P": "@level.FreeZoomHintpath_mc",
         "B": "@level.DownHintpath_mc", "T": "@level.mcHintContainer"}

# Hotspot glows: `HID` -> the room clip the player taps (30, the route's panel, is found below;
# 31 glows the shut back door, which its wheel lock opens).
HOTSPOTS = {1: "bowl", 2: "towel", 3: "chair", 4: "stick", 5: "mov4", 6: "mov1", 7: "mov2", 8: "mov3",
            9: "mov6", 10: "mov5", 11: "mov7", 12: "mov8", 13: "glue", 14: "cloth", 15: "stick1",
            16: "mov9", 17: "mov10", 18: "mov11", 19: "mov12", 20: "mov13", 21: "door", 22: "mov14",
            23: "mov15", 24: "mov16", 25: "mov17", 26: "mov19", 27: "mov20", 28: "mov21", 29: "mov21",
            31: "zoom52", 32: "mov24", 33: "mov25", 34: "mov26", 35: "mov27", 36: "stickk", 37: "brush",
            38: "rope", 39: "cd", 40: "knob", 41: "key", 42: "glue1", 61: "puppy1.paper1"}
HOTSPOTS.update({hid: "mov%d" % (hid - 14) for hid in range(43, 51)})


def mc(k):
    return "@level.panell.n%d.mc%d" % (k, k)


WINDOW = "@level.panell.mc"
# Pointers: frame -> what the player taps in the view (a list: the first one shown).
POINTERS = {1: [mc(1)], 2: [mc(1) + ".knob"], 3: [mc(3)], 4: [mc(3) + ".obj3"],
            5: ["@level.panell.n4.obj4"], 6: ["@level.panell.n5.obj5"], 7: ["@level.panell.n6.obj6"],
            8: [mc(7)], 9: [mc(8)], 10: [mc(8) + ".obj8"], 11: [mc(8) + ".lock1"], 12: [mc(9) + ".obj9"],
            14: [mc(11)], 15: [mc(11) + ".obj11"], 16: [mc(11) + ".lock1"], 17: [mc(12)],
            18: [mc(12) + ".zoom51"], 19: [mc(12) + ".obj12"], 20: [mc(13) + ".tt"],
            21: ["@level.panell.n15.obj15"], 22: [mc(16)], 23: ["@level.panell.n20.obj20"],
            24: ["@level.panell.n21.obj21a"], 25: ["@level.panell.n21.obj21b"],
            27: [mc(22) + ".obj22a"], 28: [mc(23) + ".obj23"], 29: [mc(24) + ".obj24"], 30: [mc(25)],
            31: [mc(25) + ".obj25"], 33: [mc(27) + ".obj27"], 34: [mc(29) + ".obj29"], 35: [mc(30) + ".obj30"],
            36: [mc(30) + ".lock1"], 37: [mc(31) + ".obj31"], 38: [mc(32) + ".obj32"], 39: [mc(32)],
            40: [mc(33)], 41: [mc(33) + ".obj33"], 42: [mc(34)], 43: [mc(34)], 44: [mc(34)], 45: [mc(34)],
            46: [mc(34) + ".obj34"], 47: [mc(35)], 48: [mc(36)], 49: [mc(36) + ".obj36"],
            50: [WINDOW + ".iobj1"], 51: [WINDOW], 52: [WINDOW + ".iobj2"], 53: [WINDOW + ".iobj2a"],
            54: [WINDOW + ".iobj2b"], 55: [WINDOW + ".iobj2c"], 56: [WINDOW], 57: [WINDOW + ".iobj3"],
            58: [WINDOW], 59: [WINDOW + ".iobj4"], 60: [WINDOW + ".iobj5", WINDOW],
            61: [WINDOW + ".iobj6", WINDOW], 62: [WINDOW + ".iobj7"], 63: [WINDOW + ".iobj8"],
            64: [WINDOW + ".iobj9"], 70: [mc(13) + ".iobj7"], 80: ["@level.mc19.paper"], 85: [mc(10) + ".puz.btn"],
            105: ["@level.main3"], 106: ["@level.main3"], 107: ["@level.main1"], 108: ["@level.main2"],
            109: ["@level.main4"], 110: ["@level.main3"], 111: ["@level.main5"], 112: ["@level.main4"],
            113: ["@level.main2"], 115: ["@level.puppy1.paper1"]}
# The hand's path: frame -> where the item is dragged to.
HAND_TARGETS = {10: "@level.stool", 25: WINDOW, 26: WINDOW, 27: WINDOW, 28: WINDOW, 29: WINDOW}
HAND_TARGETS.update({f: mc(k) for f, k in
                     {11: 2, 12: 3, 13: 9, 14: 12, 15: 13, 16: 14, 17: 17, 18: 22, 19: 23, 20: 24, 21: 26,
                      22: 27, 23: 29, 24: 31}.items()})
# Text hints: page -> the lock whose answer it gives (panel, the dials' name, each dial's answer;
# button n<d> turns dial d), or the puzzle whose way it tells (played by the moves the caller gives).
LOCKS = {1: (8, "a", [3, 4, 5, 2]), 2: (11, "a", [3, 2, 6, 5]), 4: (30, "n", [6, 10, 4, 7])}
PUZZLES = {3: "tiles", 14: "ring", 16: "connector"}
# Record keys that change on their own while the player does nothing.
RESTLESS = {"timeCount", "labelname", "saved"}


class Lost(Exception):
    """The hints led nowhere, or showed what the tables do not know."""


class Game:
    """The built game, headless, fed one line at a time; every line sent lands in `lines`."""

    def __init__(self, binary):
        self.dir = tempfile.mkdtemp(prefix="level1_hints_")
        self.proc = subprocess.Popen(
            [binary, "--headless", "--play", "-", "--storage", os.path.join(self.dir, "storage"),
             "--cloud", os.path.join(self.dir, "cloud")],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
        self.lines = []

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
    def __init__(self, game, yes, solutions):
        self.g = game
        self.yes = yes
        self.solutions = solutions
        self.seen = set()

    # What the player sees.
    def scene(self):
        return self.g.read("@level")["label"]

    def view(self):
        panel = self.g.read("@level.panell")
        return panel["label"] if panel["visible"] else self.scene()

    def bag(self):
        """The item kind in each shown bag slot, slot 1 first."""
        kinds = []
        for k in range(1, SLOTS + 1):
            slot = self.g.read(BAG % k)
            if not slot["visible"]:
                break
            kinds.append(slot["frame"])
        return kinds

    def slot_of(self, kind):
        bag = self.bag()
        if kind not in bag:
            raise Lost("the hint points at item %d, which is not in the bag %s" % (kind, bag))
        return BAG % (bag.index(kind) + 1)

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

    def first_shown(self, paths):
        for path in paths:
            if self.shown(path):
                return path
        raise Lost("none of %s shows" % paths)

    def ask(self):
        """Taps the hint button and reads the one mark it shows, as (kind, number)."""
        button = PUZZLE_HINT if self.scene() in ("zoom51", "zoom52") else HINT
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
        if self.view() == "a19" and self.shown("@level.panell.n19.mc19.handmc"):
            marks.append(("hand", 0, "@level.panell.n19.mc19.handmc"))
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

    def blinking_slot(self):
        for k in range(1, SLOTS + 1):
            cell = self.g.read("@level.mcContent.mcContainer.inventoryUI.invUI_mc.cell%d" % k)
            if cell["frame"] != 1:
                return k
        return None

    def pointed(self, number, view):
        """What a pointer glows: the thing the player taps, or the view it stands for."""
        if number == 13:
            return mc(10) + ".puz.globe"
        if number == 26:
            return mc(22)
        if number in (60, 61):
            return WINDOW
        if number == 90:
            return "@level.panell.closeBtn"
        if number not in POINTERS:
            raise Lost("pointer %d in %s is not in the table" % (number, view))
        return self.first_shown(POINTERS[number])

    def follow(self, kind, number, view):
        """Does what the mark means."""
        if kind == "H":
            if number == 30:
                # The cat's corner asks the route question; the yes route goes on at the mouse hole.
                target = self.first_shown(["@level.mov22", "@level.mov23"])
            elif number in HOTSPOTS:
                target = "@level." + HOTSPOTS[number]
            else:
                raise Lost("hotspot glow %d is not in the table" % number)
            self.over(MARKS["H"] + ".mcHintVis.hintGlow", target)
            self.tap(target)
        elif kind == "P":
            self.over(MARKS["P"] + ".mcHintVis.hintGlow", self.pointed(number, view))
            if number == 13:
                face = self.g.read(mc(10) + ".puz.globe")["frame"]
                self.tap(mc(10) + ".puz.globe.n%d" % face, 600)
            elif number == 26:
                # The cat's corner asks the route question first, then gives its piece.
                if self.shown("@level.atxt"):
                    self.tap("@level.atxt." + ("yes" if self.yes else "no"), 1000)
                else:
                    self.tap(mc(22) + ".obj22")
            elif number == 90:
                self.tap("@level.panell.closeBtn")
            else:
                self.tap(self.first_shown(POINTERS[number]))
        elif kind == "B":
            self.over(MARKS["B"] + ".hintGlow", "@level.panell.but")
            self.tap("@level.panell.but")
        elif kind == "I":
            slot = self.blinking_slot()
            if slot is None:
                raise Lost("an item hint in %s blinks no cell" % view)
            self.g.send("expect @level.mcContent.mcContainer.inventoryUI.invUI_mc.cell%d frame 2" % slot)
            self.g.send("wait 1000")
            self.tap(BAG % slot)
        elif kind == "D":
            if number == 51:
                self.g.send("wait 1200")
                self.act("drag @level.hiddenbox.i5 %s.hit" % mc(19), 2600)
                return
            if number not in HAND_TARGETS:
                raise Lost("the hand's path %d in %s is not in the table" % (number, view))
            self.over(MARKS["I"] + ".mcHintVis1", HAND_TARGETS[number], point=True)
            slot = self.blinking_slot()
            if slot is None:
                raise Lost("a hand hint in %s starts at no item" % view)
            self.g.send("expect @level.mcContent.mcContainer.inventoryUI.invUI_mc.cell%d frame 2" % slot)
            # The hand moves for a second; the player then drags the item along its path.
            self.g.send("wait 1200")
            self.act("drag %s %s" % (BAG % slot, HAND_TARGETS[number]), 1500)
        elif kind == "T":
            self.tap("@level.mcHintContainer.but", 300)
            if number in LOCKS:
                k, dials, answer = LOCKS[number]
                for d, frame in enumerate(answer, 1):
                    for _ in range(12):
                        if self.g.read("%s.%s%d" % (mc(k), dials, d))["frame"] == frame:
                            break
                        self.tap("%s.n%d" % (mc(k), d), 120)
                    else:
                        raise Lost("dial %d of a%d never shows %d" % (d, k, frame))
            elif number in PUZZLES:
                for line in self.solutions[PUZZLES[number]]:
                    self.g.send(line)
            else:
                raise Lost("text hint %d in %s is not in the table" % (number, view))
        elif kind == "S":
            button = "@level.gamebtn.mcGamePlayUI." + ("prevbtn" if number < 0 else "nextbtn")
            self.over(MARKS["I"] + (".mcHintVis" if number < 0 else ".mcHintVis1") + ".hintGlow2", button)
            self.tap(button, 700)
        elif kind == "hand":
            # The panel's hand: the hidden box slides out of the bag button.
            self.tap("@level.gamebtn.mcGamePlayUI.bag", 1700)

    def state(self):
        record = {k: v for k, v in self.g.record().items() if k not in RESTLESS}
        record["bag scrolled"] = self.g.read("@level.mcContent.mcContainer")["y"]
        return json.dumps(record, sort_keys=True)

    def run(self):
        steps = 0
        self.settle()
        while self.scene() != "cong":
            if self.shown("@level.stxt"):
                # The closing story page: the player reads it and closes it.
                self.tap("@level.stxt.closetextbtn", 500)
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
        advert closes itself."""
        record = self.g.record()
        for task in ("tasvar1", "tasvar2"):
            if record.get(task) == 1:
                self.g.send("wait 20000")
                self.g.send("expect record %s 2" % task)


def start(g, mode):
    g.lines.extend(["# " + l for l in (
        "Level 1 in %s mode led by its hints alone: at every step the player asks for a hint and does" % mode,
        "what it shows (a glow, a pointer, an item that blinks, a hand, a text), to the level-complete panel.",
        "Written by tools/level1_playthroughs.py, which plays the game to find each step.")])
    for line in ("wait 8100", "tap Titlecontinue", "tap playerpopup.p%d" % (2 if mode == "medium" else 1),
                 "tap levelbtn", "set shell NewTotalHintCount 400", "tap mMc2.levePanel.TotalLevel.L1",
                 "wait 2100", "tap @level.cutsc.skipbtn", "wait 4800"):
        g.send(line)
    if mode == "medium":
        for line in ("key back", "tap exit_btn", "set shell Defaultmode true", "set shell chap1num 1",
                     "tap mMc2.levePanel.TotalLevel.L1", "wait 2100", "tap @level.cutsc.skipbtn", "wait 4800"):
            g.send(line)
    g.lines.append("expect @level label main1")


def play(binary, mode, yes, solutions):
    """The lines of the hint-led game; raises Lost where the hints lead nowhere."""
    if not os.access(binary, os.X_OK):
        raise SystemExit("%s: no built game to play the hint-led games on (build it, or pass --game)" % binary)
    g = Game(binary)
    try:
        start(g, mode)
        HintLed(g, yes, solutions).run()
        return g.lines
    except Lost as lost:
        tail = "\n".join(g.lines[-30:])
        raise SystemExit("level 1, %s mode: %s\nthe last lines played:\n%s" % (mode, lost, tail))
    finally:
        g.close()
