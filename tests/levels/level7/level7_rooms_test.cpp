// Level 7's yard and its fish on the steps: it lies as drawn until the route is chosen and on the
// first slot's route, where nothing arms it; on the other route it is the pick-up of kind 6,
// gone once taken.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level7Yard : ::testing::Test, EveryLevelGame {
  void SetUp() override {
    start(7, "main1", 1);
    level->setCounter("panel12", 1);
  }
  // The yard entered again with the route and the fish's counter given.
  MovieClipPtr enterYard(int route, int fishTaken) {
    level->setCounter("puzzle100", route);
    level->setCounter("puzzle71", fishTaken);
    level->gameMc->gotoAndStop("main2");
    g.wait(100);
    level->gameMc->gotoAndStop("main1");
    g.wait(500);
    return level->stageClip("fish");
  }
};

TEST_F(Level7Yard, TheFishLiesAsDrawnUntilItsRouteAndIsTakenOnlyThere) {
  struct Case {
    int route, taken;
    bool shown, takes;
  };
  for (const Case& k : {Case{0, 0, true, false}, Case{1, 0, true, true}, Case{1, 1, false, false}}) {
    SCOPED_TRACE("route " + std::to_string(k.route) + " taken " + std::to_string(k.taken));
    MovieClipPtr fish = enterYard(k.route, k.taken);
    ASSERT_TRUE(fish);
    EXPECT_EQ(fish->visible(), k.shown);
    if (!k.shown) continue;
    g.tap(fish);
    g.wait(3000);
    EXPECT_EQ(level->counter("puzzle71"), k.takes ? 1 : 0);
  }
}

}  // namespace
}  // namespace quorlin::testing
