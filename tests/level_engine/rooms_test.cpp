// The building blocks of a level's scenes on the test level: room entry with its refresh from the
// counters, close-up panels opened from their hotspot and closed back into their room, step
// scripts and sound cues.
#include <gtest/gtest.h>

#include <algorithm>

#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

struct Rooms : StartedLevel {
  MovieClipPtr clip(std::string_view path) const { return level->gameMc->findAs<MovieClip>(path); }
  bool inputOn() const { return level->gameMc->mouseChildren(); }
  long played(const std::string& sound) const {
    const auto& log = g.audio.log();
    return std::count_if(log.begin(), log.end(),
                         [&sound](const std::string& line) { return line.starts_with("play " + sound + " "); });
  }
  // Room "main3" with its task banner dropped and lifted, input on.
  void toMain3() {
    g.tap(clip("main2"));
    level->toScene("main3");
    g.wait(5000);
    ASSERT_TRUE(inputOn());
  }
};

TEST_F(Rooms, EnteringARoomRecordsItHidesTheOverlayAndShowsTheGameHud) {
  clip("panell")->setVisible(true);
  level->puzzleHud().showGameHud(false);
  g.tap(clip("main2"));
  EXPECT_EQ(level->entries["main2"], 1);
  EXPECT_EQ(level->sharedobj.data->get("labelname").toString(), "main2");
  EXPECT_EQ(level->sharedobj.data->get("labclose").toInt(), 2);
  EXPECT_EQ(level->labclose, 2);
  EXPECT_FALSE(clip("panell")->visible());
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_TRUE(clip("mcContent")->visible());
  EXPECT_FALSE(level->puzzle_design->visible());
  EXPECT_FALSE(clip("Mtxt")->visible());
}

// A room entered files the record once the step that entered it has ended: what the step does
// after the entry (a reward's counters and items) is filed with it, never the entry alone. Two
// entries in one step are filed once; every later step's entry is filed, however soon.
TEST_F(Rooms, ARoomEnteredFilesTheRecordWhenItsStepHasEnded) {
  auto filed = [this](std::string_view key) { return g.filedRecordKey(key); };
  auto writes = [this] { return g.files.writeCount("File1to10.conf"); };
  g.wait(1);
  const int before = writes();
  level->toScene("main2");
  level->setCounter("puzzle51", 1);
  EXPECT_EQ(writes(), before) << "not while the step goes on";
  g.wait(1);
  EXPECT_EQ(writes(), before + 1);
  EXPECT_EQ(filed("labelname").toString(), "main2");
  EXPECT_EQ(filed("puzzle51").toInt(), 1) << "the step's change after the entry is filed with it";
  level->toScene("main3");
  level->toScene("main1");
  g.wait(1);
  EXPECT_EQ(writes(), before + 2) << "two entries of one step, filed once";
  EXPECT_EQ(filed("labelname").toString(), "main1");
  level->toScene("main2");
  g.wait(1);
  EXPECT_EQ(filed("labelname").toString(), "main2") << "the next step's entry, at once";
}

TEST_F(Rooms, TheRoomViewFollowsTheCountersAtEveryRefresh) {
  toMain3();
  EXPECT_FALSE(clip("door")->visible());
  level->setCounter("puzzle51", 1);
  EXPECT_FALSE(clip("door")->visible());  // only a refresh shows it
  level->roomsPart().updatecheckFun();
  EXPECT_TRUE(clip("door")->visible());
}

TEST_F(Rooms, ARefreshUndimsTheHintLabel) {
  toMain3();
  auto hint = level->mcGamePlayUI->find("s_hint");
  level->roomsPart().hintLabelAlpha(0.5);
  level->roomsPart().updatecheckFun();
  EXPECT_EQ(hint->alpha(), 1);
}

TEST_F(Rooms, AHotspotOpensItsPanelAndTheCloseButtonReturnsIntoTheRoom) {
  g.tap(clip("main2"));
  g.audio.clearLog();
  g.tap(clip("mov6"));
  auto panell = clip("panell");
  EXPECT_TRUE(panell->visible());
  EXPECT_EQ(panell->currentFrame(), 6);
  EXPECT_EQ(level->roomsPart().str, "6");
  EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  EXPECT_EQ(played("panel"), 1);
  EXPECT_TRUE(inputOn());
  ASSERT_TRUE(panell->find("but")->visible());
  g.tap(panell->find("but"));
  EXPECT_FALSE(panell->visible());
  EXPECT_EQ(panell->currentFrame(), 1);
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(level->entries["main2"], 1);  // the room handler does not run again
  EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1);
  EXPECT_EQ(played("Mclosebtn"), 1);
  EXPECT_TRUE(inputOn());
}

