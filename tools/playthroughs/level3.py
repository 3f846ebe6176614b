"""Level 3's playthroughs: a new game from the level selection to the level-complete panel, in
hard mode on each answer of the route question and in medium mode, every puzzle played by its
moves, or, with `skips`, every puzzle skipped. The player keeps the bag as the game does (a
picked item goes to slot 1, a given-back one to the first free slot), so each drag starts on the
slot that holds its item."""

from hint_led import answer_route
from play_script import (PacedPlay, exit_level, game_title, latch_medium, medium_restart, open_level, open_with_keys,
                         taps, to_levels)
from play_script import step as panel_step

P = "@level.panell"

# The moves of the puzzles, found by search: the block turns of "zoom51" (the fewest, 7), the
# swaps of "zoom52" along its snake of tiles and the swaps of panel a17's row of tiles.
BLOCK_TURNS = [1, 1, 4, 6, 9, 3, 12]
GRID_SWAPS = [(2, 3), (1, 2), (8, 9), (7, 8), (4, 7), (5, 4), (6, 5), (3, 6), (2, 3), (11, 10), (12, 11), (9, 12),
              (8, 9), (7, 8), (4, 7), (5, 4), (6, 5), (3, 6), (6, 5), (9, 12), (8, 9), (7, 8), (4, 7), (5, 4),
              (11, 10), (12, 11), (9, 12), (8, 9), (7, 8), (4, 7), (12, 11), (9, 12), (12, 11)]
ROW_SWAPS = [(1, 2), (3, 4), (2, 3), (4, 5), (3, 4)]
BELLS = [2, 4, 1, 3, 5]
# From the tap that closes the level's entry notice to the intro's story: the entry interstitial,
# the map of "zoom1" (4 s) and the walk of "zoom2" (6 s).
INTRO_MS = 16000
NEEDLE_PRESSES = [6, 7, 5, 4]
# The pushes of the board of "zoom53" (the fewest, 8), found by search: up, left, left, up, down,
# left, left, left.
BOARD_PUSHES = [1, 4, 4, 1, 3, 4, 4, 4]


class Player(PacedPlay):
    TAKE_MS = DROP_MS = 1500
    pick = PacedPlay.take  # level 3's name for taking an item

    def __init__(self, name, shots):
        super().__init__(3, FIRST_ROOM, name, shots)
        self.bag = [19]
        self.leave_in_ending = False

    def dials(self, clip, presses):
        self.set_dials([("%s.%s" % (clip, dial), n) for dial, n in presses], clip + ".lock1", 100, 1500)




def start(p, mode):
    p.add(*to_levels(mode), "expect @shell label selectionLevel")
    if p.leaves:
        p.add("# The level is opened many times: after the first advert none is due again, so that none",
              "# comes between.", "set shell numInterstitialAdsInterval 100000000")
    p.add(*open_with_keys(3))
    if p.leaves:
        p.add("wait 5500", "expect @level label zoom1")
        # The intro not yet at its end plays again from its start, on to its story scene.
        p.leave("zoom1", "zoom2", settle=8000)
    p.add("# The level's entry interstitial closes by itself; the intro's map and walk play on.")
    if p.shots:
        p.add("wait 7000", "expect @level label zoom1")
        p.shot("zoom1")
        p.add("wait 5000", "expect @level label zoom2")
        p.shot("zoom2")
        p.add("wait %d" % (INTRO_MS - 12000))
    else:
        p.add("wait %d" % INTRO_MS)
    p.add("expect @level label zoom2")
    p.leave("zoom2", None, "wait 1000", "expect @level.stxt visible true")
    if mode == "medium":
        p.add(*medium_restart(3), "tap mMc2.levePanel.TotalLevel.L3", "wait 12000")
        p.expect("_Mediummode", "true")
        p.add("expect @level label zoom2")
    p.expect("puzzle38", 1)
    p.expect("puzzle39", 1)
    p.shot("story")
    p.tap("@level.stxt.skipbtn", 1000)
    p.add("expect @level label main1")
    p.expect("panel1", 1)
    p.add("wait 5000")
    p.expect("task1", 1)
    p.shot("main1")


