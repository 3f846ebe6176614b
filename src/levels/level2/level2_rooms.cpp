// Level 2's five rooms with what lies in them and their pick-ups, its openable items, hint
// slides, toys, medium presets, locked targets and progress counters.
#include "levels/level2/level2_tables.h"

namespace quorlin::level2 {

namespace {

const std::vector<Room>& table() {
  static const std::vector<Room> r = {
      {"main1", 1, "The snow lodge", 1, 3,
       {hotspot("mov1", "Old chest"), hotspot("mov2", "Broken sled"), hotspot("mov3", "Fireplace"),
        {"main2", "Door to the workshop"}, {"zoom3", "Search the shelves"},
        {"mc1", "Music stand", {"a1", "s1", "a2", "a3"}, {{"objtext", "Music stand: it wants a bow", 170, 40}}},
        picture("mc2", "Sled", {"a1", "a2", "a3", "a4"}), picture("mc3", "Fire"), picture("obj1", "Chest lid"),
        {"ani1", "Snow globe", {"a1", "s1", "a2"}}, {"ani2", "Window frost", {"a1", "s1", "a2"}},
        {"ani3", "Wind-up bear", {"a1", "s1", "a2"}}, bagClip()}},
      {"main2", 2, "The workshop", 4, 8,
       {hotspot("mov4", "Workbench"), hotspot("mov5", "Tool rack"), hotspot("mov6", "Paint shelf"),
        hotspot("mov7", "Clock"), hotspot("mov8", "Dial cabinet"), {"main1", "Back to the lodge"},
        {"main3", "Stairs to the cellar"}, {"zoom52", "Tile picture on the wall"},
        {"mc8", "Old sailor", {"a1", "s1", "s2", "s3", "s4", "a2", "a3"}}, {"ani4", "Spinning top", {"a1", "s1", "s2", "a2"}}, bagClip()}},
      {"main3", 3, "The cellar", 9, 12,
       {hotspot("mov9", "Barrel"), hotspot("mov10", "Crate"), hotspot("mov11", "Cupboard"), hotspot("mov12", "Bell"),
        {"main2", "Up to the workshop"}, {"zoom2", "Through the cellar door"},
        picture("mc9", "Barrel"), picture("mc10", "Crate"), picture("mc11", "Cupboard"), picture("mc12", "Bell"),
        {"coin", "Coin slot", {"a1", "a2", "a3"}, {{"objtext", "Coin slot: it needs coins", 160, 40}}},
        {"ani5", "Jack-in-the-box", {"a1", "s1", "a2"}}, bagClip()}},
      {"main4", 4, "The garden shed", 13, 17,
       {hotspot("mov13", "Nailed box"), hotspot("mov14", "Oil shelf"), hotspot("mov15", "Star door"),
        hotspot("mov16", "Wheel lock"), hotspot("mov17", "Hole in the wall"), {"main3", "Back to the cellar"},
        {"main5", "Ladder to the loft"}, {"zoom5", "Search the shed"}, {"cane", "Walking cane"},
        {"obj13", "Toolbox"}, {"obj14", "Crowbar"}, {"obj15", "Nails"},
        picture("mc13", "Box", {"a1", "a2", "a3"}), picture("mc14", "Oil can"),
        picture("mc15", "Star door", {"a1", "a2", "a3", "a4", "a5"}, {{"i1", "", 30, 20}, {"i2", "", 30, 20}}),
        picture("mc16", "Wheel lock", {"a1", "a2"}, {{"obj24", "", 30, 20}}),
        picture("mc17", "Hole", {"a1", "a2"}, {{"obj23", "", 30, 20}}), bagClip()},
       {{"obj13", "puzzle1c", 13, 2}, {"obj14", "puzzle1d", 14, 3}, {"obj15", "puzzle1e", 15, 4}}},
      {"main5", 5, "The loft", 18, 17, {{"main4", "Down to the shed"}, bagClip()}},
  };
  return r;
}

}  // namespace

std::span<const Room> rooms() { return table(); }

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

std::span<const SlideRow> slideRows() {
  static const SlideRow table[] = {{"a8", 1, 2}, {"a16", 2, 2}};
  return table;
}

std::span<const Toy> toys() {
  static const std::vector<Toy> table = {
      {"main1", "ani1", {}, {{"s1", "snow"}}, false},
      {"main1", "ani2", {}, {{"s1", "snow"}}, false},
      {"main1", "ani3", {}, {{"s1", "toy"}}, true},
      {"main2", "ani4", {}, {{"s1", "snow"}, {"s2", "snow"}}, true},
      {"main3", "ani5", {}, {{"s1", "toy"}}, true},
  };
  return table;
}

std::span<const Preset> mediumPresets() {
  static const Preset table[] = {
      {"puzzle1d", 1}, {"puzzle10", 1}, {"puzzle14", 1}, {"HidPuzvar1", 2}, {"ipuzzle5", 3},
      {"puzzle15", 1, true}, {"puzzle17", 1, true},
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

}  // namespace quorlin::level2
