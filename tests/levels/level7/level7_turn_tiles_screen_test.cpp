// The tile-turning screen zoom51 played by taps: a tap turns a tile a quarter turn with "51", a
// swap button exchanges picture and orientation of its pair with "swap", the clue sheet slides
// out and back with "slide" twice and input off, and the solved picture goes on to the
// puzzle-complete screen.
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "levels/level7/level7_effects.h"

namespace quorlin::testing {
namespace {

struct Level7TurnTilesScreen : ::testing::Test, EveryLevelGame {
  void enter() {
    start(7, "zoom51", 12, {{"puzzle4", Value(1)}, {"puzzle14", Value(1)}});
    ASSERT_EQ(level->sceneLabel(), "zoom51");
    g.audio.clearLog();
  }
  MovieClipPtr tile(int k) const { return level->stageClip("puzz7.q" + std::to_string(k)); }
  void turn(int k) {
    g.tap(tile(k));
    g.wait(400);
  }
  void swap(int k) {
    g.tap(level->stageClip("puzz7.s" + std::to_string(k)));
    g.wait(800);
  }
};

TEST_F(Level7TurnTilesScreen, ATapTurnsATileAQuarterTurnAndFourBringItBack) {
  enter();
  const double turns[] = {90, 180, -90, 0};
  for (double rotation : turns) {
    turn(3);
    EXPECT_DOUBLE_EQ(tile(3)->rotation(), rotation);
  }
  EXPECT_EQ(level7Effects(g), (std::vector<std::string>{"51", "51", "51", "51"}));
  EXPECT_EQ(tile(3)->currentFrame(), 3);
}

TEST_F(Level7TurnTilesScreen, ASwapExchangesPictureAndOrientationAndASecondRestoresThem) {
  enter();
  turn(1);
  g.audio.clearLog();
  swap(1);
  EXPECT_EQ(level7Effects(g), std::vector<std::string>{"swap"});
  EXPECT_EQ(tile(1)->currentFrame(), 6);
  EXPECT_DOUBLE_EQ(tile(1)->rotation(), 0);
  EXPECT_EQ(tile(6)->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(tile(6)->rotation(), 90);
  swap(1);
  EXPECT_EQ(tile(1)->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(tile(1)->rotation(), 90);
  EXPECT_EQ(tile(6)->currentFrame(), 6);
  EXPECT_DOUBLE_EQ(tile(6)->rotation(), 0);
}

TEST_F(Level7TurnTilesScreen, TheClueSheetSlidesOutAndBackWithInputOff) {
  enter();
  g.tap(level->stageClip("puzz7.sheet"));
  g.wait(1300);
  EXPECT_DOUBLE_EQ(level->stageClip("puzz7.sheet")->x(), 500);
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(2000);
  EXPECT_FALSE(level->gameMc->mouseChildren()) << "input stays off for 3.4 s";
  g.wait(300);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_DOUBLE_EQ(level->stageClip("puzz7.sheet")->x(), -644.85);
  EXPECT_EQ(level7Effects(g), (std::vector<std::string>{"slide", "slide"}));
}

TEST_F(Level7TurnTilesScreen, TheGoalPictureGoesOnToThePuzzleCompleteScreen) {
  enter();
  // Swaps that bring every picture to its goal tile, leaves of the pair tree first.
  for (int k : {5, 4, 3, 7, 8, 6, 4, 2, 1, 2, 9, 8, 6, 4, 9, 8, 6, 5, 9, 8, 6, 9, 8, 9}) swap(k);
  const int goal[] = {1, 8, 7, 9, 6, 5, 10, 4, 2, 3};
  for (int k = 1; k <= 10; ++k) ASSERT_EQ(tile(k)->currentFrame(), goal[k - 1]) << "q" << k;
  for (int k : {1, 4, 6}) turn(k);
  EXPECT_EQ(level->counter("puzzle51"), 0) << "one tile still unturned";
  EXPECT_EQ(level->sceneLabel(), "zoom51");
  turn(8);
  EXPECT_EQ(level->counter("puzzle51"), 1);
  EXPECT_EQ(level->sceneLabel(), "zoom58");
}

}  // namespace
}  // namespace quorlin::testing
