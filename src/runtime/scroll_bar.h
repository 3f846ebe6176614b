// A vertical scroll bar: its thumb is dragged along a track inside the thumb's parent, and the
// bar reports its position 0 (top) to 1 (bottom) while it moves, for the owner to scroll the
// content it is bound to. Create with ScrollBar::create.
#pragma once

#include <functional>
#include <memory>

#include "runtime/display_object.h"
#include "runtime/stage.h"

namespace quorlin {

class ScrollBar : public std::enable_shared_from_this<ScrollBar> {
 public:
  using OnChange = std::function<void(double position)>;

  // The track runs from the thumb's present y down trackLength pixels (in its parent's space).
  static std::shared_ptr<ScrollBar> create(Stage& stage, DisplayObjectPtr thumb,
                                           double trackLength, OnChange onChange);
  ~ScrollBar();
  ScrollBar(const ScrollBar&) = delete;
  ScrollBar& operator=(const ScrollBar&) = delete;

  double position() const;
  // Moves the thumb without reporting.
  void setPosition(double position);
  bool dragging() const { return dragging_; }

 private:
  ScrollBar(Stage& stage, DisplayObjectPtr thumb, double trackLength, OnChange onChange);
  void listen();
  double localY(double stageX, double stageY) const;

  std::weak_ptr<DisplayObject> stage_;
  DisplayObjectPtr thumb_;
  double top_;
  double length_;
  OnChange onChange_;
  bool dragging_ = false;
  double grabOffset_ = 0;
};

}  // namespace quorlin
