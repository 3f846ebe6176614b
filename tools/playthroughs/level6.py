"""Level 6's playthroughs: a new game from the level selection to the level-complete panel, in
hard mode on each answer of the route question and in medium mode, every puzzle played by its
moves, or, with `skips`, every puzzle skipped. The player keeps the bag as the game does (a
picked item goes to slot 1, a given-back one to the first free slot), so each drag starts on the
slot that holds its item."""

from hint_led import Lost, answer_route
from play_script import (BAG, Play, exit_level, game_title, latch_medium, medium_restart, open_level, open_with_keys,
                         solve_bar, taps)
from play_script import step as step_clip

P = "@level.panell"

# The moves of the puzzles: the hexagons of "zoom51" (the fewest, 15), the tile swaps of "zoom52"
# (the fewest, 8), the clicks on each clock dial of panel a10, the fuses of panel a12, the
# casket's dial taps of window iner3 and the presses on each key of panel a24.
HEX_PRESSES = [1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 10, 7, 7, 9]
TILE_SWAPS = [(4, 7), (1, 4), (1, 2), (2, 3), (5, 6), (5, 8), (2, 5), (6, 9)]
CLOCK_CLICKS = [2, 3, 1, 2, 2, 2]
FUSES = [7, 2, 3]
CASKET_TAPS = [(2, 2), (4, 5), (3, 5)]
KEY_PRESSES = [2, 2, 2, 2]


# The item kind that opens each item window -> the window's number.
WINDOWS = {12: 1, 10: 2, 7: 3, 26: 4, 21: 5, 5: 6, 22: 7}


class Player(Play):
    """A new game as play_script's player plays it, with the waits level 6's steps take: an item
    lands in the bag, a step plays on to the next, a panel or window opens and closes."""
    DROP_MS = 1500

    def __init__(self, name, shots):
        super().__init__(6, "", [], WINDOWS, "main1")
        self.bag = [27, 28]
        self.name = name
        self.shots = shots
        # Tries each puzzle's refusals and restarts on the way: a wrong check, a locked piece,
        # a tile that is no neighbour, the solve bar's restart, the states' wrap.
        self.probes = False

    def pick(self, path, kind, wait=1500):
        """Takes the item at `path` and sees that it landed as `kind` in slot 1."""
        self.take(path, kind)
        self.wait(wait - 900)
        self.add("expect %s frame %d" % (BAG % 1, kind))

    def panel(self, k):
        super().panel(k)
        self.wait(400)

    def close(self):
        super().close()
        self.wait(600)

    def window(self, kind):
        super().window(kind)
        self.wait(400)

    def trade(self, k, kind, counter, value, given, wait=1500):
        """Panel a<k> takes `kind` (its `counter` to `value`) and gives `given` (one more)."""
        self.panel(k)
        self.drop(kind, step_clip(k), wait)
        self.expect(counter, value)
        self.pick("%s.obj%d" % (step_clip(k), given), given)
        self.expect(counter, value + 1)
        self.close()

    def room(self, name):
        self.tap("@level." + name, 1500)
        self.add("expect @level label " + name)


def start(p, mode):
    p.add("wait 8100", "set shell NewTotalKeyCount 3", "tap Titlecontinue",
          "tap playerpopup.p%d" % (2 if mode == "medium" else 1), "tap levelbtn", "expect @shell label selectionLevel",
          *open_with_keys(6),
          "# The level's entry interstitial closes by itself; the intro passes at once to the hall.", "wait 6000")
    if mode == "medium":
        p.add(*medium_restart(6), "tap mMc2.levePanel.TotalLevel.L6", "wait 6000")
        p.expect("_Mediummode", "true")
    p.add("expect @level label main1")
    p.expect("ipuzzle5a", 1)
    p.add("wait 5000", "expect @level.atxt visible true")
    p.expect("task1", 1)
    p.shot("route")


