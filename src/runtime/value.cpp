/*
 * Implements the dynamic values, their conversions and comparisons, and the ordered map behind
 * object members. A Value's kind_ says how to read its payload, and textSize_ says whether that
 * payload owns a reference count, so the two must change together. Conversions between kinds rest
 * on numberToString, stringToNumber and doubleToInt32, and looseEquals builds on them in turn.
 * PropertyMap keeps its members in a vector and, once it is large, a hash index of positions in
 * that vector, which must be brought up to date whenever positions change.
 */
#include "runtime/value.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <limits>

namespace quorlin {

Value::Value(std::string s) : kind_(ValueKind::String) {
  // 22 bytes still fit inline, 23 go to a shared text. The inline form has no terminating zero;
  // textSize_ alone gives its length.
  if (s.size() <= kInlineText) {
    std::memcpy(payload_, s.data(), s.size());
    textSize_ = static_cast<std::uint8_t>(s.size());
  } else {
    shareText(std::move(s));
  }
}

// Sets the payload and its marker but not kind_, which the calling constructor has already made
// String. The payload must hold nothing that needs releasing, as put() constructs over it.
void Value::shareText(std::string&& s) {
  put(std::make_shared<const std::string>(std::move(s)));
  textSize_ = kSharedText;
}

// Called by the copy constructor, with kind_ already taken from other and the payload still raw.
// Constructing a shared_ptr there raises the reference count, which copying the bytes would not
// do.
void Value::copyShared(const Value& other) {
  if (kind_ == ValueKind::Array)
    put(ArrayPtr(other.asArray()));
  else if (kind_ == ValueKind::Object)
    put(ObjectPtr(other.asObject()));
  else
    put(SharedText(other.get<SharedText>()));
}

void Value::releaseShared() {
  // The pointer argument only names the type to destroy; it is never read.
  auto drop = [this]<class T>(T*) { std::launder(reinterpret_cast<T*>(payload_))->~T(); };
  // The kind is saved because forget() wipes it. Forgetting comes before the destructor, which may
  // free a whole tree of values, so that this one already reads as undefined and cannot be
  // released twice.
  ValueKind kind = kind_;
  forget();
  if (kind == ValueKind::Array)
    drop(static_cast<ArrayPtr*>(nullptr));
  else if (kind == ValueKind::Object)
    drop(static_cast<ObjectPtr*>(nullptr));
  else
    drop(static_cast<SharedText*>(nullptr));
}

Value Value::newArray() { return Value(Array::create()); }
Value Value::newObject() { return Value(Object::create()); }

bool Value::isNumeric() const {
  auto k = kind();
  return k == ValueKind::Int || k == ValueKind::Uint || k == ValueKind::Number;
}

// Only an empty text is false, so "0" and "false" are true, and so are an empty array and an empty
// object.
bool Value::toBoolean() const {
  switch (kind()) {
    case ValueKind::Undefined:
    case ValueKind::Null:
      return false;
    case ValueKind::Boolean:
      return asBoolean();
    case ValueKind::Int:
      return asInt() != 0;
    case ValueKind::Uint:
      return asUint() != 0;
    case ValueKind::Number:
      return !(std::isnan(asNumber()) || asNumber() == 0.0);
    case ValueKind::String:
      return !asString().empty();
    case ValueKind::Array:
    case ValueKind::Object:
      return true;
  }
  return false;
}

double Value::toNumber() const {
  switch (kind()) {
    case ValueKind::Undefined:
      return std::numeric_limits<double>::quiet_NaN();
    case ValueKind::Null:
      return 0.0;
    case ValueKind::Boolean:
      return asBoolean() ? 1.0 : 0.0;
    case ValueKind::Int:
      return asInt();
    case ValueKind::Uint:
      return asUint();
    case ValueKind::Number:
      return asNumber();
    case ValueKind::String:
      return stringToNumber(asString());
    case ValueKind::Array: {
      // An array converts through its text form: [] is 0, [5] is 5, anything longer NaN.
      return stringToNumber(toString());
    }
    case ValueKind::Object:
      return std::numeric_limits<double>::quiet_NaN();
  }
  return 0.0;
}

// Other kinds go through a double, which holds any 32-bit integer exactly: the uint 4294967295
// becomes -1.
std::int32_t Value::toInt() const {
  if (kind() == ValueKind::Int) return asInt();
  return doubleToInt32(toNumber());
}

std::uint32_t Value::toUint() const {
  if (kind() == ValueKind::Uint) return asUint();
  // Wraps as signed first, then reads the same bits as unsigned: -1 gives 4294967295.
  return static_cast<std::uint32_t>(doubleToInt32(toNumber()));
}

std::string Value::toString() const {
  switch (kind()) {
    case ValueKind::Undefined:
      return "undefined";
    case ValueKind::Null:
      return "null";
    case ValueKind::Boolean:
      return asBoolean() ? "true" : "false";
    case ValueKind::Int:
      return std::to_string(asInt());
    case ValueKind::Uint:
      return std::to_string(asUint());
    case ValueKind::Number:
      return numberToString(asNumber());
    case ValueKind::String:
      return std::string(asString());
    case ValueKind::Array: {
      std::string out;
      const auto& items = asArray()->dense;
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        // Undefined and null elements leave an empty place, so [1, null, 3] gives "1,,3". A nested
        // array joins with the same comma: [1, [2, 3]] gives "1,2,3".
        if (!items[i].isNullish()) out += items[i].toString();
      }
      return out;
    }
    case ValueKind::Object:
      return "[object Object]";
  }
  return {};
}

