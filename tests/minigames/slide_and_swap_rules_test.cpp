// The rules of the sliding-node, tile-swap, token-grid, lamp-board and dial-row puzzles on small boards of
// their own: what a tap moves, what it refuses, and when the goal is met.
#include <gtest/gtest.h>

#include "minigames/dial_row.h"
#include "minigames/lamp_board.h"
#include "minigames/node_slide.h"
#include "minigames/tile_swap.h"
#include "minigames/token_grid.h"

namespace quorlin::minigames {
namespace {

// A line of three nodes 1 - 2 - 3 with 3 the empty frame 9; node 1 may slide into 2 but a piece
// on 2 may not slide back into 1.
NodeSlide line() { return NodeSlide({1, 2, 9}, {{2}, {3}, {2}}, {9, 1, 2}, 9); }

TEST(NodeSlide, APieceSlidesOnlyAlongItsOwnLinksIntoTheEmptyNode) {
  NodeSlide s = line();
  EXPECT_EQ(s.empty(), 3);
  EXPECT_FALSE(s.canMove(1));  // node 2 is not empty
  EXPECT_FALSE(s.move(3));     // the empty node itself
  EXPECT_TRUE(s.move(2));
  EXPECT_EQ(s.frames(), (std::vector<int>{1, 9, 2}));
  EXPECT_TRUE(s.move(1));
  EXPECT_EQ(s.frames(), (std::vector<int>{9, 1, 2}));
  EXPECT_TRUE(s.solved());
  EXPECT_FALSE(s.canMove(2));  // one way: 2 does not list 1
  EXPECT_FALSE(s.move(0));
  EXPECT_FALSE(s.move(4));
}

TEST(NodeSlide, GoalTestsOnlyTheNodesItNamesAndShortestSolutionCounts) {
  NodeSlide s({1, 2, 9}, {{2, 3}, {1, 3}, {1, 2}}, {0, 0, 1}, 9);
  EXPECT_FALSE(s.solved());
  EXPECT_EQ(s.shortestSolution(), 1);
  NodeSlide stuck({1, 9}, {{}, {}}, {9, 1}, 9);
  EXPECT_EQ(stuck.shortestSolution(), -1);
}

TEST(TileSwapRules, OnlyAPartnerOfTheChosenTileSwapsWithIt) {
  using Choice = TileSwapRules::Choice;
  TileSwapRules t({"puz", {3, 2, 1}, {2, 3, 1}, {{2}, {1, 3}, {2}}});
  EXPECT_EQ(t.choose(1), Choice::First);
  EXPECT_EQ(t.choose(3), Choice::Refused);  // not a partner of 1
  EXPECT_EQ(t.first(), 0);
  EXPECT_EQ(t.choose(2), Choice::First);
  EXPECT_EQ(t.choose(2), Choice::Refused);  // the same tile
  EXPECT_EQ(t.picture(1), 3);
  EXPECT_EQ(t.choose(2), Choice::First);
  EXPECT_EQ(t.choose(1), Choice::Swap);
  EXPECT_EQ(t.picture(1), 2);
  EXPECT_EQ(t.picture(2), 3);
  EXPECT_TRUE(t.solved());
}

// A 3 by 3 board, free cells 4 and lit cells 5: token 1 in the top left corner, token 2 beside it.
TokenGrid small() { return TokenGrid(3, {1, 2, 4, 4, 4, 4, 4, 4, 4}, {{9, 1}}, 4, 5); }

TEST(TokenGrid, AChosenTokenLightsItsFreeNeighboursOnlyAndMovesToOne) {
  TokenGrid g = small();
  EXPECT_EQ(g.tap(5), TokenGrid::Tap::Cleared);  // a free cell chooses nothing
  EXPECT_EQ(g.tap(1), TokenGrid::Tap::Chosen);
  EXPECT_EQ(g.frame(4), 5);
  EXPECT_EQ(g.frame(2), 2);  // a token's cell is never lit
  EXPECT_EQ(g.tap(2), TokenGrid::Tap::Cleared);  // another token only clears the choice
  EXPECT_EQ(g.frame(4), 4);
  EXPECT_EQ(g.tap(1), TokenGrid::Tap::Chosen);
  EXPECT_EQ(g.tap(1), TokenGrid::Tap::Cleared);  // the chosen token again
  EXPECT_EQ(g.tap(1), TokenGrid::Tap::Chosen);
  EXPECT_EQ(g.tap(4), TokenGrid::Tap::Moved);
  EXPECT_EQ(g.frame(1), 4);
  EXPECT_EQ(g.frame(4), 1);
  EXPECT_EQ(g.frame(5), 4);
}

TEST(TokenGrid, CornersHaveTwoNeighboursEdgesThreeAndShortestSolutionCounts) {
  TokenGrid g = small();
  EXPECT_EQ(g.neighbours(1).size(), 2u);
  EXPECT_EQ(g.neighbours(8).size(), 3u);
  EXPECT_EQ(g.neighbours(5).size(), 4u);
  EXPECT_EQ(g.neighbours(9), (std::vector<int>{6, 8}));
  EXPECT_EQ(g.shortestSolution(), 4);
  EXPECT_FALSE(g.solved());
}

TEST(LampBoard, ButtonsStepTheirLampsRoundAndResetsTurnARowOff) {
  LampBoard b(3, {{1, 2}, {2, 3}}, {{1, 2}, {3}}, {2, 3, 2});
  EXPECT_TRUE(b.press(1));
  EXPECT_TRUE(b.press(2));
  EXPECT_EQ(b.lamp(2), 3);
  EXPECT_TRUE(b.solved());
  EXPECT_TRUE(b.press(2));
  EXPECT_EQ(b.lamp(2), 1);  // the last frame steps back to the first
  EXPECT_TRUE(b.reset(1));
  EXPECT_EQ(b.lamp(1), 1);
  EXPECT_EQ(b.lamp(3), 3);  // the other row keeps its lamps
  EXPECT_FALSE(b.press(3));
  EXPECT_FALSE(b.reset(0));
  EXPECT_EQ(b.lamp(11), 0);
}

TEST(DialRow, ADialWrapsFromItsLastFrameAndTheRowOpensOnlyAtTheAnswer) {
  DialRow row(3, {3, 1}, {1, 1});
  EXPECT_FALSE(row.open());
  EXPECT_EQ(row.pressesToOpen(), 1);
  EXPECT_TRUE(row.step(1));
  EXPECT_EQ(row.dial(1), 1);
  EXPECT_TRUE(row.open());
  EXPECT_TRUE(row.step(2));
  EXPECT_FALSE(row.open());
  EXPECT_EQ(row.pressesToOpen(), 2);
  EXPECT_FALSE(row.step(3));
  EXPECT_EQ(row.dial(0), 0);
}

}  // namespace
}  // namespace quorlin::minigames