def cellar(p, medium, skips):
    p.pick("@level.obj4", 4)
    p.expect("puzzle1a", 1)
    if not medium:
        p.tap("@level.mov5")
        p.expect("puzzle5", 1)
        p.shot("a5")
        p.close()
    p.tap("@level.mov3")
    if p.leaves:
        p.leave("main1", None, "wait 500", "expect %s visible false" % P)
        p.tap("@level.mov3")
    mc = P + ".n3.mc3.mc3a"
    if not medium:
        p.tap(mc, 1000)
        p.expect("puzzle3", 1)
        p.shot("a3")
        p.dials(mc, [("n1", 4), ("n2", 2), ("n3", 1), ("n4", 3)])
        p.expect("puzzle3", 2)
    p.pick(mc + ".obj2", 2)
    p.expect("puzzle3", 3)
    p.close()
    p.open_window(4, "iner1")
    if p.leaves:
        p.leave("main1", None, "wait 500", "expect %s visible false" % P)
        p.open_window(4, "iner1")
    p.shot("iner1")
    p.tap(P + ".mc", 1000)
    p.expect("ipuzzle1", 1)
    p.drop(2, P + ".mc")
    p.expect("ipuzzle1", 2)
    p.pick(P + ".mc.obj5", 5)
    p.used_up(4)
    p.expect("ipuzzle1", 4)
    p.add("expect %s visible false" % P)
    p.tap("@level.mov2")
    p.drop(5, P + ".n2.mc2.mc2a")
    p.expect("puzzle2", 1)
    p.pick(P + ".n2.mc2.mc2a.obj1", 1)
    p.expect("puzzle2", 2)
    p.close()
    p.tap("@level.mov4")
    p.shot("a4")
    if not medium:
        p.tap(P + ".n4.mc4.mc4a.zoom51", 800)
        p.add("expect @level label zoom51")
        p.shot("zoom51")
        if skips:
            p.skip_puzzle()
        else:
            if p.leaves:
                for b in BLOCK_TURNS[:3]:
                    p.tap("@level.puz48.n%d" % b, 700)
                p.leave("zoom51")
            for b in BLOCK_TURNS:
                p.tap("@level.puz48.n%d" % b, 700)
            p.add("expect @level label zoom58")
            p.shot("zoom58")
            # Left on the puzzle-complete screen, the level comes back on the puzzle screen, which
            # counts the puzzle solved and goes on to its panel.
            p.leave("zoom51", "main1")
            p.add("wait 6000")
        p.add("expect @level label main1", "expect %s label a4" % P, "wait 500")
        p.expect("puzzle51", 1)
        p.expect("puzzle4", 1)
    mc = P + ".n4.mc4.mc4a"
    p.drop(1, mc)
    p.expect("puzzle4", 2)
    p.pick(mc + ".obj3", 3)
    p.expect("puzzle4", 3)
    p.close()
    p.tap("@level.mov1")
    p.drop(3, P + ".n1.mc1.mc1a")
    p.expect("puzzle1", 1)
    p.wait_ack(1)
    p.close()


