"""Level 7's playthroughs: a new game from the level selection to the level-complete panel, in
hard mode on each route of panel a8 (the anchor token in its first slot, or another token in
another slot) and in medium mode, every puzzle played by its moves, or, with `skips`, every
puzzle skipped. The player keeps the bag as the game does (a picked item goes to slot 1, a
given-back one to the first free slot, a further piece of a stacking kind to its slot), so each
drag starts on the slot that holds its item."""

from hint_led import MARKS
from play_script import BAG, PacedPlay, mc, medium_restart, open_with_keys, save_file, taps, to_levels

P = "@level.panell"
W = P + ".mc"

# The moves of the puzzles, found by search: panel a30's board (piece cell, then the empty cell;
# the fewest, 10), the turn-and-swap tiles of "zoom51" along their swap tree, then the turns,
# the shifts of "zoom52" (the fewest, 12 for the T and 7 for the X) and the presses of "zoom53"
# from the wheels' start angles (the fewest, 22).
BOARD = [(5, 6), (2, 5), (1, 2), (4, 1), (5, 4), (6, 5), (3, 6), (2, 3), (5, 2), (6, 5)]
TURNS = ["s5", "s4", "s3", "s7", "s8", "s6", "s4", "s2", "s1", "s2", "s9", "s8", "s6", "s4", "s9", "s8", "s6", "s5",
         "s9", "s8", "s6", "s9", "s8", "s9", "q1", "q4", "q6", "q8"]
SHIFTS = [[1, 1, 3, 10, 1, 10, 1, 4, 4, 8, 4, 10], [4, 6, 8, 1, 2, 2, 9]]
WHEELS = ["n2", "n1", "n1", "n1", "n1", "n1", "n2", "n2", "n1", "n1", "n1", "n2", "n2", "n2", "n2", "n2", "v1", "n2",
          "n1", "n1", "n1", "v2"]
STACKS = (22, 40)


class Player(PacedPlay):
    PANEL_MS = 500

    def __init__(self, name, shots):
        super().__init__(7, FIRST_ROOM, name, shots)
        self.bag = [31, 32, 33]
        self.next_level = False

    def pick(self, path, kind, wait=1500):
        """Takes the item at `path` and sees that it landed as `kind`: in slot 1, or on its stack."""
        self.tap(path, wait)
        if kind not in STACKS or kind not in self.bag:
            self.bag.insert(0, kind)
        self.add("expect %s frame %d" % (self.slot(kind), kind))

    def drop(self, kind, target, wait=1500, last=True):
        self.note("drop", kind, target, last)
        self.add("drag %s %s" % (self.slot(kind), target), "wait %d" % wait)
        if last:
            self.bag.remove(kind)



def start(p, mode):
    p.add(*to_levels(mode, "# Level 7 opens with three keys.", "set shell NewTotalKeyCount 3"),
          "expect @shell label selectionLevel", *open_with_keys(7), "wait 6000")
    if mode == "medium":
        p.add(*medium_restart(7), "tap mMc2.levePanel.TotalLevel.L7", "wait 6000")
        p.expect("_Mediummode", "true")
    p.add("expect @level label zoom1", "expect @level.stxt visible true")
    p.shot("intro")
    if p.leaves:
        # The intro skipped by its own button: a level left later comes back in its saved scene
        # (with the intro's story only closed, every start passes through the intro to main1).
        p.leave("zoom1", None, "expect @level.stxt visible true")
        p.tap("@level.zm1.skipbtn", 1000)
        p.add("expect @level label main1", "expect @level.stxt visible false")
        p.expect("puzzle38", 1)
        return
    p.story(1)
    p.add("expect @level label main1")
    p.expect("panel1", 1)
    p.add("wait 5000")
    p.expect("task1", 1)
    p.shot("main1")


