// Events and their dispatch. A listener is known by its owner and a handler name, so
// registering the same handler of the same owner for the same event twice has no effect, and
// all handlers of one owner can be removed at once. A listener tied to a shared owner never
// runs once that owner is freed; an owner that is itself a dispatcher (a display object passing
// `this`) is tied automatically while a shared_ptr holds it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "runtime/value.h"

namespace quorlin {

class EventDispatcher;
class DisplayObject;

namespace EventType {
// A press goes at once, as pointerDown, to the object under the pointer: drags, swipes and holds
// begin there. A tap (a press and a release on one object) reaches its object only at the
// release, as mouseDown (the movies' tap handlers) and then click; see Stage.
inline constexpr std::string_view PointerDown = "pointerDown";  // press, at once
inline constexpr std::string_view MouseDown = "mouseDown";      // tap, at the release
inline constexpr std::string_view MouseUp = "mouseUp";          // release
inline constexpr std::string_view Click = "click";              // tap, after mouseDown
inline constexpr std::string_view MouseOver = "mouseOver";
inline constexpr std::string_view MouseOut = "mouseOut";
inline constexpr std::string_view MouseMove = "mouseMove";
inline constexpr std::string_view MouseLeave = "mouseLeave";   // the pointer left the stage
inline constexpr std::string_view EnterFrame = "enterFrame";
inline constexpr std::string_view Added = "added";
inline constexpr std::string_view Removed = "removed";
inline constexpr std::string_view AddedToStage = "addedToStage";
inline constexpr std::string_view RemovedFromStage = "removedFromStage";
inline constexpr std::string_view Complete = "complete";
inline constexpr std::string_view Progress = "progress";
inline constexpr std::string_view Error = "error";
inline constexpr std::string_view KeyDown = "keyDown";
inline constexpr std::string_view Activate = "activate";
inline constexpr std::string_view Deactivate = "deactivate";
}  // namespace EventType

// Key codes the game tests.
namespace KeyCode {
inline constexpr int Back = 16777238;  // the hardware back key
inline constexpr int Escape = 27;      // the desktop's stand-in for the back key
}  // namespace KeyCode

struct Event {
  explicit Event(std::string_view type, bool bubbles = false) : type(type), bubbles(bubbles) {}

  std::string type;
  bool bubbles;
  // Set by dispatch: the object the event is about, and the one whose listener runs.
  EventDispatcher* target = nullptr;
  EventDispatcher* currentTarget = nullptr;

  // Pointer events: the pointer in stage coordinates.
  double stageX = 0;
  double stageY = 0;
  // Key events.
  int keyCode = 0;
  // Completion, progress and error events.
  Value data;
  double bytesLoaded = 0;
  double bytesTotal = 0;
  std::string text;

  void preventDefault() { defaultPrevented = true; }
  void stopPropagation() { propagationStopped = true; }
  bool defaultPrevented = false;
  bool propagationStopped = false;

  // The target as a display object (null for other dispatchers).
  DisplayObject* targetObject() const;
  DisplayObject* currentObject() const;
};

using EventHandler = std::function<void(Event&)>;

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  // Registers fn under (type, owner, name); returns false (and changes nothing) when that
  // listener is already registered. The caller keeps owner alive or removes its listeners
  // (removeListenersOf) before owner is freed.
  bool addEventListener(std::string_view type, const void* owner, std::string_view name,
                        EventHandler fn);
  // The same with a dispatcher as owner: when a shared_ptr holds it, the listener is tied to
  // it and dropped, never run, once it is freed (a new object at its address starts afresh).
  template <class T>
    requires std::is_base_of_v<EventDispatcher, T>
  bool addEventListener(std::string_view type, T* owner, std::string_view name, EventHandler fn) {
    std::weak_ptr<const void> alive;
    if (owner) alive = owner->weak_from_this();
    bool tied = !alive.expired();
    return add(type, owner, name, std::move(fn), std::move(alive), tied);
  }
  // The same, tied to a shared owner: the listener is dropped, never run, once owner is freed.
  template <class T>
  bool addEventListener(std::string_view type, const std::shared_ptr<T>& owner,
                        std::string_view name, EventHandler fn) {
    return add(type, owner.get(), name, std::move(fn), std::weak_ptr<const void>(owner), true);
  }
  bool removeEventListener(std::string_view type, const void* owner, std::string_view name);
  // Removes every listener of owner on this object.
  void removeListenersOf(const void* owner);
  bool hasEventListener(std::string_view type) const;
  bool hasListener(std::string_view type, const void* owner, std::string_view name) const;

  // Runs this object's listeners, then (for a bubbling event of a display object) those of its
  // parents up to the root. A listener removed during the dispatch does not run.
  void dispatchEvent(Event& e);

 protected:
  // The chain an event bubbles through after this object; display objects add their parents.
  virtual std::vector<std::shared_ptr<EventDispatcher>> bubblePath() { return {}; }
  // Called after a listener was added or dropped.
  virtual void listenersChanged() {}
  // Whether a listener for the type is registered, its owner freed or not.
  bool listensTo(std::string_view type) const;

 private:
  struct Listener {
    std::string type;
    const void* owner;
    std::string name;
    EventHandler fn;
    std::weak_ptr<const void> alive;
    bool tied;
    bool removed = false;
  };
  bool add(std::string_view type, const void* owner, std::string_view name, EventHandler fn,
           std::weak_ptr<const void> alive, bool tied);
  void runListeners(Event& e);

  std::vector<std::shared_ptr<Listener>> listeners_;
};

// The listeners of one owner spread over many objects: removeAll (and the destructor) removes
// every one of them, so none runs after the scope is gone. The scope's address is the owner.
class ListenerScope {
 public:
  ListenerScope() = default;
  ListenerScope(const ListenerScope&) = delete;
  ListenerScope& operator=(const ListenerScope&) = delete;
  ~ListenerScope() { removeAll(); }

  // target must be owned by a shared_ptr (every display object is).
  bool listen(EventDispatcher& target, std::string_view type, std::string_view name,
              EventHandler fn);
  void unlisten(EventDispatcher& target, std::string_view type, std::string_view name);
  void removeAll();

 private:
  std::vector<std::tuple<std::weak_ptr<EventDispatcher>, std::string, std::string>> entries_;
};

}  // namespace quorlin
