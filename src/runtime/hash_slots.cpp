#include "runtime/hash_slots.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace quorlin {

namespace {

std::uint64_t load8(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

std::uint64_t load4(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

}  // namespace

std::uint32_t HashSlots::hashText(std::string_view text) {
  // Eight bytes at a time, each step mixed by a multiply; the keys of saves are mostly short. The
  // last word overlaps the one before it, and a short text is read as two overlapping halves (or
  // its first, middle and last byte), so no byte is read one at a time.
  constexpr std::uint64_t k = 0x9E3779B97F4A7C15ull;
  const char* p = text.data();
  std::size_t n = text.size();
  std::uint64_t h = n * k;
  auto mix = [&](std::uint64_t w) {
    h = (h ^ w) * k;
    h ^= h >> 29;
  };
  if (n > 8) {
    const char* last = p + n - 8;
    for (; p < last; p += 8) mix(load8(p));
    mix(load8(last));
  } else if (n >= 4) {
    mix(load4(p) | load4(p + n - 4) << 32);
  } else if (n) {
    auto byte = [&](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
    mix(byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16);
  }
  return spread(h);
}

void HashSlots::clear() {
  std::fill(slots_.begin(), slots_.end(), 0);
  count_ = 0;
}

void HashSlots::reserve(std::size_t items) {
  std::size_t slots = std::bit_ceil(items * 2);
  if (slots > slots_.size()) resize(slots < 16 ? 16 : slots);
}

void HashSlots::resize(std::size_t slots) {
  std::vector<std::uint64_t> old = std::exchange(slots_, std::vector<std::uint64_t>(slots, 0));
  shift_ = 32 - std::countr_zero(slots);
  for (std::uint64_t s : old) {
    if (!s) continue;
    std::size_t i = place(static_cast<std::uint32_t>(s >> 32));
    while (slots_[i]) i = (i + 1) & mask();
    slots_[i] = s;
  }
}

}  // namespace quorlin