def answer(p, hot):
    p.tap("@level.atxt." + ("hot" if hot else "cold"), 500)
    p.expect("puzzle1c", 1)
    p.expect("dynamicgame", "true" if hot else "false")
    p.shot("main1")


def hall_first(p, medium):
    """The hook, the stick's box, and on the hot route the hook's use in the chest later."""
    if not medium:
        p.panel(1)
        p.shot("a1")
        p.pick(P + ".n1.obj1", 1)
        p.expect("puzzle1", 1)
        p.close()
        p.drop(1, "@level.stick")
        p.expect("puzzle16", 1)
        p.given_back(1)
    p.pick("@level.stick.obj12", 12)
    p.expect("puzzle4a", 1)


def hexagons(p, skips):
    p.tap(step_clip(2) + ".zoom51", 1000)
    p.add("expect @level label zoom51")
    p.shot("zoom51")
    if skips:
        p.skip_puzzle()
        p.add("wait 600")
    else:
        if p.leaves:
            # Left midway, the hexagons come back at their start.
            for k in HEX_PRESSES[:5]:
                p.tap("@level.puzz1.a%d" % k, 1000)
            p.leave("zoom51")
        for i, k in enumerate(HEX_PRESSES):
            p.tap("@level.puzz1.a%d" % k, 1000)
            if p.probes and i == 2:
                # Piece 1 is at its goal: locked, its light lit, and a press turns nothing.
                p.add("expect @level.puzz1.a1 frame 2", "expect @level.puzz1.b9 frame 2",
                      "expect @level.puzz1.a12 frame 1")
                p.tap("@level.puzz1.a1", 1000)
                p.add("expect @level.puzz1.a1 frame 2")
                p.shot("zoom51_set")
        p.expect("puzzle51", 1)
        if p.leaves:
            # Left on the puzzle-complete screen, the level comes back there and leads on to panel a2.
            p.add("wait 500")
            p.leave("zoom58")
        p.add("wait 6000")
    p.add("expect @level label main1", "expect %s label a2" % P)
    p.expect("puzzle51", 2)


def cabinet(p, medium, skips):
    """Panel a2: the hexagon lock, the cabinet's door and the brass key."""
    p.panel(2)
    if not medium:
        p.shot("a2")
        hexagons(p, skips)
        p.add("wait 1000")
        p.expect("puzzle2", 1)
    p.tap(step_clip(2), 1200)
    p.expect("puzzle2", 2)
    p.pick(step_clip(2) + ".obj2", 2)
    p.expect("puzzle2", 3)
    p.close()


def drawer_and_door(p, medium):
    """Panel a3 takes the brass key and gives the screwdriver (and the gear in hard mode); panel
    a4's door takes the screwdriver."""
    p.panel(3)
    if p.leaves:
        # Left with a panel open, the level comes back in its room with the panel closed.
        p.leave("main1", None, "expect %s visible false" % P)
        p.panel(3)
    p.drop(2, step_clip(3))
    p.expect("puzzle3", 1)
    p.pick(step_clip(3) + ".obj3", 3)
    if not medium:
        p.pick(step_clip(3) + ".obj4", 4)
        p.expect("puzzle2b", 1)
    p.close()
    p.panel(4)
    p.shot("a4")
    p.drop(3, step_clip(4))
    p.expect("puzzle4", 1)
    p.close()


def tiles(p, skips):
    p.tap(step_clip(9) + ".zoom52", 1000)
    p.add("expect @level label zoom52")
    p.shot("zoom52")
    if skips:
        p.skip_puzzle()
        p.add("wait 600")
    else:
        if p.leaves:
            for a, b in TILE_SWAPS[:3]:
                p.tap("@level.puzz.a%d" % a, 200)
                p.tap("@level.puzz.a%d" % b, 1100)
            p.leave("zoom52")
        if p.probes:
            # Tiles 1 and 5 lie corner to corner: no swap.
            p.tap("@level.puzz.a1", 200)
            p.tap("@level.puzz.a5", 1100)
            p.add("expect @level.puzz.a1 frame 5", "expect @level.puzz.a5 frame 1",
                  "expect @level.puzz.moving visible false")
        for n, (a, b) in enumerate(TILE_SWAPS):
            p.tap("@level.puzz.a%d" % a, 200)
            p.swap_second("@level.puzz.a%d" % b, 1100, n == 0 and p.probes and "@level.puzz.moving")
        p.expect("puzzle52", 1)
        p.add("wait 6000")
    p.add("expect @level label main2", "expect %s label a9" % P)
    p.expect("puzzle52", 2)