def hall(p, medium, hot, skips):
    p.room("main2")
    p.story(2)
    p.expect("panel2", 1)
    if not medium:
        p.add("expect @level.mov6 visible false")
        p.tap("@level.chair", 500)
        p.add("expect @level.atxt visible true")
        p.shot("route")
        p.tap("@level.atxt." + ("hot" if hot else "cold"), 500)
        p.expect("puzzle1c", 1)
        p.expect("dynamicgame", "true" if hot else "false")
        if hot and skips:
            p.add("# Skipped, the story of the hot route is not read: the chair stands, and the story",
                  "# opens again at the hall's next refresh, here the next entry.")
            p.tap("@level.stxt.skipbtn", 1000)
            p.expect("panel4", "undefined")
            p.add("expect @level.stxt visible false", "wait 1000", "expect @level.chair label a1")
            p.room("main1")
            p.room("main2")
            p.add("expect @level.stxt visible true", "expect @level.stxt frame 10")
            p.story(3)
        elif hot:
            p.story(3)
        if hot:
            p.expect("panel4", 1)
            p.expect("puzzle7a", 1)
            p.add("# The chair gives way.", "wait 1000")
            p.add("expect @level.chair label a2", "expect @level.mov7 visible true")
            p.story(5)
            p.expect("panel5", 1)
        else:
            p.story(1)
            p.expect("panel3", 1)
    # The cellar's counters stay where they are (medium mode's presets raise, never lower).
    p.leave("main2", None, "wait 500", "expect @level.stxt visible false", "expect record puzzle3 3",
            "expect record puzzle4 3")
    mc = P + ".n13.mc13.mc13a"
    p.tap("@level.mov13")
    p.tap(mc, 1000)
    p.shot("a13")
    p.pick(mc + ".obj11", 11)
    if not medium:
        p.pick(mc + ".obj12", 12)
        p.expect("puzzle13a", 1)
    p.expect("puzzle13", 2)
    p.close()
    p.tap("@level.mov8")
    p.expect("puzzle8", 1)
    p.close()
    p.open_window(11, "iner2")
    p.tap(P + ".mc", 1000)
    p.expect("ipuzzle2", 1)
    p.expect("puzzle8b", 1)
    p.shot("iner2")
    p.close_window()
    mc = P + ".n11.mc11.mc11a"
    p.tap("@level.mov11")
    p.tap(mc, 1000)
    p.expect("puzzle11", 1)
    p.shot("a11")
    p.dials(mc, [("a1", 1), ("a2", 15), ("a3", 14), ("a4", 7)])
    p.expect("puzzle11", 2)
    p.used_up(11)
    p.pick(mc + ".obj10", 10)
    p.expect("puzzle11", 3)
    p.close()
    if not medium:
        p.open_window(12, "iner4")
        p.tap(P + ".mc", 1000)
        p.pick(P + ".mc.obj8", 8)
        p.used_up(12)
        p.expect("ipuzzle4", 3)
    mc = P + ".n9.mc9.mc9a"
    p.tap("@level.mov9")
    if not medium:
        p.drop(8, mc)
        p.expect("puzzle9", 1)
        if hot:
            p.given_back(8)
    p.drop(10, mc)
    p.expect("puzzle9", 2)
    p.shot("a9")
    p.tap(mc, 1500)
    p.expect("puzzle9", 3)
    p.add("wait 500")
    p.expect("puzzle10a", 1)
    p.tap("@level.mov10", 500)
    p.pick(P + ".n10.mc10.mc10a.obj9", 9)
    p.expect("puzzle10", 2)
    p.close()
    p.open_window(9, "iner3")
    p.tap(P + ".mc", 1000)
    p.pick(P + ".mc.obj7", 7)
    p.used_up(9)
    p.expect("ipuzzle3", 3)
    mc = P + ".n12.mc12.mc12a"
    p.tap("@level.mov12")
    p.drop(7, mc)
    p.expect("puzzle12", 1 if not medium else 2)
    if not medium:
        p.shot("a12")
        if skips:
            p.skip_in_panel(P + ".n12")
        else:
            for needle, n in enumerate(NEEDLE_PRESSES, 1):
                for _ in range(n):
                    p.tap(mc + ".puzz.n%d" % needle, 900)
            p.add("wait 1500")
        p.expect("puzzle12", 2)
    p.wait_ack(2)
    p.shot("main2_open")


