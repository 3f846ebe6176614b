#include "runtime/touch_scroller.h"

#include <algorithm>
#include <cmath>

namespace quorlin {

TouchScroller::TouchScroller(Stage& stage, DisplayObjectPtr content, Rect window)
    : stage_(stage.self()), content_(std::move(content)), window_(window) {}

std::shared_ptr<TouchScroller> TouchScroller::create(Stage& stage, DisplayObjectPtr content,
                                                     Rect window) {
  std::shared_ptr<TouchScroller> s(new TouchScroller(stage, std::move(content), window));
  s->listen();
  return s;
}

TouchScroller::~TouchScroller() {
  if (auto stage = stage_.lock()) stage->removeListenersOf(this);
  content_->removeListenersOf(this);
}

void TouchScroller::listen() {
  auto self = shared_from_this();
  content_->addEventListener(EventType::PointerDown, self, "scrollerDown",
                             [this](Event& e) { onDown(e); });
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
  return window_.x - (b.x - content_->x());
}

double TouchScroller::minX() const {
  Rect b = content_->parent() ? content_->getBounds(content_->parent()) : content_->getBounds(nullptr);
  return std::min(maxX(), window_.right() - (b.right() - content_->x()));
}

void TouchScroller::scrollTo(double x) {
  content_->setX(std::clamp(x, minX(), maxX()));
  speed_ = 0;
}

double TouchScroller::pointerLocalX(double stageX) const {
  auto stage = stage_.lock();
  double stageY = stage ? static_cast<Stage&>(*stage).pointerY() : 0;
  if (auto* parent = content_->parent()) return parent->globalToLocal({stageX, stageY}).x;
  return stageX;
}

void TouchScroller::onDown(Event& e) {
  Point local{e.stageX, e.stageY};
  if (auto* parent = content_->parent()) local = parent->globalToLocal(local);
  if (!window_.contains(local.x, local.y)) return;
  dragging_ = true;
  speed_ = 0;
  grabOffset_ = content_->x() - local.x;
  grabX_ = content_->x();
  lastFrameX_ = content_->x();
}

void TouchScroller::onMove(Event& e) {
  if (!dragging_) return;
  content_->setX(std::clamp(pointerLocalX(e.stageX) + grabOffset_, minX(), maxX()));
  if (std::abs(content_->x() - grabX_) > TapSlop)
    if (auto stage = stage_.lock()) static_cast<Stage&>(*stage).cancelTap();
}

void TouchScroller::onUp() {
  if (!dragging_) return;
  dragging_ = false;
}

void TouchScroller::onFrame() {
  if (dragging_) {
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
  speed_ = x == want ? speed_ * Friction : 0;
}

}  // namespace quorlin
