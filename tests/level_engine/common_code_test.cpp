// The UI library's bridge between the shared in-level clips, the shell and the running level,
// and the shared clips changing hands between two levels.
#include "shell/common_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

// The bridge is one object shared by the whole program, so what a test leaves in it is still there
// for the next; each test relies on the start of its own shell and level to set it up again.
struct Bridge : StartedLevel {
  CommonCode& bridge = CommonCode::getInstance();
  // Looked up anew on each call and not checked for null, so a name missing from the settings clip
  // crashes the test instead of failing it.
  MovieClipPtr settingsSwitch(const char* name) const { return level->settingMc->findAs<MovieClip>(name); }
};

TEST_F(Bridge, TheShellSetsItUpAtTheHandOver) {
  EXPECT_EQ(level->objCommon, &bridge);
  // `rootAccess` is a weak pointer, so the bridge does not keep the shell alive; `lock()` gives
  // the owner to compare with.
  EXPECT_EQ(bridge.rootAccess.lock(), g.shell);
  EXPECT_EQ(bridge.Language, g.shell->state().Language);
  EXPECT_EQ(g.shell->state().walkNO, 1);
  EXPECT_EQ(level->WalkThrough_url_no, 1);
}

TEST_F(Bridge, APaidLevelSkipEndsTheLevelFromAnySceneAndARefusedOneChangesNothing) {
  // The refused skip has to come first: once the level stands at "cong", a refusal that changed
  // nothing could not be told from one that did.
  bridge.level_skipfun(false);
  EXPECT_EQ(level->sceneLabel(), "main1");
  bridge.level_skipfun(true);
  EXPECT_EQ(level->sceneLabel(), "cong");
  EXPECT_EQ(level->entries["cong"], 1);
}

TEST_F(Bridge, GoingToTheLevelsFilesTheRecordAndUnloadsTheLevel) {
  // A value other than the starting 0, so that finding 4 in the filed record shows the progress
  // was written on leaving.
  level->setCounter("puzzle1", 4);
  bridge.GotoLevels();
  EXPECT_EQ(g.shell->currentLabel(), "selectionLevel");
  EXPECT_EQ(g.shell->gamecontainer(), nullptr);
  EXPECT_FALSE(g.shell->levelLoaded());
  EXPECT_EQ(g.filedRecordKey("puzzle1").toInt(), 4);
  EXPECT_EQ(g.filedRecordKey("labelname").toString(), "main1");
  EXPECT_FALSE(g.shell->classes()->hasClass("Pellimor_1"));  // the package's classes are gone
}

TEST_F(Bridge, ResetLeavesAndStartsTheLevelAfresh) {
  // Counter and scene are both moved off their starting values, so the 0 and "main1" read from the
  // new level can only come from a fresh start.
  level->setCounter("puzzle1", 4);
  level->toScene("main2");
  bridge.ResetGameFun();
  EXPECT_EQ(g.shell->currentLabel(), "game page");
  EXPECT_FALSE(g.shell->state().ResetClicked);
  EXPECT_TRUE(g.filedRecordKey("puzzle1").isUndefined());
  TestLevel* again = g.startLevel();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->sceneLabel(), "main1");
  EXPECT_EQ(again->counter("puzzle1"), 0);
}

