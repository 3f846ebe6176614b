/*
 * Keeps the parent and child links of the display tree in step and works out matrices, alpha,
 * visibility and bounds by walking them. New children enter through addChildAt and leave through
 * detach; both dispatch events midway, so handlers may change the tree or drop owners, and the
 * code holds shared pointers and checks positions again afterwards. Bounds and hit tests rest on
 * forEachGraphic, which hands out each graphic with its matrix. The stage hears of changes through
 * treeChanged and roleChanged.
 */
#include "runtime/display_object.h"

#include <cmath>
#include <numbers>

#include "runtime/stage.h"

namespace quorlin {

std::shared_ptr<DisplayObject> DisplayObject::self() {
  return std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
}

std::shared_ptr<const DisplayObject> DisplayObject::self() const {
  return std::static_pointer_cast<const DisplayObject>(weak_from_this().lock());
}

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Stage* DisplayObject::stage() const { return const_cast<DisplayObject*>(root())->asStage(); }

unsigned DisplayObject::tickRole() const {
  return listensTo(EventType::EnterFrame) ? kTickEnterFrame : 0;
}

void DisplayObject::tickRoleChanged() {
  // Off stage nothing is reported; addChildAt reports the role of the whole subtree when it joins
  // a stage.
  if (Stage* s = stage()) s->roleChanged(*this);
}

bool DisplayObject::removeFromParent() { return parent_ && parent_->removeChild(*this); }

void DisplayObject::setRotation(double degrees) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 becomes
  // -90, and -540 becomes -180.
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  rotation_ = r;
}

void DisplayObject::setWidth(double w) {
  // Measured with the identity matrix, so the present scale plays no part: a local width of 50 and
  // w = 100 give a scale of 2. An object with no width keeps its scale, since there is nothing to
  // divide by.
  double local = transformedBounds(Matrix{}).width;
  if (local > 0) scaleX_ = w / local;
}

void DisplayObject::setHeight(double h) {
  double local = transformedBounds(Matrix{}).height;
  if (local > 0) scaleY_ = h / local;
}

Matrix DisplayObject::matrix() const {
  // Most objects are not turned: their matrix needs no sine (the same values, signed zeros too).
  if (rotation_ == 0) return {scaleX_, 0.0 * scaleX_, -0.0 * scaleY_, scaleY_, x_, y_};
  double rad = rotation_ * std::numbers::pi / 180.0;
  double cs = std::cos(rad), sn = std::sin(rad);
  return {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
}

Matrix DisplayObject::worldMatrix() const {
  Matrix m = matrix();
  // Ancestors multiply from the left, so a point goes through the object's own matrix first and
  // the root's last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
  return m;
}

double DisplayObject::worldAlpha() const {
  double a = alpha_;
  for (const DisplayObject* p = parent_; p; p = p->parent_) a *= p->alpha_;
  return a;
}

bool DisplayObject::visibleOnStage() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible_) return false;
  return true;
}

void DisplayObject::forEachGraphic(
    const Matrix& world, const std::function<void(const Matrix&, const Rect&)>& fn) const {
  if (auto own = ownBounds()) fn(world, *own);
}

Rect DisplayObject::transformedBounds(const Matrix& m) const {
  Rect acc;
  bool any = false;
  // The first rectangle replaces acc instead of joining it; otherwise the default rectangle would
  // become part of the union.
  forEachGraphic(m, [&](const Matrix& w, const Rect& r) {
    Rect t = w.transformBounds(r);
    acc = any ? acc.united(t) : t;
    any = true;
  });
  if (!any) {
    Point o = m.apply({0, 0});
    return {o.x, o.y, 0, 0};
  }
  return acc;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  if (!targetSpace) return transformedBounds(Matrix{});
  // Goes from this object's space to global, then back down into the target's space; both objects
  // must share a root for this to mean anything.
  return transformedBounds(targetSpace->worldMatrix().inverted() * worldMatrix());
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return transformedBounds(worldMatrix()).intersects(other.transformedBounds(other.worldMatrix()));
}

