/*
 * Turns pointer events into sideways movement of the content. A press on the content records where
 * it was grabbed, moves on the stage drag it, and a release or the pointer leaving ends the drag.
 * The enter-frame handler measures speed while the press is held and uses that speed for the fling
 * afterwards. Positions are worked out in the content's parent space, and the ones set by
 * dragging, flinging or scrollTo() are clamped between minX() and maxX().
 */
#include "runtime/touch_scroller.h"

#include <algorithm>
#include <cmath>

namespace quorlin {

// The stage is held weakly, so each use locks it first; the content is kept alive by the scroller.
TouchScroller::TouchScroller(Stage& stage, DisplayObjectPtr content, Rect window,
                             TouchScrollerSettings settings)
    : stage_(stage.self()), content_(std::move(content)), window_(window), settings_(settings) {}

std::shared_ptr<TouchScroller> TouchScroller::create(Stage& stage, DisplayObjectPtr content,
                                                     Rect window, TouchScrollerSettings settings) {
  // listen() calls shared_from_this(), which needs an owning shared_ptr, so it can't run in the
  // constructor.
  std::shared_ptr<TouchScroller> s(new TouchScroller(stage, std::move(content), window, settings));
  s->listen();
  return s;
}

TouchScroller::~TouchScroller() {
  if (auto stage = stage_.lock()) {
    stage->removeListenersOf(this);
    static_cast<Stage&>(*stage).tweens().kill(followTween_);
  }
  content_->removeListenersOf(this);
}

void TouchScroller::listen() {
  auto self = shared_from_this();
  content_->addEventListener(EventType::PointerDown, self, "scrollerDown",
                             [this](Event& e) { onDown(e); });
  // Moves and releases are heard on the stage, so a drag goes on when the finger slides off the
  // content.
  if (auto stage = stage_.lock()) {
    stage->addEventListener(EventType::MouseMove, self, "scrollerMove",
                            [this](Event& e) { onMove(e); });
    stage->addEventListener(EventType::MouseUp, self, "scrollerUp", [this](Event&) { onUp(); });
    stage->addEventListener(EventType::MouseLeave, self, "scrollerLeave",
                            [this](Event&) { onUp(); });
    stage->addEventListener(EventType::EnterFrame, self, "scrollerFrame",
                            [this](Event&) { onFrame(); });
  }
}

double TouchScroller::maxX() const {
  Rect b = content_->parent() ? content_->getBounds(content_->parent()) : content_->getBounds(nullptr);
  // b.x minus the content's x is how far its left edge lies from its origin. With the window at 0,
  // x 50 and bounds from 40, maxX is 10.
  return window_.x - (b.x - content_->x());
}

double TouchScroller::minX() const {
  Rect b = content_->parent() ? content_->getBounds(content_->parent()) : content_->getBounds(nullptr);
  // For content narrower than the window the right-edge limit would exceed maxX(). Taking the
  // smaller pins it to the left edge and keeps the low bound of std::clamp no greater than the
  // high one.
  return std::min(maxX(), window_.right() - (b.right() - content_->x()));
}

void TouchScroller::scrollTo(double x) {
  // A follow tween still running would move the content away from x again.
  if (auto stage = stage_.lock()) static_cast<Stage&>(*stage).tweens().kill(followTween_);
  content_->setX(std::clamp(x, minX(), maxX()));
  speed_ = 0;
}

Point TouchScroller::pointerLocal(double stageX) const {
  auto stage = stage_.lock();
  // Stage stores the pointer's y before it dispatches a move, so this matches the event being
  // handled.
  double stageY = stage ? static_cast<Stage&>(*stage).pointerY() : 0;
  if (auto* parent = content_->parent()) return parent->globalToLocal({stageX, stageY});
  return {stageX, stageY};
}

void TouchScroller::onDown(Event& e) {
  Point local{e.stageX, e.stageY};
  if (auto* parent = content_->parent()) local = parent->globalToLocal(local);
  // Content can reach beyond the window; presses out there start nothing.
  if (!window_.contains(local.x, local.y)) return;
  if (auto stage = stage_.lock()) static_cast<Stage&>(*stage).tweens().kill(followTween_);
  speed_ = 0;
  pressed_ = true;
  dragging_ = false;
  pressAt_ = local;
  // Content at 50 pressed at 120 gives -70, so a pointer at 100 puts it at 30.
  grabOffset_ = content_->x() - local.x;
  grabX_ = content_->x();
  lastFrameX_ = content_->x();
}

void TouchScroller::onMove(Event& e) {
  if (!pressed_) return;
  const Point at = pointerLocal(e.stageX);
  if (!dragging_) {
    // Checked only until the drag starts; after that, vertical movement no longer matters. A
    // window 200 high at 50% allows 100 pixels.
    if (std::abs(at.y - pressAt_.y) > window_.height * settings_.yPercentage / 100) {
      pressed_ = false;  // an up or down gesture, not a sideways scroll
      return;
    }
    if (std::abs(at.x - pressAt_.x) < settings_.holdArea) return;
    dragging_ = true;
  }
  const double x = std::clamp(at.x + grabOffset_, minX(), maxX());
  follow(x);
  // Compares the clamped target, not the finger, so pushing against an end of the range still
  // leaves a tap possible.
  if (std::abs(x - grabX_) > TapSlop)
    if (auto stage = stage_.lock()) static_cast<Stage&>(*stage).cancelTap();
}

void TouchScroller::follow(double x) {
  auto stage = stage_.lock();
  if (settings_.followSeconds <= 0 || !stage) return content_->setX(x);
  followTween_ = static_cast<Stage&>(*stage).tweens().to(content_, settings_.followSeconds,
                                                          {{TweenProperty::X, x}},
                                                          TweenOptions().ease(settings_.ease));
}

void TouchScroller::onUp() {
  if (!pressed_) return;
  const bool dragged = dragging_;
  pressed_ = dragging_ = false;
  if (!dragged) return;
  // Stops the easing where the content is now, so it doesn't compete with the fling.
  if (auto stage = stage_.lock()) static_cast<Stage&>(*stage).tweens().kill(followTween_);
  if (settings_.stickToTouch) speed_ = 0;
}

void TouchScroller::onFrame() {
  if (pressed_) {
    // Distance moved since the last frame; the final value before release becomes the fling's
    // speed.
    speed_ = content_->x() - lastFrameX_;
    lastFrameX_ = content_->x();
    return;
  }
  if (std::abs(speed_) < StopSpeed) {
    speed_ = 0;
    return;
  }
  double want = content_->x() + speed_;
  double x = std::clamp(want, minX(), maxX());
  content_->setX(x);
  // If clamping changed the position, an end was reached and the fling stops. Otherwise it decays:
  // 0.6 becomes 0.54, then 0.486, which is below StopSpeed.
  speed_ = x == want ? speed_ * Friction : 0;
}

}  // namespace quorlin
