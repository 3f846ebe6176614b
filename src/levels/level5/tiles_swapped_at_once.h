// Level 5's tile picture of panel a5: the tile-swap puzzle whose second tap exchanges the two
// faces at once, in place, with no glide and no wait. Every tap plays the press sound; any two
// tiles may be exchanged, and a tile tapped twice keeps its face; the goal test runs after every
// pair, the tile tapped twice too. The tiles take taps until the panel moves on, so a tap in the
// wait after the solving pair still exchanges faces and runs the test again, but the panel moves
// on once, when the first solve's wait ends.
#pragma once

#include <functional>

#include "minigames/tile_swap.h"

namespace quorlin::level5 {

class TilesSwappedAtOnce : public TileSwap {
 public:
  // `solved` runs at once after every pair that leaves the goal faces; `moveOn` runs 500 ms
  // after the first of them since the set-up.
  TilesSwappedAtOnce(Vgamecontainer& level, TileSwapLayout layout, std::function<void()> solved,
                     std::function<void()> moveOn);

  // The set-up (`swwappuz`): the start faces, nothing chosen, the tiles armed and their places kept.
  void setUp() override;

 private:
  bool takesPresses() const override { return true; }
  // Every tile back on its place with its face, unmarked, and the goal test.
  void secondChoice(int from, int k, TileSwapRules::Choice choice) override;

  std::function<void()> moveOn_;
  bool movingOn_ = false;
};

}  // namespace quorlin::level5
