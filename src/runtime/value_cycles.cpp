/*
 * Walks graphs of lists and objects that may contain themselves, using an explicit stack so that
 * deep nesting does not use up the call stack. Containers are told apart by address, so a shared
 * one is handled once. breakCycles collects all containers first and then empties them, while
 * cutCycles goes depth first and replaces only the links that lead back into the path being
 * walked.
 */
#include "runtime/value_cycles.h"

#include <unordered_map>
#include <unordered_set>

namespace quorlin {

std::vector<Value> containersReachedFrom(const Value& root) {
  std::vector<Value> found;
  std::vector<Value> pending{root};
  std::unordered_set<const void*> seen;
  while (!pending.empty()) {
    Value v = std::move(pending.back());
    pending.pop_back();
    if (v.isArray()) {
      // Inserting fails for an address already seen, which ends the walk on a cycle; two equal but
      // separate lists are both kept.
      if (!seen.insert(v.asArray().get()).second) continue;
      for (const auto& item : v.asArray()->dense) pending.push_back(item);
      for (const auto& [key, item] : v.asArray()->named.entries()) pending.push_back(item);
    } else if (v.isObject()) {
      if (!seen.insert(v.asObject().get()).second) continue;
      for (const auto& [key, item] : v.asObject()->members.entries()) pending.push_back(item);
    } else {
      continue;
    }
    found.push_back(std::move(v));
  }
  return found;
}

void hollow(const Value& container) {
  if (container.isArray()) {
    container.asArray()->dense.clear();
    container.asArray()->named.clear();
  } else if (container.isObject()) {
    container.asObject()->members.clear();
  }
}

void breakCycles(const Value& root) {
  // The list keeps every container alive until all are emptied.
  for (const auto& v : containersReachedFrom(root)) hollow(v);
}

namespace {

const void* containerOf(const Value& v) {
  if (v.isArray()) return v.asArray().get();
  if (v.isObject()) return v.asObject().get();
  return nullptr;
}

}  // namespace

void cutCycles(const Value& root) {
  // A depth-first walk without recursion: a member that leads back to a container still being
  // walked closes a cycle, and is cut.
  enum class Mark { Open, Done };
  struct Frame {
    Value container;
    std::size_t next = 0;  // dense elements first, then named members
  };
  std::unordered_map<const void*, Mark> marks;
  std::vector<Frame> path;
  if (const void* p = containerOf(root)) {
    marks.emplace(p, Mark::Open);
    path.push_back({root});
  }
  while (!path.empty()) {
    Frame& top = path.back();
    auto* dense = top.container.isArray() ? &top.container.asArray()->dense : nullptr;
    const PropertyMap& named = top.container.isArray() ? top.container.asArray()->named.map()
                                                       : top.container.asObject()->members;
    const std::size_t denseCount = dense ? dense->size() : 0;
    if (top.next >= denseCount + named.size()) {
      // Done tells sharing from a cycle: when a list holds the same object twice, the second link
      // finds it Done and stays.
      marks[containerOf(top.container)] = Mark::Done;
      path.pop_back();
      continue;
    }
    const std::size_t i = top.next++;
    // With 2 dense elements, i = 3 reads named entry 1.
    const Value child = i < denseCount ? (*dense)[i] : named.entries()[i - denseCount].second;
    const void* p = containerOf(child);
    if (!p) continue;
    auto [it, fresh] = marks.emplace(p, Mark::Open);
    if (fresh) {
      // Adding a frame may move the others, so `top` must not be used after this.
      path.push_back({child});
    } else if (it->second == Mark::Open) {
      // Overwriting instead of erasing keeps the dense count, so `next` stays right. In a list of
      // 7 and itself, i = 1 finds the list Open, leaving 7 and undefined.
      if (i < denseCount)
        (*dense)[i] = Value();
      else if (const MemberName& name = named.entries()[i - denseCount].first;
               top.container.isArray())
        top.container.asArray()->named.set(name, Value());
      else
        top.container.asObject()->members.set(name, Value());
    }
  }
}

}  // namespace quorlin
