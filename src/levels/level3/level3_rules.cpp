// Level 3's other rule tables: all its tables handed to the engine, its progress counters, its
// medium presets, code locks, item windows, hint slides and the locked-target table.
#include <limits>

#include "levels/level3/level3_tables.h"

namespace quorlin::level3 {

tables::LevelTables allTables() {
  return {rooms(), views(), locks(), windows(), {}, slideRows(), toys(), mediumPresets(), lockedTargets()};
}

std::span<const std::string_view> counters() {
  static const std::string_view names[] = {
      "puzzle1",  "puzzle2",   "puzzle3",   "puzzle4",   "puzzle5",   "puzzle6",   "puzzle7",   "puzzle8",
      "puzzle9",  "puzzle10",  "puzzle11",  "puzzle12",  "puzzle13",  "puzzle14",  "puzzle15",  "puzzle16",
      "puzzle17", "puzzle18",  "puzzle19",  "puzzle20",  "puzzle21",  "puzzle22",  "puzzle23",  "puzzle24",
      "puzzle25", "puzzle19a", "puzzle1a",  "puzzle1c",  "puzzle1e",  "puzzle7a",  "puzzle8b",  "puzzle10a", "puzzle13a",
      "puzzle17a", "puzzle17b", "puzzle17c", "puzzle38", "puzzle39",  "puzzle51",  "puzzle52",  "puzzle75",
      "puzzle75a", "ipuzzle1", "ipuzzle2",  "ipuzzle3",  "ipuzzle4",  "ipuzzle5",  "ipuzzle6",  "ipuzzle6a",
      "ipuzzle7", "ipuzzle8",  "panel1",    "panel2",    "panel3",    "panel4",    "panel5",    "panel6"};
  return names;
}

std::span<const Preset> mediumPresets() {
  static const Preset table[] = {
      {"puzzle4", 1},  {"puzzle5", 1},  {"puzzle3", 2},  {"puzzle6", 1},   {"puzzle9", 1, true},
      {"puzzle13a", 1}, {"puzzle16", 1}, {"ipuzzle4", 2}, {"ipuzzle5", 2},  {"ipuzzle6", 2},
      {"ipuzzle6a", 1}, {"puzzle19", 1},
  };
  return table;
}

std::span<const Lock> locks() {
  static const Lock table[] = {
      {"a3", "n", "a", {5, 3, 2, 4}, 5, "puzzle5", "woodopen"},
      {"a11", "a", "a", {2, 16, 15, 8}, 16, "puzzle8b", "woodopen"},
      {"a15", "a", "a", {3, 2, 5, 4}, 5, "puzzle14", "woodslide"},
  };
  return table;
}

std::span<const WindowRow> windows() {
  // The book opens window iner2 for as long as it is in the bag; panel a11 takes it.
  constexpr int kNeverDone = std::numeric_limits<int>::max();
  static const std::vector<WindowRow> table = {
      {4, "iner1", "ipuzzle1", 3, {}, 4},  {11, "iner2", "ipuzzle2", kNeverDone, {}, kNeverDone},
      {9, "iner3", "ipuzzle3", 2, {}, 3},  {12, "iner4", "ipuzzle4", 2, {}, 3},
      {17, "iner5", "ipuzzle5", 2, {}, 3}, {14, "iner6", "ipuzzle6", 2, {"ipuzzle6a"}, 3},
  };
  return table;
}

std::span<const SlideRow> slideRows() {
  // The yard lid shows the toolbox's slide too: one hint read, both notes stay.
  static const SlideRow table[] = {{"a3", 1, 2}, {"a11", 2, 2}, {"a15", 3, 1}, {"a24", 3, 1}};
  return table;
}

std::span<const LockedTarget> lockedTargets() {
  static const LockedTarget table[] = {
      {"a1", "puzzle1", 0, 0, 1},     {"a2", "puzzle2", 0, 0, 3},     {"a4", "puzzle4", 0, 1, 4},
      {"a6", "puzzle6", 0, 0, 10},    {"a7", "puzzle7", 0, 1, 11},    {"a9", "puzzle9", 0, 0, 7},
      {"a9", "puzzle9", 1, 1, 8},     {"a12", "puzzle12", 0, 0, 9},   {"a17", "puzzle17", 0, 0, 12},
      {"iner1", "ipuzzle1", 0, 1, 4}, {"iner5", "ipuzzle5", 0, 0, 13}, {"a3", "puzzle5", 0, 0, 2},
      {"a11", "puzzle8b", 0, 0, 2},   {"a15", "puzzle14", 0, 0, 2},
      // Past its bells, panel a17's tiles wait for the sheet of panel a16 (its cover shows only
      // then).
      {"a17", "puzzle16", 0, 0, 2},
  };
  return table;
}

}  // namespace quorlin::level3
