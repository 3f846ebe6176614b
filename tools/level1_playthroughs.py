#!/usr/bin/env python3
"""Writes level 1's playthrough scripts into tests/play/level1/: a new game taken from the level
selection through the intro, every room, panel, item window and mini-game to the level-complete
panel, by taps and drags through the real input handlers. The bag is followed as the game fills
it (the newest item in slot 1, the bag closing up when an item is used), so that every drag
starts from the slot the item is in.

    python3 tools/level1_playthroughs.py [--game build/quorlin]

The hint-led games (level1_hint_led.py) are found by playing: the built game runs headless and
the generator asks for a hint, reads the mark it shows and does what it means, step by step.
"""
import argparse
import json
import os

import level1_hint_led as hint_led

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "tests", "play", "level1")
# The games led by the hints alone: (script, mode, the route answer).
HINT_LED = [("hint_led_hard_yes", "hard", True), ("hint_led_hard_no", "hard", False),
            ("hint_led_medium", "medium", True)]

RING1 = "n2 n2 n2 n2 a1 n2 n2 n2 a1 n2 n2 a1 n2 a1 n1 n1 a1 n1 n1 a1 n1 n1 n1 a1 n2".split()
RING2 = "n3 n3 a2 n3 n3 n3 a2 n4 n4 a2 n3 n3 n3 a2 n3 a2 n4 n4 n4".split()
TILES = [(1, 5), (3, 1), (4, 3), (2, 4), (5, 2), (8, 5), (6, 8), (7, 6), (9, 7), (5, 9), (8, 5), (6, 8),
         (7, 6), (9, 7), (5, 9)]


def _connector_moves():
    """Each loader lays its pieces on its own positions in order: 1 1 2 2 .. 6 6 round the wheel;
    a turn of two steps back brings the side loader's slot under it."""
    moves = []
    for f in range(1, 7):
        moves += [("@level.puz51.q13", 1900), ("@level.puz51.r1", 1000), ("@level.puz51.r1", 1000),
                  ("@level.puz51.q14", 1900)]
        if f < 6:
            moves.append(("@level.puz51.r2", 1000))
    return moves


# The moves that solve each puzzle, as (what is tapped, the wait after it).
RING_MOVES = [("@level.puz42." + b, 700) for b in RING1 + RING2]
CONNECTOR_MOVES = _connector_moves()
TILE_MOVES = [m for a, b in TILES for m in (("@level.panell.n25.mc25.puz41.q%d" % a, 100),
                                             ("@level.panell.n25.mc25.puz41.q%d" % b, 1300))]
WINDOW_KINDS = {31: 1, 6: 2, 40: 3, 28: 4, 13: 5, 14: 6, 45: 7, 39: 8, 36: 9}
SLOTS_IN_VIEW = 10
# The videos video_links.play opens, in order (the level's table of links).
LINKS = ["https://quorlin.example/videos/level1/walkthrough-hard-cat",
         "https://quorlin.example/videos/level1/ring-wheel",
         "https://quorlin.example/videos/level1/walkthrough-hard-mouse-hole"]


class Play:
    def __init__(self, mode, title):
        self.mode = mode
        self.lines = ["# " + l for l in title]
        self.bag = []
        self.shots = False
        self.seen = {"main1"}
        self.full_at = None  # the line at which the bag first held more than its bar shows

    def add(self, *lines):
        self.lines.extend(lines)

    def wait(self, ms):
        self.add("wait %d" % ms)

    def shot(self, name):
        """A picture of the screen and every text drawn on it, in the hard-mode playthrough."""
        if self.shots:
            self.add("screenshot level1_%s.png" % name, "dump screen")

    def slot(self, kind):
        return "@level.mcContent.mcContainer.i%d" % (self.bag.index(kind) + 1)

    # What the player does.
    def tap(self, path, ms=300):
        self.add("tap " + path)
        self.wait(ms)

    def moves(self, moves):
        for path, ms in moves:
            self.tap(path, ms)

    def take(self, path, kind):
        self.add("tap " + path)
        self.bag.insert(0, kind)
        self.wait(900)
        if len(self.bag) > SLOTS_IN_VIEW + 1 and self.full_at is None:
            self.full_at = len(self.lines)

    def drop(self, kind, target, ms=400):
        self.add("drag %s %s" % (self.slot(kind), target))
        self.bag.remove(kind)
        self.wait(ms)

    def room(self, name):
        self.tap("@level." + name, 300)
        self.add("expect @level label " + name)
        if name not in self.seen:
            self.seen.add(name)
            self.shot(name)

    def panel(self, k):
        self.tap("@level.mov%d" % k, 200)
        self.add("expect @level.panell label a%d" % k)

    def close(self):
        self.tap("@level.panell.but", 200)

    def window(self, kind):
        self.tap(self.slot(kind), 200)
        self.add("expect @level.panell label iner%d" % WINDOW_KINDS[kind])

    def used(self, kind):
        """An item window's opening item leaves the bag once the window is done."""
        self.bag.remove(kind)

    def mc(self, k):
        return "@level.panell.n%d.mc%d" % (k, k)

    def dials(self, k, prefix, turns, lock_answers):
        for dial, count in enumerate(turns, 1):
            for _ in range(count):
                self.tap("%s.%s%d" % (self.mc(k), prefix, dial), 120)
        self.tap(self.mc(k) + ".lock1", 900)


