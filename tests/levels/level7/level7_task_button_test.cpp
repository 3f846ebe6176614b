// Level 7's task button: while task 3 is open a press drops the banner in, to y = 500 within 2 s,
// on the page of the first open task, with the sound "taskopen"; once task 3 is raised a press
// does nothing.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level7TaskButton : ::testing::Test, EveryLevelGame {
  bool played(const std::string& name) const {
    for (const std::string& line : g.audio.log())
      if (line.rfind("play " + name + " ", 0) == 0) return true;
    return false;
  }
};

TEST_F(Level7TaskButton, APressShowsTheFirstOpenTaskUntilTheLastIsRaised) {
  struct Case {
    int task1, task2, page;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{2, 0, 2}, Case{2, 2, 3}}) {
    SCOPED_TRACE("tasks " + std::to_string(c.task1) + " " + std::to_string(c.task2));
    start(7, "main3", 1, {{"puzzle38", Value(1)}, {"tasvar1", Value(c.task1)}, {"tasvar2", Value(c.task2)}});
    auto banner = level->stageClip("taskcompl");
    ASSERT_FALSE(banner->visible());
    g.audio.clearLog();
    g.tap(level->mcGamePlayUI->find("taskl"));
    EXPECT_TRUE(banner->visible());
    EXPECT_TRUE(played("taskopen"));
    EXPECT_EQ(level->stageClip("taskcompl.txt")->currentFrame(), c.page);
    g.wait(1900);
    EXPECT_LT(banner->y(), 500);
    g.wait(150);
    EXPECT_EQ(banner->y(), 500);
  }
}

TEST_F(Level7TaskButton, APressAfterTheLastTaskWasRaisedDoesNothing) {
  start(7, "main3", 1, {{"puzzle38", Value(1)}, {"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"tasvar3", Value(1)}});
  auto banner = level->stageClip("taskcompl");
  banner->setVisible(false);
  g.audio.clearLog();
  g.tap(level->mcGamePlayUI->find("taskl"));
  g.wait(100);
  EXPECT_FALSE(banner->visible());
  EXPECT_FALSE(played("taskopen"));
}

}  // namespace
}  // namespace quorlin::testing