def yard(p, medium, route1, skips):
    p.panel(6)
    p.pick(P + ".n6.oc6", 7)
    p.expect("puzzle6", 1)
    p.close()
    p.panel(1)
    p.shot("a1")
    p.drop(7, mc(1))
    p.expect("puzzle1", 1)
    p.given_back(7)
    p.pick(mc(1) + ".oc1", 1)
    p.expect("puzzle1", 2)
    p.close()
    p.panel(2)
    p.drop(7, mc(2))
    p.expect("puzzle2", 1)
    p.pick(mc(2) + ".oc2", 2)
    p.expect("puzzle2", 2)
    p.close()
    p.pick("@level.box", 5)
    p.expect("puzzle70", 1)
    p.open_window(5, "iner2")
    p.shot("iner2")
    p.tap(W, 1000)
    p.expect("ipuzzle2", 1)
    p.pick(W + ".oc2", 10)
    if not medium:
        for obj, kind in (("oc2a", 11), ("oc2b", 12), ("oc2c", 13)):
            p.pick(W + "." + obj, kind)
    p.expect("ipuzzle2", 3)
    p.used_up(5)
    p.add("expect %s visible false" % P)
    p.open_window(1, "iner1")
    p.tap(W, 1000)
    p.expect("ipuzzle1", 1)
    p.drop(2, W)
    p.expect("ipuzzle1", 2)
    p.close_window()
    p.panel(8)
    p.shot("a8")
    p.tap(mc(8), 1500)
    p.expect("puzzle8", 1)
    if route1:
        p.drop(10, mc(8))
        p.expect("puzzle8a", 1)
        p.expect("puzzle8", 2)
        for k in (11, 12, 13):
            p.used_up(k)
        for obj, kind, counter in (("oc8", 3, "puzzle8aa"), ("oc8a", 4, "puzzle8bb"), ("oc8b", 8, "puzzle8cc"),
                                   ("oc8c", 9, "puzzle8dd")):
            if p.leaves and obj == "oc8b":
                # Left between two of the chest's items, it shows the next one waiting.
                p.leave("main1", None, "expect %s visible false" % P)
                p.panel(8)
                p.add("expect %s label a5" % mc(8), "expect %s.oc8a visible false" % mc(8))
            p.pick(mc(8) + "." + obj, kind, 2000)
            p.expect(counter, 1)
        p.close()
    else:
        # Another token in its slot chooses the other route: the chest closes and story page 12
        # opens, which closes as any page does.
        p.drop(13, mc(8))
        p.expect("puzzle8b", 1)
        p.expect("puzzle100", 1)
        for k in (10, 11, 12):
            p.used_up(k)
        p.add("expect %s visible false" % P, "expect @level.stxt visible true")
        p.shot("route2")
        p.story(1)
        p.expect("panel12", 1)
        p.panel(3)
        p.tap(mc(3), 1500)
        p.pick(mc(3) + ".oc3", 3)
        p.expect("puzzle3", 2)
        p.close()
        p.panel(5)
        p.tap(mc(5), 1000)
        p.pick(mc(5) + ".oc5", 4)
        p.expect("puzzle5", 2)
        p.close()
        p.pick("@level.fish", 6)
        p.expect("puzzle71", 1)
        p.open_window(6, "iner3")
        p.tap(W, 1000)
        p.pick(W + ".oc3", 8)
        p.pick(W + ".oc3a", 9)
        p.expect("ipuzzle3", 3)
        p.used_up(6)
    p.add("# The little box's window is done, and the box stays in the bag until panel a4 takes it.",
          "expect %s frame 1" % p.slot(1))
    p.panel(4)
    p.shot("a4")
    for t, kind in (("t1", 4), ("t2", 8), ("t3", 9), ("t4", 3)):
        p.drop(kind, mc(4) + "." + t, 1200)
    p.expect("puzzle4", 1)
    p.used_up(1)
    p.wait_ack(1)
    p.add("expect @level.main2 visible true")
    p.panel(7)
    p.tap(mc(7), 1500)
    p.expect("puzzle7", 1)
    p.close()
    p.add("expect @level.main3 visible true")


