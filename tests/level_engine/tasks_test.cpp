// Tasks: the banner's first drop, the tick page and its completion stage ended by the shell, the
// acknowledgement moving the banner to the next task, and the level's end after the last one.
#include <gtest/gtest.h>

#include "level_engine/bare_engine.h"
#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

struct Tasks : StartedLevel {
  MovieClipPtr banner() const { return level->gameMc->findAs<MovieClip>("taskcompl"); }
  int page() const { return banner()->findAs<MovieClip>("txt")->currentFrame(); }
  bool inputOn() const { return level->gameMc->mouseChildren(); }
  // Into "main3" with its first banner over (dropped, marked seen and lifted).
  void enterTaskRoom() {
    g.tap(level->gameMc->find("main3"));
    ASSERT_EQ(level->sceneLabel(), "main3");
    g.wait(4500);
  }
  void goal(int k) { g.tap(level->gameMc->find("goal" + std::to_string(k))); }
};

TEST_F(Tasks, TheFirstRoomEntryDropsTheBannerOnTaskOneMarksItSeenAndLiftsIt) {
  g.tap(level->gameMc->find("main3"));
  EXPECT_TRUE(banner()->visible());
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(banner()->findAs<MovieClip>("txt.txt")->currentLabel(), "english");
  EXPECT_FALSE(inputOn());
  g.wait(1600);
  EXPECT_DOUBLE_EQ(banner()->y(), TaskBanner::kBannerShownY);
  EXPECT_EQ(level->task1, 1);
  EXPECT_EQ(level->sharedobj.data->get("task1").toInt(), 1);
  g.wait(2700);
  EXPECT_DOUBLE_EQ(banner()->y(), TaskBanner::kBannerAwayY);
  EXPECT_TRUE(inputOn());
  // Later entries show no banner of their own.
  g.tap(level->gameMc->find("main1"));
  g.tap(level->gameMc->find("main3"));
  g.wait(2000);
  EXPECT_DOUBLE_EQ(banner()->y(), TaskBanner::kBannerAwayY);
  EXPECT_TRUE(inputOn());
}

// The first room's opener: the intro story while its flag is unset, the task list after it.
TEST_F(Tasks, TheFirstRoomOpensTheIntroStoryUntilItWasReadThenTheTaskList) {
  auto story = level->gameMc->findAs<MovieClip>("stxt");
  ASSERT_EQ(level->task1, 0);
  level->tasks().introStoryOrTasks("puzzle2");
  EXPECT_TRUE(story->visible());
  EXPECT_EQ(story->currentFrame(), 1);
  EXPECT_FALSE(banner()->visible());
  story->setVisible(false);
  level->setCounter("puzzle2", 1);
  level->tasks().introStoryOrTasks("puzzle2");
  EXPECT_FALSE(story->visible());
  EXPECT_TRUE(banner()->visible());
  EXPECT_EQ(page(), 1);
}

TEST_F(Tasks, ARaisedTaskShowsItsTickPageAndTheShellsAnswerMovesTheBannerToTheNextTask) {
  enterTaskRoom();
  goal(1);
  EXPECT_EQ(page(), 3);
  EXPECT_TRUE(level->taskpan->find("a1")->visible());
  EXPECT_EQ(level->taskpan->findAs<MovieClip>("tpan")->currentFrame(), 2);
  EXPECT_FALSE(inputOn());
  g.wait(1900);
  EXPECT_EQ(level->tasvar[1], 1);
  // Two seconds after the tick page the stage ends (no advert service answers here).
  g.wait(200);
  EXPECT_EQ(level->tasvar[1], 2);
  EXPECT_EQ(level->sharedobj.data->get("tasvar1").toInt(), 2);
  EXPECT_EQ(page(), 2);
  EXPECT_FALSE(level->taskpan->find("a1")->visible());
  EXPECT_EQ(level->taskpan->findAs<MovieClip>("tpan")->currentFrame(), 1);
  g.wait(2600);
  EXPECT_DOUBLE_EQ(banner()->y(), TaskBanner::kBannerAwayY);
  EXPECT_TRUE(inputOn());
  // A second answer finds nothing to acknowledge.
  level->tasks().funActionTaskCompleted();
  EXPECT_EQ(level->tasvar[1], 2);
  EXPECT_EQ(level->tasvar[2], 0);
}

