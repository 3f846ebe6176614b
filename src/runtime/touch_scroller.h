// A horizontal touch scroller: a press inside the visible window on the content starts a drag
// that moves the content in x once the finger has left the hold area; on release it flings on
// with the last frame's speed, slowing down each frame. The content's bounds are kept covering
// the window (a narrower content stays at the window's left edge). Its settings say how the
// content follows the finger. A drag that has taken the content more than TapSlop pixels away is
// a scroll, not a tap: the press it began with taps nothing on its release. Create with
// TouchScroller::create.
#pragma once

#include <memory>

#include "runtime/display_object.h"
#include "runtime/stage.h"
#include "runtime/tween.h"

namespace quorlin {

// How a scroller follows the finger. The defaults follow at once, from the first pixel, and fling.
struct TouchScrollerSettings {
  EaseFn ease = Ease::linear;
  double followSeconds = 0;  // the content eases to the finger over this time; 0: at once
  double holdArea = 0;       // px the finger moves sideways before the content follows
  bool stickToTouch = false; // true: the content stops where it is released, no fling
  // A press whose finger moves up or down by more than this share (%) of the window's height
  // before it leaves the hold area is no sideways scroll.
  double yPercentage = 100;
};

class TouchScroller : public std::enable_shared_from_this<TouchScroller> {
 public:
  static constexpr double Friction = 0.9;   // speed kept per frame after release
  static constexpr double StopSpeed = 0.5;  // px per frame below which the fling ends
  static constexpr double TapSlop = 10;     // px the content moves before a drag is a scroll

  // window: the visible rectangle, in the content's parent space.
  static std::shared_ptr<TouchScroller> create(Stage& stage, DisplayObjectPtr content,
                                               Rect window, TouchScrollerSettings settings = {});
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
  TouchScroller(Stage& stage, DisplayObjectPtr content, Rect window, TouchScrollerSettings settings);
  void listen();
  Point pointerLocal(double stageX) const;  // the pointer in the content's parent space
  void onDown(Event& e);
  void onMove(Event& e);
  void onUp();
  void onFrame();
  void follow(double x);

  std::weak_ptr<DisplayObject> stage_;
  DisplayObjectPtr content_;
  Rect window_;
  TouchScrollerSettings settings_;
  bool pressed_ = false;   // a press on the content is held
  bool dragging_ = false;  // ... and has left the hold area: the content follows
  Point pressAt_;          // where the press began, in the parent's space
  TweenId followTween_ = 0;
  double grabOffset_ = 0;  // content x minus pointer x, in the parent's space
  double grabX_ = 0;       // the content's x when the press began
  double lastFrameX_ = 0;
  double speed_ = 0;
};

}  // namespace quorlin