def intro_skipped(p):
    p.add("wait 8100", "tap Titlecontinue", "tap playerpopup.p%d" % (2 if p.mode == "medium" else 1), "tap levelbtn",
          "expect @shell label selectionLevel")
    p.add("tap mMc2.levePanel.TotalLevel.L1", "wait 2100", "expect @level label zoom1")
    p.tap("@level.cutsc.skipbtn", 300)
    p.add("expect @level label main1")
    p.wait(4500)
    p.add("expect record task1 1")
    if p.mode == "medium":
        # A level started in hard mode and latched in medium mode continues in medium mode: it
        # starts afresh there, with the medium presets.
        p.add("key back", "tap exit_btn", "expect @shell label selectionLevel",
              "set shell Defaultmode true", "set shell chap1num 1",
              "tap mMc2.levePanel.TotalLevel.L1", "wait 2100", "expect record _Mediummode true",
              "expect @level label zoom1")
        p.tap("@level.cutsc.skipbtn", 300)
        p.add("expect @level label main1")
        p.wait(4500)


def play(mode, yes=True, skips=False, shots=False, leave=False):
    """`leave`: the level is left and opened again inside the connector wheel and inside the
    sliding-tile board, each midway; both come back at their start and are then solved."""
    hard = mode == "hard"
    title = {
        ("hard", True): ["Level 1 in hard mode, the route question answered yes: from the level selection",
                         "through every room, panel, item window and mini-game to the level-complete panel."],
        ("hard", False): ["Level 1 in hard mode, the route question answered no: the cat's corner instead of",
                          "the mouse hole, six map pieces instead of five."],
        ("medium", True): ["Level 1 in medium mode: the presets leave out the attic, the hidden box and the",
                           "connector wheel; the ring wheel and the sliding tiles are played."],
    }[(mode, yes)]
    if leave:
        title = ["Level 1 in hard mode, left and opened again inside the connector wheel and inside the",
                 "sliding-tile board: each comes back at its start and is solved, to the level-complete panel."]
    if skips:
        title = ["Level 1 in hard mode with every mini-game skipped: the ring wheel, the connector wheel",
                 "and the sliding tiles, each paid with skips."]
    p = Play(mode, title)
    p.shots = shots
    intro_skipped(p)
    if skips:
        # Skips paid at once, as after the player ticked the panel's "don't ask" box.
        p.add("set shell NewTotalSkipCount 20", "set shell dontshow_skipvar true")
    # The bedroom.
    p.shot("main1")
    p.take("@level.bowl", 31)
    p.take("@level.towel", 32)
    if hard:
        p.take("@level.chair", 33)
    p.take("@level.stick", 34)
    p.panel(1)
    p.tap(p.mc(1), 300)
    p.take(p.mc(1) + ".knob", 1)
    p.close()
    if hard:
        p.panel(4)
        p.take("@level.panell.n4.obj4", 2)
        p.close()
    p.panel(3)
    p.tap(p.mc(3), 300)
    p.drop(32, p.mc(3))
    p.close()
    # The hall and the study.
    p.room("main3")
    p.tap("@level.door", 400)
    p.room("main2")
    p.take("@level.cloth", 35)
    if hard:
        p.take("@level.stick1", 36)
    p.take("@level.glue", 37)
    if hard:
        p.panel(10)
        for face in range(1, 5):
            p.tap("@level.panell.n10.mc10.puz.globe.n%d" % face, 500)
            if face < 4:
                p.tap("@level.panell.n10.mc10.puz.btn", 200)
        p.add("expect record puzzle10 1")
        p.close()
        p.panel(11)
        p.tap(p.mc(11), 300)
        p.shot("panel_a11_lock")
        p.dials(11, "n", [2, 1, 5, 4], None)
        p.take(p.mc(11) + ".obj11", 7)
        p.close()
    p.panel(12)
    if hard:
        p.tap(p.mc(12), 300)
        p.drop(7, p.mc(12))
    p.tap(p.mc(12) + ".zoom51", 300)
    p.add("expect @level label zoom51")
    p.shot("ring_wheel")
    if skips:
        p.tap("@level.puzzlebtn.puzzle_design.skipbtn", 600)
    else:
        p.moves(RING_MOVES)
        p.wait(6000)
    p.add("expect record puzzle51 1", "expect @level label main2", "expect @level.panell label a12")
    p.wait(500)
    p.take(p.mc(12) + ".obj12", 8)
    p.close()
    p.panel(13)
    p.drop(1, p.mc(13), 500)
    if hard:
        p.tap(p.mc(13) + ".tt", 300)
        p.add("expect @level label main6")
        p.shot("main6")
        # The attic.
        p.take("@level.knob", 43)
        p.take("@level.glue1", 44)
        p.take("@level.key", 45)
        p.panel(29)
        p.drop(43, p.mc(29))
        p.take(p.mc(29) + ".obj29", 16)
        p.close()
        p.panel(32)
        p.tap(p.mc(32))
        p.take(p.mc(32) + ".obj32", 19)
        p.close()
        p.panel(31)
        p.drop(19, p.mc(31))
        p.take(p.mc(31) + ".obj31", 18)
        p.close()
        p.panel(33)
        p.tap(p.mc(33))
        p.take(p.mc(33) + ".obj33", 20)
        p.close()
        p.panel(34)
        for _ in range(4):
            p.tap(p.mc(34), 300)
        p.take(p.mc(34) + ".obj34", 21)
        p.close()
        p.panel(36)
        p.tap(p.mc(36))
        p.take(p.mc(36) + ".obj36", 46)
        p.close()
        p.panel(35)
        p.tap(p.mc(35))
        p.close()
        p.panel(30)
        p.dials(30, "n", [5, 9, 3, 6], None)
        p.take(p.mc(30) + ".obj30", 17)
        p.close()
        p.window(45)
        p.shot("window_iner7_key")
        for kind in (17, 46, 18, 20, 16, 21):
            p.drop(kind, "@level.panell.mc", 300)
        p.drop(44, "@level.panell.mc", 1500)
        p.take("@level.panell.mc.iobj7", 30)
        p.used(45)
        p.room("main2")
    else:
        p.take(p.mc(13) + ".iobj7", 30)
        p.close()
    p.panel(9)
    p.drop(30, p.mc(9))
    p.take(p.mc(9) + ".obj9", 6)
    p.close()
    p.window(6)
    p.tap("@level.panell.mc", 300)
    p.take("@level.panell.mc.iobj2", 23)
    p.take("@level.panell.mc.iobj2a", 24)
    p.take("@level.panell.mc.iobj2b", 25)
    p.take("@level.panell.mc.iobj2c", 26)
    p.used(6)
    p.room("main3")
    p.room("main1")
    p.panel(2)
    p.shot("panel_a2_painting")
    for kind in (35, 23, 24, 25, 26):
        p.drop(kind, p.mc(2), 500)
    p.add("expect record tasvar1 1")
    # The task's tick page, then the shell's interstitial opportunity, whose advert closes itself.
    p.wait(20000)
    p.add("expect record tasvar1 2")
    # The mended painting calls the puppy, which lies down in the kennel.
    p.add("expect record puzzle45 1")
    p.panel(3)
    p.add("expect record puzzle3 3")
    p.close()
    # The kitchen.
    p.room("main3")
    p.panel(14)
    p.drop(8, p.mc(14), 600)
    p.room("main4")
    if hard:
        p.panel(15)
        p.tap("@level.panell.n15.obj15", 700)
        p.close()
        p.panel(20)
        p.tap("@level.panell.n20.obj20", 700)
        p.close()
        p.panel(21)
        p.take("@level.panell.n21.obj21a", 9)
        p.tap("@level.panell.n21.obj21b", 700)
        p.close()
    p.panel(17)
    p.drop(34, p.mc(17), 800)
    p.wait(600)
    p.add("expect record puzzle18 1")
    if hard:
        p.panel(22)
        if yes:
            p.tap("@level.atxt.yes", 700)
            p.add("expect @level.panell label a23")
            p.close()
            p.room("main3")
            p.room("main1")
            p.panel(5)
            p.take("@level.panell.n5.obj5", 3)
            p.close()
        else:
            p.tap("@level.atxt.no", 800)
            p.take(p.mc(22) + ".obj22", 10)
            p.close()
            p.room("main3")
            p.room("main1")
            p.panel(6)
            p.take("@level.panell.n6.obj6", 4)
            p.close()
        p.room("main3")
        p.room("main4")
    if yes:
        if not hard:
            # Medium mode goes by the mouse hole: the milk is in the bedroom's fridge.
            p.room("main3")
            p.room("main1")
            p.panel(5)
            p.take("@level.panell.n5.obj5", 3)
            p.close()
            p.room("main3")
            p.room("main4")
        p.panel(23)
        p.drop(3, p.mc(23))
        p.take(p.mc(23) + ".obj23", 12)
        p.close()
    else:
        p.panel(16)
        p.tap(p.mc(16), 800)
        p.panel(22)
        p.drop(4, p.mc(22), 600)
        p.take(p.mc(22) + ".obj22a", 11)
        p.close()
    if hard:
        p.tap("@level.zoom52", 300)
        p.add("expect @level label zoom52")
        p.shot("connector_wheel")
        if skips:
            p.tap("@level.puzzlebtn.puzzle_design.skipbtn", 600)
        else:
            if leave:
                # Left with two pieces laid: the level comes back on this scene, the wheel empty
                # and both loaders on piece 1.
                for loader in (13, 14):
                    p.tap("@level.puz51.q%d" % loader, 1900)
                    if loader == 13:
                        p.tap("@level.puz51.r1", 1000)
                        p.tap("@level.puz51.r1", 1000)
                p.add("expect @level.puz51.q13 frame 2", "expect @level.puz51.q14 frame 2")
                leave_and_return(p, "zoom52")
                p.add("expect @level.puz51.q13 frame 1", "expect @level.puz51.q14 frame 1",
                      *("expect @level.puz51.c1.q%d frame 7" % k for k in range(1, 13)))
            p.moves(CONNECTOR_MOVES)
            p.wait(6000)
        p.add("expect record puzzle52 1")
        p.wait(500)
        p.add("expect @level label main4", "expect record puzzle50 1")
    # The living room.
    p.room("main5")
    if hard:
        p.take("@level.rope", 39)
        p.take("@level.stickk", 40)
    p.take("@level.cd", 42)
    p.take("@level.brush", 48)
    p.panel(27)
    p.drop(42, p.mc(27))
    p.take(p.mc(27) + ".obj27", 15)
    p.close()
    p.panel(24)
    p.drop(15, p.mc(24))
    p.take(p.mc(24) + ".obj24", 13)
    p.close()
    p.window(13)
    p.tap("@level.panell.mc", 300)
    p.take("@level.panell.mc.iobj5", 28)
    p.used(13)
    p.window(28)
    p.tap("@level.panell.mc", 300)
    p.drop(48, "@level.panell.mc")
    p.drop(37, "@level.panell.mc", 600)
    p.take("@level.panell.mc.iobj4", 27)
    p.used(28)
    p.panel(25)
    p.tap(p.mc(25), 300)
    p.shot("sliding_tiles")
    if skips:
        p.tap("@level.panell.n25.solveUI2.solveUI1.n3", 600)
    else:
        if leave:
            # Left after one move, with the panel open: the level comes back in the living room
            # with no panel open, and the board is laid out again from its start pictures.
            a, b = TILES[0]
            p.tap("%s.puz41.q%d" % (p.mc(25), a), 100)
            p.tap("%s.puz41.q%d" % (p.mc(25), b), 1300)
            p.add("expect %s.puz41.q%d frame 9" % (p.mc(25), a))
            leave_and_return(p, "main5")
            p.add("expect @level.panell visible false", "expect record puzzle25 1")
            p.wait(4500)
            p.panel(25)
            p.tap(p.mc(25), 300)
            p.add("expect %s.puz41.q%d frame 1" % (p.mc(25), a), "expect %s.puz41.q%d frame 9" % (p.mc(25), b))
        p.moves(TILE_MOVES)
    p.add("expect record puzzle25 2")
    p.wait(300)
    p.take(p.mc(25) + ".obj25", 14)
    p.close()
    p.window(14)
    p.tap("@level.panell.mc", 300)
    p.take("@level.panell.mc.iobj6", 29)
    p.used(14)
    if hard:
        # The hidden box: three more tiles in item windows, then the tile lock.
        p.window(40)
        p.tap("@level.panell.mc", 300)
        p.tap("@level.panell.mc.iobj3", 800)
        p.used(40)
        p.window(39)
        p.drop(2, "@level.panell.mc")
        p.tap("@level.panell.mc.iobj8", 800)
        p.used(39)
        p.window(36)
        p.drop(9, "@level.panell.mc")
        p.tap("@level.panell.mc.iobj9", 800)
        p.used(36)
        p.room("main4")
        p.add("expect record HidPuzvar 2")
        p.panel(19)
        p.tap("@level.gamebtn.mcGamePlayUI.bag", 1700)
        p.shot("hidden_box")
        p.add("drag @level.hiddenbox.i5 @level.panell.n19.mc19.hit")
        p.wait(2600)
        p.add("expect record puzzle19 1")
    else:
        p.room("main4")
    p.take("@level.mc19.paper", 38)
    # Back to the bedroom: the stool, the cabinet, the bowl and the kennel.
    p.room("main3")
    p.room("main1")
    if hard:
        p.drop(33, "@level.stool", 500)
    p.panel(7)
    p.tap(p.mc(7))
    p.close()
    p.panel(8)
    p.tap(p.mc(8))
    p.dials(8, "n", [2, 3, 4, 1], None)
    p.take(p.mc(8) + ".obj8", 5)
    p.close()
    p.window(31)
    p.drop(5, "@level.panell.mc", 500)
    p.take("@level.panell.mc.iobj1", 22)
    p.used(31)
    p.panel(3)
    p.drop(22, p.mc(3), 500)
    p.drop(29, p.mc(3), 500)
    p.take(p.mc(3) + ".obj3", 47)
    p.wait(1000)
    p.add("expect record puzzle45 2")
    p.room("main3")
    p.room("main4")
    p.room("main5")
    p.wait(500)
    p.take("@level.puppy1.paper1", 41)
    p.panel(26)
    p.shot("panel_a26_map")
    pieces = (47, 41, 38, 27, 12) if yes else (47, 41, 38, 27, 11, 10)
    for kind in pieces:
        p.drop(kind, p.mc(26), 300)
    p.add("expect record puzzle26 2", "expect record tasvar2 1")
    p.wait(20000)
    p.add("expect record tasvar2 2")
    p.tap("@level.stxt.closetextbtn", 500)
    p.add("expect @level label cong")
    p.shot("level_complete")
    return p


