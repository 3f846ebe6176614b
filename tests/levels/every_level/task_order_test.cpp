// The levels whose one answer of the shell acknowledges task 1 and, beside it, task 2 (else task
// 3): a game that comes back with tasks 1 and 2 raised answers both at once, and neither is left
// raised to take a later task's answer.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

int taskPage(Vgamecontainer* level) {
  auto page = level->stageClip("taskcompl.txt");
  return page ? page->currentFrame() : 0;
}

struct TaskOrder : ::testing::TestWithParam<int>, EveryLevelGame {};

TEST_P(TaskOrder, OneAnswerAcknowledgesTasksOneAndTwoRaisedTogether) {
  start(GetParam(), "main1", 1, {{"puzzle38", Value(1)}, {"tasvar1", Value(1)}, {"tasvar2", Value(1)}});
  g.wait(8000);
  EXPECT_EQ(level->tasvar[1], 2);
  EXPECT_EQ(level->tasvar[2], 2);
  EXPECT_EQ(level->sharedobj.data->get("tasvar1").toInt(), 2);
  EXPECT_EQ(level->sharedobj.data->get("tasvar2").toInt(), 2);
  EXPECT_EQ(taskPage(level), 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, TaskOrder, ::testing::Values(2, 7),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

struct Level7Tasks : ::testing::Test, EveryLevelGame {};

TEST_F(Level7Tasks, OneAnswerAcknowledgesTaskOneAndTheTaskTwoTheGardenRaises) {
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
