// The display tree. Every display object is owned by shared_ptr: by its parent while it is a
// child, and by whoever holds it otherwise; the parent link does not own. Coordinates: an
// object's matrix maps its local space into its parent's; "global" is the space of the tree's
// root (the stage, when the object is on one).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event.h"
#include "runtime/filters.h"
#include "runtime/geometry.h"
#include "runtime/value.h"

namespace quorlin {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public EventDispatcher {
 public:
  DisplayObject() = default;
  ~DisplayObject() override = default;

  // This object as a shared_ptr (null if it is not owned by one).
  std::shared_ptr<DisplayObject> self();
  std::shared_ptr<const DisplayObject> self() const;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  DisplayObjectContainer* parent() const { return parent_; }
  // The topmost ancestor (this object when it has no parent).
  DisplayObject* root();
  const DisplayObject* root() const;
  // The stage this object is on, or null.
  Stage* stage() const;
  bool isOnStage() const { return stage() != nullptr; }
  // Removes this object from its parent; false when it had none.
  bool removeFromParent();

  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  // Degrees in -180..180.
  double rotation() const { return rotation_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v) { x_ = v; }
  void setY(double v) { y_ = v; }
  void setPosition(double px, double py) { x_ = px; y_ = py; }
  void setScaleX(double v) { scaleX_ = v; }
  void setScaleY(double v) { scaleY_ = v; }
  void setScale(double v) { scaleX_ = scaleY_ = v; }
  void setRotation(double degrees);
  void setAlpha(double v) { alpha_ = v; }
  void setVisible(bool v) { visible_ = v; }

  // Size of the object's bounds in its parent's space; setting one scales the object.
  double width() const { return transformedBounds(matrix()).width; }
  double height() const { return transformedBounds(matrix()).height; }
  void setWidth(double w);
  void setHeight(double h);

  // Input: whether the object itself takes pointer events, and whether the hand cursor shows.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }

  std::vector<GlowFilter>& filters() { return filters_; }
  const std::vector<GlowFilter>& filters() const { return filters_; }
  void setFilters(std::vector<GlowFilter> f) { filters_ = std::move(f); }
  void clearFilters() { filters_.clear(); }

  // A rectangle in the parent's space outside which neither the object nor its descendants draw
  // or take input: a window fixed in its parent that the object slides behind (a page strip
  // moving under a popup). None: nothing is cut.
  const std::optional<Rect>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rect> r) { clipRect_ = r; }

  // Dynamic properties, by name.
  Value prop(std::string_view key) const { return props_.get(key); }
  void setProp(std::string_view key, Value v) { props_.set(key, std::move(v)); }
  bool hasProp(std::string_view key) const { return props_.has(key); }
  PropertyMap& props() { return props_; }

  // Local to parent.
  Matrix matrix() const;
  // Local to global (to the root).
  Matrix worldMatrix() const;
  // Product of the alphas of this object and its ancestors.
  double worldAlpha() const;
  // Visible itself and through every ancestor.
  bool visibleOnStage() const;
  Point localToGlobal(Point p) const { return worldMatrix().apply(p); }
  Point globalToLocal(Point p) const { return worldMatrix().inverted().apply(p); }

  // The object's own graphic (box, image or text rectangle) in local space, if it has one.
  virtual std::optional<Rect> ownBounds() const { return std::nullopt; }
  // Bounds of this object and its descendants (hidden ones too) in the space of targetSpace
  // (null: this object's own space). An object with no graphic gives an empty rectangle at its
  // origin.
  Rect getBounds(const DisplayObject* targetSpace) const;
  // Whether the global bounding boxes of the two objects overlap (rotation included).
  bool hitTestObject(const DisplayObject& other) const;
  // Whether the global point is inside the global bounding box or, with shapeFlag, inside the
  // rectangle of one of the graphics of this object or its descendants.
  bool hitTestPoint(double gx, double gy, bool shapeFlag = false) const;