def yard_first(p, hot, skips):
    """On the hot route the tool box gives the casket; the shutter's tile lock gives the small key."""
    p.room("main2")
    p.shot("main2")
    # The girl waits out of sight until the man in the ice is freed; the tool box is the hot
    # route's.
    p.add("expect @level.girl visible false", "expect @level.mov8 visible %s" % ("true" if hot else "false"))
    p.leave("main2")
    if hot:
        p.panel(8)
        p.tap(step_clip(8), 1200)
        p.expect("puzzle8", 1)
        p.pick(step_clip(8) + ".obj7", 7)
        p.close()
    p.panel(9)
    p.shot("a9")
    tiles(p, skips)
    p.add("wait 1000")
    p.expect("puzzle9", 1)
    p.pick(step_clip(9) + ".obj8", 8)
    p.expect("puzzle9", 2)
    p.close()


def casket(p, skips):
    """Window iner3: the casket opens, its dials turn to 4 and give the lamp bulb."""
    p.window(7)
    if p.leaves:
        # Left with an item window open, the level comes back in its room with the window closed.
        p.leave("main2", None, "expect %s visible false" % P)
        p.window(7)
    p.tap(P + ".mc", 1200)
    p.expect("ipuzzle3", 1)
    p.shot("iner3")
    if skips:
        p.skip_in_panel(P + ".mc")
    else:
        if p.probes:
            # Dial 1 from 6 to 7 and round to 1, moving dial 2 back from 2 to 1 and round to 7; the
            # restart brings back 6 2 4 6 2.
            for frames in ((7, 1), (1, 7)):
                p.tap(P + ".mc.KING.n1", 150)
                p.add("expect %s.mc.KING.n1 frame %d" % (P, frames[0]), "expect %s.mc.KING.n2 frame %d" % (P, frames[1]))
            p.tap(solve_bar(P + ".mc", "restart"), 300)
            p.add("expect %s.mc.KING.n1 frame 6" % P, "expect %s.mc.KING.n2 frame 2" % P)
        for dial, n in CASKET_TAPS:
            for _ in range(n):
                p.tap(P + ".mc.KING.n%d" % dial, 150)
        p.add("wait 600")
    p.expect("ipuzzle3", 2)
    p.pick(P + ".mc.obj6", 6)
    p.expect("ipuzzle3", 4)
    p.used_up(7)


def lamp(p):
    """Panel a5 (hot route): the bulb in, the lamp lit, the sealed tin taken."""
    p.panel(5)
    p.drop(6, step_clip(5))
    p.expect("puzzle5", 1)
    p.tap(step_clip(5), 1200)
    p.expect("puzzle5", 2)
    p.pick(step_clip(5) + ".obj5", 5)
    p.expect("puzzle5", 3)
    p.close()


def clock(p, skips):
    """Panel a10: the clock case opens, its six dials are set and checked, the music box taken."""
    p.panel(10)
    p.tap(step_clip(10), 1200)
    p.expect("puzzle10", 1)
    p.shot("a10")
    if skips:
        p.skip_in_panel(P + ".n10")
    else:
        if p.probes:
            # A check with any other combination sets every dial back to 3.
            p.tap(step_clip(10) + ".puz65.a1", 150)
            p.add("expect %s.puz65.a1 frame 4" % step_clip(10))
            p.tap(step_clip(10) + ".puz65.w1", 500)
            p.add("expect %s.puz65.a1 frame 3" % step_clip(10))
            p.expect("puzzle10", 1)
        for dial, n in enumerate(CLOCK_CLICKS, 1):
            for _ in range(n):
                p.tap(step_clip(10) + ".puz65.a%d" % dial, 150)
        p.tap(step_clip(10) + ".puz65.w1", 1500)
    p.expect("puzzle10", 2)
    p.pick(step_clip(10) + ".obj10", 10)
    p.expect("puzzle10", 3)
    p.close()


