"""Level 1's own part of its play scripts: the routes through its rooms, panels, item windows and
mini-games in each mode, the moves that solve its puzzles, and what its hints' marks point at.
tools/playthroughs.py writes the scripts from it:

    python3 tools/playthroughs.py --level 1
"""
import json

from hint_led import MARKS
from play_script import (BAG, ROOM_WAIT, SLOTS_IN_VIEW, WINDOW, Play, actions, exit_level, latch_medium, mc, move_lines,
                         open_level, to_levels)

FIRST_ROOM = "main1"
# The hint-led games picture what each closed text hint leaves in view.
TEXT_HINT_SHOTS = True
# The games led by the hints alone: (script, mode, the route answer).
# The routes the wandering player follows.
WANDER_ROUTES = ("hard_yes", "hard_no", "medium")
# Panels whose puzzle's moves fall in one visit (each opening starts them afresh until it is solved)
# -> (the moves' clip, the record key and the value that say it is solved), and the targets that
# take their items in any order: (the panel or window, the target) -> the items.
WANDER_ONE_VISIT = {"a10": (mc(10) + ".puz", "puzzle10", 1), "a25": (mc(25) + ".puz41", "puzzle25", 2)}
WANDER_ANY_ORDER = {("iner7", WINDOW): {17, 46, 18, 20, 16, 21}, ("a26", mc(26)): {47, 41, 38, 27, 11, 10, 12}}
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
# Hotspot glows: `HID` -> the room clip the player taps (30, the route's panel, is found below;
# 31 glows the shut back door, which its wheel lock opens).
HOTSPOTS = {1: "bowl", 2: "towel", 3: "chair", 4: "stick", 5: "mov4", 6: "mov1", 7: "mov2", 8: "mov3",
            9: "mov6", 10: "mov5", 11: "mov7", 12: "mov8", 13: "glue", 14: "cloth", 15: "stick1",
            16: "mov9", 17: "mov10", 18: "mov11", 19: "mov12", 20: "mov13", 21: "door", 22: "mov14",
            23: "mov15", 24: "mov16", 25: "mov17", 26: "mov19", 27: "mov20", 28: "mov21", 29: "mov21",
            31: "zoom52", 32: "mov24", 33: "mov25", 34: "mov26", 35: "mov27", 36: "stickk", 37: "brush",
            38: "rope", 39: "cd", 40: "knob", 41: "key", 42: "glue1", 61: "puppy1.paper1"}
HOTSPOTS.update({hid: "mov%d" % (hid - 14) for hid in range(43, 51)})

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
            113: ["@level.main2"], 115: ["@level.puppy1.paper1"], 90: ["@level.panell.closeBtn"]}
# Pointers whose glow lies on something other than what the player taps: the globe's face, the cat's
# corner (which asks the route question first), the item windows' content.
POINTED = {13: mc(10) + ".puz.globe", 26: mc(22), 60: WINDOW, 61: WINDOW, 90: "@level.panell.closeBtn"}
# The hand's path: frame -> where the item is dragged to.
HAND_TARGETS = {10: "@level.stool", 25: WINDOW, 26: WINDOW, 27: WINDOW, 28: WINDOW, 29: WINDOW}
HAND_TARGETS.update({f: mc(k) for f, k in
                     {11: 2, 12: 3, 13: 9, 14: 12, 15: 13, 16: 14, 17: 17, 18: 22, 19: 23, 20: 24, 21: 26,
                      22: 27, 23: 29, 24: 31}.items()})
# Text hints: page -> the lock whose answer it gives (panel, the dials' name, each dial's answer;
# button n<d> turns dial d), or the puzzle whose way it tells (played by the moves the caller gives).
LOCKS = {1: (8, "a", [3, 4, 5, 2]), 2: (11, "a", [3, 2, 6, 5]), 4: (30, "n", [6, 10, 4, 7])}
PUZZLES = {3: "tiles", 14: "ring", 16: "connector"}
# The puzzle screens, where the hint button is the puzzle screen's.
PUZZLE_SCENES = ("zoom51", "zoom52")
# The hidden box's panel shows its own hand: the box slides out of the bag button.
HAND_MARKS = {"a19": "@level.panell.n19.mc19.handmc"}
# The tasks by their record keys, in order, each with the step clip its last drop goes to; the
# scripts that leave the level between a task's goal and its answer are cut from hard_yes there.
TASK_LAST_STEPS = {"tasvar1": mc(2), "tasvar2": mc(26)}
TASKS = tuple(TASK_LAST_STEPS)
TASKS_LEFT_FROM = ("hard_yes", "hard")
# The item kind that opens each item window -> the window's number.
WINDOW_KINDS = {31: 1, 6: 2, 40: 3, 28: 4, 13: 5, 14: 6, 45: 7, 39: 8, 36: 9}
# The videos video_links.play opens, in order (the level's table of links).
LINKS = ["https://quorlin.example/videos/level1/walkthrough-hard-cat",
         "https://quorlin.example/videos/level1/ring-wheel",
         "https://quorlin.example/videos/level1/walkthrough-hard-mouse-hole"]


