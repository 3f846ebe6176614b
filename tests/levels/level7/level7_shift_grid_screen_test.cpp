// The shift grid screen zoom52 played by taps: a shift moves a row's pictures one place right
// with "swap" and its button lit, five shifts restore the line, the T of picture 1 puts up the
// second layout, the reset goes back to the first, and the X of picture 3 goes on to the
// puzzle-complete screen 200 ms later.
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "levels/level7/level7_effects.h"

namespace quorlin::testing {
namespace {

const std::vector<int> kFirstLayout = {4, 3, 2, 1, 1, 3, 2, 1, 2, 1, 4, 2, 3, 1, 5, 1, 4, 3, 4, 1, 5, 5, 1, 5, 1};
const std::vector<int> kSecondLayout = {1, 4, 2, 3, 3, 4, 2, 3, 2, 3, 1, 2, 4, 3, 5, 3, 1, 4, 1, 3, 5, 5, 3, 5, 3};
// Fewest shifts to the T of the first stage and to the X of the second.
const int kToTheT[] = {1, 1, 3, 10, 1, 10, 1, 4, 4, 8, 4, 10};
const int kToTheX[] = {4, 6, 8, 1, 2, 2, 9};

struct Level7ShiftGridScreen : ::testing::Test, EveryLevelGame {
  void enter() {
    start(7, "zoom52", 12, {{"puzzle4", Value(1)}, {"puzzle15", Value(1)}});
    ASSERT_EQ(level->sceneLabel(), "zoom52");
    g.audio.clearLog();
  }
  MovieClipPtr button(int k) const { return level->stageClip("puz41.n" + std::to_string(k)); }
  std::vector<int> pictures() const {
    std::vector<int> out;
    for (int k = 1; k <= 25; ++k) out.push_back(level->stageClip("puz41.q" + std::to_string(k))->currentFrame());
    return out;
  }
  void shift(int k) {
    g.tap(button(k));
    g.wait(700);
  }
};

TEST_F(Level7ShiftGridScreen, AShiftMovesItsRowRightAndFiveRestoreIt) {
  enter();
  ASSERT_EQ(pictures(), kFirstLayout);
  g.tap(button(1));
  g.wait(200);
  EXPECT_EQ(button(1)->currentFrame(), 2) << "the button shows its shift running";
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(500);
  EXPECT_EQ(button(1)->currentFrame(), 1);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  std::vector<int> once = kFirstLayout;
  once[0] = 1, once[1] = 4, once[2] = 3, once[3] = 2, once[4] = 1;
  EXPECT_EQ(pictures(), once);
  EXPECT_EQ(level7Effects(g), std::vector<std::string>{"swap"});
  // A column shifts downwards.
  shift(6);
  EXPECT_EQ(pictures()[0], kFirstLayout[20]);
  EXPECT_EQ(pictures()[5], once[0]);
  for (int n = 0; n < 4; ++n) shift(6);
  for (int n = 0; n < 4; ++n) shift(1);
  EXPECT_EQ(pictures(), kFirstLayout);
}

TEST_F(Level7ShiftGridScreen, TheTPutsUpTheSecondLayoutAndTheResetGoesBack) {
  enter();
  for (int k : kToTheT) shift(k);
  EXPECT_EQ(pictures(), kSecondLayout);
  EXPECT_EQ(level->counter("puzzle52"), 0);
  shift(3);
  level->puzzleHud().resetbtfun();
  g.wait(500);
  EXPECT_EQ(level->sceneLabel(), "zoom52");
  EXPECT_EQ(pictures(), kFirstLayout);
}

TEST_F(Level7ShiftGridScreen, TheXSolvesTheGridAndThePuzzleCompleteScreenFollows200MsLater) {
  enter();
  for (int k : kToTheT) shift(k);
  ASSERT_EQ(pictures(), kSecondLayout);
  for (int k : kToTheX) {
    g.tap(button(k));
    g.wait(600);
  }
  EXPECT_EQ(level->counter("puzzle52"), 1);
  EXPECT_EQ(level->sceneLabel(), "zoom52") << "the screen stays 200 ms";
  g.wait(200);
  EXPECT_EQ(level->sceneLabel(), "zoom58");
}

}  // namespace
}  // namespace quorlin::testing
