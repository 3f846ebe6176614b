// A completed level: the record, the stars by play time, the level reward on the reward overlay,
// and the ways out of the level-complete panel.
#include <gtest/gtest.h>

#include "level_engine/level_game.h"
#include "level_manager/level_completion.h"
#include "level_manager/level_selection.h"
#include "platform/headless/cloud_games_service.h"
#include "platform/package.h"
#include "platform/storage.h"
#include "platform/temp_folder.h"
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
  MovieClipPtr panel() { return level->levelEnd().mcGameCong; }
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
  // The running level completed in the place of level n.
  void finishAs(int n, int seconds) {
    state().ssst = n;
    state().walkNO = n;
    finish(seconds);
  }
  // Level n's reward claimed at an earlier completion: the follow-ups come straight after the stars.
  void rewardClaimed(int n) { completionMap(state())->set("Rew" + std::to_string(n), Value(true)); }
  bool shown(const char* path) {
    auto o = g.shell->find(path);
    return o && o->visible();
  }
  Value filed(const char* key) { return g.files.content("Quorlin.conf").get(key); }
  // How often a sound has played since the audio log was last cleared.
  int played(const std::string& sound) {
    int n = 0;
    for (const std::string& line : g.audio.log()) n += line.rfind("play " + sound, 0) == 0 ? 1 : 0;
    return n;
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
    if (k <= stars) {
      EXPECT_EQ(star->findAs<MovieClip>("s" + std::to_string(k))->currentFrame(), 2) << "slot " << k << " lit";
    }
    EXPECT_EQ(star->find("ss" + std::to_string(k))->visible(), k == stars) << "badge " << k;
  }
  EXPECT_TRUE(g.shell->mouseChildren()) << "input is back once the badge has played";
  EXPECT_FALSE(state().starplay);
  EXPECT_EQ(played("starfix"), (stars + 1) + stars) << "landing, then the badge's cues";
}

INSTANTIATE_TEST_SUITE_P(ByPlayTime, StarResult,
                         ::testing::Values(std::pair{2400, 3}, std::pair{2401, 2}, std::pair{3600, 2},
                                           std::pair{3601, 1}));

// A replay that reaches stars already earned is no new best, except one star, which always is:
// only then does the badge play its cues again.
struct StarReplay : Completion, ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(StarReplay, OnlyOneStarPlaysTheBadgeAgain) {
  const auto [seconds, stars] = GetParam();
  for (int k = 1; k <= stars; ++k) state().Levelstar[1][k] = true;
  g.audio.clearLog();
  finish(seconds);
  g.wait(3000);
  EXPECT_TRUE(panel()->findAs<MovieClip>("star")->find("ss" + std::to_string(stars))->visible());
  EXPECT_TRUE(g.shell->mouseChildren());
  EXPECT_EQ(played("starfix"), (stars + 1) + (stars == 1 ? 1 : 0)) << "landing, then the badge's cues";
}

INSTANTIATE_TEST_SUITE_P(ByPlayTime, StarReplay,
                         ::testing::Values(std::pair{3601, 1}, std::pair{3600, 2}, std::pair{2400, 3}),
                         [](const auto& info) { return std::to_string(info.param.second) + "stars"; });

// While the stars land the whole shell ignores input, the panel's own reward child is hidden and
// the star clip names the level; a repeat of two or three stars shows its badge at rest at once.
TEST_P(StarReplay, InputIsOffWhileTheStarsLandAndARepeatsBadgeRests) {
  const auto [seconds, stars] = GetParam();
  for (int k = 1; k <= stars; ++k) state().Levelstar[2][k] = true;
  finishAs(2, seconds);
  auto star = panel()->findAs<MovieClip>("star");
  ASSERT_TRUE(star);
  g.wait(100);  // the first landing step
  EXPECT_FALSE(g.shell->mouseChildren() && g.shell->mouseEnabled()) << "input off from s1";
  EXPECT_FALSE(panel()->find("reward")->visible());
  EXPECT_EQ(text(star, "levelNo.txt"), "2");
  g.wait(3000);
  ASSERT_EQ(star->currentLabel(), "s8");
  auto badge = star->findAs<MovieClip>("ss" + std::to_string(stars));
  if (stars > 1) {
    EXPECT_EQ(badge->currentFrame(), 1) << "no new best: the badge is not played";
    EXPECT_FALSE(badge->isPlaying());
  }
  EXPECT_TRUE(g.shell->mouseChildren());
}

