#!/usr/bin/env python3
"""Level 4's mini-games played by their moves: for each puzzle, the play-script lines that solve it
from its start layout through the real input handlers (the level's playthroughs call them), and
one script per puzzle under tests/play/level4/ that resumes a game saved just before the puzzle,
reaches it the way a player does (the room's hotspot, the panel's step, the bag's item), solves
it and checks what the solve sets, with a screenshot of the puzzle and of where it leads.

A saved game is a level record in the bucket file File1to10.conf (AMF3), written here into
tests/play/level4/saved/<puzzle>/ beside the scripts.

    python3 tools/playthroughs/level4_puzzles.py [--check]
"""
import argparse
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUT = os.path.join(ROOT, "tests", "play", "level4")
P = "@level.panell"
BAG = "@level.mcContent.mcContainer.i%d"

# The moves, found by search from each start layout (the fewest: 19, 17 and 5 moves).
SLIDER_NODES = [8, 13, 12, 7, 10, 5, 4, 9, 17, 15, 1, 3, 11, 8, 10, 9, 17, 1, 9]
HUB_NODES = [4, 12, 11, 3, 1, 8, 16, 17, 9, 1, 5, 13, 14, 15, 16, 8, 1]
TOKEN_MOVES = [(18, 26), (26, 34), (13, 21), (38, 30), (30, 31)]
TILE_SWAPS = [(1, 2), (2, 3), (3, 4), (2, 3), (1, 2)]
# The first three pair buttons of each row, once each.
LAMP_BUTTONS = [1, 2, 3, 5, 6, 7]
# Round by round, the two pieces of each pair.
DUEL_PAIRS = [(6 * r + 2 * j - 1, 6 * r + 2 * j) for r in range(3) for j in (1, 2, 3)]


def taps(path, ms):
    return ["tap " + path, "wait %d" % ms]


def lamps(mc=P + ".n7.mc7"):
    """Panel a7's lamp board at its step a3."""
    return sum((taps("%s.puzx1.n%d" % (mc, b), 200) for b in LAMP_BUTTONS), []) + ["wait 500"]


def tiles(mc=P + ".n8.mc8"):
    """Panel a8's picture tiles at its step a3: each swap glides for 0.7 s, then 0.2 s to the test."""
    lines = []
    for k, (a, b) in enumerate(TILE_SWAPS):
        lines += taps("%s.puz2.a%d" % (mc, a), 100)
        if k == 0:
            # While the two tiles glide, taps wait and the row says so.
            lines += taps("%s.puz2.a%d" % (mc, b), 300) + ["expect %s.puz2.moving visible true" % mc, "wait 800",
                                                            "expect %s.puz2.moving visible false" % mc]
        else:
            lines += taps("%s.puz2.a%d" % (mc, b), 1100)
    # The solved row waits 0.3 s, then the panel plays its opening to the next step.
    return lines + ["wait 2500"]


def socket_parts(mc=P + ".n30.mc30"):
    """Panel a30's four loose parts, each dragged onto its place."""
    lines = []
    for k in range(1, 5):
        lines += ["drag %s.puz4.hit%d %s.puz4.place%d" % (mc, k, mc, k), "wait 300"]
    return lines + ["wait 500"]


def tokens(mc=P + ".mc"):
    """Window iner7's token board at its step a3: choose a token, then the lit cell."""
    lines = []
    for a, b in TOKEN_MOVES:
        lines += taps("%s.puz41.q%d" % (mc, a), 100) + taps("%s.puz41.q%d" % (mc, b), 700)
    return lines + ["wait 300"]


def slider():
    """The sliding puzzle "zoom51": each slide 0.5 s, the goal tested 0.6 s after it."""
    return sum((taps("@level.puzv.a%d" % k, 1200) for k in SLIDER_NODES), []) + ["wait 300"]


def hub():
    """The hub "zoom52": each slide 0.5 s, the goal tested 0.1 s after it."""
    return sum((taps("@level.puz42.q%d" % k, 700) for k in HUB_NODES), []) + ["wait 300"]


def duel():
    """The pair duel "zoom4": each found pair takes 0.3 s."""
    lines = []
    for a, b in DUEL_PAIRS:
        lines += taps("@level.zm2.piece.piece1.i%d" % a, 100) + taps("@level.zm2.piece.piece1.i%d" % b, 500)
    return lines


def hint(button, page, name):
    """A tap on a hint or rule button, paid when the spend panel asks, and the hint box's page
    looked at and closed."""
    lines = ["tap " + button, "wait 300"]
    if "identy" not in button:
        lines += ["tap mcHintPuzzle.btnConfirm", "wait 500"]
    return lines + ["expect @level.mcHintContainer frame %d" % page, "screenshot level4_%s_hint.png" % name,
                    "tap @level.mcHintContainer.but", "wait 300"]


