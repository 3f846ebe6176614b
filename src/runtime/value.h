// Dynamic values: the game's loosely typed data (save objects, records, XML and JSON bridges).
// Arrays and objects are shared by reference, so a list stored under a key of an object is that
// field's own value, and changes made to it in place are seen through every holder.
//
// Why the layout is as it is: a save is some thousands of values, decoded and encoded whole at
// every load and change of state, so their size and their allocations are most of its cost.
// A Value is 24 bytes: a kind and a payload. A text of up to 22 bytes (nearly every key and text
// of a save) is held inside the Value itself; a longer one is an immutable shared text, so copies
// of it share one allocation. An Array keeps its first four elements inside itself, so a short
// list is one allocation holding its header and its elements together; the readers of saves take
// those allocations from a pool (Array::create, Object::create), as thousands are made and freed
// at once. A member's name is two words (MemberName), compared and hashed without a loop; a
// large map is indexed at its first lookup, so the many maps a save holds that are never looked
// up cost no index.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/block_pool.h"
#include "runtime/hash_slots.h"
#include "runtime/member_name.h"
#include "runtime/short_copy.h"
#include "runtime/small_vector.h"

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

enum class ValueKind : std::uint8_t {
  Undefined, Null, Boolean, Int, Uint, Number, String, Array, Object
};

class Value {
 public:
  Value() = default;
  Value(Null) : kind_(ValueKind::Null) {}
  Value(bool b) : kind_(ValueKind::Boolean) { put(b); }
  Value(int i) : kind_(ValueKind::Int) { put(static_cast<std::int32_t>(i)); }
  Value(std::uint32_t u) : kind_(ValueKind::Uint) { put(u); }
  Value(double d) : kind_(ValueKind::Number) { put(d); }
  Value(const char* s) : Value(std::string_view(s)) {}
  Value(std::string s);
  [[gnu::always_inline]] Value(std::string_view s) : kind_(ValueKind::String) {
    if (s.size() <= kInlineText) [[likely]] {
      copyShort(payload_, s.data(), s.size());
      textSize_ = static_cast<std::uint8_t>(s.size());
    } else {
      shareText(std::string(s));
    }
  }
  Value(ArrayPtr a) : kind_(a ? ValueKind::Array : ValueKind::Null) {
    if (!a) return;
    put(std::move(a));
    textSize_ = kSharedText;
  }
  Value(ObjectPtr o) : kind_(o ? ValueKind::Object : ValueKind::Null) {
    if (!o) return;
    put(std::move(o));
    textSize_ = kSharedText;
  }

  Value(const Value& other) : textSize_(other.textSize_), kind_(other.kind_) {
    if (other.shares())
      copyShared(other);
    else
      std::memcpy(payload_, other.payload_, sizeof payload_);
  }
  Value(Value&& other) noexcept : textSize_(other.textSize_), kind_(other.kind_) {
    std::memcpy(payload_, other.payload_, sizeof payload_);
    // A shared payload is two pointers, which move as bytes; the moved-from value lets go of it.
    other.forget();
  }
  Value& operator=(const Value& other) {
    if (this != &other) *this = Value(other);
    return *this;
  }
  Value& operator=(Value&& other) noexcept {
    if (this != &other) {
      // What this held is let go of last: it may own the container this value lives in.
      Value old(std::move(*this));
      std::memcpy(payload_, other.payload_, sizeof payload_);
      textSize_ = other.textSize_;
      kind_ = other.kind_;
      other.forget();
    }
    return *this;
  }
  ~Value() { release(); }

  static Value null() { return Value(Null{}); }
  static Value newArray();
  static Value newObject();

  ValueKind kind() const { return kind_; }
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

  // Raw access; the caller checks the kind first. A text's view lives as long as this value
  // holds it.
  bool asBoolean() const { return get<bool>(); }
  std::int32_t asInt() const { return get<std::int32_t>(); }
  std::uint32_t asUint() const { return get<std::uint32_t>(); }
  double asNumber() const { return get<double>(); }
  std::string_view asString() const {
    if (textSize_ == kSharedText) return *get<SharedText>();
    return {reinterpret_cast<const char*>(payload_), textSize_};
  }
  const ArrayPtr& asArray() const { return get<ArrayPtr>(); }
  const ObjectPtr& asObject() const { return get<ObjectPtr>(); }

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
  using SharedText = std::shared_ptr<const std::string>;
  // Texts up to this long are held inline.
  static constexpr std::size_t kInlineText = 22;
  // textSize_ of a payload that holds a reference count: a text held as a SharedText, an array
  // or an object. One test of it tells a value that must be let go of.
  static constexpr std::uint8_t kSharedText = 0xFF;

  template <class T>
  const T& get() const {
    return *std::launder(reinterpret_cast<const T*>(payload_));
  }
  template <class T>
  void put(T&& v) {
    ::new (static_cast<void*>(payload_)) std::decay_t<T>(std::forward<T>(v));
  }
  // Whether the payload holds a reference count (a shared text, an array or an object).
  bool shares() const { return textSize_ == kSharedText; }
  // Becomes undefined without letting go of the payload, which was moved away as bytes.
  void forget() {
    kind_ = ValueKind::Undefined;
    textSize_ = 0;
  }
  void shareText(std::string&& s);
  void copyShared(const Value& other);
  void releaseShared();
  void release() {
    if (shares()) releaseShared();
  }

