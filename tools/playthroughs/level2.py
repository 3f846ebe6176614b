"""Level 2's playthroughs: a new game from the level selection to the level-complete panel in hard
mode and in medium mode, every panel, item window, search, code lock and puzzle played by its
moves, or, with `skips`, each search and the star lamps skipped and paid with skips. The player
keeps the bag as the game does (a picked item goes to slot 1, a used one leaves its slot), so each
drag starts on the slot that holds its item. tools/playthroughs.py writes the scripts from it:

    python3 tools/playthroughs.py --level 2
"""
from play_script import WINDOW, Play, exit_level, latch_medium, open_level, step

P = "@level.panell"
# The item kind that opens each item window -> the window's number.
WINDOW_KINDS = {1: 1, 2: 2, 7: 3, 13: 4, 19: 5, 23: 6}
FIRST_ROOM = "main1"

# The wheels of panel a8's code lock: each button's presses from the lock's start.
WHEEL_PRESSES = [1, 2, 3, 4, 3]
# The swaps of "zoom52"'s tiles, each a pair of tiles tapped one after the other.
TILE_SWAPS = [(3, 2), (2, 1), (9, 6), (6, 3), (3, 2), (10, 7), (7, 4), (4, 5), (5, 6), (6, 3), (11, 8),
              (8, 5), (5, 4), (11, 8), (8, 5), (11, 8), (8, 9), (9, 6), (9, 8), (8, 7), (9, 8), (10, 11),
              (11, 12), (12, 9), (11, 10)]
# "zoom51"'s star lamps: the dial's turns (n1 one way, n2 the other) before each lamp is lit.
LAMP_TURNS = [("n2", 2, "l1"), ("n1", 4, "l2"), ("n2", 5, "l3"), ("n2", 1, "l4"), ("n1", 5, "l5"),
              ("n1", 2, "l6"), ("n2", 7, "l4"), ("n2", 2, "l7")]
# Panel a16's lock: the presses of each of its buttons.
A16_PRESSES = [("z1", 4), ("z3", 2), ("z5", 4), ("z7", 3)]

# The item kinds each search gives, and what the paint jar's window (iner3), the seed box's
# (iner5), the star door (a15) and the wall hole (a17) take, in order.
SHELVES_FINDS = (26,)
SHED_FINDS = (18, 19, 20, 21)
PAINT_JAR_DROPS = (9, 6)
SEED_BOX_DROPS = (20, 18)
STAR_DOOR = (12, 17, 16)
WALL_HOLE = (21, 22)

# The hint-led games picture what each closed text hint leaves in view.
TEXT_HINT_SHOTS = True
# The games led by the hints alone: (script, mode, the route answer, which level 2 has not).
# The routes the wandering player follows.
WANDER_ROUTES = ("hard", "medium")
# The targets that take their items in any order: (the panel, the target) -> the items.
WANDER_ANY_ORDER = {("a15", step(15)): {16, 17}}
# The searches, whose miss counts are kept from one entry to the next.
WANDER_SEARCHES = {"zoom3": ("zm3", False), "zoom5": ("zm5", False)}
# The tile-swap puzzle's tiles: their number and the sign shown while a swap moves.
WANDER_TILE_SWAPS = {"@level.puz44.q": (12, "@level.puz44.moving")}
# Room main1's object mc1 plays on to its end after panel a1 closes once puzzle1 is 2 or more:
# its end raises puzzle1a to 2.
WANDER_ROOM_EVENTS = {"puzzle1a": ("puzzle1", 2)}
HINT_LED = [("hint_led_hard", "hard", True), ("hint_led_medium", "medium", True)]

# Hotspot glows: `HID` -> the clip the player taps, in the room or search the glow lies in.
HOTSPOTS = {k: "mov%d" % k for k in range(1, 18)}
HOTSPOTS.update({18: "zoom5", 51: "obj13", 52: "obj14", 53: "obj15", 47: "zm5.q2"})
HOTSPOTS.update({40 + k: "zm3.q%d" % k for k in range(1, 6)})
HOTSPOTS.update({47 + k: "zm5.p%d" % k for k in range(1, 4)})


