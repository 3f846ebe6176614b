// Level 3's own rules as the game scene runs them: the scene music of each scene with the
// shell's music switch, the refresh after the shell's pop-ups, the drag glow, the push board's
// rule card, and the HUD's task button, which shows the current task until the last one is raised.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level3/level3_game.h"

namespace quorlin::testing {
namespace {

struct Level3Rules : Level3Game {
  // How often music `name` was started looped for good since the log was last cleared.
  long musicStarts(const std::string& name) const {
    const std::string start = "play " + name + " plays=2147483647 ";
    return std::count_if(g.audio.log().begin(), g.audio.log().end(),
                         [&](const std::string& line) { return line.starts_with(start); });
  }
  long anyMusicStarts() const { return musicStarts("MsoundBg1") + musicStarts("MsoundBg2"); }
};

// The first room has its own music, the other rooms share the second; a close-up screen or a
// puzzle screen is silent, and with the music switched off every scene is.
TEST_F(Level3Rules, EachSceneStartsItsOwnMusicOnlyWhileTheMusicIsOn) {
  struct Case {
    const char* scene;
    bool musicOn;
    const char* music;  // "" : none
  };
  const Case cases[] = {{"main1", true, "MsoundBg1"}, {"main2", true, "MsoundBg2"}, {"main5", true, "MsoundBg2"},
                        {"zoom51", true, ""},         {"zoom2", true, ""},           {"zoom3", true, ""},
                        {"main1", false, ""},         {"main2", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.musicOn ? " music on" : " music off"));
    start(c.scene);
    ASSERT_EQ(level->sceneLabel(), c.scene);
    g.shell->state().bgsoundon = c.musicOn;
    g.audio.clearLog();
    level->gamesound();
    if (*c.music) {
      EXPECT_EQ(musicStarts(c.music), 1);
      EXPECT_EQ(anyMusicStarts(), 1);
    } else {
      EXPECT_EQ(anyMusicStarts(), 0);
    }
    g.releaseShell();
  }
}

// A press on an object named after a room of five sends the level there; a name past the five
// rooms, or one beginning with f, moves nothing and sounds nothing.
TEST_F(Level3Rules, OnlyTheFiveRoomsAndZoomNamesNotBeginningWithFChangeTheScene) {
  start("main1", {{"puzzle1", Value(1)}, {"tasvar1", Value(2)}});
  auto door = level->gameMc->find("main2");
  ASSERT_TRUE(door && door->visible());
  ASSERT_TRUE(level->gameMc->mouseChildren());
  for (const char* name : {"main6", "main0", "fzoom51"}) {
    SCOPED_TRACE(name);
    door->setName(name);
    g.audio.clearLog();
    g.tap(door);
    EXPECT_EQ(level->sceneLabel(), "main1");
    EXPECT_TRUE(g.audio.log().empty());
  }
  door->setName("main2");
  g.tap(door);
  EXPECT_EQ(level->sceneLabel(), "main2");
}

// Each puzzle screen's down button leads to its back scene and its close button to its room, with
// the HUD and the bag back; the board's screen names the yard as the one and the cellar as the other.
TEST_F(Level3Rules, EachPuzzleScreensButtonsLeadToItsRooms) {
  struct Case {
    const char* screen;
    const char* button;
    const char* room;
  };
  const Case cases[] = {{"zoom51", "downbtn", "main1"}, {"zoom52", "downbtn", "main2"}, {"zoom53", "downbtn", "main5"},
                        {"zoom51", "butt", "main1"},    {"zoom52", "butt", "main2"},    {"zoom53", "butt", "main4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + c.button);
    start(c.screen, {{"tasvar1", Value(2)}, {"puzzle1c", Value(1)}, {"panel3", Value(1)}});
    ASSERT_EQ(level->sceneLabel(), c.screen);
    ASSERT_TRUE(level->puzzle_design->visible());
    auto button = std::string(c.button) == "downbtn" ? level->puzzle_design->find("downbtn") : level->gameMc->find("butt");
    ASSERT_TRUE(button);
    g.audio.clearLog();
    g.tap(button);
    EXPECT_EQ(level->sceneLabel(), c.room);
    EXPECT_FALSE(level->puzzle_design->visible());
    EXPECT_TRUE(level->mcGamePlayUI->visible());
    EXPECT_TRUE(at("mcContent")->visible());
    const auto& log = g.audio.log();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("play Mclosebtn"); }));
    g.releaseShell();
  }
}

