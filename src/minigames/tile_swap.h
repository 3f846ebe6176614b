// The rules of a tile-swap row, apart from any clip: tiles show pictures; a first tap chooses a
// tile, a second tap on one of its neighbours exchanges the two pictures, and any other second
// tap (the same tile, a tile that is no neighbour) only clears the choice. Solved when every
// position shows its target picture. A level gives the start, target and neighbours as data.
#pragma once

#include <vector>

namespace quorlin::minigames {

class TileSwap {
 public:
  // What a tap did.
  enum class Tap { Chosen, Swapped, Cleared, Ignored };

  // Position p (1-based) starts on `start[p - 1]`; `neighbours[p - 1]` lists the positions it may
  // swap with.
  TileSwap(std::vector<int> start, std::vector<int> target, std::vector<std::vector<int>> neighbours);

  Tap tap(int p);
  int picture(int p) const;
  // The chosen tile (0 none).
  int chosen() const { return chosen_; }
  bool solved() const { return pictures_ == target_; }

 private:
  std::vector<int> pictures_, target_;
  std::vector<std::vector<int>> neighbours_;
  int chosen_ = 0;
};

}  // namespace quorlin::minigames
