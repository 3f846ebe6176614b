// A completed level: the record, the stars by play time, the level reward on the reward overlay,
// and the ways out of the level-complete panel.
#include <gtest/gtest.h>

#include "level_engine/level_game.h"
#include "level_manager/level_completion.h"
#include "level_manager/level_selection.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

TEST(CompletionRules, ShellStarsByPlayTime) {
  for (auto [seconds, stars] : {std::pair{0, 3}, {2400, 3}, {2401, 2}, {3600, 2}, {3601, 1}})
    EXPECT_EQ(shellStars(seconds), stars) << seconds << " s";
}

TEST(CompletionRules, RewardIsATenthOfTheSpendingAndAtLeastOne) {
  for (auto [spent, reward] : {std::pair{0, 1}, {19, 1}, {20, 2}, {35, 3}}) {
    EXPECT_EQ(NumofHintRewardsGiven(spent, 7), reward) << spent;
    EXPECT_EQ(NumofSkipRewardsGiven(spent, 50), reward) << spent;
  }
}

struct Completion : StartedLevel {
  ShellState& state() { return g.shell->state(); }
  MovieClipPtr panel() { return level->mcGameCong; }
  std::string text(const MovieClipPtr& parent, const char* path) { return parent->findAs<TextField>(path)->text(); }
  MovieClipPtr overlay() { return g.shell->findAs<MovieClip>("reward"); }
  void finish(int seconds) {
    g.wait(2000);
    level->timeCount = seconds;
    level->toScene("cong");
  }
  bool logged(const char* event, const char* key, const std::string& value) {
    for (const auto& e : g.analytics.events())
      if (e.name == event && e.params.get(key).toString() == value) return true;
    return false;
  }
};

TEST_F(Completion, RecordsTheLevelWithItsStarsAndLogsIt) {
  state().SpentCount->set(1, Value(3));
  finish(2500);
  EXPECT_TRUE(levelCompleted(state(), 1));
  EXPECT_EQ(state().LearderValue, 1);
  EXPECT_TRUE(listHas(state().DeleteCheckArray, 1));
  EXPECT_EQ(state().starCount, 2);
  EXPECT_TRUE(state().starplay);
  EXPECT_TRUE(state().Levelstar[1][1] && state().Levelstar[1][2]);
  EXPECT_FALSE(state().Levelstar[1][3]);
  EXPECT_EQ(state().totalstarcount, 2);
  EXPECT_EQ(state().UseCoinCount, 3);
  EXPECT_EQ(state().SpentCount->get(1).toInt(), 0);
  EXPECT_TRUE(logged("COINS_SPENT", "ITEM_ID", "3_in_L1"));
  EXPECT_TRUE(logged("LEVEL_END", "LEVEL_NAME", "Level1 Completed"));
  EXPECT_EQ(text(panel(), "timeText"), "0:41:40");
  EXPECT_EQ(text(panel(), "lnum.txt"), "1");
  EXPECT_FALSE(state().nextstop);
  EXPECT_FALSE(panel()->find("promo1a")->visible()) << "level 1 shows no game promotion";
}

TEST_F(Completion, LevelsOpeningInTurnOpenTheNextLevel) {
  state().hidekey = true;
  finish(100);
  EXPECT_TRUE(listHas(state().RarrWaitingRemove, 2));
  EXPECT_TRUE(listHas(state().LevelOpenedArr, 2));
  EXPECT_EQ(state().lastEntryNo, 2);
}

TEST_F(Completion, SkippedLevelEarnsNoStarsAndShowsNoScore) {
  state().levelComplete = true;
  finish(100);
  EXPECT_TRUE(levelCompleted(state(), 1));
  EXPECT_FALSE(state().Levelstar[1][1]);
  EXPECT_EQ(text(panel(), "scorepan.score1"), "0");
  g.wait(3000);
  EXPECT_FALSE(overlay()->visible()) << "no reward after a level skip";
}

// A first result is a new best: its stars land with a sound each after the first, the unearned
// places stay empty, and its badge plays with a sound per star while input is off.
struct StarResult : Completion, ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StarResult, StarsLandAsEarnedAndTheBadgeShowsTheirCount) {
  const auto [seconds, stars] = GetParam();
  g.audio.clearLog();
  finish(seconds);
  g.wait(3000);
  EXPECT_EQ(state().starCount, stars);
  auto star = panel()->findAs<MovieClip>("star");
  EXPECT_EQ(star->currentLabel(), "s8");
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(star->find("s" + std::to_string(k))->visible(), k <= stars) << "slot " << k;
    EXPECT_EQ(star->find("ss" + std::to_string(k))->visible(), k == stars) << "badge " << k;
  }
  EXPECT_TRUE(g.shell->mouseChildren()) << "input is back once the badge has played";
  EXPECT_FALSE(state().starplay);
  int starfix = 0;
  for (const std::string& line : g.audio.log()) starfix += line.rfind("play starfix", 0) == 0 ? 1 : 0;
  EXPECT_EQ(starfix, (stars + 1) + stars) << "landing, then the badge's cues";
}

