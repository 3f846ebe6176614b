// Level 1's description for the package writer: its texts, hint marks, task pages and route
// question, the attempt clips of its hidden-box lock, the globe and the sliding tiles inside
// their panels, and its own scenes: the intro and the two wheel puzzles.
#include <cmath>
#include <functional>

#include "levels/level1/level1_tables.h"
#include "levels/level1/vgamecontainer1.h"
#include "minigames/node_slide.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {

namespace {

using namespace quorlin::level1;

// The hidden box's tiles, each named for what it is; the attempt clips of lock a19 say which
// tile each one tries.
const char* const kTiles[] = {"Gun tile", "Hook tile A", "Hook tile B", "Hook tile C", "Stick tile", "Rope tile"};

// In lock a19: an attempt clip per tile (its try from a1, its sound cue k1, its end a2), the hole
// that takes a tile from the hidden box, the pointer to the bag button, the cover.
ThingArt thingArt(Writer& w, const View& v, const Thing& t, const std::string& sym) {
  const std::string name(t.name);
  if (name == "puz" || name == "puz41") return ThingArt::Skip;  // the mini-games' own clips, below
  if (v.label != "a19") return ThingArt::Box;
  if (name == "hit") {
    w.box(sym, "Tile hole: drop a tile here", t.w, t.h, 1, "hotspot");
    return ThingArt::Made;
  }
  if (name == "handmc" || name == "box") {
    w.box(sym, name == "box" ? "Cover of the hole" : "Press Bag to slide out the hidden box", t.w, t.h, 1, "picture");
    return ThingArt::Made;
  }
  if (name.size() != 2 || name[0] != 'h') return ThingArt::Box;
  const std::string tile = kTiles[name[1] - '1'];
  json& h = w.symbol(sym, t.w, t.h, 7, "picture");
  h["labels"] = {{"a1", 1}, {"k1", 4}, {"a2", 7}};
  h.erase("stops");
  h["children"].push_back(text("caption", tile + ": not tried", 4, 4, t.w - 8, t.h - 8, 12, 1));
  h["children"].push_back(text("caption", "Trying the " + tile, 4, 4, t.w - 8, t.h - 8, 12, json::array({json::array({2, 6})})));
  h["children"].push_back(text("caption", name == "h5" ? tile + " fits!" : tile + " does not fit", 4, 4, t.w - 8,
                               t.h - 8, 12, 7));
  return ThingArt::Made;
}

// The globe is the clue of the study's dial lock: face f shows the number dial f is set to, in
// large figures, so that the four faces read in turn give the code.
void globeClip(Writer& w, json& mc, const std::string& where, double x0, double y0) {
  w.note(where + ".puz.globe", x0 + 20, y0 + 50, 300, 200);
  w.note(where + ".puz.btn", x0 + 340, y0 + 130, 160, 50);
  const std::vector<int>& code = tables::findLock(allTables().locks, "a11")->answer;
  json& globe = w.symbol(w.cls("globe"), 300, 200, 4);
  const char* const faces[] = {"Globe: Europe", "Globe: Asia", "Globe: America", "Globe: Africa"};
  for (int f = 1; f <= 4; ++f) {
    const std::string sign = std::to_string(code[static_cast<std::size_t>(f - 1)]);
    globe["children"].push_back(text("caption", std::string(faces[f - 1]) + " (face " + std::to_string(f) + " of 4)", 10, 10, 280, 30, 16, f));
    json& spot = w.symbol(w.cls("globe_spot" + std::to_string(f)), 140, 100, 1, "hotspot");
    json heading = text("caption", "Sign " + std::to_string(f) + " of 4", 4, 4, 132, 24, 14);
    json figure = text("sign", sign, 4, 28, 132, 68, 48);
    heading["align"] = figure["align"] = "center";
    spot["children"].push_back(heading);
    spot["children"].push_back(figure);
    globe["children"].push_back(child(w.cls("globe_spot" + std::to_string(f)), "n" + std::to_string(f), 80, 60, f));
  }
  json& puz = w.symbol(w.cls("a10_puz"), 700, 300);
  puz["children"].push_back(child(w.cls("globe"), "globe", 0, 0));
  puz["children"].push_back(child(w.box(w.cls("globe_btn"), "Turn the globe", 160, 50, 2, "button"), "btn", 320, 80));
  for (int k = 1; k <= 4; ++k)
    puz["children"].push_back(hidden(noTaps(child(
        w.box(w.cls("globe_q" + std::to_string(k)), "Sign " + std::to_string(k) + " is " + std::to_string(code[static_cast<std::size_t>(k - 1)]), 150, 40, 1, "panel"),
        "q" + std::to_string(k), 500, 10 + 50 * (k - 1)))));
  mc["children"].push_back(child(w.cls("a10_puz"), "puz", 20, 50));
}

// The sliding tiles: pictures are numbers, so the goal can be read off the small board beside
// it; the links are drawn as lines between the cells.
constexpr int kTileCells[10][2] = {{0, 0}, {100, 10}, {100, 150}, {10, 10}, {10, 150}, {240, 80}, {470, 10}, {470, 150}, {380, 10}, {380, 150}};
constexpr int kTileLinks[][2] = {{5, 1}, {1, 3}, {3, 4}, {4, 2}, {2, 5}, {5, 8}, {8, 6}, {6, 7}, {7, 9}, {9, 5}};
constexpr int kTileGoal[10] = {0, 3, 1, 4, 2, 9, 6, 8, 7, 5};

// The lines of the links, under the cells of `board`.
void tileLinks(Writer& w, json& board) {
  for (const auto& [a, b] : kTileLinks)
    board["children"].push_back(
        linkLine(w, kTileCells[a][0] + 35, kTileCells[a][1] + 35, kTileCells[b][0] + 35, kTileCells[b][1] + 35, 8));
}

void tilesClip(Writer& w, json& mc) {
  // Two rings joined at the middle cell: left ring q1 q3 q4 q2 around the middle q5, right ring
  // q8 q6 q7 q9; the waypoints sit on the links into the middle.
  json& cell = w.symbol(w.cls("tileCell"), 70, 70, 9, "text");
  for (int f = 1; f <= 9; ++f) {
    const std::string face = w.cls("tileFace" + std::to_string(f));
    json& box = w.symbol(face, 70, 70, 1, f <= 8 ? "button" : "cell");
    if (f <= 8) {
      json digit = text("caption", std::to_string(f), 4, 8, 62, 54, 32);
      digit["align"] = "center";
      box["children"].push_back(digit);
    }
    cell["children"].push_back(child(face, "face", 0, 0, f));
  }
  json& board = w.symbol(w.cls("a25_board"), 560, 230);
  tileLinks(w, board);
  for (int k = 1; k <= 9; ++k)
    board["children"].push_back(child(w.cls("tileCell"), "q" + std::to_string(k), kTileCells[k][0], kTileCells[k][1]));
  const int way[5][2] = {{0, 0}, {310, 45}, {310, 115}, {170, 115}, {170, 45}};
  for (int k = 1; k <= 4; ++k) board["children"].push_back(noTaps(child(w.cls("holder"), "b" + std::to_string(k), way[k][0], way[k][1])));
  const json onBoard = json::array({json::array({4, 6})});
  mc["children"].push_back(child(w.cls("a25_board"), "puz41", 20, 40, onBoard));
  // The goal: the same board, small, with the pictures where they belong.
  json& goal = w.symbol(w.cls("a25_goal"), 560, 230, 1, "text");
  tileLinks(w, goal);
  for (int k = 1; k <= 9; ++k) {
    json& g = w.symbol(w.cls("tileGoal" + std::to_string(k)), 70, 70, 1, kTileGoal[k] <= 8 ? "picture" : "cell");
    if (kTileGoal[k] <= 8) {
      json digit = text("caption", std::to_string(kTileGoal[k]), 4, 8, 62, 54, 32);
      digit["align"] = "center";
      g["children"].push_back(digit);
    }
    goal["children"].push_back(child(w.cls("tileGoal" + std::to_string(k)), "goal", kTileCells[k][0], kTileCells[k][1]));
  }
  json small = noTaps(child(w.cls("a25_goal"), "goal", 420, 276, onBoard));
  small["scaleX"] = small["scaleY"] = 0.44;
  mc["children"].push_back(small);
  mc["children"].push_back(text("caption", "Tap a picture, then the empty cell a line joins it to. Make the board read as the goal:",
                                20, 282, 390, 60, 15, onBoard));
}

void intro(Writer& w, json& stage, int frame) {
  std::vector<std::string_view> labels;
  static std::vector<std::string> names;
  names.clear();
  // a1, then each stop's label with the cues of the animation leading to it.
  const std::vector<std::vector<const char*>> cuesBefore = {
      {}, {"s1", "s2"}, {"s3"}, {"s4", "s5"}, {"s6"}, {"s7", "s8"}, {"s9"}, {"s10"}, {"s11"}, {"s12", "s13"},
      {"s14", "kk"}, {"s15", "s16"}, {"s17"}, {"s18"}, {"s19"}};
  for (int k = 1; k <= 15; ++k) {
    for (const char* cue : cuesBefore[static_cast<std::size_t>(k - 1)]) names.push_back(cue);
    names.push_back("a" + std::to_string(k));
  }
  for (const std::string& n : names) labels.push_back(n);
  int frames = 1;
  json l = clipLabels(labels, frames);
  json& cutsc = w.symbol(w.cls("cutsc"), kAreaW, kAreaH, frames);
  cutsc["labels"] = l;
  cutsc.erase("stops");
  const char* const scenes[] = {"The lane to Grandma's house", "The open front door", "The dark hall", "The bedroom",
                                "Toys on the floor", "The door slams", "Locked doors", "The torn painting",
                                "The glowing book", "The spell", "A shadow upstairs", "Grandma asleep",
                                "The map is torn", "The puppy barks", "Into the bedroom"};
  for (int k = 1; k <= 15; ++k) {
    const int from = l["a" + std::to_string(k)].get<int>();
    const int to = k < 15 ? l["a" + std::to_string(k + 1)].get<int>() - 1 : frames;
    // Below the strip at the top where the games-service notice shows.
    cutsc["children"].push_back(text("caption", std::string("Story: ") + scenes[k - 1], 20, 44, 800, 40, 22,
                                     json::array({json::array({from, to})})));
  }
  // At each stop the intro waits for its story to end; a story skipped there leaves the picture
  // waiting, so above the story box (and clear of the task banner) the stop says how it goes on.
  for (int k = 2; k <= 14; ++k) {
    json howOn = text("howOn", "The intro goes on when its story ends: End story, on its last page. Skip intro (top right) "
                               "goes straight into the house.", 40, 92, kAreaW - 80, 56, 18, l["a" + std::to_string(k)].get<int>());
    howOn["align"] = "center";
    cutsc["children"].push_back(howOn);
  }
  json& skip = w.symbol(w.cls("intro_skip"), 150, 50);
  skip["children"].push_back(noTaps(child(w.buttonWords(w.cls("intro_skip_txt"), "Skip intro", 140, 40, 18), "txt", 5, 5)));
  cutsc["children"].push_back(child(w.cls("intro_skip"), "skipbtn", kAreaW - 170, 10));
  stage["children"].push_back(child(w.cls("cutsc"), "cutsc", kAreaX, kAreaY, frame));
}

// A box that shows one number per frame, large and in its middle.
json& numberedBox(Writer& w, const std::string& cls, int size, int frames, std::string_view kind, int textSize,
                  const std::function<std::string(int)>& face) {
  json& box = w.symbol(cls, size, size, frames, kind);
  for (int f = 1; f <= frames; ++f) {
    json digit = text("caption", face(f), 2, 2, size - 4, size - 4, textSize, f);
    digit["align"] = "center";
    box["children"].push_back(digit);
  }
  return box;
}

// The ring wheel: each ring's pieces around the goal, drawn small and flat inside it (1 to 8 in
// order, which the ring must match); a spare slot beside each ring, marked as such.
void ringWheel(Writer& w, json& stage, int frame) {
  const auto digit = [](int f) { return std::to_string(f); };
  numberedBox(w, w.cls("ringPiece"), 50, 9, "panel", 24, digit);
  numberedBox(w, w.cls("ringGoal"), 36, 9, "picture", 16, digit);
  numberedBox(w, w.cls("ringSpare"), 50, 9, "cell", 24, digit);
  json& puz = w.symbol(w.cls("puz42"), 1000, 520);
  puz["children"].push_back(text("caption", "Turn each ring until it matches the small numbers inside it; the odd piece 9 goes to the spare slot",
                                 20, 0, 960, 30, 16));
  // Ring 1 around (250, 260), ring 2 around (700, 260); the goal in an inner circle.
  auto ring = [&](int first, double cx, double r, const std::string& sym, double half) {
    for (int i = 0; i < 8; ++i) {
      double a = -M_PI / 2 + i * M_PI / 4;
      puz["children"].push_back(child(sym, "q" + std::to_string(first + i), cx + r * std::cos(a) - half, 260 + r * std::sin(a) - half));
    }
  };
  ring(1, 250, 150, w.cls("ringPiece"), 25);
  ring(9, 250, 85, w.cls("ringGoal"), 18);
  ring(17, 700, 150, w.cls("ringPiece"), 25);
  ring(25, 700, 85, w.cls("ringGoal"), 18);
  puz["children"].push_back(text("caption", "Goal", 220, 250, 60, 22, 14));
  puz["children"].push_back(text("caption", "Goal", 670, 250, 60, 22, 14));
  puz["children"].push_back(child(w.cls("ringSpare"), "q33", 250 - 150 - 85, 260 - 25));
  puz["children"].push_back(child(w.cls("ringSpare"), "q34", 700 + 150 + 70 - 25, 260 - 25));
  puz["children"].push_back(text("caption", "Spare", 250 - 150 - 95, 260 + 28, 70, 22, 13));
  puz["children"].push_back(text("caption", "Spare", 700 + 150 + 35, 260 + 28, 70, 22, 13));
  puz["children"].push_back(child(w.box(w.cls("ring_a1"), "Swap with left spare", 120, 44, 2, "button"), "a1", 10, 440));
  puz["children"].push_back(child(w.box(w.cls("ring_a2"), "Swap with right spare", 120, 44, 2, "button"), "a2", 870, 440));
  const char* const turns[] = {"Left ring anticlockwise", "Left ring clockwise", "Right ring anticlockwise", "Right ring clockwise"};
  for (int b = 1; b <= 4; ++b)
    puz["children"].push_back(child(w.box(w.cls("ring_n" + std::to_string(b)), turns[b - 1], 150, 50, 2, "button"), "n" + std::to_string(b),
                                    b <= 2 ? 150 + 170 * (b - 1) : 530 + 170 * (b - 3), 440));
  stage["children"].push_back(child(w.cls("puz42"), "puz42", kAreaX, kAreaY, frame));
  stage["children"].push_back(child(w.box(w.cls("butt51"), "Close", 90, 44, 1, "button"), "butt", kAreaX + kAreaW - 100, kAreaY, frame));
}

// The connector wheel. Each piece shows its number large and upright (the level turns the
// number back as the wheel turns); its connector tabs stand on its clockwise edge and its
// sockets on the other, and the marks that meet nothing are not drawn. The goal is written out:
// clockwise, each number twice, then the next (1 1 2 2 .. 6 6), which joins every kind.
void connectorWheel(Writer& w, json& stage, int frame) {
  json& slot = w.symbol(w.cls("wheelSlot"), static_cast<int>(kSlotWidth), static_cast<int>(kSlotHeight), 7, "cell");
  // The slot's box is centred on its origin, so that it turns about its middle.
  slot["bounds"] = {-kSlotWidth / 2, -kSlotHeight / 2, kSlotWidth, kSlotHeight};
  auto markSymbol = [&w](const MarkPlace& m, bool connector) {
    const bool edge = m.size >= 10;
    const std::string cls = w.cls(std::string(edge ? (connector ? "tab" : "socket") : "mark") + std::to_string(static_cast<int>(m.size)));
    w.box(cls, "", static_cast<int>(m.size), static_cast<int>(m.size), 1, edge ? (connector ? "item" : "counter") : "text");
    return cls;
  };
  for (int f = 1; f <= 7; ++f) {
    if (f <= 6) {
      const std::string face = w.cls("wheelFace" + std::to_string(f));
      json& box = w.symbol(face, 40, 40, 1, "picture");
      box["bounds"] = {-20, -20, 40, 40};
      json digit = text("caption", std::to_string(f), -19, -19, 38, 38, 24);
      digit["align"] = "center";
      box["children"].push_back(digit);
      slot["children"].push_back(child(face, "face", 0, 0, f));
    }
    for (int kind = 1; kind <= 12; ++kind) {
      MarkPlace h = connectorMark(f, kind);
      slot["children"].push_back(noTaps(child(markSymbol(h, true), "h" + std::to_string(kind), h.x - h.size / 2, h.y - h.size / 2, f)));
      MarkPlace l = receptorMark(f, kind);
      slot["children"].push_back(noTaps(child(markSymbol(l, false), "l" + std::to_string(kind), l.x - l.size / 2, l.y - l.size / 2, f)));
    }
  }
  // A landing area runs out from the inner edge of its slot past the ring, so that a loader,
  // which rests just inside the ring beside the slot it lays into, lands on it at the end of its
  // slide.
  constexpr double kLandFrom = 120, kLandTo = 390, kLandMid = (kLandFrom + kLandTo) / 2;
  json& area = w.symbol(w.cls("landing"), 40, static_cast<int>(kLandTo - kLandFrom));
  area["bounds"] = {-20, -(kLandTo - kLandFrom) / 2, 40, kLandTo - kLandFrom};
  json& wheel = w.symbol(w.cls("wheel"), 10, 10, 1, "text");
  wheel["bounds"] = {-5, -5, 10, 10};
  for (int k = 1; k <= 12; ++k) {
    const double a = (-90 + 30 * wheelPosition(k)) * M_PI / 180;
    json q = child(w.cls("wheelSlot"), "q" + std::to_string(k), kWheelRadius * std::cos(a), kWheelRadius * std::sin(a));
    q["rotation"] = 30 * wheelPosition(k);
    wheel["children"].push_back(q);
    json b = child(w.cls("landing"), "b" + std::to_string(k), kLandMid * std::cos(a), kLandMid * std::sin(a));
    b["rotation"] = 30 * wheelPosition(k);
    b["alpha"] = 0;
    wheel["children"].push_back(noTaps(b));
  }
  json& puz = w.symbol(w.cls("puz51"), 1000, 540);
  const double cx = 380, cy = 320;
  puz["children"].push_back(child(w.cls("wheel"), "c1", cx, cy));
  // The loaders rest just inside the ring, each beside the slot it lays into: the upper one under
  // the slot at the top (it slides up), the other right of the slot at the left (it slides left).
  struct Loader {
    const char* name;
    const char* where;
    double x, y;
    int w, h;
  };
  for (const Loader& l : {Loader{"q13", "top", cx, cy - 60, 130, 48}, Loader{"q14", "left", cx - 68, cy, 100, 56}}) {
    json& loader = w.symbol(w.cls(std::string("loader_") + l.where), l.w, l.h, 7, "button");
    loader["bounds"] = {-l.w / 2, -l.h / 2, l.w, l.h};
    for (int f = 1; f <= 7; ++f) {
      json t = text("caption", f <= 6 ? "Lay " + std::to_string(f) + " in the " + l.where + " slot" : "None left",
                    2 - l.w / 2, 2 - l.h / 2, l.w - 4, l.h - 4, 15, f);
      t["align"] = "center";
      loader["children"].push_back(t);
    }
    puz["children"].push_back(child(w.cls(std::string("loader_") + l.where), l.name, l.x, l.y));
  }
  const double rx = 600;
  puz["children"].push_back(text("caption", "Make the wheel read, clockwise:", rx, 30, 380, 26, 18));
  for (int i = 0; i < 12; ++i) {
    json g = text("caption", std::to_string(i / 2 + 1), rx + 30 * i, 62, 28, 32, 22);
    g["align"] = "center";
    puz["children"].push_back(g);
  }
  puz["children"].push_back(text("caption",
                                 "Each number beside its twin, each pair beside the next number, 6 beside 1. "
                                 "Turn the wheel to bring the slot you want to the top or to the left, then lay a piece there.",
                                 rx, 104, 390, 140, 16));
  puz["children"].push_back(child(w.box(w.cls("wheel_r1"), "Turn anticlockwise", 180, 50, 2, "button"), "r1", rx, 420));
  puz["children"].push_back(child(w.box(w.cls("wheel_r2"), "Turn clockwise", 180, 50, 2, "button"), "r2", rx + 200, 420));
  stage["children"].push_back(child(w.cls("puz51"), "puz51", kAreaX, kAreaY, frame));
  stage["children"].push_back(child(w.box(w.cls("butt52"), "Close", 90, 44, 1, "button"), "butt", kAreaX + kAreaW - 100, kAreaY, frame));
}

// The paid text hints: each code lock's code, the board's pictures in the order of a fewest-move
// solution, and a way through each puzzle screen.
void hintPages(Writer& w) {
  for (const auto& [page, view] : {std::pair{1, "a8"}, std::pair{2, "a11"}, std::pair{4, "a30"}})
    drawnHintPage(w, page, "Set the dials, left to right, to " + lockCode(allTables(), view) + ".");
  const SlidingTiles::Setup tiles = Vgamecontainer1::tilesSetup();
  minigames::NodeSlide board(tiles.start, tiles.links, tiles.goal, tiles.emptyFrame);
  std::vector<std::string> pictures;
  for (int cell : board.solution()) {
    pictures.push_back(std::to_string(board.frame(cell)));
    board.move(cell);
  }
  drawnHintPage(w, 3, "Move the pictures into the empty cell in this order: " + movesInRuns(pictures) + ".");
  // The ring wheel's way, ring by ring, each button by what it does to its ring.
  std::vector<std::string> left, right;
  for (std::string_view b : kRingWay) {
    const bool isLeft = b == "n1" || b == "n2" || b == "a1";
    (isLeft ? left : right).push_back(b[0] == 'a' ? "swap" : b == "n1" || b == "n3" ? "anticlockwise" : "clockwise");
  }
  drawnHintPage(w, 14, "Left ring: " + movesInRuns(left) + ". Right ring: " + movesInRuns(right) + ".", 13);
  drawnHintPage(w, 16,
                "For each number from 1 to 6: lay it at the top, press Turn anticlockwise twice, lay it at the left, "
                "then press Turn clockwise once.");
}

}  // namespace

