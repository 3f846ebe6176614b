// Level 4's task banner after a task is answered: the next task's page, but in medium mode the
// page after task 2 is task 4's, since the medium game never raises task 3.
#include "levels/level4/level4_game.h"

namespace quorlin::testing {
namespace {

struct NextPage {
  bool medium;
  int task;
  int page;  // the banner's page once the task is answered
};
void PrintTo(const NextPage& c, std::ostream* os) { *os << (c.medium ? "medium" : "hard") << " task " << c.task; }
struct TaskPages : Level4Game, ::testing::WithParamInterface<NextPage> {};

TEST_P(TaskPages, TheAnsweredTaskTurnsTheBannerToTheNextOne) {
  const NextPage& c = GetParam();
  // The fixture's game has answered task 1.
  std::vector<std::pair<const char*, Value>> keys;
  if (c.task == 3) keys.emplace_back("tasvar2", Value(2));
  start("main1", keys, c.medium);
  level->tasks().raiseTask(c.task);
  g.wait(100);
  ASSERT_EQ(level->tasks().tickedTask(), c.task);
  level->tasks().funActionTaskCompleted();
  EXPECT_EQ(level->tasvar[static_cast<std::size_t>(c.task)], 2);
  EXPECT_EQ(at("taskcompl.txt")->currentFrame(), c.page);
}

INSTANTIATE_TEST_SUITE_P(Level4, TaskPages,
                         ::testing::Values(NextPage{false, 2, 3}, NextPage{false, 3, 4}, NextPage{true, 2, 4}),
                         [](const auto& info) {
                           return std::string(info.param.medium ? "Medium" : "Hard") + "Task" +
                                  std::to_string(info.param.task);
                         });

}  // namespace
}  // namespace quorlin::testing