def harbour(p, medium, skips):
    p.room("main2")
    p.panel(9)
    p.pick(P + ".n9.oc9a", 19)
    p.close()
    p.leave("main2", None, "expect @level.mov9 visible false")
    p.panel(10)
    p.pick(P + ".n10.oc10c", 18)
    p.close()
    p.open_window(18, "iner4")
    p.drop(19, W)
    p.expect("ipuzzle4", 1)
    p.pick(W + ".oc4", 35)
    p.expect("ipuzzle4", 3)
    p.used_up(18)
    if not medium:
        p.pick("@level.gem", 23)
        p.panel(13)
        p.drop(23, mc(13))
        p.expect("puzzle13", 1)
    else:
        p.panel(13)
    p.pick(mc(13) + ".oc13", 21)
    p.expect("puzzle13", 2)
    p.close()
    p.panel(17)
    p.drop(21, mc(17) + ".t1")
    p.expect("puzzle17", 1)
    p.pick(mc(17) + ".oc17", 22)
    p.pick(mc(17) + ".oc17a", 22)
    p.expect("puzzle17a", 1)
    p.close()
    p.panel(14)
    if not medium:
        p.tap(mc(14), 1500)
        p.expect("puzzle14", 1)
        p.tap(mc(14) + ".zoom51", 800)
        p.add("expect @level label zoom51")
        p.shot("zoom51")
        if p.shots:
            # The clue sheet slides out, rests a second over the tiles and slides back.
            p.tap("@level.puzz7.sheet", 1300)
            p.shot("zoom51_clue")
            p.add("wait 2200")
        if skips:
            p.skip_puzzle()
        else:
            if p.leaves:
                # Left halfway, the screen comes back on its start.
                for press in TURNS[:5]:
                    p.tap("@level.puzz7." + press, 700)
                p.leave("zoom51", None, "expect @level.puzz7.q1 frame 1", "expect @level.puzz7.q3 frame 3")
            for press in TURNS:
                p.tap("@level.puzz7." + press, 700)
            p.add("expect @level label zoom58")
            p.add("wait 6000")
        p.add("expect @level label main2", "expect %s label a14" % P, "wait 1000")
        p.expect("puzzle51", 2)
    p.pick(mc(14) + ".oc14", 22)
    p.expect("puzzle14", 3)
    p.close()
    p.panel(16)
    p.drop(35, mc(16), 3000)
    p.expect("puzzle16", 1)
    p.add("expect %s label a12" % P)
    p.pick(mc(12) + ".oc12", 20)
    p.expect("puzzle12", 2)
    p.close()


def cottage(p, medium, skips):
    p.room("main1")
    p.room("main3")
    p.leave("main3")
    if not medium:
        for k, picks in ((18, (("oc18", 24), ("oc18a", 27))), (19, (("oc19", 28), ("oc19a", 29)))):
            p.panel(k)
            p.tap(mc(k), 1500)
            for obj, kind in picks:
                p.pick(mc(k) + "." + obj, kind)
            p.close()
        p.panel(23)
        p.tap(mc(23), 1500)
        p.shot("a23")
        for s, kind in (("s4", 29), ("s2", 27), ("s1", 24), ("s3", 28)):
            p.drop(kind, mc(23), 1200)
        p.add("wait 1000")
        p.expect("puzzle23", 2)
    else:
        p.panel(23)
    p.drop(20, mc(23))
    p.expect("puzzle23", 3)
    p.pick(mc(23) + ".oc23", 22)
    p.expect("puzzle23", 4)
    p.close()
    p.panel(21)
    p.pick(P + ".n21.oc21", 25)
    p.close()
    p.panel(22)
    p.tap(mc(22), 1500)
    p.drop(25, mc(22))
    p.expect("puzzle22", 2)
    p.tap(mc(22) + ".zoom53", 800)
    p.add("expect @level label zoom53")
    p.shot("zoom53")
    if skips:
        p.skip_puzzle()
    else:
        if p.leaves:
            for press in WHEELS[:6]:
                p.tap("@level.puz51." + press, 1000)
            p.leave("zoom53", None, "expect @level.puz51.s1.q1 frame 2", "expect @level.puz51.w2 frame 5")
        for i, press in enumerate(WHEELS):
            p.tap("@level.puz51." + press, 1000 if i + 1 < len(WHEELS) else 300)
        p.add("expect @level label zoom58")
        p.add("wait 6000")
    p.add("expect @level label main3", "expect %s label a22" % P, "wait 1000")
    p.expect("puzzle53", 2)
    p.pick(mc(22) + ".oc22", 30)
    p.expect("puzzle22", 4)
    p.close()
    p.panel(24)
    p.pick(P + ".n24.oc24", 26)
    p.close()
    p.open_window(30, "iner8")
    p.drop(26, W)
    p.pick(W + ".oc8", 34)
    p.expect("ipuzzle8", 3)
    p.used_up(30)


