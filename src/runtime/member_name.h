// The name of a member of a dynamic object. A save holds some thousands of members, nearly all
// named by a few bytes ("count12", "object_taken7"), and every read, write and lookup of a member
// copies, compares or hashes its name. So a name of up to 15 bytes is held inside the name itself,
// in two words: its bytes, zero-padded, and its length in the last byte. Two such names are equal
// when their words are, and their hash is a mix of the two words: no loop, no call. A longer name
// is an immutable text shared by its copies; its last byte says so. Like the values that hold
// them, names live on the game's one thread: the count of a shared text is a plain integer.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace quorlin {

class MemberName {
 public:
  // Names up to this long are held inside.
  static constexpr std::size_t kInline = 15;

  MemberName() = default;  // the empty name
  explicit MemberName(std::string_view s) {
    if (s.size() <= kInline) [[likely]]
      setInline(s);
    else
      share(s);
  }
  MemberName(const MemberName& o) : w0_(o.w0_), w1_(o.w1_) {
    if (isLong()) retain();
  }
  MemberName(MemberName&& o) noexcept : w0_(o.w0_), w1_(o.w1_) { o.w0_ = o.w1_ = 0; }
  MemberName& operator=(const MemberName& o) {
    if (this != &o) *this = MemberName(o);
    return *this;
  }
  MemberName& operator=(MemberName&& o) noexcept {
    if (this != &o) {
      release();
      w0_ = o.w0_;
      w1_ = o.w1_;
      o.w0_ = o.w1_ = 0;
    }
    return *this;
  }
  ~MemberName() { release(); }

  std::string_view view() const {
    if (isLong()) return {longText()->text(), longText()->size};
    return {reinterpret_cast<const char*>(this), static_cast<std::size_t>(w1_ >> 56)};
  }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  std::size_t size() const { return view().size(); }
  bool empty() const { return w0_ == 0 && w1_ == 0; }

  // The same for a name and for a view of its text (hashOf), so a map can be probed by a view.
  std::uint32_t hash() const { return isLong() ? longText()->hash : mix(w0_, w1_); }
  static std::uint32_t hashOf(std::string_view s) {
    if (s.size() > kInline) return hashLong(s);
    std::uint64_t w[2];
    inlineWords(s, w);
    return mix(w[0], w[1]);
  }

  // The two words the name is held in. Names with the same words are equal (a long name's words
  // point to its shared text), so a writer that meets one name again and again can keep its words
  // to know it; equal long names may have different words.
  std::pair<std::uint64_t, std::uint64_t> words() const { return {w0_, w1_}; }

  friend bool operator==(const MemberName& a, const MemberName& b) {
    if (a.w0_ == b.w0_ && a.w1_ == b.w1_) return true;
    return a.isLong() && b.isLong() && a.view() == b.view();
  }
  friend bool operator==(const MemberName& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const MemberName& a, const char* b) { return a.view() == b; }
  friend std::ostream& operator<<(std::ostream& out, const MemberName& n) { return out << n.view(); }

 private:
  static constexpr std::uint64_t kLongTag = 0xFFull << 56;

  // A long name's text, shared by the copies of the name; freed with the last of them.
  struct LongText {
    std::uint32_t refs;
    std::uint32_t hash;
    std::size_t size;
    char* text() { return reinterpret_cast<char*>(this + 1); }
  };

  static std::uint32_t mix(std::uint64_t a, std::uint64_t b) {
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ b * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return static_cast<std::uint32_t>(h >> 32);
  }
  static std::uint32_t hashLong(std::string_view s);

  // The two words of an inline name of `s`: its bytes in memory order, zero-padded, and its
  // length in the last byte. They are put together from loads of the text, in registers: bytes
  // stored one by one and read back as words stall the processor until the stores settle.
  static void inlineWords(std::string_view s, std::uint64_t (&w)[2]) {
    static_assert(std::endian::native == std::endian::little);
    auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t n = s.size();
    std::uint64_t a = 0, b = 0;
    if (n >= 8) {
      std::memcpy(&a, p, 8);
      if (n > 8) {
        // The last eight bytes, of which the first 16 - n are also in `a`.
        std::memcpy(&b, p + n - 8, 8);
        b >>= 8 * (16 - n);
      }
    } else if (n >= 4) {
      std::uint32_t lo, hi;
      std::memcpy(&lo, p, 4);
      std::memcpy(&hi, p + n - 4, 4);
      a = lo | static_cast<std::uint64_t>(hi) << 8 * (n - 4);
    } else if (n) {
      a = p[0] | static_cast<std::uint64_t>(p[n / 2]) << 8 * (n / 2) |
          static_cast<std::uint64_t>(p[n - 1]) << 8 * (n - 1);
    }
    w[0] = a;
    w[1] = b | static_cast<std::uint64_t>(n) << 56;
  }
  void setInline(std::string_view s) {
    std::uint64_t w[2];
    inlineWords(s, w);
    w0_ = w[0];
    w1_ = w[1];
  }
  bool isLong() const { return (w1_ & kLongTag) == kLongTag; }
  LongText* longText() const { return reinterpret_cast<LongText*>(w0_); }
  void share(std::string_view s);
  void retain() { ++longText()->refs; }
  void release() {
    if (isLong() && --longText()->refs == 0) free();
  }
  void free();

  std::uint64_t w0_ = 0;
  std::uint64_t w1_ = 0;
};
static_assert(sizeof(MemberName) == 16);

}  // namespace quorlin
