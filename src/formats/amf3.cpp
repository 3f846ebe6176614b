#include "formats/amf3.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "runtime/hash_slots.h"
#include "runtime/member_name.h"
#include "runtime/short_copy.h"
#include "runtime/value_cycles.h"

namespace quorlin {
namespace {

enum Marker : std::uint8_t {
  kUndefined = 0x00,
  kNull = 0x01,
  kFalse = 0x02,
  kTrue = 0x03,
  kInteger = 0x04,
  kDouble = 0x05,
  kString = 0x06,
  kXmlDoc = 0x07,
  kDate = 0x08,
  kArray = 0x09,
  kObject = 0x0A,
  kXml = 0x0B,
  kByteArray = 0x0C,
  kVectorInt = 0x0D,
  kVectorUint = 0x0E,
  kVectorDouble = 0x0F,
  kVectorObject = 0x10,
  kDictionary = 0x11,
};

constexpr std::uint32_t kU29Max = 0x1FFFFFFF;
constexpr std::int32_t kIntMin = -(1 << 28);
constexpr std::int32_t kIntMax = (1 << 28) - 1;
// Largest length or count that fits beside the reference flag in a U29.
constexpr std::uint32_t kMaxLength = kU29Max >> 1;
// Texts copied out of the string table by references, summed over one decode: references let a
// few bytes name a long text many times over.
constexpr std::size_t kMaxReferencedText = 16u << 20;

// Entries of the tables kept between calls beyond which their room is given back.
constexpr std::size_t kKeptRoom = 1u << 16;

constexpr std::string_view kReservedPrefix = "__amf3_";
constexpr std::string_view kDateClass = "__amf3_date";
constexpr std::string_view kXmlDocClass = "__amf3_xmldoc";
constexpr std::string_view kXmlClass = "__amf3_xml";
constexpr std::string_view kBytesClass = "__amf3_bytes";
constexpr std::string_view kVectorIntClass = "__amf3_vector_int";
constexpr std::string_view kVectorUintClass = "__amf3_vector_uint";
constexpr std::string_view kVectorDoubleClass = "__amf3_vector_double";
constexpr std::string_view kVectorObjectClass = "__amf3_vector_object";
constexpr std::string_view kDictionaryClass = "__amf3_dictionary";

// Thrown inside the codec, turned into an Error at its entry points.
struct Failure {
  std::string message;
};

ObjectPtr reserved(std::string_view className) {
  auto o = Object::create();
  o->className = std::string(className);
  return o;
}

// ---------------------------------------------------------------------------------------------

// Texts of the decoder's tables are views of the input, which outlives the decode.

// A text of the string table. A text used as a member name is made into one at its first use as
// a name, however many objects name it. Most texts of a save are list elements, never names, so
// the names are kept apart and a text is two words.
struct TableText {
  const char* data;
  std::uint32_t size;
  std::uint32_t name;  // 1 + the place of its name; 0 until the text is first used as one
  std::string_view text() const { return {data, size}; }
};

constexpr std::uint32_t kNoName = HashSlots::kNone;  // the empty name, which ends a member list

struct Traits {
  std::string_view className;
  std::vector<std::uint32_t> sealed;  // places of the names
  bool dynamic = false;
  // How many members the last object of these traits had: objects of one kind (the level records
  // of a save) have about as many, so the next one is given that much room at once.
  std::size_t lastCount = 0;
};

// The decoder's tables. Saves are read whole and often, so these are kept per thread between
// calls, emptied but with their room.
//
// A name given twice in one object is found without looking each member up in its map: every
// object read gets a serial number, and `seen[depth][name]` holds the serial of the last object
// at that depth that had the name (objects at one depth are read one after the other, never one
// inside the other). A name is one name however many texts of the string table spell it.
struct DecoderScratch {
  // Room for the string table: its entries are the first Decoder::stringCount_, the rest is room
  // kept, so that adding an entry is a few writes.
  std::vector<TableText> strings;
  std::vector<MemberName> names;
  HashSlots nameIndex;  // over names, by their hash
  std::vector<std::vector<std::uint32_t>> seen = std::vector<std::vector<std::uint32_t>>(kMaxAmf3Nesting + 1);
  std::uint32_t serial = 0;  // runs on from decode to decode, so old marks never match
  std::vector<Value> objects;
  std::vector<Traits> traits;

  void clear() {
    if (strings.size() > kKeptRoom) strings = {};
    if (names.capacity() > kKeptRoom) {
      names = {};
      nameIndex = HashSlots();
      for (auto& s : seen) s = {};
    }
    if (objects.capacity() > kKeptRoom) objects = {};
    names.clear();
    nameIndex.clear();
    objects.clear();
    traits.clear();
  }

  // A new object's serial. When the numbers run out the marks start over.
  std::uint32_t nextSerial() {
    if (++serial == 0) {
      for (auto& s : seen) std::fill(s.begin(), s.end(), 0);
      serial = 1;
    }
    return serial;
  }
};

class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> in, DecoderScratch& scratch)
      : begin_(in.data()), at_(in.data()), end_(in.data() + in.size()), scratch_(scratch),
        strings_(scratch.strings), names_(scratch.names), objects_(scratch.objects),
        traits_(scratch.traits) {}

  Value decodeWhole() {
    Value v;
    value(0, [&](auto&& x) { v = Value(std::forward<decltype(x)>(x)); });
    if (at_ != end_) fail(std::to_string(remaining()) + " bytes after the value");
    if (dropped_) hollowUnreached(v);
    return v;
  }