# ---- Saved games: the level record just before each puzzle ----

def u29(n):
    if n < 0x80:
        return bytes([n])
    if n < 0x4000:
        return bytes([(n >> 7) | 0x80, n & 0x7F])
    if n < 0x200000:
        return bytes([(n >> 14) | 0x80, ((n >> 7) & 0x7F) | 0x80, n & 0x7F])
    return bytes([(n >> 22) | 0x80, ((n >> 15) & 0x7F) | 0x80, ((n >> 8) & 0x7F) | 0x80, n & 0xFF])


def amf_string(s):
    b = s.encode()
    return u29(len(b) << 1 | 1) + b


def amf(v):
    """The AMF3 bytes of a value: Booleans, small ints, texts, lists and objects with text keys."""
    if v is True:
        return b"\x03"
    if v is False:
        return b"\x02"
    if isinstance(v, int):
        return b"\x04" + u29(v)
    if isinstance(v, float):
        return b"\x05" + struct.pack(">d", v)
    if isinstance(v, str):
        return b"\x06" + amf_string(v)
    if isinstance(v, list):
        return b"\x09" + u29(len(v) << 1 | 1) + b"\x01" + b"".join(amf(e) for e in v)
    body = b"".join(amf_string(k) + amf(e) for k, e in v.items())
    return b"\x0a\x0b\x01" + body + b"\x01"


def record(room, counters, bag=(), medium=False):
    """A level 4 record (hard mode, or `medium`) resumed in `room`: the opening story and the first
    task banner seen, the stories of the hall, the study and the cellar read, the bag holding `bag`
    (slot 1 first)."""
    r = {"saved": "saved", "labelname": room, "_Hardmode": not medium, "_Mediummode": medium, "task1": 1, "tasvar1": 2,
         "panel1": 1, "panel2": 1, "panel3": 1, "panel4": 1, "panel5": 1, "panel6": 1, "puzzle51a": 1, "puzzle50": 1, "puzzle50a": 1, "puzzle8b": 1,
         "puzzle8a": 1, "puzzle8c": 1, "invFrameHint": list(bag)}
    r.update(counters)
    return r


