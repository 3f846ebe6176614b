// The neighbour-swap picture puzzle: its rules, and its tiles on their clips.
#include "minigames/neighbour_swap.h"

#include <cstdlib>

#include "level_engine/vgamecontainer.h"
#include "runtime/filters.h"
#include "runtime/stage.h"

namespace quorlin {

namespace swap_rules {

// Swaps two adjacent tiles picked by two presses. The first press marks a tile; the second either
// drops the selection or starts two glides, and when both have ended the tiles go home and
// exchange frames. The clips' current frames are thus the puzzle's state, and they are compared
// with the goal after every swap. Input stays off from an accepted second press until the short
// wait after the swap is over.
bool neighbours(int columns, int count, int a, int b) {
  if (a < 1 || b < 1 || a > count || b > count || a == b) return false;
  // In 3 columns, tiles 2 and 5 are one row apart and match, while 3 and 4 are a row and two
  // columns apart, so the end of a row does not touch the start of the next.
  const int ra = (a - 1) / columns, ca = (a - 1) % columns, rb = (b - 1) / columns, cb = (b - 1) % columns;
  return std::abs(ra - rb) + std::abs(ca - cb) == 1;
}

bool solved(const std::vector<int>& frames, const std::vector<int>& goal) { return frames == goal; }

}  // namespace swap_rules

MovieClipPtr NeighbourSwap::tile(int k) const {
  auto puzzle = puzzle_.lock();
  return puzzle ? puzzle->findAs<MovieClip>(setup_.tilePrefix + std::to_string(k)) : nullptr;
}

std::vector<int> NeighbourSwap::frames() const {
  std::vector<int> out;
  for (int k = 1; k <= static_cast<int>(setup_.start.size()); ++k) {
    auto t = tile(k);
    // A missing tile gives 0 and keeps its place in the list, so later entries still line up with
    // the goal.
    out.push_back(t ? t->currentFrame() : 0);
  }
  return out;
}

void NeighbourSwap::start(const MovieClipPtr& puzzle, std::function<void()> solved) {
  puzzle_ = puzzle;
  solved_ = std::move(solved);
  first_ = second_ = tweensDone_ = 0;
  home_.assign(setup_.start.size() + 1, {0, 0});
  showMoving(false);
  for (int k = 1; k <= static_cast<int>(setup_.start.size()); ++k) {
    auto t = tile(k);
    if (!t) continue;
    t->gotoAndStop(setup_.start[static_cast<std::size_t>(k - 1)]);
    t->clearFilters();
    t->setButtonMode(true);
    // Read while the tiles are at rest, because swapEnd puts them back here.
    home_[static_cast<std::size_t>(k)] = {t->x(), t->y()};
    t->addEventListener(EventType::MouseDown, this, "puz41_fun", [this, k](Event&) { press(k); });
  }
}

void NeighbourSwap::showMoving(bool on) {
  auto puzzle = puzzle_.lock();
  if (setup_.movingSign.empty() || !puzzle) return;
  if (auto sign = puzzle->findAs<MovieClip>(setup_.movingSign)) sign->setVisible(on);
}

void NeighbourSwap::clearSelection() {
  level_.enabletrue();
  for (int k : {first_, second_})
    if (auto t = tile(k)) t->clearFilters();
  first_ = second_ = 0;
}

void NeighbourSwap::press(int k) {
  auto pressed = tile(k);
  if (!pressed) return;
  level_.playsoundk(setup_.pressSound);
  if (first_ == 0) {
    first_ = k;
    pressed->setFilters({setup_.mark});
    return;
  }
  second_ = k;
  pressed->setFilters({setup_.mark});
  if (!setup_.secondPressSound.empty()) level_.playsoundk(setup_.secondPressSound);
  level_.enablefalse();
  // Pressing the same tile twice also fails this test, which makes it the way to deselect.
  if (!swap_rules::neighbours(setup_.columns, static_cast<int>(setup_.start.size()), first_, second_)) {
    clearSelection();
    return;
  }
  showMoving(true);
  // Reads the selection when it runs, perhaps after the delay, so both numbers must stay set until
  // swapEnd.
  auto go = [this] {
    auto a = tile(first_), b = tile(second_);
    if (!a || !b || !level_.parentContainer) return;
    if (!setup_.swapSound.empty()) level_.playsoundk(setup_.swapSound);
    Tweener& tweens = level_.parentContainer->stage().tweens();
    tweensDone_ = 0;
    // Saved before the first glide is started, so the second tile heads for where the first one
    // stood.
    const double ax = a->x(), ay = a->y();
    tweens.to(a, 0.5, {{TweenProperty::X, b->x()}, {TweenProperty::Y, b->y()}},
              TweenOptions().owner(this).onComplete([this] { swapEnd(); }));
    tweens.to(b, 0.5, {{TweenProperty::X, ax}, {TweenProperty::Y, ay}},
              TweenOptions().owner(this).onComplete([this] { swapEnd(); }));
  };
  if (setup_.swapDelayMs > 0 && level_.timers())
    level_.timers()->timeout(setup_.swapDelayMs, go);
  else
    go();
}

void NeighbourSwap::swapEnd() {
  // Both glides report here, and only the second report performs the swap.
  if (++tweensDone_ < 2) return;
  tweensDone_ = 0;
  auto a = tile(first_), b = tile(second_);
  if (!a || !b) return;
  // Kept because the first tile's frame is overwritten before the second tile needs it.
  const int fa = a->currentFrame();
  a->setPosition(home_[static_cast<std::size_t>(first_)].first, home_[static_cast<std::size_t>(first_)].second);
  b->setPosition(home_[static_cast<std::size_t>(second_)].first, home_[static_cast<std::size_t>(second_)].second);
  a->gotoAndStop(b->currentFrame());
  b->gotoAndStop(fa);
  a->clearFilters();
  b->clearFilters();
  first_ = second_ = 0;
  if (!level_.timers()) return;
  level_.timers()->timeout(200, [this] {
    level_.enabletrue();
    showMoving(false);
    if (!swap_rules::solved(frames(), setup_.goal)) return;
    for (int k = 1; k <= static_cast<int>(setup_.start.size()); ++k)
      if (auto t = tile(k)) {
        // The owner and name must match those given in start for the listener to be found.
        t->removeEventListener(EventType::MouseDown, this, "puz41_fun");
        t->setButtonMode(false);
      }
    // Input came back on above, so it is switched off again for the wait before the solved
    // callback.
    level_.enablefalse();
    level_.timers()->timeout(setup_.solvedDelayMs, [this] {
      if (solved_) solved_();
    });
  });
}

}  // namespace quorlin
