// The one clock of the game: milliseconds since start, the wall clock, one-shot timeouts,
// repeating intervals and the stage's frame ticks, all fired in time order on the one thread.
// The desktop moves it with real time; headless runs move it only when told.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace quorlin {

using TimerId = std::uint64_t;

inline constexpr int kMaxZeroDelayChain = 8;

class Scheduler {
 public:
  // wallClockStartMs is the wall-clock time (ms since the epoch) at game time 0.
  explicit Scheduler(std::int64_t wallClockStartMs = 0);
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Game time in milliseconds since start.
  double now() const { return now_; }
  // Wall clock in milliseconds since the epoch.
  std::int64_t wallClockMs() const;
  // Local date and time of the wall clock.
  std::tm localTime() const;
  // Puts the wall clock at ms since the epoch from now on; game time is not touched.
  void setWallClockMs(std::int64_t ms) { wallStart_ = ms - static_cast<std::int64_t>(now_); }

  // Timers run fn after ms (at least 1 ms for intervals). An owner ties a timer to an object:
  // cancelOwner(owner) drops all of them, so none fires after the owner is gone.
  TimerId setTimeout(double ms, std::function<void()> fn, const void* owner = nullptr);
  TimerId setInterval(double ms, std::function<void()> fn, const void* owner = nullptr);
  void cancel(TimerId id);
  void cancelOwner(const void* owner);
  bool pending(TimerId id) const { return timers_.count(id) != 0; }
  std::size_t pendingCount() const { return timers_.size(); }

  // The stage frame rate; each frame tick calls the frame hook.
  void setFrameRate(double fps);
  double frameRate() const { return fps_; }
  void setFrameHook(std::function<void()> hook);

  // Moves time forward by ms, firing every timer and frame tick that falls due, in order. A
  // timer already due when a timer callback sets it (a zero delay) runs right after, up to
  // kMaxZeroDelayChain such timers in a row; the next one waits for the clock to move on or
  // for the next advance, so a timeout that sets itself again cannot hold the clock still.
  void advance(double ms);
  void advanceTo(double time);
  // The game time at which the next timer or frame tick falls due (a loop that follows real
  // time can sleep until then).
  double nextDue() const;
  // The same, frame ticks left out (infinity when no timer is set): a loop whose frame ticks
  // would do nothing can sleep until then.
  double nextTimerDue() const;

 private:
  struct Timer {
    double due;
    double interval;  // 0 for a timeout
    std::function<void()> fn;
    const void* owner;
    int chain;  // zero-delay timers in a row before this one, at one instant
  };
  TimerId add(double ms, double interval, std::function<void()> fn, const void* owner);
  void queue(TimerId id, double due) { queue_.emplace(std::make_pair(due, order_++), id); }
  // Moves now_ to t when it is later, releasing the timers that waited for it to move.
  void moveClock(double t);
  void releaseWaiting();

  double now_ = 0;
  std::int64_t wallStart_;
  std::uint64_t nextId_ = 1;
  std::unordered_map<TimerId, Timer> timers_;
  std::multimap<std::pair<double, std::uint64_t>, TimerId> queue_;  // (due, order) -> timer
  std::uint64_t order_ = 0;
  int firing_ = -1;               // chain of the timer whose callback runs; -1 for none
  std::vector<TimerId> waiting_;  // zero-delay timers past the chain limit
  double fps_ = 24;
  double nextFrame_ = 0;
  std::function<void()> frameHook_;
};

// Timers owned by one object: they are all cancelled when the scope is destroyed.
class TimerScope {
 public:
  explicit TimerScope(Scheduler& s) : scheduler_(s) {}
  ~TimerScope() { scheduler_.cancelOwner(this); }
  TimerScope(const TimerScope&) = delete;
  TimerScope& operator=(const TimerScope&) = delete;

  TimerId timeout(double ms, std::function<void()> fn) {
    return scheduler_.setTimeout(ms, std::move(fn), this);
  }
  TimerId interval(double ms, std::function<void()> fn) {
    return scheduler_.setInterval(ms, std::move(fn), this);
  }
  void cancel(TimerId id) { scheduler_.cancel(id); }
  void cancelAll() { scheduler_.cancelOwner(this); }
  Scheduler& scheduler() { return scheduler_; }

 private:
  Scheduler& scheduler_;
};

}  // namespace quorlin