// The intro's map loops the second music; its walk that follows is silent.
TEST_F(Level3Rules, TheIntroMapHasMusicAndItsWalkNone) {
  start("main1", {{"puzzle38", Value(0)}, {"puzzle39", Value(0)}, {"panel1", Value(0)}});
  ASSERT_EQ(level->sceneLabel(), "zoom1");
  EXPECT_TRUE(level->sounds().mySoundChanel && level->sounds().mySoundChanel->playing());
  EXPECT_GE(musicStarts("MsoundBg2"), 1);
  for (double t = 0; t < 20000 && level->sceneLabel() == "zoom1"; t += 100) g.wait(100);
  ASSERT_EQ(level->sceneLabel(), "zoom2");
  EXPECT_EQ(record("puzzle38"), 1);
  EXPECT_FALSE(level->sounds().mySoundChanel && level->sounds().mySoundChanel->playing());
}

// The refresh after the shell's pop-ups restarts music that waits for it, only while the level
// runs on, and leaves the hint count's text as it is.
TEST_F(Level3Rules, TheRefreshRestartsWaitingMusicWhileNotPaused) {
  struct Case {
    bool paused;
    long starts;        // of MsoundBg2
    bool stillWaiting;  // `sounBg` after the refresh
  };
  const Case cases[] = {{false, 1, false}, {true, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paused ? "paused" : "running");
    start("main2");
    g.shell->state().bgsoundon = true;
    level->pausevar = c.paused;
    level->sounBg = true;
    const std::string count = level->menu().totalcount;
    g.shell->state().TotalHintCount = 7;
    g.audio.clearLog();
    level->SupFun();
    EXPECT_EQ(musicStarts("MsoundBg2"), c.starts);
    EXPECT_EQ(level->sounBg, c.stillWaiting);
    EXPECT_EQ(level->menu().totalcount, count);
    g.releaseShell();
  }
}

// Level 3 drags its items as the engine does: kind 17 (opened in its window, never dragged
// here) is the one kind that would get no glow.
TEST_F(Level3Rules, TheDragGlowLeavesOutKind17AsTheEngineDoes) {
  start("main1");
  const LevelHooks& hooks = *level;
  EXPECT_EQ(hooks.noGlowKinds(), std::vector<int>{17});
}

// The push board's rule card shows the board's rule in both modes, never a line of the story
// (the fourth story page's text shares the board's text key in this level).
TEST_F(Level3Rules, ThePushBoardsRuleCardShowsTheBoardsRuleInBothModes) {
  for (bool medium : {false, true}) {
    SCOPED_TRACE(medium ? "medium" : "hard");
    start("zoom53", {}, medium);
    ASSERT_EQ(level->sceneLabel(), "zoom53");
    const std::string story = level->levelText("txt54");
    ASSERT_FALSE(story.empty());
    auto box = at("mcHintContainer");
    g.tap(level->puzzle_design->find("identy"));
    ASSERT_TRUE(box->visible());
    EXPECT_EQ(box->currentFrame(), 22);
    std::vector<std::string> shown;
    for (const DisplayObjectPtr& child : box->children())
      if (auto t = std::dynamic_pointer_cast<TextField>(child); t && t->visible() && !t->text().empty())
        shown.push_back(t->text());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0], story);
    EXPECT_NE(shown[0].find("push the pieces"), std::string::npos) << shown[0];
    g.releaseShell();
  }
}

