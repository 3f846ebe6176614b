// Dropping what a renderer cache keeps for drawing once it holds more pixels than its budget:
// the entries drawn longest ago go first (or first by `sooner`, an order of entries to drop),
// and never one drawn in the frame that just ended, so a screen that comes back (a room after
// its puzzle, a page turned back) finds what it drew while the budget lasts. Each entry has
// `lastUsed`, the frame it was last drawn in; `pixels` gives what an entry holds, and `release`
// frees it before it is erased.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorlin {

template <class Entry>
bool drawnLonger(const Entry& a, const Entry& b) {
  return a.lastUsed < b.lastUsed;
}

template <class Map, class Pixels, class Release,
          class Sooner = bool (*)(const typename Map::mapped_type&, const typename Map::mapped_type&)>
void dropOverBudget(Map& entries, std::uint64_t frame, std::size_t budget, Pixels pixels,
                    Release release, Sooner sooner = drawnLonger<typename Map::mapped_type>) {
  std::size_t total = 0;
  for (const auto& entry : entries) total += pixels(entry.second);
  if (total <= budget) return;
  std::vector<typename Map::iterator> old;
  for (auto it = entries.begin(); it != entries.end(); ++it)
    if (it->second.lastUsed + 1 < frame) old.push_back(it);
  std::sort(old.begin(), old.end(),
            [&sooner](const auto& a, const auto& b) { return sooner(a->second, b->second); });
  for (auto it : old) {
    if (total <= budget) break;
    total -= pixels(it->second);
    release(it->second);
    entries.erase(it);
  }
}

}  // namespace quorlin
