// Level 4's story cutscenes as a player meets them: the cellar's walk-in and page 10 at the first
// entry in either mode, the hall's opening left at rest in medium mode, and the cellar's second
// part after task 2, with the power box closed, its hotspot gone, and the Keeper's story leading
// to the stone room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

using Level4Cutscenes = Level4Game;

bool has(const std::vector<std::string>& sounds, const char* name) {
  return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}

TEST_F(Level4Cutscenes, TheCellarsFirstEntryWalksInAndOpensPage10InEitherMode) {
  for (bool medium : {false, true}) {
    SCOPED_TRACE(medium ? "medium" : "hard");
    start("main4", {{"puzzle51a", Value(0)}, {"panel6", Value(0)}}, medium);
    g.audio.clearLog();
    level->toScene("main3");
    g.wait(3000);
    EXPECT_TRUE(has(heard(), "kidswalk"));
    EXPECT_EQ(record("puzzle51a"), 1);
    ASSERT_TRUE(at("stxt")->visible());
    EXPECT_EQ(at("stxt")->currentFrame(), 10);
    tap("stxt.closetextbtn", 1000);
    EXPECT_EQ(record("panel6"), 1);
    EXPECT_EQ(at("cutscene2")->currentLabel(), "a2") << "waits for the power box and task 2";
    g.releaseShell();
  }
}

TEST_F(Level4Cutscenes, InMediumModeTheHallsOpeningRestsAtItsFirstFrame) {
  start("main2", {{"puzzle50a", Value(0)}, {"panel1", Value(0)}}, true);
  g.audio.clearLog();
  level->toScene("main1");
  g.wait(3000);
  EXPECT_EQ(at("cutscene1")->currentFrame(), 1);
  EXPECT_FALSE(at("atxt")->visible());
  EXPECT_FALSE(has(heard(), "kidswalk"));
  EXPECT_FALSE(at("stxt")->visible() && at("stxt")->currentFrame() <= 5) << "no page of the opening";
  EXPECT_FALSE(level->recordData()->get("dynamicgame").toBoolean());
}

// The power box finished and its task answered: the second part plays over the cellar with the
// panel closed and its hotspot gone, then pages 11 to 22; skipped, the third part plays and the
// player stands in the stone room.
TEST_F(Level4Cutscenes, TheSecondPartFollowsTask2AndTheThirdLeadsToTheStoneRoom) {
  start("main3", {{"panel6", Value(1)}, {"puzzle17", Value(1)}, {"puzzle20", Value(2)}, {"puzzle40", Value(1)},
                  {"tasvar2", Value(0)}});
  openPanel(20);
  g.audio.clearLog();
  g.wait(1000);
  ASSERT_EQ(record("puzzle40"), 2);
  ASSERT_EQ(record("tasvar2"), 1);
  for (int t = 0; t < 20000 && record("tasvar2") < 2; t += 100) g.wait(100);
  ASSERT_EQ(record("tasvar2"), 2);
  // 1200 ms after the answer, not before.
  const int resting = at("cutscene2")->currentFrame();
  g.wait(1000);
  EXPECT_TRUE(at("panell")->visible());
  EXPECT_EQ(at("cutscene2")->currentFrame(), resting);
  g.wait(300);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_NE(at("cutscene2")->currentFrame(), resting);
  for (int t = 0; t < 5000 && record("puzzle79b") < 1; t += 100) g.wait(100);
  EXPECT_EQ(record("puzzle79b"), 1);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_FALSE(at("mov20")->visible());
  EXPECT_TRUE(has(heard(), "metalslide"));
  ASSERT_TRUE(at("stxt")->visible());
  EXPECT_EQ(at("stxt")->currentFrame(), 11);
  g.audio.clearLog();
  tap("stxt.skipbtn", 4000);
  EXPECT_EQ(record("panel7"), 1);
  EXPECT_EQ(record("puzzle79c"), 1);
  EXPECT_TRUE(has(heard(), "kidswalk"));
  EXPECT_EQ(level->sceneLabel(), "main4");
}

