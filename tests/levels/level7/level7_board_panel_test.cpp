// Panel a30's board played by taps: every tap clicks, a move swaps, a tap on a cell that is no
// neighbour drops the selection, and the solved board takes the solve bar away and offers kind 40.
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "levels/level7/level7_effects.h"

namespace quorlin::testing {
namespace {

struct Level7BoardPanel : ::testing::Test, EveryLevelGame {
  void openBoard() {
    start(7, "main5", 12, {{"puzzle30", Value(1)}});
    level->roomsPart().phitfun(30);
    g.wait(500);
    g.audio.clearLog();
  }
  MovieClipPtr cell(int k) const { return level->stageClip("panell.n30.mc30.puz1.q" + std::to_string(k)); }
  std::vector<int> frames() const {
    std::vector<int> out;
    for (int k = 1; k <= 6; ++k) out.push_back(cell(k)->currentFrame());
    return out;
  }
  void move(int piece, int empty) {
    g.tap(cell(piece));
    g.tap(cell(empty));
    g.wait(1500);
  }
};

TEST_F(Level7BoardPanel, TapsClickAndAMoveSwapsOnlyIntoANeighbouringEmptyCell) {
  openBoard();
  ASSERT_EQ(level->stageClip("panell.n30.mc30")->currentLabel(), "a2");
  ASSERT_EQ(frames(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  g.tap(cell(6));  // nothing selected
  EXPECT_EQ(level7Effects(g), std::vector<std::string>{"clk"});
  g.audio.clearLog();
  move(1, 6);  // cell 6 is no neighbour of cell 1
  EXPECT_EQ(frames(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(level7Effects(g), (std::vector<std::string>{"clk", "clk"}));
  g.tap(cell(6));  // the selection was dropped
  g.wait(1500);
  EXPECT_EQ(frames(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  g.audio.clearLog();
  move(5, 6);
  EXPECT_EQ(frames(), (std::vector<int>{1, 2, 3, 4, 6, 5}));
  EXPECT_EQ(level7Effects(g), (std::vector<std::string>{"clk", "clk", "swap"}));
  // The moved piece stays selected: a tap on the empty cell moves it back.
  g.tap(cell(5));
  g.wait(1500);
  EXPECT_EQ(frames(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(level->counter("puzzle30"), 1);
}

TEST_F(Level7BoardPanel, TheTenthMoveSolvesTheBoardAndKindFortyWaits) {
  openBoard();
  ASSERT_TRUE(level->stageClip("panell.n30.solveUI2")->numChildren() > 0);
  const std::pair<int, int> moves[] = {{5, 6}, {2, 5}, {1, 2}, {4, 1}, {5, 4}, {6, 5}, {3, 6}, {2, 3}, {5, 2}};
  for (auto [piece, empty] : moves) move(piece, empty);
  EXPECT_EQ(level->counter("puzzle30"), 1) << "nine moves do not solve it";
  move(6, 5);
  g.wait(3000);
  EXPECT_EQ(level->counter("puzzle30"), 2);
  EXPECT_EQ(level->stageClip("panell.n30.solveUI2")->numChildren(), 0);
  EXPECT_EQ(level->stageClip("panell.n30.mc30")->currentLabel(), "a3");
  EXPECT_TRUE(level->stageClip("panell.n30.mc30.oc30")->visible());
}

TEST_F(Level7BoardPanel, ClosingHalfwayLaysTheBoardOutAgain) {
  openBoard();
  move(5, 6);
  ASSERT_EQ(frames(), (std::vector<int>{1, 2, 3, 4, 6, 5}));
  level->roomsPart().closezoom();
  g.wait(500);
  level->roomsPart().phitfun(30);
  g.wait(500);
  EXPECT_EQ(frames(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace quorlin::testing
