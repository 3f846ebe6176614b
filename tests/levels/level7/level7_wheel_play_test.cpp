// The wheel screen zoom53 played by taps: a turn plays "wheel" and lights its button for 50 ms,
// eight turns bring the wheels back, a release plays "51" and drops nothing from an empty slot,
// and the last release of the fewest presses goes on to the puzzle-complete screen at once.
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "levels/level7/level7_effects.h"
#include "levels/level7/level7_tables.h"
#include "levels/level7/vgamecontainer7.h"

namespace quorlin::testing {
namespace {

struct Level7WheelPlay : ::testing::Test, EveryLevelGame {
  void enter() {
    start(7, "zoom53", 12, {{"puzzle4", Value(1)}, {"puzzle7", Value(1)}});
    ASSERT_EQ(level->sceneLabel(), "zoom53");
    g.audio.clearLog();
  }
  MovieClipPtr part(const std::string& name) const { return level->stageClip("puz51." + name); }
  std::vector<double> angles() const {
    std::vector<double> out;
    for (int k = 1; k <= 4; ++k) out.push_back(part("s" + std::to_string(k))->rotation());
    return out;
  }
  void press(const std::string& button, int ms) {
    g.tap(part(button));
    g.wait(ms);
  }
};

TEST_F(Level7WheelPlay, ATurnPlaysItsSoundAndEightTurnsBringTheWheelsBack) {
  enter();
  const std::vector<double> start = angles();
  EXPECT_EQ(start, (std::vector<double>{0, 180, -90, 45}));
  g.tap(part("n1"));
  g.wait(20);
  EXPECT_EQ(part("n1")->currentFrame(), 2);
  g.wait(60);
  EXPECT_EQ(part("n1")->currentFrame(), 1);
  g.wait(900);
  EXPECT_EQ(angles(), (std::vector<double>{-45, 180, -90, 90}));
  EXPECT_EQ(level7Effects(g).front(), "wheel");
  for (int n = 1; n < 8; ++n) press("n1", 1000);
  EXPECT_EQ(angles(), start);
}

TEST_F(Level7WheelPlay, AReleaseFromAnEmptyCarryingSlotDropsNothing) {
  enter();
  // Wheel s3 stands at its exit angle from the start, its carrying slot q11 empty.
  ASSERT_EQ(part("s3.q11")->currentFrame(), 3);
  press("v1", 100);
  EXPECT_EQ(part("q17")->currentFrame(), 3);
  EXPECT_EQ(level7Effects(g), std::vector<std::string>{"51"});
}

TEST_F(Level7WheelPlay, TheFewestPressesSolveTheWheelsAndLeaveAtOnce) {
  enter();
  for (const level7::WheelPress& p : level7::kWheelMoves) {
    ASSERT_EQ(level->sceneLabel(), "zoom53");
    press((p.release ? "v" : "n") + std::to_string(p.button), p.release ? 50 : 1000);
  }
  EXPECT_EQ(level->counter("puzzle53"), 1);
  EXPECT_EQ(level->sceneLabel(), "zoom58");
}

}  // namespace
}  // namespace quorlin::testing