def gate(p):
    p.room("main1")
    p.room("main2")
    p.panel(15)
    p.shot("a15")
    for t in ("t1", "t2", "t3", "t4"):
        p.drop(22, mc(15) + "." + t, 1200, last=(t == "t4"))
    p.expect("puzzle15", 1)
    p.add("wait 3000")
    p.expect("puzzle15aa", 1)
    p.add("expect @level.main4 visible true")


def garden(p, medium, skips):
    p.room("main4")
    p.wait_ack(2)
    p.leave("main4", None, "expect @level.rod visible true")
    p.pick("@level.rod", 39)
    p.panel(27)
    p.tap(mc(27), 1500)
    p.expect("puzzle27", 1)
    p.tap(mc(27) + ".zoom52", 800)
    p.add("expect @level label zoom52")
    p.shot("zoom52")
    if skips:
        p.skip_puzzle()
    else:
        if p.leaves:
            # Left in the second stage, the screen comes back on the first.
            for line in SHIFTS[0]:
                p.tap("@level.puz41.n%d" % line, 800)
            p.add("expect @level.puz41.stage frame 2")
            p.leave("zoom52", None, "expect @level.puz41.stage frame 1")
        lines = SHIFTS[0] + SHIFTS[1]
        for i, line in enumerate(lines):
            p.tap("@level.puz41.n%d" % line, 800 if i + 1 < len(lines) else 900)
        p.add("expect @level label zoom58")
        p.add("wait 6000")
    p.add("expect @level label main4", "expect %s label a27" % P, "wait 1000")
    p.expect("puzzle52", 2)
    p.expect("puzzle27", 2)
    p.drop(39, mc(27), 4000)
    p.expect("puzzle27", 3)
    p.expect("puzzle99", 1)
    p.add("expect %s visible false" % P)
    if not medium:
        p.tap("@level.door", 1500)
        p.expect("puzzle73", 1)
        p.add("expect @level.main5 visible true")


def lamp_room(p, skips):
    p.room("main5")
    p.panel(29)
    p.tap(mc(29), 1500)
    p.pick(mc(29) + ".oc29", 40)
    p.expect("puzzle29", 2)
    p.close()
    p.panel(30)
    p.tap(mc(30), 1500)
    p.expect("puzzle30", 1)
    p.shot("a30")
    if skips:
        p.skip_in_panel(P + ".n30")
    else:
        if p.leaves:
            for piece, empty in BOARD[:3]:
                p.tap(mc(30) + ".puz1.q%d" % piece, 300)
                p.tap(mc(30) + ".puz1.q%d" % empty, 1400)
            p.leave("main5", None, "expect %s visible false" % P)
            p.panel(30)
            p.add("expect %s label a2" % mc(30), "expect %s.puz1.q6 frame 6" % mc(30))
        for piece, empty in BOARD:
            p.tap(mc(30) + ".puz1.q%d" % piece, 300)
            p.tap(mc(30) + ".puz1.q%d" % empty, 1400)
    p.expect("puzzle30", 2)
    p.pick(mc(30) + ".oc30", 40)
    p.expect("puzzle30", 3)
    p.close()
    p.panel(31)
    p.drop(40, mc(31) + ".r1", 1200, last=False)
    p.drop(40, mc(31) + ".r2", 3000)
    p.expect("puzzle31", 1)
    p.expect("puzzle75", 1)
    p.panel(32)
    p.pick(P + ".n32.oc32", 41)
    p.close()
    p.panel(33)
    p.pick(P + ".n33.oc33", 42)
    p.close()
    p.panel(34)
    p.drop(41, mc(34))
    p.tap(mc(34), 3000)
    p.expect("puzzle34", 2)
    p.expect("puzzle75", 2)
    p.pick("@level.wall.fish2", 43)
    p.expect("puzzle75", 3)
    p.open_window(43, "iner9")
    p.drop(42, W)
    p.pick(W + ".oc9", 44)
    p.expect("ipuzzle9", 3)
    p.used_up(43)
    p.room("main4")


