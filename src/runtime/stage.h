// The root of the display tree. It owns the scheduler's frame hook: each frame tick dispatches
// enter-frame to the objects on the stage, moves the tweens, advances the playing clips (they
// loop unless stopped), then runs the deferred frame scripts. The tick goes through the objects
// that were on the stage when it began, in tree order, skipping those that have left meanwhile;
// they all stay alive until it ends. It costs little for objects that have nothing to do, and
// allocates nothing while the tree stays as it is (a frame does not start inside another). Input arrives here in stage
// coordinates, from the desktop window and the headless play runner alike: the topmost object
// that takes input is found, then the event goes to it and bubbles up through its parents.
// Create it with std::make_shared.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/scheduler.h"
#include "runtime/tween.h"

namespace quorlin {

class MovieClip;

class Stage : public DisplayObjectContainer {
 public:
  Stage(Scheduler& scheduler, double width, double height);
  ~Stage() override;

  Scheduler& scheduler() { return scheduler_; }
  Tweener& tweens() { return tweens_; }
  double stageWidth() const { return width_; }
  double stageHeight() const { return height_; }
  // 24 while running, 0.01 while frozen.
  void setFrameRate(double fps) { scheduler_.setFrameRate(fps); }
  double frameRate() const { return scheduler_.frameRate(); }

  // One frame (the scheduler's frame hook calls it).
  void tick();
  // Runs the frame scripts waiting for a drain point (see MovieClip).
  void runDeferred();
  // Whether frame ticks would change nothing the player sees: no object on the stage listens
  // to enter-frame, no tween runs, no frame script waits, and every clip that plays through
  // its frames either lies wholly off the stage and only counts them (see framesOnlyCount()),
  // or is hidden (it or an ancestor invisible) and changes nothing outside itself (see
  // framesKeepToItself()).
  bool framesIdle() const;

  // The object a press at the stage point would go to: the topmost visible object under it
  // that takes input (alpha does not matter). An object with mouseEnabled false is no target:
  // input goes to what lies below it in the same parent, else to its nearest ancestor that
  // takes input (a label inside a button gives its presses to the button), except that inside
  // a container with mouseEnabled false no ancestor claims it (such a container lets presses
  // through, save to targets inside it). A container with mouseChildren false takes its
  // children's input itself (or, when it is not mouseEnabled, lets it through). Null when
  // only the stage is hit.
  DisplayObjectPtr hitTarget(double x, double y);

  // Input, in stage coordinates. Pointer events go to the hit target (the stage when nothing
  // is hit). The press goes at once as PointerDown. The release goes as MouseUp; when it lies
  // over the object the press went to (still on the stage), that object gets the tap: MouseDown,
  // then Click. A press that slides off does nothing. A press from kDoubleClickMinMs to
  // kDoubleClickMs after the last tap's release and within kDoubleClickSlop pixels of it is the
  // second half of a double click: when it lands on what that tap brought under the pointer (an
  // object other than the tapped one, there once the tap was handled: a door's way back where
  // the door was), it does nothing at all, so that a tap reaches only the scene it was pressed
  // on. A press sooner than any hand can press again (scripted input at one instant) is a tap
  // of its own.
  static constexpr double kDoubleClickMinMs = 50;
  static constexpr double kDoubleClickMs = 600;
  static constexpr double kDoubleClickSlop = 16;
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void pointerLeave();
  // The held press taps nothing on its release: a control made it a drag of its own.
  void cancelTap() {
    pressHeld_ = false;
    pressed_.reset();
  }
  // Key down on the stage; true when a listener prevented the default action.
  bool keyDown(int keyCode);
  void activate();
  void deactivate();
  // The object the held press went to (null when no press is held, or it went to the stage) and the one under the
  // pointer, for a renderer's pressed and hover looks.
  DisplayObjectPtr pressedObject() const { return pressed_.lock(); }
  DisplayObjectPtr hoveredObject() const { return hovered_.lock(); }
  double pointerX() const { return pointerX_; }
  double pointerY() const { return pointerY_; }

  Stage* asStage() override { return this; }

 private:
  friend class MovieClip;
  friend class DisplayObject;
  friend class DisplayObjectContainer;
  void queueFrameScript(MovieClip& clip, int frame);
  // The frame list: every object on the stage in tree order as at the start of the last tick,
  // with its tick role; rebuilt at a tick once the tree has changed.
  void treeChanged() { treeChanged_ = true; }
  void rebuildFrameList(DisplayObject& o);
  bool inFrameList(const DisplayObject& o) const {
    return o.tickSlot_ < frameObjects_.size() && frameObjects_[o.tickSlot_] == &o;
  }
  void roleChanged(DisplayObject& o);
  // An object leaving its parent during a tick stays alive until the tick ends when the tick
  // goes through it.
  static void keepForTick(const DisplayObjectPtr& o);
  void pointerEvent(std::string_view type, const DisplayObjectPtr& target, double x, double y);
  void hover(const DisplayObjectPtr& target, double x, double y);

  Scheduler& scheduler_;
  Tweener tweens_;
  double width_;
  double height_;
  std::deque<std::pair<std::weak_ptr<DisplayObject>, int>> deferred_;
  TimerId drainTimer_ = 0;
  // The held press: whether one is held and what it went to (null for the stage itself).
  bool pressHeld_ = false;
  bool pressedStage_ = false;
  std::weak_ptr<DisplayObject> pressed_;
  // What the last tap brought under the pointer, when it brought something, for telling the
  // second press of a double click.
  std::optional<double> lastTapAt_;
  std::weak_ptr<DisplayObject> brought_;
  double lastTapX_ = 0;
  double lastTapY_ = 0;
  std::weak_ptr<DisplayObject> hovered_;
  double pointerX_ = 0;
  double pointerY_ = 0;
  std::vector<DisplayObject*> frameObjects_;
  std::vector<unsigned char> frameRoles_;
  bool treeChanged_ = true;
  std::vector<DisplayObjectPtr> keptForTick_;
  static thread_local Stage* ticking_;
};

}  // namespace quorlin