  // Objects of the table that the value does not reach (a key given twice drops its first
  // value) are emptied, so that a cycle among them is freed with the decoder.
  void hollowUnreached(const Value& root) {
    std::unordered_set<const void*> reached;
    for (const auto& c : containersReachedFrom(root))
      reached.insert(c.isArray() ? static_cast<const void*>(c.asArray().get()) : c.asObject().get());
    for (const auto& o : objects_) {
      const void* p = o.isArray() ? static_cast<const void*>(o.asArray().get()) : o.asObject().get();
      if (!reached.count(p)) hollow(o);
    }
  }

  // Frees what a failed decode built, cycles included.
  void release() {
    auto all = Array::create();
    all->dense.assign(std::make_move_iterator(objects_.begin()),
                      std::make_move_iterator(objects_.end()));
    objects_.clear();
    breakCycles(Value(all));
  }

 private:
  // Kept out of line, so that the reading paths stay small.
  [[noreturn, gnu::cold, gnu::noinline]] void fail(const std::string& what) const {
    throw Failure{"AMF3: " + what + " (at byte " + std::to_string(at_ - begin_) + ")"};
  }
  [[noreturn, gnu::cold, gnu::noinline]] void fail(const char* what) const {
    fail(std::string(what));
  }

  [[noreturn, gnu::cold, gnu::noinline]] void unknownMarker(const std::uint8_t* at) {
    at_ = at;
    fail("unknown marker " + std::to_string(*at));
  }

  // A reference past the end of its table (`size` entries, named `entries`).
  [[noreturn, gnu::cold, gnu::noinline]] void outOfRange(std::string_view what, std::uint32_t i,
                                                         std::size_t size,
                                                         const char* entries) const {
    fail(std::string(what) + " reference " + std::to_string(i) + " out of range (" +
         std::to_string(size) + " " + entries + ")");
  }

  std::size_t remaining() const { return static_cast<std::size_t>(end_ - at_); }

  void need(std::size_t n, const char* what) const {
    if (n > remaining()) [[unlikely]]
      truncated(n, what);
  }

  [[noreturn, gnu::cold, gnu::noinline]] void truncated(std::size_t n, const char* what) const {
    fail(std::string("truncated ") + what + ": needs " + std::to_string(n) + " bytes, " +
         std::to_string(remaining()) + " left");
  }

  // A declared count whose elements take at least `minBytes` each must fit in what is left.
  [[gnu::always_inline]] void needCount(std::uint32_t count, std::size_t minBytes,
                                        const char* what) const {
    if (static_cast<std::uint64_t>(count) * minBytes > remaining()) [[unlikely]]
      tooMany(count, what);
  }

  [[noreturn, gnu::cold, gnu::noinline]] void tooMany(std::uint32_t count, const char* what) const {
    fail(std::string(what) + " declares " + std::to_string(count) +
         " elements, more than the bytes left");
  }

  std::uint8_t u8(const char* what) {
    need(1, what);
    return *at_++;
  }

  // The reading paths that every value of a save takes hold the reading position in a local
  // (a Cursor), so that it stays in a register: the decoder's own position, at_, would be written
  // back and read again at every byte, as the bytes written into values may alias it. at_ is
  // brought up to date before the general value reader and before every failure, whose message
  // gives the position.
  using Cursor = const std::uint8_t*;

  // Most U29s of a save are one byte (a small integer, a short length) or two (a reference
  // into the string table).
  [[gnu::always_inline]] std::uint32_t u29(Cursor& p, const char* what) {
    if (p != end_ && *p < 0x80) [[likely]]
      return *p++;
    if (end_ - p >= 2 && p[1] < 0x80) {
      std::uint32_t v = (p[0] & 0x7Fu) << 7 | p[1];
      p += 2;
      return v;
    }
    at_ = p;
    std::uint32_t v = longU29(what);
    p = at_;
    return v;
  }
  std::uint32_t u29(const char* what) { return u29(at_, what); }

  [[gnu::noinline]] std::uint32_t longU29(const char* what) {
    if (remaining() >= 4) [[likely]] {
      const std::uint8_t* p = at_;
      std::uint32_t v = 0;
      for (std::size_t i = 0; i < 3; ++i) {
        v = (v << 7) | (p[i] & 0x7F);
        if (!(p[i] & 0x80)) {
          at_ += i + 1;
          return v;
        }
      }
      at_ += 4;
      return (v << 8) | p[3];
    }
    std::uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
      std::uint8_t b = u8(what);
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    return (v << 8) | u8(what);
  }

  std::uint64_t u64(const char* what) {
    need(8, what);
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | *at_++;
    return v;
  }

  std::uint32_t u32(const char* what) {
    need(4, what);
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | *at_++;
    return v;
  }

  double f64(const char* what) { return std::bit_cast<double>(u64(what)); }

  std::string_view bytes(std::uint32_t n, const char* what) {
    need(n, what);
    std::string_view s(reinterpret_cast<const char*>(at_), n);
    at_ += n;
    return s;
  }

  std::string_view string() { return stringEntry(at_).text(); }

  // A member name, by its place among the names (kNoName for the empty name).
  [[gnu::always_inline]] std::uint32_t key(Cursor& p) {
    TableText& t = stringEntry(p);
    if (t.name) [[likely]]
      return t.name - 1;
    return nameOf(t);
  }
  std::uint32_t key() { return key(at_); }

  // The place of a text's name, made at the text's first use as a name.
  [[gnu::noinline]] std::uint32_t nameOf(TableText& t) {
    if (!t.size) return kNoName;
    MemberName name(t.text());
    std::uint32_t hash = name.hash();
    std::uint32_t n = scratch_.nameIndex.find(hash, [&](std::uint32_t i) { return names_[i] == name; });
    if (n == HashSlots::kNone) {
      n = static_cast<std::uint32_t>(names_.size());
      names_.push_back(std::move(name));
      scratch_.nameIndex.insert(hash, n);
    }
    t.name = n + 1;
    return n;
  }

