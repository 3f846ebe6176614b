// Level 7's rooms after their room objects move: panels a31 and a34 close themselves as the lamp
// room's wall moves, a27 as the girl walks, and the room then shows what its entry shows (the
// bolts fitted, the finished panels' hotspots gone); the risen pillar keeps its parts through a
// refresh.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level7RoomsAfterPanels : ::testing::Test, EveryLevelGame {
  bool shown(std::string_view path) const {
    auto clip = level->stageClip(path);
    return clip && clip->visible();
  }
  void enterAgain(const char* away = "main4", const char* room = "main5") {
    level->gameMc->gotoAndStop(away);
    g.wait(100);
    level->gameMc->gotoAndStop(room);
    g.wait(500);
  }
};

TEST_F(Level7RoomsAfterPanels, TheBoltsShowInTheRoomOnceTheFrameClosesItself) {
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

TEST_F(Level7RoomsAfterPanels, TheFinishedPlateTakesItsHotspotAway) {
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

TEST_F(Level7RoomsAfterPanels, TheGirlsPanelHotspotGoesOnceSheIsThrough) {
  start(7, "main4", 1, {{"puzzle25", Value(1)}, {"puzzle26", Value(1)}, {"puzzle74", Value(1)}, {"puzzle27", Value(4)},
                        {"puzzle99", Value(1)}});
  g.wait(6000);
  ASSERT_EQ(level->counter("puzzle99"), 2);
  EXPECT_FALSE(shown("mov27"));
  enterAgain("main2", "main4");
  EXPECT_FALSE(shown("mov27"));
}

TEST_F(Level7RoomsAfterPanels, TheRisenPillarKeepsItsPartsThroughARefresh) {
  start(7, "main4", 1, {{"puzzle25", Value(1)}, {"puzzle26", Value(1)}, {"puzzle74", Value(1)}});
  EXPECT_TRUE(shown("piller.s1"));
  EXPECT_TRUE(shown("piller.s2"));
  level->roomsPart().updatecheckFun();
  EXPECT_TRUE(shown("piller.s1"));
  EXPECT_TRUE(shown("piller.s2"));
}

}  // namespace
}  // namespace quorlin::testing