def tour(p):
    """The kitchen and the yard, which the way out does not need: a look at each, the bin, the
    lantern, the stove and the tin cup, the gate's first stage and the board solved by its pushes,
    whose drawer opens in the kitchen, then back to the workshop."""
    p.room("main4")
    p.leave("main4", None, "wait 500")
    p.tap("@level.mov20")
    p.shot("a20")
    p.pick(P + ".n20.mc20.mc20a.obj23", 23)
    p.expect("puzzle20", 1)
    p.close()
    mc = P + ".n21.mc21.mc21a"
    p.tap("@level.mov21")
    p.drop(23, mc)
    p.pick(mc + ".obj24", 24)
    p.expect("puzzle21", 2)
    p.close()
    mc = P + ".n22.mc22.mc22a"
    p.tap("@level.mov22")
    p.tap(mc, 1000)
    p.pick(mc + ".obj25", 25)
    p.expect("puzzle22", 2)
    p.close()
    p.pick("@level.obj28", 28)
    p.expect("puzzle1e", 1)
    p.add("expect @level.obj28 visible false")
    p.room("main5")
    p.leave("main5", None, "wait 500")
    p.tap("@level.mov24")
    p.shot("a24")
    p.close()
    p.drop(25, "@level.mc25")
    p.expect("puzzle25", 1)
    p.add("expect @level.mc25 label a2")
    # Nothing gives the gate's second item: it waits at its second stage for good.
    p.tap("@level.mc25.objtext", 500)
    p.add("expect @level.Mtxt visible true", "expect @level.Mtxt frame 10")
    p.expect("puzzle25", 1)
    p.tap("@level.zoom53", 800)
    p.add("expect @level label zoom53")
    p.leave("zoom53")
    p.shot("zoom53")
    for k in BOARD_PUSHES:
        p.tap("@level.puz59.n%d" % k, 1000)
    # Solved, the board's drawer opens over the kitchen and plays its opening.
    p.add("expect @level label main4", "wait 2000", "expect @level.panell label iner7")
    p.expect("ipuzzle7", 4)
    p.pick(P + ".mc.obj27", 27)
    p.expect("ipuzzle7", 5)
    p.close_window()
    p.room("main3")


def yard_lid(p):
    """The yard's lid, which the way out does not need: its cover gone with the first-aid bag
    opened, its four dials turned from 3 1 2 3 to 2 3 1 2, and the round stone under it taken;
    then the kitchen's niche, which takes the stone and gives a coin of the mode (a copper one in
    hard mode, a silver one in medium mode)."""
    p.room("main4")
    p.room("main5")
    mc = P + ".n24.mc24.mc24a"
    p.tap("@level.mov24")
    p.add("expect %s.objtext visible false" % mc)
    p.set_dials([("%s.n%d" % (mc, dial), 2) for dial in range(1, 5)], None, 400, 0)
    p.add(*("expect %s.n%d frame %d" % (mc, dial, (1, 2, 3, 1, 2)[dial]) for dial in range(1, 5)))
    p.add("wait 1000")
    p.expect("puzzle24", 1)
    p.pick(mc + ".obj29", 29)
    p.expect("puzzle24", 2)
    p.close()
    p.room("main4")
    mc = P + ".n23.mc23.mc23a"
    p.tap("@level.mov23")
    p.shot("a23")
    p.drop(29, mc)
    p.expect("puzzle23", 1)
    coin, other = (27, 26) if p.medium else (26, 27)
    p.add("expect %s.obj%d visible false" % (mc, other))
    p.pick("%s.obj%d" % (mc, coin), coin)
    p.expect("puzzle23", 2)
    p.close()
    p.add("expect @level.mov23 visible false")
    # The kitchen's way back leads to the hall in medium mode, to the workshop in hard mode.
    p.room("main2" if p.medium else "main3")


def workshop_items(p, hot):
    p.room("main3")
    if not hot:
        # The spice jar of the kitchen first: the workshop's red button is still there after.
        p.room("main4")
        p.tap("@level.mov19")
        p.pick(P + ".n19.mc19.mc19a.obj22", 22)
        p.expect("puzzle19a", 1)
        p.close()
        p.add("expect @level.mov19 visible false")
        p.room("main3")
    if hot:
        p.pick("@level.obj17", 17)
        p.expect("puzzle18", 1)
    p.pick("@level.obj18", 18)
    p.expect("puzzle19", 1)
    if not hot:
        return
    p.leave("main3", None, "wait 500")
    if p.shots or p.leaves:
        tour(p)
    p.open_window(17, "iner5")
    p.shot("iner5")
    p.drop(8, P + ".mc")
    p.expect("ipuzzle5", 1)
    p.pick(P + ".mc.obj14", 14)
    p.used_up(17)
    p.expect("ipuzzle5", 3)
    p.open_window(14, "iner6")
    p.tap(P + ".mc", 1000)
    p.shot("iner6")
    p.pick(P + ".mc.obj15", 15)
    p.pick(P + ".mc.obj16", 16)
    p.used_up(14)
    p.expect("ipuzzle6", 3)
    if p.shots:
        yard_lid(p)
    p.room("main2")
    mc = P + ".n7.mc7.mc7a"
    p.tap("@level.mov7")
    p.shot("a7")
    p.drop(16, mc)
    p.expect("puzzle7", 1)
    p.drop(15, mc)
    p.expect("puzzle7", 2)
    p.expect("puzzle7a", 2)
    p.close()


