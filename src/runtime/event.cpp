/*
 * Keeps a dispatcher's listeners in order of registration and runs those of an event's type.
 * dispatchEvent fixes the bubble path first, then runListeners works on one object after another
 * from a snapshot, so handlers may add or remove listeners meanwhile. The shared removed flag
 * tells a running snapshot which listeners have left the list. ListenerScope registers under its
 * own address and remembers each target weakly, so it can take its listeners back later.
 */
#include "runtime/event.h"

#include <algorithm>
#include <array>

#include "runtime/display_object.h"

namespace quorlin {

DisplayObject* Event::targetObject() const { return dynamic_cast<DisplayObject*>(target); }
DisplayObject* Event::currentObject() const { return dynamic_cast<DisplayObject*>(currentTarget); }

bool EventDispatcher::addEventListener(std::string_view type, const void* owner,
                                       std::string_view name, EventHandler fn) {
  return add(type, owner, name, std::move(fn), {}, false);
}

bool EventDispatcher::add(std::string_view type, const void* owner, std::string_view name,
                          EventHandler fn, std::weak_ptr<const void> alive, bool tied) {
  // An entry whose tied owner is freed does not count here, so a new owner at the same address can
  // register at once; the dead entry stays until the next runListeners.
  if (hasListener(type, owner, name)) return false;
  listeners_.push_back(std::make_shared<Listener>(
      Listener{std::string(type), owner, std::string(name), std::move(fn), std::move(alive), tied}));
  listenersChanged();
  return true;
}

bool EventDispatcher::removeEventListener(std::string_view type, const void* owner,
                                          std::string_view name) {
  for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
    const Listener& l = **it;
    // The flag is set before the erase, which invalidates the iterator; a dispatch under way may
    // still hold this listener and must skip it.
    if (l.type == type && l.owner == owner && l.name == name) {
      (*it)->removed = true;
      listeners_.erase(it);
      listenersChanged();
      return true;
    }
  }
  return false;
}

void EventDispatcher::removeListenersOf(const void* owner) {
  auto removed = std::erase_if(listeners_, [owner](const std::shared_ptr<Listener>& l) {
    if (l->owner != owner) return false;
    l->removed = true;
    return true;
  });
  if (removed) listenersChanged();
}

bool EventDispatcher::listensTo(std::string_view type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const auto& l) { return l->type == type; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) {
    return l->type == type && !(l->tied && l->alive.expired());
  });
}

bool EventDispatcher::hasListener(std::string_view type, const void* owner,
                                  std::string_view name) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& l) {
    return l->type == type && l->owner == owner && l->name == name &&
           !(l->tied && l->alive.expired());
  });
}

// A listener added by a handler is not in the snapshot, so it first runs with a later event.
void EventDispatcher::runListeners(Event& e) {
  // Listeners of freed owners are dropped first; a stale one might share a new owner's address.
  if (std::erase_if(listeners_, [](const auto& l) { return l->tied && l->alive.expired(); }))
    listenersChanged();
  // The listeners of the moment run, each kept alive while it runs (it may remove itself). An
  // event seldom has more than a few, and those are held without allocating.
  constexpr std::size_t kHeld = 4;
  std::array<std::shared_ptr<Listener>, kHeld> held;
  std::vector<std::shared_ptr<Listener>> more;
  std::size_t count = 0;
  for (const auto& l : listeners_) {
    if (l->type != e.type) continue;
    if (count < kHeld)
      held[count] = l;
    else
      more.push_back(l);
    ++count;
  }
  e.currentTarget = this;
  for (std::size_t i = 0; i < count; ++i) {
    const Listener& l = *(i < kHeld ? held[i] : more[i - kHeld]);
    if (l.removed) continue;
    // The lock holds a tied owner for the length of the call, even if the handler drops the last
    // other reference to it.
    std::shared_ptr<const void> keep;
    if (l.tied && !(keep = l.alive.lock())) continue;
    l.fn(e);
  }
}

void EventDispatcher::dispatchEvent(Event& e) {
  // The objects on the way stay alive for the whole dispatch.
  std::shared_ptr<EventDispatcher> self = weak_from_this().lock();
  std::vector<std::shared_ptr<EventDispatcher>> path;
  // The route is taken before any handler runs, so moving the object in the tree meanwhile does
  // not change it.
  if (e.bubbles) path = bubblePath();
  e.target = this;
  runListeners(e);
  for (const auto& d : path) {
    // Stopping takes effect between objects: the remaining listeners of the current object still
    // run.
    if (e.propagationStopped) break;
    d->runListeners(e);
  }
  e.currentTarget = nullptr;
}

bool ListenerScope::listen(EventDispatcher& target, std::string_view type, std::string_view name,
                           EventHandler fn) {
  if (!target.addEventListener(type, this, name, std::move(fn))) return false;
  entries_.emplace_back(target.weak_from_this(), std::string(type), std::string(name));
  return true;
}

void ListenerScope::unlisten(EventDispatcher& target, std::string_view type,
                             std::string_view name) {
  target.removeEventListener(type, this, name);
  // Entries of the same type and name whose target is already freed are dropped along the way.
  std::erase_if(entries_, [&](const auto& entry) {
    auto t = std::get<0>(entry).lock();
    return (!t || t.get() == &target) && std::get<1>(entry) == type && std::get<2>(entry) == name;
  });
}

void ListenerScope::removeAll() {
  // The entries are moved out first, so code called through listenersChanged cannot disturb the
  // loop.
  auto entries = std::move(entries_);
  entries_.clear();
  for (auto& [weak, type, name] : entries)
    if (auto t = weak.lock()) t->removeEventListener(type, this, name);
}

}  // namespace quorlin
