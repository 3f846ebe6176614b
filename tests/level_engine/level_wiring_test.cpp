// The UI library wired into the running level: presses on the shared clips' buttons reach the
// one bridge and through it the shell and the level, and the level's messages show its texts.
#include <gtest/gtest.h>

#include <algorithm>

#include "level_engine/level_game.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "shell/common_code.h"

namespace quorlin::testing {
namespace {

// The fixture adds a search of the audio log to the started level, so a test can tell that a press
// reached the sound system and not just the shell's flags.
struct Wiring : StartedLevel {
  // The whole log line must match, volume and play count included. A match can lie anywhere in the
  // log, so a test empties the log just before the press it wants to prove.
  bool played(const std::string& line) const {
    const auto& log = g.audio.log();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
};

// The bridge holds the shell by a weak link, which is locked here to compare it with the running
// shell. The tap must then change both sides: the shell's pause state and the level's own
// pausevar.
TEST_F(Wiring, TheHudPauseButtonPausesTheGameThroughTheBridge) {
  EXPECT_EQ(CommonCode::getInstance().rootAccess.lock(), g.shell);
  g.tap(level->mcGamePlayUI->find("pause_btn"));
  EXPECT_EQ(g.shell->pauseState(), PauseState::Paused);
  EXPECT_TRUE(level->pausevar);
  // The seconds are read after the pause, so any tick during the next three seconds would show as
  // a difference.
  int seconds = level->timeCount;
  g.wait(3000);
  EXPECT_EQ(level->timeCount, seconds);
}

TEST_F(Wiring, TheSettingsMusicSwitchStopsTheMusicAndRestartsTheScenesThroughTheLevel) {
  level->settingMc->setVisible(true);
  auto music = level->settingMc->findAs<MovieClip>("gbtnMute");
  // The first tap has to be the one that turns the music off; had it started off, the two halves
  // of the test would be swapped.
  ASSERT_TRUE(g.shell->state().bgsoundon);
  // The log is emptied so that the stop found below can come only from this tap.
  g.audio.clearLog();
  g.tap(music);
  EXPECT_FALSE(g.shell->state().bgsoundon);
  EXPECT_EQ(music->currentFrame(), 2);
  EXPECT_TRUE(played("stop all"));
  EXPECT_EQ(g.audio.activeCount(), 0u);
  // It is emptied again, since the start of the level may already have logged the same play line.
  g.audio.clearLog();
  g.tap(music);
  EXPECT_TRUE(g.shell->state().bgsoundon);
  EXPECT_EQ(music->currentFrame(), 1);
  // The play count is the largest signed 32-bit number, which amounts to looping without end.
  EXPECT_TRUE(played("play MsoundBg1 plays=2147483647 volume=1"));
}

// Leaving also unloads the level, so after the tap the checks ask the shell alone.
TEST_F(Wiring, TheSettingsLevelsButtonLeavesForTheLevelSelection) {
  level->settingMc->setVisible(true);
  g.tap(level->settingMc->find("gHome_btn"));
  EXPECT_EQ(g.shell->currentLabel(), "selectionLevel");
  EXPECT_FALSE(g.shell->levelLoaded());
}

TEST_F(Wiring, TheSharedClipsShowTheShellsFields) {
  auto hints = level->mcGamePlayUI->findAs<TextField>("hcount.tCoin_txt");
  ASSERT_TRUE(hints);
  // The expected text comes from the shell's state and not from a fixed number, so the test holds
  // whatever hint count a shell starts with.
  EXPECT_EQ(hints->text(), std::to_string(g.shell->state().NewTotalHintCount));
  EXPECT_EQ(level->settingMc->findAs<MovieClip>("gbtnMute1")->currentFrame(),
            g.shell->state().effctsound ? 1 : 2);
}

TEST_F(Wiring, TheBridgeWiresOnlyTheTitlePageOfTheLevelHandedOver) {
  CommonCode& bridge = CommonCode::getInstance();
  // This is a second clip of the title page's class. The bridge must tell it from the level's own
  // page by identity, as the class is the same.
  auto other = g.shell->getClass("MtitileMc");
  ASSERT_TRUE(other);
  bridge.eneryadded(*other);
  EXPECT_FALSE(other->find("btnplay")->hasListener(EventType::MouseDown, g.shell.get(), "btnPlayclickfun"));
  bridge.eneryadded(*level->titilepage);
  EXPECT_TRUE(level->titilepage->find("btnplay")->hasListener(EventType::MouseDown, g.shell.get(),
                                                               "btnPlayclickfun"));
}

TEST(BridgeOperations, EveryOperationTheClipsNameIsTheBridgesAndAnUnknownOneIsTraced) {
  std::vector<std::string> traces;
  setTraceSink([&](std::string_view t) { traces.emplace_back(t); });
  CommonCode& bridge = CommonCode::getInstance();
  // The bridge is one instance shared by the whole test program, so its link to the shell is kept
  // here and put back below for the tests that follow.
  auto shell = bridge.rootAccess;
  bridge.rootAccess.reset();  // no shell: each operation runs and does nothing
  for (std::string_view name : kBridgeOperations) bridge.operation(name);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(traces.empty()) << traces.front();
  bridge.operation("formatDisk");
  bridge.rootAccess = shell;
  // The sink writes to the local list by reference and must be taken out before that list goes out
  // of scope.
  setTraceSink(nullptr);
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_EQ(traces[0], "bridge: no operation 'formatDisk'");
}

// The message box of the test level: its frame, layout and the text in the shell's language.
// Input off takes every press from the level: the stage clip itself and all it holds, a room's
// door and an empty spot alike; one call turns it on again after any number of calls off.
TEST_F(Wiring, InputOffLetsNoPressReachTheStageClipOrWhatItHolds) {
  Stage& stage = *g.stage;
  // The walk goes from the clip hit up through its parents, so the stage clip itself counts as
  // well as anything nested in it. A miss, being null, gives false.
  auto within = [this](const DisplayObjectPtr& hit) {
    for (const DisplayObject* o = hit.get(); o; o = o->parent())
      if (o == level->gameMc.get()) return true;
    return false;
  };
  Rect door = level->gameMc->find("main2")->getBounds(&stage);
  const std::pair<double, double> points[] = {{door.x + door.width / 2, door.y + door.height / 2}, {640, 360}, {5, 700}};
  // The door must be hit while input is on; otherwise the misses checked below would prove
  // nothing.
  ASSERT_TRUE(within(stage.hitTarget(points[0].first, points[0].second)));
  level->enablefalse();
  level->enablefalse();
  for (auto [x, y] : points) EXPECT_FALSE(within(stage.hitTarget(x, y))) << x << "," << y;
  level->enabletrue();
  EXPECT_TRUE(within(stage.hitTarget(points[0].first, points[0].second)));
}

// The accessors build on each other and look the clips up anew on each call, so they read the
// scene as it stands at that moment.
struct Messages : Wiring {
  MovieClipPtr box() const { return level->gameMc->findAs<MovieClip>("Mtxt"); }
  MovieClipPtr layouts() const { return box()->findAs<MovieClip>("lang_box"); }
  std::string shown() const { return layouts()->findAs<TextField>("Txtbox1")->text(); }
};

TEST_F(Messages, AMessageShowsTheLevelTextForThreeSeconds) {
  EXPECT_FALSE(box()->visible());
  level->texts().MFuntxt(2);
  EXPECT_TRUE(box()->visible());
  EXPECT_EQ(box()->currentFrame(), 2);
  EXPECT_EQ(layouts()->currentFrame(), 2);  // english
  EXPECT_EQ(shown(), "Find the key first");
  // The two waits lie on either side of the limit: at 2.9 seconds the box still stands, at 3.1 it
  // is gone.
  g.wait(2900);
  EXPECT_TRUE(box()->visible());
  g.wait(200);
  EXPECT_FALSE(box()->visible());
}

// Each message starts its own timeout and does not cancel the one before. The second message comes
// at 2.0 seconds and would stand until 5.0, but the first one's timeout at 3.0 hides it after a
// single second.
TEST_F(Messages, AnEarlierMessagesTimeoutHidesANewerOne) {
  level->texts().MFuntxt(1);
  g.wait(2000);
  level->texts().MFuntxt(2);
  g.wait(900);
  EXPECT_TRUE(box()->visible());
  EXPECT_EQ(box()->currentFrame(), 2);
  g.wait(200);  // past the first message's three seconds
  EXPECT_FALSE(box()->visible());
}

TEST_F(Messages, TheTextIsTheShellLanguagesAndAKeyTheTableLacksShowsNone) {
  struct Case {
    const char* language;
    int message;
    int layout;
    const char* text;
  };
  // The german row asks for a message whose text is missing: the box still opens, with an empty
  // field.
  const Case cases[] = {{"english", 1, 2, "The door is locked (english)"},
                        {"french", 1, 1, "The door is locked (french)"},
                        {"german", 3, 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    g.shell->state().Language = c.language;
    level->gameHandler();  // the game scene reads the table of the language
    level->texts().MFuntxt(c.message);
    EXPECT_TRUE(box()->visible());
    EXPECT_EQ(layouts()->currentFrame(), c.layout);
    EXPECT_EQ(shown(), c.text);
    // This lets the case's own timeout run out; left pending, it would hide the box of the next
    // case.
    g.wait(3000);
  }
}

TEST_F(Messages, ANumberTheLevelDoesNotMapShowsNothingAndTheTimeoutEndsWithTheLevel) {
  level->texts().MFuntxt(9);
  EXPECT_FALSE(box()->visible());
  level->texts().MFuntxt(1);
  // The clip and the level are held by shared pointers, so both can still be looked at once the
  // shell has let the level go.
  auto shownBox = box();
  auto kept = std::static_pointer_cast<TestLevel>(level->self());
  CommonCode::getInstance().GotoLevels();
  g.wait(5000);
  EXPECT_TRUE(shownBox->visible());  // the level left keeps its last frame; no timeout ran
  EXPECT_EQ(kept->levelText("txt21"), "The door is locked (english)");
  EXPECT_EQ(kept->levelText("txt999"), "");
}

TEST_F(Messages, ALockedTargetShowsTheMessageOfTheOpenViewAndItsCounter) {
  auto panell = level->gameMc->findAs<MovieClip>("panell");
  struct Case {
    const char* view;
    int puzzle1;
    int message;  // 0: none
  };
  // For a2 the counter picks the line: 0 gives message 1, 3 gives message 2 and 4 lies past the
  // last range. The view a3 shows none.
  const Case cases[] = {{"a2", 0, 1}, {"a2", 3, 2}, {"a2", 4, 0}, {"a3", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + std::to_string(c.puzzle1));
    panell->gotoAndStop(std::string_view(c.view));
    level->setCounter("puzzle1", c.puzzle1);
    level->texts().needobjtext();
    EXPECT_EQ(box()->visible(), c.message != 0);
    if (c.message) {
      EXPECT_EQ(box()->currentFrame(), c.message);
    }
    // The box has to close before the next case, or a case that expects no message would find the
    // last one still open.
    g.wait(3000);
  }
}

}  // namespace
}  // namespace quorlin::testing