// While task 3 is open the task button drops the banner in within 2 s on task 3's page; from the
// moment task 3 is raised the button does nothing.
TEST_F(Level3Rules, TheTaskButtonShowsTheTaskUntilTheLastIsRaised) {
  start("main3", {{"tasvar1", Value(2)}, {"tasvar2", Value(2)}});
  auto banner = at("taskcompl");
  ASSERT_FALSE(banner->visible());
  g.tap(level->mcGamePlayUI->find("taskl"));
  EXPECT_TRUE(banner->visible());
  EXPECT_EQ(at("taskcompl.txt")->currentFrame(), 3);
  g.wait(1900);
  EXPECT_LT(banner->y(), 500);
  g.wait(150);
  EXPECT_EQ(banner->y(), 500);
  g.wait(3000);  // slid out again
  banner->setVisible(false);

  level->tasvar[3] = 1;
  g.tap(level->mcGamePlayUI->find("taskl"));
  EXPECT_FALSE(banner->visible());
}

// Task 2 is raised by the parlour's refresh the first time it finds the door of panel a12 open,
// with the banner showing it; not before, and not again once it was raised.
TEST_F(Level3Rules, TheParlourDoesNotRaiseTask2BeforeItsDoorIsOpen) {
  start("main2", {{"tasvar1", Value(2)}, {"puzzle1c", Value(1)}, {"panel3", Value(1)}, {"puzzle12", Value(1)}});
  EXPECT_EQ(record("tasvar2"), 0);
  EXPECT_FALSE(at("taskcompl")->visible());
}

TEST_F(Level3Rules, TheParlourRaisesTask2WhenItFindsTheDoorOpen) {
  start("main2", {{"tasvar1", Value(2)}, {"puzzle1c", Value(1)}, {"panel3", Value(1)}, {"puzzle12", Value(2)}});
  EXPECT_EQ(record("tasvar2"), 1);
  EXPECT_TRUE(at("taskcompl")->visible());
  EXPECT_EQ(at("taskcompl.txt")->currentFrame(), 4);  // the completed page, after the three tasks' own
}

TEST_F(Level3Rules, TheParlourLeavesAnAcknowledgedTask2AsItIs) {
  start("main2", {{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"puzzle1c", Value(1)}, {"panel3", Value(1)},
                  {"puzzle12", Value(2)}});
  EXPECT_EQ(record("tasvar2"), 2);
  EXPECT_FALSE(at("taskcompl")->visible());
}

// The end rule of every task acknowledgement: 1000 ms after it, with task 3 acknowledged, the
// level goes to its closing scene; on the hot route only once puzzle 7 is done.
struct EndRuleCase {
  int tasvar3;
  bool hotRoute;
  int puzzle7;
  bool ends;
};
class Level3EndRule : public Level3Game, public ::testing::WithParamInterface<EndRuleCase> {};

TEST_P(Level3EndRule, TheLastAcknowledgedTaskLeadsToTheClosingScene) {
  const EndRuleCase c = GetParam();
  start("main3", {{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"tasvar3", Value(1)}, {"dynamicgame", Value(c.hotRoute)}, {"puzzle7", Value(c.puzzle7)}});
  ASSERT_EQ(level->gameMc->currentLabel(), "main3");
  level->tasvar[3] = c.tasvar3;
  level->tasks().taskStop();
  g.wait(950);
  EXPECT_EQ(level->gameMc->currentLabel(), "main3");
  g.wait(100);
  EXPECT_EQ(level->gameMc->currentLabel(), c.ends ? "zoom3" : "main3");
}

INSTANTIATE_TEST_SUITE_P(Tasks, Level3EndRule,
                         ::testing::Values(EndRuleCase{2, false, 0, true}, EndRuleCase{2, true, 1, false},
                                           EndRuleCase{2, true, 2, true}, EndRuleCase{1, false, 2, false},
                                           EndRuleCase{1, true, 2, false}));

}  // namespace
}  // namespace quorlin::testing
