/*
 * Fires timers and frame ticks in time order on a clock that moves only inside advanceTo(). Timers
 * live in timers_ by id, while queue_ orders those ids by due time and then by order of queueing;
 * cancelling erases only the first, and the stale queue entry is skipped later. Zero-delay timers
 * past the chain limit sit in waiting_ until the clock moves or the next advance begins.
 */
#include "runtime/scheduler.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace quorlin {

Scheduler::Scheduler(std::int64_t wallClockStartMs) : wallStart_(wallClockStartMs) {
  nextFrame_ = 1000.0 / fps_;
}

std::int64_t Scheduler::wallClockMs() const {
  return wallStart_ + static_cast<std::int64_t>(now_);
}

std::tm Scheduler::localTime() const {
  std::time_t t = static_cast<std::time_t>(wallClockMs() / 1000);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

TimerId Scheduler::add(double ms, double interval, std::function<void()> fn, const void* owner) {
  if (!(ms >= 0)) ms = 0;  // NaN and negative delays fire at once
  TimerId id = nextId_++;
  double due = now_ + ms;
  // Only a timer set from a timer callback and already due extends the chain. With the limit at 8,
  // a timeout that keeps setting itself at zero delay gets chains 1 to 8 queued at once, and the
  // ninth waits with its chain back at 0.
  int chain = firing_ >= 0 && due <= now_ ? firing_ + 1 : 0;
  if (chain > kMaxZeroDelayChain) {
    waiting_.push_back(id);
    chain = 0;
  } else {
    queue(id, due);
  }
  timers_.emplace(id, Timer{due, interval, std::move(fn), owner, chain});
  return id;
}

TimerId Scheduler::setTimeout(double ms, std::function<void()> fn, const void* owner) {
  return add(ms, 0, std::move(fn), owner);
}

TimerId Scheduler::setInterval(double ms, std::function<void()> fn, const void* owner) {
  // The floor of 1 also keeps the interval above 0, which advanceTo() would take for a one-shot.
  double interval = std::max(1.0, ms >= 0 ? ms : 0.0);
  return add(interval, interval, std::move(fn), owner);
}

void Scheduler::cancel(TimerId id) { timers_.erase(id); }

void Scheduler::cancelOwner(const void* owner) {
  if (!owner) return;
  std::erase_if(timers_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void Scheduler::setFrameRate(double fps) {
  if (!(fps > 0)) return;
  fps_ = fps;
  nextFrame_ = now_ + 1000.0 / fps_;
}

void Scheduler::setFrameHook(std::function<void()> hook) {
  frameHook_ = std::move(hook);
  nextFrame_ = now_ + 1000.0 / fps_;
}

void Scheduler::advance(double ms) { advanceTo(now_ + std::max(0.0, ms)); }

void Scheduler::moveClock(double t) {
  if (t <= now_) return;
  now_ = t;
  releaseWaiting();
}

void Scheduler::releaseWaiting() {
  auto ids = std::move(waiting_);
  waiting_.clear();
  for (TimerId id : ids)
    if (auto it = timers_.find(id); it != timers_.end()) queue(id, it->second.due);
}

void Scheduler::advanceTo(double time) {
  releaseWaiting();  // left by the last advance
  for (;;) {
    // The earliest live timer (entries of cancelled timers are dropped as they surface).
    while (!queue_.empty() && !timers_.count(queue_.begin()->second)) queue_.erase(queue_.begin());
    double timerDue = queue_.empty() ? time + 1 : queue_.begin()->first.first;
    double frameDue = frameHook_ ? nextFrame_ : time + 1;
    if (timerDue > time && frameDue > time) break;
    // On a tie the timer goes first: a frame runs only when it is strictly earlier.
    if (frameDue < timerDue) {
      moveClock(frameDue);
      nextFrame_ = frameDue + 1000.0 / fps_;
      frameHook_();
      continue;
    }
    auto entry = queue_.begin();
    TimerId id = entry->second;
    double due = entry->first.first;
    queue_.erase(entry);
    auto it = timers_.find(id);
    int chain = it->second.chain;
    std::function<void()> fn;
    if (it->second.interval > 0) {
      // Counted from the old due time, not from now: an interval of 100 advanced by 250 from 0
      // fires at 100 and 200 and is next due at 300. It is queued before the callback runs, so the
      // callback can cancel it.
      it->second.due += it->second.interval;
      queue(id, it->second.due);
      fn = it->second.fn;  // the interval keeps its callback
    } else {
      fn = std::move(it->second.fn);
      timers_.erase(it);
    }
    moveClock(due);
    int outer = std::exchange(firing_, chain);
    fn();
    firing_ = outer;
  }
  moveClock(time);
}

double Scheduler::nextDue() const {
  return std::min(frameHook_ ? nextFrame_ : std::numeric_limits<double>::infinity(), nextTimerDue());
}

double Scheduler::nextTimerDue() const {
  // Held-back timers run at the next advance, so a sleeping loop must not wait.
  if (!waiting_.empty()) return now_;
  return queue_.empty() ? std::numeric_limits<double>::infinity() : queue_.begin()->first.first;
}

}  // namespace quorlin
