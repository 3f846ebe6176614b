// An open-addressing hash index over items that live elsewhere, in a vector, by position. It keeps
// only a part of each item's hash and its position, and asks the caller to compare the keys, so an
// item's key is never copied and a lookup by a view of a key allocates nothing. Insert-only, apart
// from clearing; at most half full, so a lookup probes a few slots.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorlin {

class HashSlots {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

  // Spreads a hash (of a pointer too, whose low bits are all zero) over 32 bits.
  static std::uint32_t spread(std::size_t hash) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >>
                                      32);
  }

  // A hash of a text, for the index.
  static std::uint32_t hashText(std::string_view text);

  // The position of the item of that (spread) hash for which same(position) holds, or kNone.
  template <class Same>
  std::uint32_t find(std::uint32_t hash, Same same) const {
    if (slots_.empty()) return kNone;
    for (std::size_t i = place(hash);; i = (i + 1) & mask()) {
      std::uint64_t s = slots_[i];
      if (!s) return kNone;
      if (static_cast<std::uint32_t>(s >> 32) == hash) {
        auto position = static_cast<std::uint32_t>(s) - 1;
        if (same(position)) return position;
      }
    }
  }

  // The same, and when no item matches, indexes `position` (not indexed yet) and returns kNone:
  // one probe finds the item or the free slot, for a caller that adds every item it misses.
  template <class Same>
  [[gnu::always_inline]] std::uint32_t findOrInsert(std::uint32_t hash, std::uint32_t position,
                                                    Same same) {
    if ((count_ + 1) * 2 > slots_.size()) [[unlikely]]
      grow();
    for (std::size_t i = place(hash);; i = (i + 1) & mask()) {
      std::uint64_t s = slots_[i];
      if (!s) {
        slots_[i] = slot(hash, position);
        ++count_;
        return kNone;
      }
      if (static_cast<std::uint32_t>(s >> 32) == hash) {
        auto earlier = static_cast<std::uint32_t>(s) - 1;
        if (same(earlier)) return earlier;
      }
    }
  }

  // Whether it has no room at all (a cleared index keeps its room).
  bool empty() const { return slots_.empty(); }
  // Indexes the item at `position`, which is not indexed yet.
  void insert(std::uint32_t hash, std::uint32_t position) {
    if ((count_ + 1) * 2 > slots_.size()) [[unlikely]]
      grow();
    std::size_t i = place(hash);
    while (slots_[i]) i = (i + 1) & mask();
    slots_[i] = slot(hash, position);
    ++count_;
  }
  // Forgets every item, keeping the room.
  void clear();
  void reserve(std::size_t items);

 private:
  static std::uint64_t slot(std::uint32_t hash, std::uint32_t position) {
    return static_cast<std::uint64_t>(hash) << 32 | (static_cast<std::uint64_t>(position) + 1);
  }
  std::size_t mask() const { return slots_.size() - 1; }
  std::size_t place(std::uint32_t hash) const { return hash >> shift_; }
  void resize(std::size_t slots);
  [[gnu::noinline]] void grow() { resize(slots_.empty() ? 16 : slots_.size() * 2); }

  // (hash << 32) | (position + 1); 0 for a free slot.
  std::vector<std::uint64_t> slots_;
  std::size_t count_ = 0;
  int shift_ = 32;  // 32 - log2(slot count)
};

}  // namespace quorlin
