// The hand-over of a loaded level: the opened lists, the difficulty, the start or the hold behind
// an interstitial, and leaving the level for the selection.
#include <gtest/gtest.h>

#include "level_engine/level_game.h"
#include "level_manager/level_selection.h"

namespace quorlin::testing {
namespace {

struct HandOver : ::testing::Test {
  LevelGame g;
  ShellState& state() { return g.shell->state(); }
};

TEST_F(HandOver, FirstPlayStartsHardAtOnceAndRecordsTheLevelOpenedOnce) {
  g.boot();
  state().Defaultmode = true;
  state().chap1num = 1;
  for (int run = 0; run < 2; ++run) {
    TestLevel* level = g.startLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->sceneLabel(), "main1") << "started at once, with no start page";
    if (run == 0) {
      EXPECT_TRUE(state().Hardmode) << "a never-played level is hard, whatever an older save latched";
      EXPECT_FALSE(state().Mediummode);
    }
    EXPECT_EQ(state().RarrWaitingRemove->length(), 1);
    EXPECT_EQ(state().LevelOpenedArr->length(), 1);
    g.shell->MainMenu();
    ASSERT_EQ(g.shell->currentLabel(), "selectionLevel");
    EXPECT_FALSE(g.shell->gamecontainer());
  }
  bool logged = false;
  for (const auto& e : g.analytics.events())
    logged |= e.name == "LEVEL_START" && e.params.get("LEVEL_NAME").toString() == "Level1 play";
  EXPECT_TRUE(logged);
}

TEST_F(HandOver, OnlyThePlayedLevelLatchedInMediumContinuesInMedium) {
  g.putRecord(savedRecord({{"labelname", Value("main1")}}));
  g.boot();
  state().Defaultmode = true;
  state().chap1num = 1;
  ASSERT_TRUE(g.startLevel());
  EXPECT_TRUE(state().Mediummode);
  EXPECT_FALSE(state().Hardmode);
  g.shell->MainMenu();
  state().chap1num = 2;
  ASSERT_TRUE(g.startLevel());
  EXPECT_TRUE(state().Hardmode);
}

TEST_F(HandOver, LevelLoadedUnderAnInterstitialWaitsForATap) {
  g.boot();
  state().adloading = true;
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "start");
  EXPECT_EQ(level->gameMc->alpha(), 0);
  // A tap on the level where it shows (its bounds reach far below the stage: the bag's cells).
  g.stage->pointerDown(640, 360);
  g.stage->pointerUp(640, 360);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(level->gameMc->alpha(), 1);
}

}  // namespace
}  // namespace quorlin::testing