TEST_F(Rooms, ClosingAnOverlayTheRoomDoesNotOwnOnlyHidesIt) {
  // Frame 6 belongs to "main2", not to "main1".
  auto panell = clip("panell");
  panell->setVisible(true);
  panell->gotoAndStop(6);
  level->roomsPart().closezoom();
  EXPECT_FALSE(panell->visible());
  EXPECT_EQ(panell->currentFrame(), 1);
  EXPECT_EQ(level->sceneLabel(), "main1");
}

TEST_F(Rooms, AStepScriptArmsItsActionBelowItsValueAndRunsThroughDoneSteps) {
  toMain3();
  auto bell = clip("bell");
  EXPECT_EQ(bell->currentLabel(), "a1");
  g.audio.clearLog();
  g.tap(bell);
  EXPECT_EQ(level->sharedobj.data->get("puzzle11").toInt(), 1);
  EXPECT_EQ(played("lock_1"), 1);
  EXPECT_FALSE(inputOn());  // off while the step plays
  g.wait(200);
  // The cue passed on the way plays its effect; the next step stops the clip and gives input back.
  EXPECT_EQ(played("door_1"), 1);
  EXPECT_EQ(bell->currentLabel(), "a2");
  EXPECT_FALSE(bell->isPlaying());
  EXPECT_TRUE(inputOn());
  // Entered again, the done step goes straight on to the next one, with no sound.
  g.audio.clearLog();
  g.tap(clip("main1"));
  level->toScene("main3");
  g.wait(100);
  bell = clip("bell");  // the room's bell, made anew with the room
  EXPECT_EQ(bell->currentLabel(), "a2");
  EXPECT_EQ(played("door_1"), 0);
  g.tap(bell);
  EXPECT_EQ(level->counter("puzzle11"), 1);  // nothing armed on a done step
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

struct RoutePrompt : Rooms {
  MovieClipPtr prompt() const { return clip("atxt"); }
  void openPanel() {
    g.tap(clip("mov2"));
    ASSERT_EQ(clip("panell")->currentLabel(), "a2");
  }
};

TEST_F(RoutePrompt, YesTakesTheDynamicRouteAndTurnsThePanelIntoTheNextOne) {
  openPanel();
  ASSERT_TRUE(prompt()->visible());
  g.tap(prompt()->find("yes"));
  EXPECT_FALSE(prompt()->visible());
  EXPECT_EQ(level->sharedobj.data->get("puzzle62").toInt(), 1);
  EXPECT_TRUE(level->sharedobj.data->get("dynamicgame").toBoolean());
  EXPECT_EQ(clip("panell")->currentLabel(), "a2");
  g.wait(400);
  EXPECT_EQ(clip("panell")->currentLabel(), "a3");
  EXPECT_EQ(level->roomsPart().str, "3");
  // Answered, the question never comes back.
  g.tap(clip("panell.but"));
  openPanel();
  EXPECT_FALSE(prompt()->visible());
}

TEST_F(RoutePrompt, NoKeepsTheStaticRouteAndThePanel) {
  openPanel();
  g.tap(prompt()->find("no"));
  EXPECT_FALSE(prompt()->visible());
  EXPECT_EQ(level->sharedobj.data->get("puzzle62").toInt(), 1);
  EXPECT_FALSE(level->sharedobj.data->get("dynamicgame").toBoolean());
  EXPECT_TRUE(level->sharedobj.data->get("dynamicgame").isBoolean());
  g.wait(500);
  EXPECT_EQ(clip("panell")->currentLabel(), "a2");
}

TEST_F(RoutePrompt, EnteringARoomHidesAnUnansweredPrompt) {
  openPanel();
  g.tap(clip("main2"));
  EXPECT_FALSE(prompt()->visible());
  EXPECT_EQ(level->counter("puzzle62"), 0);
}

}  // namespace
}  // namespace quorlin::testing