def intro_skipped(p):
    p.add(*to_levels(p.mode), "expect @shell label selectionLevel")
    p.add(*open_level(1), "expect @level label zoom1")
    p.tap("@level.cutsc.skipbtn", 300)
    p.add("expect @level label main1")
    p.wait(4500)
    p.add("expect record task1 1")
    if p.mode == "medium":
        # A level started in hard mode and latched in medium mode continues in medium mode: it
        # starts afresh there, with the medium presets.
        p.add(*exit_level(), *latch_medium(1), *open_level(1), "expect record _Mediummode true",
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
    p = Play(1, mode, title, WINDOW_KINDS, "main1")
    p.shots = shots
    intro_skipped(p)
    if skips:
        # Skips paid at once, as after the player ticked the panel's "don't ask" box.
        p.allow_skips()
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
        p.dials(11, "n", [2, 1, 5, 4])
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
        p.skip_puzzle()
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
        p.search(29, 16, drop=43)
        p.search(32, 19)
        p.search(31, 18, drop=19)
        p.search(33, 20)
        p.panel(34)
        for _ in range(4):
            p.tap(p.mc(34), 300)
        p.take(p.mc(34) + ".obj34", 21)
        p.close()
        p.search(36, 46)
        p.panel(35)
        p.tap(p.mc(35))
        p.close()
        p.panel(30)
        p.dials(30, "n", [5, 9, 3, 6])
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
    p.search(9, 6, drop=30)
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
        p.search(23, 12, drop=3)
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
            p.skip_puzzle()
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
                p.leave_and_return("zoom52")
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
    p.search(27, 15, drop=42)
    p.search(24, 13, drop=15)
    # The cushion's knob, a second of the kind the bedroom's drawer gave: it stays in the bag.
    p.search(28, 1)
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
        p.skip_in_panel("@level.panell.n25", 600)
    else:
        if leave:
            # Left after one move, with the panel open: the level comes back in the living room
            # with no panel open, and the board is laid out again from its start pictures.
            a, b = TILES[0]
            p.tap("%s.puz41.q%d" % (p.mc(25), a), 100)
            p.tap("%s.puz41.q%d" % (p.mc(25), b), 1300)
            p.add("expect %s.puz41.q%d frame 9" % (p.mc(25), a))
            p.leave_and_return("main5")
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
    p.dials(8, "n", [2, 3, 4, 1])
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


def bag_scroll(p):
    """The hard-mode game up to the moment its bag holds more items than the bar shows: the bar's
    buttons scroll it a view on and back, and only the slots in view are drawn and take taps."""
    lines = ["# The bag holds more items than its bar shows: its > and < buttons scroll it one view of ten",
             "# slots on and back; only the slots in view are drawn and take taps."]
    lines += actions(p.lines[:p.full_at])
    first, last = BAG % 1, BAG % (SLOTS_IN_VIEW + 1)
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


def resume():
    p = Play(1, "hard", ["Level 1 left and opened again: in the intro, in a room with a panel open, on both puzzle",
                         "screens and during the puzzle-complete screen; each comes back where it was left and",
                         "can still be played on."], WINDOW_KINDS, "main1")
    p.add(*to_levels("hard"), *open_level(1), "expect @level label zoom1")
    # The intro at its second stop: it comes back there with the stop's pages.
    p.tap("@level.stxt.closetextbtn", 500)
    p.add("expect record puzzle38 2")
    p.leave_and_return("zoom1")
    p.add("expect record puzzle38 2", "expect @level.stxt visible true")
    p.tap("@level.cutsc.skipbtn", 300)
    p.add("expect @level label main1")
    p.wait(4500)
    # A room with a panel open comes back with the panel closed and the room playable.
    p.take("@level.stick", 34)
    p.panel(1)
    p.tap(p.mc(1), 300)
    p.leave_and_return("main1")
    p.add("expect @level.panell visible false", "expect record puzzle1 1")
    p.wait(4500)
    p.bag = [34]
    p.panel(1)
    p.take(p.mc(1) + ".knob", 1)
    p.close()
    p.room("main3")
    p.tap("@level.door", 400)
    p.room("main2")
    p.leave_and_return("main2")
    p.wait(4500)
    # In medium mode (a level latched in medium mode starts afresh there) the clock's ring wheel
    # is at hand at once. Left midway, it starts again from its start layout.
    p.add(*exit_level(False), *latch_medium(1), *open_level(1), "expect record _Mediummode true")
    p.tap("@level.cutsc.skipbtn", 300)
    p.wait(4500)
    p.room("main3")
    p.tap("@level.door", 400)
    p.room("main2")
    p.panel(12)
    p.tap(p.mc(12) + ".zoom51", 300)
    p.tap("@level.puz42.n2", 700)
    p.leave_and_return("zoom51")
    p.add("expect @level.puz42.q1 frame 8")
    p.moves(RING_MOVES)
    p.wait(200)
    p.add("expect @level label zoom58")
    # Left during the puzzle-complete screen: the next start finishes the puzzle's way out.
    p.add("expect record puzzle75a 1")
    p.leave_and_return("zoom51", "main2")
    p.add("expect @level.panell label a12", "expect record puzzle51 1", "expect record puzzle75a 0")
    p.take(p.mc(12) + ".obj12", 8)
    p.add("expect record puzzle12 4")
    return p


def input_feel():
    """Taps act on release and reach only the scene they were pressed on."""
    p = Play(1, "hard", ["Level 1's rooms through the real input: a tap acts on its release, a press that slides off",
                         "does nothing, and a double click on a door (any gap from 100 to 600 ms) moves one room,",
                         "since its second press does not reach the way back that the first brought where the door was."],
             WINDOW_KINDS, "main1")
    intro_skipped(p)
    p.add("press @level.main3", "expect @level label main1", "release @level.main3", "expect @level label main3")
    p.wait(ROOM_WAIT)
    p.room("main1")
    # Pressed on a hotspot and released over another: neither acts.
    p.add("press @level.mov1", "release @level.bowl", "expect @level.panell visible false",
          "expect @level.bowl visible true", "expect @level label main1")
    for gap in (100, 600):
        p.add("tap @level.main3", "wait %d" % gap, "tap @level.main1", "expect @level label main3")
        p.wait(ROOM_WAIT)
        p.room("main1")
    # A moment later the second tap is a tap of its own.
    p.add("tap @level.main3", "wait 601", "tap @level.main1", "expect @level label main1")
    return p


def solutions():
    """The moves that solve each puzzle, as a player who read its text hint plays them."""
    return {"ring": move_lines(RING_MOVES) + ["wait 6000"], "connector": move_lines(CONNECTOR_MOVES) + ["wait 6000"],
            "tiles": move_lines(TILE_MOVES) + ["wait 300"]}


def own_move(player, kind, number, view):
    """The hint-led moves that are level 1's own: the route question at the cat's corner, the
    globe's faces, the hidden box's tile lock."""
    if kind == "H" and number == 30:
        # The cat's corner asks the route question; the yes route goes on at the mouse hole.
        player.tap_glowed(["@level.mov22", "@level.mov23"])
    elif kind == "P" and number in (13, 26):
        player.over(MARKS["P"] + ".mcHintVis.hintGlow", POINTED[number])
        if number == 13:
            face = player.g.read(mc(10) + ".puz.globe")["frame"]
            player.tap(mc(10) + ".puz.globe.n%d" % face, 600)
        elif player.shown("@level.atxt"):
            # The cat's corner asks the route question first, then gives its piece.
            player.tap("@level.atxt." + ("yes" if player.yes else "no"), 1000)
        else:
            player.tap(mc(22) + ".obj22")
    elif kind == "D" and number == 51:
        player.g.send("wait 1200")
        player.act("drag @level.hiddenbox.i5 %s.hit" % mc(19), 2600)
    elif kind == "hand":
        player.tap("@level.gamebtn.mcGamePlayUI.bag", 1700)
    else:
        return False
    return True


def hint_led_start(mode):
    """From the title into the first room, with hints enough for the whole level; a medium game is
    latched by leaving and starting again."""
    lines = [*to_levels(mode), "set shell NewTotalHintCount 400", *open_level(1), "tap @level.cutsc.skipbtn",
             "wait 4800"]
    if mode == "medium":
        lines += [*exit_level(False), *latch_medium(1), *open_level(1), "tap @level.cutsc.skipbtn", "wait 4800"]
    return lines


def scripts():
    """Every script but the hint-led ones, as (name, lines)."""
    hard_yes = play("hard", True, shots=True)
    plays = [("hard_yes", hard_yes), ("hard_no", play("hard", False)), ("medium", play("medium", True)),
             ("skips", play("hard", True, skips=True)), ("resume", resume()), ("input", input_feel()),
             ("resume_puzzles", play("hard", True, leave=True))]
    return ([(name, p.lines) for name, p in plays] +
            [("bag_scroll", bag_scroll(hard_yes)), ("video_links", video_links(hard_yes))])
