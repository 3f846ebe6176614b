// The writer of the save codec (see amf3.h).
#include <algorithm>
#include <cassert>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "formats/amf3.h"
#include "formats/amf3_format.h"
#include "runtime/hash_slots.h"
#include "runtime/member_name.h"
#include "runtime/short_copy.h"

namespace quorlin {
namespace {

using namespace amf3;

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

}  // namespace quorlin
