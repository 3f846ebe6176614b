"""Level 4's playthroughs: a new game from the level selection to the level-complete panel, in
hard mode on each answer of the route question and in medium mode, every panel, item window, dial
lock and puzzle played by its moves, or, with `skips`, the three puzzle screens skipped. The
puzzles' moves come from level4_puzzles.py. The player keeps the bag as the game does (a picked
item goes to slot 1, a used one leaves its slot), so each drag starts on the slot that holds its
item. tools/playthroughs.py writes the scripts from it:

    python3 tools/playthroughs.py --level 4
"""
import importlib
import importlib.util
import os
import sys

from hint_led import answer_route
from play_script import Play, exit_level, latch_medium, mc, open_held_level, open_level, to_levels

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


def solve(puzzle):
    """The taps that solve a puzzle from its start (level4_puzzles.py, beside this module)."""
    return getattr(importlib.import_module("level4_puzzles"), puzzle)()

P = "@level.panell"
# The item kind that opens each item window -> the window's number.
WINDOW_KINDS = {1: 1, 2: 2, 9: 3, 14: 4, 17: 5, 31: 6, 35: 7, 26: 8, 37: 9}
FIRST_ROOM = "main1"

# The dial locks: each dial's presses from its start frames to the answer (9 frames a dial).
A5_PRESSES = [7, 1, 1, 7]      # 3 2 1 3 -> 1 3 2 1
A18_PRESSES = [1, 2, 5, 6]     # 1 1 1 1 -> 2 3 6 7
A35_PRESSES = [2, 8]           # 3 2 -> 5 1, compared at every press
A38_PRESSES = [8, 2, 4, 8]     # 4 2 1 3 -> 3 4 5 2, the dials tapped themselves
# From the tap on the pendant to the moment its flight has brought the player back to the hall
# and the opening's last part plays (it ends about 120 ms later).
PENDANT_LANDED_MS = 770



class Player(Play):
    TAKE_MS = DROP_MS = 1500
    PANEL_MS, WINDOW_MS, CLOSE_MS = 300, 600, 800
    # Level 4's names for opening a panel and an item window.
    open, open_window = Play.panel, Play.window

    def __init__(self, name, mode, yes, skips, shots, leaves):
        route = "" if mode == "medium" else (", the route question answered yes" if yes else
                                             ", the route question answered no")
        title = ("Level 4 in %s mode%s: from the level selection through its rooms, panels, item windows," % (mode, route),
                 "dial locks and %s to the level-complete panel. Written by tools/playthroughs.py --level 4." %
                 ("puzzles, the puzzle screens skipped," if skips else "puzzles, each played by its moves,"))
        super().__init__(4, mode, title, WINDOW_KINDS, FIRST_ROOM)
        self.name = name
        self.medium = mode == "medium"
        self.yes = yes and not self.medium
        self.skips = skips
        self.shots = shots
        self.leaves = leaves

    def page(self, frame, button="closetextbtn", ms=600):
        self.add("expect @level.stxt visible true", "expect @level.stxt frame %d" % frame)
        self.tap("@level.stxt." + button, ms)

    def chunk(self, first, last, ms=1500):
        for frame in range(first, last):
            self.page(frame, "nextbtn", 300)
        self.page(last, ms=ms)

    def ack(self, task):
        """A raised task's tick page, and the shell's answer after it."""
        self.wait(6000)
        self.expect("tasvar%d" % task, 2)

    def lock(self, k, prefix, presses, lock_button=True, ms=1200):
        host = {5: mc(5), 18: mc(18) + ".leo", 35: mc(35) + ".Hey", 38: mc(38) + ".master"}[k]
        self.set_dials([("%s.%s%d" % (host, prefix, dial), n) for dial, n in enumerate(presses, 1)],
                       host + ".lock1" if lock_button else None, 150, ms)

    def moves(self, lines):
        self.add(*lines)

    def leave_with(self, before, scene, *checks):
        """With `leaves`, plays `before` and leaves there (see `leave`)."""
        if self.leaves:
            self.add(*before)
            self.leave(scene, None, *checks)

    def leave(self, scene, back=None, *checks):
        """Level 4 comes back a second after it opens (see Play.leave)."""
        super().leave(scene, back, *checks, settle=1000)


