"""Level 5's playthroughs: a new game from the level selection to the level-complete panel in
hard mode on each answer of the route question, every mini-game and the search played by its
moves. The player keeps the bag as the game does (a picked item goes to slot 1), so each drag
starts on the slot that holds its item."""

from hint_led import MARKS, answer_route
from play_script import SLOTS_IN_VIEW, Play, medium_restart, open_held_level, open_level, taps, to_levels
from play_script import step as mc  # level 5 taps and drops on a panel's nested clip

L = "@level."
P = "@level.panell"
W = "@level.panell.mc"
HUD = "@level.gamebtn.mcGamePlayUI."

# The openable items and their windows.
WINDOWS = {3: 1, 6: 2, 13: 3, 11: 4, 18: 5, 10: 6, 24: 7, 26: 8, 31: 9, 27: 10}
# The colour board's pushes (cell, button: 1 up, 2 down, 3 left, 4 right), found by search.
COLOUR_PUSHES = [(18, 1), (14, 3), (19, 3), (6, 4), (13, 1), (12, 4), (5, 2), (6, 3), (13, 1), (11, 3),
                 (15, 2), (16, 3), (9, 2), (16, 3), (4, 2), (8, 4), (10, 1), (6, 4), (3, 4), (8, 1),
                 (5, 4), (11, 1), (10, 3), (15, 3), (11, 1), (10, 3), (7, 2), (19, 1), (14, 4)]
# The tile picture of panel a5: start and goal faces of tiles 1 to 16.
SWAP_START = [5, 2, 6, 5, 1, 2, 3, 4, 3, 6, 1, 4, 6, 3, 5, 1]
SWAP_GOAL = [1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6]
# The weighings of panel a11: the left weight and the right weights that balance it.
WEIGHINGS = [(1, [2]), (2, [1, 4]), (3, [2, 3, 4]), (4, [1, 2, 3])]


def swaps():
    """The swaps that sort the tile picture, each putting one tile's goal face in place."""
    faces, out = list(SWAP_START), []
    for i in range(16):
        if faces[i] == SWAP_GOAL[i]:
            continue
        j = next(j for j in range(i + 1, 16) if faces[j] == SWAP_GOAL[i] and faces[j] != SWAP_GOAL[j])
        faces[i], faces[j] = faces[j], faces[i]
        out.append((i + 1, j + 1))
    return out


class Level5(Play):
    def __init__(self, name, mode, title):
        super().__init__(5, mode, title, WINDOWS, "main1")
        self.name = name
        self.bag = [39]
        self.dynamic = False
        self.skips = False

    def leave(self, scene, back=None):
        """With `leaves`, leaves the level here and opens it again from the level selection."""
        if self.leaves:
            self.wait(700)
            self.leave_and_return(scene, back)
            self.wait(1000)

    def window_shot(self, what):
        """An item window's picture once the bag's name bubble over its slot has cleared."""
        if self.pictured(what):
            self.wait(400)
            self.shot(what)

    def drop(self, kind, target, ms=400):
        """A drag from the item's slot; an item beyond the bar's first ten is scrolled into view
        first and the bar scrolled back after."""
        far = self.bag.index(kind) >= SLOTS_IN_VIEW
        if far:
            self.tap(HUD + "nextbtn", 700)
        super().drop(kind, target, ms)
        if far:
            self.tap(HUD + "prevbtn", 700)

    def window(self, kind):
        far = self.bag.index(kind) >= SLOTS_IN_VIEW
        if far:
            self.tap(HUD + "nextbtn", 700)
        super().window(kind)
        if far:
            self.tap(HUD + "prevbtn", 700)

    def wheels(self, clip, presses):
        self.set_dials([("%s.n%d" % (clip, k), n) for k, n in enumerate(presses, 1)], None, 120, 0)


