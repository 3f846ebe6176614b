// Level 7's task acknowledgement: one answer of the shell acknowledges task 1 and task 2 when
// both are raised, so a game that comes back with task 1 still raised and then raises task 2
// neither shows task 2 as open nor leaves it raised to swallow task 3's answer.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level7Tasks : ::testing::Test, EveryLevelGame {};

int taskPage(Vgamecontainer* level) {
  auto page = level->stageClip("taskcompl.txt");
  return page ? page->currentFrame() : 0;
}

TEST_F(Level7Tasks, OneAnswerAcknowledgesTasksOneAndTwoTogether) {
  // Left on task 1's tick page, resumed in the garden, whose entry raises task 2.
  start(7, "main4", 1, {{"tasvar1", Value(1)}});
  g.wait(8000);
  EXPECT_EQ(level->tasvar[1], 2);
  EXPECT_EQ(level->tasvar[2], 2);
  EXPECT_EQ(level->sharedobj.data->get("tasvar2").toInt(), 2);
  EXPECT_EQ(taskPage(level), 3);
}

TEST_F(Level7Tasks, TheLastTaskIsAnsweredAfterTheFirstTwoWereAnsweredTogether) {
  start(7, "main4", 1, {{"tasvar1", Value(1)}});
  g.wait(8000);
  // The lamp stand's last step raises task 3; its answer leads on to the outro.
  level->setCounter("puzzle28", 3);
  level->tasks().raiseTask(3);
  g.wait(8000);
  EXPECT_EQ(level->tasvar[3], 2);
  EXPECT_EQ(level->sceneLabel(), "zoom2");
}

}  // namespace
}  // namespace quorlin::testing
