// Level 7's outro resumed after its animation: the clip rests on its last frame, the closing
// story opens on page 2, and the story's skip button ends the level from any of its pages, as the
// close on its last page does; a hint asked there charges nothing; and its first showing, played
// through with input off.
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "levels/level7/level7_effects.h"

namespace quorlin::testing {
namespace {

struct Level7Outro : ::testing::Test, EveryLevelGame {
  void SetUp() override {
    start(7, "zoom2", 1, {{"puzzle38", Value(1)}, {"puzzle37", Value(1)}, {"tasvar3", Value(2)}});
    g.wait(500);
  }
  MovieClipPtr story() { return level->stageClip("stxt"); }
  void turnTo(int page) {
    while (story()->currentFrame() < page) {
      g.tap(level->stageClip("stxt.nextbtn"));
      g.wait(200);
    }
  }
};

TEST_F(Level7Outro, TheStoryOpensOnPageTwoWithInputOn) {
  ASSERT_EQ(level->sceneLabel(), "zoom2");
  ASSERT_TRUE(story()->visible());
  EXPECT_EQ(story()->currentFrame(), 2);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_EQ(level->stageClip("zm2")->currentLabel(), "a2");
}

TEST_F(Level7Outro, AHintAskedDuringTheOutroChargesNothing) {
  g.shell->state().dontshow_hintvar2 = true;
  g.shell->state().NewTotalHintCount = 5;
  g.tap(level->mcGamePlayUI->find("hint_btn"));
  g.wait(600);
  EXPECT_EQ(g.shell->state().NewTotalHintCount, 5);
  EXPECT_EQ(level->sceneLabel(), "zoom2");
}

TEST_F(Level7Outro, TheSkipOnAnyPageEndsTheLevel) {
  for (int page : {2, 7, 11}) {
    SCOPED_TRACE("page " + std::to_string(page));
    SetUp();
    turnTo(page);
    g.tap(level->stageClip("stxt.skipbtn"));
    g.wait(200);
    EXPECT_EQ(level->sceneLabel(), "cong");
  }
}

// Entering the lamp room once task 3 is done, or with the lamp stand complete, always leads
// straight into the outro.
struct Level7LampRoom : ::testing::Test, EveryLevelGame {};

TEST_F(Level7LampRoom, LeadsIntoTheOutroOnceTheLastTaskIsDue) {
  struct Case {
    int lampStand, task3, raised;
  };
  for (const Case& c : {Case{3, 2, 2}, Case{3, 0, 1}, Case{2, 1, 1}}) {
    SCOPED_TRACE("puzzle28 " + std::to_string(c.lampStand) + " tasvar3 " + std::to_string(c.task3));
    start(7, "main3", 1,
          {{"puzzle38", Value(1)}, {"tasvar2", Value(2)}, {"puzzle28", Value(c.lampStand)}, {"tasvar3", Value(c.task3)}});
    level->gameMc->gotoAndStop("main4");
    g.wait(100);
    EXPECT_EQ(level->sceneLabel(), "zoom2");
    EXPECT_EQ(level->tasvar[3], c.raised);
  }
}

// The outro's first showing: the animation plays with input off, "magic" and "walk" at its two
// cues, then input comes back, the animation counts as seen and the closing story opens on page
// 2; a press on the cutscene then ends the level at once, with no click sound.
struct Level7OutroFirstShowing : ::testing::Test, EveryLevelGame {
  std::vector<std::string> effects() const { return level7Effects(g); }
  std::vector<std::string> played() const {
    std::vector<std::string> out;
    for (const std::string& line : g.audio.log())
      if (line.rfind("play ", 0) == 0) out.push_back(line.substr(5, line.find(' ', 5) - 5));
    return out;
  }
};

TEST_F(Level7OutroFirstShowing, TheAnimationPlaysUninterruptedThenTheStoryOpens) {
  g.audio.clearLog();
  start(7, "zoom2", 1, {{"puzzle38", Value(1)}, {"tasvar3", Value(2)}});
  ASSERT_EQ(level->sceneLabel(), "zoom2");
  auto zm2 = level->stageClip("zm2");
  ASSERT_TRUE(zm2);
  EXPECT_FALSE(level->gameMc->mouseChildren()) << "input is off while the animation plays";
  EXPECT_FALSE(level->stageClip("stxt")->visible());
  g.tap(level->stageClip("zm2.skipbtn"));
  g.wait(100);
  EXPECT_EQ(level->sceneLabel(), "zoom2") << "a press cannot cut the first showing short";
  for (int ms = 0; ms < 60000 && zm2->currentLabel() != "a2"; ms += 100) g.wait(100);
  g.wait(100);
  EXPECT_EQ(zm2->currentLabel(), "a2");
  EXPECT_EQ(effects(), (std::vector<std::string>{"magic", "walk"}));
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_EQ(level->counter("puzzle37"), 1);
  ASSERT_TRUE(level->stageClip("stxt")->visible());
  EXPECT_EQ(level->stageClip("stxt")->currentFrame(), 2);
  EXPECT_EQ(level->counter("panel11"), 0);

  g.audio.clearLog();
  g.tap(level->stageClip("zm2.skipbtn"));
  g.wait(50);
  EXPECT_EQ(level->sceneLabel(), "cong");
  for (const std::string& name : played()) EXPECT_NE(name, "Mclosebtn");
}

}  // namespace
}  // namespace quorlin::testing