def music_box(p):
    """Window iner2: opened, the gear in, the cartridge out."""
    p.window(10)
    p.tap(P + ".mc", 1200)
    p.expect("ipuzzle2", 1)
    p.drop(4, P + ".mc")
    p.expect("ipuzzle2", 2)
    p.pick(P + ".mc.obj18", 18)
    p.expect("ipuzzle2", 4)
    p.used_up(10)


def fuse_board(p, skips):
    """Panels a12 and a11: the fuses lit, wire and pin taken, the wire through the hatch for the
    crank, the crank on the board for the scarf."""
    p.panel(12)
    p.tap(step_clip(12), 1200)
    p.expect("puzzle12", 1)
    p.shot("a12")
    if skips:
        p.skip_in_panel(P + ".n12")
    else:
        if p.probes:
            # Fuse 4 flips itself and fuse 5, not 3; the restart brings back 1 2 2 1 2 1 2.
            p.tap(step_clip(12) + ".queen.a4", 200)
            p.add("expect %s.queen.a4 frame 2" % step_clip(12), "expect %s.queen.a5 frame 1" % step_clip(12),
                  "expect %s.queen.a3 frame 2" % step_clip(12))
            p.tap(solve_bar(P + ".n12", "restart"), 300)
            p.add("expect %s.queen.a4 frame 1" % step_clip(12), "expect %s.queen.a5 frame 2" % step_clip(12))
        for k in FUSES:
            p.tap(step_clip(12) + ".queen.a%d" % k, 200)
        p.add("wait 1200")
    p.expect("puzzle12", 2)
    p.pick(step_clip(12) + ".obj17", 17)
    p.expect("puzzle12", 3)
    p.pick(step_clip(12) + ".obj16", 16)
    p.expect("puzzle12a", 1)
    p.close()
    p.trade(11, 17, "puzzle11", 1, 11)
    p.trade(12, 11, "puzzle12", 4, 23)


def box_and_fireplace(p):
    """Window iner1: the pin opens the box, the torch lights the fireplace of panel a7, which gives
    the hammer."""
    p.window(12)
    p.drop(16, P + ".mc")
    p.expect("ipuzzle1", 1)
    p.pick(P + ".mc.obj15", 15)
    p.expect("ipuzzle1", 3)
    p.used_up(12)
    p.trade(7, 15, "puzzle7", 1, 9)


def gun_and_chest(p, medium, hot):
    """The cartridge in the gun; in hard mode the frozen chest opens by itself, takes the hook (or
    the rod) and gives the lever."""
    if not medium:
        p.add("expect @level.mov6 visible false")
        p.drop(18, "@level.gun")
        p.expect("puzzle17", 1)
        p.add("wait 1500", "expect %s label a6" % P)
        p.shot("a6")
        p.drop(1, step_clip(6), 2000)
        if hot:
            p.used_up(1)
        else:
            p.given_back(1)
    else:
        p.panel(6)
    p.expect("puzzle6", 1)
    p.pick(step_clip(6) + ".obj14", 14)
    p.expect("puzzle6", 2)
    p.close()
    # The chest's hotspot showed from the gun's shot until its lever was taken.
    p.add("expect @level.mov6 visible false")