def start(p):
    p.add(*to_levels(p.mode), "expect @shell label selectionLevel")
    if p.skips:
        p.allow_skips()
    if p.leaves:
        p.add("# The level is opened many times: after the first advert none is due again, so that none",
              "# comes between.", "set shell numInterstitialAdsInterval 100000000")
    # The level is opened with keys; the advert its opening shows is closed with a tap, and the
    # level waits for a tap to start.
    p.add(*open_held_level(4), "expect @level label main1")
    if p.medium:
        p.add("# A level is played in medium mode once the shell latched it: leave, latch level 4 and come",
              "# back, which starts it afresh in medium mode.",
              *exit_level(), *latch_medium(4), *open_level(4), "wait 1000", "expect record _Mediummode true",
              "expect @level label main1")
        p.add("# Medium mode has no opening: the first task's banner comes at once.", "wait 5000")
        p.expect("task1", 1)
        p.shot("main1")
        return
    p.add("# The opening: the children walk in, the first story pages, then the route question.")
    p.expect("puzzle50", 1)
    p.shot("opening")
    p.chunk(1, 3)
    p.expect("panel1", 1)
    p.expect("puzzle8b", 1)
    p.add("expect @level.atxt visible true")
    p.shot("route")
    p.leave("main1", None, "wait 1500", "expect @level.atxt visible true")
    p.tap("@level.atxt." + ("hot" if p.yes else "cold"), 600)
    p.expect("puzzle50a", 1)
    p.expect("dynamicgame", "true" if p.yes else "false")
    if p.yes:
        # Left on a story page of the yes route, the hall opens that page again.
        p.leave("main1", None, "wait 1500", "expect @level.stxt visible true", "expect @level.stxt frame 4")
        p.page(4, ms=1500)
        p.expect("puzzle8a", 1)
        p.leave("main1", None, "wait 1500", "expect @level.stxt visible true", "expect @level.stxt frame 5")
        p.page(5, ms=1500)
        p.add("expect @level label main2")
    else:
        p.expect("puzzle8a", 1)
        p.page(9, ms=5000)
        p.expect("task1", 1)


def hall(p):
    """Room main1: the sealed box and its pouch (hard mode), the cabinet, the chest, the shelf and
    the wall mechanism, whose inside gives the hall door's code."""
    if p.medium:
        p.take("@level.obj3", 3)
    else:
        p.take("@level.obj1", 1)
        p.open_window(1)
        p.shot("iner1")
        p.tap(P + ".mc", 1200)
        p.expect("ipuzzle1", 1)
        p.take(P + ".mc.obj2", 2)
        p.used_up(1)
        p.expect("ipuzzle1", 3)
        p.open_window(2)
        p.tap(P + ".mc", 1200)
        p.take(P + ".mc.obj3", 3)
        p.used_up(2)
        p.expect("ipuzzle2", 3)
    p.open(1)
    p.shot("a1")
    p.drop(3, mc(1))
    p.expect("puzzle1", 1)
    p.take(mc(1) + ".obj4", 4)
    p.close()
    p.open(2)
    p.drop(4, mc(2))
    p.take(mc(2) + ".obj6", 6)
    p.expect("puzzle2", 2)
    p.close()
    if not p.medium:
        p.open(4)
        p.take(P + ".n4.obj5", 5)
        p.expect("puzzle4", 1)
        p.close()
    p.open(3)
    p.drop(6, mc(3))
    if not p.medium:
        p.drop(5, mc(3))
    # Medium mode passes the mechanism's second step in memory only.
    p.hard("expect record puzzle3 2")
    p.shot("a3")
    p.close()
    p.open(5)
    p.shot("a5")
    p.lock(5, "n", A5_PRESSES, ms=600)
    p.expect("puzzle5", 1)
    p.add("expect %s visible false" % P, "wait 300")
    p.expect("puzzle5a", 1)
    p.ack(1)
    p.shot("main1_open")


