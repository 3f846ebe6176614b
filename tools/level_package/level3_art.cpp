// Level 3's description for the package writer: its texts, task pages and route question, the
// puzzles inside its panels (the needles of a12, the tiles and bells of a17, the number dials of
// a24) and its own scenes: the two intro cutscenes, the closing scene and the three puzzle
// screens. Every puzzle shows its goal: the needles' goal is "straight up" (0 degrees, a mark at
// the top of each face), the tiles and dials name the pictures or numbers wanted, the block
// puzzle outlines its goal block.
#include <cmath>

#include "levels/level3/level3_tables.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {

namespace {

using namespace quorlin::level3;

std::string num(int k) { return std::to_string(k); }

// A clip of `frames` frames, each showing `label` and its frame number, drawn as a box of `kind`.
std::string numberedClip(Writer& w, const std::string& cls, const std::string& label, int wd, int h, int frames,
                         int size = 14, std::string_view kind = "hotspot") {
  if (w.defined(cls)) return cls;
  json& s = w.symbol(cls, wd, h, frames, kind);
  for (int f = 1; f <= frames; ++f) s["children"].push_back(text("caption", label + num(f), 4, 4, wd - 8, h - 8, size, f));
  return cls;
}

// The needles' press marks: five pips, the lit one moving on with each press and coming round
// to the first after the fifth. It shows that a press took, not how many there were. Drawn as
// boxes, not as glyphs, whose ink the font lets run past their advance.
std::string pressMark(Writer& w, const std::string& cls) {
  if (w.defined(cls)) return cls;
  json& s = w.symbol(cls, 110, 22, 5, "cell");
  const std::string lit = w.box(w.cls("needle_pip_lit"), "", 14, 14, 1, "counter");
  const std::string dark = w.box(w.cls("needle_pip"), "", 14, 14, 1, "panel");
  for (int f = 1; f <= 5; ++f)
    for (int p = 1; p <= 5; ++p)
      s["children"].push_back(noTaps(child(p == f ? lit : dark, "p" + num(p), 4 + 22 * (p - 1), 4, f)));
  return cls;
}

void needles(Writer& w, const std::string& sym) {
  // What a turn does and what the lights under the needles say, then the goal, then the needles;
  // the two lines of text stand above the needles' place, in the panel's free space.
  constexpr int top = 74;
  json& puz = w.symbol(sym, 600, 190 + top);
  puz["bounds"] = {0, -top, 600, 190 + top};
  puz["children"].push_back(text("caption",
                                 "Each Turn button turns its needle 1/8 of a turn clockwise; the light under it steps "
                                 "on one at each turn.",
                                 6, 4 - top, 588, 44, 15));
  puz["children"].push_back(text("caption", "Goal: every needle points straight up, to the green mark", 6, -24, 588, 24, 16));
  // A needle is an arrow from the face's middle to its rim, so that where it points reads at once.
  json& needle = w.symbol(w.cls("needle"), 20, 40, 1, "pointer");
  needle["bounds"] = {-10, -40, 20, 40};
  for (int k = 1; k <= 4; ++k) {
    const int x = 20 + 150 * (k - 1);
    puz["children"].push_back(noTaps(child(w.box(w.cls("dialface"), "", 90, 90, 1, "panel"), "face" + num(k), x + 10, 26)));
    puz["children"].push_back(noTaps(child(w.box(w.cls("dialgoal"), "", 24, 8, 1, "goal"), "up" + num(k), x + 43, 24)));
    puz["children"].push_back(noTaps(child(w.cls("needle"), "a" + num(k), x + 55, 71)));
    puz["children"].push_back(noTaps(child(pressMark(w, w.cls("needle_r")), "r" + num(k), x, 120)));
    puz["children"].push_back(child(w.box(w.cls("needle_n" + num(k)), "Turn needle " + num(k), 110, 40, 2), "n" + num(k), x, 146));
  }
}

void rowTiles(Writer& w, const std::string& sym) {
  json& puz = w.symbol(sym, 560, 110, 1, "text");  // no box of its own where it stands
  std::string goal = "Goal:";
  for (int g : kRowTilesGoal) goal += " " + num(g);
  // Drawn a row up, where the bells show at the next step: the two never show together.
  constexpr int up = -140;
  puz["children"].push_back(text("caption", "Swap neighbours. " + goal, 0, up, 560, 24, 15));
  for (int k = 1; k <= 5; ++k)
    puz["children"].push_back(child(numberedClip(w, w.cls("rowtile"), "Picture ", 100, 70, 5), "q" + num(k), 110 * (k - 1), up + 32));
  puz["children"].push_back(movingSign(w, 560, up + 47, 140, 40));
}

void bells(Writer& w, const std::string& sym) {
  json& puz = w.symbol(sym, 600, 130);
  puz["children"].push_back(text("caption", "Ring the bells in the rhyme's order", 0, 0, 600, 24, 15));
  for (int k = 1; k <= 5; ++k) {
    json& b = w.symbol(w.cls("bell" + num(k)), 100, 60, 2, "hotspot");
    b["children"].push_back(text("caption", "Bell " + num(k), 4, 4, 92, 52, 15, 1));
    b["children"].push_back(text("caption", "Bell " + num(k) + " rings", 4, 4, 92, 52, 13, 2));
    puz["children"].push_back(child(w.cls("bell" + num(k)), "a" + num(k), 115 * (k - 1), 36));
  }
}

ThingArt thingArt(Writer& w, const View& v, const Thing& t, const std::string& sym) {
  if (v.label == "a12" && t.name == "puzz") {
    needles(w, sym);
    return ThingArt::Made;
  }
  if (v.label == "a17" && t.name == "puz41") {
    rowTiles(w, sym);
    return ThingArt::Made;
  }
  if (v.label == "a17" && t.name == "puz42") {
    bells(w, sym);
    return ThingArt::Made;
  }
  if (v.label == "a24" && t.name.size() == 2 && t.name[0] == 'n') {
    tapDial(w, sym, t.caption, t.w, t.h, 3);
    return ThingArt::Made;
  }
  return ThingArt::Box;
}

// An intro scene's picture: the places of its way side by side, a marker that moves along them
// as the scene plays (frames 1 to `arrival`), and a line saying that it plays on by itself, so
// that a screen without the game's buttons never looks stuck.
void storyWay(Writer& w, json& scene, const std::string& clip, const std::vector<std::string_view>& places,
              std::string_view marker, int arrival) {
  constexpr int kPlaceW = 200, kPlaceH = 90, kY = 250, kX0 = 60, kStep = 280;
  const int n = static_cast<int>(places.size());
  for (int k = 0; k < n; ++k) {
    const std::string_view kind = k + 1 == n ? "goal" : "panel";
    scene["children"].push_back(noTaps(child(w.box(w.cls(clip + "_place" + num(k + 1)), places[static_cast<std::size_t>(k)],
                                                   kPlaceW, kPlaceH, 1, kind),
                                             "place" + num(k + 1), kX0 + kStep * k, kY)));
    if (k + 1 < n)
      scene["children"].push_back(linkLine(w, kX0 + kStep * k + kPlaceW, kY + kPlaceH / 2, kX0 + kStep * (k + 1), kY + kPlaceH / 2));
  }
  // The marker steps from the first place to the last, then stays there.
  const std::string mark = w.box(w.cls(clip + "_marker"), marker, 160, 40, 1, "counter");
  constexpr int kSteps = 12;
  const double run = kStep * (n - 1);
  for (int j = 0; j <= kSteps; ++j) {
    const int from = 1 + j * (arrival - 1) / kSteps, to = j == kSteps ? scene["frames"].get<int>() : (j + 1) * (arrival - 1) / kSteps;
    scene["children"].push_back(noTaps(child(mark, "marker", kX0 + 20 + run * j / kSteps, kY - 60, json::array({json::array({from, to})}))));
  }
  scene["children"].push_back(text("caption", "The story plays on by itself...", 40, 420, 900, 30, 18));
}

void closeButton(Writer& w, json& stage, int frame, const std::string& screen) {
  stage["children"].push_back(child(w.box(w.cls("butt_" + screen), "Close", 90, 44, 1, "button"), "butt", kAreaX + kAreaW - 100, kAreaY, frame));
}

void blockPuzzle(Writer& w, json& stage, int frame) {
  constexpr int cell = 80, x0 = 150, y0 = 70;
  json& puz = w.symbol(w.cls("puz48"), 1000, 520);
  puz["children"].push_back(text("caption", "Bring the four X cells into the green-outlined block. Each Turn button turns the four cells around it.",
                                 20, 0, 960, 44, 16));
  puz["children"].push_back(text("caption", "Goal: an X in each cell of the green-outlined block", x0, y0 + 4 * cell + 20, 8 * cell, 24, 15));
  json& c = w.symbol(w.cls("blockcell"), cell - 6, cell - 6, 2, "item");
  c["children"].push_back(text("caption", "", 4, 4, cell - 14, cell - 14, 14, 1));
  json mark = text("caption", "X", 4, 16, cell - 14, cell - 30, 30, 2);
  mark["align"] = "center";
  c["children"].push_back(mark);
  for (int k = 1; k <= 32; ++k)
    puz["children"].push_back(noTaps(child(w.cls("blockcell"), "q" + num(k), x0 + cell * ((k - 1) % 8) + 3, y0 + cell * ((k - 1) / 8) + 3)));
  // The goal block's outline lies over its four cells, under the Turn buttons.
  puz["children"].push_back(noTaps(child(w.box(w.cls("goalblock"), "", 2 * cell + 4, 2 * cell + 4, 1, "goal"), "goal",
                                         x0 + 3 * cell - 2, y0 + cell - 2)));
  for (int k = 1; k <= 21; ++k) {
    const int r = (k - 1) / 7, col = (k - 1) % 7;
    puz["children"].push_back(child(w.box(w.cls("turn" + num(k)), "Turn", 44, 30), "n" + num(k),
                                    x0 + cell * (col + 1) - 22, y0 + cell * (r + 1) - 15));
  }
  stage["children"].push_back(child(w.cls("puz48"), "puz48", kAreaX, kAreaY, frame));
  closeButton(w, stage, frame, "zoom51");
}

void gridPuzzle(Writer& w, json& stage, int frame) {
  json& puz = w.symbol(w.cls("puz44"), 1000, 520);
  std::string goal = "Goal, row by row:";
  for (int g : kGridTilesGoal) goal += " " + num(g);
  puz["children"].push_back(text("caption", "Tap two neighbouring tiles to swap them. " + goal, 20, 0, 960, 44, 16));
  for (int k = 1; k <= 12; ++k)
    puz["children"].push_back(child(numberedClip(w, w.cls("gridtile"), "Picture ", 110, 90, 12), "q" + num(k),
                                    300 + 120 * ((k - 1) % 3), 60 + 100 * ((k - 1) / 3)));
  // The goal as a picture beside the tiles.
  puz["children"].push_back(text("caption", "Goal", 720, 60, 200, 24, 16));
  for (int k = 1; k <= 12; ++k)
    puz["children"].push_back(noTaps(child(w.box(w.cls("goaltile" + num(k)), num(kGridTilesGoal[k - 1]), 60, 44, 1, "panel"),
                                           "g" + num(k), 720 + 66 * ((k - 1) % 3), 90 + 50 * ((k - 1) / 3))));
  puz["children"].push_back(movingSign(w, 720, 310, 150, 40));
  stage["children"].push_back(child(w.cls("puz44"), "puz44", kAreaX, kAreaY, frame));
  closeButton(w, stage, frame, "zoom52");
}

void pushBoard(Writer& w, json& stage, int frame) {
  pushBoardClip(w, stage, frame);
  closeButton(w, stage, frame, "zoom53");
}

// The paid text hints the box draws: each code lock's code, the row tiles' and the bells' order,
// the block puzzle's turns and a way through the tiles and the push board, whose two screens
// share a page.
void hintPages(Writer& w) {
  for (const auto& [page, view] : {std::pair{2, "a11"}, std::pair{3, "a15"}})
    drawnHintPage(w, page, "Set the dials, left to right, to " + lockCode(allTables(), view) + ".");
  std::string row;
  for (int g : kRowTilesGoal) row += (row.empty() ? "" : " ") + num(g);
  drawnHintPage(w, 4, "Swap neighbours until the row reads " + row + ": bring " + num(kRowTilesGoal[0]) +
                          " to the left end first, then the next number beside it, and so on.");
  std::vector<std::string> bells;
  for (std::size_t i = 1; i < kBellOrder.size(); i += 2) bells.push_back(std::string(1, kBellOrder[i]));
  std::string order;
  for (const std::string& b : bells) order += (order.empty() ? "" : ", ") + b;
  drawnHintPage(w, 5, "Ring the bells in this order: " + order + ".");
  std::vector<std::string> turns;
  for (int k : kBlockWay) turns.push_back(num(k));
  drawnHintPage(w, 14, "Turn buttons count row by row from the top left. Press " + movesInRuns(turns) + ".");
  drawnHintPage(w, 16,
                "Tiles: fill the goal row by row from the top, bringing each picture to its place by swapping "
                "neighbours. Push board: push until pieces 1, 3 and 2 stand down the left column, rows 2 to 4.");
  // Not a paid hint: the push board's rule card, in both modes.
  drawnHintPage(w, 22,
                "Press the arrows to push the pieces onto their marks: 1, 3 and 2 down the left column, rows 2 "
                "to 4.");
}

}  // namespace