def ending(p, medium):
    p.panel(25)
    p.drop(34, mc(25), 2000)
    p.expect("puzzle25", 1)
    if not medium:
        p.add("expect %s label a26" % P)
        p.drop(44, mc(26), 2000)
        p.expect("puzzle26", 1)
    p.add("wait 2000")
    p.expect("puzzle74", 1)
    p.panel(27)
    p.tap(mc(27), 4000)
    p.expect("puzzle27", 4)
    p.expect("puzzle99", 2)
    p.tap("@level.girl", 2000)
    p.expect("puzzle99", 3)
    p.panel(28)
    p.shot("a28")
    for kind in (31, 32, 33):
        if p.leaves and medium and kind == 33:
            # Left at once after the last disc, before the stand's last step raises task 3: the
            # garden, entered again, raises it and goes straight on to the outro, whose story
            # must still take taps once the task's answer has turned input off.
            p.add("drag %s %s" % (p.slot(kind), mc(28)))
            p.bag.remove(kind)
            p.leave("main4", "zoom2", "expect file %s Game7.puzzle28 3" % save_file(7))
            p.expect("tasvar3", 1)
            break
        p.drop(kind, mc(28), 1500)
    p.expect("puzzle28", 3)
    # An interstitial may show before the answer comes (five minutes after the last one).
    p.wait_ack(3, 14000)
    p.add("wait 1500", "expect @level label zoom2", "wait 6000")
    p.expect("puzzle37", 1)
    p.add("expect @level.stxt visible true")
    p.shot("outro")
    if not medium:
        # Left on the closing story, the outro comes back on its last frame with the story open.
        p.leave("zoom2", None, "wait 1000", "expect @level.stxt visible true")
    p.story(10)
    p.add("wait 2500", "expect @level label cong")
    p.shot("cong")
    if p.next_level:
        # Level 7 is the last installed level: its Next level opens level 8 with keys, which is
        # downloaded from the level server and verified (the server's level 8 is the test level,
        # whose script this game does not carry, so its loading stops on the retry page).
        p.add("wait 3000", "set shell NewTotalKeyCount 5", "tap @level.congUI.mcGameCong.mcNext",
              "expect shell REQUIRED_OPEN_LEVEL_KEYS 3", "tap cantUse_Panel.cbtn", "expect shell ssst 8",
              "expect @shell label game page", "wait 3000", "expect @shell.txtInfo1 visible true",
              "expect @shell.refresBtn visible true")


def play(name, mode, route1=True, skips=False, shots=False, leaves=False, next_level=False):
    p = Player(name, shots)
    p.leaves = leaves
    p.next_level = next_level
    if next_level:
        p.add("# server: @built/stored", "# key: @built/package_key.pub")
    medium = mode == "medium"
    title = "hard mode, %s" % ("the anchor token in the first slot" if route1 else "another token in another slot")
    if medium:
        title = "medium mode"
    p.add("# Level 7 in %s: from the level selection through its rooms, panels, item windows and" % title,
          "# puzzles, each %s, to the level-complete panel. Written by tools/playthroughs.py --level 7." %
          ("skipped" if skips else "played by its moves"))
    start(p, mode)
    if skips:
        p.allow_skips()
    yard(p, medium, route1, skips)
    harbour(p, medium, skips)
    cottage(p, medium, skips)
    gate(p)
    garden(p, medium, skips)
    if not medium:
        lamp_room(p, skips)
    ending(p, medium)
    return p.lines


def scripts():
    yield "hard_first_slot", play("hard_first_slot", "hard", route1=True, shots=True)
    yield "hard_other_slot", play("hard_other_slot", "hard", route1=False, shots=True)
    yield "medium", play("medium", "medium", shots=True)
    yield "skips", play("skips", "hard", route1=True, skips=True, next_level=True)
    yield "resume", play("resume", "hard", route1=True, leaves=True)
    yield "resume_medium", play("resume_medium", "medium", leaves=True)


