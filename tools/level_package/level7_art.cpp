// Level 7's description for the package writer: its texts and task pages, the board of panel
// a30, and its own scenes: the intro and the outro, and the three puzzle screens. Every puzzle
// shows its goal: the board and the shift grid draw the goal beside the tiles, the turning tiles
// carry their numbers and arrows beside goal cards that draw the arrows wanted, and each wheel
// draws its arrow over green marks where its ball passes on, with a card of its angle.
#include <algorithm>
#include <cmath>

#include "levels/level7/level7_tables.h"
#include "minigames/node_slide.h"
#include "minigames/tile_turns.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {

namespace {

using namespace quorlin::level7;
using tables::Thing;
using tables::View;

std::string num(int k) { return std::to_string(k); }

// A clip of one frame per caption.
std::string framesClip(Writer& w, const std::string& cls, const std::vector<std::string>& captions, int wd, int h,
                       std::string_view kind, int size = 15) {
  if (w.defined(cls)) return cls;
  json& s = w.symbol(cls, wd, h, static_cast<int>(captions.size()), kind);
  for (std::size_t f = 0; f < captions.size(); ++f) {
    json t = text("caption", captions[f], 4, 4, wd - 8, h - 8, size, static_cast<int>(f) + 1);
    t["align"] = "center";
    s["children"].push_back(t);
  }
  return cls;
}

// A clip that turns about its middle: its box drawn around its origin.
json& centred(Writer& w, const std::string& cls, int size, int frames, std::string_view kind) {
  json& s = w.symbol(cls, size, size, frames, kind);
  s["bounds"] = {-size / 2, -size / 2, size, size};
  return s;
}

void board(Writer& w, const std::string& sym) {
  json& puz = w.symbol(sym, 640, 190, 1, "text");
  puz["children"].push_back(text("caption", "Tap a piece, then the empty cell next to it, to slide it.", 0, 0, 540, 22, 15));
  std::vector<std::string> pieces;
  for (int k = 1; k <= 5; ++k) pieces.push_back("Piece " + num(k));
  pieces.push_back("");
  const std::string cell = framesClip(w, w.cls("boardcell"), pieces, 90, 70, "hotspot");
  auto at = [](int k) { return std::pair<int, int>{10 + 100 * ((k - 1) % 3), 32 + 80 * ((k - 1) / 3)}; };
  for (int k = 1; k <= 6; ++k) puz["children"].push_back(child(cell, "q" + num(k), at(k).first, at(k).second));
  // The waypoints sit between the cells they join.
  const int ways[8][2] = {{1, 2}, {2, 3}, {3, 6}, {5, 6}, {4, 5}, {1, 4}, {2, 5}, {5, 2}};
  const std::string mark = w.box(w.cls("waypoint"), "", 2, 2, 1, "text");
  for (int b = 0; b < 8; ++b) {
    const auto [ax, ay] = at(ways[b][0]);
    const auto [bx, by] = at(ways[b][1]);
    puz["children"].push_back(noTaps(child(mark, "b" + num(b + 1), (ax + bx) / 2 + (b == 7 ? 10 : 0), (ay + by) / 2)));
  }
  // The goal as the board would show it, a card per cell; the two cells the goal leaves free end
  // with piece 1 in one of them and the empty cell in the other, so their card says just that.
  puz["children"].push_back(text("caption", "Goal:", 316, 32, 240, 22, 15));
  for (int k = 1; k <= 6; ++k) {
    const int g = kBoardGoal[k - 1];
    const std::string cls = w.box(w.cls("boardgoal" + num(k)), g ? "Piece " + num(g) : "Piece 1 or empty", 100, 62, 1, "panel");
    puz["children"].push_back(noTaps(child(cls, "g" + num(k), 316 + 106 * ((k - 1) % 3), 56 + 70 * ((k - 1) / 3))));
  }
}

// A slot clip of a panel says on its own stages that it is filled.
void slotsShowFilled(Writer& w, const View& v, const std::string& clipCls, const std::string&, double, double) {
  for (const tables::StepClip& part : v.parts) {
    const std::string cls = clipCls + "_" + std::string(part.path);
    if (part.path.find('.') != std::string_view::npos || !w.defined(cls)) continue;
    json& s = w.find(cls);
    if (!s.contains("labels") || !s["labels"].contains("a2")) continue;
    const int from = s["labels"]["a2"].get<int>(), to = s.value("frames", 1);
    json filled = text("caption", "Filled", 4, 30, 140, 30, 16, json::array({json::array({from, to})}));
    filled["align"] = "center";
    s["children"].push_back(filled);
  }
}

ThingArt thingArt(Writer& w, const View& v, const Thing& t, const std::string& sym) {
  if (v.label == "a30" && t.name == "puz1") {
    board(w, sym);
    return ThingArt::Made;
  }
  return ThingArt::Box;
}

void closeButton(Writer& w, json& stage, int frame, const std::string& screen) {
  stage["children"].push_back(child(w.box(w.cls("butt_" + screen), "Close", 90, 44, 1, "button"), "butt", kAreaX + kAreaW - 100, kAreaY, frame));
}

// A cutscene with its skip button and the button's language caption, which says what it skips
// (the story box above the opening has a skip of its own).
void cutsceneWithSkip(Writer& w, json& stage, int frame, const std::string& name, std::vector<std::string_view> labels,
                      std::string_view playing, std::string_view end, std::string_view skipCaption) {
  json& clip = cutscene(w, stage, frame, name, labels, playing, end);
  json& skip = w.symbol(w.cls(name + "_skip"), 120, 44, 1, "button");
  skip["children"].push_back(child(w.buttonWords(w.cls(name + "_skiptxt"), skipCaption, 112, 36, 15), "txt", 4, 4));
  clip["children"].push_back(child(w.cls(name + "_skip"), "skipbtn", kAreaW - 140, kAreaH - 60));
}

void turningTiles(Writer& w, json& stage, int frame) {
  json& puz = w.symbol(w.cls("puzz7"), 1000, 520, 2);
  puz["children"].push_back(text("caption", "Tap a tile to turn it a quarter right; a Swap button swaps two tiles, turn and all. "
                                            "Goal: each tile shows the picture number and arrow of its goal card.",
                                 20, 0, 960, 44, 15, 1));
  puz["children"].push_back(text("caption", "Solved!", 20, 0, 960, 44, 22, 2));
  // A tile turns about its middle, its arrow with it; its number stands above it and stays put.
  // Its picture is its number, large, drawn about the tile's middle as its part `pic`, which the
  // puzzle turns back by the tile's turn: the number reads upright at every turn, where words
  // turned with the tile were squashed past reading; the arrow shows the turn.
  constexpr int size = 90;
  json& tile = centred(w, w.cls("turntile"), size, 10, "hotspot");
  for (int f = 1; f <= 10; ++f) {
    json& pic = w.symbol(w.cls("turnpic" + num(f)), 44, 40, 1, "text");
    pic["bounds"] = {-22, -20, 44, 40};
    json t = text("caption", num(f), -22, -20, 44, 40, 26);
    t["align"] = "center";
    pic["children"].push_back(t);
    tile["children"].push_back(noTaps(child(w.cls("turnpic" + num(f)), "pic", 0, 0, f)));
  }
  json& up = w.symbol(w.cls("turnarrow"), 18, 22, 1, "pointer");
  up["bounds"] = {-9, -43, 18, 22};
  tile["children"].push_back(noTaps(child(w.cls("turnarrow"), "arrow", 0, 0)));
  auto at = [](int k) { return std::pair<int, int>{100 + 120 * ((k - 1) % 5), 120 + 150 * ((k - 1) / 5)}; };
  for (int k = 1; k <= 10; ++k) {
    json label = text("caption", "Tile " + num(k), at(k).first - size / 2, at(k).second - size / 2 - 22, size, 20, 14);
    label["align"] = "center";
    puz["children"].push_back(label);
    puz["children"].push_back(child(w.cls("turntile"), "q" + num(k), at(k).first, at(k).second));
  }
  for (int k = 1; k <= 9; ++k) {
    const auto [a, b] = kSwapPairs[k - 1];
    const std::string cls = w.box(w.cls("swap" + num(k)), "Swap " + num(a) + "-" + num(b), 96, 36, 1, "button");
    puz["children"].push_back(child(cls, "s" + num(k), 20 + 104 * (k - 1), 348));
  }
  // The goal cards: a card per tile, its picture and its arrow as the tile must show them.
  puz["children"].push_back(text("caption", "Goal cards, tiles 1 to 10:", 20, 398, 300, 22, 15));
  for (int k = 1; k <= 10; ++k) {
    const TurnTile& g = kTurnGoal[k - 1];
    json& card = w.symbol(w.cls("turngoal" + num(k)), 86, 64, 1, "panel");
    card["children"].push_back(text("caption", "Tile " + num(k), 4, 2, 54, 20, 12));
    card["children"].push_back(text("caption", "Picture " + num(g.picture), 4, 38, 78, 22, 12));
    // The arrow turns about a point far enough inside the card that, up or turned right, it
    // stays on the card.
    json arrow = noTaps(child(w.cls("turnarrow"), "arrow", 64, 34));
    arrow["scaleX"] = arrow["scaleY"] = 0.6;
    arrow["rotation"] = g.rotation;
    card["children"].push_back(arrow);
    puz["children"].push_back(noTaps(child(w.cls("turngoal" + num(k)), "g" + num(k), 20 + 94 * (k - 1), 424)));
  }
  // The clue sheet rests off to the left with only its tab in view, inside the panel right of
  // the tiles; slid out, its clue stands there in the tab's place and the tab lies off the
  // stage, so the clue covers no tile and nothing covers it. The tab is the sheet's own box; a
  // mark that is never in view (off the stage both at rest and out) puts the middle of all of
  // it on the tab, where a tap on the sheet lands.
  json& sheet = w.symbol(w.cls("sheet"), 120, 50, 1, "button");
  sheet["bounds"] = {1370, 80, 120, 50};
  json tab = text("caption", "Show the clue", 1374, 84, 112, 42, 14);
  tab["align"] = "center";
  sheet["children"].push_back(tab);
  json& clue = w.symbol(w.cls("sheetclue"), 270, 210, 1, "panel");
  clue["children"].push_back(text("caption", "The clue: the arrows point right on tiles 1, 4, 6 and 8, up on the others.",
                                  16, 16, 238, 180, 16));
  sheet["children"].push_back(noTaps(child(w.cls("sheetclue"), "clue", 230, 0)));
  sheet["children"].push_back(noTaps(child(w.box(w.cls("sheetfar"), "", 2, 2, 1, "text"), "far", 2630, 208)));
  puz["children"].push_back(child(w.cls("sheet"), "sheet", -644.85, 56));
  stage["children"].push_back(child(w.cls("puzz7"), "puzz7", kAreaX, kAreaY, frame));
  closeButton(w, stage, frame, "zoom51");
}

void shiftGrid(Writer& w, json& stage, int frame) {
  json& puz = w.symbol(w.cls("puz41"), 1000, 520);
  puz["children"].push_back(text("caption", "Each arrow shifts its row right or its column down by one; the last tile comes round to the front.",
                                 20, 0, 960, 24, 15));
  const std::string tile = framesClip(w, w.cls("shifttile"), {"1", "2", "3", "4", "5"}, 70, 70, "item", 26);
  for (int k = 1; k <= 25; ++k)
    puz["children"].push_back(child(tile, "q" + num(k), 160 + 80 * ((k - 1) % 5), 60 + 80 * ((k - 1) / 5)));
  for (int k = 1; k <= 5; ++k) {
    const std::string row = w.box(w.cls("shiftrow" + num(k)), "Row " + num(k) + " >", 90, 40, 2, "button");
    puz["children"].push_back(child(row, "n" + num(k), 570, 75 + 80 * (k - 1)));
    const std::string col = w.box(w.cls("shiftcol" + num(k)), "Col " + num(k) + " v", 70, 40, 2, "button");
    puz["children"].push_back(child(col, "n" + num(k + 5), 160 + 80 * (k - 1), 462));
  }
  // The stage card: which stage is played and its goal as a small grid.
  json& card = w.symbol(w.cls("shiftstage"), 300, 300, 2, "panel");
  const std::pair<const char*, std::span<const int>> goals[] = {
      {"Stage 1 of 2: tiles 1 in a T", kShiftTee}, {"Stage 2 of 2: tiles 3 in an X", kShiftCross}};
  for (int f = 1; f <= 2; ++f) {
    const auto& [caption, cells] = goals[f - 1];
    card["children"].push_back(text("caption", caption, 10, 8, 280, 40, 16, f));
    for (int k = 1; k <= 25; ++k) {
      const bool marked = std::find(cells.begin(), cells.end(), k) != cells.end();
      if (!marked) continue;
      json m = text("caption", f == 1 ? "1" : "3", 30 + 44 * ((k - 1) % 5), 56 + 44 * ((k - 1) / 5), 40, 40, 20, f);
      m["align"] = "center";
      card["children"].push_back(m);
    }
  }
  puz["children"].push_back(noTaps(child(w.cls("shiftstage"), "stage", 680, 60)));
  stage["children"].push_back(child(w.cls("puz41"), "puz41", kAreaX, kAreaY, frame));
  closeButton(w, stage, frame, "zoom52");
}

// Where a wheel's ball passes on (to another wheel, or into an exit): the wheel's angle for it.
struct WheelMark {
  int wheel, angle;
  const char* to;
};
constexpr WheelMark kWheelMarks[] = {{1, -135, "to W3"}, {1, 135, "to W2"},   {2, -45, "to W1"},     {2, -135, "to W4"},
                                     {3, 45, "to W1"},   {3, 135, "to W4"},   {3, -90, "exit 1"},    {4, -45, "to W3"},
                                     {4, 45, "to W2"},   {4, 180, "exit 2"}};

void wheelScreen(Writer& w, json& stage, int frame) {
  json& puz = w.symbol(w.cls("puz51"), 1000, 540);
  puz["children"].push_back(text("caption",
                                 "Each Turn button turns two wheels an eighth of a turn; the buttons stay dim until the wheels "
                                 "stop. A ball passes between two wheels when both arrows point at the green marks named for "
                                 "each other; Drop lets it fall into an exit when its wheel's arrow points at that exit's mark. "
                                 "Goal: ball 1 in exit 1, ball 2 in exit 2.",
                                 20, 0, 960, 66, 15));
  // A slot is drawn about its middle, so the wheel can keep its label upright at every angle. It
  // is as wide as two slots side by side on a turned wheel leave room for, its words at a size
  // that reads; the passing marks stand beyond the ends of a slot turned sideways. A ball is an
  // item box with its name; an empty slot a dark hole with no words, so the two balls stand out.
  const std::string slot = w.cls("wheelslot");
  json& slotSym = w.symbol(slot, 60, 24, 3, "text");
  slotSym["bounds"] = {-30, -12, 60, 24};
  for (int f = 1; f <= 2; ++f)
    slotSym["children"].push_back(
        noTaps(child(w.box(w.cls("wheelball" + num(f)), "Ball " + num(f), 60, 24, 1, "item"), "ball", -30, -12, f)));
  slotSym["children"].push_back(noTaps(child(w.box(w.cls("wheelhole"), "", 30, 18, 1, "cell"), "hole", -15, -9, 3)));
  // The arrow stops short of the nearest edge of a slot turned sideways (52 - 30 from the middle).
  json& pointer = w.symbol(w.cls("wheelarrow"), 18, 20, 1, "pointer");
  pointer["bounds"] = {-9, -21, 18, 20};
  constexpr int size = 150, back = 136, markAt = 90, labelAt = 116;
  const int centres[4][2] = {{190, 186}, {460, 186}, {190, 406}, {460, 406}};
  for (int k = 1; k <= 4; ++k) {
    const auto [cx, cy] = centres[k - 1];
    // The wheel turns its slots and arrow over a backing that stays put, so no turned box covers
    // a card or a mark.
    puz["children"].push_back(noTaps(child(w.box(w.cls("wheelback" + num(k)), "", back, back, 1, "panel"), "back" + num(k),
                                           cx - back / 2, cy - back / 2)));
    json& wheel = centred(w, w.cls("wheel" + num(k)), size, 1, "text");
    // The carrying slot sits at the top (0 degrees), where the arrow points; the other three round
    // the rim, clear of each other and of the arrow at every angle.
    const int rim[4][2] = {{0, -52}, {52, 0}, {0, 52}, {-52, 0}};
    for (int s = 0; s < 4; ++s) {
      const int q = 4 * (k - 1) + s + 1;
      const int carrying[] = {1, 6, 11, 16};
      const int place = (q - carrying[k - 1] + 4) % 4;
      wheel["children"].push_back(noTaps(child(slot, "q" + num(q), rim[place][0], rim[place][1])));
    }
    wheel["children"].push_back(noTaps(child(w.cls("wheelarrow"), "arrow", 0, 0)));
    puz["children"].push_back(noTaps(child(w.cls("wheel" + num(k)), "s" + num(k), cx, cy)));
    std::vector<std::string> angles;
    for (int f = 0; f < 8; ++f) {
      const int a = f <= 4 ? 45 * f : 45 * f - 360;
      angles.push_back("W" + num(k) + " at " + num(a));
    }
    puz["children"].push_back(noTaps(child(framesClip(w, w.cls("wheelcard" + num(k)), angles, 110, 28, "panel", 15),
                                           "w" + num(k), cx - 55, cy - 106)));
  }
  // The passing marks round each wheel, each with where a ball goes from there.
  for (const WheelMark& m : kWheelMarks) {
    const auto [cx, cy] = centres[m.wheel - 1];
    const double a = m.angle * M_PI / 180, dx = std::sin(a), dy = -std::cos(a);
    puz["children"].push_back(noTaps(child(w.box(w.cls("wheelmark"), "", 14, 14, 1, "goal"), "mark",
                                           cx + markAt * dx - 7, cy + markAt * dy - 7)));
    json label = text("caption", m.to, cx + labelAt * dx - 36, cy + labelAt * dy - 10, 72, 20, 15);
    label["align"] = "center";
    puz["children"].push_back(label);
  }
  for (int e = 1; e <= 2; ++e) {
    puz["children"].push_back(text("caption", "Exit " + num(e), 600, 150 + 80 * (e - 1), 80, 22, 16));
    puz["children"].push_back(noTaps(child(slot, "q" + num(16 + e), 700, 158 + 80 * (e - 1))));
  }
  puz["children"].push_back(child(w.box(w.cls("turn1"), "Turn W1 left, W4 right", 200, 44, 2, "button"), "n1", 760, 120));
  puz["children"].push_back(child(w.box(w.cls("turn2"), "Turn W2 right, W3 left", 200, 44, 2, "button"), "n2", 760, 180));
  puz["children"].push_back(child(w.box(w.cls("drop1"), "Drop W3 into exit 1", 200, 44, 1, "button"), "v1", 760, 260));
  puz["children"].push_back(child(w.box(w.cls("drop2"), "Drop W4 into exit 2", 200, 44, 1, "button"), "v2", 760, 320));
  stage["children"].push_back(child(w.cls("puz51"), "puz51", kAreaX, kAreaY, frame));
  closeButton(w, stage, frame, "zoom53");
}

// The paid text hints of panel a30's board and the three puzzle screens: the moves of a way to
// the goal, found by the puzzles' own solvers or proved by the puzzle tests.
void hintPages(Writer& w) {
  minigames::NodeSlide board({std::begin(kBoardStart), std::end(kBoardStart)}, boardLinks(),
                             {std::begin(kBoardGoal), std::end(kBoardGoal)}, kBoardEmpty);
  std::vector<std::string> slid;
  for (int node : board.solution()) {
    slid.push_back(num(board.frame(node)));
    board.move(node);
  }
  drawnHintPage(w, 1, "Slide the pieces into the empty cell in this order: " + movesInRuns(slid) + ".");
  std::vector<turn_rules::Tile> tiles, goal;
  for (const TurnTile& t : kTurnStart) tiles.push_back({t.picture, t.rotation});
  for (const TurnTile& t : kTurnGoal) goal.push_back({t.picture, t.rotation});
  const std::vector<std::pair<int, int>> pairs(std::begin(kSwapPairs), std::end(kSwapPairs));
  std::vector<std::string> swaps, turns;
  for (int press : turn_rules::solution(tiles, goal, pairs)) {
    if (press > 0) {
      const auto [a, b] = pairs[static_cast<std::size_t>(press - 1)];
      swaps.push_back(num(a) + "-" + num(b));
    } else {
      turns.push_back(num(-press));
    }
  }
  drawnHintPage(w, 12, "Swap " + movesInRuns(swaps) + ". Then tap tiles " + movesInRuns(turns) + " once each.");
  auto shifts = [](std::span<const int> moves) {
    std::vector<std::string> out;
    for (int k : moves) out.push_back(k <= 5 ? "Row " + num(k) : "Col " + num(k - 5));
    return movesInRuns(out);
  };
  drawnHintPage(w, 14, "The T: " + shifts(kShiftTeeMoves) + ". The X: " + shifts(kShiftCrossMoves) + ".");
  std::vector<std::string> presses;
  // Each button by the start of its caption: "Turn W1 left, W4 right" is "Turn W1".
  for (const WheelPress& p : kWheelMoves)
    presses.push_back(p.release ? (p.button == 1 ? "Drop W3" : "Drop W4") : (p.button == 1 ? "Turn W1" : "Turn W2"));
  drawnHintPage(w, 16, "Press " + movesInRuns(presses) + ".");
}

}  // namespace