  virtual Stage* asStage() { return nullptr; }
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  virtual const DisplayObjectContainer* asContainer() const { return nullptr; }

 protected:
  std::vector<std::shared_ptr<EventDispatcher>> bubblePath() override;
  // Calls fn with the world matrix of every graphic of this subtree and its rectangle.
  virtual void forEachGraphic(const Matrix& world,
                              const std::function<void(const Matrix&, const Rect&)>& fn) const;
  // Called when the object joins or leaves a stage (before its added/removed events).
  virtual void attachedToStage(Stage&) {}

  // What a frame tick of the stage may do with the object: dispatch enter-frame to it, advance
  // its timeline. A subclass that changes its answer calls tickRoleChanged().
  static constexpr unsigned kTickEnterFrame = 1;
  static constexpr unsigned kTickAdvance = 2;
  virtual unsigned tickRole() const;
  void tickRoleChanged();
  void listenersChanged() override { tickRoleChanged(); }

 private:
  friend class DisplayObjectContainer;
  friend class Stage;
  Rect transformedBounds(const Matrix& m) const;

  // The object's place in its stage's frame list (see Stage::tick); stale once that is rebuilt.
  std::uint32_t tickSlot_ = 0;
  std::string name_;
  DisplayObjectContainer* parent_ = nullptr;  // cleared by the parent when it lets go
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool buttonMode_ = false;
  std::vector<GlowFilter> filters_;
  std::optional<Rect> clipRect_;
  PropertyMap props_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class DisplayObjectContainer : public DisplayObject {
 public:
  ~DisplayObjectContainer() override;

  std::size_t numChildren() const { return children_.size(); }
  const std::vector<DisplayObjectPtr>& children() const { return children_; }
  DisplayObjectPtr childAt(std::size_t index) const;

  // Adds child on top (or at index), first taking it from its former parent. Fails (false) for
  // a null child, this object or one of its ancestors.
  bool addChild(const DisplayObjectPtr& child);
  bool addChildAt(const DisplayObjectPtr& child, std::size_t index);
  bool removeChild(DisplayObject& child);
  DisplayObjectPtr removeChildAt(std::size_t index);
  void removeChildren();
  // Index of child, or -1.
  int getChildIndex(const DisplayObject& child) const;
  bool setChildIndex(DisplayObject& child, std::size_t index);
  void bringToTop(DisplayObject& child);
  // These children stay above every child added on top or brought to the top later, in this
  // order (the last topmost). A child added at an index stays where it was put.
  void keepOnTop(std::vector<std::weak_ptr<DisplayObject>> children);
  // This object or one of its descendants.
  bool contains(const DisplayObject& o) const;

  // The first child of that instance name.
  DisplayObjectPtr getChildByName(std::string_view name) const;
  // A descendant by instance names joined by '.', e.g. "panell.n12.mc12".
  DisplayObjectPtr find(std::string_view path) const;
  template <class T>
  std::shared_ptr<T> findAs(std::string_view path) const {
    return std::dynamic_pointer_cast<T>(find(path));
  }
  // Every descendant of that instance name, in tree order.
  std::vector<DisplayObjectPtr> findAllByName(std::string_view name) const;

  // Whether the children take pointer events.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  DisplayObjectContainer* asContainer() override { return this; }
  const DisplayObjectContainer* asContainer() const override { return this; }

 protected:
  void forEachGraphic(const Matrix& world,
                      const std::function<void(const Matrix&, const Rect&)>& fn) const override;

 private:
  friend class Stage;
  void detach(std::size_t index);
  void raiseKept();

  std::vector<DisplayObjectPtr> children_;
  std::vector<std::weak_ptr<DisplayObject>> keptOnTop_;
  bool mouseChildren_ = true;
};

// Every object of the subtree at o, o first, in tree order.
void collectSubtree(DisplayObject& o, std::vector<DisplayObjectPtr>& out);

}  // namespace quorlin
