// Level 5's scene tables and puzzle data: every view's steps stand on its clip, the locked
// targets that need two counters answer at their bounds, the colour board is solved from its
// start by pushes a player can see, and the balance scale can balance every left weight.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "levels/level5/level5_tables.h"
#include "levels/view_table_checks.h"
#include "minigames/balance_scale.h"
#include "minigames/colour_slide.h"

namespace quorlin::level5 {
namespace {

TEST(Level5Scenes, EveryViewsStepsStandOnItsClipInOrder) { testing::expectStepsOnTheirClips(views()); }

// The panels' views are looked up by built names, "a1" to "a16", while the windows' names come
// from their own table, so a window added there is checked without a change here.
TEST(Level5Scenes, EveryPanelAndWindowHasItsView) {
  for (int k = 1; k <= 16; ++k) EXPECT_NE(tables::findView(views(), "a" + std::to_string(k)), nullptr) << k;
  for (const tables::WindowRow& w : windows()) EXPECT_NE(tables::findView(views(), w.label), nullptr) << w.label;
}

// A null result means that no message is due. Each bound is tested from both sides: in view a9,
// puzzle9 at 1 answers 18 while puzzle3 is 0 and nothing once puzzle3 is 1, and puzzle9 at 2 needs
// no puzzle3. View a2 is not monotonic: it answers at 2, is silent at 3, answers again at 4 and is
// silent at 5.
TEST(Level5Scenes, LockedTargetsWithASecondCounterAnswerAtTheirBounds) {
  struct Case {
    const char* view;
    std::map<std::string, int, std::less<>> counters;
    std::optional<int> message;
  };
  const Case cases[] = {
      {"a9", {{"puzzle9", 0}, {"puzzle3", 0}}, 23},
      {"a9", {{"puzzle9", 1}, {"puzzle3", 0}}, 18},
      {"a9", {{"puzzle9", 1}, {"puzzle3", 1}}, std::nullopt},
      {"a9", {{"puzzle9", 2}, {"puzzle3", 0}}, std::nullopt},
      {"a13", {{"puzzle12", 0}, {"puzzle13", 0}}, 2},
      {"a13", {{"puzzle12", 1}, {"puzzle13", 0}}, 36},
      {"a13", {{"puzzle12", 1}, {"puzzle13", 1}}, std::nullopt},
      {"a2", {{"puzzle2", 2}}, 17},
      {"a2", {{"puzzle2", 3}}, std::nullopt},
      {"a2", {{"puzzle2", 4}}, 32},
      {"a2", {{"puzzle2", 5}}, std::nullopt},
  };
  for (const Case& c : cases) {
    // A counter the case doesn't list reads as 0. The map's transparent std::less<> lets find take
    // the string_view directly.
    auto value = [&c](std::string_view name) {
      auto it = c.counters.find(name);
      return it == c.counters.end() ? 0 : it->second;
    };
    EXPECT_EQ(lockedTargetMessage(lockedTargets(), c.view, value), c.message) << c.view;
  }
}

ColourSlideLayout board() {
  return {"puz41", {kColourPlaces.begin(), kColourPlaces.end()}, {kColourStart.begin(), kColourStart.end()},
          {kColourGoal.begin(), kColourGoal.end()}};
}

TEST(Level5Scenes, TheColourBoardHoldsFourOfEachColourAndFourGaps) {
  // Colour 0 is the gap, so the five values at four cells each account for 20 cells.
  for (const auto* cells : {&kColourStart, &kColourGoal})
    for (int colour = 0; colour <= 4; ++colour)
      EXPECT_EQ(std::count(cells->begin(), cells->end(), colour), 4) << colour;
  // Each place of the 4 x 5 grid holds one cell.
  std::vector<std::pair<int, int>> places(kColourPlaces.begin(), kColourPlaces.end());
  // Sorting brings equal places side by side, which unique needs to detect a repeat.
  std::sort(places.begin(), places.end());
  EXPECT_EQ(std::unique(places.begin(), places.end()), places.end());
  EXPECT_EQ(places.front(), std::pair(0, 0));
  EXPECT_EQ(places.back(), std::pair(3, 4));
}

TEST(Level5Scenes, EachColoursGoalIsOneSquareOfTwoByTwo) {
  for (int colour = 1; colour <= 4; ++colour) {
    std::vector<std::pair<int, int>> at;
    // Cells are numbered from 1 and the tables from 0, so cell 20 reads index 19.
    for (int c = 1; c <= 20; ++c)
      if (kColourGoal[static_cast<std::size_t>(c - 1)] == colour) at.push_back(kColourPlaces[static_cast<std::size_t>(c - 1)]);
    ASSERT_EQ(at.size(), 4u);
    // Pairs sort by first, then second, so a square with its corner at (1, 2) must read (1, 2),
    // (1, 3), (2, 2), (2, 3).
    std::sort(at.begin(), at.end());
    EXPECT_EQ(at[1].first, at[0].first);
    EXPECT_EQ(at[1].second, at[0].second + 1);
    EXPECT_EQ(at[2], std::pair(at[0].first + 1, at[0].second));
    EXPECT_EQ(at[3], std::pair(at[0].first + 1, at[0].second + 1));
  }
}

// A solution found by search from the start, as (cell, direction) pushes.
const std::pair<int, int> kColourSolution[] = {
    {18, 1}, {14, 3}, {19, 3}, {6, 4},  {13, 1}, {12, 4}, {5, 2},  {6, 3},  {13, 1}, {11, 3},
    {15, 2}, {16, 3}, {9, 2},  {16, 3}, {4, 2},  {8, 4},  {10, 1}, {6, 4},  {3, 4},  {8, 1},
    {5, 4},  {11, 1}, {10, 3}, {15, 3}, {11, 1}, {10, 3}, {7, 2},  {19, 1}, {14, 4},
};

TEST(Level5Scenes, TheColourBoardIsSolvedFromItsStartAndOnlyAtTheLastPush) {
  ColourSlideRules rules(board());
  EXPECT_FALSE(rules.solved());
  const std::size_t n = std::size(kColourSolution);
  for (std::size_t i = 0; i < n; ++i) {
    const auto [cell, d] = kColourSolution[i];
    // Each push starts from the board the previous one left, so a push on a gap or one that moves
    // nothing ends the test at once.
    ASSERT_NE(rules.colour(cell), 0) << "push " << i;
    ASSERT_NE(rules.slide(cell, d), cell) << "push " << i << " moves nothing";
    // Of the 29 pushes, only the one at index 28 may leave the board solved.
    EXPECT_EQ(rules.solved(), i + 1 == n) << "push " << i;
  }
}

TEST(Level5Scenes, EveryLeftWeightCanBeBalancedByTheRightWeights) {
  for (std::size_t left = 0; left < kLeftWeights.size(); ++left) {
    bool found = false;
    // Each bit of the set picks one right weight: 5 is binary 0101 and adds weights 0 and 2. Sets
    // 1 to 15 cover every non-empty choice of four weights; a fifth would need a higher bound.
    for (int set = 1; set < 16 && !found; ++set) {
      int sum = 0;
      for (std::size_t k = 0; k < kRightWeights.size(); ++k)
        if (set & (1 << k)) sum += kRightWeights[k];
      found = sum == kLeftWeights[left];
    }
    EXPECT_TRUE(found) << kLeftWeights[left];
  }
}

}  // namespace
}  // namespace quorlin::level5
