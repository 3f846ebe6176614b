// The pick-up points of the game scene (`p_mc`, where a picked-up item rests, and `pobjMc`,
// `pobjMc1`, where it flies to) lie over the rooms but never take a tap: a press on one reaches
// the room beneath it.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

class PickupPoints : public ::testing::TestWithParam<int>, public EveryLevelGame {};

TEST_P(PickupPoints, TakeNoTapOverTheRoom) {
  start(GetParam(), "main1", 9);
  int points = 0;
  for (const char* name : {"p_mc", "pobjMc", "pobjMc1"}) {
    SCOPED_TRACE(name);
    auto point = level->stageClip(name);
    if (!point) continue;
    ++points;
    const Rect r = point->getBounds(g.stage.get());
    for (const auto& [x, y] : {std::pair{r.x + r.width / 2, r.y + r.height / 2}, std::pair{r.x + 1, r.y + 1}}) {
      auto hit = g.stage->hitTarget(x, y);
      for (const DisplayObject* o = hit.get(); o; o = o->parent()) EXPECT_NE(o, point.get()) << x << ", " << y;
    }
  }
  EXPECT_GT(points, 0) << "the level has no pick-up point";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PickupPoints, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& p) { return "level" + std::to_string(p.param); });

}  // namespace
}  // namespace quorlin::testing
