// Dropping what a renderer cache keeps for drawing: entries not used for more than a number of
// frames, once the cache holds more than a number of them. Each entry has `lastUsed`, the frame
// it was last drawn in; `release` frees what an entry holds before it is erased.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorlin {

template <class Map, class Release>
void dropUnused(Map& entries, std::uint64_t frame, std::size_t keptEntries,
                std::uint64_t keptFrames, Release release) {
  if (entries.size() <= keptEntries) return;
  for (auto it = entries.begin(); it != entries.end();) {
    if (frame - it->second.lastUsed > keptFrames) {
      release(it->second);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace quorlin