// For an array this searches the named members alone; the key "0" does not reach the first
// element, which is what at() is for.
Value Value::get(std::string_view key) const {
  if (isObject()) return asObject()->get(key);
  if (isArray()) return asArray()->named.get(key);
  return Value();
}

Value Value::at(std::size_t index) const {
  if (isArray()) return asArray()->get(index);
  return Value();
}

bool Value::strictEquals(const Value& other) const {
  // Comes before the kind check so that int 1 equals Number 1.0. NaN equals nothing, itself
  // included.
  if (isNumeric() && other.isNumeric()) return toNumber() == other.toNumber();
  if (kind() != other.kind()) return false;
  switch (kind()) {
    case ValueKind::Undefined:
    case ValueKind::Null:
      return true;
    case ValueKind::Boolean:
      return asBoolean() == other.asBoolean();
    case ValueKind::String:
      return asString() == other.asString();
    case ValueKind::Array:
      return asArray() == other.asArray();
    case ValueKind::Object:
      return asObject() == other.asObject();
    default:
      return false;
  }
}

bool Value::looseEquals(const Value& other) const {
  if (isNullish() && other.isNullish()) return true;
  // Null and undefined equal only each other: null == 0 is false, although null converts to 0.
  if (isNullish() || other.isNullish()) return false;
  if (kind() == other.kind() || (isNumeric() && other.isNumeric())) return strictEquals(other);
  bool lhsRef = isArray() || isObject();
  bool rhsRef = other.isArray() || other.isObject();
  // Same kinds were settled above by identity, so this is an array against an object.
  if (lhsRef && rhsRef) return false;
  // The text then goes through the rules again: [5] == 5 becomes "5" == 5, and that 5 == 5 as
  // numbers.
  if (lhsRef) return Value(toString()).looseEquals(other);
  if (rhsRef) return looseEquals(Value(other.toString()));
  // Primitive of different kinds: compare as numbers.
  return toNumber() == other.toNumber();
}

// Differs from strictEquals in two ways: NaN equals NaN, and arrays and objects are compared by
// content. Numbers still match across int, uint and Number.
bool Value::deepEquals(const Value& other) const {
  if (isNumeric() && other.isNumeric()) {
    double a = toNumber(), b = other.toNumber();
    return a == b || (std::isnan(a) && std::isnan(b));
  }
  if (kind() != other.kind()) return false;
  if (isArray()) {
    const auto& a = *asArray();
    const auto& b = *other.asArray();
    if (a.dense.size() != b.dense.size() || a.named.size() != b.named.size()) return false;
    for (std::size_t i = 0; i < a.dense.size(); ++i)
      if (!a.dense[i].deepEquals(b.dense[i])) return false;
    // With equal sizes and distinct names, checking one direction is enough, and the order of
    // members does not matter. has() tells a missing member from one that holds undefined.
    for (const auto& [k, v] : a.named.entries())
      if (!b.named.has(k) || !v.deepEquals(b.named.get(k))) return false;
    return true;
  }
  if (isObject()) {
    const auto& a = *asObject();
    const auto& b = *other.asObject();
    if (a.className != b.className || a.members.size() != b.members.size()) return false;
    for (const auto& [k, v] : a.members.entries())
      if (!b.has(k) || !v.deepEquals(b.get(k))) return false;
    return true;
  }
  return strictEquals(other);
}