def place(where):
    """A hint mark's place, "view/clip", as the path of the clip in the running level."""
    view, clip = where.split("/", 1)
    if view[0] == "a":
        return "%s.n%s.%s" % (P, view[1:], clip)
    if view.startswith("iner") or view == "window":
        return "%s.%s" % (P, clip)
    return "@level." + clip


# Pointers: frame -> what the player taps (a list: the first one shown).
POINTERS = {f: [place(w)] for f, w in {
    1: "main1/mc1", 2: "a2/mc2.mc2a", 3: "main2/mc8", 4: "a2/mc2.mc2a.zoom3", 5: "main3/coin", 6: "a4/mc4.mc4a",
    7: "a5/mc5.mc5a", 8: "a6/mc6.mc6a", 9: "a7/mc7.mc7a", 11: "a1/mc1.mc1a.obj1", 12: "iner2/mc.obj8",
    13: "a8/mc8.mc8a", 14: "main5/main4", 15: "a9/obj4", 16: "iner3/mc", 17: "iner3/mc.obj10", 18: "a10/obj5",
    19: "a11/obj6", 20: "a12/t1", 21: "a13/mc13.mc13a.obj11", 22: "iner3/mc.obj17", 23: "a14/obj12",
    24: "a15/mc15.mc15a", 25: "a16/mc16.mc16a", 26: "a16/mc16.mc16a.obj24", 27: "a17/mc17.mc17a.obj23",
    28: "iner1/mc", 29: "iner1/mc.obj2", 30: "iner4/mc.obj16", 31: "iner5/mc.obj22", 32: "iner6/mc.zoom51",
    37: "iner1/mc.obj3", 71: "a1/mc1.mc1a.obj25", 72: "a15/mc15.mc15a.obj27", 89: "a8/mc8.mc8a.lock1",
    90: "window/closeBtn"}.items()}
# The seed packet's window shows its way to the lamps once its content is tapped open.
POINTERS[32].append(WINDOW)
# Panel a12's pointer glows on the bell, beside the diary the player takes.
POINTERS[20] = [P + ".n12.obj7"]
POINTED = {20: P + ".n12.t1"}
# The hand's path: frame -> where the item is dragged to.
HAND_TARGETS = {f: place(w) for f, w in {
    11: "main1/mc1", 12: "a2/mc2.mc2a", 15: "a15/mc15.mc15a", 16: "a15/mc15.mc15a.i1", 17: "a15/mc15.mc15a",
    18: "a17/mc17.mc17a.hole", 19: "iner2/mc", 20: "iner4/mc", 21: "iner5/mc", 22: "a13/mc13.mc13a",
    26: "iner3/mc", 27: "a15/mc15.mc15a.i2", 30: "main3/coin", 31: "a3/mc3.mc3a"}.items()}
# The hand's path 18 ends in panel a17's hole, on the part that takes its item.
HAND_TARGETS[18] = place("a17/mc17.mc17a.hole.a3")
HAND_MARKS = {}
LOCKS = {}
PUZZLES = {14: "lamps"}
PUZZLE_SCENES = ("zoom51", "zoom52", "zoom53")
# The searches: scene -> its clip, and their own hint buttons.
SEARCHES = {"zoom3": "zm3", "zoom5": "zm5"}
HINT_BUTTONS = {scene: "@level.%s.fhint" % clip for scene, clip in SEARCHES.items()}
# The tasks whose tick page the player waits out (the last one ends the level).
TASKS = ("tasvar1", "tasvar2")


class Player(Play):
    WINDOW_MS = CLOSE_MS = 300
    open_window = Play.window  # level 2's name for opening an item window

    def __init__(self, mode, title, shots):
        super().__init__(2, mode, title, WINDOW_KINDS, FIRST_ROOM)
        self.shots = shots
        self.medium = mode == "medium"

    def found(self, kinds):
        """A search's finds (and an item a window gives back) go to the bag's first free slots."""
        self.bag.extend(kinds)

    def given(self, kind):
        """An item a step gives by itself, without a tap, goes to slot 1 as a picked one does."""
        self.bag.insert(0, kind)

    def go(self, room, ms):
        self.tap("@level." + room, ms)

    def open(self, k):
        self.tap("@level.mov%d" % k)

    def skip_page(self, frame, ms=300):
        self.add("expect @level.stxt frame %d" % frame)
        self.tap("@level.stxt.skipbtn", ms)

    def close_page(self, frame, ms=300):
        self.add("expect @level.stxt frame %d" % frame)
        self.tap("@level.stxt.closetextbtn", ms)