def start(p):
    p.add(*to_levels(p.mode), "expect @shell label selectionLevel", *open_held_level(5), "expect @level label main1",
          "expect @level.stxt visible true")
    if p.mode == "medium":
        p.add(*medium_restart(5), *open_level(5), "wait 3000", "expect record _Mediummode true",
              "expect @level label main1", "expect @level.stxt visible true")
    p.shot("story")
    for _ in range(4):
        p.tap(L + "stxt.nextbtn", 400)
    p.tap(L + "stxt.closetextbtn", 500)
    p.expect("panel1", 1)
    # The girl walks in with the lantern's twin and the first task's banner drops.
    p.wait(6000)
    p.expect("puzzle58a", 1)
    p.given_back(40)
    p.shot("main1")
    p.leave("main1")
    if p.leaves:
        # The opening scene again, left while it plays: it plays again on return, then the hall.
        p.tap(L + "zoom1", 300)
        p.add("expect @level label zoom1")
        p.shot("zoom1")
        p.leave("zoom1")
        p.wait(11000)
        p.add("expect @level label main1")
        p.expect("puzzle58", 1)


def hall_first(p, static):
    p.take(L + "rope", 1)
    if p.mode == "medium":
        # The route is the dynamic one from the start, and no question is asked.
        p.expect("puzzle59", 1)
        p.expect("dynamicgame", "true")
        return
    p.panel(2)
    p.wait(700)
    p.add("expect @level.atxt visible true")
    p.shot("route")
    p.tap(L + "atxt." + ("yes" if static else "no"), 600)
    p.expect("puzzle59", 1)
    p.expect("dynamicgame", "false" if static else "true")
    if static:
        p.drop(1, mc(2) + ".hit", 1200)
        p.expect("puzzle2", 1)
        p.close()
        p.tap(L + "mc2.t1", 1500)
        p.expect("puzzle60", 1)
        p.take(L + "mc2.fan", 3)
        # The rope comes back once a pick-up lands: the pulley wants it again.
        p.given_back(1)


def hall_wheel(p):
    """The dynamic route: the red wheel stands for the winch until it is turned; the pulley then
    takes the rope once and the winch is wound."""
    p.add("expect @level.panell visible false", "expect @level.redwheel visible true")
    p.expect("puzzle38", 1)
    p.tap(L + "redwheel.t1", 1500)
    p.expect("puzzle88", 1)
    p.add("expect @level.mc2 visible true")
    p.panel(2)
    if p.leaves:
        # Left with a panel open: the level comes back in its room, the panel closed.
        p.leave("main1")
        p.add("expect @level.panell visible false")
        p.panel(2)
    p.add("expect %s label a5" % mc(2))
    p.drop(1, mc(2) + ".hit", 1200)
    p.expect("puzzle2", 5)
    p.close()
    p.wait(500)
    p.tap(L + "mc2.t3", 2000)
    p.expect("puzzle60", 4)
    p.tap(L + "door.t1", 2000)
    p.expect("puzzle13a", 1)
    p.wait(6000)
    p.expect("tasvar1", 2)


def kitchen_dynamic(p):
    """The dynamic route's kitchen: the drawer, the stove and the fan's window count as done; the
    sink gives its match and completes itself."""
    p.room("main3")
    p.leave("main3")
    p.tap(L + "stool2.t1", 1500)
    p.take(L + "box", 10)
    p.add("expect @level.pan1 visible false")
    p.panel(7)
    p.tap(mc(7) + ".t1", 1200)
    p.take(mc(7) + ".bot", 14)
    p.close()
    p.panel(10)
    p.drop(14, mc(10) + ".hit", 1200)
    p.take(mc(10) + ".fire", 19)
    p.close()
    # The room's refresh completes the sink's later steps.
    p.expect("puzzle10", 4)


def garden_cloth(p):
    p.room("main2")
    p.take(L + "shoot", 6)
    p.window(6)
    p.window_shot("iner2")
    p.tap(W + ".t1", 1200)
    p.take(W + ".parashoot", 8)
    p.used(6)
    p.expect("ipuzzle2", 2)


