"""A play script written as a player plays a level: taps, item pick-ups and drags, rooms and
panels, each with the wait a player leaves after it. The bag is followed as the game fills it
(the newest item in slot 1, the bag closing up when an item is used), so that every drag starts
from the slot the item is in. The steps the levels share are written here once: the ways into a
level and out of it (keys, adverts, leaving and coming back, the medium-mode latch), panels and
item windows, the skips; each level's player sets its own waits for them. What the steps mean for
one level (its rooms, panels and item windows) comes from that level's own module in
tools/playthroughs/.
"""

BAG = "@level.mcContent.mcContainer.i%d"
SLOTS_IN_VIEW = 10
# The wait after a room is entered: longer than the gap in which the stage takes a press at the
# same place as the second half of a double click.
ROOM_WAIT = 700
WINDOW = "@level.panell.mc"  # the item window's content


class Lines(list):
    """A play script's lines, with what the player meant by some of them, for the wandering player
    (wandering.py): `bags[i]` is the bag as the player holds it before line i, `openable` the items
    that open an item window (a press opens it, a drag does not move them), and `notes[i]` says
    what line i starts: ("drop", kind, target, removed) for an item's drag,
    ("dials", [(button, taps)], check) for a lock's dials set in order and `check` tapped (None
    where the lock opens by itself), ("order", [button], [every button]) for a press-order puzzle's
    buttons pressed in their order, ("panels", [(start, end)], key, value) for panels done one after
the other that the player may do in any order, whose last alone brings record `key` to `value`;
each ending at the line `notes[i][-1]`."""

    def __init__(self, lines=()):
        super().__init__()
        self.bags = []
        self.notes = {}
        self.openable = set()
        for line in lines:
            self.add(line, ())

    def add(self, line, bag):
        self.bags.append(tuple(bag))
        self.append(line)


def mc(k):
    """Panel a<k>'s step clip."""
    return "@level.panell.n%d.mc%d" % (k, k)


def step(k):
    """The clip nested in panel a<k>'s step clip, where levels 2, 3, 5 and 6 drop items on a panel
    and tap its moves."""
    return mc(k) + ".mc%da" % k


def save_file(level):
    """The save file that holds a level's record, ten levels to a file."""
    bucket = 0 if level <= 10 else (level - 1) // 10
    return "File%dto%d.conf" % (10 * bucket + 1, 10 * bucket + 10)


def to_levels(mode, *settings):
    """From the title to the level selection, choosing the mode in the player's first question; the
    `settings` lines (shell values set, comments) go just before the level selection opens."""
    return ["wait 8100", "tap Titlecontinue", "tap playerpopup.p%d" % (2 if mode == "medium" else 1), *settings,
            "tap levelbtn"]


def open_level(level):
    """A tap on the level's button on the level selection, and the wait while it loads."""
    return ["tap mMc2.levePanel.TotalLevel.L%d" % level, "wait 2100"]


def open_with_keys(level):
    """A tap on a locked level's button on the level selection, and on the access panel's button
    that opens it with keys."""
    return ["tap mMc2.levePanel.TotalLevel.L%d" % level, "wait 500", "tap cantUse_Panel.cbtn"]


def open_held_level(level):
    """`open_with_keys` for a level whose opening shows an advert: the level waits behind it, and
    starts when the advert has closed by itself (a player cannot tap the game under it)."""
    return [*open_with_keys(level), "wait 6000"]


def exit_level(checked=True):
    """From a level through its exit panel to the level selection (`checked`: the script checks
    that it is there)."""
    return ["key back", "tap exit_btn", *(["expect @shell label selectionLevel"] if checked else [])]


def latch_medium(level):
    """What the shell holds once a level was played in medium mode: that level, opened again,
    starts afresh in medium mode."""
    return ["set shell Defaultmode true", "set shell chap1num %d" % level]


def medium_restart(level):
    """A game of a level started in hard mode, left for the level selection and latched there in
    medium mode, said in the script; the level is opened again after it."""
    return ["# A level is played in medium mode once it was played and the shell latched it: leave,",
            "# latch level %d and come back, which starts it afresh in medium mode." % level,
            *exit_level(), *latch_medium(level)]


def solve_bar(host, button):
    """A button ("rules", "restart" or "skip") of the solve bar under the in-panel puzzle of the clip
    `host`."""
    return "%s.solveUI2.solveUI1.n%d" % (host, ("rules", "restart", "skip").index(button) + 1)