  alignas(8) unsigned char payload_[kInlineText];
  std::uint8_t textSize_ = 0;
  ValueKind kind_ = ValueKind::Undefined;
};
static_assert(sizeof(Value) == 24);

// A member of an object (or of an array's associative part): its name and its value.
struct Property {
  MemberName first;
  Value second;

  // The value is made in its place from what a Value is made from.
  template <class From>
  Property(const MemberName& name, From&& v) : first(name), second(std::forward<From>(v)) {}
  Property(std::string_view name, Value&& v) : first(name), second(std::move(v)) {}
};

// An insertion-ordered string-keyed map, as dynamic objects enumerate their members. Small maps
// are searched in order; a larger one is indexed by a hash of its names at its first lookup, so a
// map read from a save that is never looked up (the records of levels not being played) never
// builds an index.
class PropertyMap {
 public:
  bool has(std::string_view key) const { return position(key) != HashSlots::kNone; }
  Value get(std::string_view key) const;
  // The stored value of a key, or null; valid until the map changes.
  const Value* lookup(std::string_view key) const;
  // Replaces the value of a key in place, or adds the key at the end; true when it was added.
  bool set(std::string_view key, Value&& v);
  bool set(std::string_view key, const Value& v) { return set(key, Value(v)); }
  // Adds a member that the caller knows the map does not have (a reader that has checked its
  // names itself); a name given twice this way would be two members. The value is made in its
  // place from `v` (a Value, or what a Value is made from): a value just made and then moved is
  // read back before its bytes have settled, which stalls the processor.
  template <class From>
  void append(const MemberName& name, From&& v) {
    entries_.emplace_back(name, std::forward<From>(v));
    if (indexed()) index_.insert(name.hash(), static_cast<std::uint32_t>(entries_.size() - 1));
  }
  bool remove(std::string_view key);
  void clear();
  // Room for n entries; shrink() gives back what a guess reserved beyond the entries.
  void reserve(std::size_t n);
  void shrink() {
    if (entries_.capacity() > 2 * entries_.size()) entries_.shrink_to_fit();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Property>& entries() const { return entries_; }

 private:
  // Up to this many entries are searched in order, without an index.
  static constexpr std::size_t kUnindexed = 8;
  bool indexed() const { return !index_.empty(); }
  std::uint32_t position(std::string_view key) const;
  // Indexes every entry of a large map; a small one is left unindexed.
  void indexAll() const;

  std::vector<Property> entries_;
  // Empty while the map is small or has not been looked up since it grew large; kept by lookups,
  // which do not change the map's members.
  mutable HashSlots index_;
};

// The associative members of a list, as a PropertyMap made at the first member: nearly no list
// has any, so a list without them holds one empty pointer in place of a whole map.
class NamedMembers {
 public:
  NamedMembers() = default;
  NamedMembers(const NamedMembers& o)
      : map_(o.map_ ? std::make_unique<PropertyMap>(*o.map_) : nullptr) {}
  NamedMembers(NamedMembers&&) noexcept = default;
  NamedMembers& operator=(const NamedMembers& o) {
    if (this != &o) *this = NamedMembers(o);
    return *this;
  }
  NamedMembers& operator=(NamedMembers&&) noexcept = default;

  // The members, empty when none was ever added.
  const PropertyMap& map() const { return map_ ? *map_ : none(); }
  // The map itself, made now if it was not.
  PropertyMap& made() {
    if (!map_) map_ = std::make_unique<PropertyMap>();
    return *map_;
  }

  bool has(std::string_view key) const { return map().has(key); }
  Value get(std::string_view key) const { return map().get(key); }
  const Value* lookup(std::string_view key) const { return map().lookup(key); }
  bool set(std::string_view key, Value&& v) { return made().set(key, std::move(v)); }
  bool set(std::string_view key, const Value& v) { return made().set(key, v); }
  bool remove(std::string_view key) { return map_ && map_->remove(key); }
  // Lets go of the members, and of the map.
  void clear() { map_.reset(); }
  std::size_t size() const { return map().size(); }
  bool empty() const { return map().empty(); }
  const std::vector<Property>& entries() const { return map().entries(); }

 private:
  static const PropertyMap& none();
  std::unique_ptr<PropertyMap> map_;
};

struct Array {
  // Holes are undefined. The first elements are held inside the array.
  SmallVector<Value, 4> dense;
  NamedMembers named;  // associative members

  // Written out, so that making an array (std::make_shared value-initialises) does not first
  // zero the room of its inline elements.
  Array() {}
  Array(std::initializer_list<Value> items) : dense(items) {}
  // A new empty array, from the pool the save readers use.
  static ArrayPtr create() { return std::allocate_shared<Array>(PoolAllocator<Array>()); }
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

  // A new empty object, from the pool the save readers use.
  static ObjectPtr create() { return std::allocate_shared<Object>(PoolAllocator<Object>()); }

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