def cupboard(p, medium, hot, skips):
    # Medium mode is still in the hall, the hot route's first aid ends there; the cold route
    # comes back from the workshop.
    if not medium and not hot:
        p.room("main2")
    mc = P + ".n6.mc6.mc6a"
    p.tap("@level.mov6")
    p.shot("a6")
    if not medium:
        p.drop(18, mc)
        p.expect("puzzle6", 1)
    p.tap(mc + ".zoom52", 800)
    p.add("expect @level label zoom52")
    p.shot("zoom52")
    if skips:
        p.skip_puzzle()
    else:
        if p.leaves:
            for a, b in GRID_SWAPS[:3]:
                p.tap("@level.puz44.q%d" % a, 100)
                p.tap("@level.puz44.q%d" % b, 1100)
            p.leave("zoom52")
        for k, (a, b) in enumerate(GRID_SWAPS):
            p.tap("@level.puz44.q%d" % a, 100)
            p.swap_second("@level.puz44.q%d" % b, 1100, k == 0 and "@level.puz44.moving")
        p.add("expect @level label zoom58")
        p.leave("zoom52", "main2")
        p.add("wait 6000")
    p.add("expect @level label main2", "wait 500")
    p.expect("puzzle52", 1)
    p.expect("puzzle6", 2)
    p.pick(mc + ".obj6", 6)
    p.expect("puzzle6", 3)
    p.close()


def bell_frame(p, medium, skips):
    p.room("main3")
    p.tap("@level.mov14")
    p.expect("puzzle14", 1)
    p.close()
    mc = P + ".n15.mc15.mc15a"
    p.tap("@level.mov15")
    p.dials(mc, [("a1", 2), ("a2", 1), ("a3", 4), ("a4", 3)])
    p.expect("puzzle15", 1)
    p.pick(mc + ".obj13", 13)
    p.expect("puzzle15", 2)
    p.close()
    if not medium:
        p.tap("@level.mov16")
        p.tap(P + ".n16.mc16.mc16a", 1000)
        p.expect("puzzle16", 1)
        p.close()
    mc = P + ".n17.mc17.mc17a"
    p.tap("@level.mov17")
    p.shot("a17")
    for kind in (13, 6, 19):
        p.drop(kind, mc, 800)
    # In medium mode the tiles are passed at once.
    p.expect("puzzle17", 2 if medium else 1)
    if p.reopen_bells:
        p.add("# Closed with its bells hung, the bell frame opens again from its hotspot under them.")
        p.close()
        p.tap("@level.mov17")
    p.add("wait 1000")
    if not medium:
        p.shot("a17_tiles")
        for k, (a, b) in enumerate(ROW_SWAPS):
            p.tap("%s.puz41.q%d" % (mc, a), 100)
            p.swap_second("%s.puz41.q%d" % (mc, b), 1000, k == 0 and mc + ".puz41.moving")
        p.add("wait 1000")
    p.expect("puzzle17", 2)
    p.shot("a17_bells")
    p.press_order(["%s.puz42.a%d" % (mc, b) for b in BELLS], ["%s.puz42.a%d" % (mc, b) for b in range(1, 6)], 200)
    p.expect("puzzle17", 3)
    # The task's tick page, then the shell's interstitial opportunity, whose advert closes itself.
    p.wait_ack(3, 20000)
    p.add("wait 1500", "expect @level label zoom3")
    p.shot("zoom3")
    if p.leave_in_ending:
        p.add("# Left in the closing scene, the level comes back to it with the ending's first page,",
              "# and a skip there ends the level as the close of its last page does.",
              *exit_level(), "tap mMc2.levePanel.TotalLevel.L3", "wait 12000", "expect @level label zoom3",
              "expect @level.stxt visible true", "expect @level.stxt frame 18")
        p.tap("@level.stxt.skipbtn", 500)
    else:
        p.story(3)
    p.add("wait 2500", "expect @level label cong")
    p.shot("cong")