def study(p):
    """Room main2: its story, the switch, the lamp board, the four clues and the picture tiles,
    whose pendant takes the player back to the hall for the opening's last part."""
    if not p.yes:
        p.room("main2")
    p.chunk(6, 8)
    p.expect("panel4", 1)
    p.shot("main2")
    p.leave("main2", None, "wait 500")
    # A game that takes pictures opens the lamp board before the switch, where its cover says
    # what it waits for.
    covered = p.shots
    if covered:
        p.open(7)
        p.tap(mc(7), 1200)
        p.tap(mc(7), 1200)
        p.expect("puzzle7", 2)
        p.shot("a7_covered")
        p.close()
    p.open(6)
    p.tap(mc(6), 500)
    p.add("# The switch turns to its frame 2, on.", "expect %s frame 2" % mc(6))
    p.expect("puzzle6", 1)
    p.close()
    p.open(7)
    if not covered:
        p.tap(mc(7), 1200)
        p.tap(mc(7), 1200)
    p.expect("puzzle7", 2)
    # Left with a panel open, the level comes back in its room with the panel closed; the panel
    # opens again at its first step not done.
    p.leave("main2", None, "wait 500", "expect %s visible false" % P)
    if p.leaves:
        p.open(7)
    p.shot("a7")
    p.moves(solve("lamps"))
    p.expect("puzzle7", 3)
    p.take(mc(7) + ".obj7", 7)
    p.expect("puzzle7", 4)
    p.close()
    # Likewise the picture tiles before their four clues.
    if covered:
        p.open(8)
        p.drop(7, mc(8))
        p.tap(mc(8), 1200)
        p.expect("puzzle8", 2)
        p.shot("a8_covered")
        p.close()
    for k in range(9, 13):
        p.open(k)
        p.tap(mc(k), 1200)
        p.expect("puzzle%d" % k, 1)
        p.close()
    p.open(8)
    if not covered:
        p.drop(7, mc(8))
        p.tap(mc(8), 1200)
    p.expect("puzzle8", 2)
    p.shot("a8")
    p.moves(solve("tiles"))
    p.expect("puzzle8", 3)
    if p.yes:
        # Left while the pendant flies to the bag, before it lands: the study comes back with the
        # pendant still in its panel, to be taken again.
        p.leave_with(["tap %s.obj8" % mc(8), "wait 300"], "main2", "wait 500", "expect %s visible false" % P)
        if p.leaves:
            p.open(8)
    # Left in the pendant's part of the hall's opening (its flight has landed and brought the
    # player back to the hall, the opening's last part not yet ended), the hall plays that part
    # again when the level comes back.
    in_part = p.yes and p.leaves
    p.take(mc(8) + ".obj8", 8, PENDANT_LANDED_MS if in_part else 2500)
    p.expect("puzzle8", 4)
    p.expect("puzzle8d", 1)
    p.add("expect @level label main1")
    if in_part:
        p.expect("puzzle8c", "undefined")
        p.leave("main1", None, "wait 1500")
    if not p.medium:
        p.add("# The pendant brings the player back to the hall, where the opening ends.")
        p.expect("puzzle8c", 1)
        if p.yes:
            p.add("wait 5000")
            p.expect("task1", 1)
            p.leave("main1", None, "wait 500")