def kitchen_first(p):
    p.room("main3")
    p.tap(L + "stool2.t1", 1500)
    p.expect("puzzle55", 1)
    p.take(L + "box", 10)
    p.take(L + "class1", 11)
    p.take(L + "pan1", 12)
    p.take(L + "clue", 13)
    p.panel(7)
    p.tap(mc(7) + ".t1", 1200)
    p.take(mc(7) + ".bot", 14)
    p.close()
    p.panel(8)
    p.tap(mc(8) + ".t1", 1200)
    p.take(mc(8) + ".spoon", 15)
    p.take(mc(8) + ".b3", 16)
    p.take(mc(8) + ".b4", 17)
    p.close()
    p.panel(9)
    p.shot("a9")
    p.drop(12, mc(9) + ".hit", 1200)
    p.expect("puzzle9", 1)
    p.close()
    p.panel(10)
    p.drop(14, mc(10) + ".hit", 1200)
    p.take(mc(10) + ".fire", 19)
    p.close()


def hammer(p):
    p.room("main2")
    p.room("main1")
    p.panel(1)
    p.drop(19, mc(1) + ".hit", 1500)
    p.take(mc(1) + ".hammer", 2)
    p.close()
    p.room("main2")
    p.panel(3)
    p.drop(2, mc(3) + ".hit", 1500)
    p.expect("puzzle3", 1)
    p.close()
    p.given_back(2)


def kitchen_fans(p):
    p.room("main3")
    p.panel(9)
    p.tap(mc(9) + ".t1", 1500)
    p.take(mc(9) + ".redfan", 18)
    p.close()
    p.window(13)
    p.window_shot("iner3")
    p.expect("ipuzzle3", 1)
    p.close_window(300)
    p.window(11)
    p.drop(2, W + ".hit", 1500)
    p.take(W + ".b1", 20)
    p.take(W + ".b2", 21)
    p.used(11)
    p.given_back(2)
    p.window(18)
    for kind in (21, 20, 16, 17):
        p.drop(kind, W + ".hit", 1200)
    p.take(W + ".panball", 22)
    p.used(18)
    p.used_up(13)
    p.panel(10)
    p.drop(22, mc(10) + ".hit", 1200)
    p.drop(15, mc(10) + ".hit", 1200)
    p.take(mc(10) + ".gum", 36)
    p.close()


def hall_door(p):
    p.room("main2")
    p.room("main1")
    p.window(3)
    p.drop(36, W + ".hit", 1200)
    p.take(W + ".bluefan", 4)
    p.used(3)
    p.panel(2)
    p.drop(4, mc(2) + ".hit", 1200)
    p.given_back(1)
    p.drop(1, mc(2) + ".hit", 1200)
    p.expect("puzzle2", 4)
    p.close()
    p.wait(500)
    p.tap(L + "mc2.t2", 2000)
    p.expect("puzzle60", 3)
    p.tap(L + "door.t1", 2000)
    p.expect("puzzle13a", 1)
    p.expect("tasvar1", 1)
    p.wait(6000)
    p.expect("tasvar1", 2)


def to_workshop(p, rooms):
    for room in rooms:
        p.room(room)


def workshop(p):
    for clip, kind in (("box", 24), ("r2", 25), ("bag1", 26), ("wood", 27), ("s1", 28)):
        p.take(L + clip, kind)
    p.leave("main4")
    p.drop(2, L + "lamp.hit", 2500)
    p.expect("puzzle56", 1)
    if p.mode == "medium":
        p.add("expect @level.mov12 visible false", "expect @level.mov13 visible false")
    else:
        clue_and_wheels(p)
    p.panel(14)
    p.take(mc(14) + ".bird", 31)
    p.given_back(2)
    p.close()
    p.window(24)
    p.tap(W + ".t1", 1200)
    p.take(W + ".screw", 29)
    p.used(24)
    p.window(26)
    p.tap(W + ".t1", 1200)
    p.tap(W + ".t2", 1200)
    p.take(W + ".key", 30)
    p.used(26)


def clue_and_wheels(p):
    p.panel(12)
    p.expect("puzzle12", 1)
    p.close()
    p.panel(13)
    p.tap(mc(13) + ".t1", 1200)
    p.wheels(mc(13), [4, 3, 2, 4])
    p.wait(1500)
    p.expect("puzzle13", 2)
    p.shot("a13")
    p.close()