def start(p, skips):
    p.add("wait 9000", "tap Titlecontinue", "tap playerpopup.p1", "wait 3000", "tap levelbtn")
    if skips:
        p.allow_skips()
    p.add(*open_level(2)[:1], "tap cantUse_Panel.cbtn")
    if p.shots:
        p.wait(3000)
        p.shot("zoom1")
        p.wait(2000)
    else:
        p.wait(5000)
    intro = ["expect @level label zoom1", "tap @level.zm1.skipbtn", "wait 500", "expect @level label main1"]
    p.add(*intro)
    if p.medium:
        # A level is played in medium mode once the shell latched it: leave, latch level 2 and come
        # back, which starts it afresh in medium mode.
        p.add(*exit_level(), *latch_medium(2), *open_level(2)[:1], "wait 5000", "expect record _Mediummode true",
              *intro)
    p.tap("@level.stxt.skipbtn", 4500)
    p.expect("task1", 1)
    p.hard("expect record panel1 1")
    p.shot("main1")
    if p.shots:
        p.add("# The room's bag tells how the bag is used, for exactly three seconds.",
              "tap @level.bag", "expect @level.Mtxt frame 19", "wait 2990", "expect @level.Mtxt visible true",
              "wait 20", "expect @level.Mtxt visible false")


def cabin(p):
    """The cabin's first finds and the hallway's code lock, to the first task's end."""
    p.open(1)
    p.hard("expect %s label a1" % P)
    p.shot("a1")
    p.take(step(1) + ".obj1", 1)
    p.hard("expect record puzzle1 1")
    p.close()
    p.hard("expect @level.main2 visible true")
    p.tap(p.slot(1))
    p.hard("expect %s label iner1" % P)
    p.shot("iner1")
    p.tap(WINDOW, 500)
    p.hard("expect record ipuzzle1 1")
    p.take(WINDOW + ".obj2", 2)
    p.take(WINDOW + ".obj3", 3)
    p.used(1)
    p.expect("ipuzzle1", 3)
    p.hard("expect record ipuzzle1a 1", "expect %s visible false" % P)
    p.go("main2", 2500)
    p.add("expect @level label main2")
    p.wait(6000)
    p.skip_page(10)
    p.expect("panel5", 1)
    p.expect("puzzle8a", 1)

    def preparation(k):
        p.open(k)
        p.tap(step(k))
        if k == 7:
            p.expect("puzzle4a", 1)
        p.close()

    p.panels_any_order("puzzle4a", 1, [lambda k=k: preparation(k) for k in (4, 5, 6, 7)])
    p.open(8)
    p.tap(step(8), 500)
    p.expect("puzzle8", 1)
    p.shot("a8")
    p.tap(step(8) + ".lock1", 100)
    p.add("expect @level.Mtxt frame 18")
    p.set_dials([("%s.n%d" % (step(8), wheel), presses) for wheel, presses in enumerate(WHEEL_PRESSES, 1)],
                step(8) + ".lock1", 100, 1000)
    p.expect("puzzle8", 2)
    p.add("expect %s visible false" % P)
    p.close_page(18, 1500)
    p.expect("puzzle8a", 2)
    p.expect("tasvar1", 1)
    p.wait(5000)
    p.expect("tasvar1", 2)
    p.add("expect @level.main3 visible true")
    p.shot("main2")


def tiles(p):
    p.tap("@level.zoom52", 500)
    p.add("expect @level label zoom52")
    p.shot("zoom52")
    for n, (a, b) in enumerate(TILE_SWAPS, 1):
        p.add("tap @level.puz44.q%d" % a)
        p.tap("@level.puz44.q%d" % b, 1500 if n == len(TILE_SWAPS) else 1000)
    p.add("expect @level label zoom58")
    p.wait(6000)
    p.expect("puzzle52", 1)
    p.add("expect @level label main2", "expect %s label a6" % P)
    p.close()