def cellar(p):
    """Room main3: its cutscene's first part, the crate, the rack and the tin box, the dark niche,
    the pot and the well (on the no route), the lever and the four-dial safe, the music box, and
    the power box with its sliding puzzle, whose task leads to the cutscene's end."""
    p.room("main3")
    if p.yes:
        p.add("# On the yes route the panels it counts as done show no hotspot, from the first entry on.",
              *("expect @level.mov%d visible false" % k for k in (13, 14, 15, 16, 19)))
    p.add("wait 1000")
    p.expect("puzzle51a", 1)
    if p.yes:
        p.leave("main3", None, "wait 1500", "expect @level.stxt visible true", "expect @level.stxt frame 10")
    p.page(10)
    p.expect("panel6", 1)
    p.shot("main3")
    p.leave("main3", None, "wait 1500")
    if not p.yes:
        p.open(13)
        p.tap(mc(13), 1200)
        p.tap(mc(13), 1200)
        p.take(mc(13) + (".obj10" if p.medium else ".obj9"), 10 if p.medium else 9)
        p.expect("puzzle13", 3)
        p.close()
        if not p.medium:
            p.open(14)
            p.take(P + ".n14.obj11", 11)
            p.close()
            p.open_window(9)
            p.drop(11, P + ".mc")
            p.take(P + ".mc.obj10", 10)
            p.used_up(9)
            p.expect("ipuzzle3", 3)
        p.open(15)
        p.drop(10, mc(15), 2500)
        p.expect("puzzle15", 1)
        p.add("expect %s visible false" % P)
        p.expect("puzzle15a", 1)
        if not p.medium:
            p.open(16)
            p.take(P + ".n16.obj12", 12)
            p.close()
        p.open(19)
        if not p.medium:
            p.drop(12, mc(19))
        p.take(mc(19) + ".obj13", 13)
        p.expect("puzzle19", 2)
        p.close()
    p.open(17)
    p.tap(mc(17), 1200)
    p.expect("puzzle17", 1)
    p.close()
    p.open(18)
    p.tap(mc(18), 1200)
    p.shot("a18")
    p.lock(18, "n", A18_PRESSES)
    p.expect("puzzle18", 2)
    p.take(mc(18) + ".obj14", 14)
    p.take(mc(18) + ".obj15", 15)
    p.expect("puzzle18", 3)
    p.expect("puzzle18a", 1)
    p.close()
    p.leave("main3", None, "wait 1500", "expect %s visible false" % P, "expect record puzzle51a 1")
    p.open_window(14)
    if p.yes:
        # Left with the window open that takes the pendant, the cellar comes back with it closed.
        p.leave("main3", None, "wait 1500", "expect %s visible false" % P)
        if p.leaves:
            p.open_window(14)
    p.shot("iner4")
    p.drop(8 if p.yes else 13, P + ".mc")
    p.take(P + ".mc.obj16", 16)
    p.used_up(14)
    p.expect("ipuzzle4", 3)
    p.open(20)
    p.drop(15, mc(20))
    p.drop(16, mc(20))
    p.expect("puzzle20", 2)
    p.tap(mc(20) + ".zoom51", 1000)
    p.add("expect @level label zoom51")
    p.shot("zoom51")
    p.leave("zoom51")
    if p.skips:
        p.skip_puzzle(1500)
    else:
        p.moves(solve("slider"))
        p.add("expect @level label zoom58", "wait 4000")
    p.add("expect @level label main3", "wait 1000")
    p.expect("puzzle40", 2)
    if p.leaves and p.medium:
        # Left for the stone room before task 2 is answered: the cellar's cutscene, which follows
        # the answer only in the cellar, plays on at the cellar's next entry.
        p.room("main4")
        p.ack(2)
        p.room("main3")
    else:
        p.ack(2)
    p.add("# Task 2 answered: the cellar's cutscene plays on to the Keeper's story.", "wait 2500")
    p.expect("puzzle79b", 1)
    p.shot("cutscene2")
    # Left in the cutscene's story, the cellar opens it again at its first page.
    p.leave("main3", None, "wait 1500", "expect @level.stxt visible true")
    if p.leaves and p.medium:
        p.add("# Task 3, raised with task 2 and not yet answered, shows its tick page as the game resumes.")
        p.ack(3)
    p.page(11, "skipbtn", 2500)
    p.expect("panel7", 1)
    p.expect("puzzle79c", 1)
    p.add("expect @level label main4")
    if p.medium and not p.leaves:
        p.add("# Task 3, raised with task 2, is answered at the next showing of the banner: the task",
              "# button shows its tick page, and its task-completion stage follows.")
        p.expect("tasvar3", 1)
        p.tap("@level.gamebtn.mcGamePlayUI.taskl", 500)
        p.ack(3)


