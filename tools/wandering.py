"""A new game of a level played by a wandering player: it follows one of the level's routes (its
playthrough's lines, with the bag and the meaning of its drags and locks, play_script.Lines) on the
built game, headless, a line at a time, but wanders the way a curious player does, at points a
seed picks: walks into a room it came from and back; leaves the level for the level selection and opens it again; steps out of a puzzle
screen as soon as it is in and goes back; sends the game to the background and brings it back;
offers a drop target an item it does not take; sets a lock's dials in another order, with each
dial one short first where a lock has a button to try it; lays the items of a target that takes
several in another order; taps on nothing in a hidden-object search, up to its "Too many misses"
notice, and enters it again; taps a tile of a tile-swap puzzle twice; holds an item from the bag
over each of the HUD's keep-out zones. Every tap it makes lands only where a player's could (the
runner refuses the rest), and after each detour it checks that the game stands where it stood.
At every close-up panel and item window it visits, after each step it takes there, it closes
the view and opens it again the way it was opened, and checks that the reopening moved nothing
in the level's save record, nor in what the view shows (each of its parts in the level's movie,
shown or hidden); after each walk through rooms and each return to the level it checks the same
of the room it comes back to. A part shown or hidden only until the view or room is built again
from the counters is a fault a player would see. The game must still reach its end: where it does not, the level has a
fault, and the lines sent are a play script that shows it. It also says which views it saw and
could not open again (`views`): a run fails on a view it never opened again, unless the view's
way in went with its first closing.

A level's module gives WANDER_ROUTES (the names of its scripts that are routes), and where it has
them: WANDER_ONE_VISIT (panels whose puzzle starts afresh at each opening until it is solved ->
(the clip its moves start with, the record key and the value that say it is solved)),
WANDER_ANY_ORDER ((panel or window, target) -> the items it takes in any order),
WANDER_ALSO_TAKES ((panel or window, target) -> the items it takes in place of the route's),
WANDER_WAYS_BACK (the doors (room, room) that stand open from the start, which a puzzle screen's back
button may need before the route walked through them), WANDER_ROOM_EVENTS (a record key a
room's own animation raises after a panel closes, at the room's refresh or while the panel is
opened again -> the counter and the value from which it is due), WANDER_SEARCHES (a hidden-object search's scene -> its clip and whether its
miss count starts afresh at each entry rather than being kept) and WANDER_TILE_SWAPS (the tiles'
path up to their number in a tile-swap puzzle -> the number of tiles and the clip shown while a
swap moves, None where the swap is at once) and WANDER_PICTURE_ASIDE (a room -> the parts whose
look a room object's own step sets for the rest of the visit, which the room's entry sets
otherwise by the level's rules; the room pictures pass over them).
"""
import json
import os
import random

from hint_led import RESTLESS, Game, Lost
from play_script import BAG, SLOTS_IN_VIEW, open_level

PANEL = "@level.panell"
# How often, at each step a player could stop at, each detour is taken.
RATES = {"background": 0.02, "room": 0.08, "leave": 0.015, "puzzle": 0.5, "wrong_item": 0.5,
         "dials": 1.0, "order": 1.0, "wrong_press": 1.0, "misses": 0.7,
         "tap_twice": 0.3, "guard": 0.15}
# Record keys that a detour may change by itself: the clock, the saved scene and the save stamp,
# the hint mark's last item and the drawn bag's first frame.
DETOUR_KEYS = RESTLESS | {"invFrameHint"}


# How deep below a room's own clips, and below the panel overlay, the pictures look.
ROOM_DEPTH = 2
PANEL_DEPTH = 5