def search(p):
    p.tap(L + "mc13.zoom5", 1000)
    p.add("expect @level label zoom5")
    p.shot("zoom5")
    # The found-objects strip shows no mark before its object is found.
    p.add(*["expect @level.zm5.i%d alpha 0" % k for k in range(1, 7)])
    if p.skips:
        p.tap(L + "zm5.glove", 800)
        p.tap(L + "zm5.skipbtn", 800)
    else:
        p.tap(L + "zm5.glove", 800)
        p.leave("zoom5")
        p.add("expect @level.zm5.i1 alpha 1", "expect @level.zm5.i2 alpha 0")
        for thing in ("cloth", "gloves2", "bowl", "needle"):
            p.tap(L + "zm5." + thing, 800)
        p.add("drag @level.zm5.cupboard.t1 @level.zm5.cupboard.mask1", "wait 1500")
        p.expect("puzzle62", 1)
        p.tap(L + "zm5.cupboard.candle", 800)
    p.expect("HidPuzvar", 1)
    p.shot("zoom5_reward")
    p.tap(L + "zm5.hidenpanel.collect", 2000)
    p.expect("HidPuzvar", 2)
    p.add("expect @level label main4")


def hidden_box(p):
    p.panel(16)
    if p.mode == "medium":
        # The drawer stays shut: the right piece counts as placed and the gem waits.
        p.take(mc(16) + ".gem", 38)
        p.close()
        return
    p.tap(HUD + "bag", 2000)
    p.shot("drawer")
    p.add("drag @level.hiddenbox.i1 %s.hit" % mc(16), "wait 1500")
    p.expect("puzzle71", 2)
    p.shot("fail")
    p.wait(2600)
    p.add("drag @level.hiddenbox.i3 %s.hit" % mc(16), "wait 3000")
    p.expect("puzzle16", 1)
    p.take(mc(16) + ".gem", 38)
    p.close()


def colour_board(p):
    p.room("main3")
    p.panel(11)
    p.tap(mc(11) + ".zoom51", 1000)
    p.add("expect @level label zoom51")
    p.shot("zoom51")
    if p.skips:
        p.skip_puzzle(1000)
    else:
        if p.leaves:
            # Left mid-board, the board starts again from its start layout.
            for cell, d in COLOUR_PUSHES[:3]:
                p.tap(L + "puz41.a%d" % cell, 100)
                p.tap(L + "puz41.h%d" % d, 1800)
            p.leave("zoom51")
        for cell, d in COLOUR_PUSHES[:-1]:
            p.tap(L + "puz41.a%d" % cell, 100)
            p.tap(L + "puz41.h%d" % d, 1800)
        # The last push solves the board: the puzzle-complete screen shows, then the scale's panel.
        cell, d = COLOUR_PUSHES[-1]
        p.tap(L + "puz41.a%d" % cell, 100)
        p.tap(L + "puz41.h%d" % d, 1000)
        p.add("expect @level label zoom58")
        p.shot("zoom58")
        p.wait(4800)
    p.add("expect @level label main3", "expect @level.panell label a11")
    p.expect("puzzle51", 2)
    p.expect("puzzle11", 1)
    p.tap(mc(11) + ".t1", 1500)
    p.expect("puzzle11", 2)
    p.shot("a11")
    # The scale's message is read before the weighing.
    p.wait(2600)
    g = mc(11) + ".g1"
    # With skips, one weighing and then the solve bar's skip.
    for left, rights in WEIGHINGS[:1] if p.skips else WEIGHINGS:
        p.add("drag %s.a%d %s.c" % (g, left, g), "wait 300")
        for r in rights:
            p.add("drag %s.b%d %s.b" % (g, r, g), "wait 300")
        p.wait(400)
    if p.skips:
        p.skip_in_panel(P + ".n11")
        # The colour board's skip cost 5, the search's 2; the scale shares the search's.
        p.add("expect shell NewTotalSkipCount 13")
    p.wait(1500)
    p.expect("puzzle11", 3)
    p.close()


def bird(p):
    p.window(10)
    p.tap(W + ".t1", 1200)
    p.wheels(W, [1, 2, 3, 4])
    p.wait(1200)
    p.expect("ipuzzle6", 2)
    p.take(W + ".r1", 23)
    p.used(10)
    p.window(31)
    for kind in (23, 25, 8, 38, 30):
        p.drop(kind, W + ".hit", 1200)
    p.take(W + ".bird1", 37)
    p.used(31)