def stone_room(p):
    """Room main4: the gift box, the magnet, the door lock, the door piece, the stone gate with its
    hub puzzle, and the basket."""
    p.shot("main4")
    if not p.medium:
        p.open(21)
        p.take(P + ".n21.obj17", 17)
        p.close()
        p.open_window(17)
        p.leave("main4", None, "wait 500", "expect %s visible false" % P)
        if p.leaves:
            p.open_window(17)
        p.tap(P + ".mc", 1200)
        p.take(P + ".mc.obj18", 18)
        p.take(P + ".mc.obj19", 19)
        p.used_up(17)
        p.expect("ipuzzle5", 3)
        p.take("@level.obj20", 20)
        p.open(22)
        p.drop(18, mc(22))
        p.drop(20, mc(22))
        p.drop(19, mc(22), 2500)
        p.expect("puzzle22", 3)
        p.add("wait 1000")
        p.expect("puzzle22a", 1)
        p.take("@level.mc22.obj26", 26)
        p.open_window(26)
        p.tap(P + ".mc", 1200)
        p.take(P + ".mc.obj39", 39)
        p.used_up(26)
        p.expect("ipuzzle8", 3)
    p.open(23)
    if not p.medium:
        p.drop(39, mc(23))
        p.expect("puzzle23", 1)
    p.tap(mc(23) + ".zoom52", 1000)
    p.add("expect @level label zoom52")
    p.shot("zoom52")
    p.leave("zoom52")
    if p.skips:
        p.skip_puzzle(2500)
    else:
        p.moves(solve("hub"))
        p.add("expect @level label zoom58", "wait 4000")
    p.add("expect @level label main4", "wait 1500")
    p.expect("puzzle23", 2)
    p.expect("puzzle23a", 1)
    p.expect("puzzle25a", 1)
    if not p.medium:
        p.open(27)
        p.take(P + ".n27.obj21", 21)
        p.close()


def workshop(p):
    """Room main5: the machine and the hatch that open the passage, the four parts for the
    socket and its fitting puzzle, the Guard's pairs and the prize case."""
    p.room("main5")
    p.leave("main5", None, "wait 500")
    if not p.medium:
        p.open(28)
        p.drop(21, mc(28))
        p.tap(mc(28), 1200)
        p.expect("puzzle28", 2)
        p.close()
        p.open(29)
        p.tap(mc(29), 2500)
        p.expect("puzzle29", 1)
        p.expect("puzzle28a", 1)
    for kind in (22, 23, 24, 25):
        p.take("@level.obj%d" % kind, kind)
    p.open(30)
    p.tap(mc(30), 1200)
    p.shot("a30")
    for kind in (22, 23, 24, 25):
        p.drop(kind, mc(30))
    p.expect("puzzle30", 2)
    parts = solve("socket_parts")
    if p.leaves and p.medium:
        # Left in the moment the parts are fitted and before the socket's panel opens the prize
        # case: the workshop opens it when the level is opened again.
        while parts[-1].startswith("wait"):
            parts.pop()
        p.moves(parts)
        p.add("wait 360")
        p.expect("puzzle30", 3)
        p.add("expect %s label a30" % P)
        p.leave("main5", None, "wait 1500")
    elif p.leaves and not p.yes:
        # The panel closed in the 300 ms between the last part's fit and the socket's finish,
        # and the workshop left by then: the finish is not lost, the Guard's table opens at the
        # workshop's next entry.
        while parts[-1].startswith("wait"):
            parts.pop()
        p.moves(parts)
        p.add("wait 50")
        p.tap(P + ".but", 50)
        p.room("main4")
        p.expect("puzzle30", 3)
        p.room("main5")
    else:
        p.moves(parts)
        p.expect("puzzle30", 3)
    if not p.medium:
        p.add("wait 1500")
        p.expect("puzzle36a", 1)
        p.tap("@level.oc2.zoom4", 1000)
        p.add("expect @level label zoom4")
        p.shot("zoom4")
        p.leave("zoom4")
        if p.skips:
            p.tap("@level.zm2.skipbtn", 1500)
        else:
            p.moves(solve("duel"))
    p.add("expect @level label main5", "expect %s label a32" % P, "wait 1500")
    p.expect("puzzle32", 1)
    p.take(mc(32) + ".obj27", 27)
    p.expect("puzzle32", 2)
    p.close()


