/*
 * Loads a saved picture, counts how often each colour occurs in it and reports it as flat when a
 * single colour covers nearly all of it.
 */
#include "platform/desktop/screenshot_check.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace quorlin {

std::string checkScreenshot(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return "cannot read " + path + ": " + IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return "cannot convert " + path + ": " + SDL_GetError();
  std::unordered_map<std::uint32_t, std::size_t> counts;
  std::size_t total = static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      std::uint32_t px;
      std::memcpy(&px, row + 4 * x, 4);
      // Alpha is forced to opaque, so pixels that differ only in transparency count as one colour.
      ++counts[px | 0xFF000000u];
    }
  }
  SDL_FreeSurface(s);
  if (total == 0) return path + " is empty";
  std::size_t most = 0;
  for (const auto& [color, n] : counts) most = std::max(most, n);
  // Compared in whole numbers: of 1000 pixels, 990 of one colour are reported as flat, 989 pass.
  if (most * 100 >= total * 99)
    return path + " is one flat colour (" + std::to_string(counts.size()) + " colours)";
  return "";
}

}  // namespace quorlin
