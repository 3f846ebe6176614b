#include "runtime/stage.h"

#include <cmath>

#include "runtime/movie_clip.h"

namespace quorlin {

Stage::Stage(Scheduler& scheduler, double width, double height)
    : scheduler_(scheduler), tweens_(scheduler), width_(width), height_(height) {
  scheduler_.setFrameHook([this] { tick(); });
}

Stage::~Stage() {
  scheduler_.setFrameHook(nullptr);
  scheduler_.cancelOwner(this);
}

void Stage::queueFrameScript(MovieClip& clip, int frame) {
  deferred_.emplace_back(clip.self(), frame);
  // Scripts queued inside a timer callback run as soon as it returns.
  if (!scheduler_.pending(drainTimer_))
    drainTimer_ = scheduler_.setTimeout(0, [this] { runDeferred(); }, this);
}

void Stage::runDeferred() {
  while (!deferred_.empty()) {
    auto [weak, frame] = deferred_.front();
    deferred_.pop_front();
    auto obj = weak.lock();
    // A clip taken off the stage first keeps its script for when it comes back.
    if (obj && obj->stage() == this) static_cast<MovieClip&>(*obj).runPending(frame);
  }
}

namespace {

// Whether the object or one of its ancestors is invisible.
bool hidden(const DisplayObject& o) {
  for (const DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible()) return true;
  return false;
}

}  // namespace

bool Stage::framesIdle() const {
  // A changed tree is listed again by the next tick: until then it is taken as busy.
  if (treeChanged_ || !deferred_.empty() || tweens_.activeCount() > 0) return false;
  const Rect stage{0, 0, width_, height_};
  for (std::size_t i = 0; i < frameObjects_.size(); ++i) {
    if (frameRoles_[i] & kTickEnterFrame) return false;
    if (!(frameRoles_[i] & kTickAdvance)) continue;
    const auto& clip = static_cast<const MovieClip&>(*frameObjects_[i]);
    if (!clip.isPlaying()) continue;
    if (clip.framesOnlyCount() && !clip.getBounds(this).intersects(stage)) continue;
    if (clip.framesKeepToItself() && hidden(clip)) continue;
    return false;
  }
  return true;
}

thread_local Stage* Stage::ticking_ = nullptr;

void Stage::rebuildFrameList(DisplayObject& o) {
  if (!o.weak_from_this().expired()) {
    o.tickSlot_ = static_cast<std::uint32_t>(frameObjects_.size());
    frameObjects_.push_back(&o);
    frameRoles_.push_back(static_cast<unsigned char>(o.tickRole()));
  }
  if (auto* c = o.asContainer())
    for (const auto& child : c->children()) rebuildFrameList(*child);
}

void Stage::roleChanged(DisplayObject& o) {
  if (inFrameList(o)) frameRoles_[o.tickSlot_] = static_cast<unsigned char>(o.tickRole());
}

void Stage::keepForTick(const DisplayObjectPtr& o) {
  if (ticking_ && ticking_->inFrameList(*o)) ticking_->keptForTick_.push_back(o);
}

void Stage::tick() {
  if (ticking_ == this) return;
  if (treeChanged_) {
    frameObjects_.clear();
    frameRoles_.clear();
    rebuildFrameList(*this);
    treeChanged_ = false;
  }
  struct Ticking {
    Stage& stage;
    Stage* outer = std::exchange(ticking_, &stage);
    ~Ticking() {
      ticking_ = outer;
      stage.keptForTick_.clear();
    }
  } ticking{*this};
  // Until the tree changes, every object of the list is still on this stage.
  auto here = [this](DisplayObject& o) { return !treeChanged_ || o.stage() == this; };
  std::size_t count = frameObjects_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!(frameRoles_[i] & kTickEnterFrame)) continue;
    DisplayObject& o = *frameObjects_[i];
    if (!o.hasEventListener(EventType::EnterFrame) || !here(o)) continue;
    Event e(EventType::EnterFrame);
    o.dispatchEvent(e);
  }
  tweens_.update();
  for (std::size_t i = 0; i < count; ++i) {
    if (!(frameRoles_[i] & kTickAdvance)) continue;
    auto& clip = static_cast<MovieClip&>(*frameObjects_[i]);
    if (here(clip)) clip.advance();
  }
  runDeferred();
}