  // Reads a text: its entry in the string table, or an entry of its own for the empty text,
  // which is never in the table. Valid until the next text is read.
  [[gnu::always_inline]] TableText& stringEntry(Cursor& p) {
    std::uint32_t h = u29(p, "string header");
    if (!(h & 1)) {
      std::uint32_t i = h >> 1;
      if (i >= stringCount_) [[unlikely]] {
        at_ = p;
        outOfRange("string", i, stringCount_, "strings");
      }
      referencedText_ += strings_[i].size;
      if (referencedText_ > kMaxReferencedText) [[unlikely]] {
        at_ = p;
        fail("string references expand past the limit");
      }
      return strings_[i];
    }
    std::uint32_t n = h >> 1;
    if (n > static_cast<std::size_t>(end_ - p)) [[unlikely]] {
      at_ = p;
      truncated(n, "string");
    }
    const char* s = reinterpret_cast<const char*>(p);
    p += n;
    if (!n) return emptyText_;
    if (stringCount_ == strings_.size()) [[unlikely]]
      strings_.resize(2 * strings_.size() + 256);
    TableText& t = strings_[stringCount_++];
    t.data = s;
    t.size = n;
    t.name = 0;
    return t;
  }

  // The object being filled: its map, its serial and the marks of its depth.
  struct Filling {
    PropertyMap& map;
    std::vector<std::uint32_t>& seen;
    std::uint32_t serial;
  };

  Filling filling(PropertyMap& map, int depth) {
    return {map, scratch_.seen[static_cast<std::size_t>(depth)], scratch_.nextSerial()};
  }

  // Reads a member's value into the map being filled. A member with the empty name is read and
  // dropped (the encoder never writes one); a name given again keeps its first place and takes
  // the last value. Records mostly hold integers and Booleans: those are read here, past the
  // general dispatch.
  [[gnu::always_inline]] void member(Cursor& p, Filling& f, int depth, std::uint32_t name) {
    if (p != end_) [[likely]] {
      std::uint8_t marker = *p;
      if (marker == kInteger) {
        ++p;
        add(f, name, integer(p));
        return;
      }
      if (marker == kTrue || marker == kFalse) {
        ++p;
        add(f, name, marker == kTrue);
        return;
      }
    }
    at_ = p;
    value(depth, [&](auto&& x) { add(f, name, std::forward<decltype(x)>(x)); });
    p = at_;
  }

  // `x` is what the member's Value is made from, in its place.
  template <class From>
  [[gnu::always_inline]] void add(Filling& f, std::uint32_t name, From&& x) {
    if (name == kNoName) [[unlikely]] {
      dropped_ = true;
      return;
    }
    if (name >= f.seen.size()) [[unlikely]]
      f.seen.resize(names_.size() + 64, 0);
    if (f.seen[name] != f.serial) [[likely]] {
      f.seen[name] = f.serial;
      f.map.append(names_[name], std::forward<From>(x));
    } else {
      // The value it replaces may leave a list or object of the table unreached.
      f.map.set(names_[name], Value(std::forward<From>(x)));
      dropped_ = true;
    }
  }

  // The header of an object-table kind: a reference to an earlier entry, or the inline length.
  // Returns true with `out` set for a reference.
  bool objectHeader(const char* what, std::uint32_t& length, Value& out) {
    std::uint32_t h = u29(what);
    if (h & 1) [[likely]] {
      length = h >> 1;
      return false;
    }
    std::uint32_t i = h >> 1;
    if (i >= objects_.size()) outOfRange(what, i, objects_.size(), "objects");
    out = objects_[i];
    return true;
  }

  // Reads one value and hands `put` what a Value is made from (a text as a view of the input),
  // so that an element is built in its place without a temporary.
  template <class Put>
  void value(int depth, Put&& put) {
    const std::uint8_t* at = at_;
    std::uint8_t marker = u8("value marker");
    switch (marker) {
      case kUndefined: put(Value()); return;
      case kNull: put(Null{}); return;
      case kFalse: put(false); return;
      case kTrue: put(true); return;
      case kInteger: put(integer(at_)); return;
      case kDouble: put(f64("double")); return;
      case kString: put(string()); return;
      case kXmlDoc: put(text(kXmlDocClass, "XML document")); return;
      case kXml: put(text(kXmlClass, "XML")); return;
      case kByteArray: put(byteArray()); return;
      case kDate: put(date()); return;
      case kArray: put(array(enter(depth))); return;
      case kObject: put(object(enter(depth))); return;
      case kVectorInt:
      case kVectorUint:
      case kVectorDouble: put(numberVector(marker)); return;
      case kVectorObject: put(objectVector(enter(depth))); return;
      case kDictionary: put(dictionary(enter(depth))); return;
      default: unknownMarker(at);
    }
  }

  [[gnu::always_inline]] int integer(Cursor& p) {
    std::uint32_t v = u29(p, "integer");
    return static_cast<int>(v & 0x10000000 ? static_cast<std::int32_t>(v) - (1 << 29)
                                           : static_cast<std::int32_t>(v));
  }