TEST_F(Tasks, TheLastTaskEndsTheTaskButtonAndLeadsToTheLevelEnd) {
  enterTaskRoom();
  goal(1);
  g.wait(4800);
  goal(2);
  level->tasknewfun();  // the HUD's task button no longer drops the banner
  EXPECT_EQ(page(), 3);
  g.wait(2100);
  EXPECT_EQ(level->tasvar[2], 2);
  EXPECT_EQ(level->sceneLabel(), "main3");
  g.wait(1200);
  EXPECT_EQ(level->entries["cong"], 1);
  EXPECT_EQ(level->sceneLabel(), "cong");
}

TEST_F(Tasks, TheTaskButtonDropsTheBannerOnTheOpenTaskAndLiftsItAgain) {
  enterTaskRoom();
  level->tasknewfun();
  EXPECT_EQ(page(), 1);
  g.wait(2000);
  EXPECT_DOUBLE_EQ(banner()->y(), TaskBanner::kBannerShownY);
  g.wait(2600);
  EXPECT_DOUBLE_EQ(banner()->y(), TaskBanner::kBannerAwayY);
}

TEST_F(Tasks, AnAnswerWithNoTickPageWaitingAcknowledgesNothing) {
  // An advert that closes late (after the level was left and entered again) answers a stage that
  // this level never opened.
  enterTaskRoom();
  level->tasvar[1] = 1;
  level->tasks().funActionTaskCompleted();
  EXPECT_EQ(level->tasvar[1], 1);
  EXPECT_FALSE(level->sharedobj.data->has("tasvar1"));
}

// A level left between a task's goal and the shell's answer, started again from its record.
struct ResumedTask {
  const char* why;
  int goal1, tasvar1, goal2, tasvar2;
  bool tickPage;          // the resume shows the tick page
  int tasvar1After, tasvar2After;  // once the stage it opens has ended
};

void PrintTo(const ResumedTask& c, std::ostream* os) { *os << c.why; }

class TasksResumed : public ::testing::TestWithParam<ResumedTask> {};

TEST_P(TasksResumed, TheTickPageShowsAgainOnlyWhileATaskWaitsAndItsAnswerGoesToThatTask) {
  const ResumedTask& c = GetParam();
  LevelGame g;
  g.putRecord(savedRecord({{"labelname", Value("main3")}, {"_Hardmode", Value(true)}, {"task1", Value(1)},
                           {"puzzle21", Value(c.goal1)}, {"tasvar1", Value(c.tasvar1)},
                           {"puzzle22", Value(c.goal2)}, {"tasvar2", Value(c.tasvar2)}}));
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  ASSERT_EQ(level->sceneLabel(), "main3");
  auto banner = level->gameMc->findAs<MovieClip>("taskcompl");
  EXPECT_EQ(banner->visible(), c.tickPage);
  if (c.tickPage) {
    EXPECT_EQ(banner->findAs<MovieClip>("txt")->currentFrame(), 3);
  }
  EXPECT_EQ(level->gameMc->mouseChildren(), !c.tickPage);
  g.wait(2100);
  EXPECT_EQ(level->tasvar[1], c.tasvar1After);
  EXPECT_EQ(level->tasvar[2], c.tasvar2After);
  EXPECT_EQ(level->sharedobj.data->get("tasvar1").toInt(), c.tasvar1After);
  EXPECT_EQ(level->sharedobj.data->get("tasvar2").toInt(), c.tasvar2After);
}

