// Level 6's rule tables: counters, item windows, drop rows, medium presets, object messages,
// locked targets, puzzle screens, solve bars and hint slides, and the layouts of the puzzles
// played in the panels and on the puzzle screens.
#include "levels/level6/level6_tables.h"

namespace quorlin::level6 {

// Holds the level's rules as constant data behind small functions; no progress is kept here. The
// tables meet through shared names and numbers, so one edit often needs a second. The window row
// for kind 12, for instance, is done at `ipuzzle1` 2, and hint rule O1 tests `ipuzzle1<2` before
// it points to kind 12. Rules O2 to O7 repeat the other rows in the same way.
std::span<const WindowRow> windows() {
  // Each window is done once its inner item was taken, and then closes one step on; iner7 stays
  // open at its step a2 (its close value is its done value).
  static const WindowRow table[] = {
      {12, "iner1", "ipuzzle1", 2, {}, 3}, {10, "iner2", "ipuzzle2", 3, {}, 4},
      {7, "iner3", "ipuzzle3", 3, {}, 4},  {26, "iner4", "ipuzzle4", 2, {}, 3},
      {21, "iner5", "ipuzzle5", 2, {}, 3}, {5, "iner6", "ipuzzle6", 2, {}, 3},
      {22, "iner7", "ipuzzle7", 2, {}, 2},
  };
  return table;
}

// Starting `puzzle100` at 1 puts medium mode on the hot route, where drop rows 14 to 16 do not
// apply. `ipuzzle2` starts at 3, the done value of window iner2, so that window counts as used up.
std::span<const Preset> mediumPresets() {
  // Medium mode plays the hot route with the first steps done; only panel a6's first step is
  // written into the record. A preset only raises a counter: set as it stands, it would put a
  // resumed medium game that took panel a2's item (`puzzle2` 3) back to that panel's first step
  // at every start, offering the item again.
  static const Preset table[] = {
      {"puzzle1", 1},  {"puzzle16", 1}, {"puzzle17", 1},   {"puzzle10", 3},  {"ipuzzle2", 3},
      {"puzzle2b", 1}, {"puzzle2", 1},  {"puzzle6", 1, true}, {"puzzle1c", 1}, {"puzzle100", 1},
  };
  return table;
}

// Each view here also takes a dropped item in dropRows(), on the same counter. The reverse does
// not hold: panels a21 and a23 take drops without a row here.
std::span<const LockedTarget> lockedTargets() {
  static const LockedTarget table[] = {
      {"a7", "puzzle7", 0, 0, 4},     {"a6", "puzzle6", 0, 0, 5},     {"a5", "puzzle5", 0, 0, 6},
      {"a4", "puzzle4", 0, 0, 8},     {"a11", "puzzle11", 0, 0, 12},  {"a12", "puzzle12", 0, 4, 13},
      {"a3", "puzzle3", 0, 0, 16},    {"iner1", "ipuzzle1", 0, 0, 7}, {"iner2", "ipuzzle2", 0, 1, 9},
      {"iner4", "ipuzzle4", 0, 0, 10}, {"iner5", "ipuzzle5", 0, 0, 15}, {"iner6", "ipuzzle6", 0, 0, 14},
      {"iner7", "ipuzzle7", 0, 0, 14},
  };
  return table;
}

// The limit is exclusive: the ice resting at `a4` gives message 22 while `puzzle18` is 3, and
// nothing once it is 4.
std::span<const ObjectMessage> objectMessages() {
  static const ObjectMessage table[] = {
      {"gun", "a1", "puzzle17", 1, 17}, {"home", "a1", "puzzle18", 1, 18}, {"girl", "a1", "puzzle19", 1, 19},
      {"girl", "a2", "puzzle19", 2, 20}, {"ice", "a1", "puzzle18", 1, 21},  {"ice", "a2", "puzzle18", 2, 22},
      {"ice", "a4", "puzzle18", 4, 22},
  };
  return table;
}

int objectMessage(std::string_view object, std::string_view label,
                  const std::function<int(std::string_view counter)>& counterValue) {
  int shown = 0;
  // The object and label are compared first, so counterValue is called only for rows that match
  // both, and an empty function would throw there. No two rows share an object and label, so at
  // most one sets the result.
  for (const ObjectMessage& m : objectMessages())
    if (m.object == object && m.label == label && counterValue(m.counter) < m.below) shown = m.message;
  return shown;
}

// The counters used by the tables in this file all appear here, as does the lantern's `puzzle1e`
// from rooms(). They are plain strings, so a misspelt name still compiles.
std::span<const std::string_view> counters() {
  static constexpr std::string_view kNames[] = {
      "puzzle1",  "puzzle2",  "puzzle3",  "puzzle4",  "puzzle5",  "puzzle6",  "puzzle7",  "puzzle8",
      "puzzle9",  "puzzle10", "puzzle11", "puzzle12", "puzzle13", "puzzle14", "puzzle15", "puzzle16",
      "puzzle17", "puzzle18", "puzzle19", "puzzle20", "puzzle21", "puzzle22", "puzzle23", "puzzle24",
      "puzzle25", "puzzle1e", "puzzle2a", "puzzle2b", "puzzle4a", "puzzle4b", "puzzle6a", "puzzle6b",
      "puzzle8a", "puzzle10a", "puzzle12a", "puzzle13a", "puzzle17a", "puzzle18a", "puzzle1c", "puzzle100",
      "puzzle31", "puzzle32", "puzzle40", "puzzle51", "puzzle52", "ipuzzle1", "ipuzzle2", "ipuzzle3",
      "ipuzzle4", "ipuzzle5", "ipuzzle6", "ipuzzle7", "ipuzzle8", "ipuzzle9", "ipuzzle5a", "ipuzzle5b",
      "panel1",   "panel2",   "puzzle17b", "puzzle75a"};
  return kNames;
}

// The kind alone does not pick a row: kind 1 fits the stick, panel a6 and the ice. The place and
// its label decide, and the label also separates the stages of one object: the ice takes kind 9 at
// `a1`, kind 1 at `a2` and kind 20 at `a4`, all on `puzzle18`.
std::span<const DropEntry> dropRows() {
  static const std::vector<DropEntry> table = {
      {1, "", "iner1", "", "", "a1", {16}, "ipuzzle1", ""},
      {2, "", "iner2", "", "", "a2", {4}, "ipuzzle2", ""},
      {3, "", "iner4", "", "", "a1", {8}, "ipuzzle4", ""},
      {4, "", "iner5", "", "", "a1", {13}, "ipuzzle5", ""},
      {5, "", "iner6", "", "", "a1", {14}, "ipuzzle6", ""},
      {6, "", "iner7", "", "", "a1", {14}, "ipuzzle7", ""},
      {7, "main1", "", "stick", "", "a1", {1}, "puzzle16", ""},
      {8, "main1", "", "gun", "", "a1", {18}, "puzzle17", "fix"},
      {9, "main1", "a3", "", "mc3a", "a1", {2}, "puzzle3", ""},
      {10, "main1", "a4", "", "mc4a", "a1", {3}, "puzzle4", ""},
      {11, "main1", "a5", "", "mc5a", "a1", {6}, "puzzle5", ""},
      {12, "main1", "a7", "", "mc7a", "a1", {15}, "puzzle7", ""},
      {13, "main1", "a6", "", "mc6a", "a1", {1, 20}, "puzzle6", ""},
      {14, "main2", "", "ice", "", "a1", {9}, "puzzle18", "", Route::Cold},
      {15, "main2", "", "ice", "", "a2", {1}, "puzzle18", "", Route::Cold},
      {16, "main2", "", "ice", "", "a4", {20}, "puzzle18", "", Route::Cold},
      {17, "main2", "", "girl", "", "a1", {23}, "puzzle19", ""},
      {18, "main2", "", "girl", "", "a2", {24, 25}, "puzzle19", ""},
      {19, "main3", "", "stuck", "", "a1", {9}, "puzzle21", ""},
      {20, "main3", "a11", "", "mc11a", "a1", {17}, "puzzle11", ""},
      {21, "main3", "a12", "", "mc12a", "a4", {11}, "puzzle12", ""},
      {22, "main4", "a21", "", "mc21a", "a1", {23}, "puzzle21", ""},
      {23, "main4", "a23", "", "mc23a", "a1", {29}, "puzzle23", ""},
      {24, "main5", "", "mc25", "", "a1", {25}, "puzzle25", "fix"},
  };
  return table;
}

// The skip ids 1 to 3 here and 4 to 6 in solveBars() do not overlap; a new puzzle needs an id that
// is free in both tables.
std::span<const PuzzleScreenRow> puzzleScreens() {
  static const PuzzleScreenRow table[] = {
      {"zoom51", 1, "main1", "puzzle51", 2, 12, "txt56"},
      {"zoom52", 2, "main2", "puzzle52", 9, 14, "txt57"},
      {"zoom53", 3, "main4", "", 0, 15, "txt54"},
  };
  return table;
}

std::span<const SolveBarRow> solveBars() {
  static const SolveBarRow table[] = {
      {"a10", "puzzle10", 4, "txt60", 4, "LEO", "n10.mc10.mc10a", "n10.slide1"},
      {"a12", "puzzle12", 5, "txt58", 5, "MSD", "n12.mc12.mc12a", "n12.slide2"},
      {"iner3", "ipuzzle3", 6, "txt59", 6, "HHH", "mc", "mc.slide3"},
  };
  return table;
}

// A table gets into this struct only by an assignment here. Drop rows, object messages, counter
// names, puzzle screens and solve bars are not part of it and are read through their own
// functions.
tables::LevelTables allTables() {
  tables::LevelTables t;
  t.rooms = rooms();
  t.views = views();
  t.windows = windows();
  t.slides = slideRows();
  t.toys = toys();
  t.presets = mediumPresets();
  t.lockedTargets = lockedTargets();
  return t;
}

std::span<const tables::SlideRow> slideRows() {
  // a12's slide is hidden by its puzzle's solve and skip; a24's by its solve.
  static const tables::SlideRow table[] = {{"a10", 1, 2}, {"a12", 2, 2}, {"a24", 3, 1}};
  return table;
}

// The numbers fit a press that turns the piece and those in its list by 60 degrees, while a piece
// already at its second angle stays put. Three presses of piece 1 take it from 180 to 360, which
// is its goal 0, and piece 12 from -120 to 60. Changing an angle or a list makes hexPresses() out
// of date.
std::span<const minigames::HexTurns::Piece> hexPieces() {
  static const minigames::HexTurns::Piece table[] = {
      {180, 0, {12}},       {120, 0, {4, 5}},     {120, 0, {4, 5, 6}},  {180, 0, {5, 6, 7}},
      {-120, 0, {6, 7, 8}}, {-120, 0, {7, 8}},    {-120, 0, {8, 10}},   {-60, 0, {10, 11}},
      {-60, 0, {10, 11, 12}}, {-60, 0, {11, 12, 1}}, {-120, 0, {10, 8, 1}}, {-120, 180, {}},
  };
  return table;
}

std::span<const int> hexLights() {
  static const int table[] = {9, 12, 13, 5, 4, 8, 3, 6, 11, 7, 1, 10};
  return table;
}

TileSwapLayout tileLayout() {
  TileSwapLayout t{"puzz",
                   {5, 8, 9, 3, 1, 2, 4, 7, 6},
                   {8, 7, 4, 5, 9, 6, 3, 2, 1},
                   {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5, 7}, {4, 6, 2, 8}, {3, 5, 9}, {4, 8}, {5, 7, 9}, {6, 8}}};
  t.tilePrefix = "a";
  t.swapWaitMs = 0;
  t.solvedWaitMs = 100;
  t.pressSound = "click";
  t.swapSound = "swoosh";
  t.movingSign = "moving";
  t.mark = {0x0000FF, 1, 20, 20};
  t.pressedOnTop = true;
  return t;
}

