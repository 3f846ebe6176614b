// Level 7's lamp room: panels a31 and a34 close themselves as the wall moves, and the room then
// shows what its refresh shows at the next entry (the bolts fitted, the plate's hotspot gone).
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level7LampRoom : ::testing::Test, EveryLevelGame {
  bool shown(std::string_view path) const {
    auto clip = level->stageClip(path);
    return clip && clip->visible();
  }
  void enterAgain() {
    level->gameMc->gotoAndStop("main4");
    g.wait(100);
    level->gameMc->gotoAndStop("main5");
    g.wait(500);
  }
};

TEST_F(Level7LampRoom, TheBoltsShowInTheRoomOnceTheFrameClosesItself) {
  start(7, "main5", 1, {{"invFrameHint", bagOf({40})}, {"Gobj2", Value(2)}});
  ASSERT_FALSE(shown("r1"));
  level->roomsPart().phitfun(31);
  g.wait(300);
  for (const char* hole : {"panell.n31.mc31.r1", "panell.n31.mc31.r2"}) {
    ASSERT_TRUE(level->bag().itemClip(1));
    g.drag(*level->bag().itemClip(1), *level->stageClip(hole));
    g.wait(1500);
  }
  g.wait(2500);
  ASSERT_EQ(level->counter("puzzle31"), 1);
  EXPECT_FALSE(shown("panell"));
  EXPECT_TRUE(shown("r1"));
  EXPECT_TRUE(shown("r2"));
  EXPECT_FALSE(shown("mov31"));
  enterAgain();
  EXPECT_TRUE(shown("r1"));
  EXPECT_TRUE(shown("r2"));
}

TEST_F(Level7LampRoom, TheFinishedPlateTakesItsHotspotAway) {
  start(7, "main5", 1,
        {{"puzzle31a", Value(1)}, {"puzzle31b", Value(1)}, {"puzzle31", Value(1)}, {"puzzle75", Value(1)},
         {"puzzle34", Value(1)}});
  ASSERT_TRUE(shown("mov34"));
  level->roomsPart().phitfun(34);
  g.wait(300);
  g.tap(level->stageClip("panell.n34.mc34"));
  g.wait(4000);
  ASSERT_EQ(level->counter("puzzle34"), 2);
  EXPECT_FALSE(shown("panell"));
  EXPECT_FALSE(shown("mov34"));
  enterAgain();
  EXPECT_FALSE(shown("mov34"));
}

}  // namespace
}  // namespace quorlin::testing