def cat(p):
    p.room("main2")
    p.drop(37, L + "cat.hit", 1500)
    p.expect("puzzle48", 1)
    p.expect("tasvar2", 1)
    p.wait(6000)
    p.expect("tasvar2", 2)
    p.panel(4)
    p.shot("a4")
    p.tap(mc(4) + ".t1", 1200)
    p.take(mc(4) + ".key", 5)
    p.close()


def tiles(p):
    p.panel(5)
    p.shot("a5")
    for a, b in swaps():
        p.tap(mc(5) + ".puz1.a%d" % a, 200)
        p.tap(mc(5) + ".puz1.a%d" % b, 200)
    p.wait(2000)
    p.expect("puzzle5", 1)


def hall_way_on(p):
    """The static route's panel a2, opened again once the door is open and all else it asks is
    done: its hint closes it onto the hall and points at the way to the garden, not at the door."""
    p.room("main1")
    p.panel(2)
    p.tap(HUD + "hint_btn", 1000)
    p.add("expect @level.panell visible false", "expect @level label main1",
          "expect @level.FreeZoomHintpath_mc visible true", "expect @level.FreeZoomHintpath_mc frame 91")
    p.room("main2")


def scale_and_tree(p):
    p.room("main3")
    p.room("main4")
    p.panel(15)
    p.drop(5, mc(15) + ".hit", 1500)
    p.take(mc(15) + ".paint", 32)
    p.take(mc(15) + ".rambam", 33)
    p.take(mc(15) + ".brush", 34)
    p.close()
    p.room("main3")
    p.room("main2")
    p.panel(6)
    for kind in (28, 32, 34):
        p.drop(kind, mc(6) + ".hit", 1500)
    p.take(mc(6) + ".scale1", 7)
    p.close()
    p.room("main3")
    p.room("main4")
    p.window(27)
    p.drop(7, W + ".hit", 1200)
    p.drop(33, W + ".hit", 1200)
    p.take(W + ".rock", 35)
    p.used(27)
    p.room("main3")
    p.room("main2")
    p.panel(6)
    for kind in (35, 29, 2):
        p.drop(kind, mc(6) + ".hit", 1500)
    p.wait(4000)
    p.expect("puzzle54", 1)
    p.expect("puzzle49", 1)
    p.add("expect @level.stxt visible true")
    p.shot("story6")
    p.tap(L + "stxt.closetextbtn", 1500)
    p.expect("panel2", 1)
    # The girl walks on to her last stage, the last task is raised and acknowledged: the end.
    p.wait(6000)
    p.add("expect @level label cong", "expect shell dynamicgame5 %s" % ("true" if p.dynamic else "false"))
    p.shot("cong")


def the_rest(p, rooms):
    to_workshop(p, rooms)
    workshop(p)
    if p.mode != "medium":
        search(p)
    hidden_box(p)
    colour_board(p)
    bird(p)
    cat(p)
    tiles(p)
    if not p.dynamic:
        hall_way_on(p)
    scale_and_tree(p)