def lever_window(p, hot):
    """The lever opens the sealed tin (hot route, window iner6) or the metal case (cold route,
    window iner7): mittens or cocoa."""
    if hot:
        p.window(5)
        p.drop(14, P + ".mc")
        p.expect("ipuzzle6", 1)
        p.pick(P + ".mc.obj24", 24)
        p.expect("ipuzzle6", 3)
        p.used_up(5)
    else:
        p.window(22)
        p.shot("iner7")
        p.drop(14, P + ".mc")
        p.expect("ipuzzle7", 1)
        p.pick(P + ".mc.obj25", 25)
        p.expect("ipuzzle7", 2)
        p.used_up(22)
        p.close_window()


def stuck_man(p, hot):
    """The hammer frees the man stuck in the ice; his story, closed on its last page, lets him walk
    free at the next entry of the workshop, which ends task 1."""
    p.drop(9, "@level.stuck", 2500)
    p.expect("puzzle21", 1)
    if hot:
        p.used_up(9)
    p.add("expect @level.stxt visible true")
    p.shot("story")
    # Left during the story, the level comes back in the workshop, where the man opens it again.
    p.leave("main3", None, "wait 1500", "expect @level.stxt visible true")
    for _ in range(5):
        p.tap("@level.stxt.nextbtn", 400)
    p.tap("@level.stxt.closetextbtn", 1500)
    p.expect("panel1", 1)
    # He walks once the workshop is entered again. (Named bare, the walk out and back is the
    # route's own: a wandering player's walk before it would set him walking first.)
    p.add("expect @level.stuck label rk", "tap main2", "wait 1500", "expect @level label main2",
          "tap main3", "wait 1500", "expect @level label main3", "wait 6000")
    p.expect("ipuzzle9", 1)
    p.expect("tasvar1", 2)


def girl_and_house(p, warm):
    """The scarf and then `warm` (mittens or cocoa) warm the girl; the house thaws and gives the
    chest."""
    p.room("main2")
    p.add("expect @level.girl visible true")
    p.drop(23, "@level.girl", 2500)
    p.expect("puzzle19", 1)
    p.drop(warm, "@level.girl", 3000)
    p.expect("puzzle19", 2)
    p.add("wait 2000")
    p.expect("puzzle20", 1)
    p.pick("@level.home.obj26", 26)
    p.expect("puzzle20", 2)


def chest_and_end(p):
    """Window iner4: the small key opens the chest, whose door key ends task 2 and the level."""
    p.window(26)
    p.drop(8, P + ".mc")
    p.expect("ipuzzle4", 1)
    if p.leaves:
        # Left between task 2's tick page and its answer: the task is shown again and answered, and
        # the level ends.
        p.pick(P + ".mc.obj19", 19, 1200)
        p.expect("tasvar2", 1)
        p.leave("main2")
        p.add("wait 3000")
    else:
        p.pick(P + ".mc.obj19", 19, 2500)
        p.expect("tasvar2", 1)
    p.add("wait 6000")
    p.add("expect @level label cong")
    p.shot("cong")


def ice(p):
    """The cold route's ice: the hammer cracks it (and comes back), the hook opens it, the pouch is
    taken out; the stick's fuse opens the pouch for the iron rod, which breaks the ice for the
    metal case."""
    p.room("main2")
    p.drop(9, "@level.ice", 2500)
    p.expect("puzzle18", 1)
    p.given_back(9)
    p.drop(1, "@level.ice", 2500)
    p.expect("puzzle18", 2)
    p.pick("@level.ice.obj21", 21)
    p.expect("puzzle18", 3)
    p.expect("puzzle31", 1)
    p.room("main1")
    p.pick("@level.stick.obj13", 13)
    p.expect("puzzle4b", 1)
    p.window(21)
    p.shot("iner5")
    p.drop(13, P + ".mc")
    p.expect("ipuzzle5", 1)
    p.pick(P + ".mc.obj20", 20)
    p.expect("ipuzzle5", 3)
    p.used_up(21)


def ice_end(p):
    p.room("main2")
    p.drop(20, "@level.ice", 2500)
    p.expect("puzzle18", 4)
    p.pick("@level.ice.obj22", 22)
    p.expect("puzzle18", 5)


