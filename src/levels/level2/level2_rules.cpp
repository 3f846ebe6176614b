// Level 2's puzzle layouts (the tile-swap puzzle of "zoom52" and the dial-and-lamps puzzle of
// "zoom51") and its other rule tables: all its tables handed to the engine, its progress
// counters, its openable items, medium presets, locked targets and hint slides.
#include "levels/level2/level2_tables.h"

namespace quorlin::level2 {

// The tile-swap puzzle of "zoom52": twelve tiles in four rows of three. Each tile shows its
// picture number, and the goal card beside the grid shows the number each place must end with.
TileSwapLayout tileLayout() {
  TileSwapLayout t{"puz44",
                   {1, 2, 3, 4, 5, 6, 12, 7, 8, 3, 10, 11},
                   {3, 8, 3, 10, 7, 2, 1, 6, 12, 11, 5, 4},
                   {{2, 4}, {1, 3}, {2, 6}, {1, 5}, {2, 4, 6, 8}, {3, 9, 5}, {4, 8, 10}, {5, 7, 9, 11}, {6, 8, 12}, {7, 11},
                    {8, 10, 12}, {9, 11}}};
  t.movingSign = "moving";
  return t;
}

// The dial-and-lamps puzzle of "zoom51": the dial turns by 30 degrees; each spot is captioned
// with the angle it answers to, and the lamps are numbered in the order they light.
DialLampsLayout lampLayout() {
  return {"puz47", 30, 8, 7, 5,
          {{1, -60, {}, {}, 1}, {2, 60, {1}, {}, 2}, {3, -90, {2}, {}, 3}, {4, -120, {3}, {4}, 4}, {5, 30, {4}, {}, 5},
           {6, 90, {5}, {}, 6}, {4, -120, {4, 6}, {7}, 7}, {7, 180, {4, 6, 7}, {}, 8}}};
}

tables::LevelTables allTables() {
  return {rooms(), views(), {}, windows(), {}, slideRows(), toys(), mediumPresets(), lockedTargets()};
}

std::span<const std::string_view> counters() {
  static const std::vector<std::string_view> names = {
      // Counters the level's steps write.
      "puzzle1", "puzzle1a", "puzzle1c", "puzzle1d", "puzzle1e", "puzzle2", "puzzle3", "puzzle4", "puzzle4a",
      "puzzle5", "puzzle6", "puzzle7", "puzzle8", "puzzle8a", "puzzle9", "puzzle10", "puzzle11", "puzzle12",
      "puzzle13", "puzzle14", "puzzle15", "puzzle15a", "puzzle15b", "puzzle16", "puzzle17", "puzzle25",
      "puzzle29a", "puzzle37", "puzzle38", "puzzle51", "puzzle52", "puzzle53", "puzzle54", "puzzle55",
      "puzzle61", "puzzle62", "puzzle63", "puzzle64", "puzzle65", "puzzle71", "puzzle72", "puzzle75",
      "puzzle75a", "HidPuzvar", "HidPuzvar1", "countt", "countt5", "ipuzzle1", "ipuzzle1a", "ipuzzle2",
      "ipuzzle3", "ipuzzle3a", "ipuzzle4", "ipuzzle5", "ipuzzle6", "ipuzzle7", "ipuzzle8", "panel1", "panel2",
      "panel3", "panel4", "panel5", "panel6", "panel7", "panel8", "panel9", "panell0", "panell1", "panell2",
      "panell3",
      // Counters the record carries that no step of level 2 changes (always 0 here).
      "puzzle1b", "puzzle2a", "puzzle3a", "puzzle4b", "puzzle5a", "puzzle6a", "puzzle6b", "puzzle6c",
      "puzzle7a", "puzzle8b", "puzzle8c", "puzzle9a", "puzzle9b", "puzzle9c", "puzzle9d", "puzzle10a",
      "puzzle11a", "puzzle12a", "puzzle13a", "puzzle14a", "puzzle17a", "puzzle17b", "puzzle17c", "puzzle18",
      "puzzle18a", "puzzle19", "puzzle20", "puzzle20a", "puzzle20b", "puzzle21", "puzzle21a", "puzzle22",
      "puzzle22a", "puzzle22b", "puzzle22c", "puzzle22d", "puzzle23", "puzzle24", "puzzle24a", "puzzle26",
      "puzzle26a", "puzzle27", "puzzle28", "puzzle28a", "puzzle29", "puzzle30", "puzzle30a", "puzzle31",
      "puzzle32", "puzzle33", "puzzle34", "puzzle35", "puzzle36", "puzzle32a", "puzzle39", "puzzle40",
      "puzzle41", "puzzle66", "puzzle73", "puzzle74", "puzzle76", "ipuzzle1b", "ipuzzle1c", "ipuzzle1d",
      "ipuzzle2a", "ipuzzle2b", "ipuzzle2c", "ipuzzle2d", "ipuzzle3b", "ipuzzle3c", "ipuzzle3d", "ipuzzle3e",
      "ipuzzle4a", "ipuzzle5a", "ipuzzle5b", "ipuzzle6a", "ipuzzle7a", "ipuzzle7b", "ipuzzle9", "invcount",
      "LGobj1", "LGobj2", "LGobj3", "LGobjnext", "clue1"};
  return names;
}

std::span<const WindowRow> windows() {
  // Tested in this order; the book's window stays open at its end and its item leaves the bag
  // by panel a16, so its rules never close it.
  static const std::vector<WindowRow> table = {
      {1, "iner1", "ipuzzle1", 2, {"ipuzzle1a"}, 3}, {2, "iner2", "ipuzzle2", 2, {}, 3},
      {7, "iner3", "ipuzzle3", 4, {"ipuzzle3a"}, 5}, {13, "iner4", "ipuzzle4", 4, {}, 5},
      {23, "iner6", "ipuzzle6", 1000, {}, 1000},     {19, "iner5", "ipuzzle5", 3, {}, 4},
  };
  return table;
}

std::span<const Preset> mediumPresets() {
  // The first five set their counters in memory only; the last two are raised and saved.
  static const Preset table[] = {
      {"puzzle1d", 1, false, true},   {"puzzle10", 1, false, true}, {"puzzle14", 1, false, true},
      {"HidPuzvar1", 2, false, true}, {"ipuzzle5", 3, false, true}, {"puzzle15", 1, true},
      {"puzzle17", 1, true},
  };
  return table;
}

std::span<const LockedTarget> lockedTargets() {
  static const LockedTarget table[] = {
      {"a2", "puzzle2", 0, 2, 5},     {"a3", "puzzle3", 0, 0, 4},      {"a8", "puzzle4a", 0, 0, 2},
      {"a10", "puzzle29a", 0, 0, 14}, {"a12", "puzzle29a", 0, 0, 14}, {"a13", "puzzle13", 0, 1, 13},
      {"a15", "puzzle15", 0, 0, 8},   {"a15", "puzzle15", 1, 3, 4},    {"a16", "ipuzzle6", 0, 0, 2},
      {"a17", "puzzle17", 0, 0, 9},   {"iner2", "ipuzzle2", 0, 0, 6},  {"iner3", "ipuzzle3", 0, 2, 4},
      {"iner4", "ipuzzle4", 0, 1, 10}, {"iner4", "ipuzzle4", 2, 2, 11}, {"iner5", "ipuzzle5", 0, 1, 12},
  };
  return table;
}

std::span<const SlideRow> slideRows() {
  static const SlideRow table[] = {{"a8", 1, 2}, {"a16", 2, 2}};
  return table;
}

}  // namespace quorlin::level2