LevelArt level7Art() {
  LevelArt art;
  art.level = 7;
  art.title = "Level 7: The Lighthouse";
  QUORLIN_LEVEL_ART_DATA(art);
  art.texts = kTextCount;
  art.taskPages = {"Task: open the door to the harbour", "Task: reach the garden", "Task: light the lamp",
                   "Task done!"};
  art.sounds = sounds().classes();
  art.hintMarks.assign(hintMarks().begin(), hintMarks().end());
  // The yard's doors, once open, are the ways on: each exit takes its door's spot, where the
  // door's glow then leads through it.
  art.sharedSpots = {{"mov4", "main2"}, {"mov7", "main3"}};
  // The room objects say on each stage what they show and whether a tap does something there.
  art.stageLooks = {
      {"main2/mc15", {{"Harbour gate, shut", "picture"}, {"The gate swings open", "picture"}, {"Harbour gate, open", "picture"}}},
      {"main2/gift", {{"A parcel (tap)", "hotspot"}, {"The parcel, opened", "picture"}}},
      {"main4/door", {{"Tower door (tap)", "hotspot"}, {"The door swings open", "picture"}, {"Tower door, open", "picture"}}},
      {"main4/girl",
       {{"The girl, waiting", "picture"}, {"The girl walks", "picture"}, {"The girl walks", "picture"},
        {"The girl by the machine", "picture"}, {"The girl (tap her)", "hotspot"}, {"The girl points at the lamp stand", "picture"}}},
      {"main4/piller",
       {{"The pillars, dark", "picture"}, {"The pillars light up", "picture"}, {"The pillars light up", "picture"},
        {"The pillars light up", "picture"}, {"The pillars, lit", "picture"}}},
      {"main5/wall",
       {{"The wall, shut", "picture"}, {"The wall moves", "picture"}, {"The wall moves", "picture"},
        {"The wall, half open", "picture"}, {"The wall moves again", "picture"}, {"The wall, open", "picture"}}},
  };
  // The wall's tap part goes once the wall is open: only its stone fish is left to take.
  art.partStages = {{"main5/wall.hit", {"a1", "li", "s1", "a2", "s2"}}};
  art.scenes = {
      {"zoom1", [](Writer& w, json& stage, int frame) {
         cutsceneWithSkip(w, stage, frame, "zm1", {"a1", "a2"}, "Story: the boat reaches the last island", "Story: the lighthouse yard",
                          "Skip intro");
       }},
      {"zoom2", [](Writer& w, json& stage, int frame) {
         cutsceneWithSkip(w, stage, frame, "zm2", {"a1", "s1", "s2", "a2"}, "Story: the lamp is lit",
                  "Story: the light sweeps over the sea (tap to end)", "Skip ending");
       }},
      {"zoom51", turningTiles},
      {"zoom52", shiftGrid},
      {"zoom53", wheelScreen},
  };
  // The cogs in the gate's slots show as pictures of them; the gear's hotspot is what takes taps.
  art.partCaptions = {{"main2/mc15a.t1", "Cog 1"}, {"main2/mc15a.t2", "Cog 2"}, {"main2/mc15a.t3", "Cog 3"},
                      {"main2/mc15a.t4", "Cog 4"}};
  // Where the items go onto slots of their own, the panel's target says so.
  art.stepPrompts = {{"a4/a1", "Drag each gem onto its own slot"}, {"a15/a1", "Drag a cog onto each slot"},
                     {"a16/a1", "Drag the bird's food onto the dish"}};
  art.thingArt = thingArt;
  art.viewExtras = slotsShowFilled;
  art.afterViews = hintPages;
  return art;
}

}  // namespace quorlin::package
