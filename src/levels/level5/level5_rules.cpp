// Level 5's tables: rooms, counters, presets, item windows, drop rows, locked targets, the
// in-panel puzzles' data and the video links.
#include <algorithm>

#include "levels/level5/level5_tables.h"

namespace quorlin::level5 {

using tables::Preset;
using tables::Room;
using tables::WindowRow;

// A window is used up (its item leaves the bag) and closes after a pick-up once its counter has
// reached `doneAt` with every companion at least 1. The clue window iner3 holds no pick-up, so
// it never closes by itself; its item stays until window iner5 is finished too.
std::span<const WindowRow> windows() {
  static const WindowRow table[] = {
      {3, "iner1", "ipuzzle1", 2, {}, 2},
      {6, "iner2", "ipuzzle2", 2, {}, 2},
      {13, "iner3", "ipuzzle5", 5, {"ipuzzle3"}, 5},
      {11, "iner4", "ipuzzle4a", 1, {"ipuzzle4b"}, 1},
      {18, "iner5", "ipuzzle5", 5, {}, 5},
      {10, "iner6", "ipuzzle6", 3, {}, 3},
      {24, "iner7", "ipuzzle7", 2, {}, 2},
      {26, "iner8", "ipuzzle8", 3, {}, 3},
      {31, "iner9", "ipuzzle9", 6, {}, 6},
      {27, "iner10", "ipuzzle10", 3, {}, 3},
  };
  return table;
}

std::span<const int> openableKinds() {
  static const int kinds[] = {3, 6, 13, 11, 18, 10, 24, 26, 31, 27};
  return kinds;
}

// In medium mode, at every start: the route question answered, the dynamic route's steps, and
// panels a12, a13, a16, the search and the hidden box done. The answer's route flag, panel a10's
// step and the hidden box's right tile depend on other values and are the start rule's.
std::span<const Preset> mediumPresets() {
  static const Preset table[] = {
      {"puzzle59", 1, true},  {"puzzle2a", 1, true},  {"ipuzzle1", 2, true},  {"puzzle37", 1, true},
      {"puzzle38", 1, true},  {"puzzle39", 1, true},  {"ipuzzle3", 1, true},  {"ipuzzle4", 1, true},
      {"ipuzzle4a", 1, true}, {"ipuzzle4b", 1, true}, {"ipuzzle5", 5, true},  {"puzzle9", 3, true},
      {"puzzle8", 1, true},   {"puzzle8a", 1, true},  {"puzzle8b", 1, true},  {"puzzle8c", 1, true},
      {"puzzle12", 1, true},  {"puzzle13", 2, true}, {"puzzle16", 1, true},
      {"puzzle61", 1, true},  {"puzzle62", 2, true},  {"puzzle63", 1, true},  {"puzzle64", 1, true},
      {"puzzle65", 1, true},  {"puzzle66", 1, true},
  };
  return table;
}

// A press on a target that cannot be used yet: the first line that matches the open view and its
// counter gives the message.
std::span<const LockedTarget> lockedTargets() {
  static const LockedTarget table[] = {
      {"a1", "puzzle1", 0, 0, 16},     {"a2", "puzzle2", 0, 2, 17},    {"a2", "puzzle2", 4, 4, 32},
      {"a3", "puzzle3", 0, 0, 18},     {"a5", "puzzle5", 0, 0, 34},    {"a6", "puzzle6", 0, 5, 20},
      {"a9", "puzzle9", 0, 0, 23},     {"a9", "puzzle9", 1, 1, 18, {}, "puzzle3", 0, 0},     {"a10", "puzzle10", 0, 2, 24},  {"a13", "puzzle12", 0, 0, 2},
      {"a13", "puzzle13", 0, 0, 36, {}, "puzzle12", 1, 1 << 30},
      {"a15", "puzzle15", 0, 0, 26},   {"iner1", "ipuzzle1", 0, 0, 13}, {"iner4", "ipuzzle4", 0, 0, 21},
      {"iner5", "ipuzzle3", 0, 0, 2},  {"iner5", "ipuzzle5", 0, 0, 22}, {"iner5", "ipuzzle5", 1, 1, 2},
      {"iner5", "ipuzzle5", 2, 3, 22}, {"iner6", "puzzle11", 0, 2, 2},  {"iner9", "ipuzzle9", 0, 4, 19},
      {"iner10", "ipuzzle10", 0, 1, 27},
  };
  return table;
}

std::span<const DropEntry> dropRows() {
  static const DropEntry table[] = {
      // Item windows: the target is the window's own clip.
      {"", "iner1", "", "a1", 36, "ipuzzle1", ""},
      {"", "iner4", "", "a1", 2, "ipuzzle4", ""},
      {"", "iner5", "", "a1", 21, "ipuzzle5", "sound25", "ipuzzle3", 1},
      {"", "iner5", "", "a2", 20, "ipuzzle5", "sound25", "ipuzzle3", 1},
      {"", "iner5", "", "a3", 16, "ipuzzle5", "sound25", "ipuzzle3", 1},
      {"", "iner5", "", "a4", 17, "ipuzzle5", "sound25", "ipuzzle3", 1},
      {"", "iner9", "", "a1", 23, "ipuzzle9", "sound40"},
      {"", "iner9", "", "a2", 25, "ipuzzle9", "sound40"},
      {"", "iner9", "", "a3", 8, "ipuzzle9", "sound40"},
      {"", "iner9", "", "a4", 38, "ipuzzle9", "sound40"},
      {"", "iner9", "", "a5", 30, "ipuzzle9", "sound40"},
      {"", "iner10", "", "a1", 7, "ipuzzle10", "sound25"},
      {"", "iner10", "", "a2", 33, "ipuzzle10", ""},
      // Rooms: a panel's target is its inner step clip, a room object its own clip.
      {"main1", "a1", "panell.n1.mc1.mc1a", "a1", 19, "puzzle1", ""},
      {"main1", "a2", "panell.n2.mc2.mc2a", "a1", 1, "puzzle2", "", {}, 0, 1},
      {"main1", "a2", "panell.n2.mc2.mc2a", "a2", 4, "puzzle2", "", {}, 0, 1},
      {"main1", "a2", "panell.n2.mc2.mc2a", "a3", 1, "puzzle2", "", {}, 0, 1},
      {"main1", "a2", "panell.n2.mc2.mc2a", "a5", 1, "puzzle2", "", {}, 0, 2},
      {"main2", "", "cat", "a1", 37, "puzzle48", ""},
      {"main2", "a6", "panell.n6.mc6.mc6a", "a1", 28, "puzzle6", "sound25", "puzzle3", 1},
      {"main2", "a6", "panell.n6.mc6.mc6a", "a2", 32, "puzzle6", ""},
      {"main2", "a6", "panell.n6.mc6.mc6a", "a3", 34, "puzzle6", ""},
      {"main2", "a6", "panell.n6.mc6.mc6a", "a4", 35, "puzzle6", "sound25", "puzzle6a", 1},
      {"main2", "a6", "panell.n6.mc6.mc6a", "a5", 29, "puzzle6", "sound25"},
      {"main2", "a6", "panell.n6.mc6.mc6a", "a6", 2, "puzzle6", ""},
      {"main2", "a3", "panell.n3.mc3.mc3a", "a1", 2, "puzzle3", ""},
      {"main3", "a9", "panell.n9.mc9.mc9a", "a1", 12, "puzzle9", ""},
      {"main3", "a10", "panell.n10.mc10.mc10a", "a1", 14, "puzzle10", ""},
      {"main3", "a10", "panell.n10.mc10.mc10a", "a2", 22, "puzzle10", "", "puzzle10a", 1},
      {"main3", "a10", "panell.n10.mc10.mc10a", "a3", 15, "puzzle10", ""},
      {"main4", "", "lamp", "a1", 2, "puzzle56", ""},
      {"main4", "a15", "panell.n15.mc15.mc15a", "a1", 5, "puzzle15", ""},
  };
  return table;
}

std::span<const std::string_view> counters() {
  static const std::string_view names[] = {
      // Close-up panels, item windows, room pick-ups and room objects.
      "puzzle1", "puzzle2", "puzzle2a", "puzzle3", "puzzle4", "puzzle5", "puzzle6", "puzzle6a", "puzzle7", "puzzle8",
      "puzzle8a", "puzzle8b", "puzzle8c", "puzzle9", "puzzle10", "puzzle10a", "puzzle11", "puzzle12", "puzzle13",
      "puzzle15", "puzzle15a", "puzzle15b", "puzzle15c", "puzzle16", "ipuzzle1", "ipuzzle2", "ipuzzle3",
      "ipuzzle4", "ipuzzle4a", "ipuzzle4b", "ipuzzle5", "ipuzzle6", "ipuzzle7", "ipuzzle8", "ipuzzle9", "ipuzzle10",
      "puzzle36", "puzzle37", "puzzle38", "puzzle39", "puzzle40", "puzzle41", "puzzle42", "puzzle43", "puzzle44",
      "puzzle45", "puzzle46", "puzzle48", "puzzle49", "puzzle54", "puzzle55", "puzzle56", "puzzle57",
      "puzzle58a", "puzzle58b", "puzzle59", "puzzle60", "puzzle60a", "puzzle88", "puzzle13a",
      // Cutscenes, puzzle screens, the search, the hidden box and the story flags.
      "puzzle58", "puzzle37a", "puzzle51", "puzzle61", "puzzle62", "puzzle63", "puzzle64", "puzzle65",
      "puzzle66", "puzzle71", "puzzle72", "puzzle73", "puzzle74", "puzzle75", "puzzle76", "panel1", "panel2",
      "panel3", "panel4", "panel5", "panel6",
      // Keys the record keeps that level 5 never raises.
      "puzzle1a", "puzzle1b", "puzzle1c", "puzzle1d", "puzzle1e", "puzzle3a", "puzzle4a", "puzzle4b", "puzzle5a",
      "puzzle6b", "puzzle6c", "puzzle7a", "puzzle9a", "puzzle9b", "puzzle9c", "puzzle9d", "puzzle11a", "puzzle12a",
      "puzzle14a", "puzzle17", "puzzle17a", "puzzle17b", "puzzle17c", "puzzle18", "puzzle18a", "puzzle19",
      "puzzle20", "puzzle20a", "puzzle20b", "puzzle21", "puzzle21a", "puzzle22", "puzzle22a", "puzzle22b",
      "puzzle22c", "puzzle22d", "puzzle23", "puzzle24", "puzzle24a", "puzzle25", "puzzle26", "puzzle26a",
      "puzzle27", "puzzle28", "puzzle28a", "puzzle29", "puzzle29a", "puzzle30", "puzzle30a", "puzzle31",
      "puzzle32", "puzzle32a", "puzzle33", "puzzle34", "puzzle35", "puzzle75a", "panel7", "panel8", "panel9",
      "panell0", "panell1", "ipuzzle1a", "ipuzzle1b", "ipuzzle1c", "ipuzzle1d", "ipuzzle2a", "ipuzzle2b",
      "ipuzzle2c", "ipuzzle2d", "ipuzzle3a", "ipuzzle3b", "ipuzzle3c", "ipuzzle3d", "ipuzzle3e", "ipuzzle5a",
      "ipuzzle5b", "ipuzzle6a", "ipuzzle7a", "ipuzzle7b",
  };
  return names;
}

std::span<const std::string_view> startCounters() {
  // The stool placed, panel a14's bird come and the path puzzle solved.
  static const std::string_view names[] = {"puzzle47", "puzzle14", "puzzle52"};
  return names;
}

tables::LevelTables allTables() {
  return {rooms(), views(), {}, windows(), {}, {}, toys(), mediumPresets(), lockedTargets()};
}

std::string_view sceneMusicOf(std::string_view scene) {
  if (scene == "main1" || scene == "zoom1") return "MsoundBg5a";
  if (scene == "main2") return "MsoundBg5b";
  if (scene == "main3") return "MsoundBg5c";
  if (scene == "main4") return "MsoundBg5d";
  return "";
}

const std::array<int, 16> kSwapStart = {5, 2, 6, 5, 1, 2, 3, 4, 3, 6, 1, 4, 6, 3, 5, 1};
const std::array<int, 16> kSwapGoal = {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6};

const std::array<std::pair<int, int>, 20> kColourPlaces = {{
    {0, 0}, {0, 1}, {0, 3}, {0, 4}, {1, 0}, {1, 1}, {0, 2}, {1, 3}, {1, 4}, {1, 2},
    {2, 2}, {2, 0}, {2, 1}, {3, 2}, {2, 3}, {2, 4}, {3, 0}, {3, 1}, {3, 3}, {3, 4},
}};
const std::array<int, 20> kColourStart = {1, 1, 2, 4, 3, 4, 0, 2, 1, 0, 3, 2, 0, 3, 4, 1, 0, 2, 3, 4};
const std::array<int, 20> kColourGoal = {1, 1, 2, 2, 1, 1, 0, 2, 2, 0, 0, 3, 3, 0, 4, 4, 3, 3, 4, 4};

const std::array<int, 4> kLeftWeights = {2, 5, 9, 6}, kRightWeights = {1, 2, 3, 4};
const std::array<double, 4> kLeftPanHeight = {148.05, 161.3, 193.9, 180};
const std::array<double, 4> kBalancedHeight = {132.95, 142.3, 177.3, 160.65};
const std::array<double, 4> kHeavierDrop = {30, 30, 20, 30};

// The grid neighbours of the cell, ascending; no path enters the corners 1, 9 and 55, and the
// corner 63 only from the source cell 54.
std::vector<int> pathNeighbours(int cell) {
  std::vector<int> out;
  const int column = (cell - 1) % kPathColumns;
  for (int n : {cell - kPathColumns, column > 0 ? cell - 1 : 0, column < kPathColumns - 1 ? cell + 1 : 0,
                cell + kPathColumns}) {
    if (n < 1 || n > kPathCells || n == 1 || n == 9 || n == 55) continue;
    if (n == 63 && cell != 54) continue;
    out.push_back(n);
  }
  return out;
}

std::span<const PathSource> pathSources() {
  static const PathSource table[] = {
      {16, 2, 16, {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 25, 26}},
      {19, 3, 12, {20, 21, 22, 23, 24, 31, 32, 33, 40, 41, 49, 50}},
      {30, 4, 10, {28, 29, 37, 38, 39, 46, 47, 48, 56, 57}},
      {42, 5, 10, {18, 27, 34, 35, 36, 43, 44, 45, 51, 52}},
      {54, 6, 6, {53, 58, 59, 60, 61, 62}},
  };
  return table;
}

// Placeholders on the game's own example site until the videos exist: the hard walkthroughs of
// the dynamic and the static route, the medium one, and the puzzle videos by skip id, the same in
// both modes.
const VideoLinks& videos() {
  static const std::vector<std::string_view> puzzles{"", "https://quorlin.example/videos/level5/colours",
                                                     "https://quorlin.example/videos/level5/paths", "", ""};
  static const VideoLinks links{"https://quorlin.example/videos/level5/hard-dynamic",
                                "https://quorlin.example/videos/level5/hard-static",
                                "https://quorlin.example/videos/level5/medium", puzzles, puzzles};
  return links;
}

}  // namespace quorlin::level5