def play(name, mode, hot=True, skips=False, shots=False, leave_in_ending=False, leaves=False):
    p = Player(name, shots)
    p.medium = mode == "medium"
    p.leave_in_ending = leave_in_ending
    p.leaves = leaves
    medium = mode == "medium"
    p.reopen_bells = not hot and not medium
    p.add(*game_title(3, mode, None if medium else "hot" if hot else "cold", skips))
    if leaves:
        p.add("# Left and opened again in each cutscene, in each room, with a panel and an item window open,",
              "# midway through each puzzle and on its puzzle-complete screen, and in the closing scene:",
              "# each comes back on the scene it saved, with no panel open, and plays on.")
    start(p, mode)
    if skips:
        p.allow_skips()
    cellar(p, medium, skips)
    hall(p, medium, hot and not medium, skips)
    if not medium:
        workshop_items(p, hot)
    cupboard(p, medium, hot, skips)
    if medium and shots:
        p.room("main3")
        yard_lid(p)
    bell_frame(p, medium, skips)
    return p.lines


# The hint-led games: what each hint mark stands for in level 3 (the glows' hotspots, the
# pointers' things, the hand's drop targets), the code locks a text hint solves, and the puzzles
# a hint on a puzzle screen solves.
FIRST_ROOM = "main1"
PUZZLE_SCENES = ("zoom51", "zoom52", "zoom53")
TASKS = ("tasvar1", "tasvar2", "tasvar3")
HOTSPOTS = {**{k: "mov%d" % k for k in (*range(1, 18), 22, 23, 24)},
            18: "obj4", 19: "obj18", 20: "obj17", 21: "chair", 56: "obj28"}
# Glows 19 to 21 serve a room each besides the kitchen: a mark per room, and in the kitchen its own hotspot.
SCENE_HOTSPOTS = {7: {"main3": "main2"}, 19: {"main4": "mov19"}, 20: {"main4": "mov20"}, 21: {"main4": "mov21"}}
POINTERS = {1: [P + ".but"], 2: [panel_step(2) + ".obj1"], 3: [panel_step(3)], 4: [panel_step(3) + ".obj2"],
            45: [panel_step(3) + ".lock1"], 5: [panel_step(4) + ".zoom51"], 6: [panel_step(4) + ".obj3"],
            8: [panel_step(6) + ".zoom52"], 9: [panel_step(6) + ".obj6"], 65: [panel_step(9)], 10: [P + ".n10.mc10.mc10a.obj9"],
            11: [panel_step(11)], 46: [panel_step(11) + ".lock1"], 12: [panel_step(11) + ".obj10"],
            13: [panel_step(13)], 14: [panel_step(13) + ".obj11"], 15: [panel_step(13) + ".obj12"],
            20: [panel_step(15) + ".obj13"], 47: [panel_step(15) + ".lock1"], 21: [panel_step(16)],
            7: [P + ".mc.obj5", P + ".mc"], 16: [P + ".mc"], 17: [P + ".mc"], 18: [P + ".mc.obj7"],
            19: [P + ".mc.obj8", P + ".mc"], 22: [P + ".mc.obj14"], 23: [P + ".mc"], 24: [P + ".mc.obj15"],
            25: [P + ".mc.obj16"], 90: [P + ".closeBtn"], 40: ["@level.main2"], 41: ["@level.main3"],
            49: ["@level.main2"]}
# Pointers 12 to 14 serve a panel and a room each: a mark per scene, and in the room its way on.
SCENE_POINTERS = {12: {"main4": "@level.main3"}, 13: {"main4": "@level.main5"}, 14: {"main5": "@level.main4"}}
POINTED = {7: P + ".mc", 19: P + ".mc"}
HAND_TARGETS = {11: panel_step(1), 12: panel_step(2), 13: panel_step(4), 15: panel_step(6), 16: panel_step(7),
                17: panel_step(9), 18: panel_step(9), 19: panel_step(12), 20: panel_step(17), 14: P + ".mc",
                21: P + ".mc"}