def workshop(p):
    """The workshop's chest and the coin slot, the cabin's shelves and their search."""
    p.go("main3", 2500)
    p.add("expect @level label main3")
    p.skip_page(26)
    p.expect("panell1", 1)
    p.add("expect %s label a9" % P)
    p.shot("a9")
    p.add("expect %s.but visible true" % P)
    p.take(P + ".n9.obj4", 4)
    p.expect("puzzle9", 1)
    p.close()
    p.open_window(2)
    p.drop(4, WINDOW, 1500)
    p.expect("ipuzzle2", 1)
    p.take(WINDOW + ".obj8", 8)
    p.used(2)
    p.expect("ipuzzle2", 3)
    p.add("expect %s visible false" % P)
    p.go("main2", 1000)
    p.go("main1", 2500)
    p.add("expect @level label main1")
    p.drop(8, "@level.mc1", 3000)
    p.expect("puzzle1a", 1)
    p.add("expect %s label a1" % P)
    p.close_page(4, 500)
    p.expect("puzzle1", 3)
    p.take(step(1) + ".obj25", 25)
    p.expect("puzzle1", 4)
    p.tap(P + ".but", 2000)
    p.expect("puzzle1a", 2)
    p.go("main2", 1000)
    p.go("main3", 2500)
    p.drop(25, "@level.coin", 1500)
    p.expect("puzzle29a", 1)
    if p.medium:
        p.add("expect @level.mov10 visible false")
    else:
        p.open(10)
        p.take(P + ".n10.obj5", 5)
        p.expect("puzzle10", 1)
        p.close()
    p.open(12)
    p.take(P + ".n12.obj7", 7)
    p.expect("puzzle12", 1)
    p.close()
    p.hard("expect @level.mov11 visible true")
    p.open(11)
    p.take(P + ".n11.obj6", 6)
    p.close()
    p.go("main2", 1000)
    p.go("main1", 2500)
    p.open(2)
    p.skip_page(5)
    p.hard("expect record panel3 1")
    if p.medium:
        p.tap(step(2), 1500)
    else:
        p.tap(step(2), 1000)
        p.expect("puzzle2", 1)
        p.drop(5, step(2), 1500)
    p.expect("puzzle2", 2)
    p.drop(3, step(2), 1500)
    p.expect("puzzle2", 3)
    p.close_page(25)
    p.close()


def shelves(p, skips):
    """The cabin's shelves: their search, and the paint jar it opens."""
    p.open(3)
    p.skip_page(8)
    p.hard("expect record panel4 1")
    p.close()
    p.hard("expect @level.zoom3 visible true")
    p.tap("@level.zoom3", 500)
    p.add("expect @level label zoom3")
    if skips:
        p.tap("@level.zm3.skipbtn")
    else:
        if p.shots:
            p.tap("@level.zm3.touch", 100)
            p.add("expect @level.zm3.txt text 4",
                  "# Four more misses run the count out: the notice holds the search, and the count starts again.")
            for _ in range(3):
                p.tap("@level.zm3.touch", 100)
            p.add("expect @level.zm3.txt text 1", "expect @level.zm3.tt visible false")
            p.tap("@level.zm3.touch", 100)
            p.add("expect @level.zm3.txt text 0", "wait 200", "expect @level.zm3.tt visible true")
            p.shot("zoom3_misses")
            p.add("wait 2800", "expect @level.zm3.tt visible true", "wait 300", "expect @level.zm3.tt visible false",
                  "expect @level.zm3.txt text 5", "expect record countt 5")
        for q in range(1, 6):
            p.tap("@level.zm3.q%d" % q, 700)
    p.hard("expect record HidPuzvar 1", "expect @level.zm3.hidenpanel visible true")
    p.tap("@level.zm3.hidenpanel.collect", 1000)
    p.found(SHELVES_FINDS)
    p.hard("expect record HidPuzvar 2", "expect @level label main1")
    p.add("expect %s label a3" % P)
    p.drop(SHELVES_FINDS[-1], step(3), 1500)
    p.expect("puzzle3", 1)
    p.close_page(24, 2500)
    p.given(9)
    p.expect("puzzle3", 3)
    p.close()
    p.open_window(7)
    p.shot("iner3")
    p.close_page(23)
    p.tap(WINDOW, 1000)
    p.expect("ipuzzle3", 1)
    for stage, kind in enumerate(PAINT_JAR_DROPS, 2):
        p.drop(kind, WINDOW, 1500)
        p.expect("ipuzzle3", stage)
    p.take(WINDOW + ".obj17", 17)
    p.take(WINDOW + ".obj10", 10)
    p.used(7)
    p.expect("ipuzzle3", 5)
    p.close_page(29)
    p.go("main2", 1000)
    p.go("main3", 2500)
    p.drop(10, "@level.coin", 2500)
    p.expect("puzzle29a", 2)
    p.skip_page(20, 500)
    p.add("expect @level label zoom2")
    p.shot("zoom2")
    p.wait(13000)
    p.add("expect @level label main4")
    p.expect("puzzle37", 1)
    p.wait(5000)
    p.expect("tasvar2", 2)
    p.shot("main4")