INSTANTIATE_TEST_SUITE_P(ByPlayTime, StarResult,
                         ::testing::Values(std::pair{2400, 3}, std::pair{2401, 2}, std::pair{3600, 2},
                                           std::pair{3601, 1}));

TEST_F(Completion, StarsLandThenTheRewardIsClaimedOnce) {
  const int hints = state().NewTotalHintCount, skips = state().NewTotalSkipCount, keys = state().NewTotalKeyCount;
  finish(100);
  g.wait(50);
  EXPECT_FALSE(g.shell->mouseChildren()) << "no input while the stars land";
  g.wait(3000);
  EXPECT_TRUE(g.shell->mouseChildren());
  auto star = panel()->findAs<MovieClip>("star");
  EXPECT_EQ(star->currentLabel(), "s8");
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(star->find("s" + std::to_string(k))->visible());
  EXPECT_TRUE(star->find("ss3")->visible());
  ASSERT_TRUE(overlay()->visible());
  EXPECT_EQ(overlay()->currentFrame(), 2);
  auto box = overlay()->findAs<MovieClip>("box");
  EXPECT_TRUE(box->visible());
  EXPECT_FALSE(overlay()->find("box1")->visible());
  EXPECT_EQ(box->currentLabel(), "a2");
  EXPECT_EQ(text(box, "htxt"), "1");
  g.tap(box->find("claim"));
  g.tap(box->find("claim"));  // disarmed after the first claim
  g.wait(2000);
  EXPECT_FALSE(overlay()->visible());
  EXPECT_EQ(state().NewTotalHintCount, hints + 1);
  EXPECT_EQ(state().NewTotalSkipCount, skips + 1);
  EXPECT_EQ(state().NewTotalKeyCount, keys + 2);
  EXPECT_TRUE(completionMap(state())->get("Rew1").toBoolean());
  EXPECT_FALSE(completionMap(state())->has("SGame1")) << "the panel of a reward still due marks nothing";

  // Played again: the reward was claimed, so it is not offered.
  g.tap(panel()->find("playagnbtn1"));
  level = dynamic_cast<TestLevel*>(g.shell->gamecontainer());
  for (double t = 0; t < 5000 && !(level = dynamic_cast<TestLevel*>(g.shell->gamecontainer())); t += 50) g.wait(50);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "main1");
  finish(100);
  g.wait(3000);
  EXPECT_FALSE(overlay()->visible());
  EXPECT_EQ(state().NewTotalHintCount, hints + 1);
  EXPECT_TRUE(completionMap(state())->get("SGame1").toBoolean()) << "the panel of a claimed reward marks it";
}

TEST_F(Completion, HomeShowsTheLevelCompletedOnTheSelection) {
  finish(100);
  g.wait(3000);
  g.tap(panel()->find("Home_btn"));
  ASSERT_EQ(g.shell->currentLabel(), "selectionLevel");
  EXPECT_FALSE(g.shell->gamecontainer());
  EXPECT_EQ(g.shell->findAs<MovieClip>("mMc2.levePanel.TotalLevel.L1.Mc")->currentFrame(), 4);
}

TEST_F(Completion, NextToALockedLevelAsksForItsKeys) {
  finish(100);
  g.wait(3000);
  g.tap(panel()->find("mcNext"));
  EXPECT_EQ(g.shell->currentLabel(), "selectionLevel");
  auto lock = g.shell->findAs<MovieClip>("cantUse_Panel");
  EXPECT_TRUE(lock->visible());
  EXPECT_EQ(lock->currentFrame(), 3);
  EXPECT_EQ(text(lock, "txt1.ktxt"), "2");
  EXPECT_EQ(state().st, 2);
}

TEST_F(Completion, NextAboveTheReleasedLevelsShowsComingSoon) {
  state().releasedLevels = 1;
  finish(100);
  g.wait(3000);
  g.tap(panel()->find("mcNext"));
  EXPECT_EQ(g.shell->findAs<MovieClip>("cantUse_Panel")->currentFrame(), 2);
  EXPECT_EQ(g.shell->currentLabel(), "selectionLevel");
}

}  // namespace
}  // namespace quorlin::testing