class Play:
    # The waits after an item is taken, after one is dropped, after a panel or an item window is
    # opened and after a panel is closed, where a step names none.
    TAKE_MS = 900
    DROP_MS = 400
    PANEL_MS = WINDOW_MS = CLOSE_MS = 200

    def __init__(self, level, mode, title, windows, first_room):
        """`windows`: the item kind that opens each item window -> the window's number."""
        self.level = level
        self.mode = mode
        self.windows = windows
        self.lines = Lines("# " + l for l in title)
        self.lines.openable.update(windows)
        self.bag = []
        self.name = None  # the game's name, which its pictures carry
        self.shots = False  # True for every picture, or the names of the ones this game takes
        self.leaves = False  # whether `leave` leaves the level and comes back
        self.seen = {first_room}
        self.full_at = None  # the line at which the bag first held more than its bar shows

    def add(self, *lines):
        for line in lines:
            self.lines.add(line, self.bag)

    def note(self, *what):
        """What the next line starts, for the wandering player (Lines)."""
        self.lines.notes[len(self.lines)] = what

    def set_dials(self, taps, check, tap_ms, check_ms):
        """A lock's dials, each tapped its number of times in `taps` ((button, count)), then its
        `check` button (None where the lock opens by itself, `check_ms` waited instead)."""
        start = len(self.lines)
        for button, count in taps:
            for _ in range(count):
                self.tap(button, tap_ms)
        if check:
            self.tap(check, check_ms)
        elif check_ms:
            self.wait(check_ms)
        self.lines.notes[start] = ("dials", list(taps), check, len(self.lines))

    def hard(self, *lines):
        """Lines checked in hard mode only (medium mode's presets pass many of these steps)."""
        if self.mode != "medium":
            self.add(*lines)

    def wait(self, ms):
        self.add("wait %d" % ms)

    def pictured(self, what):
        return self.shots is True or bool(self.shots and what in self.shots)

    def shot(self, what):
        """A picture of the screen and every text drawn on it, when the game takes this one."""
        if self.pictured(what):
            name = what if self.name is None else self.name + "_" + what
            self.add("screenshot level%d_%s.png" % (self.level, name), "dump screen")

    def slot(self, kind):
        return BAG % (self.bag.index(kind) + 1)

    def expect(self, key, value):
        """A value of the level's record."""
        self.add("expect record %s %s" % (key, value))

    def used_up(self, kind):
        """An item the game took from the bag by itself."""
        if kind in self.bag:
            self.bag.remove(kind)

    def given_back(self, kind):
        """An item the game put back at the bag's end."""
        if kind not in self.bag:
            self.bag.append(kind)

    # What the player does.
    def tap(self, path, ms=300):
        self.add("tap " + path)
        self.wait(ms)

    def swap_second(self, second, ms, sign=None):
        """The second tap of a tile swap and `ms` of waiting; with `sign`, the puzzle's moving sign
        is seen while the two tiles glide and taps wait, and gone at the end."""
        if not sign:
            return self.tap(second, ms)
        self.tap(second, 300)
        self.add("expect %s visible true" % sign)
        self.wait(ms - 300)
        self.add("expect %s visible false" % sign)

    def moves(self, moves):
        for path, ms in moves:
            self.tap(path, ms)

    def take(self, path, kind, ms=None):
        self.add("tap " + path)
        self.bag.insert(0, kind)
        self.wait(self.TAKE_MS if ms is None else ms)
        if len(self.bag) > SLOTS_IN_VIEW + 1 and self.full_at is None:
            self.full_at = len(self.lines)

    def drop(self, kind, target, ms=None):
        self.note("drop", kind, target, True)
        self.add("drag %s %s" % (self.slot(kind), target))
        self.bag.remove(kind)
        self.wait(self.DROP_MS if ms is None else ms)

    def room(self, name):
        # The way on often lies where the way in was: the next tap waits out a double click's gap.
        self.tap("@level." + name, ROOM_WAIT)
        self.add("expect @level label " + name)
        if name not in self.seen:
            self.seen.add(name)
            self.shot(name)

    def panel(self, k, ms=None):
        self.tap("@level.mov%d" % k, self.PANEL_MS if ms is None else ms)
        self.add("expect @level.panell label a%d" % k)

    def close(self):
        self.tap("@level.panell.but", self.CLOSE_MS)

    def allow_skips(self):
        """Skips enough for every puzzle screen of the level, each spent without the shell asking first."""
        self.add("set shell NewTotalSkipCount 20", "set shell dontshow_skipvar true")

    def skip_puzzle(self, ms=600):
        """The skip button of the puzzle screen that is open; its price label reads what a puzzle
        screen's skip charges."""
        self.add("expect @level.puzzlebtn.puzzle_design.skipbtn.txt.txt text -5")
        self.tap("@level.puzzlebtn.puzzle_design.skipbtn", ms)

    def skip_in_panel(self, host, ms=1500):
        """The skip button of the in-panel puzzle of the clip `host`; its price label reads what a
        skip charges outside the puzzle screens."""
        self.add("expect %s.txt.txt text -2" % solve_bar(host, "skip"))
        self.tap(solve_bar(host, "skip"), ms)

    def search(self, k, kind, drop=None):
        """Opens panel a<k>, taps its step clip (or drops the item `drop` on it), takes the item
        `kind` it gives and closes it."""
        self.panel(k)
        if drop is None:
            self.tap(self.mc(k))
        else:
            self.drop(drop, self.mc(k))
        self.take("%s.obj%d" % (self.mc(k), k), kind)
        self.close()

    def window(self, kind):
        self.tap(self.slot(kind), self.WINDOW_MS)
        self.add("expect @level.panell label iner%d" % self.windows[kind])

    def close_window(self, ms=800):
        """The open item window's close button."""
        self.tap("@level.panell.closeBtn", ms)

    def used(self, kind):
        """An item window's opening item leaves the bag once the window is done."""
        self.bag.remove(kind)

    def mc(self, k):
        return mc(k)

    def panels_any_order(self, key, value, blocks):
        """Panels the player may do in any order, each block adding one's lines, in the order
        given; only the last of them brings record `key` to `value`."""
        start = len(self.lines)
        spans = []
        for block in blocks:
            begin = len(self.lines)
            block()
            spans.append((begin, len(self.lines)))
        self.lines.notes[start] = ("panels", spans, key, value, len(self.lines))

    def press_order(self, order, buttons, ms):
        """A press-order puzzle's `buttons` pressed in their `order`."""
        start = len(self.lines)
        for button in order:
            self.tap(button, ms)
        self.lines.notes[start] = ("order", list(order), list(buttons), len(self.lines))

    def dials(self, k, prefix, turns):
        self.set_dials([("%s.%s%d" % (self.mc(k), prefix, dial), count) for dial, count in enumerate(turns, 1)],
                  self.mc(k) + ".lock1", 120, 900)

    def story(self, pages):
        """Reads a story chunk of `pages` pages to its end and closes it."""
        for _ in range(pages - 1):
            self.tap("@level.stxt.nextbtn")
        self.tap("@level.stxt.closetextbtn", 500)

    def wait_ack(self, task, ms=6000):
        """A task's goal reached: its record key raised, then acknowledged once its stage ends."""
        self.expect("tasvar%d" % task, 1)
        self.wait(ms)
        self.expect("tasvar%d" % task, 2)

    def leave_and_return(self, scene, back=None, settle=0):
        """Leaves the level through the exit panel and opens it again from the level selection,
        where it comes back on its saved scene (or, for a scene that goes on by itself, on `back`,
        `settle` ms later)."""
        self.add(*exit_level(), "expect file %s Game%d.labelname %s" % (save_file(self.level), self.level, scene),
                 *open_level(self.level))
        if settle:
            self.wait(settle)
        self.add("expect @level label " + (back or scene))

    def leave(self, scene, back=None, *checks, settle=0):
        """With `leaves`, leaves the level and comes back (`leave_and_return`), where the `checks`
        hold."""
        if self.leaves:
            self.leave_and_return(scene, back, settle)
            self.add(*checks)


