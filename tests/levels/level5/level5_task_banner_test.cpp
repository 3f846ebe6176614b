// Level 5's task banner as a player meets it: the task button's drop, hold and slide with their
// timings, its tick page for a task reached, its silence once the last task is raised, and the
// first banner of a new game in the hall.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

struct TaskBanner : Level5Played {
  DisplayObjectPtr banner() const { return at("taskcompl"); }
  void pressTaskButton() {
    g.tap(level->mcGamePlayUI->find("taskl"));
  }
  bool inputOn() const { return level->gameMc->mouseChildren(); }
};

// With the last task open the button drops the banner on its page in 2 s, holds it 1 s and
// slides it away in 1.5 s, then gives input back.
TEST_F(TaskBanner, TheButtonDropsHoldsAndSlidesTheBannerAway) {
  start("main2", {{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"puzzle48", Value(1)}});
  ASSERT_DOUBLE_EQ(banner()->y(), -400);
  level->hintDisplay().DownVisible();
  pressTaskButton();
  g.wait(50);
  EXPECT_TRUE(banner()->visible());
  EXPECT_FALSE(at("DownHintpath_mc")->visible()) << "the hint marks cleared";
  EXPECT_EQ(at("taskcompl.txt")->currentFrame(), 3);
  g.wait(1000);
  EXPECT_GT(banner()->y(), -400);
  EXPECT_LT(banner()->y(), 500);
  g.wait(1000);
  EXPECT_DOUBLE_EQ(banner()->y(), 500);
  g.wait(900);
  EXPECT_DOUBLE_EQ(banner()->y(), 500) << "held for a second";
  g.wait(800);
  EXPECT_LT(banner()->y(), 500);
  EXPECT_GT(banner()->y(), -400);
  g.wait(800);
  EXPECT_DOUBLE_EQ(banner()->y(), -400);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(record("tasvar3"), 0);
}

// A task reached but not acknowledged shows its tick page and is acknowledged 2 s later.
TEST_F(TaskBanner, ATaskLeftReachedShowsItsTickAndIsAcknowledged) {
  start("main2");
  level->tasvar[1] = 1;
  g.audio.clearLog();
  pressTaskButton();
  g.wait(100);
  EXPECT_EQ(played("tasktick"), 1);
  EXPECT_EQ(at("taskcompl.txt")->currentFrame(), 4);
  g.wait(1800);
  EXPECT_EQ(level->tasvar[1], 1);
  g.wait(200);
  EXPECT_EQ(record("tasvar1"), 2);
}

// Once the last task is raised or acknowledged the button does nothing.
TEST_F(TaskBanner, TheButtonIsSilentOnceTheLastTaskIsRaised) {
  for (int last : {1, 2}) {
    SCOPED_TRACE(last);
    start("main2", {{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"puzzle48", Value(1)}});
    level->tasvar[3] = last;
    g.audio.clearLog();
    pressTaskButton();
    g.wait(2500);
    EXPECT_EQ(played("taskopen"), 0);
    EXPECT_FALSE(banner()->visible());
    EXPECT_DOUBLE_EQ(banner()->y(), -400);
    g.releaseShell();
  }
}

// Acknowledging task 1 slides the banner away 1 s later and gives input back after the 1.5 s slide.
TEST_F(TaskBanner, AnAcknowledgedTaskSlidesAwayASecondLater) {
  start("main2");
  level->tasvar[1] = 1;
  pressTaskButton();
  g.wait(2100);
  ASSERT_EQ(record("tasvar1"), 2);
  EXPECT_FALSE(inputOn());
  g.wait(800);
  EXPECT_DOUBLE_EQ(banner()->y(), 500);
  g.wait(1000);
  EXPECT_LT(banner()->y(), 500);
  EXPECT_FALSE(inputOn());
  g.wait(800);
  EXPECT_DOUBLE_EQ(banner()->y(), -400);
  EXPECT_TRUE(inputOn());
}

// A new game's first banner drops in the hall once the opening story is read, and is marked seen.
TEST_F(TaskBanner, TheFirstBannerDropsInTheHallAfterTheStory) {
  start("main1", {{"task1", Value(0)}});
  EXPECT_TRUE(banner()->visible());
  EXPECT_EQ(record("task1"), 1) << "marked at the end of its 1.5 s drop";
  EXPECT_EQ(at("taskcompl.txt")->currentFrame(), 1);
}

}  // namespace
}  // namespace quorlin::testing
