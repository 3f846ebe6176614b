#include "runtime/value_cycles.h"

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

}  // namespace quorlin