def game_title(level, mode, answer, skips):
    """The opening comment of a new game: its mode, the route question's `answer` (None where it
    asks none) and how its puzzles are played."""
    route = "" if answer is None else ", the route question answered " + answer
    return ["# Level %d in %s mode%s: from the level selection through its rooms, panels, item windows and" %
            (level, mode, route),
            "# %s to the level-complete panel. Written by tools/playthroughs.py --level %d." %
            ("puzzles, each skipped," if skips else "puzzles, each played by its moves,", level)]


def actions(lines):
    """A playthrough's lines without its comments and screen pictures, for a script built on it."""
    return [l for l in lines if l and not l.startswith("#") and not l.startswith("screenshot") and l != "dump screen"]


def taps(path, ms):
    """A tap and the wait after it, as script lines."""
    return ["tap " + path, "wait %d" % ms]


def move_lines(moves):
    """A list of (what is tapped, the wait after it) as script lines."""
    return [line for path, ms in moves for line in taps(path, ms)]


class PacedPlay(Play):
    """A game of a level whose views take their time (levels 3 and 7), named for its pictures: a
    window opens a while after its item's tap, and a panel's close and a room's entry are waited
    out before the next tap; every room entered is pictured."""
    CLOSE_MS = 800

    def __init__(self, level, first_room, name, shots):
        super().__init__(level, "", [], {}, first_room)
        self.name = name
        self.shots = shots

    def open_window(self, kind, label):
        self.lines.openable.add(kind)
        self.tap(self.slot(kind), 600)
        self.add("expect @level.panell label " + label)

    def room(self, name):
        self.tap("@level." + name, 1500)
        self.add("expect @level label " + name)
        self.shot(name)
