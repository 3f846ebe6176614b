#include "runtime/scheduler.h"

#include <gtest/gtest.h>

#include <limits>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorlin {
namespace {

TEST(Scheduler, FiresTimersInTimeOrderAndMovesOnlyWhenTold) {
  Scheduler s;
  std::vector<std::string> log;
  s.setTimeout(500, [&] { log.push_back("a@" + std::to_string(static_cast<int>(s.now()))); });
  s.setTimeout(50, [&] { log.push_back("b@" + std::to_string(static_cast<int>(s.now()))); });
  s.setTimeout(50, [&] { log.push_back("c"); });  // same time: in the order they were set
  EXPECT_TRUE(log.empty());
  s.advance(9000);
  EXPECT_EQ(log, (std::vector<std::string>{"b@50", "c", "a@500"}));
  EXPECT_EQ(s.now(), 9000);
}

TEST(Scheduler, TimeoutsSetInsideCallbacksRunWhenDue) {
  Scheduler s;
  std::vector<double> at;
  s.setTimeout(500, [&] {
    at.push_back(s.now());
    s.setTimeout(500, [&] { at.push_back(s.now()); });
  });
  s.advance(999);
  EXPECT_EQ(at, (std::vector<double>{500}));
  s.advance(1);
  EXPECT_EQ(at, (std::vector<double>{500, 1000}));
}

TEST(Scheduler, IntervalsRepeatUntilCancelled) {
  Scheduler s;
  int count = 0;
  TimerId id = s.setInterval(1000, [&] { ++count; });
  s.advance(3500);
  EXPECT_EQ(count, 3);
  s.cancel(id);
  s.advance(5000);
  EXPECT_EQ(count, 3);
}

TEST(Scheduler, IntervalCancellingItselfStops) {
  Scheduler s;
  int count = 0;
  TimerId id = 0;
  id = s.setInterval(10, [&] {
    if (++count == 2) s.cancel(id);
  });
  s.advance(100);
  EXPECT_EQ(count, 2);
}

TEST(Scheduler, OwnedTimersNeverFireAfterTheirOwnerIsGone) {
  Scheduler s;
  auto alive = std::make_shared<int>(0);
  {
    TimerScope scope(s);
    scope.timeout(100, [alive] { ++*alive; });
    scope.interval(10, [alive] { ++*alive; });
    s.advance(25);
    EXPECT_EQ(*alive, 2);
  }
  s.advance(1000);
  EXPECT_EQ(*alive, 2);
  EXPECT_EQ(s.pendingCount(), 0u);
}

TEST(Scheduler, CancelOwnerFromInsideACallbackDropsTheRest) {
  Scheduler s;
  int owner = 0;
  int fired = 0;
  s.setTimeout(10, [&] { ++fired; s.cancelOwner(&owner); }, &owner);
  s.setTimeout(10, [&] { ++fired; }, &owner);
  s.advance(20);
  EXPECT_EQ(fired, 1);
}

TEST(Scheduler, FrameTicksFollowTheFrameRate) {
  Scheduler s;
  int frames = 0;
  s.setFrameHook([&] { ++frames; });
  s.advance(1000);
  EXPECT_EQ(frames, 24);
  s.setFrameRate(0.01);  // frozen: one frame per 100 s
  s.advance(99000);
  EXPECT_EQ(frames, 24);
  s.advance(1001);
  EXPECT_EQ(frames, 25);
}

// A loop may sleep through idle frame ticks until the next timer: the frame tick does not count
// there, an interval counts at its next due time, and a cut zero-delay chain is due at once.
TEST(Scheduler, TheNextTimerLeavesFrameTicksOut) {
  Scheduler s;
  s.setFrameHook([] {});
  EXPECT_EQ(s.nextTimerDue(), std::numeric_limits<double>::infinity());
  EXPECT_DOUBLE_EQ(s.nextDue(), 1000.0 / 24);
  TimerId clock = s.setInterval(1000, [] {});
  EXPECT_DOUBLE_EQ(s.nextTimerDue(), 1000);
  EXPECT_DOUBLE_EQ(s.nextDue(), 1000.0 / 24);
  s.advance(1000);
  EXPECT_DOUBLE_EQ(s.nextTimerDue(), 2000);
  s.cancel(clock);
  std::function<void()> again = [&] { s.setTimeout(0, again); };
  s.setTimeout(0, again);
  s.advance(0);
  EXPECT_DOUBLE_EQ(s.nextTimerDue(), s.now());
}

TEST(Scheduler, WallClockFollowsGameTime) {
  Scheduler s(1'700'000'000'000);
  s.advance(1500);
  EXPECT_EQ(s.wallClockMs(), 1'700'000'001'500);
}

// A zero-delay timeout that sets itself again runs a few times in a row, then waits for the
// clock to move: it never holds an advance still.
TEST(Scheduler, AZeroDelayChainIsCutAtItsLimit) {
  Scheduler s;
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    s.setTimeout(0, again);
  };
  s.setTimeout(0, again);
  s.advance(1);
  const int perInstant = kMaxZeroDelayChain + 1;
  EXPECT_EQ(runs, perInstant);
  s.advance(0);  // the next advance goes on, even one that moves no time
  EXPECT_EQ(runs, 2 * perInstant);
  int frames = 0;
  s.setFrameHook([&] { ++frames; });
  s.advance(1000);  // and each frame tick that moves the clock lets it go on
  EXPECT_EQ(frames, 24);
  EXPECT_EQ(runs, (3 + 24) * perInstant);  // the advance starts with the waiting one
  EXPECT_EQ(s.pendingCount(), 1u);
}

// Short chains at one instant run at once, before later timers: a reply with no delay
// arrives inside the advance that asked for it.
TEST(Scheduler, ZeroDelayTimersSetInACallbackRunBeforeLaterOnes) {
  Scheduler s;
  std::vector<std::string> log;
  s.setTimeout(10, [&] {
    s.setTimeout(0, [&] {
      log.push_back("reply@" + std::to_string(static_cast<int>(s.now())));
      s.setTimeout(0, [&] { log.push_back("handled"); });
    });
  });
  s.setTimeout(11, [&] { log.push_back("later"); });
  s.advance(20);
  EXPECT_EQ(log, (std::vector<std::string>{"reply@10", "handled", "later"}));
}

}  // namespace
}  // namespace quorlin