def library(p):
    """Room main6 (hard mode): the bookshelf and its book, the two-dial box, the cupboard, the
    fireplace, the four-dial safe, the vase; in both modes the token board with its grid and the
    card case."""
    p.room("main4")
    p.room("main6")
    p.leave("main6", None, "wait 500")
    if not p.medium:
        p.open(33)
        p.take(P + ".n33.obj31", 31)
        p.close()
        p.open_window(31)
        p.tap(P + ".mc", 1200)
        p.expect("ipuzzle6", 1)
        p.shot("iner6")
        p.close_window()
        p.open(35)
        p.tap(mc(35), 1200)
        p.lock(35, "n", A35_PRESSES, lock_button=False)
        p.expect("puzzle35", 2)
        p.used_up(31)
        p.take(mc(35) + ".obj32", 32)
        p.close()
        p.open(34)
        p.tap(mc(34), 1200)
        p.take(mc(34) + ".obj30", 30)
        p.close()
        p.open(37)
        p.drop(30, mc(37))
        p.expect("puzzle37", 1)
        p.close()
        p.open(38)
        p.tap(mc(38), 1200)
        p.shot("a38")
        p.lock(38, "a", A38_PRESSES)
        p.expect("puzzle38", 2)
        p.take(mc(38) + ".obj34", 34)
        p.close()
        p.open(36)
        p.take(P + ".n36.obj33", 33)
        p.ack(3)
        p.close()
    p.open(39)
    p.expect("puzzle39", 1)
    p.close()
    p.take("@level.obj35", 35)
    p.open_window(35)
    p.shot("iner7")
    if not p.medium:
        p.tap(P + ".mc", 1200)
        for kind in (32, 34, 33):
            p.drop(kind, P + ".mc")
        p.expect("ipuzzle7", 2)
    else:
        p.tap(P + ".mc", 1200)
    p.moves(solve("tokens"))
    p.expect("ipuzzle7", 3)
    p.take(P + ".mc.obj36", 36)
    p.take(P + ".mc.obj37", 37)
    p.used_up(35)
    p.expect("ipuzzle7", 5)
    p.open_window(37)
    p.drop(27, P + ".mc")
    p.take(P + ".mc.obj40", 40)
    p.used_up(37)
    p.expect("ipuzzle9", 3)


def altar(p):
    """The console of main5, then the two stands of main4, which open the altar: its crystal ends
    the level."""
    p.room("main4")
    p.room("main5")
    p.open(31)
    p.drop(36, mc(31))
    p.tap(mc(31), 1200)
    p.drop(40, mc(31))
    p.take(mc(31) + ".obj28", 28)
    p.take(mc(31) + ".obj29", 29)
    p.expect("puzzle31", 4)
    p.close()
    p.room("main4")
    p.open(24)
    p.drop(29, mc(24))
    p.expect("puzzle24", 1)
    p.close()
    p.open(25)
    p.drop(28, mc(25), 2500)
    p.expect("puzzle47", 1)
    p.expect("puzzle24a", 1)
    p.open(26)
    p.shot("a26")
    p.take(P + ".n26.mc26.obj38", 38)
    p.add("# The crystal raises the last task, whose answer ends the level (its record is cleared).")
    p.expect("tasvar4", 1)
    p.add("# An advert may come before the level-complete panel.", "wait 15000", "expect @level label cong")
    p.shot("cong")


def play(name, mode, yes=False, skips=False, shots=False, leaves=False):
    p = Player(name, mode, yes, skips, shots, leaves)
    start(p)
    if p.yes:
        study(p)
        hall(p)
    else:
        hall(p)
        study(p)
    cellar(p)
    stone_room(p)
    workshop(p)
    library(p)
    altar(p)
    return p.lines


# The hint-led games: what each hint mark stands for in level 4 (the glows' hotspots, the
# pointers' things, the hand's drop targets), the dial locks a text hint solves, and the puzzles
# a text hint solves.
FIRST_ROOM = "main1"
PUZZLE_SCENES = ("zoom51", "zoom52")
HINT_BUTTONS = {"zoom4": "@level.zm2.fhint"}
TASKS = ("tasvar1", "tasvar2", "tasvar3", "tasvar4")
HOTSPOTS = {**{k: "mov%d" % k for k in range(1, 40)}, 50: "obj1", 51: "obj20", 52: "obj22", 53: "obj23",
            54: "obj24", 55: "obj25", 56: "obj35"}
