// Dynamic values: the game's loosely typed data (save objects, records, XML and JSON bridges).
// Arrays and objects are shared by reference, so a list stored under a key of an object is that
// field's own value, and changes made to it in place are seen through every holder.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "runtime/hash_slots.h"
#include <vector>

namespace quorlin {

class Value;
struct Array;
struct Object;
using ArrayPtr = std::shared_ptr<Array>;
using ObjectPtr = std::shared_ptr<Object>;

struct Undefined {
  bool operator==(const Undefined&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};

enum class ValueKind { Undefined, Null, Boolean, Int, Uint, Number, String, Array, Object };

class Value {
 public:
  Value() = default;
  Value(Null) : data_(Null{}) {}
  Value(bool b) : data_(b) {}
  Value(int i) : data_(static_cast<std::int32_t>(i)) {}
  Value(std::uint32_t u) : data_(u) {}
  Value(double d) : data_(d) {}
  Value(const char* s) : data_(std::in_place_type<std::string>, s) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::in_place_type<std::string>, s) {}
  Value(ArrayPtr a);
  Value(ObjectPtr o);

  static Value null() { return Value(Null{}); }
  static Value newArray();
  static Value newObject();

  ValueKind kind() const { return static_cast<ValueKind>(data_.index()); }
  bool isUndefined() const { return kind() == ValueKind::Undefined; }
  bool isNull() const { return kind() == ValueKind::Null; }
  bool isNullish() const { return isUndefined() || isNull(); }
  bool isBoolean() const { return kind() == ValueKind::Boolean; }
  bool isNumeric() const;  // int, uint or Number
  bool isString() const { return kind() == ValueKind::String; }
  bool isArray() const { return kind() == ValueKind::Array; }
  bool isObject() const { return kind() == ValueKind::Object; }

  // Conversions by the language's rules.
  bool toBoolean() const;
  double toNumber() const;         // undefined -> NaN, null -> 0, text that is no number -> NaN
  std::int32_t toInt() const;      // wraps modulo 2^32; NaN and infinities give 0
  std::uint32_t toUint() const;
  std::string toString() const;    // numbers as the language prints them

  // Raw access; the caller checks the kind first.
  bool asBoolean() const { return std::get<bool>(data_); }
  std::int32_t asInt() const { return std::get<std::int32_t>(data_); }
  std::uint32_t asUint() const { return std::get<std::uint32_t>(data_); }
  double asNumber() const { return std::get<double>(data_); }
  const std::string& asString() const { return std::get<std::string>(data_); }
  const ArrayPtr& asArray() const { return std::get<ArrayPtr>(data_); }
  const ObjectPtr& asObject() const { return std::get<ObjectPtr>(data_); }

  // Member access on objects (and the associative part of arrays); undefined otherwise.
  Value get(std::string_view key) const;
  // Element access on arrays; undefined otherwise or out of range.
  Value at(std::size_t index) const;

  // Strict equality (===): numbers compare by value across int/uint/Number, arrays and
  // objects by identity.
  bool strictEquals(const Value& other) const;
  // Loose equality (==) with the language's coercions.
  bool looseEquals(const Value& other) const;
  // Structural equality, for tests and comparing decoded data.
  bool deepEquals(const Value& other) const;

  const char* kindName() const;

 private:
  std::variant<Undefined, Null, bool, std::int32_t, std::uint32_t, double, std::string, ArrayPtr,
               ObjectPtr>
      data_;
};

// An insertion-ordered string-keyed map, as dynamic objects enumerate their members. Small maps
// are searched in order; larger ones keep a hash index over their entries.
class PropertyMap {
 public:
  bool has(std::string_view key) const { return position(key) != HashSlots::kNone; }
  Value get(std::string_view key) const;
  // The stored value of a key, or null; valid until the map changes.
  const Value* lookup(std::string_view key) const;
  // Replaces the value of a key in place, or adds the key at the end; true when it was added.
  bool set(std::string_view key, Value&& v);
  bool set(std::string_view key, const Value& v) { return set(key, Value(v)); }
  bool remove(std::string_view key);
  void clear();
  void reserve(std::size_t n);
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

 private:
  // Up to this many entries are searched in order, without an index.
  static constexpr std::size_t kUnindexed = 8;
  std::uint32_t position(std::string_view key) const;
  std::uint32_t position(std::string_view key, std::uint32_t hash) const;
  void indexAll();

  std::vector<std::pair<std::string, Value>> entries_;
  HashSlots index_;  // empty while the map is small
};

struct Array {
  std::vector<Value> dense;  // holes are undefined
  PropertyMap named;         // associative members

  Array() = default;
  Array(std::initializer_list<Value> items) : dense(items) {}
  std::size_t length() const { return dense.size(); }
  void push(Value v) { dense.push_back(std::move(v)); }
  // Index of the first strictly equal element, or -1.
  int indexOf(const Value& v) const;
  Value get(std::size_t i) const { return i < dense.size() ? dense[i] : Value(); }
  // Writing past the end grows the array with holes, as the language does.
  void set(std::size_t i, Value v);
};

struct Object {
  // Empty for anonymous dynamic objects; a typed object keeps its class name.
  std::string className;
  PropertyMap members;

  bool has(std::string_view key) const { return members.has(key); }
  Value get(std::string_view key) const { return members.get(key); }
  void set(std::string_view key, Value v) { members.set(key, std::move(v)); }
  bool remove(std::string_view key) { return members.remove(key); }
};

// Number formatting as the language prints numbers ("1", "0.1", "1e+21", "NaN").
std::string numberToString(double d);
// Text to number: surrounding white space is ignored, an empty text is 0, hex "0x" is read,
// anything else that is no number is NaN.
double stringToNumber(std::string_view s);
// ToInt32 of a double.
std::int32_t doubleToInt32(double d);

// 32-bit integer arithmetic that wraps as the language's int does, without undefined behaviour.
std::int32_t intAdd(std::int32_t a, std::int32_t b);
std::int32_t intSub(std::int32_t a, std::int32_t b);
std::int32_t intMul(std::int32_t a, std::int32_t b);

}  // namespace quorlin