# The games led by the hints alone: what each mark stands for in level 7.
FIRST_ROOM = "main1"
PUZZLE_SCENES = ("zoom51", "zoom52", "zoom53")
TASKS = ("tasvar1", "tasvar2", "tasvar3")
HOTSPOTS = {**{k: "mov%d" % k for k in (*range(1, 11), *range(12, 20), *range(21, 35))},
            40: "box", 41: "fish", 42: "gem", 44: "rod", 45: "door", 46: "wall", 50: "mov1", 51: "mov2"}
POINTERS = {1: [mc(1) + ".oc1"], 2: [mc(2) + ".oc2"], 3: [mc(3)], 4: [mc(3) + ".oc3"], 5: [mc(5)],
            6: [mc(5) + ".oc5"], 7: [P + ".n6.oc6"], 8: [mc(7)], 9: [mc(8)],
            45: [mc(8) + ".oc8", mc(8) + ".oc8a", mc(8) + ".oc8b", mc(8) + ".oc8c"], 10: [P + ".n9.oc9a"],
            14: [P + ".n10.oc10c"], 15: [mc(11)], 16: [mc(12) + ".oc12"], 17: [mc(13) + ".oc13"], 18: [mc(14)],
            19: [mc(14) + ".zoom51"], 20: [mc(14) + ".oc14"], 21: [mc(17) + ".oc17"], 22: [mc(17) + ".oc17a"],
            23: [mc(18)], 24: [mc(18) + ".oc18"], 25: [mc(18) + ".oc18a"], 26: [mc(19)], 27: [mc(19) + ".oc19"],
            28: [mc(19) + ".oc19a"], 29: [P + ".but"], 30: [P + ".n21.oc21"], 31: [mc(22)], 32: [mc(22) + ".zoom53"],
            46: [mc(22) + ".oc22"], 33: [mc(23)], 34: [mc(23) + ".oc23"], 35: [P + ".n24.oc24"], 36: [mc(27)],
            37: [mc(27) + ".zoom52"], 38: [mc(27)], 39: [mc(29)], 40: [mc(29) + ".oc29"], 41: [mc(30)],
            42: [mc(30) + ".oc30"], 43: [P + ".n32.oc32"], 44: [P + ".n33.oc33"], 80: [mc(34)],
            60: [W], 61: [W + ".oc2", W + ".oc2a", W + ".oc2b", W + ".oc2c"], 62: [W], 63: [W + ".oc3a"],
            64: [W + ".oc3"], 65: [W + ".oc4"], 69: [W + ".oc8"], 70: [W + ".oc9"], 90: [P + ".closeBtn"],
            101: ["@level.main1"], 102: ["@level.main1"], 103: ["@level.main4"], 104: ["@level.main2"],
            105: ["@level.main4"], 106: ["@level.girl"]}
# Pointers whose mark sits on the view's middle thing, not on the item the player then takes.
POINTED = {45: mc(8) + ".hit", 61: W, 29: P + ".n20.chart"}
HAND_TARGETS = {10: mc(1), 11: mc(4) + ".t1", 12: mc(4) + ".t2", 13: mc(4) + ".t3", 14: mc(4) + ".t4", 15: mc(8),
                16: mc(13), 18: mc(16), 19: mc(17) + ".t1", 20: mc(22), 21: mc(23) + ".s1", 22: mc(23) + ".s2",
                23: mc(23) + ".s3", 24: mc(23) + ".s4", 25: mc(23), 26: mc(25), 27: mc(26), 28: mc(28),
                29: mc(31) + ".r1", 30: mc(31) + ".r2", 31: mc(34), 32: W, 33: W, 34: W, 35: W}
HAND_MARKS = {}
LOCKS = {}
PUZZLES = {12: "turns", 14: "shifts", 16: "wheels", 1: "board"}
# Panel a30's board starts afresh at each opening until it is solved.
WANDER_ONE_VISIT = {"a30": (mc(30) + ".puz1", "puzzle30", 2)}
# The targets that take their items in any order, and those that take other items in place of the
# route's: the lamp hoist's four slots take their parts in any order; the token chest takes any of
# its four tokens at each drop (each finds its own slot).
WANDER_ANY_ORDER = {("a23", mc(23)): {29, 27, 24, 28}}
WANDER_ALSO_TAKES = {("a8", mc(8)): {10, 11, 12, 13}}
# The ways back, open from the start: zoom53's back button leads to the lamp room, which the route
# has not walked into by then.
WANDER_WAYS_BACK = (("main2", "main1"), ("main3", "main1"), ("main4", "main2"), ("main5", "main4"))
# The routes the wandering player follows.
WANDER_ROUTES = ("hard_first_slot", "hard_other_slot", "medium")
HINT_LED = [("hint_led_hard_first_slot", "hard", True), ("hint_led_hard_other_slot", "hard", False),
            ("hint_led_medium", "medium", True)]


