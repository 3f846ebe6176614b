// Level 6's casket (item window iner3): its dials show while the casket is locked, and are gone
// once it is open, when it is opened again.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level6Casket : ::testing::TestWithParam<int>, EveryLevelGame {};  // `ipuzzle3`

TEST_P(Level6Casket, ItsDialsShowOnlyWhileItIsLocked) {
  const int value = GetParam();
  start(6, "main1", 2, {{"ipuzzle3", Value(value)}});
  level->viewSteps().openWindow("iner3");
  g.wait(1000);
  ASSERT_EQ(level->stageClip("panell")->currentLabel(), "iner3");
  auto dials = level->stageClip("panell.mc.KING");
  EXPECT_EQ(dials && dials->visibleOnStage(), value < 2);
  EXPECT_EQ(level->stageClip("panell.mc")->currentLabel(), value < 2 ? "a2" : "a3");
}

INSTANTIATE_TEST_SUITE_P(Window, Level6Casket, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param < 2 ? std::string("Locked") : std::string("Open"); });

}  // namespace
}  // namespace quorlin::testing