def cellar_and_tower(p, hot, medium=False):
    """The cellar's lantern, wheel and niche and the tower's key lid and clock: the wheel gives the
    cocoa, the lid's keys the cog, which the niche takes for a chest (the map in medium mode), and
    the clock takes the cocoa. On the cold route the iron rod is still in the bag for the ice, and
    the lid leaves it there. A medium game takes this way too, for the niche's map only: its
    girl is warmed with the mittens and its chest comes from the house."""
    p.room("main4")
    p.shot("main4")
    # In hard mode the cellar's way back leads to the workshop, not to the yard; in medium mode to
    # the yard.
    p.add("expect @level.main3 visible %s" % ("false" if medium else "true"),
          "expect @level.main2 visible %s" % ("true" if medium else "false"))
    p.pick("@level.obj28", 28)
    p.expect("puzzle1e", 1)
    p.panel(22)
    p.tap(step_clip(22), 1500)
    p.expect("puzzle22", 1)
    p.pick(step_clip(22) + ".obj25", 25)
    p.expect("puzzle22", 2)
    p.close()
    p.room("main5")
    p.shot("main5")
    p.panel(24)
    p.shot("a24")
    for key, n in enumerate(KEY_PRESSES, 1):
        for i in range(n):
            p.tap(step_clip(24) + ".n%d" % key, 500)
            if p.probes and key == 1 and i == 0:
                p.add("expect %s.n1 frame 1" % step_clip(24))  # from its last frame 3 round to 1
    p.add("wait 1500")
    p.expect("puzzle24", 1)
    p.pick(step_clip(24) + ".obj29", 29)
    p.expect("puzzle24", 2)
    if hot:
        p.used_up(20)
    p.close()
    p.drop(25, "@level.mc25", 3000)
    p.expect("puzzle25", 1)
    p.room("main4")
    p.trade(23, 29, "puzzle23", 1, 27 if medium else 26, 2500)


def play(name, mode, hot=True, skips=False, shots=False, leaves=False, probes=False):
    p = Player(name, shots)
    p.leaves = leaves
    p.probes = probes
    medium = mode == "medium"
    hot = hot or medium
    p.add(*game_title(6, mode, None if medium else "hot" if hot else "cold", skips))
    if leaves:
        p.add("# Left and opened again in each room, with a panel and an item window open, midway through",
              "# each puzzle screen and on its puzzle-complete screen, during the story and between task 2's",
              "# tick page and its answer: each comes back where it was saved, with no view open, and plays on.")
    start(p, mode)
    if skips:
        p.allow_skips()
    answer(p, hot)
    p.leave("main1")
    hall_first(p, medium)
    cabinet(p, medium, skips)
    drawer_and_door(p, medium)
    yard_first(p, hot, skips)
    if hot:
        casket(p, skips)
        p.room("main1")
        lamp(p)
        p.room("main2")
    p.room("main3")
    p.shot("main3")
    p.leave("main3")
    if not medium:
        clock(p, skips)
        music_box(p)
    fuse_board(p, skips)
    p.room("main2")
    p.room("main1")
    box_and_fireplace(p)
    gun_and_chest(p, medium, hot)
    if hot:
        lever_window(p, True)
        p.room("main2")
    else:
        ice(p)
        p.room("main2")
        p.room("main3")
        cellar_and_tower(p, False)
        p.room("main3")
        ice_end(p)
        lever_window(p, False)
    p.room("main3")
    stuck_man(p, hot)
    if not hot:
        p.used_up(9)
    if medium:
        cellar_and_tower(p, True, medium=True)
    girl_and_house(p, 24 if hot else 25)
    chest_and_end(p)
    return p.lines