# The push board's fewest pushes from its start (1 up, 3 down, 4 left).
BOARD_PUSHES = (1, 4, 4, 1, 3, 4, 4, 4)


def loft(p, skips):
    """The loft's push board, solved by its pushes or skipped: either leads to its prize window in
    the shed, which plays on to the lodge key; the key stays in the bag."""
    p.room("main5")
    p.tap("@level.zoom53", 800)
    p.add("expect @level label zoom53")
    p.shot("zoom53")
    if skips:
        p.skip_puzzle(300)
    else:
        for push in BOARD_PUSHES:
            p.tap("@level.puz59.n%d" % push, 1000)
    p.add("expect @level label main4", "expect @level.panell label iner7")
    p.wait(3000)
    p.expect("ipuzzle7", 4)
    p.take(WINDOW + ".obj27", 27, 1500)
    p.expect("ipuzzle7", 5)
    p.close_window(300)


def shed(p, skips, tiles_solved):
    """The garden's finds, the shed's search, the window chain, the star door and the lamps, to the
    level-complete panel."""
    loft(p, skips)
    if p.medium:
        p.add("expect @level.obj14 visible false", "expect @level.zoom5 visible false")
    p.take("@level.obj13", 13)
    if not p.medium:
        p.take("@level.obj14", 14)
    p.take("@level.obj15", 15)
    p.hard("expect record puzzle1e 1")
    p.open(13)
    p.take(step(13) + ".obj11", 11, 2500)
    if p.medium:
        p.expect("puzzle13", 2)
        p.add("expect %s label a13" % P)
    else:
        p.expect("puzzle13", 1)
        p.add("expect %s label a2" % step(13))
        p.drop(14, step(13), 2500)
        p.expect("puzzle13", 2)
        p.add("expect %s label a14" % P)
        p.take(P + ".n14.obj12", 12)
        p.expect("puzzle14", 1)
    p.close()
    p.open_window(13)
    p.drop(11, WINDOW, 2500)
    p.expect("ipuzzle4", 1)
    if p.medium:
        # Medium mode's presets pass the window's second stage: the next item ends its third.
        p.drop(15, WINDOW, 3500)
    else:
        p.drop(15, WINDOW, 2500)
        p.expect("ipuzzle4", 2)
        p.close_window(300)
        shed_search(p, skips, tiles_solved)
        p.open_window(13)
        # The window shows the shed's find and gives it back, to the bag's last slot.
        p.drop(18, WINDOW, 3500)
        p.found([18])
    p.expect("ipuzzle4", 3)
    p.take(WINDOW + ".obj16", 16)
    p.used(13)
    p.expect("ipuzzle4", 5)
    if not p.medium:
        p.add("expect %s visible false" % P)
        p.open_window(19)
        for stage, kind in enumerate(SEED_BOX_DROPS, 1):
            p.drop(kind, WINDOW, 2500)
            p.expect("ipuzzle5", stage)
        p.take(WINDOW + ".obj22", 22)
        p.used(19)
        p.expect("ipuzzle5", 4)
        p.add("expect %s visible false" % P)
    p.open(15)
    star_door(p)
    p.open(17)
    if not p.medium:
        p.drop(WALL_HOLE[0], step(17) + ".hole.a2", 2500)
        p.expect("puzzle72", 2)
        p.shot("a17")
        p.drop(WALL_HOLE[1], step(17) + ".hole.a3", 3000)
        p.expect("puzzle17", 1)
    p.take(step(17) + ".obj23", 23)
    p.expect("puzzle17", 2)
    p.shot("a17b")
    p.close()
    p.open_window(23)
    p.tap(WINDOW, 1500)
    p.expect("ipuzzle6", 1)
    p.add("expect %s.zoom51 visible true" % WINDOW)
    p.shot("iner6")
    p.tap(WINDOW + ".zoom51", 500)
    p.add("expect @level label zoom51")
    p.shot("zoom51")
    if skips:
        p.skip_puzzle(500)
    else:
        lamps(p)
    p.expect("ipuzzle6", 3)
    p.add("expect @level label main4")
    p.close_window(300)
    p.open(16)
    p.tap(step(16), 1500)
    p.expect("puzzle16", 1)
    p.shot("a16")
    p.set_dials([("%s.juno12.%s" % (step(16), button), presses) for button, presses in A16_PRESSES], None, 200, 2000)
    p.expect("puzzle16", 2)
    p.take(step(16) + ".obj24", 24)
    p.expect("puzzle16", 3)
    p.close()
    p.open(15)
    p.drop(24, step(15), 2500)
    p.expect("puzzle15", 4)
    p.take(step(15) + ".obj27", 27)
    p.expect("tasvar3", 1)
    p.wait(5000)
    p.add("expect @level label cong")
    p.shot("cong")