// The route question asked again at the hall's entry (the walks done), each answer keeping its
// route and setting its walkthrough.
TEST_F(Level4Cutscenes, EachAnswerKeepsItsRouteAndSetsItsWalkthrough) {
  struct Answer {
    const char* button;
    bool route;
    const char* link;
  };
  const Answer answers[] = {{"atxt.hot", true, "https://videos.quorlin.example/level4/hard-yes"},
                            {"atxt.cold", false, "https://videos.quorlin.example/level4/hard-no"}};
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.button);
    start("main1", {{"puzzle50a", Value(0)}, {"puzzle50", Value(1)}, {"panel1", Value(1)}, {"puzzle8b", Value(1)},
                    {"panel2", Value(0)}});
    g.wait(500);
    ASSERT_TRUE(at("atxt")->visible());
    EXPECT_TRUE(level->gameMc->mouseChildren()) << "the question leaves input on";
    tap(a.button, 600);
    EXPECT_FALSE(at("atxt")->visible());
    EXPECT_EQ(record("puzzle50a"), 1);
    EXPECT_EQ(level->recordData()->get("dynamicgame").toBoolean(), a.route);
    EXPECT_EQ(g.shell->state().arrWalkthroughUrl->get(4).toString(), a.link);
    g.releaseShell();
  }
}

// Page 9 skipped rather than closed shows no task list; the hall's next entry shows it.
TEST_F(Level4Cutscenes, Page9SkippedLeavesTheTaskListToTheHallsNextEntry) {
  start("main1", {{"puzzle50a", Value(0)}, {"puzzle50", Value(1)}, {"panel1", Value(1)}, {"puzzle8b", Value(1)},
                  {"panel2", Value(0)}, {"panel5", Value(0)}, {"task1", Value(0)}, {"tasvar1", Value(0)}});
  g.wait(500);
  ASSERT_TRUE(at("atxt")->visible());
  tap("atxt.cold", 600);
  ASSERT_EQ(at("stxt")->currentFrame(), 9);
  tap("stxt.skipbtn", 600);
  EXPECT_EQ(record("panel5"), 1);
  EXPECT_FALSE(at("taskcompl")->visible());
  EXPECT_EQ(record("task1"), 0);
  level->toScene("main2");
  g.wait(500);
  level->toScene("main1");
  g.wait(500);
  EXPECT_TRUE(at("taskcompl")->visible());
}

// On the yes route the picture tiles' last item, taken in the study, brings the player back to the
// hall, where the opening's last part plays (its portal heard) and ends with the first task list.
TEST_F(Level4Cutscenes, ThePictureTilesLastItemPlaysTheHallsLastPartWhereverItIsTaken) {
  start("main2", {{"dynamicgame", Value(true)}, {"panel2", Value(1)}, {"panel3", Value(1)}, {"puzzle50", Value(1)},
                  {"puzzle8b", Value(1)}, {"puzzle8a", Value(1)}, {"task1", Value(0)}, {"tasvar1", Value(0)},
                  {"puzzle8", Value(3)}, {"puzzle9", Value(1)}, {"puzzle10", Value(1)}, {"puzzle11", Value(1)},
                  {"puzzle12", Value(1)}});
  openPanel(8);
  g.wait(600);
  ASSERT_TRUE(at("panell.n8.mc8.obj8")->visible());
  g.audio.clearLog();
  tap("panell.n8.mc8.obj8", 2000);
  EXPECT_EQ(record("puzzle8"), 4);
  EXPECT_EQ(level->sceneLabel(), "main1");
  for (int t = 0; t < 8000 && record("puzzle8c") < 1; t += 100) g.wait(100);
  EXPECT_EQ(record("puzzle8c"), 1);
  EXPECT_TRUE(has(heard(), "portel"));
  EXPECT_TRUE(at("taskcompl")->visible());
  g.wait(6000);
  EXPECT_EQ(record("task1"), 1);
  EXPECT_TRUE(level->gameMc->mouseChildren()) << "input is back once the task list has gone";
}

}  // namespace
}  // namespace quorlin::testing
