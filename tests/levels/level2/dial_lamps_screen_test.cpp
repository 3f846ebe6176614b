// Level 2's dial-and-lamps screen played by taps: what its entry shows, the sounds of a turn, a
// spot and a decoy, and the eight lamps lit in their order leading to the puzzle-complete screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

struct DialLampsScreen : Level2Game {
  void SetUp() override {
    start("zoom51", {{"ipuzzle6", Value(1)}, {"invFrameHint", bag({23})}});
    g.wait(400);
  }
  // The clip's rotation is a double, so it is rounded before it is compared with whole degrees.
  int angle() const { return static_cast<int>(std::lround(at("puz47.r1")->rotation())); }
  // Taps only the forward button, 30 degrees at a time, and waits out each turn before reading the
  // angle again: 60 to -90 takes seven taps, through 180. Twelve taps make a full circle, so the
  // limit ends the loop if the target is never met, and the caller has to check the angle.
  void turnTo(int target) {
    for (int i = 0; i < 12 && angle() != target && !(std::abs(target) == 180 && std::abs(angle()) == 180); ++i)
      tap("puz47.n1", 900);
  }
  // A lamp's clip stands on frame 2 while it is lit.
  int lit() const {
    int n = 0;
    for (int k = 1; k <= 8; ++k) n += at("puz47.s" + std::to_string(k))->currentFrame() == 2;
    return n;
  }
};

TEST_F(DialLampsScreen, TheEntryShowsThePuzzleHudWithEveryLampOff) {
  ASSERT_EQ(level->sceneLabel(), "zoom51");
  EXPECT_EQ(level->bbj->get("labelname").toString(), "zoom51");
  ASSERT_TRUE(level->mcGamePlayUI && level->puzzle_design);
  EXPECT_FALSE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(shown("mcContent"));
  EXPECT_TRUE(level->puzzle_design->visible());
  EXPECT_EQ(lit(), 0);
}

TEST_F(DialLampsScreen, ATurnSoundsAndClicksASpotAndADecoyOnlyClick) {
  const int start = angle();
  sounds();
  tap("puz47.n1", 100);
  EXPECT_EQ(sounds(), std::vector<std::string>{"sound66_2"});
  // The turn's own sound comes at the press and the click later, so the two are read in separate
  // steps.
  g.wait(100);  // 150 ms after the press
  EXPECT_EQ(sounds(), std::vector<std::string>{"btnclick_2"});
  g.wait(700);
  EXPECT_EQ(angle(), start + 30);
  tap("puz47.n2", 900);
  EXPECT_EQ(angle(), start);
  sounds();
  tap("puz47.j1");
  EXPECT_EQ(sounds(), std::vector<std::string>{"btnclick_2"});
  tap("puz47.l2");  // lamp 2 before lamp 1: nothing lights
  EXPECT_EQ(sounds(), std::vector<std::string>{"btnclick_2"});
  EXPECT_EQ(lit(), 0);
}

// Pairs of dial angle and spot, in lamp order. Spot 4 comes twice, for lamps 4 and 7, so spot 7
// lights lamp 8.
TEST_F(DialLampsScreen, TheEightLampsInTheirOrderLeadToThePuzzleCompleteScreen) {
  const std::pair<int, int> moves[] = {{-60, 1}, {60, 2}, {-90, 3}, {-120, 4}, {30, 5}, {90, 6}, {-120, 4}, {180, 7}};
  int expected = 0;
  for (auto [target, spot] : moves) {
    turnTo(target);
    ASSERT_TRUE(angle() == target || (target == 180 && angle() == -180)) << target;
    // The short wait lets the eighth lamp be counted while the puzzle is still on stage; the scene
    // has changed after the 200 ms that follow the loop.
    tap("puz47.l" + std::to_string(spot), 50);
    EXPECT_EQ(lit(), ++expected) << "spot " << spot << " at " << target;
  }
  g.wait(200);
  EXPECT_EQ(level->sceneLabel(), "zoom58");
  // Polls in steps of 100 ms, up to 15 seconds, since the complete screen leaves for the room by
  // itself.
  for (int t = 0; t < 15000 && level->sceneLabel() != "main4"; t += 100) g.wait(100);
  ASSERT_EQ(level->sceneLabel(), "main4");
  EXPECT_GE(level->bbj->get("ipuzzle6").toInt(), 2);
  g.wait(500);
  EXPECT_TRUE(shown("panell"));
  EXPECT_EQ(at("panell")->currentLabel(), "iner6");
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->puzzle_design->visible());
}

}  // namespace
}  // namespace quorlin::testing