def solutions():
    return {"turns": sum((taps("@level.puzz7." + t, 700) for t in TURNS), []) + ["wait 6000"],
            "shifts": sum((taps("@level.puz41.n%d" % n, 800) for n in SHIFTS[0] + SHIFTS[1]), []) + ["wait 6000"],
            "wheels": sum((taps("@level.puz51." + b, 1000) for b in WHEELS), []) + ["wait 6000"],
            "board": sum((taps("%s.puz1.q%d" % (mc(30), a), 300) + taps("%s.puz1.q%d" % (mc(30), b), 1400)
                          for a, b in BOARD), []) + ["wait 1000"]}


def own_move(player, kind, number, view):
    """The hands that two panels share end on the open one's step clip; panel a15's cogs go to its
    first empty slot; on the other route the player takes the wave token from the box, and the
    chest's hand for the anchor token is answered with it instead; the yard's door glows lead
    through the way on once it is open; the tower door's glow leads up through it once it is
    open; the stone fish's glow is on the wall, which holds it."""
    if kind == "D" and (number, view) in ((10, "a2"), (27, "a27")):
        player.drag_on_hand(mc(int(view[1:])))
        return True
    if kind == "D" and number == 17:
        record = player.g.record()
        empty = next(t for t, flag in (("t1", "puzzle15a"), ("t2", "puzzle15b"), ("t3", "puzzle15c"), ("t4", "puzzle15d"))
                     if record.get(flag, 0) < 1)
        player.drag_on_hand(mc(15) + "." + empty, mc(15))
        return True
    if kind == "P" and number == 61 and not player.yes and player.shown(W + ".oc2c"):
        # The other route's player takes the wave token out of the box first.
        player.over(MARKS["P"] + ".mcHintVis.hintGlow", W)
        player.tap(W + ".oc2c", 1500)
        return True
    if kind == "D" and number == 15 and not player.yes:
        player.over(MARKS["I"] + ".mcHintVis1", mc(8), point=True)
        slot = next(k for k in range(1, 35) if player.g.read(BAG % k)["frame"] == 13)
        player.g.send("wait 1200")
        player.act("drag %s %s" % (BAG % slot, mc(8)), 1500)
        return True
    if kind == "H" and number in (4, 7):
        # The yard's door, once open, is the way on, on the same spot.
        player.tap_glowed(["@level.mov%d" % number, "@level." + ("main2" if number == 4 else "main3")])
        return True
    if kind == "H" and number == 45:
        # The tower door's glow: tap it open, then go through the way up it opens.
        player.over(MARKS["H"] + ".mcHintVis.hintGlow", "@level.door")
        opened = player.g.record().get("puzzle73", 0) >= 1
        player.tap("@level.main5" if opened else "@level.door", 1500)
        return True
    if kind == "H" and number == 46:
        player.over(MARKS["H"] + ".mcHintVis.hintGlow", "@level.wall")
        player.tap("@level.wall.fish2")
        return True
    return False


def hint_led_start(mode):
    """From the title into the first room, with hints enough for the whole level."""
    p = Player("hints", False)
    start(p, mode)
    return p.lines[:3] + ["set shell NewTotalHintCount 400"] + p.lines[3:]


def own_view(player):
    """The outro "zoom2" shows no hint: its story follows the cutscene's first run, and a cutscene
    played again (the level resumed in it) waits for a press anywhere, which ends the level."""
    if player.scene() != "zoom2" or player.shown("@level.stxt"):
        return False
    player.g.send("wait 6000")
    if player.scene() == "zoom2" and not player.shown("@level.stxt"):
        player.tap("@level.zm2", 1000)
    return True
