// The play clock, the press dispatcher and the progress bar of a running level.
#include <gtest/gtest.h>

#include "level_engine/level_game.h"
#include "level_engine/play_clock.h"
#include "runtime/runtime_fixture.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

TEST(ClockText, EachNumberHasTwoDigitsAndHoursDoNotWrap) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00:00"},     {59, "00:00:59"},     {60, "00:01:00"},      {3599, "00:59:59"},
      {3600, "01:00:00"},  {3909, "01:05:09"},   {36000, "10:00:00"},   {360000, "100:00:00"},
      {-5, "00:00:00"}};
  // For example 3909 seconds are one hour (3600), five minutes (300) and nine seconds. At 360000
  // the hours simply take a third digit, and a negative count reads as zero.
  for (const auto& [seconds, text] : cases) EXPECT_EQ(PlayClock::clockText(seconds), text) << seconds;
}

// The clock alone on a timer scope of its own, with a HUD of the clock text and a progress bar of
// 100 frames.
struct ClockFixture : ::testing::Test {
  // The order of the members matters, as they are initialised from top to bottom: the record
  // refers to the state, the timer scope to the scheduler, the HUD to the movie, and the clock to
  // the state and the record.
  LevelState state;
  LevelRecord record{state, {}};
  Scheduler scheduler;
  TimerScope timers{scheduler};
  // The clock asks for these values through its callbacks, so a test can change them while the
  // clock runs and see the effect on the next second or step.
  bool counting = true, full = false;
  int ticks = 0;
  ProgressRate rate;
  MoviePtr movie = movieFrom(R"({"symbols":[
    {"class":"Hud","children":[{"text":"","name":"timeText"},{"symbol":"Bar","name":"progressbar"}]},
    {"class":"Bar","frames":100,"stops":true,"children":[{"text":"","name":"Txt"}]}]})");
  // The lambda is called on the spot, because the clip must be attached to its symbol before the
  // first test line uses it.
  MovieClipPtr hud = [this] {
    auto clip = std::make_shared<MovieClip>();
    clip->attachSymbol(movie, movie->symbol("Hud"));
    return clip;
  }();
  // The clock knows nothing of the level but these five callbacks, in order: whether this second
  // counts, the level's own tick step, the HUD, the progress rate and whether the bar is full.
  PlayClock clock{state, record,
                  {[this] { return counting; }, [this] { ++ticks; }, [this] { return hud; },
                   [this] { return rate; }, [this] { return full; }}};

  // Counts and points are also written to this object, and the tests read them back from it.
  ClockFixture() { state.sharedobj.data = std::make_shared<Object>(); }
  std::string hudText(std::string_view path) const { return hud->findAs<TextField>(path)->text(); }
  MovieClipPtr bar() const { return hud->findAs<MovieClip>("progressbar"); }
};

TEST_F(ClockFixture, TheClockCountsOnlyTheSecondsTheLevelCounts) {
  clock.attach(timers);
  clock.startClock();
  scheduler.advance(3000);
  EXPECT_EQ(state.timeCount, 3);
  EXPECT_EQ(state.sharedobj.data->get("timeCount").toInt(), 3);
  EXPECT_EQ(hudText("timeText"), "00:00:03");
  EXPECT_EQ(ticks, 3);
  // The timer goes on while the level does not count; the seconds are dropped, not put off.
  // Counting resumes on the timer's old beat, so the next second is counted after exactly 1000 ms
  // more.
  counting = false;
  scheduler.advance(2000);
  EXPECT_EQ(state.timeCount, 3);
  EXPECT_EQ(ticks, 3) << "the level's tick step runs on counting seconds only";
  counting = true;
  scheduler.advance(999);
  EXPECT_EQ(state.timeCount, 3);
  scheduler.advance(1);
  EXPECT_EQ(state.timeCount, 4);
}

