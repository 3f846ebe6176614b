#include "persistence/nesting.h"

#include <algorithm>
#include <unordered_map>

namespace quorlin {

namespace {

constexpr int kOnPath = -1;

// Height of the value's container tree, or a number above the limit when it is too deep or
// cyclic. Shared containers are measured once.
int height(const Value& v, int limit, std::unordered_map<const void*, int>& seen, int depth) {
  const void* key = nullptr;
  if (v.isArray())
    key = v.asArray().get();
  else if (v.isObject())
    key = v.asObject().get();
  else
    return 0;
  if (depth > limit) return limit + 1;
  if (auto it = seen.find(key); it != seen.end()) {
    return it->second == kOnPath ? limit + 1 : it->second;
  }
  seen.emplace(key, kOnPath);
  int inner = 0;
  auto visit = [&](const Value& child) {
    if (inner <= limit) inner = std::max(inner, height(child, limit, seen, depth + 1));
  };
  if (v.isArray()) {
    for (const Value& child : v.asArray()->dense) visit(child);
    for (const auto& [name, child] : v.asArray()->named.entries()) visit(child);
  } else {
    for (const auto& [name, child] : v.asObject()->members.entries()) visit(child);
  }
  int h = inner + 1;
  seen[key] = h;
  return h;
}

}  // namespace

bool nestingWithin(const Value& v, int maxDepth) {
  std::unordered_map<const void*, int> seen;
  return height(v, maxDepth, seen, 1) <= maxDepth;
}

}  // namespace quorlin