def shed_search(p, skips, tiles_solved):
    p.tap("@level.zoom5", 500)
    p.add("expect @level label zoom5")
    p.shot("zoom5")
    if tiles_solved:
        # The solved tile puzzle found the search's first object: it starts at its second stage.
        p.add("expect @level.zm5 frame 2")
    else:
        p.add("expect @level.zm5 frame 1")
        p.tap("@level.zm5.q2", 700)
        p.add("expect @level.zm5 frame 2", "expect @level.zm5.p1 visible true")
    if skips:
        p.tap("@level.zm5.skipbtn")
    else:
        for k in (1, 2, 3):
            p.tap("@level.zm5.p%d" % k, 700)
    p.expect("HidPuzvar1", 1)
    p.tap("@level.zm5.hidenpanel.collect", 1000)
    p.found(SHED_FINDS)
    p.add("expect @level label main4")


def star_door(p):
    """Panel a15's star door up to its fourth stage, which panel a16's key opens."""
    if not p.medium:
        p.drop(STAR_DOOR[0], step(15), 2500)
    p.expect("puzzle15", 1)
    p.tap(step(15), 2500)
    p.expect("puzzle15", 2)
    p.drop(STAR_DOOR[1], step(15), 500)
    if not p.medium:
        p.expect("puzzle15a", 1)
        p.add("expect %s.i1 frame 2" % step(15))
        p.shot("a15")
    p.drop(STAR_DOOR[2], step(15), 2500)
    p.expect("puzzle15", 3)
    p.hard("expect %s label a4" % step(15))
    p.close()


def lamps(p):
    """"zoom51": the dial turned to each lamp in order, the mark NEXT over the lamp to light next."""
    if p.shots:
        p.add("# The dial says its angle, and the mark NEXT stands over the lamp to light next.",
              "expect @level.puz47.dialtxt text Dial at 0", "expect @level.puz47.nextmc x 420")
    for n, (button, turns, lamp) in enumerate(LAMP_TURNS):
        for _ in range(turns):
            p.tap("@level.puz47." + button, 900)
        if n == 0 and p.shots:
            p.add("expect @level.puz47.dialtxt text Dial at -60")
        p.tap("@level.puz47." + lamp, 100)
        if n == 0 and p.shots:
            p.add("expect @level.puz47.s1 frame 2", "expect @level.puz47.nextmc x 560")
            p.shot("zoom51_lamp1")
    p.add("expect @level.puz47.s8 frame 2")
    p.hard("expect @level.puz47.nextmc visible false")
    p.wait(200)
    p.add("expect @level label zoom58")
    p.wait(6000)


def solutions():
    """The moves that solve each puzzle, as a player who read its text hint plays them."""
    p = Player("hard", (), False)
    lamps(p)
    return {"lamps": p.lines}


# The pointers that send the player on to another room: the room they glow in -> its ways out.
# Where a room has two ways, the pointer means the one the player did not come in by.
ROOM_POINTERS = {1: ("main1", ["main2"]), 3: ("main2", ["main1", "main3"]), 5: ("main3", ["main2"]),
                 14: ("main5", ["main4"])}


