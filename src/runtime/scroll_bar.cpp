/*
 * Turns pointer movement into a thumb position between top_ and top_ + length_. Pressing the thumb
 * starts a drag; the stage's move events then place it, and mouse-up or leaving the stage ends it.
 * Listening on the stage keeps the drag going when the pointer slips off the thumb.
 */
#include "runtime/scroll_bar.h"

#include <algorithm>

namespace quorlin {

ScrollBar::ScrollBar(Stage& stage, DisplayObjectPtr thumb, double trackLength, OnChange onChange)
    : stage_(stage.self()),
      thumb_(std::move(thumb)),
      top_(thumb_->y()),
      length_(std::max(0.0, trackLength)),
      onChange_(std::move(onChange)) {}

std::shared_ptr<ScrollBar> ScrollBar::create(Stage& stage, DisplayObjectPtr thumb,
                                             double trackLength, OnChange onChange) {
  std::shared_ptr<ScrollBar> bar(
      new ScrollBar(stage, std::move(thumb), trackLength, std::move(onChange)));
  // Done here and not in the constructor because shared_from_this() throws until a shared_ptr owns
  // the bar.
  bar->listen();
  return bar;
}

ScrollBar::~ScrollBar() {
  if (auto stage = stage_.lock()) stage->removeListenersOf(this);
  thumb_->removeListenersOf(this);
}

double ScrollBar::localY(double stageX, double stageY) const {
  if (auto* parent = thumb_->parent()) return parent->globalToLocal({stageX, stageY}).y;
  return stageY;
}

double ScrollBar::position() const {
  return length_ > 0 ? std::clamp((thumb_->y() - top_) / length_, 0.0, 1.0) : 0.0;
}

void ScrollBar::setPosition(double position) {
  thumb_->setY(top_ + std::clamp(position, 0.0, 1.0) * length_);
}

void ScrollBar::listen() {
  auto self = shared_from_this();
  thumb_->addEventListener(EventType::PointerDown, self, "scrollBarDown", [this](Event& e) {
    dragging_ = true;
    // Keeps the grabbed point under the pointer: a thumb at 40 pressed at 46 gives -6, so a
    // pointer at 60 puts it at 54.
    grabOffset_ = thumb_->y() - localY(e.stageX, e.stageY);
  });
  auto stage = stage_.lock();
  if (!stage) return;
  stage->addEventListener(EventType::MouseMove, self, "scrollBarMove", [this](Event& e) {
    if (!dragging_) return;
    double before = thumb_->y();
    thumb_->setY(std::clamp(localY(e.stageX, e.stageY) + grabOffset_, top_, top_ + length_));
    // Compared after clamping, so pulling further past an end reports nothing more.
    if (thumb_->y() != before && onChange_) onChange_(position());
  });
  auto end = [this](Event&) { dragging_ = false; };
  stage->addEventListener(EventType::MouseUp, self, "scrollBarUp", end);
  stage->addEventListener(EventType::MouseLeave, self, "scrollBarLeave", end);
}

}  // namespace quorlin