TEST_F(ClockFixture, SecondsAndMinutesWrapAndHoursGoOn) {
  struct Case {
    int before;
    const char *sec, *min, *text;
  };
  // Each call adds one second before it writes. From 3599 the count becomes 3600, so seconds and
  // minutes both read 00 and only the full text shows the hour.
  for (const Case& c : {Case{0, "01", "00", "00:00:01"}, Case{58, "59", "00", "00:00:59"},
                        Case{59, "00", "01", "00:01:00"}, Case{3599, "00", "00", "01:00:00"},
                        Case{3659, "00", "01", "01:01:00"}}) {
    state.timeCount = c.before;
    clock.timerfun();
    EXPECT_EQ(clock.sec, c.sec) << c.before;
    EXPECT_EQ(clock.min, c.min) << c.before;
    EXPECT_EQ(hudText("timeText"), c.text) << c.before;
  }
}

TEST_F(ClockFixture, AStartReplacesTheRunningClockAndAClearStopsIt) {
  clock.startClock();  // before the hand-over there are no timers: no clock
  EXPECT_EQ(clock.id, 0u);
  scheduler.advance(2000);
  EXPECT_EQ(state.timeCount, 0);
  clock.attach(timers);
  clock.startClock();
  // The second start must replace the first clock; with two of them running, two seconds would
  // count as four.
  clock.startClock();
  scheduler.advance(2000);
  EXPECT_EQ(state.timeCount, 2);
  clock.clearClock();
  // An id of zero means that no clock is running.
  EXPECT_EQ(clock.id, 0u);
  scheduler.advance(2000);
  EXPECT_EQ(state.timeCount, 2);
}

TEST_F(ClockFixture, AFreshLevelsClockShowsNoneCountedASavedOneKeepsItsText) {
  clock.attach(timers);
  // This text stands for what a saved level shows. The start must leave it alone when the saved
  // object holds the entry set below, and may write zeros only when that entry is missing.
  hud->findAs<TextField>("timeText")->setText("00:02:05");
  state.sharedobj.data->set("saved", Value("saved"));
  clock.startClock();
  EXPECT_EQ(hudText("timeText"), "00:02:05");
  state.sharedobj.data = std::make_shared<Object>();
  clock.startClock();
  EXPECT_EQ(hudText("timeText"), "00:00:00");
}

// The points held before the step choose the rate. In medium mode 59 is still below 60 and gains
// two, giving 61, while 60 already gains one. In hard mode each step here gives one.
TEST_F(ClockFixture, ProgressPointsFollowTheModesRateAcrossItsSwitch) {
  struct Case {
    bool medium;
    int before, after;
  };
  for (const Case& c : {Case{true, 0, 2}, Case{true, 59, 61}, Case{true, 60, 61}, Case{false, 0, 1},
                        Case{false, 60, 61}}) {
    state._Mediummode = c.medium;
    state.procount = c.before;
    clock.NProgresscheck();
    EXPECT_EQ(state.procount, c.after) << c.medium << " " << c.before;
    EXPECT_EQ(state.sharedobj.data->get("procount").toInt(), c.after);
  }
  // The rate reads as three points while below ten, then two: 9 becomes 12, and 12 becomes 14.
  rate.hard = {3, 10, 2};
  state._Mediummode = false;
  state.procount = 9;
  clock.NProgresscheck();
  EXPECT_EQ(state.procount, 12);
  clock.NProgresscheck();
  EXPECT_EQ(state.procount, 14);
}

TEST_F(ClockFixture, TheBarShowsThePointsAsPerCentAndFullOnceTheLevelSaysSo) {
  clock.NProgresscheck1();
  EXPECT_EQ(hudText("progressbar.Txt"), "0");
  state.procount = 45;
  // The bar has 100 frames, so 45 points stop it on frame 45.
  clock.NProgresscheck1();
  EXPECT_EQ(bar()->currentFrame(), 45);
  EXPECT_EQ(hudText("progressbar.Txt"), "45");
  // Being full overrides the points, which still stand at 45 here.
  full = true;
  clock.NProgresscheck1();
  EXPECT_EQ(bar()->currentFrame(), 100);
  EXPECT_EQ(hudText("progressbar.Txt"), "100");
  hud = nullptr;  // before the game scene there is no bar
  clock.NProgresscheck();
  // The step still counts the point, from 45 to 46, though there is nothing to draw it on.
  EXPECT_EQ(state.procount, 46);
}

struct RunningLevel : StartedLevel {
  std::string hudTime() const { return level->mcGamePlayUI->findAs<TextField>("timeText")->text(); }
  // The object is looked up by name at each press, since a press may have changed the scene and
  // with it the objects on the stage.
  void press(std::string_view name) { g.tap(level->gameMc->find(name)); }
};