def actions(lines):
    """A playthrough's lines without its comments and screen pictures, for a script built on it."""
    return [l for l in lines if not l.startswith("#") and not l.startswith("screenshot") and l != "dump screen"]


def bag_scroll(p):
    """The hard-mode game up to the moment its bag holds more items than the bar shows: the bar's
    buttons scroll it a view on and back, and only the slots in view are drawn and take taps."""
    slot = "@level.mcContent.mcContainer.i%d"
    lines = ["# The bag holds more items than its bar shows: its > and < buttons scroll it one view of ten",
             "# slots on and back; only the slots in view are drawn and take taps."]
    lines += actions(p.lines[:p.full_at])
    first, last = slot % 1, slot % (SLOTS_IN_VIEW + 1)
    # Beside the buttons the bar says which of the held items (twelve by now) it shows.
    view = "expect @level.gamebtn.mcGamePlayUI.bagView text "
    lines += ["expect %s alpha 1" % first, "expect %s alpha 0" % last, view + "1-10 of 12",
              "tap @level.gamebtn.mcGamePlayUI.nextbtn", "wait 700",
              "expect @level.mcContent.mcContainer y -950", "expect %s alpha 0" % first, "expect %s alpha 1" % last,
              view + "11-12 of 12",
              "screenshot level1_bag_scrolled.png", "dump screen",
              # The slot now in view takes the press, and the bar's buttons stay free.
              "press " + last, "release " + last, "wait 300",
              "tap @level.gamebtn.mcGamePlayUI.prevbtn", "wait 700",
              "expect @level.mcContent.mcContainer y 0", "expect %s alpha 1" % first, "expect %s alpha 0" % last,
              view + "1-10 of 12",
              # At the bar's start, back stays there.
              "tap @level.gamebtn.mcGamePlayUI.prevbtn", "wait 700", "expect @level.mcContent.mcContainer y 0",
              # A hint at an item out of view glows the button that scrolls to it; scrolled there,
              # the hint's hand starts from the item. The small drawer takes the drawer key, the
              # newest item, in slot 1.
              "tap @level.panell.but", "wait 300", "tap @level.mov31", "wait 300",
              "tap @level.gamebtn.mcGamePlayUI.nextbtn", "wait 700",
              "set shell NewTotalHintCount 20", "set shell dontshow_hintvar2 true",
              "tap @level.gamebtn.mcGamePlayUI.hint_btn",
              "expect @level.InvenHintpath_mc frame 7", "expect @level.InvenHintpath_mc.mcHintVis.hintGlow2 visible true",
              "screenshot level1_bag_hint_scroll.png",
              "tap @level.gamebtn.mcGamePlayUI.prevbtn", "wait 700",
              "tap @level.gamebtn.mcGamePlayUI.hint_btn",
              "expect @level.InvenHintpath_mc frame 24",
              "expect @level.mcContent.mcContainer.inventoryUI.invUI_mc.cell1 frame 2", "wait 1200",
              "drag %s @level.panell.n31.mc31" % first, "wait 1500", "expect record puzzle31 1"]
    return lines