bool DisplayObject::hitTestPoint(double gx, double gy, bool shapeFlag) const {
  if (!shapeFlag) return transformedBounds(worldMatrix()).contains(gx, gy);
  bool hit = false;
  forEachGraphic(worldMatrix(), [&](const Matrix& w, const Rect& r) {
    // The walk cannot be stopped from here, and without this return a later miss would overwrite
    // the hit.
    if (hit) return;
    // The point is taken into the graphic's own space, so a turned rectangle is hit only within
    // its real edges, not within the upright box around it.
    Point local = w.inverted().apply({gx, gy});
    hit = r.contains(local.x, local.y);
  });
  return hit;
}

std::vector<std::shared_ptr<EventDispatcher>> DisplayObject::bubblePath() {
  std::vector<std::shared_ptr<EventDispatcher>> path;
  // Nearest ancestor first. An ancestor not owned by a shared_ptr is left out, but the walk goes
  // on above it.
  for (DisplayObject* p = parent_; p; p = p->parent_)
    if (auto s = p->weak_from_this().lock()) path.push_back(std::move(s));
  return path;
}

// The list owns its objects, so callers can go through it while event handlers take the tree
// apart.
void collectSubtree(DisplayObject& o, std::vector<DisplayObjectPtr>& out) {
  if (auto s = o.self()) out.push_back(std::move(s));
  if (auto* c = o.asContainer())
    for (const auto& child : c->children()) collectSubtree(*child, out);
}

// Containers.

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children with other owners outlive the container, and their plain parent pointer would dangle.
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObjectPtr DisplayObjectContainer::childAt(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

bool DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
  auto keepSelf = self();  // an added handler may drop this container's last owner
  if (!addChildAt(child, children_.size())) return false;
  raiseKept();
  return true;
}

void DisplayObjectContainer::keepOnTop(std::vector<std::weak_ptr<DisplayObject>> children) {
  keptOnTop_ = std::move(children);
  raiseKept();
}

void DisplayObjectContainer::raiseKept() {
  // Each kept child moves to the end in turn: children a, b, c with a and b kept become b, c, a
  // and then c, a, b. Entries that are gone or have another parent are passed over but stay
  // listed, so a child that returns is raised again.
  for (const auto& kept : keptOnTop_)
    if (auto child = kept.lock(); child && child->parent_ == this) setChildIndex(*child, children_.size());
}

bool DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, std::size_t index) {
  if (!child || child.get() == this) return false;
  // Adding an ancestor would close a loop, and the walks along parent_ would never end.
  if (auto* c = child->asContainer(); c && c->contains(*this)) return false;
  // The handlers of the events below may drop the last owners of either object.
  auto keepSelf = self();
  DisplayObjectPtr keep = child;
  if (child->parent_ == this) {
    // The child is in the list, so size() - 1 cannot wrap below zero. A move within the same
    // parent sends no events.
    setChildIndex(*child, std::min(index, children_.size() - 1));
    return true;
  }
  if (child->parent_) child->parent_->removeChild(*child);
  if (child->parent_) return false;  // a removal handler put it elsewhere
  // Clamped only now, because handlers run by the removal may have shortened the list.
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
  child->parent_ = this;
  if (Stage* s = stage()) s->treeChanged();
  Event added(EventType::Added, true);
  child->dispatchEvent(added);
  // The child is asked, not this container, because an Added handler may have moved it.
  if (Stage* s = child->stage()) {
    std::vector<DisplayObjectPtr> subtree;
    collectSubtree(*child, subtree);
    // The whole subtree is attached before the first AddedToStage handler runs, so no handler
    // meets a half-attached subtree.
    for (auto& o : subtree) {
      s->roleChanged(*o);  // it may have changed while the object was away
      o->attachedToStage(*s);
    }
    for (auto& o : subtree) {
      Event e(EventType::AddedToStage);
      o->dispatchEvent(e);
    }
  }
  return true;
}