def scripts():
    yield "hard_hot", play("hard_hot", "hard", hot=True, shots=True, probes=True)
    yield "hard_cold", play("hard_cold", "hard", hot=False, shots=True, probes=True)
    yield "medium", play("medium", "medium", shots=True)
    yield "skips", play("skips", "hard", hot=True, skips=True)
    yield "resume", play("resume", "hard", hot=True, leaves=True)
    yield "resume_cold", play("resume_cold", "hard", hot=False, leaves=True)


# The hint-led games: what each hint mark stands for in level 6 (the glows' hotspots, the
# pointers' things, the hand's drop targets), and the puzzles a text hint solves.
FIRST_ROOM = "main1"
PUZZLE_SCENES = ("zoom51", "zoom52", "zoom53")
TASKS = ("tasvar1", "tasvar2")
HOTSPOTS = {**{k: "mov%d" % k for k in (*range(1, 13), *range(19, 25))}, 56: "obj28"}
# The glows on a room object stand for the item it offers.
OBJECT_GLOWS = {15: ("stick", ("obj12", "obj13")), 14: ("ice", ("obj22",)), 16: ("ice", ("obj21",)),
                17: ("home", ("obj26",))}
POINTERS = {1: [P + ".n1.obj1"], 2: [step_clip(2) + ".zoom51"], 3: [step_clip(2)], 4: [step_clip(2) + ".obj2"],
            5: [step_clip(3) + ".obj3"], 6: [step_clip(3) + ".obj4"], 7: [P + ".but"], 36: [step_clip(5)],
            8: [step_clip(5) + ".obj5"], 9: [step_clip(6) + ".obj14"], 10: [step_clip(7) + ".obj9"],
            11: [step_clip(8)], 12: [step_clip(8) + ".obj7"], 13: [step_clip(9) + ".zoom52"],
            14: [step_clip(9) + ".obj8"], 15: [step_clip(10)], 16: [step_clip(10) + ".obj10"],
            17: [step_clip(11) + ".obj11"], 18: [step_clip(12)], 19: [step_clip(12) + ".obj17"],
            20: [step_clip(12) + ".obj16"], 21: [step_clip(12) + ".obj23"], 22: [P + ".mc.obj15"], 30: [P + ".mc"],
            23: [P + ".mc.obj18"], 24: [P + ".mc"], 25: [P + ".mc.obj6"], 26: [P + ".mc.obj19"],
            27: [P + ".mc.obj20"], 28: [P + ".mc.obj24"], 29: [P + ".mc.obj25"], 90: [P + ".closeBtn"],
            31: ["@level.main2"], 32: ["@level.main1"], 33: ["@level.main3"], 34: ["@level.main2"]}
# Pointers 12 to 14 serve a panel and a room each: a mark per scene, and in the room its way on.
SCENE_POINTERS = {12: {"main4": "@level.main3"}, 13: {"main4": "@level.main5"}, 14: {"main5": "@level.main4"}}
POINTED = {}
HAND_TARGETS = {16: "@level.stick", 19: "@level.gun", 13: step_clip(3), 26: step_clip(4), 17: step_clip(5),
                34: step_clip(6), 14: step_clip(6), 24: step_clip(11), 25: step_clip(12), 29: "@level.ice",
                22: "@level.girl", 21: "@level.stuck", 15: "@level.mc25", 20: P + ".mc", 18: P + ".mc",
                23: P + ".mc", 30: P + ".mc", 28: P + ".mc"}
HAND_MARKS = {}
LOCKS = {}
PUZZLES = {1: "clock", 2: "fuses", 3: "casket", 13: "hexes", 15: "tiles"}
# The hint-led games picture what each closed text hint leaves in view.
TEXT_HINT_SHOTS = True
# Panels whose puzzle's moves fall in one visit -> (the moves' clip, the record key and the value
# that say it is solved).
WANDER_ONE_VISIT = {"iner3": (P + ".mc.KING", "ipuzzle3", 2), "a10": (step_clip(10) + ".puz65", "puzzle10", 2),
                    "a12": (step_clip(12) + ".queen", "puzzle12", 2), "a24": (step_clip(24) + ".n", "puzzle24", 1)}
