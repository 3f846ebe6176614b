#include "runtime/value_cycles.h"

#include <unordered_set>
#include <vector>

namespace quorlin {

void breakCycles(const Value& root) {
  std::vector<Value> found;  // keeps every container alive until all are emptied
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
  for (auto& v : found) {
    if (v.isArray()) {
      v.asArray()->dense.clear();
      v.asArray()->named.clear();
    } else {
      v.asObject()->members.clear();
    }
  }
}

}  // namespace quorlin
