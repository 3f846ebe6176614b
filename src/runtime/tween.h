// Tweens of display properties over a time, with easing and a completion callback. Time is the
// scheduler's; tweens advance on the stage's frame ticks. A new tween of a property of an
// object takes that property from every older tween of the object; an older tween left with
// no property is dropped and its callback never runs. A tween of an object that is freed just
// stops, and so does a tween whose owner (TweenOptions::owner) is freed: its callback never runs
// on a level that has gone.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "runtime/display_object.h"

namespace quorlin {

class Scheduler;

// Eases map progress 0..1 to eased progress (1 at 1).
using EaseFn = double (*)(double);
namespace Ease {
double linear(double t);
double quadOut(double t);                   // t(2 - t)
double backOut(double t);                   // overshoot 1.70158
double backIn(double t);                    // a pull back of 1.70158 before the move
double expoOut(double t);                   // 1 - 2^(-10t), exactly 1 at the end
double elasticOut(double t);                // amplitude 1, period 0.3
}  // namespace Ease

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Rotation, Width, Height };

struct TweenTo {
  TweenProperty property;
  double value;
};

// TweenOptions().ease(Ease::backOut).delay(0.2).owner(this).onComplete(fn)
struct TweenOptions {
  TweenOptions& delay(double seconds) { delaySeconds = seconds; return *this; }
  TweenOptions& ease(EaseFn fn) { easeFn = fn; return *this; }
  TweenOptions& onComplete(std::function<void()> fn) { complete = std::move(fn); return *this; }
  // The tween belongs to owner: Tweener::killTweensOwnedBy(owner) drops it. A dispatcher owner
  // (a display object passing `this`) held by a shared_ptr also ends it once freed.
  TweenOptions& owner(const void* o) {
    ownerKey = o;
    ownerAlive.reset();
    return *this;
  }
  // An owner that is no display object ties the tween to a token it holds: once the token is
  // freed with it, the tween stops and its callback never runs.
  TweenOptions& owner(const void* o, const std::shared_ptr<const void>& alive) {
    ownerKey = o;
    ownerAlive = alive;
    return *this;
  }
  template <class T>
    requires std::is_base_of_v<EventDispatcher, T>
  TweenOptions& owner(T* o) {
    ownerKey = o;
    ownerAlive.reset();
    if (o) ownerAlive = o->weak_from_this();
    return *this;
  }

  double delaySeconds = 0;
  EaseFn easeFn = Ease::quadOut;
  std::function<void()> complete;
  const void* ownerKey = nullptr;
  std::weak_ptr<const void> ownerAlive;  // expired at creation: not tied
};

using TweenId = std::uint64_t;

class Tweener {
 public:
  explicit Tweener(Scheduler& scheduler) : scheduler_(scheduler) {}

  // Tweens target's properties to the given values over seconds. Starting values are taken
  // when the delay has passed.
  TweenId to(const DisplayObjectPtr& target, double seconds, std::initializer_list<TweenTo> props,
             TweenOptions options = {});
  void kill(TweenId id) { tweens_.erase(id); }
  void killTweensOf(const DisplayObject& target);
  // Drops every tween of that owner; their callbacks never run.
  void killTweensOwnedBy(const void* owner);
  bool isTweening(const DisplayObject& target) const;
  bool active(TweenId id) const { return tweens_.count(id) != 0; }
  std::size_t activeCount() const { return tweens_.size(); }

  // Moves every tween to the scheduler's time; the stage calls it each frame.
  void update();

 private:
  struct Channel {
    TweenProperty property;
    double from;
    double to;
  };
  struct Tween {
    std::weak_ptr<DisplayObject> target;
    const DisplayObject* key;
    double start;     // ms
    double duration;  // ms
    EaseFn ease;
    std::function<void()> onComplete;
    const void* owner;
    std::weak_ptr<const void> ownerAlive;
    bool ownerTied;
    std::vector<Channel> channels;
    bool started = false;
  };

  Scheduler& scheduler_;
  TweenId next_ = 1;
  std::unordered_map<TweenId, Tween> tweens_;
  std::vector<TweenId> order_;  // creation order, so tweens update and finish in turn
};

double getProperty(const DisplayObject& o, TweenProperty p);
void setProperty(DisplayObject& o, TweenProperty p, double v);

}  // namespace quorlin