TEST_F(RunningLevel, TheClockCountsSecondsIntoTheRecordAndTheHud) {
  EXPECT_EQ(hudTime(), "00:00:00");  // a fresh level reads as the ticks write it
  g.wait(3000);
  EXPECT_EQ(level->timeCount, 3);
  EXPECT_EQ(level->sharedobj.data->get("timeCount").toInt(), 3);
  EXPECT_EQ(hudTime(), "00:00:03");
  EXPECT_EQ(level->clock().sec, "03");
  EXPECT_EQ(level->clock().min, "00");
}

TEST_F(RunningLevel, TheClockStandsWhilePausedWhileTheSettingsAreOpenAndOnTheLevelEnd) {
  g.wait(1000);
  level->setPausevar(true);
  g.wait(3000);
  EXPECT_EQ(level->timeCount, 1);
  level->setPausevar(false);
  // Open settings hold the clock without pausevar, which was turned off again just above.
  level->settingMc->setVisible(true);
  g.wait(3000);
  EXPECT_EQ(level->timeCount, 1);
  level->settingMc->setVisible(false);
  // The level end starts the level afresh; its clock no longer counts.
  level->toScene("cong");
  g.wait(3000);
  EXPECT_EQ(level->timeCount, 0);
  // The HUD keeps the text of the last second counted, although the count itself is back at zero.
  EXPECT_EQ(hudTime(), "00:00:01");
}

TEST_F(RunningLevel, TheShellsPauseAndResumeStopAndRestartOneClock) {
  g.shell->pauseGame();
  g.wait(3000);
  EXPECT_EQ(level->timeCount, 0);
  // The shell's pause takes the clock away altogether instead of letting it run uncounted, so the
  // resume has to start a new one.
  EXPECT_EQ(level->clock().id, 0u);
  g.shell->continueFun();
  g.wait(2000);
  EXPECT_EQ(level->timeCount, 2);
  // Re-arming twice still leaves one clock.
  level->rearm();
  level->rearm();
  g.wait(1000);
  // A clock left over from either call would count this one second more than once.
  EXPECT_EQ(level->timeCount, 3);
}

TEST_F(RunningLevel, PressesOnNamedObjectsChangeScenes) {
  ASSERT_EQ(level->sceneLabel(), "main1");
  press("fzoom2");  // a name beginning with f is no scene
  EXPECT_EQ(level->sceneLabel(), "main1");
  press("zoom1");
  EXPECT_EQ(level->sceneLabel(), "zoom1");
  EXPECT_EQ(level->HID, 2);
  // The scene's name is also written to the saved object, so the record follows each change of
  // scene checked here.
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
  // The counter shows that the scene was entered, and entered just once.
  EXPECT_EQ(level->entries["cong"], 1);
}

TEST_F(RunningLevel, TheDispatcherIsOffAfterTheTakeDownAndBackAfterTheResume) {
  // The take-down leaves the objects on the stage but makes the press do nothing; the scene must
  // stay main1.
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
  for (int k = 0; k < 45; ++k) level->clock().NProgresscheck();
  EXPECT_EQ(level->procount, 45);  // hard mode: one point a step
  EXPECT_EQ(level->sharedobj.data->get("procount").toInt(), 45);
  EXPECT_EQ(bar->currentFrame(), 45);
  EXPECT_EQ(text->text(), "45");
  EXPECT_EQ(level->progressText(), "45");
  level->_Mediummode = true;
  level->procount = 0;
  // Thirty steps of two points reach 60, where the medium rate drops, so the step after the loop
  // adds only one.
  for (int k = 0; k < 30; ++k) level->clock().NProgresscheck();
  EXPECT_EQ(level->procount, 60);
  level->clock().NProgresscheck();
  EXPECT_EQ(level->procount, 61);
  level->tasvar[2] = 1;  // the last task raised fills the bar
  level->clock().NProgresscheck1();
  EXPECT_EQ(bar->currentFrame(), 100);
  EXPECT_EQ(text->text(), "100");
}

}  // namespace
}  // namespace quorlin::testing