// A new best's badge plays with input off, so the reward that comes up with it can be claimed
// only once the badge has reached its end.
TEST_P(StarResult, ANewBestsBadgePlaysWithInputOff) {
  const auto [seconds, stars] = GetParam();
  finish(seconds);
  auto star = panel()->findAs<MovieClip>("star");
  for (int t = 0; t < 100 && star->currentLabel() != "s8"; ++t) g.wait(20);
  ASSERT_EQ(star->currentLabel(), "s8");
  g.wait(20);
  auto badge = star->findAs<MovieClip>("ss" + std::to_string(stars));
  ASSERT_TRUE(badge->visible());
  EXPECT_TRUE(badge->isPlaying());
  EXPECT_FALSE(g.shell->mouseChildren()) << "input off while the badge plays";
  g.wait(2000);
  EXPECT_EQ(badge->currentLabel(), "a2");
  EXPECT_TRUE(g.shell->mouseChildren());
}

TEST_F(Completion, ASkippedLevelShowsNoStarsAndNoBadge) {
  state().levelComplete = true;
  g.audio.clearLog();
  finish(100);
  g.wait(3000);
  auto star = panel()->findAs<MovieClip>("star");
  ASSERT_TRUE(star);
  EXPECT_NE(star->currentLabel(), "s8") << "the star clip is never armed";
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(star->find("ss" + std::to_string(k))->visible()) << "badge " << k;
  EXPECT_EQ(played("starfix"), 0);
  EXPECT_TRUE(g.shell->mouseChildren());
}