bool DisplayObjectContainer::removeChild(DisplayObject& child) {
  int i = getChildIndex(child);
  if (i < 0) return false;
  detach(static_cast<std::size_t>(i));
  return true;
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(std::size_t index) {
  if (index >= children_.size()) return nullptr;
  DisplayObjectPtr child = children_[index];
  detach(index);
  return child;
}

// Takes the topmost child first and reads the size anew each round, so children that handlers add
// or remove meanwhile are accounted for.
void DisplayObjectContainer::removeChildren() {
  auto keepSelf = self();  // a removed handler may drop this container's last owner
  while (!children_.empty()) detach(children_.size() - 1);
}

void DisplayObjectContainer::detach(std::size_t index) {
  auto keepSelf = self();  // a removed handler may drop this container's last owner
  DisplayObjectPtr child = children_[index];
  Event removed(EventType::Removed, true);
  // Sent while the child is still linked, so that the event can bubble through the parent and
  // handlers can still reach the stage.
  child->dispatchEvent(removed);
  if (stage()) {
    std::vector<DisplayObjectPtr> subtree;
    collectSubtree(*child, subtree);
    for (auto& o : subtree) {
      Event e(EventType::RemovedFromStage);
      o->dispatchEvent(e);
    }
  }
  // The handlers may have moved it already.
  int i = getChildIndex(*child);
  if (i < 0) return;
  if (Stage* s = stage()) s->treeChanged();
  Stage::keepForTick(child);
  children_.erase(children_.begin() + i);
  child->parent_ = nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == &child) return static_cast<int>(i);
  return -1;
}

bool DisplayObjectContainer::setChildIndex(DisplayObject& child, std::size_t index) {
  int i = getChildIndex(child);
  if (i < 0) return false;
  // A child already at that place stays: the tree is unchanged.
  index = std::min(index, children_.size() - 1);
  if (index == static_cast<std::size_t>(i)) return true;
  // Erasing may drop the last owner, which would destroy the child before it is put back. The
  // index counts places after the erase: in a, b, c, moving a to 1 gives b, a, c.
  DisplayObjectPtr keep = children_[static_cast<std::size_t>(i)];
  if (Stage* s = stage()) s->treeChanged();
  children_.erase(children_.begin() + i);
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  return true;
}

void DisplayObjectContainer::bringToTop(DisplayObject& child) {
  // A child that is not kept ends just below the kept ones.
  setChildIndex(child, children_.size());
  raiseKept();
}

bool DisplayObjectContainer::contains(const DisplayObject& o) const {
  // Climbs from o, so the cost follows the depth of o, not the size of this subtree.
  for (const DisplayObject* p = &o; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

DisplayObjectPtr DisplayObjectContainer::find(std::string_view path) const {
  const DisplayObjectContainer* at = this;
  DisplayObjectPtr found;
  while (true) {
    // For "a.b" the first round finds a and leaves "b"; the second sees no dot and returns b. An
    // empty part, as in "a.", or a part below something that is no container gives null.
    std::size_t dot = path.find('.');
    std::string_view part = path.substr(0, dot);
    if (!at || part.empty()) return nullptr;
    found = at->getChildByName(part);
    if (!found || dot == std::string_view::npos) return found;
    at = found->asContainer();
    path.remove_prefix(dot + 1);
  }
}

std::vector<DisplayObjectPtr> DisplayObjectContainer::findAllByName(std::string_view name) const {
  std::vector<DisplayObjectPtr> out;
  // A match comes before the matches beneath it; this container's own name is not tested.
  for (const auto& c : children_) {
    if (c->name() == name) out.push_back(c);
    if (auto* cc = c->asContainer()) {
      auto more = cc->findAllByName(name);
      out.insert(out.end(), more.begin(), more.end());
    }
  }
  return out;
}

void DisplayObjectContainer::forEachGraphic(
    const Matrix& world, const std::function<void(const Matrix&, const Rect&)>& fn) const {
  DisplayObject::forEachGraphic(world, fn);
  // world already includes this object's own matrix, so each child adds only its own.
  for (const auto& c : children_) c->forEachGraphic(world * c->matrix(), fn);
}

}  // namespace quorlin
