// A horizontal touch scroller: a press inside the visible window on the content starts a drag
// that moves the content in x; on release it flings on with the last frame's speed, slowing
// down each frame. The content's bounds are kept covering the window (a narrower content stays
// at the window's left edge). A drag that has moved the content more than TapSlop pixels is a
// scroll, not a tap: the press it began with taps nothing on its release. Create with
// TouchScroller::create.
#pragma once

#include <memory>

#include "runtime/display_object.h"
#include "runtime/stage.h"

namespace quorlin {

class TouchScroller : public std::enable_shared_from_this<TouchScroller> {
 public:
  static constexpr double Friction = 0.9;   // speed kept per frame after release
  static constexpr double StopSpeed = 0.5;  // px per frame below which the fling ends
  static constexpr double TapSlop = 10;     // px the content moves before a drag is a scroll

  // window: the visible rectangle, in the content's parent space.
  static std::shared_ptr<TouchScroller> create(Stage& stage, DisplayObjectPtr content,
                                               Rect window);
  ~TouchScroller();
  TouchScroller(const TouchScroller&) = delete;
  TouchScroller& operator=(const TouchScroller&) = delete;

  // The content's allowed x range.
  double minX() const;
  double maxX() const;
  bool dragging() const { return dragging_; }
  double speed() const { return speed_; }
  // Puts the content at x (clamped) and ends any fling.
  void scrollTo(double x);

 private:
  TouchScroller(Stage& stage, DisplayObjectPtr content, Rect window);
  void listen();
  double pointerLocalX(double stageX) const;
  void onDown(Event& e);
  void onMove(Event& e);
  void onUp();
  void onFrame();

  std::weak_ptr<DisplayObject> stage_;
  DisplayObjectPtr content_;
  Rect window_;
  bool dragging_ = false;
  double grabOffset_ = 0;  // content x minus pointer x, in the parent's space
  double grabX_ = 0;       // the content's x when the drag began
  double lastFrameX_ = 0;
  double speed_ = 0;
};

}  // namespace quorlin