  // Reads the next value onto the end of a list. Lists mostly hold texts or integers, one kind
  // all through: those are read here, past the general dispatch.
  [[gnu::always_inline]] void element(Cursor& p, int depth, decltype(Array::dense)& list) {
    if (p != end_) [[likely]] {
      if (*p == kString) {
        ++p;
        list.emplace_back(stringEntry(p).text());
        return;
      }
      if (*p == kInteger) {
        ++p;
        list.emplace_back(integer(p));
        return;
      }
    }
    at_ = p;
    value(depth, [&](auto&& x) { list.emplace_back(std::forward<decltype(x)>(x)); });
    p = at_;
  }
  // Reads `count` elements onto the end of a list.
  void elements(std::uint32_t count, int depth, decltype(Array::dense)& list) {
    Cursor p = at_;
    for (std::uint32_t i = 0; i < count; ++i) element(p, depth, list);
    at_ = p;
  }

  // Members up to the empty name.
  void dynamicMembers(Filling& f, int depth) {
    Cursor p = at_;
    for (;;) {
      std::uint32_t name = key(p);
      if (name == kNoName) break;
      member(p, f, depth, name);
    }
    at_ = p;
  }

  int enter(int depth) {
    if (depth + 1 > kMaxAmf3Nesting) [[unlikely]]
      fail("nesting deeper than " + std::to_string(kMaxAmf3Nesting));
    return depth + 1;
  }

  Value text(std::string_view className, const char* what) {
    std::uint32_t n;
    Value ref;
    if (objectHeader(what, n, ref)) return ref;
    auto o = reserved(className);
    objects_.emplace_back(o);
    o->set("text", Value(bytes(n, what)));
    return Value(std::move(o));
  }

  Value byteArray() {
    std::uint32_t n;
    Value ref;
    if (objectHeader("byte array", n, ref)) return ref;
    auto o = reserved(kBytesClass);
    objects_.emplace_back(o);
    o->set("bytes", Value(bytes(n, "byte array")));
    return Value(std::move(o));
  }

  Value date() {
    std::uint32_t unused;
    Value ref;
    if (objectHeader("date", unused, ref)) return ref;
    auto o = reserved(kDateClass);
    objects_.emplace_back(o);
    o->set("time", Value(f64("date")));
    return Value(std::move(o));
  }

  Value array(int depth) {
    std::uint32_t count;
    Value ref;
    if (objectHeader("array", count, ref)) return ref;
    auto a = Array::create();
    objects_.emplace_back(a);
    if (at_ != end_ && *at_ == 0x01) {
      ++at_;  // no named members, as nearly every list has
    } else {
      Filling f = filling(a->named.made(), depth);
      dynamicMembers(f, depth);
    }
    needCount(count, 1, "array");
    a->dense.reserve(count);
    elements(count, depth, a->dense);
    return Value(std::move(a));
  }

  // `info` is the object header without its inline flag: bit 0 set for inline traits (else the
  // rest is a traits reference), then the externalizable and dynamic flags, then the count.
  // Returns the traits' place in the table.
  std::size_t traits(std::uint32_t info) {
    if (!(info & 1)) {
      std::uint32_t i = info >> 1;
      if (i >= traits_.size()) outOfRange("traits", i, traits_.size(), "traits");
      return i;
    }
    if (info & 2)
      fail("externalizable object of class '" + std::string(string()) + "' cannot be read");
    Traits t;
    t.dynamic = (info & 4) != 0;
    std::uint32_t count = info >> 3;
    t.className = string();
    if (t.className.starts_with(kReservedPrefix))
      fail("class name '" + std::string(t.className) + "' is reserved");
    needCount(count, 1, "traits");
    t.sealed.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) t.sealed.push_back(key());
    traits_.push_back(std::move(t));
    return traits_.size() - 1;
  }

  Value object(int depth) {
    std::uint32_t info;
    Value ref;
    if (objectHeader("object", info, ref)) return ref;
    // The table may grow while members are read, so the traits are found by place each time.
    std::size_t t = traits(info);
    auto o = Object::create();
    if (!traits_[t].className.empty()) o->className = std::string(traits_[t].className);
    objects_.emplace_back(o);
    PropertyMap& members = o->members;
    members.reserve(traits_[t].lastCount);
    Filling f = filling(members, depth);
    std::size_t sealed = traits_[t].sealed.size();
    Cursor p = at_;
    for (std::size_t i = 0; i < sealed; ++i) member(p, f, depth, traits_[t].sealed[i]);
    at_ = p;
    if (traits_[t].dynamic) dynamicMembers(f, depth);
    members.shrink();
    traits_[t].lastCount = members.size();
    return Value(std::move(o));
  }

  Value numberVector(std::uint8_t marker) {
    const char* what = marker == kVectorInt    ? "int vector"
                       : marker == kVectorUint ? "uint vector"
                                               : "double vector";
    std::uint32_t count;
    Value ref;
    if (objectHeader(what, count, ref)) return ref;
    auto o = reserved(marker == kVectorInt    ? kVectorIntClass
                      : marker == kVectorUint ? kVectorUintClass
                                              : kVectorDoubleClass);
    objects_.emplace_back(o);
    bool fixed = u8(what) != 0;
    needCount(count, marker == kVectorDouble ? 8 : 4, what);
    auto items = Array::create();
    items->dense.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      if (marker == kVectorInt)
        items->push(Value(static_cast<int>(static_cast<std::int32_t>(u32(what)))));
      else if (marker == kVectorUint)
        items->push(Value(u32(what)));
      else
        items->push(Value(f64(what)));
    }
    o->set("fixed", Value(fixed));
    o->set("items", Value(items));
    return Value(std::move(o));
  }

  Value objectVector(int depth) {
    std::uint32_t count;
    Value ref;
    if (objectHeader("object vector", count, ref)) return ref;
    auto o = reserved(kVectorObjectClass);
    objects_.emplace_back(o);
    bool fixed = u8("object vector") != 0;
    std::string_view type = string();
    needCount(count, 1, "object vector");
    auto items = Array::create();
    items->dense.reserve(count);
    elements(count, depth, items->dense);
    o->set("type", Value(type));
    o->set("fixed", Value(fixed));
    o->set("items", Value(items));
    return Value(std::move(o));
  }

  Value dictionary(int depth) {
    std::uint32_t count;
    Value ref;
    if (objectHeader("dictionary", count, ref)) return ref;
    auto o = reserved(kDictionaryClass);
    objects_.emplace_back(o);
    bool weakKeys = u8("dictionary") != 0;
    needCount(count, 2, "dictionary");
    auto keys = Array::create();
    auto values = Array::create();
    keys->dense.reserve(count);
    values->dense.reserve(count);
    Cursor p = at_;
    for (std::uint32_t i = 0; i < count; ++i) {
      element(p, depth, keys->dense);
      element(p, depth, values->dense);
    }
    at_ = p;
    o->set("weakKeys", Value(weakKeys));
    o->set("keys", Value(keys));
    o->set("values", Value(values));
    return Value(std::move(o));
  }

  const std::uint8_t* begin_;
  const std::uint8_t* at_;  // the next byte to read
  const std::uint8_t* end_;
  DecoderScratch& scratch_;
  std::vector<TableText>& strings_;
  std::uint32_t stringCount_ = 0;
  TableText emptyText_{"", 0, 0};
  std::vector<MemberName>& names_;
  std::vector<Value>& objects_;
  std::vector<Traits>& traits_;
  std::size_t referencedText_ = 0;
  bool dropped_ = false;
};

