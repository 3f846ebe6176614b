#include "formats/json_bridge.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quorlin {
namespace {

using nlohmann::json;

// Bounds the tree a widely shared value unfolds into.
constexpr std::size_t kMaxJsonNodes = 4u << 20;

struct Failure {
  std::string message;
};

class Writer {
 public:
  json convert(const Value& v, int depth) {
    if (++nodes_ > kMaxJsonNodes) throw Failure{"JSON: value too large to write out"};
    switch (v.kind()) {
      case ValueKind::Undefined:
      case ValueKind::Null: return nullptr;
      case ValueKind::Boolean: return v.asBoolean();
      case ValueKind::Int: return v.asInt();
      case ValueKind::Uint: return v.asUint();
      case ValueKind::Number:
        if (!std::isfinite(v.asNumber())) return nullptr;
        return v.asNumber();
      case ValueKind::String: return v.asString();
      case ValueKind::Array: {
        const Array& a = *v.asArray();
        Enter guard(*this, &a, depth);
        json out = json::array();
        for (const auto& item : a.dense) out.push_back(convert(item, depth + 1));
        return out;
      }
      case ValueKind::Object: {
        const Object& o = *v.asObject();
        Enter guard(*this, &o, depth);
        json out = json::object();
        for (const auto& [key, item] : o.members.entries())
          if (!item.isUndefined()) out[key] = convert(item, depth + 1);
        return out;
      }
    }
    return nullptr;
  }

 private:
  // Marks a container as being written, for the length of its conversion.
  class Enter {
   public:
    Enter(Writer& w, const void* p, int depth) : w_(w), p_(p) {
      if (depth + 1 > kMaxJsonNesting)
        throw Failure{"JSON: nesting deeper than " + std::to_string(kMaxJsonNesting)};
      if (!w_.open_.insert(p_).second) throw Failure{"JSON: the value contains itself"};
    }
    ~Enter() { w_.open_.erase(p_); }
    Enter(const Enter&) = delete;
    Enter& operator=(const Enter&) = delete;

   private:
    Writer& w_;
    const void* p_;
  };

  std::unordered_set<const void*> open_;
  std::size_t nodes_ = 0;
};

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
  std::string key_;
  std::string error_;
};

}  // namespace

Result<std::string> valueToJson(const Value& value) {
  try {
    return Writer().convert(value, 0).dump(-1, ' ', false, json::error_handler_t::replace);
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
