// The reader of the save codec (see amf3.h). It is compiled at -O3 (CMakeLists.txt): the reading
// paths every value takes are a few instructions each, and -O3 arranges them for fewer.
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "formats/amf3.h"
#include "formats/amf3_format.h"
#include "runtime/hash_slots.h"
#include "runtime/member_name.h"
#include "runtime/value_cycles.h"

namespace quorlin {
namespace {

using namespace amf3;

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
  Decoder(std::span<const std::uint8_t> in, DecoderScratch& scratch, int maxNesting)
      : maxNesting_(maxNesting), begin_(in.data()), at_(in.data()), end_(in.data() + in.size()), scratch_(scratch),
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
    if (depth + 1 > maxNesting_) [[unlikely]]
      fail("nesting deeper than " + std::to_string(maxNesting_));
    return depth + 1;
  }

  // A new object standing for a kind a Value has no place for, in the object table.
  ObjectPtr reserved(std::string_view className) {
    auto o = Object::create();
    o->className = std::string(className);
    objects_.emplace_back(o);
    return o;
  }

  Value text(std::string_view className, const char* what) {
    std::uint32_t n;
    Value ref;
    if (objectHeader(what, n, ref)) return ref;
    auto o = reserved(className);
    o->set("text", Value(bytes(n, what)));
    return Value(std::move(o));
  }

  Value byteArray() {
    std::uint32_t n;
    Value ref;
    if (objectHeader("byte array", n, ref)) return ref;
    auto o = reserved(kBytesClass);
    o->set("bytes", Value(bytes(n, "byte array")));
    return Value(std::move(o));
  }

  Value date() {
    std::uint32_t unused;
    Value ref;
    if (objectHeader("date", unused, ref)) return ref;
    auto o = reserved(kDateClass);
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

  const int maxNesting_;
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

}  // namespace

Result<Value> decodeAmf3(std::span<const std::uint8_t> bytes, int maxNesting) {
  maxNesting = std::clamp(maxNesting, 1, kMaxAmf3ReadNesting);
  thread_local DecoderScratch scratch;
  if (scratch.seen.size() < static_cast<std::size_t>(maxNesting) + 1) scratch.seen.resize(static_cast<std::size_t>(maxNesting) + 1);
  struct Emptied {
    DecoderScratch& s;
    ~Emptied() { s.clear(); }
  } emptied{scratch};
  Decoder decoder(bytes, scratch, maxNesting);
  try {
    return decoder.decodeWhole();
  } catch (const Failure& f) {
    decoder.release();
    return Error{f.message};
  }
}

}  // namespace quorlin