TEST_F(Bridge, TheSettingsSwitchesFollowTheirOwnFrameAndFlipTheSavedSetting) {
  struct Case {
    const char* button;
    std::function<void()> press;
    // A pointer to member lets one loop read a different setting of the same state for each
    // switch.
    bool ShellState::*field;
    const char* key;
  };
  const Case cases[] = {{"gbtnMute", [this] { bridge.bgmutefun(); }, &ShellState::bgsoundon, "bgsoundon"},
                        {"gbtnMute1", [this] { bridge.effectmutefun(); }, &ShellState::effctsound, "effctsound"},
                        {"gbtnMute2", [this] { bridge.voicemutefun(); }, &ShellState::voicesound, "voicesound"},
                        {"chk_box", [this] { bridge.paneloffmutefun(); }, &ShellState::dontshow_hintvar2,
                         "dontshow_hintvar2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Taken from the state and not assumed. With true before, the first press gives frame 2 and
    // false, the second frame 1 and true; a setting that starts false runs the other way through
    // the same frames.
    bool before = g.shell->state().*c.field;
    ASSERT_EQ(settingsSwitch(c.button)->currentFrame(), 1);
    c.press();
    EXPECT_EQ(settingsSwitch(c.button)->currentFrame(), 2);
    EXPECT_EQ(g.shell->state().*c.field, !before);
    EXPECT_EQ(g.files.content("Quorlin.conf").get(c.key).toBoolean(), !before);
    c.press();
    EXPECT_EQ(settingsSwitch(c.button)->currentFrame(), 1);
    EXPECT_EQ(g.shell->state().*c.field, before);
  }
}

// The button sound is heard only while effects are on: switching them off sounds it once before
// the flip, switching them on once after it; the store button sounds it twice.
TEST_F(Bridge, TheButtonSoundIsHeardOnlyWhileEffectsAreOn) {
  // Counts the log lines that begin with the button sound, then empties the log, so each call
  // reports only what was heard since the one before.
  auto heard = [this] {
    const auto& log = g.audio.log();
    const long n = std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("play arrowsnd", 0) == 0; });
    g.audio.clearLog();
    return n;
  };
  ASSERT_TRUE(g.shell->state().effctsound);
  // Throws away whatever starting the level has logged.
  heard();
  bridge.effectmutefun();
  ASSERT_FALSE(g.shell->state().effctsound);
  EXPECT_EQ(heard(), 1);
  bridge.gotostorefun();
  EXPECT_EQ(heard(), 0);
  bridge.effectmutefun();
  ASSERT_TRUE(g.shell->state().effctsound);
  EXPECT_EQ(heard(), 1);
  bridge.gotostorefun();
  EXPECT_EQ(heard(), 2);
}

TEST_F(Bridge, SharedClipsMoveToTheNextLevelAndActOnlyForIt) {
  // Holding the first level keeps its counters readable after the bridge unloads it, and keeps its
  // address from being reused, which the comparison of the two levels needs.
  auto first = std::static_pointer_cast<TestLevel>(level->self());
  MovieClipPtr hud = level->mcGamePlayUI;
  g.tap(hud->find("Menu"));
  EXPECT_EQ(level->menuPresses, 1);
  bridge.GotoLevels();
  TestLevel* second = g.startLevel();
  ASSERT_TRUE(second);
  ASSERT_NE(second, first.get());
  EXPECT_EQ(second->mcGamePlayUI, hud);
  EXPECT_EQ(g.shell->sharedClip("Pellimor_mcGamePlayUI"), hud);
  EXPECT_EQ(hud->parent()->name(), "gamebtn");
  EXPECT_TRUE(second->gameMc->contains(*hud));
  g.tap(hud->find("Menu"));
  EXPECT_EQ(second->menuPresses, 1);
  // Still 1: a handler left behind by the first level would have made it 2 on this second tap.
  EXPECT_EQ(first->menuPresses, 1);
  EXPECT_TRUE(second->settingMc->visible());
  second->settingMc->setVisible(false);  // closed again, so that the clock counts
  // The level left keeps no clock running.
  int seconds = first->timeCount;
  // Three seconds of game time bring the new level's count from 0 to 3, while the old one's stays
  // put.
  g.wait(3000);
  EXPECT_EQ(first->timeCount, seconds);
  EXPECT_EQ(second->timeCount, 3);
}

// Not on the fixture, whose own game would keep a shell alive through the whole test.
TEST(BridgeWithoutShell, EveryOperationDoesNothingOnceTheShellIsGone) {
  {
    // The inner block ends the game, and its shell with it, before the bridge is used.
    LevelGame g;
    g.boot();
    ASSERT_TRUE(g.startLevel());
  }
  CommonCode& bridge = CommonCode::getInstance();
  EXPECT_TRUE(bridge.rootAccess.expired());
  // From here on the test passes by returning: each call must cope with an expired `rootAccess`.
  bridge.GotoLevels();
  bridge.bgmutefun();
  bridge.level_skipfun(true);
  bridge.Mlevelskipfun();
  bridge.gotostorefun(2);
}

}  // namespace
}  // namespace quorlin::testing
