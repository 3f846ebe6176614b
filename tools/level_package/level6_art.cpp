// Level 6's description for the package writer: its texts, task pages and route question, the
// puzzles inside its panels and its window (the clock dials of a10, the fuses of a12, the keys
// of a24, the casket dials of iner3) and its own scenes: the two cutscenes and the hexagon and
// tile screens. Every puzzle shows its goal: the dials and keys name the numbers wanted, the
// fuses say "ON" or "off" with all on wanted, each hexagon carries an arrow and says where its
// arrow must point, the tiles show their picture numbers beside a goal card; each fuse and each
// casket dial names the one its tap moves too. The paid text hints show the fewest moves.
#include <map>
#include <span>

#include "level_engine/pager.h"
#include "levels/level6/level6_tables.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {

namespace {

using namespace quorlin::level6;

std::string num(int k) { return std::to_string(k); }

// A clip of `frames` frames, frame f showing `label` and f (`names` in place of f when given).
std::string stateClip(Writer& w, const std::string& cls, const std::string& label, int wd, int h, int frames,
                      std::vector<std::string> names = {}) {
  if (w.defined(cls)) return cls;
  json& s = w.symbol(cls, wd, h, frames, "hotspot");
  for (int f = 1; f <= frames; ++f)
    s["children"].push_back(
        text("caption", label + (names.empty() ? num(f) : names[static_cast<std::size_t>(f - 1)]), 4, 4, wd - 8, h - 8, 14, f));
  return cls;
}

void clockBoard(Writer& w, const std::string& sym) {
  json& board = w.symbol(sym, 560, 190);
  board["children"].push_back(
      text("caption", "Goal: dials 1 2 4 1 1 1, then Check. A tap turns a dial on one; after 4 comes 1.", 0, 0, 560, 40, 14));
  for (int d = 1; d <= 6; ++d)
    board["children"].push_back(child(stateClip(w, w.cls("clockdial" + num(d)), "Dial " + num(d) + " at ", 86, 56, 4), "a" + num(d), 4 + 92 * (d - 1), 42));
  board["children"].push_back(
      child(stateClip(w, w.cls("clockcheck"), "", 140, 50, 5, {"Check", "Check", "Check", "Check", "Checking .."}), "w1", 210, 104));
  int frames = 1;
  json labels = clipLabels({"a1", "a2"}, frames);
  json& result = w.symbol(w.cls("clockresult"), 300, 30, frames, "text");
  result["labels"] = labels;
  result.erase("stops");
  result["children"].push_back(text("caption", "Open!", 0, 0, 300, 30, 16, json::array({json::array({2, frames})})));
  board["children"].push_back(noTaps(child(w.cls("clockresult"), "x1", 130, 158)));
}

void fuseBoard(Writer& w, const std::string& sym) {
  const minigames::LampBoard rules = fuseToggles();
  json& board = w.symbol(sym, 640, 200);
  board["children"].push_back(
      text("caption", "Goal: every fuse ON. A tap flips its fuse and the fuse named under it.", 0, 0, 640, 24, 15));
  for (int p = 1; p <= rules.lamps(); ++p) {
    const int x = 2 + 91 * (p - 1);
    board["children"].push_back(child(stateClip(w, w.cls("fuse" + num(p)), "Fuse " + num(p) + ": ", 84, 60, 2, {"ON", "off"}),
                                      "a" + num(p), x, 40));
    for (int other : rules.stepped(p))
      if (other != p) board["children"].push_back(text("caption", "flips " + num(other) + " too", x, 104, 84, 20, 12));
  }
}

void casketBoard(Writer& w, const std::string& sym) {
  const minigames::LinkedDials rules = casketDials();
  json& board = w.symbol(sym, 600, 160);
  board["children"].push_back(
      text("caption", "Goal: every dial at 4. A tap turns its dial up one and the dial named under it down one.", 0, 0, 600, 40, 15));
  for (int d = 1; d <= 5; ++d) {
    const int x = 10 + 116 * (d - 1);
    board["children"].push_back(child(stateClip(w, w.cls("casketdial" + num(d)), "Dial " + num(d) + " at ", 100, 60, 7), "n" + num(d), x, 50));
    board["children"].push_back(text("caption", "turns " + num(rules.link(d)) + " down", x, 114, 100, 20, 12));
  }
}

ThingArt thingArt(Writer& w, const tables::View& v, const tables::Thing& t, const std::string& sym) {
  if (v.label == "a10" && t.name == "puz65") {
    clockBoard(w, sym);
    return ThingArt::Made;
  }
  if (v.label == "a12" && t.name == "queen") {
    fuseBoard(w, sym);
    return ThingArt::Made;
  }
  if (v.label == "iner3" && t.name == "KING") {
    casketBoard(w, sym);
    return ThingArt::Made;
  }
  // The chest's drop animations show nothing of their own in the placeholder look.
  if (v.label == "a6" && (t.name == "s1" || t.name == "s2")) return ThingArt::Skip;
  if (v.label == "a24" && t.name.size() == 2 && t.name[0] == 'n') {
    stateClip(w, sym, std::string(t.caption) + ": ", t.w, t.h, kLidKeyFrames);
    return ThingArt::Made;
  }
  return ThingArt::Box;
}

void closeButton(Writer& w, json& stage, int frame, const std::string& screen) {
  stage["children"].push_back(child(w.box(w.cls("butt_" + screen), "Close", 90, 44, 1, "button"), "butt", kAreaX + kAreaW - 100, kAreaY, frame));
}

void hexagons(Writer& w, json& stage, int frame) {
  json& puz = w.symbol(w.cls("puzz1"), 1000, 520, 2);
  puz["children"].push_back(text("caption", "Tap a hexagon: it and the ones its label names turn a sixth clockwise. Goal: each arrow points at its green mark; a hexagon marked SET is locked.",
                                 20, 0, 960, 44, 16));
  // A piece is a hexagon (a sixth of a turn brings it onto itself) whose arrow, from its middle to
  // the middle of an edge, turns with it; a set piece shows a gold-rimmed face (its frame 2) and
  // the light under it says so.
  json& piece = w.symbol(w.cls("hexpiece"), 100, 87, 2, "item");
  piece["bounds"] = {-50, -43.5, 100, 87};
  piece["shape"] = "hexagon";
  json& set = w.symbol(w.cls("hexset"), 76, 66, 1, "counter");
  set["bounds"] = {-38, -33, 76, 66};
  set["shape"] = "hexagon";
  piece["children"].push_back(child(w.cls("hexset"), "set", 0, 0, json::array({json::array({2, 2})})));
  json& arrow = w.symbol(w.cls("hexarrow"), 28, 40, 1, "pointer");
  arrow["bounds"] = {-14, -40, 28, 40};
  piece["children"].push_back(noTaps(child(w.cls("hexarrow"), "arrow", 0, 0)));
  json& light = w.symbol(w.cls("hexlight"), 90, 22, 2, "text");
  light["children"].push_back(text("caption", "", 0, 0, 70, 22, 12, 1));
  light["children"].push_back(text("caption", "SET: locked", 0, 0, 90, 22, 13, 2));
  const auto pieces = hexPieces();
  for (int p = 1; p <= 12; ++p) {
    const int x = 110 + 160 * ((p - 1) % 6), y = 120 + 190 * ((p - 1) / 6);
    puz["children"].push_back(child(w.cls("hexpiece"), "a" + num(p), x, y));
    const auto& piece = pieces[static_cast<std::size_t>(p - 1)];
    std::string links;
    for (int l : piece.links) links += (links.empty() ? " " : ", ") + num(l);
    // The goal's edge is marked outside the piece, where the arrow must point.
    const bool down = piece.goal == 180;
    puz["children"].push_back(noTaps(child(w.box(w.cls("hexgoal"), "", 30, 8, 1, "goal"), "goal" + num(p), x - 15, down ? y + 46 : y - 54)));
    // Each label takes its whole column (the pieces stand 160 apart), so the longest link lists
    // keep a size that reads.
    puz["children"].push_back(text("caption", "Hex " + num(p) + ": goal " + (down ? "down" : "up"), x - 78, y + 56, 156, 20, 13));
    puz["children"].push_back(text("caption", links.empty() ? "turns alone" : "turns" + links + " too", x - 78, y + 72, 156, 20, 12));
    puz["children"].push_back(noTaps(child(w.cls("hexlight"), "b" + num(hexLights()[static_cast<std::size_t>(p - 1)]), x - 45, y + 94)));
  }
  puz["children"].push_back(hidden(child(w.cls("hexlight"), "b2", 0, 500)));
  stage["children"].push_back(child(w.cls("puzz1"), "puzz1", kAreaX, kAreaY, frame));
  closeButton(w, stage, frame, "zoom51");
}

void tilesScreen(Writer& w, json& stage, int frame) {
  const TileSwapLayout layout = tileLayout();
  json& puz = w.symbol(w.cls("puzz"), 1000, 520);
  puz["children"].push_back(text("caption", "Tap two neighbouring tiles to swap them, until each shows the number of the goal card.", 20, 0, 960, 44, 16));
  for (int k = 1; k <= 9; ++k)
    puz["children"].push_back(child(stateClip(w, w.cls("tile"), "Picture ", 130, 100, 9), "a" + num(k),
                                    260 + 140 * ((k - 1) % 3), 60 + 110 * ((k - 1) / 3)));
  puz["children"].push_back(text("caption", "Goal", 720, 60, 200, 24, 16));
  for (int k = 1; k <= 9; ++k)
    puz["children"].push_back(noTaps(child(w.box(w.cls("goaltile" + num(k)), num(layout.goal[static_cast<std::size_t>(k - 1)]), 60, 44, 1, "panel"),
                                           "g" + num(k), 720 + 66 * ((k - 1) % 3), 90 + 50 * ((k - 1) / 3))));
  // Shown while two tiles glide and taps wait.
  puz["children"].push_back(movingSign(w, 720, 260, 150, 40));
  stage["children"].push_back(child(w.cls("puzz"), "puzz", kAreaX, kAreaY, frame));
  closeButton(w, stage, frame, "zoom52");
}

void caption(json& stage, int frame, std::string_view t) {
  stage["children"].push_back(text("caption", t, kAreaX + 20, kAreaY + 20, 900, 40, 22, frame));
}

// The stick's tap area and its two items in two rows along its foot, inside its box.
void stickParts(Writer& w) {
  const std::map<std::string, std::pair<int, int>> at = {{"hit", {5, 40}}, {"obj12", {5, 66}}, {"obj13", {83, 66}}};
  for (json& c : w.find(w.cls("main1") + "_stick")["children"])
    if (c.contains("name") && at.count(c["name"].get<std::string>())) {
      const auto [x, y] = at.at(c["name"].get<std::string>());
      c["x"] = x;
      c["y"] = y;
    }
}

// "dial 1 twice, dial 2 three times": the taps each numbered thing takes, the untapped left out.
std::string tapsOf(std::string_view thing, std::span<const int> taps) {
  static const char* const kTimes[] = {"", "once", "twice", "three times", "four times", "five times"};
  std::string out;
  for (std::size_t k = 0; k < taps.size(); ++k) {
    if (taps[k] == 0) continue;
    if (!out.empty()) out += ", ";
    out += std::string(thing) + " " + num(static_cast<int>(k + 1)) + " " +
           (taps[k] < 6 ? kTimes[taps[k]] : num(taps[k]) + " times");
  }
  return out;
}

// The clock's hint slide on two pages, three dials each, turned by its pager.
void clockSlide(Writer& w) {
  json& slide = w.find(w.cls("a10") + "_slide1");
  const double wd = slide["bounds"][2].get<double>(), h = slide["bounds"][3].get<double>();
  slide["frames"] = 2;
  slide["stops"] = true;
  slide["children"] = json::array();
  std::vector<int> first(clockTaps().begin(), clockTaps().end()), second = first;
  for (std::size_t k = 0; k < first.size(); ++k) (k < 3 ? second : first)[k] = 0;
  slide["children"].push_back(text("caption", "Hint 1/2: tap " + tapsOf("dial", first), 4, 2, wd - 70, h - 4, 12, 1));
  slide["children"].push_back(
      text("caption", "Hint 2/2: tap " + tapsOf("dial", second) + ", then press Check", 4, 2, wd - 70, h - 4, 12, 2));
  json& pager = w.symbol(Pager::kClass, 62, 28, 1, "text");
  pager["children"].push_back(child(w.box(w.cls("pageBack"), "<", 28, 28, 1, "button"), "btnLeft", 0, 0));
  pager["children"].push_back(child(w.box(w.cls("pageOn"), ">", 28, 28, 1, "button"), "btnRight", 34, 0));
  slide["children"].push_back(child(Pager::kClass, "pager", wd - 64, (h - 28) / 2, json::array({json::array({1, 2})})));
}

// The paid text hints of the three panel puzzles and the two puzzle screens: the fewest moves.
void hintPages(Writer& w) {
  drawnHintPage(w, 1, "From the start, tap " + tapsOf("dial", clockTaps()) + ", then press Check.");
  drawnHintPage(w, 2, "From the start, tap " + tapsOf("fuse", fuseTaps()) + ".");
  drawnHintPage(w, 3, "Tap " + tapsOf("dial", casketTaps()) + ", in any order.");
  std::vector<std::string> presses, swaps;
  for (int p : hexPresses()) presses.push_back(num(p));
  drawnHintPage(w, 13, "Press the hexagons in this order: " + movesInRuns(presses) + ".");
  for (auto [a, b] : tileSwaps()) swaps.push_back(num(a) + "-" + num(b));
  drawnHintPage(w, 15, "Tiles count row by row from the top left. Swap " + movesInRuns(swaps) + ".");
}

}  // namespace

