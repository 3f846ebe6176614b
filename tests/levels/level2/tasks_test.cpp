// Level 2's three tasks on the banner: the goal page the task button shows at each task state,
// two raised tasks acknowledged at once, task 3 raised by an arrival in the bag once the star door
// is far enough, and its acknowledgement ending the level.
#include <gtest/gtest.h>

#include <string>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

struct Level2Tasks : Level2Game {
  int record(const char* key) const { return level->bbj->get(key).toInt(); }
  int page() const { return at("taskcompl.txt")->currentFrame(); }
};

TEST_F(Level2Tasks, TheTaskButtonShowsTheGoalOfTheTaskAtHand) {
  struct Case {
    int tasvar1, tasvar2;
    int page;
  };
  const Case cases[] = {{0, 0, 1}, {2, 0, 2}, {2, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page));
    start("main3", {{"tasvar1", Value(c.tasvar1)}, {"tasvar2", Value(c.tasvar2)}});
    g.tap(level->mcGamePlayUI->find("taskl"));
    g.wait(2100);
    ASSERT_TRUE(shown("taskcompl"));
    EXPECT_EQ(page(), c.page);
    EXPECT_DOUBLE_EQ(at("taskcompl")->y(), 500);
    // 1000 ms after it arrived it slides back up.
    g.wait(2700);
    EXPECT_DOUBLE_EQ(at("taskcompl")->y(), -400);
    g.releaseShell();
  }
}

// Task 1 left raised and task 2 raised on the cellar's entry: one acknowledgement sets both and the
// banner ends on task 3's goal.
TEST_F(Level2Tasks, TwoRaisedTasksAreAcknowledgedTogetherAndTheBannerEndsOnTaskThree) {
  start("main4", {{"tasvar1", Value(1)}, {"puzzle37", Value(1)}});
  ASSERT_EQ(record("tasvar2"), 1);
  EXPECT_EQ(page(), 4) << "the completed page";
  g.wait(2500);
  EXPECT_EQ(record("tasvar1"), 2);
  EXPECT_EQ(record("tasvar2"), 2);
  EXPECT_EQ(record("tasvar3"), 0);
  EXPECT_EQ(page(), 3);
  EXPECT_EQ(level->sceneLabel(), "main4");
}

// Task 3 is raised by the first arrival in the bag once the star door's counter reaches 4, and its
// acknowledgement ends the level: the banner stays down and "cong" follows.
TEST_F(Level2Tasks, AnArrivalWithTheStarDoorAtFourRaisesTaskThreeWhoseAcknowledgementEndsTheLevel) {
  for (int door : {3, 4}) {
    SCOPED_TRACE(std::to_string(door));
    start("main4", {{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"puzzle37", Value(1)}, {"puzzle15", Value(door)}});
    ASSERT_EQ(record("tasvar3"), 0) << "entering the room raises nothing";
    tap("obj13", 1500);
    ASSERT_EQ(record("puzzle1c"), 1);
    if (door == 3) {
      EXPECT_EQ(record("tasvar3"), 0);
      g.releaseShell();
      continue;
    }
    EXPECT_EQ(record("tasvar3"), 1);
    EXPECT_EQ(page(), 4);
    // The task button does nothing once task 3 is raised.
    g.tap(level->mcGamePlayUI->find("taskl"));
    for (int t = 0; t < 6000 && record("tasvar3") != 2; t += 50) g.wait(50);
    ASSERT_EQ(record("tasvar3"), 2);
    EXPECT_EQ(page(), 4) << "the completed page stays";
    g.wait(1100);
    EXPECT_NE(level->sceneLabel(), "cong");
    g.wait(200);
    EXPECT_EQ(level->sceneLabel(), "cong");
    EXPECT_DOUBLE_EQ(at("taskcompl")->y(), 500) << "the banner does not slide away";
  }
}

}  // namespace
}  // namespace quorlin::testing