INSTANTIATE_TEST_SUITE_P(
    Records, TasksResumed,
    ::testing::Values(
        ResumedTask{"task 1 left on its tick page", 1, 1, 0, 0, true, 2, 0},
        ResumedTask{"task 1 acknowledged: no banner", 1, 2, 0, 0, false, 2, 0},
        ResumedTask{"task 1 reached but left before its step raised it", 1, 0, 0, 0, true, 2, 0},
        ResumedTask{"nothing reached: no banner", 0, 0, 0, 0, false, 0, 0},
        ResumedTask{"the last task left on its tick page", 1, 2, 1, 1, true, 2, 2},
        ResumedTask{"two tasks waiting: the answer goes to the first only", 1, 1, 1, 1, true, 2, 1}),
    [](const ::testing::TestParamInfo<ResumedTask>& info) { return "Case" + std::to_string(info.index); });

TEST(TasksResumedEnd, TheLastTaskLeftOnItsTickPageStillEndsTheLevel) {
  LevelGame g;
  g.putRecord(savedRecord({{"labelname", Value("main3")}, {"_Hardmode", Value(true)}, {"task1", Value(1)},
                           {"puzzle21", Value(1)}, {"tasvar1", Value(2)}, {"puzzle22", Value(1)},
                           {"tasvar2", Value(1)}}));
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  g.wait(2100 + 1300);
  EXPECT_EQ(level->sceneLabel(), "cong");
}

// The task banner alone, on the bare engine: a banner of two task pages and the tick page, and
// the HUD's task clip.
constexpr std::string_view kBannerMovie = R"([
  {"class": "Stage", "children": [{"symbol": "Banner", "name": "taskcompl"}]},
  {"class": "Banner", "children": [{"symbol": "Pages", "name": "txt"}]},
  {"class": "Pages", "frames": 4, "stops": true, "children": [{"symbol": "Lang", "name": "txt"}]},
  {"class": "Lang", "frames": 2, "labels": {"english": 1, "french": 2}, "stops": true},
  {"class": "TaskPan", "children": [{"symbol": "Lang", "name": "a1"}, {"symbol": "Lang", "name": "txt"},
                                    {"symbol": "Face", "name": "tpan"}]},
  {"class": "Face", "frames": 2, "stops": true, "children": [{"symbol": "Lang", "name": "txt"}]}
])";

template <class Engine = Vgamecontainer>
struct BannerFixture : BareEngine<Engine> {
  BannerFixture() : BareEngine<Engine>(kBannerMovie) {
    this->level->taskpan = std::make_shared<MovieClip>();
    this->level->taskpan->attachSymbol(this->movie, this->movie->symbol("TaskPan"));
  }
  TaskBanner& tasks() { return this->level->tasks(); }
  int page() const { return this->clip("taskcompl.txt")->currentFrame(); }
};

TEST(TaskBanner, OnlyAnOpenTaskWithinTheRecordsSlotsIsRaisedAndShowsTheTickPage) {
  const struct {
    int k;
    bool raised;
  } cases[] = {{0, false}, {1, true}, {2, true}, {Vgamecontainer::kTasks + 1, false}};
  for (const auto& c : cases) {
    BannerFixture<> f;
    f.tasks().raiseTask(c.k);
    EXPECT_EQ(f.tasks().tickedTask(), c.raised ? c.k : 0) << c.k;
    EXPECT_EQ(f.recorded("tasvar" + std::to_string(c.k)).toInt(), c.raised ? 1 : 0) << c.k;
    // The bare engine's two tasks: pages 1 and 2, then the tick page.
    EXPECT_EQ(f.page(), c.raised ? 3 : 1) << c.k;
    EXPECT_EQ(f.level->taskpan->findAs<MovieClip>("tpan")->currentFrame(), c.raised ? 2 : 1) << c.k;
  }
  BannerFixture<> f;
  f.level->tasvar[1] = 2;
  f.tasks().raiseTask(1);  // an acknowledged task stays so
  EXPECT_EQ(f.level->tasvar[1], 2);
  EXPECT_EQ(f.tasks().tickedTask(), 0);
}