def video_links(p):
    """The hard-mode (yes) game with its videos opened: the walkthrough before the route question
    (the cat's way, the one a game takes until asked), the ring wheel's puzzle video, and the
    walkthrough again once the mouse hole was chosen, now that way's video, free as paid once."""
    kept = actions(p.lines)
    task = kept.index("expect record task1 1") + 1
    ring = kept.index("expect @level label zoom51") + 1
    answered = kept.index("tap @level.atxt.yes") + 2
    walk = ["tap @level.gamebtn.mcGamePlayUI.walk_btn", "wait 300"]
    return (["# Level 1's web videos: the walkthrough of the way being played, and the ring wheel's video.",
             "# output: " + json.dumps(["open " + link for link in LINKS], separators=(",", ":"))] +
            kept[:task] +
            ["set shell TotalGemCount 16", "set shell dontshow_videovar true"] + walk +
            ["expect shell TotalGemCount 1"] + kept[task:ring] +
            ["tap @level.puzzlebtn.puzzle_design.videobtn", "tap mcVideoPuzzle.btnConfirm",
             "expect @shell.Vmc1.mcVideoPuzzleContainer visible false", "expect shell TotalGemCount 0", "wait 300"] +
            kept[ring:answered] + walk + ["expect shell TotalGemCount 0", "dump links"])