def scripts():
    yes = Level5("hard_yes", "hard", ["Level 5 in hard mode on the static route (the route question answered yes), from the",
                                      "level selection to the level-complete panel, every puzzle and the search played by",
                                      "its moves."])
    yes.shots = True
    start(yes)
    hall_first(yes, True)
    garden_cloth(yes)
    kitchen_first(yes)
    hammer(yes)
    kitchen_fans(yes)
    hall_door(yes)
    the_rest(yes, ("main2", "main3", "main4"))
    no = Level5("hard_no", "hard", ["Level 5 in hard mode on the dynamic route (the route question answered no), from the",
                                    "level selection to the level-complete panel."])
    no.dynamic = True
    start(no)
    hall_first(no, False)
    hall_wheel(no)
    garden_cloth(no)
    kitchen_dynamic(no)
    hammer(no)
    the_rest(no, ("main3", "main4"))
    medium = Level5("medium", "medium", ["Level 5 in medium mode, which plays the dynamic route with panels a8, a9, a12 and",
                                         "a13, four item windows, the search and the hidden box done, from the level",
                                         "selection to the level-complete panel."])
    medium.dynamic = True
    start(medium)
    hall_first(medium, False)
    hall_wheel(medium)
    garden_cloth(medium)
    kitchen_dynamic(medium)
    hammer(medium)
    the_rest(medium, ("main3", "main4"))
    skips = Level5("skips", "hard", ["Level 5 in hard mode on the dynamic route with the colour board, the search and the",
                                     "balance scale skipped, from the level selection to the level-complete panel."])
    skips.dynamic = skips.skips = True
    start(skips)
    skips.allow_skips()
    hall_first(skips, False)
    hall_wheel(skips)
    garden_cloth(skips)
    kitchen_dynamic(skips)
    hammer(skips)
    the_rest(skips, ("main3", "main4"))
    resume = Level5("resume", "hard", ["Level 5 in hard mode on the dynamic route, left and opened again from the level",
                                       "selection in each room, with a panel open, in the opening scene, the search and",
                                       "the colour board, and each time finished from where it came back."])
    resume.dynamic = resume.leaves = True
    resume.shots = {"zoom1"}
    start(resume)
    hall_first(resume, False)
    hall_wheel(resume)
    garden_cloth(resume)
    resume.leave("main2")
    kitchen_dynamic(resume)
    hammer(resume)
    the_rest(resume, ("main3", "main4"))
    return [("hard_yes", yes.lines), ("hard_no", no.lines), ("medium", medium.lines), ("skips", skips.lines),
            ("resume", resume.lines), ("task3_left", task3_left(no.lines))]


def task3_left(lines):
    """The dynamic route's game left while the last task is raised and not yet acknowledged: it
    comes back with the task's tick page, whose acknowledgement ends the level."""
    cut = max(i for i, l in enumerate(lines) if l == "tap @level.stxt.closetextbtn")
    p = Level5("task3_left", "hard", [])
    p.add("# Level 5 in hard mode on the dynamic route, left between the last task's tick page and its",
          "# acknowledgement, and opened again: the task is acknowledged and the level ends.",
          *(l for l in lines[:cut + 1] if not l.startswith("#")))
    p.wait(1000)
    p.add("expect record tasvar3 1")
    p.leave_and_return("main2")
    p.wait(5000)
    p.add("expect @level label cong")
    return p.lines


# The hint-led games: what each hint mark stands for in level 5 (the glows' hotspots, the
# pointers' things, where the hand's paths end), and the puzzles and wheel locks a text hint solves.
FIRST_ROOM = "main1"
PUZZLE_SCENES = ("zoom51", "zoom52", "zoom53")
HINT_BUTTONS = {"zoom5": L + "zm5.fhint"}
TASKS = ("tasvar1", "tasvar2", "tasvar3")
HOTSPOTS = {**{k: "mov%d" % k for k in range(1, 17)}, 40: "rope", 41: "shoot", 48: "cat", 36: "box",
            37: "class1", 38: "pan1", 39: "clue", 55: "stool2", 42: "box", 43: "r2", 44: "bag1", 45: "wood",
            46: "s1", 61: "zm5.glove", 63: "zm5.cloth", 64: "zm5.gloves2", 65: "zm5.bowl", 66: "zm5.needle"}
