// Level 5's tile picture of panel a5: the tile-swap puzzle whose second tap exchanges the two
// faces at once, in place, with no glide and no wait. Every tap plays "sound28"; any two tiles
// may be exchanged, and a tile tapped twice keeps its face; the goal test runs after every pair,
// the tile tapped twice too. The tiles take taps until the panel moves on, so a tap in the wait
// after the solving pair still exchanges faces and runs the test again, but the panel moves on
// once, when the first solve's wait ends.
#pragma once

#include <functional>

#include "minigames/tile_swap.h"

namespace quorlin::level5 {

class Vgamecontainer5;

class TilesSwappedAtOnce {
 public:
  // `solved` runs at once after every pair that leaves the goal faces; `moveOn` runs 500 ms
  // after the first of them since the set-up.
  TilesSwappedAtOnce(Vgamecontainer5& level, TileSwapLayout layout, std::function<void()> solved,
                     std::function<void()> moveOn);
  TilesSwappedAtOnce(const TilesSwappedAtOnce&) = delete;
  TilesSwappedAtOnce& operator=(const TilesSwappedAtOnce&) = delete;

  // The set-up (`swwappuz`): the start faces, nothing chosen, the tiles armed and their places kept.
  void setUp();
  // A tap on tile k (`onne`).
  void press(int k);
  const TileSwapRules& rules() const { return rules_; }

 private:
  MovieClipPtr tile(int k) const;

  Vgamecontainer5& level_;
  TileSwapRules rules_;
  std::function<void()> solved_, moveOn_;
  bool movingOn_ = false;
  std::vector<std::pair<double, double>> places_;
};

}  // namespace quorlin::level5
