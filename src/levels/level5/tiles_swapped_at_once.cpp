// The tile picture of panel a5: its taps exchange faces at once.
#include "levels/level5/tiles_swapped_at_once.h"

#include "level_engine/clip_helpers.h"
#include "levels/level5/vgamecontainer5.h"

namespace quorlin::level5 {

namespace {

constexpr double kSolvedMs = 500;

}  // namespace

TilesSwappedAtOnce::TilesSwappedAtOnce(Vgamecontainer5& level, TileSwapLayout layout, std::function<void()> solved,
                                       std::function<void()> moveOn)
    : level_(level), rules_(std::move(layout)), solved_(std::move(solved)), moveOn_(std::move(moveOn)) {}

MovieClipPtr TilesSwappedAtOnce::tile(int k) const {
  return clipAt(level_.stageClip(rules_.layout().clip), numbered(rules_.layout().tilePrefix, k));
}

void TilesSwappedAtOnce::setUp() {
  rules_.reset();
  movingOn_ = false;
  places_.assign(static_cast<std::size_t>(rules_.places() + 1), {0, 0});
  for (int k = 1; k <= rules_.places(); ++k) {
    auto t = tile(k);
    if (!t) continue;
    t->gotoAndStop(rules_.picture(k));
    t->setButtonMode(true);
    t->clearFilters();
    places_[static_cast<std::size_t>(k)] = {t->x(), t->y()};
    t->addEventListener(EventType::MouseDown, &level_, "onne", [this, k](Event&) { press(k); });
  }
}

void TilesSwappedAtOnce::press(int k) {
  level_.playsoundk(rules_.layout().pressSound);
  if (rules_.choose(k) == TileSwapRules::Choice::First) {
    if (auto t = tile(k)) t->setFilters({rules_.layout().mark});
    return;
  }
  for (int j = 1; j <= rules_.places(); ++j)
    if (auto t = tile(j)) {
      const auto [x, y] = places_[static_cast<std::size_t>(j)];
      t->setPosition(x, y);
      t->gotoAndStop(rules_.picture(j));
      t->clearFilters();
    }
  if (!rules_.solved()) return;
  solved_();
  if (movingOn_) return;
  movingOn_ = true;
  level_.later(kSolvedMs, [this] { moveOn_(); });
}

}  // namespace quorlin::level5
