// Copying a few bytes whose count is known only at run time. The texts of a save are mostly a
// few bytes long, and a call to memcpy costs more than such a copy: up to 24 bytes are moved here
// in at most three overlapping words, without a call or a loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorlin {

// Copies n bytes, n at most 24; the ranges must not overlap.
[[gnu::always_inline]] inline void copyShort(void* to, const void* from, std::size_t n) {
  auto* d = static_cast<unsigned char*>(to);
  auto* s = static_cast<const unsigned char*>(from);
  if (n >= 8) {
    std::uint64_t a, b, c;
    std::memcpy(&a, s, 8);
    std::memcpy(&b, s + (n > 16 ? 8 : n - 8), 8);
    std::memcpy(&c, s + n - 8, 8);
    std::memcpy(d, &a, 8);
    std::memcpy(d + (n > 16 ? 8 : n - 8), &b, 8);
    std::memcpy(d + n - 8, &c, 8);
  } else if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, s, 4);
    std::memcpy(&b, s + n - 4, 4);
    std::memcpy(d, &a, 4);
    std::memcpy(d + n - 4, &b, 4);
  } else if (n) {
    d[0] = s[0];
    d[n / 2] = s[n / 2];
    d[n - 1] = s[n - 1];
  }
}

}  // namespace quorlin