def movie_symbols(number):
    """The installed level movie's symbols by class: what each clip holds on each of its frames."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "levels",
                        "Pellimor_%d" % number, "movie.json")
    with open(path) as f:
        return {s["class"]: s for s in json.load(f)["symbols"]}


def on_frame(child, frame):
    """Whether a child of a clip's symbol is there at the clip's frame."""
    frames = child.get("frames")
    if frames is None:
        return True
    return frame in (frames if isinstance(frames, list) else [frames])


class Fault(Exception):
    """The level could not be finished, or stood elsewhere after a detour."""


# Taps the route makes on what a detour must not come between: story pages, the route question,
# cutscenes.
ASIDE = ("@level.stxt", "@level.atxt", "@level.cutsc")


# What a player taps and drags in a panel or window, which closing it and opening it again keeps
# (a HUD button opens what lies over the panel, which closing it takes away), and the story pages
# a step of the panel shows over it.
INSIDE = ("@level.panell", "@level.mov", BAG[:-2], "@level.stxt")


# The level's end, which the player waits for a while.
END = "expect @level label cong"
END_WAIT_MS = 30000
LEVEL_SETTLE_MS = 4500  # the wait after a level opens again, before the player goes on
INPUT_HELD_MS = 12000  # the longest the game may hold the input (a task banner's drop and lift)
AD_INTERVAL_MS = 24 * 3600 * 1000
AD_LAST_SEEN_MS = 10 ** 15  # far on: no interstitial is due


# A search's miss count at its start, in hard and in medium mode, and how long its "Too many misses"
# notice holds the search (its 250 ms delay and its play to "a2").
MISSES = {False: 5, True: 10}
MISS_NOTICE_MS = 3500
BACK = "@level.puzzlebtn.puzzle_design.downbtn"
# The HUD's keep-out zones down its right side, where an item held from the bag goes back.
GUARDS = ["@level.gamebtn.mcGamePlayUI.hit%d" % k for k in range(1, 5)]

# The restart buttons of the solve bar under an in-panel puzzle and of a puzzle screen.
RESTARTS = (".solveUI1.n2", ".puzzle_design.resetbtn")


def action(line):
    return line.split(" ", 1)[0] in ("tap", "drag", "press", "key")


class Wanderer:
    def __init__(self, game, level, number, lines, rng, openable):
        self.g = game
        self.level = level
        self.number = number
        self.lines = lines
        self.rng = rng
        self.openable = openable  # the items that open an item window, which a drag does not move
        self.openers = {}  # panel label -> (the line that opened it, its index, the scene it was opened in)
        # (room, room): a door the route walked through, or one open from the start
        self.edges = set(getattr(level, "WANDER_WAYS_BACK", ()))
        self.ahead = set()  # record keys a walk through rooms ahead of the route changed
        self.rooms = {level.FIRST_ROOM}
        self.in_level = False
        self.puzzles = getattr(level, "PUZZLE_SCENES", ())
        self.searches = getattr(level, "WANDER_SEARCHES", {})
        self.tile_swaps = getattr(level, "WANDER_TILE_SWAPS", {})
        self.hotspots = set(level.HOTSPOTS.values())
        self.entry = None  # the puzzle screen in view: (scene, the line that entered it, the panel open
        # before, the room, the line's index)
        self.visit = (None, 0)  # the panel in view and the index of the line that opened it
        self.detours = {}
        self.last_target = ""
        self.just_opened = False  # the last line opened the panel in view
        # every panel or window seen open -> True once it was closed and opened again, "gone" when
        # its way in went with its first closing, "outcome" when only a puzzle's outcome opens it,
        # else False
        self.views = {}
        self.symbols = movie_symbols(number)
        stage = self.symbols.get("L%d_stage" % number, {})
        self.stage_children = stage.get("children", [])
        self.stage_labels = stage.get("labels", {})

    # What the player sees.
    def read(self, path):
        return self.g.read(path)

    def scene(self):
        return self.read("@level")["label"]

    def panel(self):
        p = self.read(PANEL)
        return p["label"] if p["visible"] else None

    def shown(self, path):
        return self.read(path)["visible"]

    def record(self):
        return {k: v for k, v in self.g.record().items() if k not in DETOUR_KEYS}

    def picture(self, path, symbol, depth, out):
        """Each part of the clip at `path` (of the movie's `symbol`) and below it, down `depth`
        levels: path -> whether it is drawn (shown and not fully transparent). The parts of a
        hidden clip are not looked at: they cannot be seen."""
        o = self.read(path)
        drawn = bool(o["visible"]) and o["alpha"] > 0
        out[path] = drawn
        sym = self.symbols.get(symbol) if symbol else None
        if not drawn or depth == 0 or not sym:
            return out
        for child in sym["children"]:
            if on_frame(child, o.get("frame")):
                self.picture(path + "." + child["name"], child.get("symbol"), depth - 1, out)
        return out

    def room_picture(self, room):
        """What the room shows: its own clips on the stage's frame of the room, and theirs."""
        out = {}
        frame = self.stage_labels.get(room)
        for child in self.stage_children:
            if frame is not None and child.get("frames") == frame:
                self.picture("@level." + child["name"], child.get("symbol"), ROOM_DEPTH, out)
        aside = getattr(self.level, "WANDER_PICTURE_ASIDE", {}).get(room, ())
        return {k: v for k, v in out.items() if k not in aside}

    def panel_picture(self, panel):
        """What the open panel or item window shows, but for the pieces of a puzzle that starts
        afresh at each opening (they stand as the last visit left them until then)."""
        child = next((c for c in self.stage_children if c["name"] == "panell"), {})
        shown = self.picture(PANEL, child.get("symbol"), PANEL_DEPTH, {})
        moves = getattr(self.level, "WANDER_ONE_VISIT", {}).get(panel, (None,))[0]
        return {k: v for k, v in shown.items() if not moves or not (k + ".").startswith(moves + ".")}

    def same_picture(self, before, after, what):
        changed = sorted(k for k in set(before) | set(after) if k in before and k in after and before[k] != after[k])
        if changed:
            for k in changed:
                self.send("expect %s visible %s" % (k, "true" if before[k] else "false"))
            raise Fault("%s changed what is shown: %s" % (what, ", ".join(
                "%s %s" % (k, "hidden" if before[k] else "shown") for k in changed)))

    def send(self, line):
        self.g.send(line)

    def expect(self, path, prop, value, found):
        """Writes the check into the script, which fails there when `found` differs."""
        self.send("expect %s %s %s" % (path, prop, value))
        if str(found).lower() != str(value).lower():
            raise Fault("%s %s is %s, not %s" % (path, prop, found, value))

    def same_record(self, before, what):
        after = self.record()
        changed = sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k))
        if changed:
            for k in changed:
                if isinstance(before.get(k), (int, bool, str)):
                    self.send("expect record %s %s" % (k, json.dumps(before[k]).strip('"')))
            raise Fault("%s changed the record: %s" % (what, ", ".join(
                "%s %s -> %s" % (k, before.get(k), after.get(k)) for k in changed)))

    def count(self, kind):
        self.detours[kind] = self.detours.get(kind, 0) + 1
        self.send("# wandering: " + kind)

    def chance(self, kind):
        return self.rng.random() < RATES[kind]

    # The route, line by line.
    def run(self):
        lines = self.lines
        i = self.passive(0)
        last_target = ""
        while i < len(lines):
            line = lines[i]
            target = line.split()[1]
            playing = (self.in_level and target.startswith("@level.") and last_target.startswith("@level.")
                       and not line.startswith("release") and not target.startswith(ASIDE))
            before = self.view() if self.in_level else None
            # A detour may end where line i leads (a room whose way back is shut behind it).
            done = playing and self.wander(i)
            note = lines.notes.get(i) if playing and not done else None
            j = self.passive(i + 1) if done else None
            if note and note[0] == "dials":
                j = self.dials(i, note)
            elif note and note[0] == "order":
                j = self.press_order(i, note)
            elif note and note[0] == "panels":
                j = self.panels(note)
            elif note and note[0] == "drop":
                j = self.drops(i, note)
            if j is None:
                self.send(line)
                j = self.passive(i + 1)
            last_target = self.last_target = target
            self.just_opened = False
            if self.in_level and before is not None:
                self.learn(line, i, before)
            i = j

    def passive(self, i):
        """Sends the lines up to the next action: waits, checks and settings (the route's pictures
        and dumps are left out), following whether the level is in play. Returns the action's index."""
        while i < len(self.lines) and not action(self.lines[i]):
            line = self.lines[i]
            i += 1
            if not line or line.startswith(("#", "screenshot", "dump")) or line == END:
                continue
            if line.startswith("expect record ") and line.split()[2] in self.ahead:
                line = self.ahead_of_route(line)
            if line.startswith("expect @level label "):
                if not self.in_level:
                    self.quiet_adverts()
                self.in_level = True
            self.send(line)
        if i < len(self.lines) and self.lines[i] == "key back":
            self.in_level = False
        return i

    def ahead_of_route(self, line):
        """The route's check of a record key that a walk ahead of it changed: the key must have
        come at least as far as the route expects."""
        _, _, key, value = line.split(" ", 3)
        found = self.g.record().get(key)
        if isinstance(found, int) and value.lstrip("-").isdigit() and found >= int(value):
            return "expect record %s %d" % (key, found)
        return line

    def view(self):
        return self.scene(), self.panel()

    def quiet_adverts(self):
        """A game that wanders plays longer than its route, and would meet interstitial adverts at
        task ends that the route's waits do not allow for: they are kept out of its way, as the
        shell's settings stand once the level is open."""
        self.send("set shell numInterstitialAdsInterval %d" % AD_INTERVAL_MS)
        self.send("set shell numLastAdsSeenTime %d" % AD_LAST_SEEN_MS)

    def learn(self, line, i, before):
        """What a tap showed: a panel it opened, a room it walked into, a puzzle screen it entered."""
        scene, panel = self.view()
        if panel and not before[1] and scene == before[0] and line.startswith("tap ") and \
                not line.split()[1].startswith(ASIDE):
            self.openers[panel] = (line, i, scene)
        elif panel and panel != before[1] and panel not in self.openers and "mov" + panel[1:] in self.hotspots \
                and scene not in self.puzzles and scene not in self.searches:
            # A panel another one's step, the end of a story page or a puzzle screen opened opens
            # again from its own hotspot in the room.
            self.openers[panel] = ("tap @level.mov" + panel[1:], i, scene)
        elif panel and panel != before[1] and panel not in self.openers and before[0] in self.puzzles:
            # A window that a puzzle screen's outcome opens has no way in but that outcome, which
            # the puzzle detours play again.
            self.views.setdefault(panel, "outcome")
        if panel and panel != before[1]:
            self.visit = (panel, i)
            self.just_opened = True
        if line == "tap @level." + scene and scene != before[0] and scene not in self.puzzles:
            self.rooms.add(scene)
            self.edges.add((before[0], scene))
        if (scene in self.puzzles or scene in self.searches) and scene != before[0] and before[0] in self.rooms:
            self.entry = (scene, line, before[1], before[0], i)
        elif scene != before[0]:
            self.entry = None

    # The detours.
    def wander(self, i):
        """Takes the detours the seed picks before line i; says whether they did what line i does."""
        scene, panel = self.view()
        if self.shown("@level.stxt"):
            return False
        if self.chance("background"):
            self.background()
        # A panel is closed and opened again after each step of its own work and after its
        # opening, but not while what a HUD button opened lies over it.
        reopenable = panel and (self.just_opened or self.last_target.startswith(INSIDE)) and \
            self.reopens(panel, scene)
        if panel:
            self.views.setdefault(panel, False)
        if reopenable and self.reopen(scene, panel, i):
            return True
        if scene in self.rooms and not panel and self.chance("room") and self.room(scene, i):
            return True
        if scene in self.rooms and (reopenable or not panel) and self.chance("leave"):
            self.leave(scene, panel, i)
        tiles = self.first_tile(i)
        if tiles and self.chance("tap_twice"):
            self.tap_twice(i, tiles)
        if self.entry and self.entry[0] == scene and scene in self.searches:
            # Only at the search's first step, which a new entry finds as it stood.
            if self.chance("misses"):
                self.misses(scene, i)
            self.entry = None
        elif self.entry and self.entry[0] == scene and self.chance("puzzle"):
            self.puzzle(scene, i)
        return False

    def closes(self, i):
        """Whether line i closes the open panel or window (the player is done with it)."""
        return self.lines[i].split()[1] in (PANEL + ".but", PANEL + ".closeBtn")

    def reopens(self, panel, scene):
        """Whether the player can open the panel again as it was first opened: from this room, and
        for an item window, with the bag's bar at its start, where the route finds its item."""
        if panel is None:
            return True
        if panel not in self.openers or self.openers[panel][2] != scene:
            return False
        return not self.openers[panel][0].split()[1].startswith(BAG[:-2]) or \
            self.read("@level.mcContent.mcContainer")["y"] == 0

    def background(self):
        self.count("background")
        self.send("deactivate")
        self.send("wait 1000")
        self.send("activate")
        self.send("wait 500")
        if self.shown("@shell.popupMc"):
            self.send("tap popupMc")
            self.send("wait 1000")

    def close_panel(self, panel):
        button = PANEL + (".closeBtn" if panel.startswith("iner") else ".but")
        if not self.read(button)["visible"]:
            return False
        self.send("tap " + button)
        self.send("wait 800")
        self.expect(PANEL, "visible", "false", self.panel() is not None and self.read(PANEL)["visible"])
        return True

    def open_again(self, panel, i):
        """Opens the panel again the way it was first opened; an item window by its item, wherever
        the bag holds it now."""
        line, at, _ = self.openers[panel]
        target = line.split()[1]
        slots = BAG[:-2]
        if target.startswith(slots):
            kind = self.lines.bags[at][int(target[len(slots):]) - 1]
            bag = self.lines.bags[i]
            if kind not in bag or bag.index(kind) >= SLOTS_IN_VIEW:
                raise Fault("the item that opens %s is not in view in the bag" % panel)
            line = "tap " + BAG % (bag.index(kind) + 1)
        self.send(line)
        self.send("wait 900")
        self.expect(PANEL, "label", panel, self.panel())
        moves, key, done = getattr(self.level, "WANDER_ONE_VISIT", {}).get(panel, (None, None, 0))
        if moves and self.visit[0] == panel and self.g.record().get(key, 0) < done:
            self.replay(self.visit[1] + 1, i, moves)

    def replay(self, start, end, moves="@level."):
        """Plays the route's moves (taps and drags on what starts with `moves`, with their waits)
        from line `start` to `end` again: what a view that starts afresh at each visit needs done
        again."""
        self.send("# wandering: played again")
        # What the puzzle's restart button undid need not be played again.
        i = max([start] + [k + 1 for k in range(start, end) if action(self.lines[k]) and
                           self.lines[k].split()[1].endswith(RESTARTS)])
        while i < end:
            line = self.lines[i]
            i += 1
            if action(line) and line.split()[1].startswith(moves):
                self.send(line)
                # Its waits up to the next action, past the route's own checks, screenshots and
                # notes on the way, which are not played again.
                while i < end and not action(self.lines[i]):
                    if self.lines[i].startswith("wait "):
                        self.send(self.lines[i])
                    i += 1

    def reopen(self, scene, panel, i):
        """Closes the panel and opens it again; says whether that did line i's work: a panel the
        route closes at line i whose way in went with its closing (a done panel's hotspot, an
        item window's item used up)."""
        before = self.record()
        shown = self.panel_picture(panel)
        if not self.close_panel(panel):
            return False
        self.count("reopen")
        if self.closes(i) and not self.way_in(panel, i):
            if not self.views[panel]:
                self.views[panel] = "gone"
            return True
        # What the room plays by itself after the closing once its time has come (its refresh, or
        # an animation that runs on while the panel opens again), the route meets at its own
        # closing.
        closed = self.g.record()
        due = [key for key, (counter, value) in getattr(self.level, "WANDER_ROOM_EVENTS", {}).items()
               if closed.get(counter, 0) >= value]
        self.open_again(panel, i)
        opened = self.g.record()
        for key in due:
            if key in opened:
                before[key] = opened[key]
        self.same_record(before, "closing and opening %s again" % panel)
        if not due:
            self.same_picture(shown, self.panel_picture(panel), "closing and opening %s again" % panel)
        self.views[panel] = True
        return False

    def way_in(self, panel, i):
        """Whether the panel's way in is there to be tapped: its hotspot, or its item in view in
        the bag."""
        target = self.openers[panel][0].split()[1]
        if target.startswith(BAG[:-2]):
            kind = self.lines.bags[self.openers[panel][1]][int(target[len(BAG[:-2]):]) - 1]
            bag = self.lines.bags[i]
            return kind in bag and bag.index(kind) < SLOTS_IN_VIEW
        return self.shown(target)

    def room(self, scene, i):
        """Walks into a room the route walked between and back. A way back shut behind the player
        (a room whose work is all done) is a fault unless the route walks on into that room next;
        then the detour has done line i, and says so."""
        ways = sorted(r for a, r in self.edges if a == scene and (r, scene) in self.edges)
        ways = [r for r in ways if self.read("@level." + r)["visible"]]
        if not ways:
            return False
        other = self.rng.choice(ways)
        self.count("room")
        shown = self.room_picture(scene)
        for there in (other, scene):
            if there == scene and not self.read("@level." + scene)["visible"] and self.lines[i] == "tap @level." + other:
                return True
            self.go(there)
            self.expect("@level.stxt", "visible", "false", self.shown("@level.stxt"))
        self.same_picture(shown, self.room_picture(scene), "walking to %s and back" % other)
        return False

    def walk(self, start, end):
        """Walks from room `start` to room `end` through the doors the route walked through."""
        paths = {start: []}
        todo = [start]
        while todo and end not in paths:
            here = todo.pop(0)
            for a, b in sorted(self.edges):
                if a == here and b not in paths:
                    paths[b] = paths[here] + [b]
                    todo.append(b)
        if end not in paths:
            raise Fault("no way known from %s to %s" % (start, end))
        before = self.record()
        for there in paths[end]:
            self.go(there)
        # A room the route has not reached yet may do on entry what the route then finds done.
        after = self.record()
        self.ahead |= {k for k in after if after[k] != before.get(k)}

    def go(self, room):
        """Walks into `room` through its door; a tap the game did not take while it held the input
        (a task banner a room raised on the way) is tapped again, as a player would."""
        for _ in range(INPUT_HELD_MS // 1500):
            self.send("tap @level." + room)
            self.send("wait 1500")
            if self.scene() == room:
                break
        self.expect("@level", "label", room, self.scene())

    def leave(self, scene, panel, i):
        self.count("leave")
        shown = None if panel else self.room_picture(scene)
        self.send("key back")
        self.send("tap exit_btn")
        self.send("expect @shell label selectionLevel")
        for line in open_level(self.number):
            self.send(line)
        self.send("wait %d" % LEVEL_SETTLE_MS)
        # A level may resume in another room than the one left (level 7 once its intro was read
        # to its end rather than skipped): the player walks back.
        self.walk(self.scene(), scene)
        if shown is not None:
            self.same_picture(shown, self.room_picture(scene), "leaving the level and opening it again")
        if panel:
            self.open_again(panel, i)

    def puzzle(self, scene, i):
        """Steps out of the puzzle screen just entered, back into the room it was entered from, and
        enters it again the same way."""
        _, _, _, _, at = self.entry
        self.count("puzzle")
        self.enter_again(scene, i)
        self.replay(at + 1, i)
        self.entry = None

    def enter_again(self, scene, i, back=BACK):
        _, line, panel, room, _ = self.entry
        self.send("tap " + back)
        self.send("wait 1200")
        # The back button leads to the room the puzzle belongs to, which may be another.
        self.walk(self.scene(), room)
        if panel and self.panel() != panel:
            self.open_again(panel, i)
        self.send(line)
        self.send("wait 1500")
        self.expect("@level", "label", scene, self.scene())

    def misses(self, scene, i):
        """Taps on nothing in a search just entered: a few misses, or all it has left, when the
        "Too many misses" notice holds the search and the count starts again. Then it steps out and
        enters the search again, where the count reads what it was left at, or its start where the
        search starts it afresh at each entry."""
        clip, afresh = self.searches[scene]
        search = "@level." + clip
        if self.shown(search + ".hidenpanel") or not self.shown(search + ".touch"):
            return
        start = MISSES[bool(self.g.record().get("_Mediummode"))]
        left = int(self.read(search + ".txt")["text"])
        self.count("misses")
        left = self.miss(search, left, self.rng.randint(1, left), start)
        self.enter_again(scene, i, search + ".downbtn")
        left = start if afresh else left
        self.expect(search + ".txt", "text", left, self.read(search + ".txt")["text"])
        # A count kept from the last entry is run out, which leaves the search as the route found it.
        if left != start:
            self.miss(search, left, left, start)

    def miss(self, search, left, k, start):
        """Taps on nothing k times, with `left` misses left; returns the misses left after."""
        for _ in range(k):
            self.send("tap %s.touch" % search)
            self.send("wait 100")
        left -= k
        if left == 0:
            self.send("wait 200")
            self.expect(search + ".tt", "visible", "true", self.shown(search + ".tt"))
            self.send("wait %d" % MISS_NOTICE_MS)
            self.expect(search + ".tt", "visible", "false", self.shown(search + ".tt"))
            left = start
        self.expect(search + ".txt", "text", left, self.read(search + ".txt")["text"])
        return left

    # Wrong answers and other orders.
    def first_tile(self, i):
        """The tiles' path where line i taps the first tile of a swap (after an even number of taps
        on the tiles in a row), else None."""
        line = self.lines[i]
        for tiles in self.tile_swaps:
            if not line.startswith("tap " + tiles) or not line[len(tiles) + 4:].isdigit():
                continue
            taps = 0
            for before in reversed(self.lines[:i]):
                if before.startswith("tap " + tiles):
                    taps += 1
                elif action(before):
                    break
            return tiles if taps % 2 == 0 else None
        return None

    def tap_twice(self, i, tiles):
        """Taps the tile line i chooses first twice, then the one the route swaps it with twice: no
        swap moves and the tiles stand as they stood (a choice the first pair left would swap the
        two)."""
        count, moving = self.tile_swaps[tiles]
        second = next(line for line in self.lines[i + 1:] if action(line))
        paths = ["%s%d" % (tiles, k) for k in range(1, count + 1)]

        def stand():
            return [(p, d["frame"], d["x"], d["y"]) for p, d in ((p, self.read(p)) for p in paths)]

        before = stand()
        self.count("tap_twice")
        for line in (self.lines[i], second):
            for _ in range(2):
                self.send(line)
                self.send("wait 200")
            if moving:
                self.expect(moving, "visible", "false", self.shown(moving))
        self.send("wait 1200")
        for (path, frame, x, y), now in zip(before, stand()):
            self.expect(path, "frame", frame, now[1])
            self.expect(path, "x", x, now[2])
            self.expect(path, "y", y, now[3])

    def dials(self, i, note):
        """A lock's dials set in another order; where it has a button, each dial is first left one
        short and the button tried (it must not open); where it opens by itself, it must not open
        before the last tap. Returns the line after the route's own."""
        _, taps, check, end = note
        wait = self.wait_after(i)
        order = list(taps)
        self.rng.shuffle(order)
        self.count("dials")
        before = self.record()
        flat = [button for button, count in order for _ in range(count)]
        short = [b for b, c in order if c > 0] if check else []
        for b in short:
            flat.remove(b)
        for k, button in enumerate(flat):
            if not check and k == len(flat) - 1:
                self.same_record(before, "the lock's dials before their last tap")
            self.send("tap " + button)
            self.send("wait %d" % wait)
        for b in short:
            self.send("tap " + check)
            self.send("wait %d" % self.wait_after(end - 2))
            self.same_record(before, "the lock tried with %s one short" % b)
            self.send("tap " + b)
            self.send("wait %d" % wait)
        if check:
            self.send("tap " + check)
        # The route's wait after its last tap (or its check's) follows.
        return self.passive(end - 1)

    def press_order(self, i, note):
        """A press-order puzzle pressed right for a while, then one button wrong: the entry starts
        again, and the route's whole order then solves it. Returns the line after the route's."""
        _, order, buttons, end = note
        if self.chance("wrong_press"):
            self.wrong_press(order, buttons)
        for line in self.lines[i:end]:
            self.send(line)
        return self.passive(end)

    def wrong_press(self, order, buttons):
        k = self.rng.randrange(len(order))
        wrong = self.rng.choice([b for b in buttons if b != order[k]])
        self.count("wrong_press")
        before = self.record()
        for button in order[:k] + [wrong]:
            self.send("tap " + button)
            self.send("wait 300")
        self.send("wait 1000")
        self.same_record(before, "the order pressed wrong at its press %d" % (k + 1))

    def panels(self, note):
        """Panels that may be done in any order done in another: the record key only the last
        of them brings to its value stays below it until then. Returns the line after them."""
        _, spans, key, value, end = note
        order = list(spans)
        self.rng.shuffle(order)
        self.count("panels")
        for n, (start, stop) in enumerate(order):
            if n:
                record = self.g.record()
                found = record.get(key, 0)
                if key in record:
                    self.send("expect record %s %s" % (key, found))
                if found >= value:
                    raise Fault("%s is %s after %d of %d panels" % (key, found, n, len(order)))
            for line in self.lines[start:stop]:
                if not line.startswith(("#", "screenshot", "dump", "expect record %s " % key)):
                    self.send(line)
        self.send("expect record %s %s" % (key, value))
        return self.passive(end)

    def wait_after(self, i):
        line = self.lines[i + 1] if i + 1 < len(self.lines) else ""
        return int(line.split()[1]) if line.startswith("wait ") else 100

    def drops(self, i, note):
        """A drop target first offered an item it does not take; the items of a target that takes
        several laid in another order. Returns the line after them, or None to play the drag as it
        stands."""
        _, kind, target, _ = note
        bag = list(self.lines.bags[i])
        if kind not in bag or bag.index(kind) >= SLOTS_IN_VIEW:
            return None
        view = self.view()
        # A target that takes its items one step at a time takes no other item at this step.
        any_order = getattr(self.level, "WANDER_ANY_ORDER", {}).get((view[1], target), ())
        also = getattr(self.level, "WANDER_ALSO_TAKES", {}).get((view[1], target), set())
        taken = any_order if kind in any_order else {kind} | also
        wrong = [k for k in bag[:SLOTS_IN_VIEW] if k not in taken and k not in self.openable and
                 self.read(BAG % (bag.index(k) + 1))["visible"]]
        if wrong and self.chance("wrong_item"):
            self.count("wrong_item")
            item = self.rng.choice(wrong)
            before = self.record()
            self.send("drag %s %s" % (BAG % (bag.index(item) + 1), target))
            self.send("wait 1200")
            self.same_record(before, "item %s offered to %s" % (item, target))
            self.expect("@level", "label", view[0], self.scene())
            if view[1]:
                self.expect(PANEL, "label", view[1], self.panel())
        if self.shown(GUARDS[0]) and self.chance("guard"):
            self.guards(BAG % (bag.index(kind) + 1))
        group = [(i, kind)]
        j = self.waits_only(i + 1)
        while (j < len(self.lines) and self.lines.notes.get(j, ("",))[0] == "drop" and
               self.lines.notes[j][2] == target and self.lines.notes[j][1] in any_order):
            group.append((j, self.lines.notes[j][1]))
            j = self.waits_only(j + 1)
        if len(group) < 2 or kind not in any_order or not self.chance("order"):
            return None
        order = list(group)
        self.rng.shuffle(order)
        if order == group:
            return None
        self.count("order")
        for at, item in order:
            self.send("drag %s %s" % (BAG % (bag.index(item) + 1), target))
            bag.remove(item)
            self.send("wait %d" % self.wait_after(at))
        return self.passive(j)

    def guards(self, slot):
        """Holds the item of `slot` and slides it onto each keep-out zone in turn: it goes back to
        its place at once, the finger still down, and its release there does nothing."""
        self.count("guard")
        home = self.read(slot)
        before = self.record()
        for zone in GUARDS:
            self.send("press " + slot)
            self.send("move " + zone)
            self.send("wait 100")
            now = self.read(slot)
            self.expect(slot, "x", home["x"], now["x"])
            self.expect(slot, "y", home["y"], now["y"])
            self.send("release " + slot)
            self.send("wait 300")
        self.same_record(before, "the item held over the keep-out zones")

    def waits_only(self, i):
        while i < len(self.lines) and self.lines[i].startswith("wait "):
            i += 1
        return i


def play(binary, number, level, lines, seed, openable):
    """Plays one wandering game of the route `lines`; returns (the lines sent, the detours taken,
    the views seen with whether each was opened again, None or what went wrong)."""
    g = Game(binary, number)
    w = Wanderer(g, level, number, lines, random.Random(seed), openable)
    try:
        w.run()
        for _ in range(END_WAIT_MS // 1000):
            if w.scene() == "cong":
                break
            g.send("wait 1000")
        g.send(END)
        if w.scene() != "cong":
            raise Fault("the game did not reach its end")
        return g.lines, w.detours, w.views, None
    except (Fault, Lost) as fault:
        return g.lines, w.detours, w.views, str(fault)
    except BrokenPipeError:
        # The game stopped at a line that failed, before the player read what it said.
        return g.lines, w.detours, w.views, "the game stopped: " + g.proc.stderr.read().strip()
    finally:
        try:
            g.close()
        except BrokenPipeError:
            pass
