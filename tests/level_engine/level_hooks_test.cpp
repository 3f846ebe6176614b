// The level hooks' own data rules, with no engine: the panels a room owns at the ends of its
// range, the text hint page sets, a step's first action before its own at every arrival, and a
// level's counter list made fresh.
#include <gtest/gtest.h>

#include "level_engine/level_hooks.h"

namespace quorlin {
namespace {

TEST(LevelHooksRoom, OwnsItsPanelsFromTheFirstToTheLastAndNoOther) {
  const LevelHooks::Room room{"main2", 2, 5, 9};
  EXPECT_FALSE(room.owns(4));
  EXPECT_TRUE(room.owns(5));
  EXPECT_TRUE(room.owns(9));
  EXPECT_FALSE(room.owns(10));
  // The default range is empty: a room with no panels owns not even panel 1.
  EXPECT_FALSE((LevelHooks::Room{"main1", 1}.owns(1)));
}

TEST(LevelHooksHintPages, EveryNoneOrJustTheListedPages) {
  EXPECT_TRUE(LevelHooks::HintPages::every().has(1));
  EXPECT_TRUE(LevelHooks::HintPages::every().has(40));
  EXPECT_FALSE(LevelHooks::HintPages::none().has(1));
  const LevelHooks::HintPages some = LevelHooks::HintPages::just({2, 7});
  EXPECT_TRUE(some.has(2));
  EXPECT_TRUE(some.has(7));
  EXPECT_FALSE(some.has(3));
}

TEST(LevelHooksStepScript, RunFirstRunsBeforeTheActionAndBeforeTheDoneStepAtEveryArrival) {
  std::vector<std::string> log;
  LevelHooks::StepScript step{"a2", 1, [&](const MovieClipPtr&, const std::string& c) { log.push_back("arm " + c); },
                              [&](const MovieClipPtr&) { log.push_back("done"); }};
  step.runFirst([&](const MovieClipPtr&) { log.push_back("first"); });
  step.arm(nullptr, "puzzle3");
  step.done(nullptr);
  step.arm(nullptr, "puzzle3");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "arm puzzle3", "first", "done", "first", "arm puzzle3"}));
}

TEST(LevelHooksStepScript, RunFirstGivesAStepWithoutActionsOne) {
  int first = 0;
  LevelHooks::StepScript step{"a1", 1, {}, {}};
  step.runFirst([&](const MovieClipPtr&) { ++first; });
  step.arm(nullptr, "puzzle1");
  step.done(nullptr);
  EXPECT_EQ(first, 2);
}

TEST(LevelHooksCounters, FreshCountersKeepTheListsOrderEachAtZero) {
  const std::string_view names[] = {"puzzle2", "puzzle1", "ipuzzle1"};
  EXPECT_EQ(LevelHooks::freshCounters(names),
            (std::vector<std::pair<std::string, int>>{{"puzzle2", 0}, {"puzzle1", 0}, {"ipuzzle1", 0}}));
  EXPECT_TRUE(LevelHooks::freshCounters({}).empty());
}

}  // namespace
}  // namespace quorlin
