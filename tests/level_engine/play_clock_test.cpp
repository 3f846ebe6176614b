// The play clock, the press dispatcher and the progress bar of a running level.
#include <gtest/gtest.h>

#include "level_engine/level_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

TEST(ClockText, EachNumberHasTwoDigitsAndHoursDoNotWrap) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00:00"},     {59, "00:00:59"},     {60, "00:01:00"},      {3599, "00:59:59"},
      {3600, "01:00:00"},  {3909, "01:05:09"},   {36000, "10:00:00"},   {360000, "100:00:00"},
      {-5, "00:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Vgamecontainer::clockText(seconds), text) << seconds;
}

struct RunningLevel : StartedLevel {
  std::string hudTime() const { return level->mcGamePlayUI->findAs<TextField>("timeText")->text(); }
  void press(std::string_view name) { g.tap(level->gameMc->find(name)); }
};

TEST_F(RunningLevel, TheClockCountsSecondsIntoTheRecordAndTheHud) {
  EXPECT_EQ(hudTime(), "00:00:00");  // a fresh level reads as the ticks write it
  g.wait(3000);
  EXPECT_EQ(level->timeCount, 3);
  EXPECT_EQ(level->sharedobj.data->get("timeCount").toInt(), 3);
  EXPECT_EQ(hudTime(), "00:00:03");
  EXPECT_EQ(level->sec, "03");
  EXPECT_EQ(level->min, "00");
}

TEST_F(RunningLevel, TheClockStandsWhilePausedWhileTheSettingsAreOpenAndOnTheLevelEnd) {
  g.wait(1000);
  level->setPausevar(true);
  g.wait(3000);
  EXPECT_EQ(level->timeCount, 1);
  level->setPausevar(false);
  level->settingMc->setVisible(true);
  g.wait(3000);
  EXPECT_EQ(level->timeCount, 1);
  level->settingMc->setVisible(false);
  // The level end starts the level afresh; its clock no longer counts.
  level->toScene("cong");
  g.wait(3000);
  EXPECT_EQ(level->timeCount, 0);
  EXPECT_EQ(hudTime(), "00:00:01");
}

TEST_F(RunningLevel, TheShellsPauseAndResumeStopAndRestartOneClock) {
  g.shell->pauseGame();
  g.wait(3000);
  EXPECT_EQ(level->timeCount, 0);
  EXPECT_EQ(level->id, 0u);
  g.shell->continueFun();
  g.wait(2000);
  EXPECT_EQ(level->timeCount, 2);
  // Re-arming twice still leaves one clock.
  level->rearm();
  level->rearm();
  g.wait(1000);
  EXPECT_EQ(level->timeCount, 3);
}

TEST_F(RunningLevel, PressesOnNamedObjectsChangeScenes) {
  ASSERT_EQ(level->sceneLabel(), "main1");
  press("fzoom2");  // a name beginning with f is no scene
  EXPECT_EQ(level->sceneLabel(), "main1");
  press("zoom1");
  EXPECT_EQ(level->sceneLabel(), "zoom1");
  EXPECT_EQ(level->HID, 2);
  EXPECT_EQ(level->sharedobj.data->get("labelname").toString(), "zoom1");
  // The puzzle HUD's back button returns to the scene's back frame.
  ASSERT_TRUE(level->puzzle_design->visible());
  g.tap(level->puzzle_design->find("downbtn"));
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->puzzle_design->visible());
  press("main2");
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(level->labclose, 2);
  press("zoom2");  // a scene outside main2Arr keeps the last position
  EXPECT_EQ(level->sceneLabel(), "zoom2");
  EXPECT_EQ(level->HID, 2);
}

TEST_F(RunningLevel, APressOnAnObjectNamedCongEndsTheLevel) {
  press("main2");
  press("cong");
  EXPECT_EQ(level->sceneLabel(), "cong");
  EXPECT_EQ(level->entries["cong"], 1);
}

TEST_F(RunningLevel, TheDispatcherIsOffAfterTheTakeDownAndBackAfterTheResume) {
  level->removel();
  press("main2");
  EXPECT_EQ(level->sceneLabel(), "main1");
  level->rearm();
  press("main2");
  EXPECT_EQ(level->sceneLabel(), "main2");
}

TEST_F(RunningLevel, ProgressPointsFollowTheModeAndTheBarShowsPerCent) {
  auto bar = level->mcGamePlayUI->findAs<MovieClip>("progressbar");
  auto text = bar->findAs<TextField>("Txt");
  EXPECT_EQ(text->text(), "0");
  for (int k = 0; k < 45; ++k) level->NProgresscheck();
  EXPECT_EQ(level->procount, 45);  // hard mode: one point a step
  EXPECT_EQ(level->sharedobj.data->get("procount").toInt(), 45);
  EXPECT_EQ(bar->currentFrame(), 45);
  EXPECT_EQ(text->text(), "45");
  EXPECT_EQ(level->progressText(), "45");
  level->_Mediummode = true;
  level->procount = 0;
  for (int k = 0; k < 30; ++k) level->NProgresscheck();
  EXPECT_EQ(level->procount, 60);
  level->NProgresscheck();
  EXPECT_EQ(level->procount, 61);
  level->tasvar[2] = 1;  // the last task raised fills the bar
  level->NProgresscheck1();
  EXPECT_EQ(bar->currentFrame(), 100);
  EXPECT_EQ(text->text(), "100");
}

}  // namespace
}  // namespace quorlin::testing
