// Level 1's other rule tables: all its tables handed to the engine, its progress counters, its
// medium presets (in memory only), the intro's stops and cues, its code locks, item windows,
// locked targets, hint slides and glide-to-marker finds.
#include "levels/level1/level1_tables.h"

namespace quorlin::level1 {

// Gathers the level's tables into the one bundle the engine takes, and defines the smaller tables
// that go into it. The bundle is filled by position, so the order of the calls must follow the
// fields of LevelTables. The counters, intro stops and intro cues are not part of it and are
// fetched through their own functions. The other functions here return spans over static tables,
// so their rows outlive the call.
tables::LevelTables allTables() {
  return {rooms(), views(), locks(), windows(), hiddenFinds(), slideRows(), toys(), mediumPresets(), lockedTargets()};
}

std::span<const std::string_view> counters() {
  // The lambda runs once, on the first call. The array takes its size from the list, so a new
  // counter needs only its name added; the vector's views point at the string literals, which last
  // as long as the program.
  static const std::vector<std::string_view> names = [] {
    static const char* const kNames[] = {
        "puzzle1", "puzzle2", "puzzle3", "puzzle4", "puzzle5", "puzzle6", "puzzle7", "puzzle8", "puzzle9",
        "puzzle10", "puzzle10a", "puzzle10b", "puzzle10c", "puzzle10d", "puzzle10e", "puzzle11", "puzzle12", "puzzle13",
        "puzzle13a", "puzzle14", "puzzle15", "puzzle16", "puzzle17", "puzzle18", "puzzle19", "puzzle19a",
        "puzzle20", "puzzle21", "puzzle21a", "puzzle22", "puzzle23", "puzzle24", "puzzle25", "puzzle26",
        "puzzle26a", "puzzle26b", "puzzle26c", "puzzle26d", "puzzle26e", "puzzle26f", "puzzle26g", "puzzle27",
        "puzzle28", "puzzle29", "puzzle30", "puzzle31", "puzzle32", "puzzle33", "puzzle34", "puzzle35",
        "puzzle36", "puzzle38", "puzzle40", "puzzle41", "puzzle42", "puzzle43", "puzzle44", "puzzle45",
        "puzzle46", "puzzle47", "puzzle48", "puzzle49", "puzzle50", "puzzle51", "puzzle52", "puzzle53",
        "puzzle54", "puzzle55", "puzzle56", "puzzle57", "puzzle58", "puzzle59", "puzzle60", "puzzle61",
        "puzzle62", "puzzle71", "puzzle72", "puzzle73", "puzzle74", "puzzle75", "puzzle76", "puzzle75a",
        "puzzle78", "ipuzzle1", "ipuzzle2", "ipuzzle2a", "ipuzzle2b", "ipuzzle2c", "ipuzzle3", "ipuzzle4",
        "ipuzzle5", "ipuzzle6", "ipuzzle7", "ipuzzle7a", "ipuzzle7b", "ipuzzle7c", "ipuzzle7d", "ipuzzle7e",
        "ipuzzle7f", "ipuzzle8", "ipuzzle9", "panel1", "panel2", "panel3", "panel4", "panel5", "panel6",
        "panel7", "panel8", "panel9", "panell0", "panell1", "panell2", "panell3", "panell4"};
    return std::vector<std::string_view>(std::begin(kNames), std::end(kNames));
  }();
  return names;
}

// The values line up with the thresholds in the hint rules. With puzzle10 at 1, puzzle11 at 3 and
// puzzle12 at 2, panel a12 passes its first four rules and starts at "puzzle12<3 -> P18".
std::span<const Preset> mediumPresets() {
  // Each sets its counter, in memory only; `puzzle12` is only raised.
  auto set = [](std::string_view counter, int value) { return Preset{counter, value, false, true}; };
  static const Preset table[] = {
      set("puzzle44", 1), set("puzzle42", 1), set("puzzle6", 1),   set("puzzle4", 1),    set("puzzle47", 1),
      set("puzzle10", 1), set("puzzle11", 3), {"puzzle12", 2},     set("puzzle19", 1),   set("puzzle15", 1),
      set("puzzle20", 1), set("puzzle21", 1), set("puzzle21a", 1), set("puzzle55", 1),   set("puzzle54", 1),
      set("ipuzzle3", 2), set("ipuzzle7", 3), set("ipuzzle8", 2),  set("ipuzzle9", 2),   set("puzzle50", 1),
      set("puzzle52", 1),
  };
  return table;
}

// The page ranges follow one another without gap or overlap, from 1 to 25, so widening one stop
// means shifting its neighbours.
std::span<const IntroStop> introStops() {
  static const IntroStop table[] = {
      {"panel1", 1, 1},   {"panel2", 2, 4},    {"panel3", 5, 7},    {"panel4", 8, 8},   {"panel5", 9, 9},
      {"panel6", 10, 11}, {"panel7", 12, 12},  {"panel8", 13, 13},  {"panel9", 14, 14}, {"panell0", 15, 16},
      {"panell1", 17, 18}, {"panell2", 19, 19}, {"panell3", 20, 25},
  };
  return table;
}

std::span<const Cue> introCues() {
  static const Cue table[] = {
      {"s1", "swoosh"},   {"s2", "walk"},     {"s3", "dooropen"},  {"s4", "toysplay"}, {"s5", "kidswalk"},
      {"s6", "kidswalk"}, {"s7", "kidswalk"}, {"s8", "walk"},      {"s9", "kidswalk"}, {"s10", "kidswalk"},
      {"s11", "clothwipe"}, {"s12", "swoosh"}, {"s13", "bookglow"}, {"s14", "evil"},    {"s15", "swoosh"},
      {"s16", "kidswalk"}, {"s17", "dooropen"}, {"s18", "magic"},   {"s19", "dooropen"}, {"kk", "shock"},
  };
  return table;
}

// The last field is the counter of the lock's clue. The hint rules test it before the dials: a8
// sends the player to the note on the wall while puzzle7 is below 1. No digit of a code exceeds
// the number after it.
std::span<const Lock> locks() {
  static const Lock table[] = {
      {"a8", "n", "a", {3, 4, 5, 2}, 5, "puzzle7"},
      {"a11", "n", "a", {3, 2, 6, 5}, 6, "puzzle10"},
      {"a30", "n", "n", {6, 10, 4, 7}, 10, "puzzle35"},
  };
  return table;
}

std::span<const WindowRow> windows() {
  static const std::vector<WindowRow> table = {
      {31, "iner1", "ipuzzle1", 2, {}, 3},
      {6, "iner2", "ipuzzle2", 2, {"ipuzzle2a", "ipuzzle2b", "ipuzzle2c"}, 3},
      {40, "iner3", "ipuzzle3", 2, {}, 2},
      {28, "iner4", "ipuzzle4", 4, {}, 5},
      {13, "iner5", "ipuzzle5", 2, {}, 3},
      {14, "iner6", "ipuzzle6", 2, {}, 3},
      {45, "iner7", "ipuzzle7", 3, {}, 4},
      {39, "iner8", "ipuzzle8", 2, {}, 2},
      {36, "iner9", "ipuzzle9", 2, {}, 2},
  };
  return table;
}

std::span<const LockedTarget> lockedTargets() {
  static const LockedTarget table[] = {{"a3", "puzzle3", 2, 2, 12}, {"a19", "puzzle19", 0, 0, 24},
                                       {"a26", "puzzle26", 0, 0, 23}, {"iner7", "ipuzzle7", 0, 0, 2}};
  return table;
}

// The number after the view is the one its hint rule shows: T1 in a8, T3 in a25.
std::span<const SlideRow> slideRows() {
  static const SlideRow table[] = {{"a8", 1, 2}, {"a11", 2, 2}, {"a25", 3, 2}, {"a30", 4, 1, true}};
  return table;
}

// The last number is the counter's value once the thing is found, and matches the hint rules:
// iner3 points at iobj3 until ipuzzle3 reaches 2.
std::span<const HiddenFind> hiddenFinds() {
  static const HiddenFind table[] = {
      {"a15", "obj15", "i1", "puzzle15", 1},  {"a20", "obj20", "i2", "puzzle20", 1},
      {"a21", "obj21b", "i3", "puzzle21a", 1}, {"iner3", "iobj3", "i4", "ipuzzle3", 2},
      {"iner8", "iobj8", "i5", "ipuzzle8", 2}, {"iner9", "iobj9", "i6", "ipuzzle9", 2},
  };
  return table;
}

}  // namespace quorlin::level1
