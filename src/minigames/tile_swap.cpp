// Tile-swap rules.
#include "minigames/tile_swap.h"

#include <algorithm>
#include <utility>

namespace quorlin::minigames {

TileSwap::TileSwap(std::vector<int> start, std::vector<int> target, std::vector<std::vector<int>> neighbours)
    : pictures_(std::move(start)), target_(std::move(target)), neighbours_(std::move(neighbours)) {
  neighbours_.resize(pictures_.size());
}

int TileSwap::picture(int p) const {
  return p >= 1 && p <= static_cast<int>(pictures_.size()) ? pictures_[static_cast<std::size_t>(p - 1)] : 0;
}

TileSwap::Tap TileSwap::tap(int p) {
  if (p < 1 || p > static_cast<int>(pictures_.size())) return Tap::Ignored;
  if (chosen_ == 0) {
    chosen_ = p;
    return Tap::Chosen;
  }
  const int first = std::exchange(chosen_, 0);
  const auto& near = neighbours_[static_cast<std::size_t>(first - 1)];
  if (p == first || std::find(near.begin(), near.end(), p) == near.end()) return Tap::Cleared;
  std::swap(pictures_[static_cast<std::size_t>(first - 1)], pictures_[static_cast<std::size_t>(p - 1)]);
  return Tap::Swapped;
}

}  // namespace quorlin::minigames
