"""Level 5's playthroughs: a new game from the level selection to the level-complete panel in
hard mode on each answer of the route question, every mini-game and the search played by its
moves. The player keeps the bag as the game does (a picked item goes to slot 1), so each drag
starts on the slot that holds its item."""

from play_script import SLOTS_IN_VIEW, Play, open_level, to_levels

L = "@level."
P = "@level.panell"
W = "@level.panell.mc"
HUD = "@level.gamebtn.mcGamePlayUI."

# No hint-led games yet.
HINT_LED = []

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


def mc(k):
    return "%s.n%d.mc%d.mc%da" % (P, k, k, k)


class Level5(Play):
    def __init__(self, name, mode, title):
        super().__init__(5, mode, title, WINDOWS, "main1")
        self.name = name
        self.bag = [39]

    def shot(self, what):
        if self.shots:
            self.add("screenshot level5_%s_%s.png" % (self.name, what), "dump screen")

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

    def given(self, kind):
        """A tool given back into the first free slot."""
        if kind not in self.bag:
            self.bag.append(kind)

    def gone(self, kind):
        if kind in self.bag:
            self.bag.remove(kind)

    def wheels(self, clip, presses):
        for k, n in enumerate(presses, 1):
            for _ in range(n):
                self.tap("%s.n%d" % (clip, k), 120)


def start(p):
    p.add(*to_levels(p.mode), "expect @shell label selectionLevel", "tap mMc2.levePanel.TotalLevel.L5", "wait 500",
          "tap cantUse_Panel.cbtn", "wait 2500", "tap popupMc", "wait 2500", "tap MC1.heldLevel", "wait 1000",
          "expect @level label main1", "expect @level.stxt visible true")
    p.shot("story")
    for _ in range(4):
        p.tap(L + "stxt.nextbtn", 400)
    p.tap(L + "stxt.closetextbtn", 500)
    p.expect = lambda key, value: p.add("expect record %s %s" % (key, value))
    p.expect("panel1", 1)
    # The girl walks in with the lantern's twin and the first task's banner drops.
    p.wait(6000)
    p.expect("puzzle58a", 1)
    p.bag.insert(0, 40) if False else p.given(40)
    p.shot("main1")


def hall_first(p, static):
    p.take(L + "rope", 1)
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
        p.given(1)


def garden_cloth(p):
    p.room("main2")
    p.take(L + "shoot", 6)
    p.window(6)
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
    p.given(2)


def kitchen_fans(p):
    p.room("main3")
    p.panel(9)
    p.tap(mc(9) + ".t1", 1500)
    p.take(mc(9) + ".redfan", 18)
    p.close()
    p.window(13)
    p.expect("ipuzzle3", 1)
    p.tap(P + ".closeBtn", 300)
    p.window(11)
    p.drop(2, W + ".hit", 1500)
    p.take(W + ".b1", 20)
    p.take(W + ".b2", 21)
    p.used(11)
    p.given(2)
    p.window(18)
    for kind in (21, 20, 16, 17):
        p.drop(kind, W + ".hit", 1200)
    p.take(W + ".panball", 22)
    p.used(18)
    p.gone(13)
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
    p.given(1)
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


def scripts():
    p = Level5("hall", "hard", ["Level 5 in hard mode on the static route (the route question answered yes), from the",
                                "level selection through the hall, garden and kitchen to the front door and the first",
                                "task's acknowledgement.", "levels: @built/level5", "game: quorlin"])
    p.shots = True
    start(p)
    hall_first(p, True)
    garden_cloth(p)
    kitchen_first(p)
    hammer(p)
    kitchen_fans(p)
    hall_door(p)
    return [("hall", p.lines)]