// The panel's play time: hours as a plain number, minutes and seconds with two digits; a time of
// 0 s has a text of its own.
struct PanelTime : Completion, ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(PanelTime, ThePlayTimeShowsHoursAndTwoDigitMinutesAndSeconds) {
  finish(GetParam().first);
  EXPECT_EQ(text(panel(), "timeText"), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    BySeconds, PanelTime,
    ::testing::Values(std::pair{0, "00 : 00 : 00"}, std::pair{9, "0:00:09"}, std::pair{10, "0:00:10"},
                      std::pair{59, "0:00:59"}, std::pair{65, "0:01:05"}, std::pair{3599, "0:59:59"},
                      std::pair{3600, "1:00:00"}, std::pair{3725, "1:02:05"}),
    [](const auto& info) { return std::to_string(info.param.first) + "s"; });

// The star total is written only when some star flag is set: a total with no flag behind it
// (from an older save) keeps its value until a star is earned.
TEST_F(Completion, TheStarTotalIsKeptUntilAStarIsEarned) {
  state().totalstarcount = 12;
  g.shell->pfunn();
  EXPECT_EQ(state().totalstarcount, 12);
  finish(3601);
  EXPECT_EQ(state().totalstarcount, 1);
}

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


// Levels 1, 49 and the last level, 50, are recorded, saved and logged alike; only the last one
// ends at its result, with no reward, no follow-up prompt and no next level.
struct LevelRecorded : Completion, ::testing::WithParamInterface<int> {};

TEST_P(LevelRecorded, TheCompletionIsRecordedSavedAndLoggedAndTheLastLevelEndsAtItsResult) {
  const int n = GetParam();
  const bool last = n == 50;
  finishAs(n, 100);
  EXPECT_TRUE(levelCompleted(state(), n));
  EXPECT_EQ(state().LearderValue, 1);
  EXPECT_TRUE(listHas(state().DeleteCheckArray, n));
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(state().Levelstar[n][k]) << "star " << k;
  EXPECT_EQ(state().totalstarcount, 3);
  EXPECT_TRUE(filed("completed").get("Game" + std::to_string(n)).toBoolean());
  EXPECT_EQ(filed("LearderValue").toInt(), 1);
  EXPECT_TRUE(logged("LEVEL_END", "LEVEL_NAME", "Level" + std::to_string(n) + " Completed"));
  EXPECT_EQ(text(panel(), "lnum.txt"), std::to_string(n));
  EXPECT_EQ(completionMap(state())->has("SGame" + std::to_string(n)), last) << "marked at once: no reward is due";
  g.wait(3000);
  EXPECT_EQ(overlay()->visible(), !last) << "the level reward";
  EXPECT_EQ(panel()->find("mcNext")->visible(), !last);
  EXPECT_EQ(panel()->find("promo2a.promo2")->visible(), n != 1 && !last);
  if (!last) return;
  g.wait(2000);
  EXPECT_FALSE(state().levelfinish[50]) << "no free spin after the last level";
  EXPECT_EQ(state().spincountfree, 0);
  EXPECT_FALSE(shown("spinmcfree"));
  EXPECT_FALSE(completionMap(state())->has("Rew50"));
}

INSTANTIATE_TEST_SUITE_P(FirstAndLast, LevelRecorded, ::testing::Values(1, 49, 50));

TEST_F(Completion, ALevelAfterTheLastIsNotRecorded) {
  g.shell->shared_object(51, 0);
  EXPECT_FALSE(completionMap(state())->has("Game51"));
  EXPECT_EQ(state().LearderValue, 0);
  EXPECT_FALSE(listHas(state().DeleteCheckArray, 51));
  EXPECT_FALSE(logged("LEVEL_END", "LEVEL_NAME", "Level51 Completed"));
}

// The free spin follows level 1 and every fifth level, once for each, the rate panel every
// fourth; after the last level only a completion by the level skip brings them.
struct FollowUp {
  int level;
  bool skipped, spin, rate;
  bool spunBefore = false;  // the level's free spin was granted at an earlier completion
};
struct FollowUps : Completion, ::testing::WithParamInterface<FollowUp> {};

TEST_P(FollowUps, TheFreeSpinAndTheRatePanelFollowTheirLevels) {
  const FollowUp c = GetParam();
  rewardClaimed(c.level);
  state().levelComplete = c.skipped;
  state().levelfinish[c.level] = c.spunBefore;
  finishAs(c.level, 100);
  g.wait(4200);
  EXPECT_EQ(state().levelfinish[c.level], c.spin || c.spunBefore);
  EXPECT_EQ(state().spincountfree, c.spin ? 1 : 0);
  EXPECT_EQ(shown("spinmcfree"), c.spin);
  EXPECT_EQ(shown("rateuspanel"), c.rate);
}

INSTANTIATE_TEST_SUITE_P(
    ByLevel, FollowUps,
    ::testing::Values(FollowUp{1, false, true, false}, FollowUp{4, false, false, true}, FollowUp{5, false, true, false},
                      FollowUp{5, false, false, false, true}, FollowUp{6, false, false, false},
                      FollowUp{20, false, true, true},
                      FollowUp{49, false, false, false}, FollowUp{50, false, false, false},
                      FollowUp{50, true, true, false}),
    [](const auto& info) {
      return "level" + std::to_string(info.param.level) + (info.param.skipped ? "skipped" : "") +
             (info.param.spunBefore ? "again" : "");
    });

// The completion sound plays for every completion but level 1 completed by the level skip.
struct SoundCase {
  int level;
  bool skipped, plays;
};
struct CompletionSound : Completion, ::testing::WithParamInterface<SoundCase> {};

TEST_P(CompletionSound, TheSoundPlaysButForLevelOneSkipped) {
  const SoundCase c = GetParam();
  state().levelComplete = c.skipped;
  g.audio.clearLog();
  finishAs(c.level, 100);
  EXPECT_EQ(played("congg"), c.plays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(ByLevel, CompletionSound,
                         ::testing::Values(SoundCase{1, false, true}, SoundCase{1, true, false},
                                           SoundCase{2, true, true}),
                         [](const auto& info) {
                           return "level" + std::to_string(info.param.level) + (info.param.skipped ? "skipped" : "");
                         });

// A star milestone is marked at exactly its star total, once; several reached at once are all
// marked and the popup shows once, at the track position of the highest newly reached.
struct MilestoneCase {
  int total, highest;
  double position;
  int shownBefore = 0;  // the milestones up to this one announced at earlier completions
};
struct Milestones : Completion, ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(Milestones, EachMilestoneIsMarkedAtExactlyItsStarTotal) {
  const MilestoneCase c = GetParam();
  int others = c.total - 3;  // level 1's three stars make up the rest
  for (int n = 2; others > 0; ++n)
    for (int k = 1; k <= 3 && others > 0; ++k, --others) state().Levelstar[n][k] = true;
  for (int i = 1; i <= c.shownBefore; ++i) state().hcount[i] = true;
  rewardClaimed(1);
  finish(100);
  g.wait(3000);
  EXPECT_EQ(state().totalstarcount, c.total);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(state().hcount[i], i <= c.highest) << "milestone " << i;
  EXPECT_EQ(shown("piggypop"), c.highest > c.shownBefore);
  if (c.highest > c.shownBefore) {
    EXPECT_EQ(state().Plpanx, c.position);
  }
}

INSTANTIATE_TEST_SUITE_P(AtEachBound, Milestones,
                         ::testing::Values(MilestoneCase{8, 0, 0}, MilestoneCase{9, 1, 0}, MilestoneCase{20, 1, 0},
                                           MilestoneCase{21, 2, -836}, MilestoneCase{44, 2, -836},
                                           MilestoneCase{45, 3, -1428}, MilestoneCase{59, 3, -1428},
                                           MilestoneCase{60, 4, -2125}, MilestoneCase{74, 4, -2125},
                                           MilestoneCase{75, 5, -2719}, MilestoneCase{104, 5, -2719},
                                           MilestoneCase{105, 6, -3303}, MilestoneCase{134, 6, -3303},
                                           MilestoneCase{135, 7, -3303}, MilestoneCase{9, 1, 0, 1},
                                           MilestoneCase{21, 2, -836, 1}),
                         [](const auto& info) {
                           return std::to_string(info.param.total) + "stars" +
                                  (info.param.shownBefore ? "after" + std::to_string(info.param.shownBefore) : "");
                         });

// The panel's score is the level's score plus a bonus for its star value: 6723 for 5, 4 or 3
// stars, 4339 for 0. The level gives 5 stars up to 600 s, 4 up to 900 s, 3 up to 1200 s.
struct Score {
  int seconds, shown;
};
struct ScoreByStarValue : Completion, ::testing::WithParamInterface<Score> {};

TEST_P(ScoreByStarValue, TheScoreCarriesTheBonusOfItsStarValue) {
  const Score c = GetParam();
  finish(c.seconds);
  EXPECT_EQ(text(panel(), "scorepan.score1"), std::to_string(c.shown));
}

INSTANTIATE_TEST_SUITE_P(AtEachBand, ScoreByStarValue,
                         ::testing::Values(Score{600, 4000 + 6723}, Score{601, 3999 + 6723}, Score{900, 3700 + 6723},
                                           Score{901, 3699 + 6723}, Score{1200, 3400 + 6723},
                                           Score{1201, 3399 + 4339}),
                         [](const auto& info) { return std::to_string(info.param.seconds) + "s"; });

// The promotion check runs at each completion after which exactly three levels are completed,
// replays included, unless a remind-later answer is waiting.
struct PromotionCase {
  std::vector<int> before;
  bool remindLater, checks;
};
struct PromotionAtThree : Completion, ::testing::WithParamInterface<PromotionCase> {};

TEST_P(PromotionAtThree, ThePromotionCheckRunsAtExactlyThreeCompletedLevels) {
  const PromotionCase& c = GetParam();
  for (int n : c.before) completionMap(state())->set(ShellState::keyGame(n), Value(true));
  state().remindLater = c.remindLater;
  state().stvalue = false;  // the check sets it when it starts the promotion's day clock
  finish(100);
  EXPECT_EQ(state().stvalue, c.checks);
}

INSTANTIATE_TEST_SUITE_P(ByCount, PromotionAtThree,
                         ::testing::Values(PromotionCase{{2}, false, false}, PromotionCase{{2, 3}, false, true},
                                           PromotionCase{{1, 2, 3}, false, true},
                                           PromotionCase{{2, 3, 4}, false, false},
                                           PromotionCase{{2, 3}, true, false}),
                         [](const auto& info) {
                           std::string name = "after";
                           for (int n : info.param.before) name += std::to_string(n);
                           return name + (info.param.remindLater ? "remindLater" : "");
                         });

// The games-service sign-in popup follows levels 3, 6, ... 18 while the player is not signed in,
// unless the rate panel is showing (level 12).
struct WithGames : Completion {
  test::TempFolder cloud;
  CloudGamesService games{g.scheduler, cloud.path()};
  void SetUp() override {
    g.services.gamesService = &games;
    Completion::SetUp();
  }
  void TearDown() override { g.releaseShell(); }  // before the service it uses goes
};
struct SignInPopup : WithGames, ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(SignInPopup, TheSignInPopupFollowsEveryThirdLevelUpTo18) {
  const auto [level, popup] = GetParam();
  ASSERT_FALSE(games.isSignedIn());
  rewardClaimed(level);
  finishAs(level, 100);
  g.wait(3000);
  EXPECT_EQ(shown("loginpopup"), popup);
}

INSTANTIATE_TEST_SUITE_P(ByLevel, SignInPopup,
                         ::testing::Values(std::pair{3, true}, std::pair{4, false}, std::pair{12, false},
                                           std::pair{18, true}, std::pair{21, false}),
                         [](const auto& info) { return "level" + std::to_string(info.param.first); });

// The completed-level count goes to the leaderboard only while the player is signed in.
struct ScoreToLeaderboard : WithGames, ::testing::WithParamInterface<bool> {};

TEST_P(ScoreToLeaderboard, TheCountIsSubmittedOnlyWhileSignedIn) {
  const bool signedIn = GetParam();
  if (signedIn) {
    games.signIn();
    g.wait(500);
    ASSERT_TRUE(games.isSignedIn());
  }
  finish(100);
  EXPECT_EQ(games.log().count("submitScore quorlin-levels-completed 1"), signedIn ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(SignedInOrNot, ScoreToLeaderboard, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "signedIn" : "signedOut"; });

// Next leads on to the next level while it is released, in both modes, and to the coming-soon
// notice past the last released level.
struct NextCase {
  bool hidekey;
  int level;
  bool comingSoon;
};
struct NextToReleased : Completion, ::testing::WithParamInterface<NextCase> {};

TEST_P(NextToReleased, NextLoadsUpToTheLastReleasedLevel) {
  const NextCase c = GetParam();
  state().releasedLevels = 9;
  state().ULrateusstar = true;  // no rate panel over the panel at level 8
  state().hidekey = c.hidekey;
  if (!c.hidekey) addLevel(state().RarrWaitingRemove, c.level + 1);
  rewardClaimed(c.level);
  finishAs(c.level, 100);
  g.wait(3000);
  g.tap(panel()->find("mcNext"));
  EXPECT_EQ(state().ssst, c.level + 1);
  auto notice = g.shell->findAs<MovieClip>("cantUse_Panel");
  EXPECT_EQ(notice->visible(), c.comingSoon);
  if (c.comingSoon) {
    EXPECT_EQ(notice->currentFrame(), 2);
  }
  EXPECT_EQ(g.shell->currentLabel(), c.comingSoon ? "selectionLevel" : "game page");
}

INSTANTIATE_TEST_SUITE_P(BothModes, NextToReleased,
                         ::testing::Values(NextCase{true, 8, false}, NextCase{true, 9, true}, NextCase{false, 8, false},
                                           NextCase{false, 9, true}),
                         [](const auto& info) {
                           return std::string(info.param.hidekey ? "inTurn" : "keys") + std::to_string(info.param.level);
                         });

// Next to a locked level asks for its key cost: 2 up to level 5, one more each five levels.
struct NextLocked : Completion, ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(NextLocked, NextToALockedLevelAsksForItsKeyCost) {
  const auto [level, keys] = GetParam();
  state().ULrateusstar = true;         // no rate panel
  state().levelfinish[level] = true;   // nor a free spin over the panel
  rewardClaimed(level);
  finishAs(level, 100);
  g.wait(3000);
  g.tap(panel()->find("mcNext"));
  auto lock = g.shell->findAs<MovieClip>("cantUse_Panel");
  ASSERT_TRUE(lock->visible());
  EXPECT_EQ(lock->currentFrame(), 3);
  EXPECT_EQ(text(lock, "txt1.ktxt"), std::to_string(keys));
  EXPECT_EQ(state().st, level + 1);
}

INSTANTIATE_TEST_SUITE_P(AtEachBound, NextLocked,
                         ::testing::Values(std::pair{4, 2}, std::pair{5, 3}, std::pair{44, 10}, std::pair{45, 11},
                                           std::pair{49, 11}),
                         [](const auto& info) { return "from" + std::to_string(info.param.first); });

// With levels opening in turn, the completion stores the next level as the one entered last, so
// the title's continue offers it once the panel is left; past the last level it stays at 50.
struct ContinueAfter : Completion, ::testing::WithParamInterface<int> {};

TEST_P(ContinueAfter, TheNextLevelIsStoredAsTheLastEntryAtTheCompletion) {
  const int n = GetParam();
  state().hidekey = true;
  state().levelfinish[n] = true;
  rewardClaimed(n);
  finishAs(n, 100);
  g.wait(3000);
  g.tap(panel()->find("Home_btn"));
  ASSERT_EQ(g.shell->currentLabel(), "selectionLevel");
  EXPECT_EQ(filed("lastEntryNo").toInt(), n + 1);
  EXPECT_TRUE(listHas(state().RarrWaitingRemove, n + 1) && listHas(state().LevelOpenedArr, n + 1));
  g.tap(g.shell->find("home"));
  ASSERT_EQ(g.shell->currentLabel(), "Title");
  EXPECT_EQ(g.shell->findAs<TextField>("start_mc.ltxt.vTxt2")->text(), std::to_string(std::min(n + 1, 50)));
}

INSTANTIATE_TEST_SUITE_P(FirstAndLast, ContinueAfter, ::testing::Values(1, 49, 50));

// Next and play again store the completed level as the one entered last, in both modes: a player
// who is held before the next load (the coming-soon notice, a failed download) is offered the
// completed level by the title's continue, not the one after it.
struct LeftBy : Completion, ::testing::WithParamInterface<std::pair<bool, const char*>> {};

TEST_P(LeftBy, NextAndPlayAgainStoreTheCompletedLevelAsTheLastEntry) {
  const auto [hidekey, button] = GetParam();
  state().releasedLevels = 9;  // Next finds the coming-soon notice; play again has no package to load
  state().ULrateusstar = true;
  state().hidekey = hidekey;
  rewardClaimed(9);
  finishAs(9, 100);
  g.wait(3000);
  g.tap(panel()->find(button));
  g.wait(500);
  EXPECT_EQ(state().lastEntryNo, 9);
  EXPECT_EQ(filed("lastEntryNo").toInt(), 9);
}

INSTANTIATE_TEST_SUITE_P(BothModes, LeftBy,
                         ::testing::Values(std::pair{true, "mcNext"}, std::pair{false, "mcNext"},
                                           std::pair{true, "playagnbtn1"}, std::pair{false, "playagnbtn1"}),
                         [](const auto& info) {
                           return std::string(info.param.first ? "inTurn" : "keys") + info.param.second;
                         });

// The panel's game promotion shows the next of its twelve games at each completion, the first
// again after the twelfth.
struct PromotionFrame : Completion, ::testing::WithParamInterface<std::pair<unsigned, unsigned>> {};

TEST_P(PromotionFrame, EachCompletionShowsTheNextOfTwelveGames) {
  const auto [shown, next] = GetParam();
  state().fpromo1 = shown;
  rewardClaimed(2);
  finishAs(2, 100);
  EXPECT_EQ(panel()->findAs<MovieClip>("promo1a.promo1")->currentFrame(), static_cast<int>(shown));
  EXPECT_EQ(state().fpromo1, next);
  g.wait(3000);
  g.tap(panel()->find("Home_btn"));
  EXPECT_EQ(filed("fpromo1").toInt(), static_cast<int>(next)) << "saved for the next start";
}

INSTANTIATE_TEST_SUITE_P(InTurn, PromotionFrame,
                         ::testing::Values(std::pair{1u, 2u}, std::pair{11u, 12u}, std::pair{12u, 1u}),
                         [](const auto& info) { return "frame" + std::to_string(info.param.first); });

// A completion deletes the stored packages of the other completed downloaded levels, up to
// level 50, and keeps its own and those of levels not completed.
struct CompletionCleanUp : Completion {
  test::TempFolder folder;
  Storage storage{folder.path()};
  void SetUp() override {
    g.services.storage = &storage;
    Completion::SetUp();
  }
  void TearDown() override { g.releaseShell(); }  // before the storage it uses goes
  void store(int n) { ASSERT_TRUE(storage.writeAll(*packageName(n), std::string_view("package"))); }
  bool stored(int n) { return storage.exists(*packageName(n)); }
};

TEST_F(CompletionCleanUp, TheCompletedLevelKeepsItsOwnPackage) {
  for (int n : {7, 8, 9, 12, 50}) store(n);
  for (int n : {7, 8, 50}) addLevel(state().DeleteCheckArray, n);
  finishAs(9, 100);
  EXPECT_TRUE(stored(7)) << "a level installed with the app is never touched";
  EXPECT_FALSE(stored(8)) << "the first downloaded level";
  EXPECT_TRUE(stored(9)) << "the level just completed keeps its package";
  EXPECT_TRUE(stored(12)) << "a level not completed keeps its package";
  EXPECT_FALSE(stored(50));
}

}  // namespace
}  // namespace quorlin::testing
