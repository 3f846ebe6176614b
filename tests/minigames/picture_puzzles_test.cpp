// The rules of the neighbour-swap and block-turning picture puzzles on their own: which tiles are
// neighbours in a grid, which four cells a button turns and where their pictures go.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <set>

#include "minigames/block_turns.h"
#include "minigames/neighbour_swap.h"

namespace quorlin {
namespace {

TEST(NeighbourSwap, NeighboursAreOneStepAcrossOrDownAndNeverAcrossARowsEnd) {
  struct Case {
    int columns, count, a, b;
    bool neighbours;
  };
  const Case cases[] = {
      {5, 5, 1, 2, true},   {5, 5, 2, 1, true},   {5, 5, 1, 3, false},  {5, 5, 5, 4, true},
      {5, 5, 5, 6, false},  {5, 5, 3, 3, false},  {3, 12, 6, 3, true},  {3, 12, 6, 9, true},
      {3, 12, 6, 5, true},  {3, 12, 6, 7, false}, {3, 12, 3, 4, false}, {3, 12, 1, 5, false},
      {3, 12, 12, 9, true}, {3, 12, 12, 13, false}, {3, 12, 0, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(swap_rules::neighbours(c.columns, c.count, c.a, c.b), c.neighbours) << c.a << "-" << c.b << " in " << c.columns;
}

TEST(NeighbourSwap, SolvedWantsEveryPositionAtItsGoalWhicheverTwinStandsThere) {
  const std::vector<int> goal = {3, 8, 3, 10, 7, 2, 1, 6, 12, 11, 5, 4};
  EXPECT_TRUE(swap_rules::solved(goal, goal));
  std::vector<int> almost = goal;
  std::swap(almost[10], almost[11]);
  EXPECT_FALSE(swap_rules::solved(almost, goal));
}

TEST(BlockTurns, EachButtonTurnsItsBlockOneWayOrTheOtherByItsColumn) {
  // Buttons of the 4 x 8 grid with the cells in the order their pictures move.
  const std::map<int, std::array<int, 4>> cycles = {
      {1, {10, 2, 1, 9}},    {2, {2, 3, 11, 10}},   {3, {12, 4, 3, 11}},   {7, {16, 8, 7, 15}},
      {8, {18, 10, 9, 17}},  {11, {12, 13, 21, 20}}, {14, {24, 16, 15, 23}}, {15, {26, 18, 17, 25}},
      {20, {22, 23, 31, 30}}, {21, {32, 24, 23, 31}},
  };
  for (const auto& [button, cycle] : cycles) EXPECT_EQ(block_rules::cycle(8, button), cycle) << "n" << button;
}

TEST(BlockTurns, FourTurnsOfABlockRestoreItAndTheStartNeedsSevenTurnsAtTheFewest) {
  std::vector<int> start(32, 1);
  for (int c : {1, 5, 15, 20}) start[static_cast<std::size_t>(c - 1)] = 2;
  std::vector<int> f = start;
  for (int i = 0; i < 4; ++i) f = block_rules::turned(f, 8, 11);
  EXPECT_EQ(f, start);
  EXPECT_NE(block_rules::turned(start, 8, 1), start);
  // The fewest turns from the start to the four marks in block 11's cells.
  auto solved = [](const std::vector<int>& s) {
    return s[11] == 2 && s[12] == 2 && s[19] == 2 && s[20] == 2;
  };
  std::map<std::vector<int>, int> depth{{start, 0}};
  std::queue<std::vector<int>> todo;
  todo.push(start);
  int fewest = -1;
  while (!todo.empty() && fewest < 0) {
    std::vector<int> s = todo.front();
    todo.pop();
    if (solved(s)) fewest = depth[s];
    for (int b = 1; b <= 21; ++b) {
      std::vector<int> n = block_rules::turned(s, 8, b);
      if (depth.emplace(n, depth[s] + 1).second) todo.push(n);
    }
  }
  EXPECT_EQ(fewest, 7);
}

}  // namespace
}  // namespace quorlin