W = P + ".mc"
POINTERS = {1: [mc(1) + ".obj4"], 2: [mc(2) + ".obj6"], 3: [P + ".n4.obj5"], 70: [mc(5) + ".lock1"],
            4: [W + ".obj2", W], 5: [W], 6: [W + ".obj3"], 7: [mc(6)], 8: [mc(7)], 9: [mc(7) + ".obj7"],
            10: [mc(8)], 11: [mc(8) + ".obj8"], 12: [mc(9)], 14: [mc(13)],
            26: [mc(13) + ".obj9", mc(13) + ".obj10", mc(13)], 23: [P + ".n14.obj11"], 24: [P + ".n16.obj12"],
            25: [mc(17)], 15: [mc(18)], 66: [mc(18) + ".leo.lock1"], 16: [mc(18) + ".obj14"], 17: [mc(18) + ".obj15"],
            18: [mc(19) + ".obj13"], 19: [mc(20) + ".zoom51"], 20: [W + ".obj10"], 21: [W + ".obj16"],
            27: [P + ".n21.obj17"], 29: ["@level.mc22.obj26"], 30: [P + ".n26.mc26.obj38"], 31: [P + ".n27.obj21"],
            32: [mc(29)], 33: [mc(28)], 34: [mc(30)], 35: [mc(31)], 36: [mc(31) + ".obj28"], 37: [mc(31) + ".obj29"],
            38: [mc(32) + ".obj27"], 39: [P + ".n33.obj31"], 40: [mc(34)], 41: [mc(34) + ".obj30"], 42: [mc(35)],
            69: [mc(35) + ".obj32"], 43: [P + ".n36.obj33"], 44: [mc(38)], 68: [mc(38) + ".master.lock1"],
            45: [mc(38) + ".obj34"], 46: [W], 47: [W + ".obj18", W + ".obj19"], 48: [W], 49: [W],
            50: [W + ".obj36"], 51: [W + ".obj37"], 52: [W], 53: [W + ".obj39"], 54: [W + ".obj40"],
            81: ["@level.main3"], 82: ["@level.main1"], 83: ["@level.main4"], 84: ["@level.main5"],
            85: ["@level.main4"], 86: ["@level.main4"], 87: ["@level.oc2.zoom4"], 88: ["@level.main6"], 89: ["@level.main5"],
            90: [P + ".closeBtn"]}
# Pointers whose mark lies on the window or step clip that holds what is tapped.
POINTED = {4: W, 26: mc(13), 47: W}
HAND_TARGETS = {11: mc(1), 12: mc(2), 13: mc(3), 15: mc(8), 16: mc(15), 17: mc(19), 18: mc(20), 19: mc(20),
                22: mc(22), 23: mc(22), 24: mc(22), 25: mc(23), 26: mc(24), 27: mc(28), 28: mc(30), 29: mc(30),
                30: mc(30), 31: mc(30), 32: mc(31), 33: mc(37), 20: W, 21: W, 34: W, 35: W, 36: W, 37: W}
HAND_MARKS = {}
LOCKS = {}
PUZZLES = {2: "lamps", 3: "tiles", 7: "socket_parts", 8: "tokens", 14: "slider", 16: "hub", 10: "duel"}
# A text hint's number -> its panel's lock: the buttons ("n") or the dials themselves ("a"), the
# dials' frames at the answer, and whether an open button tries it (else every press does).
TEXT_HINT_LOCKS = {1: (mc(5), "n", [1, 3, 2, 1], True), 4: (mc(18) + ".leo", "n", [2, 3, 6, 7], True),
                   5: (mc(35) + ".Hey", "n", [5, 1], False), 6: (mc(38) + ".master", "a", [3, 4, 5, 2], True)}
# The hint-led games picture what each closed text hint leaves in view.
TEXT_HINT_SHOTS = True
# The routes the wandering player follows.
WANDER_ROUTES = ("hard_no", "hard_yes", "medium")
# Panels whose puzzle's moves fall in one visit -> (the moves' clip, the record key and the value
# that say it is solved), and the targets that take their items in any order.
WANDER_ONE_VISIT = {"a7": (mc(7) + ".puzx1", "puzzle7", 3), "a8": (mc(8) + ".puz2", "puzzle8", 3),
                    "a30": (mc(30) + ".puz4", "puzzle30", 3), "iner7": (P + ".mc.puz41", "ipuzzle7", 3)}
