// The tile-swap puzzle's rules and its scene.
#include "minigames/tile_swap.h"

#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"

namespace quorlin {

namespace {

// Takes presses in pairs and shows an accepted pair as a timed swap. The rules exchange the two
// pictures as soon as the second choice is made, while the clips still show the old ones; they
// catch up in swapEnd after a wait and a glide. moving_ counts the glides still to finish, and
// both it and the solved state make press ignore further taps. setUp must run first, since it
// records the homes that the glides and swapEnd use.
constexpr double kSwapSeconds = 0.5, kAfterSwapMs = 200;

}  // namespace

TileSwapRules::TileSwapRules(TileSwapLayout layout) : layout_(std::move(layout)) { reset(); }

void TileSwapRules::reset() {
  pictures_ = layout_.start;
  first_ = 0;
  lastSwap_ = {0, 0};
}

TileSwapRules::Choice TileSwapRules::choose(int place) {
  if (first_ == 0) {
    first_ = place;
    return Choice::First;
  }
  // Only the first choice's list is consulted, so partners can be one-way: if place 1 lists 2 but
  // place 2 does not list 1, tapping 1 then 2 swaps them and tapping 2 then 1 is refused.
  const std::vector<int>& list = layout_.partners.at(static_cast<std::size_t>(first_ - 1));
  const int from = first_;
  // Cleared before the test, so that a refused second choice ends the pair just as a swap does.
  first_ = 0;
  if (place == from || std::find(list.begin(), list.end(), place) == list.end()) return Choice::Refused;
  std::swap(pictures_.at(static_cast<std::size_t>(from - 1)), pictures_.at(static_cast<std::size_t>(place - 1)));
  lastSwap_ = {from, place};
  return Choice::Swap;
}

TileSwap::TileSwap(Vgamecontainer& level, TileSwapLayout layout, std::function<void()> solved)
    : level_(level), rules_(std::move(layout)), solved_(std::move(solved)) {}

MovieClipPtr TileSwap::tile(int k) const { return clipAt(level_.stageClip(rules_.layout().clip), numbered(rules_.layout().tilePrefix, k)); }

void TileSwap::mark(int k, bool on) {
  if (auto t = tile(k)) t->setFilters(on ? std::vector<GlowFilter>{rules_.layout().mark} : std::vector<GlowFilter>{});
}

void TileSwap::showMoving(bool on) {
  if (rules_.layout().movingSign.empty()) return;
  if (auto sign = clipAt(level_.stageClip(rules_.layout().clip), rules_.layout().movingSign)) sign->setVisible(on);
}

void TileSwap::setUp() {
  rules_.reset();
  moving_ = 0;
  showMoving(false);
  homes_.assign(static_cast<std::size_t>(rules_.places() + 1), {0, 0});
  for (int k = 1; k <= rules_.places(); ++k) {
    auto t = tile(k);
    if (!t) continue;
    t->gotoAndStop(rules_.picture(k));
    t->setVisible(true);
    t->setButtonMode(true);
    t->clearFilters();
    homes_[static_cast<std::size_t>(k)] = {t->x(), t->y()};
    t->addEventListener(EventType::MouseDown, &level_, rules_.layout().pressHandler, [this, k](Event&) { press(k); });
  }
}

// The solving choice already makes solved() true, so presses stop before its glide begins. After
// any other swap they are taken again once moving_ is back to 0.
bool TileSwap::takesPresses() const { return !rules_.solved() && moving_ == 0; }

void TileSwap::press(int k) {
  if (!takesPresses()) return;
  if (!rules_.layout().pressSound.empty()) level_.playsoundk(rules_.layout().pressSound);
  if (auto t = tile(k); t && t->parent() && rules_.layout().pressedOnTop) t->parent()->bringToTop(*t);
  // Read before choose, which sets the first choice back to 0 when it takes a second one.
  const int from = rules_.first();
  const TileSwapRules::Choice choice = rules_.choose(k);
  if (choice == TileSwapRules::Choice::First)
    mark(k, true);
  else
    secondChoice(from, k, choice);
}

void TileSwap::secondChoice(int from, int k, TileSwapRules::Choice choice) {
  if (choice == TileSwapRules::Choice::Refused) {
    mark(from, false);
    mark(k, false);
    return;
  }
  const TileSwapLayout& layout = rules_.layout();
  mark(k, true);
  level_.enablefalse();
  showMoving(true);
  if (!layout.swapSound.empty()) level_.playsoundk(layout.swapSound);
  TimerScope* timers = level_.timers();
  Stage* stage = level_.stage();
  if (!timers || !stage) return;
  moving_ = 2;
  timers->timeout(layout.swapWaitMs, [this, from, k, stage] {
    const auto a = homes_[static_cast<std::size_t>(from)], b = homes_[static_cast<std::size_t>(k)];
    for (auto [t, to] : {std::pair{tile(from), b}, std::pair{tile(k), a}})
      if (t)
        stage->tweens().to(t, kSwapSeconds, {{TweenProperty::X, to.first}, {TweenProperty::Y, to.second}},
                           TweenOptions().owner(&level_).onComplete([this] { swapEnd(); }));
  });
}

void TileSwap::swapEnd() {
  if (--moving_ > 0) return;
  // The glides' callbacks carry no places. The last swap still names this pair, because presses
  // are refused while moving_ is above 0.
  const auto [a, b] = rules_.lastSwap();
  for (int k : {a, b})
    if (auto t = tile(k)) {
      // Going home and changing picture in one step leaves the view unchanged: tile a stood on b's
      // place with its old picture, and now tile b stands there with that same picture.
      t->setPosition(homes_[static_cast<std::size_t>(k)].first, homes_[static_cast<std::size_t>(k)].second);
      t->gotoAndStop(rules_.picture(k));
      t->clearFilters();
    }
  TimerScope* timers = level_.timers();
  if (!timers) return;
  timers->timeout(kAfterSwapMs, [this] {
    level_.enabletrue();
    showMoving(false);
    if (!rules_.solved()) return;
    for (int k = 1; k <= rules_.places(); ++k)
      if (auto t = tile(k)) t->removeEventListener(EventType::MouseDown, &level_, rules_.layout().pressHandler);
    // With the layout's default waits, solved_ runs about 1050 ms after the second choice: 200
    // before the glide, 500 gliding, 200 after it and 150 here.
    if (auto* t = level_.timers()) t->timeout(rules_.layout().solvedWaitMs, [this] { solved_(); });
  });
}

}  // namespace quorlin