LevelArt level3Art() {
  LevelArt art;
  art.level = 3;
  art.title = "Level 3: The Mill House";
  QUORLIN_LEVEL_ART_DATA(art);
  art.texts = kTexts;
  art.taskPages = {"Task: open the cellar door", "Task: open the workshop door", "Task: hang and ring the bells",
                   "Task done!"};
  art.routeQuestion = "Light the stove and warm the house, or stay cool and search?";
  art.routeAnswers = {{"hot", "Warm it"}, {"cold", "Stay cool"}};
  art.sounds = soundClasses();
  art.hintMarks.assign(hintMarks().begin(), hintMarks().end());
  art.thingFrames = {{"door", 2}, {"mc2", 2}, {"mc6", 2}, {"door2", 2}};
  // The bells hang side by side in the frame, clear of its hotspot below.
  art.widePictures = {"mc17"};
  // The bell frame's first step takes the three bells, dropped one by one on the frame.
  art.stepPrompts = {{"a17/a1", "Hang the three bells here: drag each from the bag"}};
  art.scenes = {
      {"zoom1", [](Writer& w, json& stage, int frame) {
         json& s = cutscene(w, stage, frame, "zm1", {"a1", "s1", "a2"}, "Story: a map of the valley", "Story: the mill house");
         storyWay(w, s, "zm1", {"The village", "The river", "The mill house"}, "You are here", s["labels"]["a2"].get<int>());
       }},
      {"zoom2", [](Writer& w, json& stage, int frame) {
         json& s = cutscene(w, stage, frame, "zm2", {"a1", "s1", "s2", "a2"}, "Story: the walk in the storm", "Story: the cellar");
         storyWay(w, s, "zm2", {"The road", "The mill's gate", "The cellar"}, "Walking...", s["labels"]["a2"].get<int>());
       }},
      {"zoom3", [](Writer&, json& stage, int frame) {
         stage["children"].push_back(text("caption", "Story: the gate opens", kAreaX + 20, kAreaY + 20, 900, 40, 22, frame));
       }},
      {"zoom51", blockPuzzle},
      {"zoom52", gridPuzzle},
      {"zoom53", pushBoard},
  };
  art.thingArt = thingArt;
  art.afterViews = hintPages;
  return art;
}

}  // namespace quorlin::package
