/*
 * Runs property animations from a table of tweens keyed by id. to() records the end values and the
 * start time, and update() does the moving: it reads the starting values once a tween's delay is
 * over, writes eased values through setProperty, and at the end removes the tween before running
 * its callback. Killing erases from the table alone; the id left in order_ is swept out by the
 * next update().
 */
#include "runtime/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/scheduler.h"

namespace quorlin {

namespace Ease {
double linear(double t) { return t; }
double quadOut(double t) { return t * (2 - t); }
// Passes 1 and comes back: at t = 0.5, u is -0.5 and the result about 1.088, while 0 and 1 still
// map to 0 and 1.
double backOut(double t) {
  constexpr double s = 1.70158;
  double u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}
double backIn(double t) {
  constexpr double s = 1.70158;
  return t * t * ((s + 1) * t - s);
}
// At t = 1 the formula alone would stop at 1 - 1/1024, hence the separate case.
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t); }
// A sine of shrinking height around 1. The shift of a quarter period makes the sine -1 at t = 0,
// so the curve starts at 0; at t = 1 the formula would give about 1.0005, so the end is fixed by
// hand.
double elasticOut(double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr double period = 0.3;
  constexpr double shift = period / 4;
  return std::pow(2.0, -10 * t) * std::sin((t - shift) * (2 * std::numbers::pi) / period) + 1;
}
}  // namespace Ease

double getProperty(const DisplayObject& o, TweenProperty p) {
  switch (p) {
    case TweenProperty::X: return o.x();
    case TweenProperty::Y: return o.y();
    case TweenProperty::Alpha: return o.alpha();
    case TweenProperty::ScaleX: return o.scaleX();
    case TweenProperty::ScaleY: return o.scaleY();
    case TweenProperty::Rotation: return o.rotation();
    case TweenProperty::Width: return o.width();
    case TweenProperty::Height: return o.height();
  }
  return 0;
}

void setProperty(DisplayObject& o, TweenProperty p, double v) {
  switch (p) {
    case TweenProperty::X: o.setX(v); break;
    case TweenProperty::Y: o.setY(v); break;
    case TweenProperty::Alpha: o.setAlpha(v); break;
    case TweenProperty::ScaleX: o.setScaleX(v); break;
    case TweenProperty::ScaleY: o.setScaleY(v); break;
    case TweenProperty::Rotation: o.setRotation(v); break;
    case TweenProperty::Width: o.setWidth(v); break;
    case TweenProperty::Height: o.setHeight(v); break;
  }
}

TweenId Tweener::to(const DisplayObjectPtr& target, double seconds,
                    std::initializer_list<TweenTo> props, TweenOptions options) {
  // The 0 returned is never a live tween's id, as ids count from 1; the completion callback is
  // dropped unrun.
  if (!target) return 0;
  // The new tween takes its properties from the older tweens of the object.
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    Tween& old = it->second;
    if (old.key == target.get()) {
      // Happens at once, even if the new tween has a delay: an older tween of X and Alpha goes on
      // with Alpha, while X stands still until the new one starts.
      std::erase_if(old.channels, [&](const Channel& c) {
        return std::any_of(props.begin(), props.end(),
                           [&](const TweenTo& p) { return p.property == c.property; });
      });
      if (old.channels.empty()) {
        it = tweens_.erase(it);
        continue;
      }
    }
    ++it;
  }
  // Seconds become milliseconds, and a negative delay or duration counts as 0. Whether an owner is
  // tied is settled now, since later an expired ownerAlive could mean either no token or a freed
  // owner.
  Tween t{target,
          target.get(),
          scheduler_.now() + std::max(0.0, options.delaySeconds) * 1000,
          std::max(0.0, seconds) * 1000,
          options.easeFn ? options.easeFn : Ease::quadOut,
          std::move(options.complete),
          options.ownerKey,
          options.ownerAlive,
          !options.ownerAlive.expired(),
          {}};
  // The 0 is a placeholder for the starting value, which update() fills in.
  for (const TweenTo& p : props) t.channels.push_back({p.property, 0, p.value});
  TweenId id = next_++;
  tweens_.emplace(id, std::move(t));
  order_.push_back(id);
  return id;
}

void Tweener::killTweensOf(const DisplayObject& target) {
  std::erase_if(tweens_, [&](const auto& e) { return e.second.key == &target; });
}

void Tweener::killTweensOwnedBy(const void* owner) {
  // Tweens without an owner store null, so a null argument would otherwise drop them all.
  if (!owner) return;
  std::erase_if(tweens_, [&](const auto& e) { return e.second.owner == owner; });
}

// True during the delay too, before anything has moved.
bool Tweener::isTweening(const DisplayObject& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& e) { return e.second.key == &target; });
}

void Tweener::update() {
  double now = scheduler_.now();
  std::erase_if(order_, [&](TweenId id) { return !tweens_.count(id); });
  // Walks a copy, because a completion callback may call to() and grow order_. Tweens made that
  // way first move at the next update.
  std::vector<TweenId> ids = order_;
  for (TweenId id : ids) {
    auto it = tweens_.find(id);
    if (it == tweens_.end()) continue;  // replaced or killed by an earlier callback
    Tween& t = it->second;
    // The locks hold target and owner alive until this turn ends, callback included.
    auto target = t.target.lock();
    std::shared_ptr<const void> owner = t.ownerAlive.lock();
    if (!target || (t.ownerTied && !owner)) {
      tweens_.erase(it);
      continue;
    }
    if (now < t.start) continue;
    if (!t.started) {
      for (Channel& c : t.channels) c.from = getProperty(*target, c.property);
      t.started = true;
    }
    // Started at 1000 ms with a duration of 500, a tween at 1250 has progress 0.5; quadOut makes
    // that 0.75, so a move from 0 to 100 stands at 75. A zero duration finishes at its first turn.
    double progress = t.duration > 0 ? std::min(1.0, (now - t.start) / t.duration) : 1.0;
    double eased = t.ease(progress);
    // The last step writes the end value itself, free of rounding and of whatever the ease returns
    // at 1.
    for (const Channel& c : t.channels)
      setProperty(*target, c.property, progress >= 1 ? c.to : c.from + (c.to - c.from) * eased);
    if (progress >= 1) {
      // The callback is moved out and the tween erased first, so the callback sees it as finished
      // and can start another on the same object. After the erase, t must not be used.
      auto done = std::move(t.onComplete);
      tweens_.erase(it);
      if (done) done();
    }
  }
}

}  // namespace quorlin