HAND_MARKS = {}
LOCKS = {}
PUZZLES = {14: "blocks", 16: "grid", 4: "row", 5: "bells", 7: "needles"}
# A text hint's number -> its panel, the dials' buttons ("n": a button per dial, "a": the dial
# itself) and the dials' frames at the answer.
TEXT_HINT_LOCKS = {1: (3, "n", [5, 3, 2, 4]), 2: (11, "a", [2, 16, 15, 8]), 3: (15, "a", [3, 2, 5, 4])}
# The hint-led games picture what each closed text hint leaves in view.
TEXT_HINT_SHOTS = True
# The routes the wandering player follows.
WANDER_ROUTES = ("hard_hot", "hard_cold", "medium")
# Panels whose puzzle's moves fall in one visit -> (the moves' clip, the record key and the value
# that say it is solved), and the targets that take their items in any order.
WANDER_ONE_VISIT = {"a12": (panel_step(12) + ".puzz", "puzzle12", 2), "a17": (panel_step(17) + ".puz41", "puzzle17", 2)}
WANDER_ANY_ORDER = {("a17", panel_step(17)): {13, 6, 19}}
HINT_LED = [("hint_led_hard_hot", "hard", True), ("hint_led_hard_cold", "hard", False),
            ("hint_led_medium", "medium", True)]


def solutions():
    a17, a12 = panel_step(17), panel_step(12)
    return {"blocks": sum((taps("@level.puz48.n%d" % b, 700) for b in BLOCK_TURNS), []) + ["wait 6000"],
            "grid": sum((taps("@level.puz44.q%d" % a, 100) + taps("@level.puz44.q%d" % b, 1100) for a, b in GRID_SWAPS),
                        []) + ["wait 6000"],
            "row": sum((taps("%s.puz41.q%d" % (a17, a), 100) + taps("%s.puz41.q%d" % (a17, b), 1000) for a, b in ROW_SWAPS),
                       []) + ["wait 1000"],
            "bells": sum((taps("%s.puz42.a%d" % (a17, b), 200) for b in BELLS), []),
            "needles": sum((taps("%s.puzz.n%d" % (a12, k), 900) for k, n in enumerate(NEEDLE_PRESSES, 1) for _ in range(n)),
                           []) + ["wait 1500"]}


def own_move(player, kind, number, view):
    """A text hint names a code lock's answer: close the hint and turn each dial to it."""
    if kind != "T" or number not in TEXT_HINT_LOCKS:
        return False
    player.close_text_hint(number)
    k, buttons, answer = TEXT_HINT_LOCKS[number]
    for dial, frame in enumerate(answer, 1):
        player.turn_dial("%s.a%d" % (panel_step(k), dial), "%s.%s%d" % (panel_step(k), buttons, dial), frame, 120, 20)
    return True


def own_view(player):
    """The route question, asked by the hall's chair: yes takes the hot route. Its story chunks
    follow one another (on the hot route the chair's collapse comes between two), so each is read
    to its last page and closed, which leads on to the next."""
    if not answer_route(player):
        return False

    def read():
        while player.shown("@level.stxt"):
            last = player.shown("@level.stxt.closetextbtn")
            player.tap("@level.stxt." + ("closetextbtn" if last else "nextbtn"), 500)

    read()
    if player.yes:
        # The chair gives way, holding the input, and the injured man's story follows.
        player.g.send("wait 1000")
        read()
    return True


def hint_led_start(mode):
    """From the title into the first room, with hints enough for the whole level; a medium game is
    latched by leaving and starting again."""
    lines = [*to_levels(mode, "set shell NewTotalHintCount 400"), *open_with_keys(3), "wait %d" % INTRO_MS]
    if mode == "medium":
        lines += [*exit_level(False), *latch_medium(3), *open_level(3)[:1], "wait %d" % INTRO_MS,
                  "expect record _Mediummode true"]
    return lines + ["tap @level.stxt.skipbtn", "wait 6000"]


def scripts():
    yield "hard_hot", play("hard_hot", "hard", hot=True, shots=True)
    yield "hard_cold", play("hard_cold", "hard", hot=False, leave_in_ending=True)
    yield "medium", play("medium", "medium", shots=True)
    yield "skips", play("skips", "hard", hot=True, skips=True)
    yield "resume", play("resume", "hard", hot=True, leave_in_ending=True, leaves=True)
    yield "resume_medium", play("resume_medium", "medium", leave_in_ending=True, leaves=True)