// A text's first and last eight bytes (four, or single bytes, in a shorter text). A text of at
// most kWholeText bytes, as nearly every key and text of a save is, lies wholly in them: two such
// texts of one size are equal exactly when their words are, which compares them without a call
// and reads each once. A longer text is compared whole after its words.
struct TextWords {
  std::uint64_t head = 0, tail = 0;
  bool operator==(const TextWords&) const = default;
};

constexpr std::size_t kWholeText = 16;

[[gnu::always_inline]] inline TextWords wordsOf(std::string_view s) {
  const char* p = s.data();
  std::size_t n = s.size();
  auto load = [](const char* at, auto word) {
    std::memcpy(&word, at, sizeof word);
    return static_cast<std::uint64_t>(word);
  };
  if (n >= 8) return {load(p, std::uint64_t{}), load(p + n - 8, std::uint64_t{})};
  if (n >= 4) return {load(p, std::uint32_t{}) | load(p + n - 4, std::uint32_t{}) << 32, 0};
  if (n == 0) return {};
  auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
  return {byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16, 0};
}

[[gnu::always_inline]] inline bool sameText(std::string_view a, const TextWords& wa,
                                            std::string_view b, const TextWords& wb) {
  return a.size() == b.size() && wa == wb &&
         (a.size() <= kWholeText || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// A text to be written, with its words and hash worked out once.
struct Text {
  std::string_view text;
  TextWords words;
  std::uint32_t hash = 0;
};

[[gnu::always_inline]] inline Text textOf(std::string_view s) {
  TextWords w = wordsOf(s);
  if (s.size() > kWholeText) return {s, w, HashSlots::hashText(s)};
  // The words hold the whole text: each is spread by a multiply of its own, the two side by side,
  // and the high half of their sum is the hash (the table places by its high bits).
  std::uint64_t h = (w.head + s.size()) * 0x9E3779B97F4A7C15ull + w.tail * 0xC2B2AE3D27D4EB4Full;
  return {s, w, static_cast<std::uint32_t>(h >> 32)};
}

// The numbers the encoder gives to what it writes first, in the order of writing, found again by
// their keys: the keys in order of number, and an index over them. Nearly every text of a save is
// new to the table, so its cost is the probe that finds a free slot: one probe serves the lookup
// and the insert. Kept between encodes with its room, so it is sized by the one before.
template <class Key>
class WrittenTable {
 public:
  // The number of the key of that hash, for which same(earlier key) holds; when it has none,
  // gives it the next number and returns kNone.
  template <class Same>
  [[gnu::always_inline]] std::uint32_t numberOrAdd(Key key, std::uint32_t hash, Same same) {
    std::uint32_t n = slots_.findOrInsert(hash, size(),
                                          [&](std::uint32_t earlier) { return same(keys_[earlier]); });
    if (n == HashSlots::kNone) keys_.push_back(key);
    return n;
  }

  // Gives key the next number without indexing it, for a key that cannot be met again.
  void addUnindexed(Key key) { keys_.push_back(key); }

  // How many keys have a number: the next key added gets this one.
  std::uint32_t size() const { return static_cast<std::uint32_t>(keys_.size()); }

  // Forgets every key; keeps the room unless it grew large.
  void clear() {
    if (keys_.capacity() > kKeptRoom) {
      *this = WrittenTable();
      return;
    }
    keys_.clear();
    slots_.clear();
  }

 private:
  std::vector<Key> keys_;  // by number; unindexed keys too
  HashSlots slots_;
};

// ---------------------------------------------------------------------------------------------

// The name written at one member place of an object, by its words (MemberName::words), with its
// number in the string table. Objects of one kind (the level records of a save) list the same
// names in the same order, so the name written at the same place of the object before is tried
// first: comparing two pairs of words costs less than hashing a text and probing a table larger
// than the cache, and reads nothing of the object written before.
struct Guess {
  std::pair<std::uint64_t, std::uint64_t> words;
  std::uint32_t number = HashSlots::kNone;
};

// What an encode builds besides its result. The main save is written at every change of state, so
// this is kept per thread between calls, emptied but with its room.
struct EncoderScratch {
  std::vector<std::uint8_t> out;  // room for the bytes written
  WrittenTable<std::string_view> strings;
  WrittenTable<const void*> objects;
  std::vector<Guess> guesses;  // by member place

  void clear() {
    if (out.size() > kKeptRoom * 16) out = {};
    if (guesses.capacity() > kKeptRoom) guesses = {};
    strings.clear();
    objects.clear();
    guesses.clear();
  }
};

class Encoder {
 public:
  explicit Encoder(EncoderScratch& scratch)
      : out_(scratch.out), strings_(scratch.strings), objects_(scratch.objects),
        guesses_(scratch.guesses) {
    if (out_.size() < kSlack) out_.resize(4096);
    limit_ = out_.data() + out_.size();
  }

  std::vector<std::uint8_t> encodeWhole(const Value& v) {
    Cursor end = value(out_.data(), v, 0);
    return std::vector<std::uint8_t>(out_.data(), end);
  }

 private:
  // The place of the next byte to write. Writers take it by reference and move it on, or, out of
  // line, take it and return where they ended: it stays in a register that way, whereas a field
  // of the encoder would be loaded and stored again around every byte, as a store through a byte
  // pointer may alias any field.
  using Cursor = std::uint8_t*;

  [[noreturn]] static void fail(const std::string& what) { throw Failure{"AMF3: " + what}; }

  // Room. A writer of a value, or of a list element or a member, first makes room for what it
  // writes next with one check: kSlack bytes, enough for a member name and its value when the
  // value is a marker with a number or a text of at most kShortText bytes. A longer text, and a
  // list or object (whose writer starts anew), make room of their own. The fields are then
  // written unchecked; debug builds check every byte against the room last made.
  static constexpr std::size_t kSlack = 64;
  static constexpr std::size_t kShortText = 24;

  [[gnu::always_inline]] void room(Cursor& at, std::size_t n = kSlack) {
    if (n > static_cast<std::size_t>(limit_ - at)) [[unlikely]]
      at = grow(at, n);
#ifndef NDEBUG
    roomEnd_ = at + n;
#endif
  }

  [[gnu::noinline]] Cursor grow(Cursor at, std::size_t n) {
    std::size_t used = static_cast<std::size_t>(at - out_.data());
    out_.resize(std::max(out_.size() * 2, used + n + 4096));
    limit_ = out_.data() + out_.size();
    return out_.data() + used;
  }

  // n bytes of the room made.
  [[gnu::always_inline]] Cursor put(Cursor& at, std::size_t n) {
    assert(n <= static_cast<std::size_t>(roomEnd_ - at));
    Cursor p = at;
    at += n;
    return p;
  }

  [[gnu::always_inline]] void u8(Cursor& at, std::uint8_t b) { *put(at, 1) = b; }

  [[gnu::always_inline]] void u29(Cursor& at, std::uint32_t v) {
    if (v < 0x80) {
      u8(at, static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
      Cursor p = put(at, 2);
      p[0] = static_cast<std::uint8_t>((v >> 7) | 0x80);
      p[1] = static_cast<std::uint8_t>(v & 0x7F);
    } else if (v < 0x200000) {
      Cursor p = put(at, 3);
      p[0] = static_cast<std::uint8_t>((v >> 14) | 0x80);
      p[1] = static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80);
      p[2] = static_cast<std::uint8_t>(v & 0x7F);
    } else {
      Cursor p = put(at, 4);
      p[0] = static_cast<std::uint8_t>((v >> 22) | 0x80);
      p[1] = static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80);
      p[2] = static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80);
      p[3] = static_cast<std::uint8_t>(v & 0xFF);
    }
  }

  // Big-endian, as AMF3 writes its fixed-size numbers.
  template <class Word>
  void bigEndian(Cursor& at, Word v) {
    Cursor p = put(at, sizeof v);
    for (std::size_t i = 0; i < sizeof v; ++i)
      p[i] = static_cast<std::uint8_t>(v >> (8 * (sizeof v - 1 - i)));
  }

  void u32(Cursor& at, std::uint32_t v) { bigEndian(at, v); }
  void f64(Cursor& at, double d) { bigEndian(at, std::bit_cast<std::uint64_t>(d)); }

  // An inline length or count with its flag bit set.
  [[gnu::always_inline]] void length(Cursor& at, std::size_t n, const char* what) {
    if (n > kMaxLength) [[unlikely]]
      tooLong(n, what);
    u29(at, static_cast<std::uint32_t>(n << 1 | 1));
  }

  [[noreturn, gnu::cold, gnu::noinline]] static void tooLong(std::size_t n, const char* what) {
    fail(std::string(what) + " too long for AMF3: " + std::to_string(n));
  }

  // A length and the bytes: a short text in the room made, a longer one in room of its own that
  // leaves kSlack after it.
  [[gnu::always_inline]] void rawBytes(Cursor& at, std::string_view s, const char* what) {
    if (s.size() <= kShortText) {
      length(at, s.size(), what);
      copyShort(put(at, s.size()), s.data(), s.size());
    } else {
      room(at, s.size() + kSlack);
      length(at, s.size(), what);
      std::memcpy(put(at, s.size()), s.data(), s.size());
    }
  }

  // Writes a text, by reference when it was written before. The text must stay alive for the
  // whole encode: the string table keeps a view of it.
  [[gnu::noinline]] Cursor string(Cursor at, std::string_view s) {
    room(at);
    text(at, textOf(s));
    return at;
  }

  // The empty text, which is never referenced: it ends every member list.
  [[gnu::always_inline]] void emptyText(Cursor& at) {
    room(at);
    u8(at, 1);
  }

  // The same in the room made, returning the text's number (kNone for the empty text).
  [[gnu::always_inline]] std::uint32_t text(Cursor& at, const Text& t) {
    if (t.text.empty()) {
      u8(at, 1);
      return HashSlots::kNone;
    }
    std::uint32_t n = strings_.numberOrAdd(t.text, t.hash, [&](std::string_view earlier) {
      return sameText(earlier, wordsOf(earlier), t.text, t.words);
    });
    if (n != HashSlots::kNone) {
      u29(at, n << 1);
      return n;
    }
    rawBytes(at, t.text, "string");
    return strings_.size() - 1;
  }

  // A member name at `place` of its object, in the room made, found first by the guess for that
  // place; the guesses have room for every place of the object.
  [[gnu::always_inline]] void memberName(Cursor& at, const MemberName& name, std::size_t place) {
    Guess& g = guesses_[place];
    auto words = name.words();
    if (g.number != HashSlots::kNone && g.words == words) {
      u29(at, g.number << 1);
      return;
    }
    g = {words, text(at, textOf(name.view()))};
  }

  // Writes a reference when the container was written before; otherwise gives it its number. A
  // container that no other value holds (`shared` false) is met only once in the tree, cycles
  // included, as a cycle holds each of its members from inside: it takes its number unindexed.
  [[gnu::always_inline]] bool reference(Cursor& at, const void* p, bool shared) {
    if (!shared) [[likely]] {
      objects_.addUnindexed(p);
      return false;
    }
    return sharedReference(at, p);
  }

  [[gnu::noinline]] bool sharedReference(Cursor& at, const void* p) {
    std::uint32_t hash = HashSlots::spread(reinterpret_cast<std::uintptr_t>(p));
    std::uint32_t n =
        objects_.numberOrAdd(p, hash, [&](const void* earlier) { return earlier == p; });
    if (n == HashSlots::kNone) return false;
    u29(at, n << 1);
    return true;
  }

  [[gnu::always_inline]] int enter(int depth) {
    if (depth + 1 > kMaxAmf3Nesting) [[unlikely]]
      tooDeep();
    return depth + 1;
  }

  [[noreturn, gnu::cold, gnu::noinline]] static void tooDeep() {
    fail("nesting deeper than " + std::to_string(kMaxAmf3Nesting));
  }

  [[gnu::always_inline]] void integerOrDouble(Cursor& at, std::int64_t n) {
    if (n >= kIntMin && n <= kIntMax) {
      u8(at, kInteger);
      u29(at, static_cast<std::uint32_t>(n) & kU29Max);
    } else {
      u8(at, kDouble);
      f64(at, static_cast<double>(n));
    }
  }

  // Lists and records mostly hold integers, Booleans and short texts: those are written here, past
  // the call, in the room made.
  [[gnu::always_inline]] void element(Cursor& at, const Value& v, int depth) {
    if (v.kind() == ValueKind::Int) {
      integerOrDouble(at, v.asInt());
    } else if (v.kind() == ValueKind::Boolean) {
      u8(at, v.asBoolean() ? kTrue : kFalse);
    } else if (v.kind() == ValueKind::String) {
      u8(at, kString);
      text(at, textOf(v.asString()));
    } else {
      at = value(at, v, depth);
    }
  }

  Cursor value(Cursor at, const Value& v, int depth) {
    room(at);
    switch (v.kind()) {
      case ValueKind::Undefined: u8(at, kUndefined); break;
      case ValueKind::Null: u8(at, kNull); break;
      case ValueKind::Boolean: u8(at, v.asBoolean() ? kTrue : kFalse); break;
      case ValueKind::Int: integerOrDouble(at, v.asInt()); break;
      case ValueKind::Uint: integerOrDouble(at, v.asUint()); break;
      case ValueKind::Number:
        u8(at, kDouble);
        f64(at, v.asNumber());
        break;
      case ValueKind::String:
        u8(at, kString);
        at = string(at, v.asString());
        break;
      case ValueKind::Array: return array(at, *v.asArray(), v.asArray().use_count() > 1, depth);
      case ValueKind::Object: return object(at, *v.asObject(), v.asObject().use_count() > 1, depth);
    }
    return at;
  }

  Cursor array(Cursor at, const Array& a, bool shared, int depth) {
    u8(at, kArray);
    if (reference(at, &a, shared)) return at;
    depth = enter(depth);
    length(at, a.dense.size(), "array");
    for (const auto& [key, v] : a.named.entries()) {
      if (key.empty()) continue;  // the empty name ends the list: it cannot be carried
      at = string(at, key);
      at = value(at, v, depth);
    }
    emptyText(at);
    for (const auto& v : a.dense) {
      room(at);
      element(at, v, depth);
    }
    return at;
  }

  Cursor object(Cursor at, const Object& o, bool shared, int depth) {
    if (o.className.starts_with(kReservedPrefix)) return reservedObject(at, o, shared, depth);
    u8(at, kObject);
    if (reference(at, &o, shared)) return at;
    depth = enter(depth);
    bool anonymous = o.className.empty();
    if (anonymous) {
      // Every anonymous object has the same traits: dynamic, no sealed members.
      if (anonymousTraits_ != HashSlots::kNone) {
        u29(at, anonymousTraits_ << 2 | 1);
      } else {
        u29(at, 0x0B);
        emptyText(at);
        anonymousTraits_ = traitsCount_++;
      }
    } else {
      std::vector<std::string_view> sealed;
      for (const auto& entry : o.members.entries())
        if (!entry.first.empty()) sealed.push_back(entry.first);
      auto key = std::make_pair(std::string_view(o.className), std::move(sealed));
      auto it = typedTraits_.find(key);
      if (it != typedTraits_.end()) {
        u29(at, it->second << 2 | 1);
      } else {
        std::size_t count = key.second.size();
        if (count > (kU29Max >> 4)) fail("too many members for AMF3 traits");
        u29(at, static_cast<std::uint32_t>(count << 4 | 0x03));
        at = string(at, o.className);
        for (const auto& name : key.second) at = string(at, name);
        typedTraits_.emplace(std::move(key), traitsCount_++);
      }
    }
    std::size_t place = 0;
    if (anonymous && guesses_.size() < o.members.size()) guesses_.resize(o.members.size());
    for (const auto& [name, v] : o.members.entries()) {
      if (name.empty()) continue;  // as for arrays
      room(at);
      if (anonymous) memberName(at, name, place++);
      element(at, v, depth);
    }
    if (anonymous) emptyText(at);
    return at;
  }

  // The member's own text, which lives as long as the value written.
  static std::string_view textMember(const Object& o, std::string_view name) {
    const Value* v = o.members.lookup(name);
    if (!v || !v->isString())
      fail("'" + o.className + "' needs a String member '" + std::string(name) + "'");
    return v->asString();
  }

  static const Array& arrayMember(const Object& o, std::string_view name) {
    Value v = o.get(name);
    if (!v.isArray())
      fail("'" + o.className + "' needs an Array member '" + std::string(name) + "'");
    return *v.asArray();
  }

  Cursor reservedObject(Cursor at, const Object& o, bool shared, int depth) {
    const std::string& c = o.className;
    std::uint8_t marker = c == kDateClass             ? kDate
                          : c == kXmlDocClass         ? kXmlDoc
                          : c == kXmlClass            ? kXml
                          : c == kBytesClass          ? kByteArray
                          : c == kVectorIntClass      ? kVectorInt
                          : c == kVectorUintClass     ? kVectorUint
                          : c == kVectorDoubleClass   ? kVectorDouble
                          : c == kVectorObjectClass   ? kVectorObject
                          : c == kDictionaryClass     ? kDictionary
                                                      : kUndefined;
    if (marker == kUndefined) fail("unknown reserved class '" + c + "'");
    u8(at, marker);
    if (reference(at, &o, shared)) return at;
    switch (marker) {
      case kDate:
        u29(at, 1);
        f64(at, o.get("time").toNumber());
        return at;
      case kXmlDoc:
      case kXml: rawBytes(at, textMember(o, "text"), "XML"); return at;
      case kByteArray: rawBytes(at, textMember(o, "bytes"), "byte array"); return at;
      case kVectorInt:
      case kVectorUint:
      case kVectorDouble: {
        const Array& items = arrayMember(o, "items");
        length(at, items.dense.size(), "vector");
        u8(at, o.get("fixed").toBoolean() ? 1 : 0);
        for (const auto& item : items.dense) {
          room(at);
          if (marker == kVectorInt)
            u32(at, static_cast<std::uint32_t>(item.toInt()));
          else if (marker == kVectorUint)
            u32(at, item.toUint());
          else
            f64(at, item.toNumber());
        }
        return at;
      }
      case kVectorObject: {
        depth = enter(depth);
        const Array& items = arrayMember(o, "items");
        length(at, items.dense.size(), "vector");
        u8(at, o.get("fixed").toBoolean() ? 1 : 0);
        at = string(at, textMember(o, "type"));
        for (const auto& item : items.dense) at = value(at, item, depth);
        return at;
      }
      default: {  // kDictionary
        depth = enter(depth);
        const Array& keys = arrayMember(o, "keys");
        const Array& values = arrayMember(o, "values");
        if (keys.dense.size() != values.dense.size())
          fail("'" + c + "' has " + std::to_string(keys.dense.size()) + " keys and " +
               std::to_string(values.dense.size()) + " values");
        length(at, keys.dense.size(), "dictionary");
        u8(at, o.get("weakKeys").toBoolean() ? 1 : 0);
        for (std::size_t i = 0; i < keys.dense.size(); ++i) {
          at = value(at, keys.dense[i], depth);
          at = value(at, values.dense[i], depth);
        }
        return at;
      }
    }
  }

  std::vector<std::uint8_t>& out_;
  std::uint8_t* limit_;  // the end of out_
#ifndef NDEBUG
  std::uint8_t* roomEnd_ = nullptr;  // the end of the room last made
#endif
  WrittenTable<std::string_view>& strings_;
  WrittenTable<const void*>& objects_;
  std::vector<Guess>& guesses_;
  std::map<std::pair<std::string_view, std::vector<std::string_view>>, std::uint32_t> typedTraits_;
  std::uint32_t anonymousTraits_ = HashSlots::kNone;
  std::uint32_t traitsCount_ = 0;
};

}  // namespace

Result<std::vector<std::uint8_t>> encodeAmf3(const Value& value) {
  try {
    thread_local EncoderScratch scratch;
    struct Emptied {
      EncoderScratch& s;
      ~Emptied() { s.clear(); }
    } emptied{scratch};
    return Encoder(scratch).encodeWhole(value);
  } catch (const Failure& f) {
    return Error{f.message};
  }
}

Result<Value> decodeAmf3(std::span<const std::uint8_t> bytes) {
  thread_local DecoderScratch scratch;
  struct Emptied {
    DecoderScratch& s;
    ~Emptied() { s.clear(); }
  } emptied{scratch};
  Decoder decoder(bytes, scratch);
  try {
    return decoder.decodeWhole();
  } catch (const Failure& f) {
    decoder.release();
    return Error{f.message};
  }
}

}  // namespace quorlin