const char* Value::kindName() const {
  switch (kind()) {
    case ValueKind::Undefined: return "undefined";
    case ValueKind::Null: return "null";
    case ValueKind::Boolean: return "Boolean";
    case ValueKind::Int: return "int";
    case ValueKind::Uint: return "uint";
    case ValueKind::Number: return "Number";
    case ValueKind::String: return "String";
    case ValueKind::Array: return "Array";
    case ValueKind::Object: return "Object";
  }
  return "?";
}

// Gives the place of a key in entries_, or kNone. It is const yet may build the mutable index,
// when a map of more than eight entries is first searched.
std::uint32_t PropertyMap::position(std::string_view key) const {
  if (!indexed() && entries_.size() > kUnindexed) indexAll();
  // A short key is made into a name of its own (held inside, nothing allocated), which compares
  // with each stored name by two words.
  if (key.size() <= MemberName::kInline) {
    MemberName probe(key);
    if (!indexed()) {
      for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == probe) return static_cast<std::uint32_t>(i);
      return HashSlots::kNone;
    }
    return index_.find(probe.hash(), [&](std::uint32_t i) { return entries_[i].first == probe; });
  }
  if (!indexed()) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].first == key) return static_cast<std::uint32_t>(i);
    return HashSlots::kNone;
  }
  // The hash must be the one the stored names were indexed under; the comparison then confirms the
  // name itself.
  return index_.find(MemberName::hashOf(key), [&](std::uint32_t i) { return entries_[i].first == key; });
}

void PropertyMap::indexAll() const {
  if (entries_.size() <= kUnindexed) {
    // A fresh HashSlots is empty, which is how indexed() knows to search in order.
    index_ = HashSlots();
    return;
  }
  index_.clear();
  // Sized for the vector's capacity, so members added later have room in the index as well.
  index_.reserve(std::max(entries_.capacity(), entries_.size()));
  for (std::size_t i = 0; i < entries_.size(); ++i)
    index_.insert(entries_[i].first.hash(), static_cast<std::uint32_t>(i));
}

// Returns a copy, and undefined for a missing key; lookup() tells that from a stored undefined.
Value PropertyMap::get(std::string_view key) const {
  const Value* v = lookup(key);
  return v ? *v : Value();
}

const Value* PropertyMap::lookup(std::string_view key) const {
  std::uint32_t i = position(key);
  return i == HashSlots::kNone ? nullptr : &entries_[i].second;
}

bool PropertyMap::set(std::string_view key, Value&& v) {
  // A replaced member keeps its place in the order. The search also indexes a large map that had
  // no index, so past this point a map without one has at most eight entries.
  if (std::uint32_t i = position(key); i != HashSlots::kNone) {
    entries_[i].second = std::move(v);
    return false;
  }
  entries_.emplace_back(key, std::move(v));
  // The new entry is the last, so its position is size - 1. Adding the ninth member to an
  // unindexed map takes the other branch and indexes all nine.
  if (indexed()) {
    const MemberName& name = entries_.back().first;
    index_.insert(name.hash(), static_cast<std::uint32_t>(entries_.size() - 1));
  } else if (entries_.size() > kUnindexed) {
    indexAll();
  }
  return true;
}

bool PropertyMap::remove(std::string_view key) {
  std::uint32_t i = position(key);
  if (i == HashSlots::kNone) return false;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  // Going from nine entries to eight also drops the index, since the map is small again.
  indexAll();  // the positions after it moved
  return true;
}

void PropertyMap::clear() {
  entries_.clear();
  index_ = HashSlots();
}

void PropertyMap::reserve(std::size_t n) {
  entries_.reserve(n);
  if (indexed()) index_.reserve(n);
}

const PropertyMap& NamedMembers::none() {
  // One constant empty map serves the lists that have no named members, so reading them allocates
  // nothing.
  static const PropertyMap empty;
  return empty;
}

// Uses strict equality, so NaN is never found, while searching for undefined stops at the first
// hole.
int Array::indexOf(const Value& v) const {
  for (std::size_t i = 0; i < dense.size(); ++i)
    if (dense[i].strictEquals(v)) return static_cast<int>(i);
  return -1;
}

