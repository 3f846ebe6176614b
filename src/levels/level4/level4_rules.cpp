// Level 4's openable items, medium and route presets, locked-target lines, sockets, two-item
// steps, hint slides, counters, dial locks and the tables of its mini-games.
#include "levels/level4/level4_tables.h"

namespace quorlin::level4 {

// The openable items in the order every test takes them; the window is done (and its item used
// up) once its counter and companions are reached. The book of iner6 never reaches its done
// value: it holds the two-dial box's code, so it stays in the bag until that box has opened
// (`bookUsedUp`).
std::span<const WindowRow> windows() {
  static const std::vector<WindowRow> w = {
      {1, "iner1", "ipuzzle1", 2, {}, 3},          {2, "iner2", "ipuzzle2", 2, {}, 3},
      {9, "iner3", "ipuzzle3", 2, {}, 3},          {14, "iner4", "ipuzzle4", 2, {}, 3},
      {17, "iner5", "ipuzzle5", 2, {"ipuzzle5a"}, 3}, {31, "iner6", "ipuzzle6", 2, {}, 2},
      {35, "iner7", "ipuzzle7", 4, {"ipuzzle7d"}, 5}, {26, "iner8", "ipuzzle8", 2, {}, 3},
      {37, "iner9", "ipuzzle9", 2, {}, 3},
  };
  return w;
}

// The medium presets, in memory at every medium start. Each raises its counter when lower and never
// sets back one that went further: set back at the next start, a counter would replay a step whose
// item the player already holds or used. `puzzle3` goes to 2 only from 1 (the start rule).
std::span<const Preset> mediumPresets() {
  static const Preset p[] = {
      {"ipuzzle1", 2}, {"ipuzzle2", 2}, {"puzzle4", 1},   {"ipuzzle3", 2},  {"puzzle14", 1},  {"puzzle16", 1},
      {"puzzle19", 1}, {"puzzle21", 1}, {"puzzle22", 3},  {"puzzle23", 1},  {"puzzle22a", 1}, {"puzzle20a", 1},
      {"puzzle22b", 1}, {"puzzle27", 1}, {"puzzle28", 2}, {"puzzle29", 1},  {"puzzle28a", 1}, {"puzzle33", 1},
      {"puzzle34", 2}, {"puzzle35", 3}, {"puzzle36", 1},  {"puzzle37", 1},  {"puzzle38", 3},  {"ipuzzle5", 2},
      {"ipuzzle5a", 1}, {"ipuzzle6", 1}, {"ipuzzle8", 2}, {"ipuzzle7", 2},  {"ipuzzle7a", 1}, {"ipuzzle7b", 1},
      {"ipuzzle7c", 1},
  };
  return p;
}

std::span<const Preset> routePresets() {
  static const Preset p[] = {{"puzzle13", 3}, {"puzzle14", 1}, {"puzzle15", 1},
                             {"ipuzzle3", 2}, {"puzzle16", 1}, {"puzzle19", 2}};
  return p;
}

std::span<const LockedTarget> lockedTargets() {
  static constexpr std::string_view kClues[] = {"puzzle9", "puzzle10", "puzzle11", "puzzle12"};
  constexpr int kAny = 1 << 30;
  static const LockedTarget t[] = {
      {"a1", "puzzle1", 0, 0, 2},      {"a2", "puzzle2", 0, 0, 1},       {"a3", "puzzle3", 0, 1, 3},
      {"a5", "puzzle3", 0, 1, 6},      {"a7", "puzzle6", 0, 0, 5},       {"a8", "puzzle8", 0, 0, 4},
      {"a8", "puzzle8", 1, kAny, 6, kClues},
      {"a15", "puzzle15", 0, 0, 9},    {"a20", "puzzle20", 0, 0, 10},    {"a20", "puzzle20", 1, 1, 9},
      {"a19", "puzzle19", 0, 0, 11},   {"a18", "puzzle17", 0, 0, 12},    {"a22", "puzzle22", 0, 0, 13},
      {"a22", "puzzle22", 1, 1, 22},   {"a22", "puzzle22", 2, 2, 23},    {"a24", "puzzle24", 0, 0, 14},
      {"a25", "puzzle25", 0, 0, 14},   {"a23", "puzzle23", 0, 0, 25},    {"a28", "puzzle28", 0, 0, 15},
      {"a30", "puzzle30", 0, 1, 16},   {"a31", "puzzle31", 0, 0, 17},    {"a31", "puzzle31", 2, 2, 9},
      {"a37", "puzzle37", 0, 0, 18},   {"a38", "puzzle37", 0, 0, 6},     {"a35", "puzzle35", 0, 1, 6},
      {"iner3", "ipuzzle3", 0, 0, 8},  {"iner7", "ipuzzle7", 0, 1, 24},  {"iner7", "puzzle39", 0, 0, 6},
      {"iner4", "ipuzzle4", 0, 0, 26}, {"iner9", "ipuzzle9", 0, 0, 26},
  };
  return t;
}

std::span<const Socket> sockets() {
  static const std::vector<Socket> s = {
      {"iner7", "a2", {{32, "ipuzzle7a", "i1"}, {34, "ipuzzle7b", "i2"}, {33, "ipuzzle7c", "i3"}}, "ipuzzle7", 2, "woodclick"},
      {"a30", "a2",
       {{22, "puzzle30a", "i1"}, {23, "puzzle30b", "i2"}, {24, "puzzle30c", "i3"}, {25, "puzzle30d", "i4"}},
       "puzzle30", 2, "objectdrop"},
  };
  return s;
}

std::span<const TwoItemStep> twoItemSteps() {
  static const TwoItemStep t[] = {
      {"a18", "a3", {{"obj14", "puzzle18", 14, 1, 3}, {"obj15", "puzzle18a", 15, 2, 1}}},
      {"a31", "a4", {{"obj28", "puzzle31", 28, 1, 4}, {"obj29", "puzzle31a", 29, 2, 1}}},
      {"iner5", "a2", {{"obj18", "ipuzzle5", 18, 1, 2}, {"obj19", "ipuzzle5a", 19, 2, 1}}},
      {"iner7", "a4", {{"obj36", "ipuzzle7", 36, 1, 4}, {"obj37", "ipuzzle7d", 37, 2, 1}}},
  };
  return t;
}

std::span<const tables::SlideRow> slideRows() {
  static const tables::SlideRow r[] = {{"a5", 1, 1},  {"a7", 2, 3},  {"a8", 3, 3},  {"a18", 4, 2},
                                       {"a35", 5, 2}, {"a38", 6, 2}, {"a30", 7, 3}, {"iner7", 8, 3}};
  return r;
}

tables::LevelTables allTables() {
  return {rooms(), views(), {}, windows(), {}, slideRows(), {}, mediumPresets(), lockedTargets()};
}

std::span<const std::string_view> counters() {
  static const std::vector<std::string_view> names = [] {
    static std::vector<std::string> owned;
    for (int k = 1; k <= 39; ++k) owned.push_back("puzzle" + std::to_string(k));
    for (int k = 1; k <= 9; ++k) owned.push_back("ipuzzle" + std::to_string(k));
    for (int k = 1; k <= 7; ++k) owned.push_back("panel" + std::to_string(k));
    static const char* const kMore[] = {
        "puzzle5a",  "puzzle8a",  "puzzle8b",  "puzzle8c",  "puzzle8d",  "puzzle15a", "puzzle18a", "puzzle20a",
        "puzzle22a", "puzzle22b", "puzzle23a", "puzzle24a", "puzzle25a", "puzzle28a", "puzzle30a", "puzzle30b",
        "puzzle30c", "puzzle30d", "puzzle31a", "puzzle32a", "puzzle35a", "puzzle36a", "puzzle38a", "puzzle38b",
        "puzzle40",  "puzzle44a", "puzzle44b", "puzzle44c", "puzzle44d", "puzzle47",  "puzzle50",  "puzzle50a",
        "puzzle51",  "puzzle51a", "puzzle52",  "puzzle60",  "puzzle79b", "puzzle79c", "ipuzzle5a", "ipuzzle7a",
        "ipuzzle7b", "ipuzzle7c", "ipuzzle7d"};
    owned.insert(owned.end(), std::begin(kMore), std::end(kMore));
    return std::vector<std::string_view>(owned.begin(), owned.end());
  }();
  return names;
}

std::span<const DialLock> dialLocks() {
  static const std::vector<DialLock> d = {
      {"a5", "panell.n5.mc5.a", {3, 2, 1, 3}, {1, 3, 2, 1}, true, false, "puzzle3", 2, "puzzle5", 1},
      {"a18", "panell.n18.mc18.leo.a", {1, 1, 1, 1}, {2, 3, 6, 7}, true, false, "puzzle17", 1, "puzzle18", 2},
      {"a35", "panell.n35.mc35.Hey.a", {3, 2}, {5, 1}, true, true, "ipuzzle6", 1, "puzzle35", 2},
      {"a38", "panell.n38.mc38.master.a", {4, 2, 1, 3}, {3, 4, 5, 2}, false, false, "puzzle37", 1, "puzzle38", 2},
  };
  return d;
}

const PuzzleTables& puzzleTables() {
  static const PuzzleTables t = [] {
    PuzzleTables p;
    p.pet1 = {1, 1, 1, 1, 1, 2, 2, 2};
    // Two rows of five lamps; each pair button steps two neighbours, each row has a reset.
    p.lampButtons = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {8, 9}, {9, 10}};
    p.lampRows = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
    p.lampTarget = {2, 1, 1, 2, 1, 2, 1, 1, 2, 1};
    p.puz2Start = {4, 3, 2, 1};
    p.puz2Final = {1, 3, 2, 4};
    p.puz2Adj = {{2}, {1, 3}, {2, 4}, {3}};
    // The token grid: 8 by 8, numbered row by row; the three tokens start in cells 13, 18, 38 and
    // move between orthogonal neighbours (the bottom row both ways, so no token is stuck there).
    p.tokenStart.assign(64, 4);
    p.tokenStart[12] = 2;
    p.tokenStart[17] = 1;
    p.tokenStart[37] = 3;
    p.tokenGoal = {{34, 1}, {21, 2}, {31, 3}};
    p.slideStart = {2, 1, 2, 1, 2, 1, 2, 1, 3, 2, 1, 2, 1, 2, 1, 2, 1};
    p.slideLinks = {{4, 9, 15, 17, 2, 3}, {1, 3, 5, 10},     {1, 2, 6, 11},         {1, 9, 14, 17, 5, 6},
                    {4, 10, 2, 6},        {3, 11, 4, 5},     {12, 15, 8, 9, 10, 11}, {7, 10, 11, 9, 13, 16},
                    {7, 8, 10, 11, 14, 17, 4, 1}, {7, 8, 9, 11, 5, 2}, {7, 8, 9, 10, 3, 6}, {7, 15, 13, 14},
                    {8, 16, 12, 14},      {12, 13, 9, 17, 4, 1}, {7, 12, 16, 17},   {8, 13, 15, 17},
                    {9, 14, 15, 16}};
    p.slideGoal = {1, 1, 1, 1, 1, 1, 2, 2, 3, 1, 1, 2, 2, 2, 2, 2, 2};
    p.hubStart = {3, 2, 2, 1, 2, 2, 2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1};
    p.hubGoal = {3, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1};
    p.hubLinks.resize(17);
    for (int k = 2; k <= 9; ++k) {
      p.hubLinks[0].push_back(k);
      p.hubLinks[k - 1] = {1, k + 8};
    }
    for (int k = 10; k <= 17; ++k) {
      const int next = k == 17 ? 10 : k + 1, prev = k == 10 ? 17 : k - 1;
      p.hubLinks[k - 1] = {k - 8, prev, next};
    }
    return p;
  }();
  return t;
}

}  // namespace quorlin::level4