# Hotspot glows whose place a later hotspot takes: once panel a2 is done, the shelves' search
# "zoom3" stands where its hotspot was.
SHARED_GLOWS = {2: ["mov2", "zoom3"]}
# The code locks whose answer a text hint gives: page -> (each dial's clip, the button that turns
# it on, the frame it shows at the answer). Panel a8's wheels turn where they are tapped; panel
# a16's wheels each have a button that turns them on and one that turns them back.
CODE_LOCKS = {1: [("%s.n%d" % (step(8), d), "%s.n%d" % (step(8), d), d + 1) for d in range(1, 6)],
              2: [("%s.juno12.i%d" % (step(16), w), "%s.juno12.z%d" % (step(16), 2 * w - 1), answer)
                  for w, answer in enumerate((5, 3, 5, 4), 1)]}


def own_move(player, kind, number, view):
    """The hint-led moves that are level 2's own: the pointers to the next room, and the code
    locks a text hint gives the answer of."""
    if kind == "H" and number in SHARED_GLOWS:
        player.tap_glowed(["@level." + c for c in SHARED_GLOWS[number]])
        return True
    if kind == "T" and number in CODE_LOCKS:
        player.close_text_hint(number)
        for dial, button, frame in CODE_LOCKS[number]:
            player.turn_dial(dial, button, frame, 200)
        player.g.send("wait 2000")
        return True
    if kind == "P" and number in ROOM_POINTERS and view == ROOM_POINTERS[number][0]:
        ways = ROOM_POINTERS[number][1]
        ways = [w for w in ways if w != getattr(player, "came_from", None)] or ways
        player.came_from = view
        player.tap("@level." + ways[0], 2500)
        return True
    return False


def own_view(player):
    """What the player does before asking: a search's reward panel waits for its collect button,
    the passage's cutscene plays out, and the last task's end leads to the level-complete panel (the
    hint button shows nothing in any of them)."""
    scene = player.scene()
    if player.g.record().get("tasvar3") == 1:
        player.g.send("wait 5000")
        return True
    if scene == "zoom2":
        player.g.send("wait 13000")
        player.settle()
        return True
    if scene in SEARCHES and player.shown("@level.%s.hidenpanel" % SEARCHES[scene]):
        player.tap("@level.%s.hidenpanel.collect" % SEARCHES[scene], 1000)
        return True
    return False


def hint_led_start(mode):
    """From the title into the first room, with hints enough for the whole level; a medium game is
    latched by leaving and starting again."""
    lines = ["wait 9000", "tap Titlecontinue", "tap playerpopup.p1", "wait 3000", "tap levelbtn",
             "set shell NewTotalHintCount 400", *open_level(2)[:1], "tap cantUse_Panel.cbtn", "wait 5000",
             "tap @level.zm1.skipbtn", "wait 500", "tap @level.stxt.skipbtn", "wait 4500"]
    if mode == "medium":
        lines += [*exit_level(False), *latch_medium(2), *open_level(2)[:1], "wait 5000", "tap @level.zm1.skipbtn",
                  "wait 500", "tap @level.stxt.skipbtn", "wait 4500"]
    return lines


def play(mode, title, skips=False, shots=False):
    p = Player(mode, title + ("Written by tools/playthroughs.py --level 2.",), shots)
    start(p, skips)
    cabin(p)
    tiles_solved = not skips and not p.medium
    if tiles_solved:
        tiles(p)
    workshop(p)
    shelves(p, skips)
    shed(p, skips, tiles_solved)
    return p.lines


def scripts():
    yield "hard", play("hard", (
        "Level 2 in hard mode from the level selection to the level-complete panel, through the real",
        "input handlers: every panel, item window, search, code lock and puzzle played by its moves. The",
        "solved tile puzzle finds the shed search's first object, which then starts at its second stage."),
        shots=True)
    yield "medium", play("medium", (
        "Level 2 in medium mode: the presets leave out panels a10 and a14, the shed's search, the paint",
        "jar's window and the first steps of the star door and the wall hole; every other step, the",
        "shelves' search and the star-lamp puzzle are played."))
    yield "skips", play("hard", (
        "Level 2 in hard mode with each search and the star lamps skipped, each paid with skips: the",
        "shelves' search at once, the shed's once its first stage is found; the tile puzzle is left alone."),
        skips=True)
