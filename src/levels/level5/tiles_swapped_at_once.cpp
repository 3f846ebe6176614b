// The tile picture of panel a5: its taps exchange faces at once.
#include "levels/level5/tiles_swapped_at_once.h"

#include "level_engine/vgamecontainer.h"

namespace quorlin::level5 {

namespace {

constexpr double kSolvedMs = 500;

}  // namespace

// TileSwap gets `solved` for its own use, and moveOn_ is kept here because only secondChoice
// starts the move to the next panel.
TilesSwappedAtOnce::TilesSwappedAtOnce(Vgamecontainer& level, TileSwapLayout layout, std::function<void()> solved,
                                       std::function<void()> moveOn)
    : TileSwap(level, std::move(layout), std::move(solved)), moveOn_(std::move(moveOn)) {}

void TilesSwappedAtOnce::setUp() {
  // Cleared so that a panel set up again can move on after its next solve.
  movingOn_ = false;
  TileSwap::setUp();
}

void TilesSwappedAtOnce::secondChoice(int, int, TileSwapRules::Choice) {
  for (int j = 1; j <= rules_.places(); ++j)
    if (auto t = tile(j)) {
      const auto [x, y] = homes_[static_cast<std::size_t>(j)];
      t->setPosition(x, y);
      t->gotoAndStop(rules_.picture(j));
      t->clearFilters();
    }
  // The test runs after the redraw, so solved_ finds the new faces already on view.
  if (!rules_.solved()) return;
  solved_();
  if (movingOn_) return;
  // Set before the wait, so a second solve within the 500 ms calls solved_ again but queues no
  // second moveOn_.
  movingOn_ = true;
  level_.later(kSolvedMs, [this] { moveOn_(); });
}

}  // namespace quorlin::level5
