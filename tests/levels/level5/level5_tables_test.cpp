// Level 5's tables hold together: the rule texts are read whole, the counters are the level's
// set, the windows and drop rows name known counters and kinds, every message and item has its
// text, and the two in-panel puzzles can be solved from their data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "levels/level5/level5_tables.h"
#include "levels/view_table_checks.h"

namespace quorlin::level5 {
namespace {

std::set<std::string, std::less<>> knownCounters() {
  std::set<std::string, std::less<>> known(counters().begin(), counters().end());
  known.insert(startCounters().begin(), startCounters().end());
  known.insert("HidPuzvar");
  return known;
}

TEST(Level5Tables, EveryHintMarkOfTheTreeHasItsPlace) { testing::expectHintMarksPlaced(hintMarks(), hintRules()); }

TEST(Level5Tables, EveryRoomPointerShowsOnSomethingToTap) {
  testing::expectRoomPointersOnTappables(hintMarks(), hintRules(), rooms());
}

TEST(Level5Tables, CountersAreOneSetWithoutTheEngineFields) {
  std::set<std::string_view> seen;
  for (auto list : {counters(), startCounters()})
    for (std::string_view name : list) EXPECT_TRUE(seen.insert(name).second) << name << " listed twice";
  // The engine keeps these itself; a level counter of the same name would shadow them.
  for (std::string_view engine : {"HidPuzvar", "tasvar1", "tasvar3", "task1", "procount", "slide1", "dynamicgame"})
    EXPECT_FALSE(seen.count(engine)) << engine;
  for (std::string_view name : {"puzzle13a", "puzzle58b", "puzzle88", "ipuzzle10", "puzzle76", "panel6", "puzzle75a"})
    EXPECT_TRUE(seen.count(name)) << name;
}

TEST(Level5Tables, WindowsDropsPresetsAndTargetsNameKnownCounters) {
  const auto known = knownCounters();
  for (const auto& w : windows()) {
    EXPECT_TRUE(known.count(w.counter)) << w.label;
    for (std::string_view c : w.companions) EXPECT_TRUE(known.count(c)) << w.label;
  }
  for (const DropEntry& d : dropRows()) {
    EXPECT_TRUE(known.count(d.counter)) << d.view << " " << d.label;
    if (!d.needs.empty()) {
      EXPECT_TRUE(known.count(d.needs)) << d.view << " " << d.label;
    }
    EXPECT_GE(d.kind, 1);
    EXPECT_LE(d.kind, kItemKinds);
  }
  for (const auto& p : mediumPresets()) EXPECT_TRUE(known.count(p.counter)) << p.counter;
  for (const LockedTarget& t : lockedTargets()) {
    EXPECT_TRUE(known.count(t.counter)) << t.panel;
    EXPECT_FALSE(englishText(messageText(t.message)).empty()) << t.panel << " message " << t.message;
  }
}

// Each drop row's condition at its bound, and the route each row keeps to.
TEST(Level5Tables, DropRowsTakeTheirItemOnlyWhereTheirConditionHolds) {
  auto row = [](std::string_view view, std::string_view label, int kind) -> const DropEntry& {
    for (const DropEntry& d : dropRows())
      if (d.view == view && d.label == label && d.kind == kind) return d;
    ADD_FAILURE() << view << " " << label << " " << kind;
    return dropRows()[0];
  };
  struct Case {
    std::string_view view, label;
    int kind;
    bool dynamic;
    std::map<std::string, int> counters;
    bool takes;
  };
  const Case cases[] = {
      {"iner5", "a1", 21, false, {{"ipuzzle3", 0}}, false},  // the clue window not read yet
      {"iner5", "a1", 21, false, {{"ipuzzle3", 1}}, true},
      {"a6", "a4", 35, false, {{"puzzle6a", 0}}, false},  // the scale of that step not taken
      {"a6", "a4", 35, true, {{"puzzle6a", 1}}, true},
      {"a6", "a1", 28, false, {{"puzzle3", 0}}, false},
      {"a10", "a2", 22, false, {{"puzzle10a", 1}}, true},
      {"a2", "a1", 1, false, {}, true},  // the rope's first use: the static route's
      {"a2", "a1", 1, true, {}, false},
      {"a2", "a5", 1, true, {}, true},  // its one use on the dynamic route
      {"a2", "a5", 1, false, {}, false},
      {"iner9", "a3", 8, true, {}, true},
  };
  for (const Case& c : cases) {
    auto value = [&c](std::string_view n) {
      auto it = c.counters.find(std::string(n));
      return it == c.counters.end() ? 0 : it->second;
    };
    EXPECT_EQ(row(c.view, c.label, c.kind).allows(c.dynamic, value), c.takes)
        << c.view << " " << c.label << " kind " << c.kind << (c.dynamic ? " dynamic" : " static");
  }
  // Every row's place is a window with no room, or a room with its panel or none.
  for (const DropEntry& d : dropRows()) EXPECT_EQ(d.room.empty(), d.view.substr(0, 4) == "iner") << d.view;
}

TEST(Level5Tables, OpenableKindsOpenOneWindowEachInPressOrder) {
  const auto kinds = openableKinds();
  ASSERT_EQ(kinds.size(), windows().size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(windows()[i].kind, kinds[i]);
    EXPECT_EQ(windows()[i].label, "iner" + std::to_string(i + 1));
  }
}

TEST(Level5Tables, MessageKeysFollowTheirRanges) {
  const std::map<int, int> cases = {{1, 31}, {13, 43}, {14, 49}, {15, 50}, {16, 44}, {20, 48},
                                    {21, 120}, {37, 136}, {0, 0}, {38, 0}};
  for (auto [n, key] : cases) EXPECT_EQ(messageText(n), key) << "message " << n;
}

TEST(Level5Tables, EveryShownTextHasItsEnglish) {
  for (int n = 1; n <= kMessages; ++n) EXPECT_FALSE(englishText(messageText(n)).empty()) << "message " << n;
  for (int k = 1; k <= kItemKinds; ++k) EXPECT_FALSE(englishText(70 + k).empty()) << "item " << k;
  for (int p = 1; p <= kStoryPages; ++p) {
    EXPECT_FALSE(englishText(storyPage(p).body).empty()) << "page " << p;
    EXPECT_FALSE(englishText(storyPage(p).speaker).empty()) << "page " << p;
  }
  for (int f = 1; f <= 5; ++f) EXPECT_FALSE(englishText(failText(f)).empty()) << "fail frame " << f;
  EXPECT_EQ(failText(4), 70);  // the note for tile 2
  EXPECT_EQ(failText(6), 0);
}

// The tile-swap goal is reachable by swaps: both tables hold the same pictures.
TEST(Level5Tables, SwapTilesHoldTheGoalsPictures) {
  auto start = kSwapStart, goal = kSwapGoal;
  std::sort(start.begin(), start.end());
  std::sort(goal.begin(), goal.end());
  EXPECT_EQ(start, goal);
  int onGoal = 0;
  for (std::size_t k = 0; k < 16; ++k) onGoal += kSwapStart[k] == kSwapGoal[k];
  EXPECT_EQ(onGoal, 1);  // tile 7
}

TEST(Level5Tables, PathNeighboursKeepOffTheCorners) {
  const std::map<int, std::vector<int>> cases = {
      {2, {3, 11}}, {11, {2, 10, 12, 20}}, {46, {37, 47}}, {54, {45, 53, 63}}, {63, {54, 62}},
      {62, {53, 61}}, {10, {19, 11}}, {18, {17, 27}}, {8, {7, 17}}};
  for (const auto& [cell, want] : cases) {
    std::vector<int> got = pathNeighbours(cell), sorted = want;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(got, sorted) << "cell " << cell;
  }
}

// The sources' regions cover every cell but the sources and corners, and the paths of one known
// solution step only between neighbours and fill each region with its source's length.
TEST(Level5Tables, PathPuzzleIsSolvableFromItsData) {
  std::set<int> covered;
  int lengths = 0;
  for (const PathSource& s : pathSources()) {
    EXPECT_EQ(static_cast<int>(s.region.size()), s.length) << s.cell;
    lengths += s.length;
    for (int c : s.region) EXPECT_TRUE(covered.insert(c).second) << c << " in two regions";
  }
  EXPECT_EQ(lengths, 54);
  for (int c = 1; c <= kPathCells; ++c) {
    const bool source = std::any_of(pathSources().begin(), pathSources().end(), [c](const PathSource& s) { return s.cell == c; });
    const bool corner = c == 1 || c == 9 || c == 55 || c == 63;
    EXPECT_EQ(covered.count(c) == 1, !source && !corner) << c;
  }
  const std::vector<std::vector<int>> solution = {
      {16, 25, 26, 17, 8, 7, 6, 15, 14, 5, 4, 13, 12, 3, 2, 11, 10},
      {19, 20, 21, 22, 23, 24, 33, 32, 31, 40, 41, 50, 49},
      {30, 29, 28, 37, 38, 39, 48, 57, 56, 47, 46},
      {42, 51, 52, 43, 34, 35, 44, 45, 36, 27, 18},
      {54, 53, 62, 61, 60, 59, 58}};
  for (std::size_t i = 0; i < solution.size(); ++i) {
    const auto& path = solution[i];
    for (std::size_t j = 1; j < path.size(); ++j) {
      const auto next = pathNeighbours(path[j - 1]);
      EXPECT_NE(std::find(next.begin(), next.end(), path[j]), next.end()) << path[j - 1] << " -> " << path[j];
    }
    std::set<int> filled(path.begin() + 1, path.end());
    const auto& region = pathSources()[i].region;
    EXPECT_EQ(filled, std::set<int>(region.begin(), region.end())) << "source " << path[0];
  }
}

// The tile picture's start and goal faces, tile by tile.
TEST(Level5Tables, SwapTilesStartAndGoalFaces) {
  EXPECT_EQ(kSwapStart, (std::array<int, 16>{5, 2, 6, 5, 1, 2, 3, 4, 3, 6, 1, 4, 6, 3, 5, 1}));
  EXPECT_EQ(kSwapGoal, (std::array<int, 16>{1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6}));
}

// Every cell's neighbours on the 7 x 9 board: the cells above, left, right and below that exist,
// in that order, never corner 1, 9 or 55, and corner 63 only from the source cell 54.
TEST(Level5Tables, PathNeighboursFollowTheBoardOnEveryCell) {
  for (int k = 1; k <= kPathCells; ++k) {
    std::vector<int> want;
    const int column = (k - 1) % kPathColumns;
    for (int n : {k - kPathColumns, column > 0 ? k - 1 : 0, column < kPathColumns - 1 ? k + 1 : 0, k + kPathColumns})
      if (n >= 1 && n <= kPathCells && n != 1 && n != 9 && n != 55 && (n != 63 || k == 54)) want.push_back(n);
    EXPECT_EQ(pathNeighbours(k), want) << "cell " << k;
  }
}

// The five sources: cell, colour frame and path length.
TEST(Level5Tables, PathSourcesHoldTheirCellsColoursAndLengths) {
  struct Want {
    int cell, frame, length;
  } const want[] = {{16, 2, 16}, {19, 3, 12}, {30, 4, 10}, {42, 5, 10}, {54, 6, 6}};
  ASSERT_EQ(pathSources().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(pathSources()[i].cell, want[i].cell) << i;
    EXPECT_EQ(pathSources()[i].frame, want[i].frame) << i;
    EXPECT_EQ(pathSources()[i].length, want[i].length) << i;
  }
  auto region = [](std::size_t i) { return std::set<int>(pathSources()[i].region.begin(), pathSources()[i].region.end()); };
  EXPECT_EQ(region(0), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 25, 26}));
  EXPECT_EQ(region(1), (std::set<int>{20, 21, 22, 23, 24, 31, 32, 33, 40, 41, 49, 50}));
  EXPECT_EQ(region(2), (std::set<int>{28, 29, 37, 38, 39, 46, 47, 48, 56, 57}));
  EXPECT_EQ(region(3), (std::set<int>{18, 27, 34, 35, 36, 43, 44, 45, 51, 52}));
  EXPECT_EQ(region(4), (std::set<int>{53, 58, 59, 60, 61, 62}));
}

}  // namespace
}  // namespace quorlin::level5
