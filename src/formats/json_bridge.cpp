/*
 * Writing takes two passes: Measure walks the value and throws Failure for what cannot be written,
 * then convert builds a JSON tree that is dumped to text. Reading builds no JSON tree: the
 * library's parser calls Reader, which attaches each value to the innermost open container as it
 * arrives. Both directions report failure as an Error result, writing by a caught throw, reading
 * by a callback that returns false.
 */
#include "formats/json_bridge.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quorlin {
namespace {

using json = nlohmann::ordered_json;

// Bounds the tree a widely shared value unfolds into.
constexpr std::size_t kMaxJsonNodes = 4u << 20;

struct Failure {
  std::string message;
};

// Checks a value before it is written out: no cycle, nesting within bounds, and a tree of at
// most kMaxJsonNodes once every shared list or object is written at each place it appears.
class Measure {
 public:
  // Returns how many JSON nodes v unfolds into, itself included. A list holding one three-number
  // list twice counts 1 + 4 + 4 = 9, though only two lists exist.
  std::size_t nodes(const Value& v, int depth) {
    const void* p = v.isArray()    ? static_cast<const void*>(v.asArray().get())
                    : v.isObject() ? static_cast<const void*>(v.asObject().get())
                                   : nullptr;
    if (!p) return 1;
    if (depth + 1 > kMaxJsonNesting)
      throw Failure{"JSON: nesting deeper than " + std::to_string(kMaxJsonNesting)};
    // Looked up before the cycle test: a container already counted in full is merely shared, and
    // its stored count spares walking it again.
    auto known = done_.find(p);
    if (known != done_.end()) return known->second;
    if (!open_.insert(p).second) throw Failure{"JSON: the value contains itself"};
    std::size_t n = 1;
    auto add = [&](const Value& item) {
      n += nodes(item, depth + 1);
      if (n > kMaxJsonNodes) throw Failure{"JSON: value too large to write out"};
    };
    if (v.isArray()) {
      for (const auto& item : v.asArray()->dense) add(item);
    } else {
      for (const auto& [key, item] : v.asObject()->members.entries()) add(item);
    }
    open_.erase(p);
    done_.emplace(p, n);
    return n;
  }

 private:
  // Containers on the path from the root to the current one; meeting one of them again means a
  // cycle.
  std::unordered_set<const void*> open_;
  std::unordered_map<const void*, std::size_t> done_;
};

// Recurses with no checks of its own, so the value must pass Measure first: on a cycle this would
// never end.
json convert(const Value& v) {
  switch (v.kind()) {
    case ValueKind::Undefined:
    case ValueKind::Null: return nullptr;
    case ValueKind::Boolean: return v.asBoolean();
    case ValueKind::Int: return v.asInt();
    case ValueKind::Uint: return v.asUint();
    case ValueKind::Number:
      if (!std::isfinite(v.asNumber())) return nullptr;
      return v.asNumber();
    case ValueKind::String: return std::string(v.asString());
    case ValueKind::Array: {
      json out = json::array();
      for (const auto& item : v.asArray()->dense) out.push_back(convert(item));
      return out;
    }
    case ValueKind::Object: {
      json out = json::object();
      for (const auto& [key, item] : v.asObject()->members.entries())
        if (!item.isUndefined()) out[key] = convert(item);
      return out;
    }
  }
  return nullptr;
}

// Builds values straight from the parser's events, so that nesting is checked as it opens.
class Reader : public nlohmann::json_sax<json> {
 public:
  bool null() override { return add(Value::null()); }
  bool boolean(bool b) override { return add(Value(b)); }
  bool number_integer(std::int64_t n) override {
    if (n >= std::numeric_limits<std::int32_t>::min() &&
        n <= std::numeric_limits<std::int32_t>::max())
      return add(Value(static_cast<int>(n)));
    return add(Value(static_cast<double>(n)));
  }
  bool number_unsigned(std::uint64_t n) override {
    // The parser reports integers without a minus sign here: 2147483647 stays an int, 2147483648
    // becomes a double, and above 2^53 the double may be rounded.
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      return add(Value(static_cast<int>(n)));
    return add(Value(static_cast<double>(n)));
  }
  bool number_float(double d, const std::string&) override { return add(Value(d)); }
  bool string(std::string& s) override { return add(Value(std::move(s))); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(Value::newObject()); }
  bool key(std::string& k) override {
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Value::newArray()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error_ = std::string("JSON: ") + e.what();
    return false;
  }

  const std::string& error() const { return error_; }
  Value& root() { return root_; }

 private:
  bool add(Value v) {
    if (open_.empty()) {
      root_ = std::move(v);
    } else if (open_.back().isArray()) {
      open_.back().asArray()->push(std::move(v));
    } else {
      open_.back().asObject()->set(key_, std::move(v));
    }
    return true;
  }

  bool open(Value container) {
    if (open_.size() + 1 > static_cast<std::size_t>(kMaxJsonNesting)) {
      error_ = "JSON: nesting deeper than " + std::to_string(kMaxJsonNesting);
      return false;
    }
    // Added while the parent is still on top of open_; after the push the container would go into
    // itself. The tree and the stack share one container, so children added later show up in both.
    add(container);
    open_.push_back(std::move(container));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  Value root_;
  std::vector<Value> open_;
  // One slot serves every depth: a nested container is attached under its name before its own keys
  // overwrite it.
  std::string key_;
  std::string error_;
};

}  // namespace

Result<std::string> valueToJson(const Value& value) {
  try {
    Measure().nodes(value, 0);
    // By default dump throws the library's own exception on invalid UTF-8, which the catch below
    // does not take; the replace handler avoids that throw.
    return convert(value).dump(-1, ' ', false, json::error_handler_t::replace);
  } catch (const Failure& f) {
    return Error{f.message};
  }
}

Result<Value> jsonToValue(std::string_view text) {
  Reader reader;
  if (!json::sax_parse(text.data(), text.data() + text.size(), &reader)) {
    if (reader.error().empty()) return Error{"JSON: the text holds no readable value"};
    return Error{reader.error()};
  }
  return std::move(reader.root());
}

}  // namespace quorlin
