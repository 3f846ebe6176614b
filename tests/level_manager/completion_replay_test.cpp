// A level completed again: the completion map and the count stay, the level is listed for the
// package clean-up once more, its spending counters start again from 0 and a better time only
// adds star flags; a level completed at the end of the levels opens the one after it in turn,
// and while levels open in turn its reward pays no keys.
#include <gtest/gtest.h>

#include "level_engine/level_game.h"
#include "level_manager/level_selection.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct Replay : StartedLevel {
  ShellState& state() { return g.shell->state(); }
  void finish(int seconds) {
    g.wait(2000);
    level->timeCount = seconds;
    level->toScene("cong");
  }
  int listed(const ArrayPtr& list, int n) {
    int count = 0;
    for (std::size_t i = 0; i < list->length(); ++i) count += list->get(i).toInt() == n ? 1 : 0;
    return count;
  }
};

TEST_F(Replay, ABetterReplayAddsStarsAndCountsTheLevelOnce) {
  finish(3601);
  ASSERT_TRUE(state().Levelstar[1][1]);
  ASSERT_FALSE(state().Levelstar[1][2]);
  g.shell->MainMenu();
  level = g.startLevel();
  ASSERT_TRUE(level);
  state().SpentCount->set(1, Value(4));
  state().SpentCount_Skip->set(1, Value(2));
  finish(2400);
  EXPECT_TRUE(levelCompleted(state(), 1));
  EXPECT_EQ(state().LearderValue, 1);
  EXPECT_EQ(listed(state().DeleteCheckArray, 1), 2);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(state().Levelstar[1][k]) << "star " << k;
  EXPECT_EQ(state().totalstarcount, 3);
  EXPECT_EQ(state().UseCoinCount, 4);
  EXPECT_EQ(state().UseSkipCount, 2);
  EXPECT_EQ(state().SpentCount->get(1).toInt(), 0);
  EXPECT_EQ(state().SpentCount_Skip->get(1).toInt(), 0);
}

TEST_F(Replay, AWorseReplayTakesNoStarAway) {
  finish(100);
  g.shell->MainMenu();
  level = g.startLevel();
  ASSERT_TRUE(level);
  finish(3601);
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(state().Levelstar[1][k]) << "star " << k;
  EXPECT_EQ(state().totalstarcount, 3);
}

// Played again from the panel, a level completed by the level skip keeps the skip mark, so its
// replay is recorded as skipped again; the restart asked from the level's menu clears the mark.
TEST_F(Replay, PlayAgainKeepsTheSkipMarkAndTheMenuRestartClearsIt) {
  state().levelComplete = true;
  finish(100);
  g.wait(3000);
  g.tap(level->levelEnd().mcGameCong->find("playagnbtn1"));
  level = nullptr;
  for (double t = 0; t < 5000 && !(level = dynamic_cast<TestLevel*>(g.shell->gamecontainer())); t += 50) g.wait(50);
  ASSERT_TRUE(level);
  EXPECT_TRUE(state().levelComplete);
  finish(100);
  EXPECT_FALSE(state().Levelstar[1][1]) << "recorded as skipped again";
  g.wait(3000);
  state().ResetClicked = true;
  g.shell->MainMenu();
  EXPECT_FALSE(state().levelComplete);
  EXPECT_EQ(g.shell->currentLabel(), "game page");
}

TEST_F(Replay, TheLastLevelOpensTheOneAfterItWhileLevelsOpenInTurn) {
  state().hidekey = true;
  state().ssst = 50;
  state().walkNO = 50;
  finish(100);
  EXPECT_TRUE(listHas(state().RarrWaitingRemove, 51));
  EXPECT_TRUE(listHas(state().LevelOpenedArr, 51));
  EXPECT_EQ(state().lastEntryNo, 51);
}

// While levels open in turn the reward comes in the box without keys: one hint and one skip for
// a level played without help, no keys, and no key balance on the overlay or the panel.
TEST_F(Replay, InTurnTheRewardBoxPaysNoKeys) {
  state().hidekey = true;
  const int hints = state().NewTotalHintCount, skips = state().NewTotalSkipCount, keys = state().NewTotalKeyCount;
  finish(100);
  auto panelKeys = level->levelEnd().mcGameCong->findAs<TextField>("key1.starTextkey");
  ASSERT_TRUE(panelKeys);
  panelKeys->setText("-");
  const std::string keysShown = panelKeys->text();
  g.wait(3000);
  auto overlay = g.shell->findAs<MovieClip>("reward");
  ASSERT_TRUE(overlay && overlay->visible());
  auto box1 = overlay->findAs<MovieClip>("box1");
  ASSERT_TRUE(box1);
  EXPECT_TRUE(box1->visible());
  EXPECT_FALSE(overlay->find("box")->visible());
  EXPECT_FALSE(overlay->find("key11")->visible());
  EXPECT_EQ(box1->findAs<TextField>("htxt")->text(), "1");
  EXPECT_EQ(box1->findAs<TextField>("stxt")->text(), "1");
  g.tap(box1->find("claim"));
  g.wait(2000);
  EXPECT_FALSE(overlay->visible());
  EXPECT_EQ(state().NewTotalHintCount, hints + 1);
  EXPECT_EQ(state().NewTotalSkipCount, skips + 1);
  EXPECT_EQ(state().NewTotalKeyCount, keys);
  EXPECT_TRUE(completionMap(state())->get("Rew1").toBoolean());
  ASSERT_TRUE(panelKeys);
  EXPECT_EQ(panelKeys->text(), keysShown) << "the key text is not written while keys are hidden";
}

}  // namespace
}  // namespace quorlin::testing