// Writing index 4 of a two-element array makes its length 5, with 2 and 3 undefined. The value is
// taken by copy, so passing an element of this same array stays valid when resize moves the
// storage.
void Array::set(std::size_t i, Value v) {
  if (i >= dense.size()) dense.resize(i + 1);
  dense[i] = std::move(v);
}

std::string numberToString(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Negative zero also prints as "0".
  if (d == 0) return "0";
  // Shortest digits that read back to the same double, then laid out as the language does.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  bool negative = sci[0] == '-';
  if (negative) sci.erase(0, 1);
  auto e = sci.find('e');
  int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits;
  for (std::size_t i = 0; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  // k counts the digits and n says how many stand before the decimal point: 12.5 is 1.25e+01, so
  // the digits are 125, k is 3 and n is 2.
  int k = static_cast<int>(digits.size());
  int n = exponent + 1;  // position of the decimal point relative to the digits
  std::string out;
  // Whole numbers of up to 21 digits, filled with zeros: 1500 has digits 15 and n = 4, so two
  // zeros follow.
  if (k <= n && n <= 21) {
    out = digits + std::string(static_cast<std::size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    // Here k > n, so the point falls inside the digits: 125 with n = 2 gives "12.5".
    out = digits.substr(0, static_cast<std::size_t>(n)) + "." +
          digits.substr(static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    // Small fractions: 0.005 has the digit 5 and n = -2, so two zeros follow the point. The last
    // such size is 0.000001; 1e-7 has n = -6 and takes the exponent form.
    out = "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
  } else {
    // One digit before the point and an exponent with its sign: 1e21 has n = 22 and prints as
    // "1e+21".
    out = digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
  }
  return negative ? "-" + out : out;
}

double stringToNumber(std::string_view s) {
  const char* ws = " \t\n\r\f\v";
  auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return 0.0;
  auto e = s.find_last_not_of(ws);
  std::string t(s.substr(b, e - b + 1));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A bare "0x" fails the length test and ends as NaN in the decimal scan. So does a signed
  // "-0x10", because the sign is only removed after this branch.
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    double v = 0;
    for (std::size_t i = 2; i < t.size(); ++i) {
      char c = t[i];
      int digit;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      else return nan;
      // Gathered in a double, so a long hex text does not wrap at 32 bits, though beyond 2^53 it
      // may be rounded.
      v = v * 16 + digit;
    }
    return v;
  }
  std::string body = t;
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.erase(0, 1);
  }
  if (body == "Infinity")
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  // Only plain decimal syntax counts: digits, an optional fraction and exponent.
  std::size_t i = 0, digitsSeen = 0;
  while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, ++digitsSeen;
  if (i < body.size() && body[i] == '.') {
    ++i;
    while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, ++digitsSeen;
  }
  // Digits on either side of the point will do, so "5." and ".5" are numbers, while "." and a lone
  // sign are not.
  if (digitsSeen == 0) return nan;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < body.size() && std::isdigit(static_cast<unsigned char>(body[j]))) ++j, ++expDigits;
    // An exponent mark needs digits after it: "1e" and "1e+" are NaN.
    if (expDigits == 0) return nan;
    i = j;
  }
  // Leftover characters make the whole text NaN, as in "12px". strtod alone would have stopped
  // there and returned 12, and it also accepts words such as "nan".
  if (i != body.size()) return nan;
  double v = std::strtod(body.c_str(), nullptr);
  // Negating afterwards keeps the sign of zero: "-0" gives negative zero.
  return negative ? -v : v;
}

std::int32_t doubleToInt32(double d) {
  if (!std::isfinite(d)) return 0;
  double t = std::trunc(d);
  // The remainder modulo 2^32 keeps the sign of t, so a negative one is lifted into 0 to
  // 4294967295 before the cast, which would be undefined outside that range. -1.5 truncates to -1,
  // becomes 4294967295 and ends as -1; 3000000000 ends as -1294967296.
  double m = std::fmod(t, 4294967296.0);
  if (m < 0) m += 4294967296.0;
  auto u = static_cast<std::uint32_t>(m);
  return static_cast<std::int32_t>(u);
}

// Unsigned arithmetic wraps modulo 2^32 where signed overflow is undefined: 2147483647 + 1 gives
// -2147483648.
std::int32_t intAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t intSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// The low 32 bits of a product are the same for signed and unsigned factors, so -2 * 3 is still
// -6, while 65536 * 65536 gives 0.
std::int32_t intMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace quorlin