def leave_and_return(p, scene, back=None):
    """Leaves the level through the exit panel and opens it again from the level selection, where
    it comes back on its saved scene (or, for a scene that finishes at once, on `back`)."""
    p.add("key back", "tap exit_btn", "expect @shell label selectionLevel",
          "expect file File1to10.conf Game1.labelname " + scene,
          "tap mMc2.levePanel.TotalLevel.L1", "wait 2100", "expect @level label " + (back or scene))


def resume():
    p = Play("hard", ["Level 1 left and opened again: in the intro, in a room with a panel open, on both puzzle",
                      "screens and during the puzzle-complete screen; each comes back where it was left and",
                      "can still be played on."])
    p.add("wait 8100", "tap Titlecontinue", "tap playerpopup.p1", "tap levelbtn",
          "tap mMc2.levePanel.TotalLevel.L1", "wait 2100", "expect @level label zoom1")
    # The intro at its second stop: it comes back there with the stop's pages.
    p.tap("@level.stxt.closetextbtn", 500)
    p.add("expect record puzzle38 2")
    leave_and_return(p, "zoom1")
    p.add("expect record puzzle38 2", "expect @level.stxt visible true")
    p.tap("@level.cutsc.skipbtn", 300)
    p.add("expect @level label main1")
    p.wait(4500)
    # A room with a panel open comes back with the panel closed and the room playable.
    p.take("@level.stick", 34)
    p.panel(1)
    p.tap(p.mc(1), 300)
    leave_and_return(p, "main1")
    p.add("expect @level.panell visible false", "expect record puzzle1 1")
    p.wait(4500)
    p.bag = [34]
    p.panel(1)
    p.take(p.mc(1) + ".knob", 1)
    p.close()
    p.room("main3")
    p.tap("@level.door", 400)
    p.room("main2")
    leave_and_return(p, "main2")
    p.wait(4500)
    # In medium mode (a level latched in medium mode starts afresh there) the clock's ring wheel
    # is at hand at once. Left midway, it starts again from its start layout.
    p.add("key back", "tap exit_btn", "set shell Defaultmode true", "set shell chap1num 1",
          "tap mMc2.levePanel.TotalLevel.L1", "wait 2100", "expect record _Mediummode true")
    p.tap("@level.cutsc.skipbtn", 300)
    p.wait(4500)
    p.room("main3")
    p.tap("@level.door", 400)
    p.room("main2")
    p.panel(12)
    p.tap(p.mc(12) + ".zoom51", 300)
    p.tap("@level.puz42.n2", 700)
    leave_and_return(p, "zoom51")
    p.add("expect @level.puz42.q1 frame 8")
    p.moves(RING_MOVES)
    p.wait(200)
    p.add("expect @level label zoom58")
    # Left during the puzzle-complete screen: the next start finishes the puzzle's way out.
    p.add("expect record puzzle75a 1")
    leave_and_return(p, "zoom51", "main2")
    p.add("expect @level.panell label a12", "expect record puzzle51 1", "expect record puzzle75a 0")
    p.take(p.mc(12) + ".obj12", 8)
    p.add("expect record puzzle12 4")
    return p


