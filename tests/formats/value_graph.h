// Exact comparison of two value graphs, for round-trip checks: same kinds (int stays int),
// doubles bit for bit, members in the same order, and the same sharing: a list or object met
// twice in one graph must be met at the same places in the other, which also makes cycles
// comparable.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>

#include "runtime/value.h"

namespace quorlin::testing {

// A list of the given elements.
inline Value arr(std::initializer_list<Value> items) {
  return Value(std::make_shared<Array>(items));
}

class GraphComparer {
 public:
  bool same(const Value& a, const Value& b) {
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
      case ValueKind::Undefined:
      case ValueKind::Null: return true;
      case ValueKind::Boolean: return a.asBoolean() == b.asBoolean();
      case ValueKind::Int: return a.asInt() == b.asInt();
      case ValueKind::Uint: return a.asUint() == b.asUint();
      case ValueKind::Number:
        return std::bit_cast<std::uint64_t>(a.asNumber()) ==
               std::bit_cast<std::uint64_t>(b.asNumber());
      case ValueKind::String: return a.asString() == b.asString();
      case ValueKind::Array: {
        const Array *x = a.asArray().get(), *y = b.asArray().get();
        if (int seen = pair(x, y)) return seen > 0;
        if (x->dense.size() != y->dense.size()) return false;
        for (std::size_t i = 0; i < x->dense.size(); ++i)
          if (!same(x->dense[i], y->dense[i])) return false;
        return sameMembers(x->named.map(), y->named.map());
      }
      case ValueKind::Object: {
        const Object *x = a.asObject().get(), *y = b.asObject().get();
        if (int seen = pair(x, y)) return seen > 0;
        return x->className == y->className && sameMembers(x->members, y->members);
      }
    }
    return false;
  }

 private:
  // 1: this pair was met before; -1: one side was met before with another partner; 0: new.
  int pair(const void* x, const void* y) {
    auto fx = forward_.find(x);
    auto by = backward_.find(y);
    if (fx == forward_.end() && by == backward_.end()) {
      forward_[x] = y;
      backward_[y] = x;
      return 0;
    }
    return fx != forward_.end() && fx->second == y ? 1 : -1;
  }

  bool sameMembers(const PropertyMap& x, const PropertyMap& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
      const auto& [kx, vx] = x.entries()[i];
      const auto& [ky, vy] = y.entries()[i];
      if (kx != ky || !same(vx, vy)) return false;
    }
    return true;
  }

  std::unordered_map<const void*, const void*> forward_, backward_;
};

inline bool sameGraph(const Value& a, const Value& b) { return GraphComparer().same(a, b); }

}  // namespace quorlin::testing