# The routes the wandering player follows.
WANDER_ROUTES = ("hard_hot", "hard_cold", "medium")
# The tile-swap puzzle's tiles: their number and the sign shown while a swap moves.
WANDER_TILE_SWAPS = {"@level.puzz.a": (9, "@level.puzz.moving")}
# The clock's hint slide, shown once its text hint is closed, has two pages, turned by its pager.
SLIDE1 = "@level.panell.n10.slide1"
AFTER_TEXT_HINT = {1: [
    "expect %s frame 1" % SLIDE1, "expect %s.pager.btnLeft visible false" % SLIDE1,
    "tap %s.pager.btnRight" % SLIDE1, "wait 300",
    "expect %s frame 2" % SLIDE1, "expect %s.pager.btnRight visible false" % SLIDE1,
    "expect %s.pager.btnLeft visible true" % SLIDE1,
    "tap %s.pager.btnLeft" % SLIDE1, "wait 300", "expect %s frame 1" % SLIDE1]}
HINT_LED = [("hint_led_hard_hot", "hard", True), ("hint_led_hard_cold", "hard", False),
            ("hint_led_medium", "medium", True)]


def solutions():
    clock_dials = [taps(step_clip(10) + ".puz65.a%d" % d, 150) for d, n in enumerate(CLOCK_CLICKS, 1) for _ in range(n)]
    casket_dials = [taps(P + ".mc.KING.n%d" % d, 150) for d, n in CASKET_TAPS for _ in range(n)]
    return {"clock": sum(clock_dials, []) + taps(step_clip(10) + ".puz65.w1", 1500),
            "fuses": sum((taps(step_clip(12) + ".queen.a%d" % k, 200) for k in FUSES), []) + ["wait 1200"],
            "casket": sum(casket_dials, []) + ["wait 600"],
            "hexes": sum((taps("@level.puzz1.a%d" % k, 1000) for k in HEX_PRESSES), []) + ["wait 6000"],
            "tiles": sum((taps("@level.puzz.a%d" % a, 200) + taps("@level.puzz.a%d" % b, 1100) for a, b in TILE_SWAPS),
                         []) + ["wait 6000"]}


# The hand's path 17 ends on panel a5's step clip or on a7's, which lie on the same spot.
SHARED_HANDS = {(17, "a7"): step_clip(7)}


def own_move(player, kind, number, view):
    """A glow on a room object stands for the item it offers: the player takes the one shown. A
    hand's path that two panels share ends on the open one's target."""
    if kind == "D" and (number, view) in SHARED_HANDS:
        player.drag_on_hand(SHARED_HANDS[(number, view)], checked=False)
        return True
    if kind != "H" or number not in OBJECT_GLOWS:
        return False
    clip, items = OBJECT_GLOWS[number]
    player.over("@level.BGHintpath_mc.mcHintVis.hintGlow", "@level." + clip)
    for item in items:
        if player.shown("@level.%s.%s" % (clip, item)):
            player.tap("@level.%s.%s" % (clip, item), 1500)
            return True
    raise Lost("the glow on %s offers nothing" % clip)


def own_view(player):
    """The route question: yes takes the hot route."""
    return answer_route(player)


def hint_led_start(mode):
    """From the title into the first room, with hints enough for the whole level; a medium game is
    latched by leaving and starting again."""
    lines = ["wait 8100", "set shell NewTotalKeyCount 3", "tap Titlecontinue",
             "tap playerpopup.p%d" % (2 if mode == "medium" else 1), "set shell NewTotalHintCount 400", "tap levelbtn",
             *open_with_keys(6), "wait 6000"]
    if mode == "medium":
        lines += [*exit_level(False), *latch_medium(6), *open_level(6)[:1], "wait 6000",
                  "expect record _Mediummode true"]
    # The task banner drops and lifts while the route question comes up.
    return lines + ["wait 5000"]