def solutions():
    """The moves that solve each puzzle, as a player who read its text hint plays them."""
    def lines(moves):
        return [line for path, ms in moves for line in ("tap " + path, "wait %d" % ms)]
    return {"ring": lines(RING_MOVES) + ["wait 6000"], "connector": lines(CONNECTOR_MOVES) + ["wait 6000"],
            "tiles": lines(TILE_MOVES) + ["wait 300"]}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "quorlin"),
                        help="the built game, which the hint-led games are played on (default: build/quorlin)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a script under tests/play/level1/ is not what it would write")
    args = parser.parse_args()
    global CHECK
    CHECK = [] if args.check else None
    os.makedirs(OUT, exist_ok=True)
    plays = [("hard_yes", play("hard", True, shots=True)), ("hard_no", play("hard", False)),
             ("medium", play("medium", True)), ("skips", play("hard", True, skips=True)),
             ("resume", resume()),
             ("resume_puzzles", play("hard", True, leave=True))]
    for name, p in plays:
        write(name, p.lines)
    write("bag_scroll", bag_scroll(plays[0][1]))
    write("video_links", video_links(plays[0][1]))
    # The hint-led games are played only once the others are current (they take a while).
    fail_if_stale()
    for name, mode, yes in HINT_LED:
        write(name, hint_led.play(args.game, mode, yes, solutions()))
    fail_if_stale()


# With --check, the scripts that differ from what would be written; else None.
CHECK = None


def fail_if_stale():
    if CHECK:
        raise SystemExit("not current (run python3 tools/level1_playthroughs.py): " + " ".join(CHECK))


def write(name, lines):
    path, text = os.path.join(OUT, name + ".play"), "\n".join(lines) + "\n"
    if CHECK is None:
        with open(path, "w") as f:
            f.write(text)
        return
    try:
        with open(path) as f:
            current = f.read() == text
    except OSError:
        current = False
    if not current:
        CHECK.append(name + ".play")


if __name__ == "__main__":
    main()