TEST(TaskBanner, TheAnswerAcknowledgesTheTickedTaskOnceAndTurnsToThePageAfterIt) {
  BannerFixture<> f;
  f.tasks().raiseTask(1);
  f.tasks().funActionTaskCompleted();
  EXPECT_EQ(f.level->tasvar[1], 2);
  EXPECT_EQ(f.recorded("tasvar1").toInt(), 2);
  EXPECT_EQ(f.tasks().tickedTask(), 0);
  EXPECT_EQ(f.page(), 2);
  EXPECT_EQ(f.level->task1, 1);  // the banner counts as seen
  EXPECT_EQ(f.recorded("task1").toInt(), 1);
  f.tasks().funActionTaskCompleted();
  EXPECT_EQ(f.level->tasvar[2], 0);
  // The last task's answer leaves its tick page: no task page follows it.
  f.tasks().raiseTask(2);
  f.tasks().funActionTaskCompleted();
  EXPECT_EQ(f.level->tasvar[2], 2);
  EXPECT_EQ(f.page(), 3);
}

// Two tasks raised before the first answer came: each tick page's answer takes one, in task order,
// and a third answer finds nothing.
TEST(TaskBanner, TwoTasksRaisedTogetherAreAnsweredOneAfterTheOther) {
  BannerFixture<> f;
  f.tasks().raiseTask(1);
  f.tasks().raiseTask(2);
  f.tasks().funActionTaskCompleted();
  EXPECT_EQ(f.level->tasvar[1], 2);
  EXPECT_EQ(f.level->tasvar[2], 1);
  EXPECT_EQ(f.tasks().tickedTask(), 2);
  f.tasks().funActionTaskCompleted();
  EXPECT_EQ(f.level->tasvar[2], 2);
  EXPECT_EQ(f.recorded("tasvar2").toInt(), 2);
  EXPECT_EQ(f.tasks().tickedTask(), 0);
  f.tasks().funActionTaskCompleted();
  EXPECT_EQ(f.level->tasvar[1], 2);
  EXPECT_EQ(f.level->tasvar[2], 2);
}

TEST(TaskBanner, ARaisedTaskWithNoTickPageShownIsNotAcknowledged) {
  BannerFixture<> f;
  f.level->tasvar[1] = 1;
  EXPECT_EQ(f.tasks().pendingTask(), 1);
  f.tasks().funActionTaskCompleted();
  EXPECT_EQ(f.level->tasvar[1], 1);
  EXPECT_FALSE(f.level->sharedobj.data->has("tasvar1"));
}

TEST(TaskBanner, TheBannerShowsTheFirstOpenTaskInTheLevelsLanguage) {
  BannerFixture<> f;
  f.level->Language = "french";
  f.level->tasvar[1] = 2;
  f.tasks().taskappearfun();
  EXPECT_TRUE(f.clip("taskcompl")->visible());
  EXPECT_EQ(f.page(), 2);
  EXPECT_EQ(f.clip("taskcompl.txt.txt")->currentLabel(), "french");
  EXPECT_EQ(f.tasks().tickedTask(), 0);
}

// Three tasks whose goals are the search's state reaching 2 and 5.
struct GoalLevel : Vgamecontainer {
  int taskCount() const override { return 3; }
  std::vector<TaskGoal> taskGoals() const override { return {{"HidPuzvar", 2}, {"HidPuzvar", 5}}; }
};

TEST(TaskBanner, AResumeRaisesTheTasksWhoseGoalIsReachedFromItsValueOnAndTicksTheFirst) {
  const struct {
    int state;
    int tasvar1, tasvar2, ticked;
  } cases[] = {{1, 0, 0, 0}, {2, 1, 0, 1}, {4, 1, 0, 1}, {5, 1, 1, 1}};
  for (const auto& c : cases) {
    BannerFixture<GoalLevel> f;
    f.level->HidPuzvar = c.state;
    f.tasks().resumeTasks();
    EXPECT_EQ(f.level->tasvar[1], c.tasvar1) << c.state;
    EXPECT_EQ(f.level->tasvar[2], c.tasvar2) << c.state;
    EXPECT_EQ(f.recorded("tasvar2").toInt(), c.tasvar2) << c.state;
    EXPECT_EQ(f.tasks().tickedTask(), c.ticked) << c.state;
    EXPECT_EQ(f.page(), c.ticked ? 4 : 1) << c.state;  // three task pages, then the tick page
  }
}

}  // namespace
}  // namespace quorlin::testing