# Each puzzle: its saved game, and the lines that reach it, play it and check what it set.
def puzzle_scripts():
    return [
        ("lamps", record("main2", {"puzzle6": 1, "puzzle7": 2}),
         taps("@level.mov7", 700) + ["expect %s.n7.mc7 label a3" % P, "screenshot level4_lamps.png", "dump screen"] +
         lamps() + ["expect record puzzle7 3", "expect %s.n7.mc7 label a4" % P, "screenshot level4_lamps_solved.png"]),
        ("tiles", record("main2", {"puzzle6": 1, "puzzle7": 4, "puzzle8": 2, "puzzle9": 1, "puzzle10": 1, "puzzle11": 1,
                                   "puzzle12": 1}),
         taps("@level.mov8", 700) + ["expect %s.n8.mc8 label a3" % P, "screenshot level4_tiles.png", "dump screen"] +
         tiles() + ["expect record puzzle8 3", "expect %s.n8.mc8 label a4" % P]),
        ("socket_parts", record("main5", {"puzzle28": 2, "puzzle28a": 1, "puzzle30": 2}),
         taps("@level.mov30", 700) + ["expect %s.n30.mc30 label a3" % P, "screenshot level4_socket_parts.png",
                                      "dump screen"] +
         socket_parts()[:2] + ["screenshot level4_socket_parts_one.png"] + socket_parts()[2:] +
         ["expect record puzzle30 3"]),
        # Closed in the 300 ms between the last part's fit and the socket's finish, and the
        # workshop left by then: the finish is not lost, the prize case opens at the workshop's
        # next entry.
        ("socket_parts_left", record("main5", {"puzzle28": 2, "puzzle28a": 1, "puzzle30": 2}, medium=True),
         taps("@level.mov30", 700) + socket_parts()[:-2] +
         ["wait 50", "tap @level.panell.but", "wait 50", "tap @level.main4", "wait 700", "expect @level label main4",
          "expect record puzzle30 3", "expect record puzzle32a undefined", "tap @level.main5", "wait 700",
          "expect @level label main5", "expect %s label a32" % P, "wait 1500", "expect record puzzle32a 1",
          "expect record puzzle32 1", "screenshot level4_socket_parts_left.png"]),
        ("tokens", record("main6", {"ipuzzle7": 2, "ipuzzle7a": 1, "ipuzzle7b": 1, "ipuzzle7c": 1, "puzzle39": 1},
                          bag=[35]),
         ["tap " + BAG % 1, "wait 700"] + ["expect %s label iner7" % P, "expect %s.mc label a3" % P,
                                            "screenshot level4_tokens.png", "dump screen"] +
         taps("%s.mc.puz41.q18" % P, 100) + ["expect %s.mc.puz41.q26 frame 5" % P, "screenshot level4_tokens_chosen.png",
                                             "dump screen"] + taps("%s.mc.puz41.q18" % P, 700) +
         tokens() + ["expect record ipuzzle7 3", "expect %s.mc label a4" % P]),
        ("slider", record("main3", {"puzzle13": 3, "puzzle17": 1, "puzzle18": 3, "puzzle18a": 1, "puzzle20": 2}),
         taps("@level.mov20", 700) + ["expect %s.n20.mc20 label a3" % P] + taps(P + ".n20.mc20.zoom51", 700) +
         ["expect @level label zoom51", "screenshot level4_zoom51.png", "dump screen"] +
         hint("@level.puzzlebtn.puzzle_design.hint_btn", 14, "zoom51") + slider() +
         ["expect record puzzle51 1", "expect @level label zoom58", "wait 4000", "expect record puzzle51 2",
          "expect @level label main3", "expect %s label a20" % P, "wait 2000",
          "expect record puzzle40 2", "screenshot level4_zoom51_exit.png"]),
        ("hub", record("main4", {"puzzle21": 1, "puzzle22": 3, "puzzle22a": 1, "puzzle22b": 1, "puzzle23": 1,
                                 "puzzle27": 1, "puzzle20a": 1}),
         taps("@level.mov23", 700) + ["expect %s.n23.mc23 label a2" % P] + taps(P + ".n23.mc23.zoom52", 700) +
         ["expect @level label zoom52", "screenshot level4_zoom52.png", "dump screen"] +
         hint("@level.puzzlebtn.puzzle_design.identy", 15, "zoom52_rules") + hub() +
         ["expect record puzzle52 1", "wait 4000", "expect record puzzle52 2", "expect record puzzle23 2",
          "expect @level label main4", "expect @level.mov23 visible false", "wait 4000", "expect record puzzle23a 1",
          "expect record puzzle25a 1", "screenshot level4_zoom52_exit.png"]),
        ("duel", record("main5", {"puzzle28": 2, "puzzle28a": 1, "puzzle30": 3, "puzzle36a": 1}),
         taps("@level.oc2.zoom4", 700) + ["expect @level label zoom4", "screenshot level4_zoom4.png", "dump screen"] +
         hint("@level.zm2.fhint", 10, "zoom4") +
         duel()[:4] + ["screenshot level4_zoom4_pair.png"] + duel()[4:] +
         ["wait 500", "expect record puzzle32a 1", "expect @level label main5", "expect %s label a32" % P,
          "screenshot level4_zoom4_won.png"]),
    ]


def script(name, lines, medium=False):
    # A medium game is kept only by a shell latched on medium mode for level 4.
    mode = ["tap playerpopup.p2", "set shell Defaultmode true", "set shell chap1num 4"] if medium else ["tap playerpopup.p1"]
    head = ["# Level 4's %s, played by its moves from a game saved just before it; generated by" % name.replace("_", " "),
            "# tools/playthroughs/level4_puzzles.py.",
            "# stored: saved/%s" % name,
            "wait 8100", "tap Titlecontinue", *mode, "tap levelbtn", "tap mMc2.levePanel.TotalLevel.L4",
            "wait 500", "tap cantUse_Panel.cbtn", "wait 2500", "tap popupMc", "wait 2500", "tap MC1.heldLevel",
            "wait 1000"]
    return "\n".join(head + lines) + "\n"


def files():
    """Every file this module writes, by its path below tests/play/level4/: bytes or text."""
    out = {}
    for name, rec, lines in puzzle_scripts():
        out["puzzle_%s.play" % name] = script(name, lines, rec["_Mediummode"]).encode()
        out["saved/%s/File1to10.conf" % name] = amf({"Game4": rec})
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a file is not what it would write")
    args = parser.parse_args()
    stale = []
    for rel, data in files().items():
        path = os.path.join(OUT, rel)
        if args.check:
            try:
                with open(path, "rb") as f:
                    if f.read() == data:
                        continue
            except OSError:
                pass
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    if stale:
        sys.exit("not current (run python3 tools/playthroughs/level4_puzzles.py): " + " ".join(stale))


if __name__ == "__main__":
    main()
