// Level 7's rules as tables: its progress counters, medium presets, item windows, items, drop
// rows and slot rules, locked-target lines and puzzle screens; and all of the level's tables as
// the engine takes them.
#include <algorithm>
#include <limits>

#include "levels/level7/level7_tables.h"

namespace quorlin::level7 {

namespace {

constexpr int kLow = std::numeric_limits<int>::min();

template <class Row, class Key>
const Row* findBy(std::span<const Row> rows, Key key, auto value) {
  auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.*key == value; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

std::span<const std::string_view> counters() {
  static const std::vector<std::string_view> names = {
      // Close-up panels a1 to a34 with their slot, pick-up and route flags.
      "puzzle1", "puzzle2", "puzzle3", "puzzle4", "puzzle4a", "puzzle4b", "puzzle4c", "puzzle4d", "puzzle5",
      "puzzle6", "puzzle7", "puzzle8", "puzzle8a", "puzzle8b", "puzzle8c", "puzzle8d", "puzzle8aa", "puzzle8bb",
      "puzzle8cc", "puzzle8dd", "puzzle100", "puzzle9a", "puzzle10c", "puzzle11", "puzzle12", "puzzle13",
      "puzzle14", "puzzle15", "puzzle15a", "puzzle15b", "puzzle15c", "puzzle15d", "puzzle16", "puzzle16a",
      "puzzle17", "puzzle17a", "puzzle18", "puzzle18a", "puzzle19", "puzzle19a", "puzzle20", "puzzle21",
      "puzzle22", "puzzle23", "puzzle23a", "puzzle23b", "puzzle23c", "puzzle23d", "puzzle24", "puzzle25",
      "puzzle26", "puzzle27", "puzzle28", "puzzle29", "puzzle30", "puzzle31", "puzzle31a", "puzzle31b",
      "puzzle32", "puzzle33", "puzzle34",
      // Item windows iner1 to iner4, iner8 and iner9.
      "ipuzzle1", "ipuzzle2", "ipuzzle2a", "ipuzzle2b", "ipuzzle2c", "ipuzzle3", "ipuzzle3a", "ipuzzle4",
      "ipuzzle8", "ipuzzle9",
      // Room objects: box, fish, gem, door, pillar, wall, rod, girl, gift and main2's clip mc15.
      "puzzle70", "puzzle71", "puzzle72", "puzzle73", "puzzle74", "puzzle75", "puzzle98", "puzzle99", "gift1",
      "puzzle15aa",
      // The intro and outro scenes and the story flags.
      "puzzle38", "panel1", "puzzle37", "panel11", "panel12",
      // Puzzle screens zoom51 to zoom53.
      "puzzle51", "puzzle52", "puzzle53",
      // Read by main2's refresh; nothing sets them, so they stay 0.
      "puzzle10", "puzzle10a", "puzzle10b"};
  return names;
}

std::span<const Preset> mediumPresets() {
  // Every "set" of the presets writes a value no step of play exceeds (iner9's finished 3 means
  // the same as 2), so raising only is the same rule and never undoes progress.
  static const Preset table[] = {
      {"puzzle14", 2},  {"puzzle51", 2},  {"puzzle72", 1},  {"puzzle13", 1},  {"puzzle18", 2},
      {"puzzle18a", 1}, {"puzzle19", 2},  {"puzzle19a", 1}, {"puzzle23", 2},  {"puzzle29", 2},
      {"puzzle32", 1},  {"puzzle33", 1},  {"puzzle30", 3},  {"puzzle34", 2},  {"puzzle31", 1},
      {"puzzle73", 1},  {"puzzle75", 3},  {"puzzle26", 1},  {"ipuzzle9", 2},  {"ipuzzle2a", 1},
      {"ipuzzle2b", 1}, {"ipuzzle2c", 1},
  };
  return table;
}

std::span<const WindowRow> windows() {
  static const WindowRow table[] = {
      // Kind 1 stays in the bag until panel a4 takes it.
      {1, "iner1", "ipuzzle1", 2, {}, 2, true},
      {5, "iner2", "ipuzzle2", 2, {"ipuzzle2a", "ipuzzle2b", "ipuzzle2c"}, 3},
      {6, "iner3", "ipuzzle3", 2, {"ipuzzle3a"}, 3},
      {18, "iner4", "ipuzzle4", 2, {}, 3},
      {30, "iner8", "ipuzzle8", 2, {}, 3},
      {43, "iner9", "ipuzzle9", 2, {}, 3},
  };
  return table;
}

std::span<const Item> items() {
  static const Item table[] = {
      {1, "iner1"}, {2},  {3},  {4},  {5, "iner2"}, {6, "iner3"}, {7},  {8},  {9},  {10},
      {11},         {12}, {13}, {18, "iner4"},      {19},         {20}, {21}, {22, {}, true},
      {23},         {24}, {25}, {26},               {27},         {28}, {29}, {30, "iner8"},
      {31},         {32}, {33}, {34},               {35},         {39}, {40, {}, true},
      {41},         {42}, {43, "iner9"},            {44},
  };
  return table;
}

const Item* item(int kind) { return findBy(items(), &Item::kind, kind); }

std::span<const DropEntry> dropRows() {
  static const DropEntry table[] = {
      {"D1", "", "iner1", "a2", 2, "ipuzzle1"},
      {"D2", "", "iner4", "a1", 19, "ipuzzle4"},
      {"D3", "", "iner8", "a1", 26, "ipuzzle8"},
      {"D4", "", "iner9", "a1", 42, "ipuzzle9"},
      {"D5", "main1", "a1", "a1", 7, "puzzle1"},
      {"D6", "main1", "a2", "a1", 7, "puzzle2"},
      {"D8", "main1", "a8", "a2", 10, "puzzle8a", "t1", "a1"},
      {"D9", "main1", "a8", "a2", 13, "puzzle8b", "t2", "a1"},
      {"D10", "main1", "a8", "a2", 11, "puzzle8c", "t3", "a1"},
      {"D11", "main1", "a8", "a2", 12, "puzzle8d", "t4", "a1"},
      {"D12", "main2", "a13", "a1", 23, "puzzle13"},
      {"D13", "main2", "a17", "a1", 21, "puzzle17", {}, {}, {}, {}, 0, "t1"},
      {"D15", "main2", "a16", "a1", 35, "puzzle16a", "p1", "a1"},
      {"D16", "main3", "a23", "a2", 24, "puzzle23a", "s1", "a1"},
      {"D17", "main3", "a23", "a2", 27, "puzzle23b", "s2", "a1"},
      {"D18", "main3", "a23", "a2", 28, "puzzle23c", "s3", "a1"},
      {"D19", "main3", "a23", "a2", 29, "puzzle23d", "s4", "a1"},
      {"D20", "main3", "a23", "a3", 20, "puzzle23"},
      {"D21", "main3", "a22", "a2", 25, "puzzle22", {}, {}, "fix"},
      {"D22", "main4", "a27", "a3", 39, "puzzle27"},
      {"D23", "main4", "a25", "a1", 34, "puzzle25", {}, {}, {}, "puzzle27", 3},
      {"D24", "main4", "a26", "a1", 44, "puzzle26", {}, {}, {}, "puzzle27", 3},
      {"D25", "main4", "a28", "a1", 31, "puzzle28"},
      {"D26", "main4", "a28", "a2", 32, "puzzle28"},
      {"D27", "main4", "a28", "a3", 33, "puzzle28"},
      {"D28", "main5", "a34", "a1", 41, "puzzle34"},
  };
  return table;
}

std::span<const SlotRule> slotRules() {
  static const SlotRule table[] = {
      {"D7", "main1", "a4", "a1",
       {{"t1", 4, "puzzle4a"}, {"t2", 8, "puzzle4b"}, {"t3", 9, "puzzle4c"}, {"t4", 3, "puzzle4d"}},
       "puzzle4", "ipuzzle1", 2},
      {"D14", "main2", "a15", "a1",
       {{"t1", 22, "puzzle15a"}, {"t2", 22, "puzzle15b"}, {"t3", 22, "puzzle15c"}, {"t4", 22, "puzzle15d"}},
       "puzzle15"},
      {"D29", "main5", "a31", "a1", {{"r1", 40, "puzzle31a"}, {"r2", 40, "puzzle31b"}}, "puzzle31", {}, 0, false, true},
  };
  return table;
}

std::span<const LockedTarget> lockedTargets() {
  static const LockedTarget table[] = {
      // The wall of main5, tapped with no view open.
      {"main5", "puzzle34", kLow, 1, 20},
      {"a1", "puzzle1", kLow, 0, 1},
      {"a2", "puzzle2", kLow, 0, 1},
      {"a4", "puzzle4", kLow, 0, 2, {}, "ipuzzle1", kLow, 1},
      {"a4", "puzzle4", kLow, 0, 6},
      {"a8", "puzzle8", kLow, 1, 4},
      {"a12", "puzzle12", kLow, 0, 10},
      {"a13", "puzzle13", kLow, 0, 4},
      {"a15", "puzzle15", kLow, 0, 6},
      {"a16", "puzzle16", kLow, 0, 23},
      {"a17", "puzzle17", kLow, 0, 19},
      {"a22", "puzzle22", kLow, 1, 4},
      {"a23", "puzzle23", kLow, 1, 4},
      {"a23", "puzzle23", kLow, 2, 14},
      {"a25", "puzzle25", kLow, 0, 24, {}, "puzzle27", kLow, 2},
      {"a25", "puzzle25", kLow, 0, 6},
      {"a26", "puzzle26", kLow, 0, 24, {}, "puzzle27", kLow, 2},
      {"a26", "puzzle26", kLow, 0, 6},
      {"a27", "puzzle27", kLow, 2, 4},
      // Panel a27 after its rod: message 22 while panel a25 or a26 waits, and nothing once both
      // are done (the line still ends the search).
      {"a27", "puzzle27", kLow, 3, 22, {}, "puzzle25", kLow, 0},
      {"a27", "puzzle27", kLow, 3, 22, {}, "puzzle26", kLow, 0},
      {"a27", "puzzle27", kLow, 3, 0},
      {"a31", "puzzle31", kLow, 2, 4},
      {"a34", "puzzle34", kLow, 0, 4},
      {"a28", "puzzle28", kLow, 2, 4},
      {"iner1", "ipuzzle1", kLow, 1, 6},
      {"iner9", "ipuzzle9", kLow, 0, 12},
      {"iner8", "ipuzzle8", kLow, 0, 6},
      {"iner4", "ipuzzle4", kLow, 0, 9},
  };
  return table;
}

std::span<const PuzzleFrame> puzzleFrames() {
  static const PuzzleFrame table[] = {
      {"zoom51", "puzzle51", 1, 20067, 12, 10, 52, true, "main2", "main2", 14},
      {"zoom52", "puzzle52", 2, 20068, 14, 13, 53, true, "main4", "main4", 27},
      {"zoom53", "puzzle53", 3, 20069, 16, 22, 54, false, "main3", "main3", 22},
  };
  return table;
}

std::vector<std::vector<int>> boardLinks() { return {{2, 4}, {1, 3, 5}, {2, 6}, {1, 5}, {2, 4, 6}, {3, 5}}; }

int boardWaypoint(int from, int to) {
  if (from == 2 && to == 5) return 7;
  if (from == 5 && to == 2) return 8;
  struct Way {
    int a, b, waypoint;
  };
  static const Way ways[] = {{1, 2, 1}, {2, 3, 2}, {3, 6, 3}, {5, 6, 4}, {4, 5, 5}, {1, 4, 6}};
  for (const Way& w : ways)
    if ((w.a == from && w.b == to) || (w.a == to && w.b == from)) return w.waypoint;
  return 0;
}

std::vector<std::vector<int>> shiftLines() {
  std::vector<std::vector<int>> lines;
  for (int row = 0; row < 5; ++row) lines.push_back({5 * row + 1, 5 * row + 2, 5 * row + 3, 5 * row + 4, 5 * row + 5});
  for (int col = 1; col <= 5; ++col) lines.push_back({col, col + 5, col + 10, col + 15, col + 20});
  return lines;
}

const PuzzleFrame* puzzleFrame(std::string_view scene) { return findBy(puzzleFrames(), &PuzzleFrame::scene, scene); }

tables::LevelTables allTables() {
  return {rooms(), views(), {}, windows(), {}, {}, {}, mediumPresets(), lockedTargets()};
}

}  // namespace quorlin::level7