// Each dial has four frames and starts at 3. Dial 2 runs 3, 4, 1, 2 to its goal, hence the three
// taps in clockTaps().
minigames::CheckedDials clockDials() { return {4, {3, 3, 3, 3, 3, 3}, {1, 2, 4, 1, 1, 1}}; }

// The dials move one another: casketTaps() gives dials 1 and 5 no tap, yet dial 1 has to get from
// 6 to 2 and dial 5 from 2 to 3.
minigames::LinkedDials casketDials() { return {7, {6, 2, 4, 6, 2}, {2, 1, 5, 3, 3}, 4}; }

// A tap flips both fuses of its pair. From 1, 2, 2, 1, 2, 1, 2, fuse 2 flips 2 and 6, fuse 3 flips
// 3 and 5, and fuse 7 flips 6 and 7, which turns 6 back and leaves all seven at 1.
minigames::LampBoard fuseToggles() {
  return {2, {{1, 7}, {2, 6}, {3, 5}, {4, 5}, {3, 5}, {2, 6}, {6, 7}}, {}, {1, 1, 1, 1, 1, 1, 1}, {1, 2, 2, 1, 2, 1, 2}};
}

minigames::DialRow lidKeys() { return {kLidKeyFrames, {3, 1, 2, 3}, {2, 3, 1, 2}}; }

std::span<const int> hexPresses() {
  static const int table[] = {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 10, 7, 7, 9};
  return table;
}

// These are places, not tile numbers. The first swap exchanges tiles 3 and 4 in places 4 and 7;
// after the eighth the board reads 8, 7, 4, 5, 9, 6, 3, 2, 1, the second list of tileLayout().
std::span<const std::pair<int, int>> tileSwaps() {
  static const std::pair<int, int> table[] = {{4, 7}, {1, 4}, {1, 2}, {2, 3}, {5, 6}, {5, 8}, {2, 5}, {6, 9}};
  return table;
}

std::span<const int> clockTaps() {
  static const int table[] = {2, 3, 1, 2, 2, 2};
  return table;
}

std::span<const int> casketTaps() {
  static const int table[] = {0, 2, 5, 5, 0};
  return table;
}

std::span<const int> fuseTaps() {
  static const int table[] = {0, 1, 1, 0, 0, 0, 1};
  return table;
}

}  // namespace quorlin::level6
