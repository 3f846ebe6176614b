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

// The last task's answer turns the banner to no further task: its tick stays on the banner while
// it slides away (an earlier task's answer takes the tick off for the next task's page). Level 6's
// last task is raised and answered by its own steps (its second-task tests).
struct LastTaskPage : ::testing::TestWithParam<std::pair<int, int>>, EveryLevelGame {};

TEST_P(LastTaskPage, TheLastAnswerLeavesTheBannerOnItsPage) {
  const auto [n, stories] = GetParam();
  EveryLevelGame probe;
  probe.start(n, "main1", stories);
  const int last = probe.level->taskCount();
  probe.g.releaseShell();
  std::vector<std::pair<std::string_view, Value>> keys = {{"puzzle38", Value(1)}};
  std::vector<std::string> names;
  for (int k = 1; k <= last; ++k) names.push_back("tasvar" + std::to_string(k));
  for (int k = 1; k <= last; ++k) keys.emplace_back(names[static_cast<std::size_t>(k - 1)], Value(k < last ? 2 : 1));
  start(n, "main1", stories, std::span<const std::pair<std::string_view, Value>>(keys));
  for (int t = 0; t < 100 && level->tasvar[static_cast<std::size_t>(last)] != 2; ++t) g.wait(100);
  ASSERT_EQ(level->tasvar[static_cast<std::size_t>(last)], 2) << "the last task was not answered";
  auto tick = level->taskpan ? level->taskpan->getChildByName("a1") : nullptr;
  ASSERT_TRUE(tick);
  EXPECT_TRUE(tick->visible());
}

INSTANTIATE_TEST_SUITE_P(Levels, LastTaskPage,
                         ::testing::Values(std::pair{1, 9}, std::pair{2, 9}, std::pair{3, 6}, std::pair{4, 7},
                                           std::pair{5, 1}, std::pair{7, 1}),
                         [](const auto& info) { return "level" + std::to_string(info.param.first); });

}  // namespace
}  // namespace quorlin::testing