# A glow on a room thing whose tap part is one of its children: the glow -> that part.
HOTSPOT_PARTS = {55: "stool2.t1"}
POINTERS = {1: [L + "mc2"], 2: [L + "mc2.fan"], 91: [L + "main2"], 80: [L + "main3"], 81: [L + "main3"],
            82: [L + "main2"], 86: [L + "main4"], 87: [L + "main3"], 70: [L + "mc13.zoom5"], 69: [L + "zm5.cupboard.candle"],
            5: [mc(1) + ".hammer"], 6: [mc(4) + ".t1"], 7: [mc(4) + ".key"], 8: [mc(6) + ".scale1"],
            9: [mc(7) + ".t1"], 10: [mc(7) + ".bot"], 11: [mc(8) + ".t1"], 12: [mc(8) + ".spoon"],
            13: [mc(8) + ".b3"], 14: [mc(8) + ".b4"], 15: [mc(9) + ".t1"], 16: [mc(9) + ".redfan"],
            17: [mc(10) + ".fire"], 18: [mc(10) + ".gum"], 19: [mc(11) + ".t1"],
            20: [mc(13) + ".t1"], 22: [mc(14)], 23: [mc(14) + ".bird"],
            24: [mc(15) + ".paint"], 25: [mc(15) + ".rambam"], 26: [mc(15) + ".brush"],
            35: [W + ".bluefan"], 36: [W + ".t1"], 38: [W + ".b1"], 39: [W + ".b2"], 41: [W + ".t1"], 42: [W + ".r1"],
            43: [W + ".t1"], 44: [W + ".screw"], 45: [W + ".t1"], 46: [W + ".key"], 47: [W + ".bird1"],
            48: [W + ".rock"], 90: [P + ".closeBtn"]}
# Pointer 40 has a mark in the hall, on the door handle, and one in window iner5, on its ball.
SCENE_POINTERS = {40: {"main1": L + "door.t1", "iner5": W + ".panball"}}
POINTED = {19: mc(11), 20: mc(13), 36: W, 45: W, 89: mc(16) + ".hit"}
# A pointer on a whole panel or window stands for its next step: its counter -> what is tapped at
# each value (the last entry for any higher value).
STEPPED_POINTERS = {36: ("ipuzzle2", [W + ".t1", W + ".parashoot"]), 45: ("ipuzzle8", [W + ".t1", W + ".t2"]),
                    19: ("puzzle11", [mc(11) + ".zoom51", mc(11) + ".t1"]),
                    20: ("puzzle13", [mc(13) + ".t1"]), 89: ("puzzle16", [mc(16) + ".gem"])}
# A hand's path -> the thing its end sits on; the item is dropped on that thing's drop part.
HAND_TARGETS = {12: L + "cat", 13: L + "lamp", 14: mc(1), 15: mc(2), 16: mc(3), 17: mc(6), 18: mc(6), 19: mc(9),
                20: mc(10), 21: mc(15), 22: W, 23: W, 24: W, 25: W, 26: W, 44: W}
HIDDEN_BOX_PIECE = L + "hiddenbox.i3"
HAND_MARKS = {"zoom5": L + "zm5.hand", "a16": P + ".n16.handmc"}
LOCKS = {}
PUZZLES = {14: "colours", 1: "tiles", 2: "scale", 3: "wheels", 4: "bird wheels"}
# The hint-led games picture what each closed text hint leaves in view.
TEXT_HINT_SHOTS = True
# Panels whose puzzle's moves fall in one visit -> (the moves' clip, the record key and the value
# that say it is solved).
WANDER_ONE_VISIT = {"a5": (mc(5) + ".puz1", "puzzle5", 1), "a11": (mc(11) + ".g1", "puzzle11", 3)}
# The search, whose wrong taps start full at every entry.
WANDER_SEARCHES = {"zoom5": ("zm5", True)}
# The tile-swap puzzle's tiles: their number, and no sign (its swaps happen at once).
WANDER_TILE_SWAPS = {mc(5) + ".puz1.a": (16, None)}
# The routes the wandering player follows.
# Room main1's door target and panel a2's hotspot: the fan's last turn hides them until the door
# opens, while each entry shows them again (the stool's step shows the hotspot, and the target
# goes only once the door is open).
WANDER_PICTURE_ASIDE = {"main1": ("@level.hit", "@level.mov2")}

WANDER_ROUTES = ("hard_yes", "hard_no", "medium")
HINT_LED = [("hint_led_hard_yes", "hard", True), ("hint_led_hard_no", "hard", False),
            ("hint_led_medium", "medium", False)]