LevelArt level6Art() {
  LevelArt art;
  art.level = 6;
  art.title = "Level 6: The Frozen House";
  QUORLIN_LEVEL_ART_DATA(art);
  art.texts = kTexts;
  art.taskPages = {"Task: free the man stuck in the ice", "Task: find the key to the door", "Task done!"};
  art.routeQuestion = "Light the fire and warm the house, or stay in the cold and break the ice?";
  art.routeAnswers = {{"hot", "Warm it"}, {"cold", "Break ice"}};
  art.sounds = soundClasses();
  art.hintMarks.assign(hintMarks().begin(), hintMarks().end());
  art.scenes = {
      {"zoom1", [](Writer&, json& stage, int frame) { caption(stage, frame, "Story: the door slams shut"); }},
      {"zoom2", [](Writer&, json& stage, int frame) { caption(stage, frame, "Story: the house thaws"); }},
      {"zoom51", hexagons},
      {"zoom52", tilesScreen},
  };
  art.thingArt = thingArt;
  art.afterViews = [](Writer& w) {
    stickParts(w);
    clockSlide(w);
    hintPages(w);
  };
  // What lies in a room's pictures shows as a picture of it; only the hotspots take taps.
  art.partCaptions = {{"main1/mc3.key", "Driver"}, {"main1/mc3.bullet1", "Gear"},  {"main2/mc8.obj7", "A casket inside"},
                      {"main2/mc9.kk", "A key inside"}, {"main3/mc12.obj17", "Wire"}, {"main3/mc12.obj23", "Scarf"},
                      {"main3/mc12.obj16", "Pin"},      {"main4/mc22.obj25", "Cocoa"}, {"main5/mc24.obj29", "Cog"}};
  // What lies inside shows once its box, drawer or board is open.
  art.partStages = {{"main1/mc3.key", {"a2"}},           {"main1/mc3.bullet1", {"a2"}},
                    {"main2/mc8.obj7", {"a2"}},          {"main2/mc9.kk", {"a2"}},
                    {"main3/mc12.obj17", {"a3", "a4", "a5"}}, {"main3/mc12.obj16", {"a3", "a4", "a5"}},
                    {"main3/mc12.obj23", {"a5"}},        {"main4/mc22.obj25", {"a2"}},
                    {"main5/mc24.obj29", {"a2"}},
                    // The stick says it is stuck until it comes free.
                    {"main1/stick.hit", {"a1", "p1", "p2"}}};
  art.thingsAt["iner3/KING"] = {20, 44};
  // The drop steps with a script of their own say what they wait for, as the table's do.
  for (const char* step : {"a3/a1", "a5/a1", "a6/a1", "a7/a1", "a12/a4", "a23/a1"})
    art.stepPrompts[step] = "Use an item from the bag here";
  return art;
}

}  // namespace quorlin::package
