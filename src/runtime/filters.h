// Filters carried by a display object as data, for the renderer to draw.
#pragma once

#include <cstdint>

namespace quorlin {

struct GlowFilter {
  std::uint32_t color = 0xFF0000;  // 0xRRGGBB
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;  // false: an outer glow
  bool knockout = false;
  bool operator==(const GlowFilter&) const = default;
};

}  // namespace quorlin