def solutions():
    g = mc(11) + ".g1"
    weighings = []
    for left, rights in WEIGHINGS:
        weighings += ["drag %s.a%d %s.c" % (g, left, g), "wait 300"]
        for r in rights:
            weighings += ["drag %s.b%d %s.b" % (g, r, g), "wait 300"]
        weighings.append("wait 400")
    return {"colours": sum((taps(L + "puz41.a%d" % cell, 100) + taps(L + "puz41.h%d" % d, 1800)
                            for cell, d in COLOUR_PUSHES), []) + ["wait 4000"],
            "tiles": sum((taps(mc(5) + ".puz1.a%d" % a, 200) + taps(mc(5) + ".puz1.a%d" % b, 200)
                          for a, b in swaps()), []) + ["wait 2000"],
            "scale": ["wait 2600"] + weighings + ["wait 1500"],
            "wheels": sum((taps("%s.n%d" % (mc(13), k), 120) for k, n in enumerate([4, 3, 2, 4], 1)
                           for _ in range(n)), []) + ["wait 1500"],
            "bird wheels": sum((taps("%s.n%d" % (W, k), 120) for k, n in enumerate([1, 2, 3, 4], 1)
                                for _ in range(n)), []) + ["wait 1200"]}


def own_move(player, kind, number, view):
    """The level's own moves: a hand's path ends on the thing that takes its item, which is
    dropped on that thing's drop part; a glow on a thing stands for its tap part; the winch's
    pointer and a pointer on a whole panel or window stand for their next step; the hidden box's
    hand drops its right piece; the search's hand shows the cupboard's key slid to its lock."""
    if kind == "D" and number in HAND_TARGETS:
        player.drag_on_hand(HAND_TARGETS[number], part=".hit")
        return True
    if kind == "H" and number in HOTSPOT_PARTS:
        player.over(MARKS["H"] + ".mcHintVis.hintGlow", L + HOTSPOTS[number])
        player.tap(L + HOTSPOT_PARTS[number])
        return True
    if kind == "P" and number == 1:
        # The whole winch: on the dynamic route the red wheel stands in its place until it is
        # turned; then the part whose step comes: the crank, then the lever (static) or the rope
        # (dynamic), each saying what it does.
        record = player.g.record()
        dynamic = record.get("dynamicgame") in (True, "true")
        if dynamic and record.get("puzzle88", 0) < 1:
            target = L + "redwheel.t1"
        else:
            target = L + ("mc2.t1" if record.get("puzzle60", 0) < 1 else "mc2.t3" if dynamic else "mc2.t2")
        player.over(MARKS["P"] + ".mcHintVis.hintGlow", L + "mc2" if player.shown(L + "mc2") else L + "redwheel")
        player.tap(target, 2000)
        return True
    if kind == "P" and number in STEPPED_POINTERS:
        counter, taps = STEPPED_POINTERS[number]
        player.over(MARKS["P"] + ".mcHintVis.hintGlow", POINTED[number])
        player.tap(taps[min(player.g.record().get(counter, 0), len(taps) - 1)])
        return True
    if kind == "hand" and view == "a16":
        # The hand asks for the bag button, which opens the hidden box's drawer.
        player.tap(HUD + "bag", 2000)
        return True
    if kind == "D" and number == 51:
        # The hidden box's hand: the drawer's right piece goes into panel a16's slot.
        player.over(MARKS["I"] + ".mcHintVis1", mc(16), point=True)
        player.g.send("wait 1200")
        player.act("drag %s %s.hit" % (HIDDEN_BOX_PIECE, mc(16)), 3000)
        return True
    if kind == "hand" and view == "zoom5":
        # The hand shows the key slid to the lock; the player does so once it is done.
        player.g.send("wait 2500")
        player.act("drag @level.zm5.cupboard.t1 @level.zm5.cupboard.mask1", 1500)
        return True
    return False


def own_view(player):
    """The route question, asked by panel a2: yes takes the static route. The search's reward,
    once it shows, is collected."""
    if player.scene() == "zoom5" and player.shown(L + "zm5.hidenpanel"):
        player.tap(L + "zm5.hidenpanel.collect", 2000)
        return True
    return answer_route(player, 600, ("yes", "no"))


def hint_led_start(mode):
    """From the title into the hall, with hints enough for the whole level."""
    p = Level5("hints", mode, [])
    start(p)
    lines = [l for l in p.lines if not l.startswith("#")]
    return lines[:3] + ["set shell NewTotalHintCount 400"] + lines[3:]