WANDER_ANY_ORDER = {("iner7", P + ".mc"): {32, 34, 33}, ("a30", mc(30)): {22, 23, 24, 25}}
# The pendant opens the music box and the gift box in place of the bucket and the tap.
WANDER_ALSO_TAKES = {("iner4", P + ".mc"): {8}, ("iner5", P + ".mc"): {8}}
HINT_LED = [("hint_led_medium", "medium", False), ("hint_led_hard_no", "hard", False),
            ("hint_led_hard_yes", "hard", True)]


def solutions():
    out = {name: solve(name) for name in ("lamps", "tiles", "socket_parts", "tokens", "duel")}
    # A solved puzzle screen goes on through its puzzle-complete screen.
    out.update({name: solve(name) + ["wait 4000"] for name in ("slider", "hub")})
    return out


def own_move(player, kind, number, view):
    """A text hint names a dial lock's answer: close the hint and turn each dial to it. The hall's
    glow on its first item stands on the cabinet key in medium mode; the workshop's pointer 90 is
    the way back to the stone room; pointer 12 is the clue of the clue panel open; pointer 21 in
    panel a23 is its way into the hub; the hand's
    path 26 in panel a25 ends on its own stand."""
    if kind == "H" and number == 50 and player.shown("@level.obj3"):
        player.tap("@level.obj3")
        return True
    if kind == "P" and number == 90 and view == "main5":
        player.tap("@level.main4")
        return True
    if kind == "P" and number == 12 and view in ("a10", "a11", "a12"):
        player.over("@level.FreeZoomHintpath_mc.mcHintVis.hintGlow", mc(int(view[1:])))
        player.tap(mc(int(view[1:])))
        return True
    if kind == "P" and number == 21 and view == "a23":
        player.over("@level.FreeZoomHintpath_mc.mcHintVis.hintGlow", mc(23) + ".zoom52")
        player.tap(mc(23) + ".zoom52")
        return True
    if kind == "D" and number == 26 and view == "a25":
        slot = player.blinking_slot()
        player.g.send("wait 1200")
        player.act("drag %s %s" % ("@level.mcContent.mcContainer.i%d" % slot, mc(25)), 1500)
        return True
    if kind != "T" or number not in TEXT_HINT_LOCKS:
        return False
    player.close_text_hint(number)
    host, buttons, answer, lock_button = TEXT_HINT_LOCKS[number]
    for dial, frame in enumerate(answer, 1):
        player.turn_dial("%s.a%d" % (host, dial), "%s.%s%d" % (host, buttons, dial), frame, 150)
    if lock_button:
        player.tap(host + ".lock1", 1200)
    else:
        player.g.send("wait 1200")
    return True


def own_view(player):
    """The route question of the hall's opening, answered as the game asks it; the first task's
    banner, which holds the input while it drops and lifts, waited out."""
    banner = player.g.read("@level.taskcompl")
    if banner["visible"] and banner["y"] > -400:
        player.g.send("wait 2000")
        return True
    return answer_route(player, 1500)


def hint_led_start(mode):
    """From the title into the hall, with hints enough for the whole level; a medium game is
    latched by leaving and starting again."""
    lines = [*to_levels(mode, "set shell NewTotalHintCount 400", "set shell NewTotalSkipCount 20"), *open_held_level(4)]
    if mode == "medium":
        lines += [*exit_level(False), *latch_medium(4), *open_level(4), "wait 1000", "expect record _Mediummode true",
                  "wait 5000"]
    return lines


def scripts():
    # The games are written once every puzzle's moves are known.
    if importlib.util.find_spec("level4_puzzles") is None:
        return
    yield "hard_no", play("hard_no", "hard", yes=False, shots=True)
    yield "hard_yes", play("hard_yes", "hard", yes=True)
    yield "medium", play("medium", "medium", shots=True)
    yield "skips", play("skips", "hard", skips=True)
    yield "resume", play("resume", "hard", leaves=True)
    yield "resume_yes", play("resume_yes", "hard", yes=True, leaves=True)
    yield "resume_medium", play("resume_medium", "medium", leaves=True)