LevelArt level1Art() {
  LevelArt art;
  art.level = 1;
  art.title = "Level 1: The Pellimor House";
  QUORLIN_LEVEL_ART_DATA(art);
  art.texts = 130;
  art.taskPages = {"Mend the torn painting", "Mend the torn map", "Task done!"};
  art.routeQuestion = "Feed the rat in the mouse hole instead of the cat?";
  art.tileNames = {std::begin(kTiles), std::end(kTiles)};
  art.hintMarks.assign(hintMarks().begin(), hintMarks().end());
  art.sounds = sounds().classes();
  // The cat's corner and the mouse hole are never shown together (one for each route): the
  // mouse hole takes the cat's corner's spot, where hotspot hint 30 glows for both.
  art.sharedSpots = {{"mov22", "mov23"}};
  art.thingFrames = {{"rat", 2}};
  // The room things whose look follows their stage: the doors say whether they are open, the
  // puppies where they are, the stool what stands on it.
  art.stageLooks = {
      {"main1/puppy", {{"The puppy, waiting", "picture"}, {"The puppy, resting", "picture"}, {"", ""}}},
      {"main1/stool", {{"Stool", "picture"}, {"Stool with the chair on it", "picture"}}},
      {"main3/door", {{"Study door (tap to open)", "hotspot"}, {"The study door stands open", "picture"}}},
      {"main3/door1",
       {{"Kitchen door, locked", "picture"}, {"Kitchen door, open", "picture"}, {"The puppy runs through", "picture"},
        {"Kitchen door, open", "picture"}}},
      {"main4/door2", {{"Back door, held by its wheel lock", "picture"}, {"Back door, open", "picture"}}},
      {"main5/puppy1", {{"", ""}, {"The puppy runs in", "picture"}, {"The puppy, back with a paper", "picture"}}},
  };
  art.partCaptions = {
      {"main1/mc3.obj3", "A map piece inside"}, {"main4/ratfood.obj23", "A map piece by the saucer"},
      {"main4/cat.obj22a", "A map piece by the cat"}, {"main5/mc24.obj24", "A case inside"},
      {"main5/mc25.obj25", "A chest behind it"}, {"main6/mc32.obj32", "A key in a pocket"},
      {"main6/mc33.obj33", "A key part inside"}, {"main6/mc34.obj34", "A key part below"},
      {"main6/mc36.obj36", "A key part in it"},
  };
  art.stepPrompts = {
      {"a1/a1", "Tap the drawer to pull it open"}, {"a3/a1", "Tap the kennel to look inside"},
      {"a7/a1", "Tap the note to unfold it"}, {"a8/a1", "Tap the cabinet to look at its lock"},
      {"a11/a1", "Tap the safe to look at its lock"}, {"a12/a1", "Tap the clock to open its face"},
      {"a13/a1", "The hatch has no handle: fit one from the bag"},
      {"a14/a1", "The keyhole of the kitchen door: use a key from the bag"},
      {"a16/a1", "Tap the blanket to lift it"}, {"a17/a1", "The box is out of reach: use something from the bag"},
      {"a25/a1", "Tap the picture to loosen its tiles"},
      {"a26/a1", "Lay the map pieces from the bag on the map"}, {"a28/a1", "Tap the cushion to lift it"},
      {"a32/a1", "Tap the coat to search its pockets"}, {"a33/a1", "Tap the lamp to shake it"},
      {"a34/a1", "Four books: lift the top one"}, {"a34/a2", "Three books left: lift the next"},
      {"a34/a3", "Two books left: lift the next"}, {"a34/a4", "One book left: lift it"},
      {"a35/a1", "Tap the chart to unroll it"}, {"a36/a1", "Tap the book to open it"},
      {"iner2/a1", "Tap the box to open it"}, {"iner3/a1", "Tap the stick to look inside it"},
      {"iner4/a1", "Tap the book to open it"}, {"iner5/a1", "Tap the case to open it"},
      {"iner6/a1", "Tap the chest to open it"},
      {"iner7/a1", "Lay the six key parts from the bag here, one by one"},
      {"iner7/a2", "The parts lie in place: glue them with something from the bag"},
  };
  art.scenes = {{"zoom1", intro}, {"zoom51", ringWheel}, {"zoom52", connectorWheel}};
  art.thingArt = thingArt;
  art.viewExtras = [](Writer& w, const View& v, const std::string& clipCls, const std::string& where, double x0,
                      double y0) {
    if (v.label == "a10") globeClip(w, w.find(clipCls), where, x0, y0);
  };
  // The sliding tiles live inside panel a25's clip on its board step.
  art.afterViews = [](Writer& w) {
    tilesClip(w, w.find(w.cls("a25_clip")));
    hintPages(w);
  };
  return art;
}

}  // namespace quorlin::package