namespace {

// Whether the point, in the object's parent's space, lies outside the object's clip rectangle,
// where nothing of it is hit.
bool clippedAway(const DisplayObject& o, Point inParent) {
  return o.clipRect() && !o.clipRect()->contains(inParent.x, inParent.y);
}

bool hitsGraphic(const DisplayObject& o, Point local) {
  auto own = o.ownBounds();
  return own && own->contains(local.x, local.y);
}

// Any visible graphic of the subtree under the point.
bool hitsDeep(const DisplayObject& o, Point local) {
  if (hitsGraphic(o, local)) return true;
  if (const auto* c = o.asContainer())
    for (const auto& child : c->children())
      if (child->visible() && !clippedAway(*child, local) &&
          hitsDeep(*child, child->matrix().inverted().apply(local)))
        return true;
  return false;
}

// The topmost object under the point that takes input, among c's children. An object with
// mouseEnabled false is no target itself: the objects below it are tried first, then its area
// belongs to its nearest ancestor that takes input. Inside a container with mouseEnabled false
// nothing claims such an area: the whole container lets it through. `unclaimed` reports a hit
// that nothing in c took; `inDisabled` says c or one of its ancestors has mouseEnabled false.
DisplayObjectPtr pick(const DisplayObjectContainer& c, Point local, bool inDisabled,
                      bool& unclaimed) {
  const auto& children = c.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const DisplayObjectPtr& child = *it;
    if (!child->visible()) continue;
    if (clippedAway(*child, local)) continue;
    Point lp = child->matrix().inverted().apply(local);
    bool own = hitsGraphic(*child, lp);
    bool inner = false;
    if (const auto* cc = child->asContainer()) {
      if (!cc->mouseChildren()) {
        own = hitsDeep(*child, lp);
      } else if (auto t = pick(*cc, lp, inDisabled || !child->mouseEnabled(), inner)) {
        return t;
      }
    }
    if (child->mouseEnabled() && (own || (inner && !inDisabled))) return child;
    unclaimed = unclaimed || own || inner;
  }
  return nullptr;
}

}  // namespace

DisplayObjectPtr Stage::hitTarget(double x, double y) {
  if (!mouseChildren()) return nullptr;
  bool unclaimed = false;  // such a hit belongs to the stage
  return pick(*this, {x, y}, false, unclaimed);
}

void Stage::pointerEvent(std::string_view type, const DisplayObjectPtr& target, double x,
                         double y) {
  Event e(type, true);
  e.stageX = x;
  e.stageY = y;
  if (target)
    target->dispatchEvent(e);
  else
    dispatchEvent(e);
}

void Stage::hover(const DisplayObjectPtr& target, double x, double y) {
  auto old = hovered_.lock();
  if (old == target) return;
  hovered_ = target;
  if (old) pointerEvent(EventType::MouseOut, old, x, y);
  if (target) pointerEvent(EventType::MouseOver, target, x, y);
}

void Stage::pointerDown(double x, double y) {
  pointerX_ = x;
  pointerY_ = y;
  auto target = hitTarget(x, y);
  hover(target, x, y);
  const double gap = lastTapAt_ ? scheduler_.now() - *lastTapAt_ : kDoubleClickMs + 1;
  bool secondOfDouble = gap >= kDoubleClickMinMs && gap <= kDoubleClickMs &&
                        std::hypot(x - lastTapX_, y - lastTapY_) <= kDoubleClickSlop;
  pressHeld_ = !secondOfDouble || target != brought_.lock();
  pressed_.reset();
  if (!pressHeld_) return;
  pressed_ = target;
  pressedStage_ = !target;
  pointerEvent(EventType::PointerDown, target, x, y);
  runDeferred();
}

void Stage::pointerMove(double x, double y) {
  pointerX_ = x;
  pointerY_ = y;
  auto target = hitTarget(x, y);
  hover(target, x, y);
  pointerEvent(EventType::MouseMove, target, x, y);
  runDeferred();
}

void Stage::pointerUp(double x, double y) {
  pointerX_ = x;
  pointerY_ = y;
  auto target = hitTarget(x, y);
  auto pressed = pressed_.lock();
  bool tap = pressHeld_ && target == pressed && (pressed || pressedStage_);
  pressHeld_ = false;
  pressed_.reset();
  pointerEvent(EventType::MouseUp, target, x, y);
  if (!tap) {
    runDeferred();
    return;
  }
  // A release handler, or the tap's own, may have taken the object off the stage.
  auto here = [this, &target] { return !target || target->stage() == this; };
  if (here()) pointerEvent(EventType::MouseDown, target, x, y);
  if (here()) pointerEvent(EventType::Click, target, x, y);
  runDeferred();
  auto now = hitTarget(x, y);
  lastTapAt_.reset();
  brought_.reset();
  if (now == target) return;
  lastTapAt_ = scheduler_.now();
  brought_ = now;
  lastTapX_ = x;
  lastTapY_ = y;
}

void Stage::pointerLeave() {
  if (auto old = hovered_.lock()) pointerEvent(EventType::MouseOut, old, pointerX_, pointerY_);
  hovered_.reset();
  Event e(EventType::MouseLeave);
  dispatchEvent(e);
  runDeferred();
}

bool Stage::keyDown(int keyCode) {
  Event e(EventType::KeyDown);
  e.keyCode = keyCode;
  dispatchEvent(e);
  runDeferred();
  return e.defaultPrevented;
}

void Stage::activate() {
  Event e(EventType::Activate);
  dispatchEvent(e);
  runDeferred();
}

void Stage::deactivate() {
  Event e(EventType::Deactivate);
  dispatchEvent(e);
  runDeferred();
}

}  // namespace quorlin
