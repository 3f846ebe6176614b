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

TEST_F(HandOver, AHeldLevelSaysToTapAndItsCoverGoesWithTheLevel) {
  g.boot();
  state().adloading = true;
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  auto cover = g.shell->clip("MC1.heldLevel");
  ASSERT_TRUE(cover);
  EXPECT_TRUE(cover->visibleOnStage());
  // A corner the level has nothing in still starts it: the cover takes the tap.
  g.stage->pointerDown(5, 5);
  g.stage->pointerUp(5, 5);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_FALSE(cover->visible());
  // The interstitial's end starts the level again and leaves the cover hidden.
  g.shell->displayToStartGame();
  EXPECT_FALSE(cover->visible());
  g.shell->MainMenu();
  // Left while held, the level takes its cover away; the next hold shows one again.
  level = g.startLevel();
  ASSERT_TRUE(level);
  ASSERT_TRUE(g.shell->clip("MC1.heldLevel"));
  g.shell->MainMenu();
  EXPECT_FALSE(g.shell->clip("MC1.heldLevel"));
  state().adloading = false;
  ASSERT_TRUE(g.startLevel());
  EXPECT_FALSE(g.shell->clip("MC1.heldLevel")) << "a level started at once is never covered";
}

TEST_F(HandOver, AnAdvertThatFailsStartsOnlyAHeldLevelAndLeavesALevelInPlayWhereItIs) {
  g.boot();
  state().adloading = true;
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  ASSERT_EQ(level->sceneLabel(), "start");
  g.shell->releaseHeldLevel();
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(level->gameMc->alpha(), 1);
  EXPECT_FALSE(g.shell->clip("MC1.heldLevel")->visible());
  // In play, in another room: a later failure sends it nowhere.
  level->toScene("main3");
  g.shell->releaseHeldLevel();
  EXPECT_EQ(level->sceneLabel(), "main3");
  // Started at once, the level was never held either.
  g.shell->MainMenu();
  state().adloading = false;
  level = g.startLevel();
  ASSERT_TRUE(level);
  level->toScene("main3");
  g.shell->releaseHeldLevel();
  EXPECT_EQ(level->sceneLabel(), "main3");
}

TEST_F(HandOver, LeavingRecordsNoProgressAndAResetWaitsWhileACompletionIsRecorded) {
  g.boot();
  ASSERT_TRUE(g.startLevel());
  state().PROGRESS_COUNT->set(1, Value(5));
  g.shell->MainMenu();
  EXPECT_EQ(state().PROGRESS_COUNT->get(1).toInt(), 5) << "leaving a level records no progress";

  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  auto saved = [level] { return level->recordData() && level->recordData()->get("saved").toBoolean(); };
  level->recordData()->set("saved", Value("main1"));
  state().nextstop = true;
  g.shell->FromccodeNplayagnfn();
  EXPECT_TRUE(saved()) << "kept while nextstop is set";
  state().nextstop = false;
  g.shell->FromccodeNplayagnfn();
  EXPECT_FALSE(saved()) << "emptied once it is clear";
}

TEST_F(HandOver, TheLanguageContinueShowsTheTitleInTheNewLanguageWithThePlayButtonsAway) {
  g.putRecord(savedRecord({{"labelname", Value("main1")}}));
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  g.shell->main_langfun();
  ASSERT_EQ(g.shell->currentLabel(), "LangBg");
  g.tap(g.shell->find("Lmc.LangPanel.l3"));  // french
  g.tap(g.shell->find("Lmc.LangPanel.Titlecontinue"));
  ASSERT_EQ(state().Language, "french");
  ASSERT_EQ(level->sceneLabel(), "start");
  auto title = level->gameMc->findAs<MovieClip>("Ttxt1");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->currentLabel(), "french");
  for (const char* holder : {"playbt", "btnCon"}) {
    auto o = level->gameMc->find(holder);
    if (o) {
      EXPECT_EQ(o->y(), 950) << holder;
    }
  }
  EXPECT_EQ(level->titilepage->find("btncontinue")->alpha(), 1) << "a saved level can be continued";
  const auto& events = g.analytics.events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().name, "LANGUAGE");
  EXPECT_EQ(events.back().params.get("ITEM_ID").toString(), "french");
  EXPECT_EQ(events.back().params.get("CONTENT_TYPE").toString(), "LANGUAGE SELECTED");
  EXPECT_EQ(events.back().params.asObject()->members.size(), 2u);
}

}  // namespace
}  // namespace quorlin::testing
