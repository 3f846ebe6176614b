// The balance-scale weights puzzle's rules and its scene.
#include "minigames/balance_scale.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

constexpr double kRightResetMs = 200;
constexpr std::string_view kSound = "sound25";

}  // namespace

BalanceScaleRules::BalanceScaleRules(BalanceScaleLayout layout) : layout_(std::move(layout)) { restart(); }

// The flags are sized from the layout, so a weight number past its last entry makes the `at` calls
// throw. The constructor and `BalanceScale::setUp` both come through here.
void BalanceScaleRules::restart() {
  inLeft_ = 0;
  inRight_.assign(layout_.right.size(), false);
  used_.assign(layout_.left.size(), false);
  balanced_ = 0;
}

bool BalanceScaleRules::dropLeft(int k) {
  // 0 stands for an empty left pan, which is why weight numbers start at 1. A refusal changes
  // nothing, and `release` then leaves the weight visible at its home.
  if (inLeft_ != 0 || used(k)) return false;
  inLeft_ = k;
  return true;
}

bool BalanceScaleRules::dropRight(int k) {
  if (inRight(k)) return false;
  inRight_.at(static_cast<std::size_t>(k - 1)) = true;
  return true;
}

int BalanceScaleRules::rightSum() const {
  int sum = 0;
  for (std::size_t i = 0; i < inRight_.size(); ++i)
    if (inRight_[i]) sum += layout_.right[i];
  return sum;
}

// Left value 7 with right weights 3 and 4 balances; with 3 alone it is Lighter. Lighter and
// Heavier leave both pans as they are, so further right weights add to the same sum.
BalanceScaleRules::Weighing BalanceScaleRules::weigh() {
  if (inLeft_ == 0) return Weighing::NoLeft;
  const int left = layout_.left.at(static_cast<std::size_t>(inLeft_ - 1)), right = rightSum();
  if (right < left) return Weighing::Lighter;
  if (right > left) return Weighing::Heavier;
  // `inLeft_` is the index here, so the weight must be marked used before the pan is cleared
  // below.
  used_.at(static_cast<std::size_t>(inLeft_ - 1)) = true;
  ++balanced_;
  inLeft_ = 0;
  inRight_.assign(layout_.right.size(), false);
  return Weighing::Balanced;
}

// `used_` and `balanced_` stay as they are, so weights already balanced remain counted.
void BalanceScaleRules::retry() {
  inLeft_ = 0;
  inRight_.assign(layout_.right.size(), false);
}

BalanceScale::BalanceScale(Vgamecontainer& level, BalanceScaleLayout layout, std::function<void()> solved)
    : level_(level), rules_(std::move(layout)), solved_(std::move(solved)) {}

MovieClipPtr BalanceScale::part(const std::string& name) const {
  return clipAt(level_.stageClip(rules_.layout().group), name);
}

void BalanceScale::setUp() {
  // A drag still under way is ended first, so its weight is back home and its listeners are gone
  // before everything is laid out again.
  endDrag();
  rules_.restart();
  done_ = false;
  for (const char* pan : {"c", "b"})
    if (auto p = part(pan)) p->gotoAndStop(1);
  if (auto b = part("b")) b->setY(rules_.layout().rightStart);
  showPans();
  for (char side : {'a', 'b'})
    for (int k = 1; k <= 4; ++k)
      if (auto w = part(std::string(1, side) + std::to_string(k))) {
        w->setVisible(true);
        w->setButtonMode(true);
        w->addEventListener(EventType::PointerDown, &level_, "numberpuz1ff", [this, side, k](Event&) { press(side, k); });
      }
  if (auto r = part("retry")) {
    r->setButtonMode(true);
    r->addEventListener(EventType::MouseDown, &level_, "retrybtn11", [this](Event&) { retry(); });
  }
}

void BalanceScale::disarm() {
  endDrag();
  // This flag also stops `press`, `retry` and the delayed emptying of the right pan, so the retry
  // button can keep its listener. `setUp` clears it again.
  done_ = true;
  for (char side : {'a', 'b'})
    for (int k = 1; k <= 4; ++k)
      if (auto w = part(std::string(1, side) + std::to_string(k)))
        w->removeEventListener(EventType::PointerDown, &level_, "numberpuz1ff");
}

// The pictures in the pans follow the rules: what lies there shows.
void BalanceScale::showPans() {
  for (int k = 1; k <= 4; ++k) {
    show(part("c.h" + std::to_string(k)), rules_.inLeft() == k);
    // The size test has to come first: the loop runs to 4 whatever the layout holds, and `inRight`
    // throws for a weight the layout lacks.
    show(part("b.h" + std::to_string(k)), static_cast<std::size_t>(k) <= rules_.layout().right.size() && rules_.inRight(k));
  }
  showReadouts();
}

void BalanceScale::showReadouts() {
  const BalanceScaleLayout& l = rules_.layout();
  const int left = rules_.inLeft() ? l.left.at(static_cast<std::size_t>(rules_.inLeft() - 1)) : 0;
  const int right = rules_.rightSum();
  if (auto c = part("c"); c)
    if (auto t = c->findAs<TextField>("total")) t->setText(left ? "Left pan: " + std::to_string(left) : "Left pan: empty");
  if (auto b = part("b"); b)
    if (auto t = b->findAs<TextField>("total")) {
      std::string says = right ? "Right pan: " + std::to_string(right) : "Right pan: empty";
      // The verdict appears only with something in both pans: left 5 against right 3 reads "Right
      // pan: 3 - too light". Equal sums add nothing.
      if (left && right) says += right > left ? " - too heavy" : right < left ? " - too light" : "";
      t->setText(says);
    }
  if (auto g = level_.stageClip(l.group); g)
    if (auto t = g->findAs<TextField>("weighed")) {
      std::string done;
      // The values are listed in layout order, not in the order they were balanced, as in
      // "Balanced 2 of 4: 5, 8".
      for (int k = 1; k <= static_cast<int>(l.left.size()); ++k)
        if (rules_.used(k)) done += (done.empty() ? "" : ", ") + std::to_string(l.left.at(static_cast<std::size_t>(k - 1)));
      t->setText("Balanced " + std::to_string(rules_.balancedCount()) + " of " + std::to_string(l.left.size()) +
                 (done.empty() ? "" : ": " + done));
    }
}

void BalanceScale::armRight(bool on) {
  for (int k = 1; k <= static_cast<int>(rules_.layout().right.size()); ++k)
    if (auto w = part("b" + std::to_string(k))) {
      w->setVisible(on);
      if (on)
        w->addEventListener(EventType::PointerDown, &level_, "numberpuz1ff", [this, k](Event&) { press('b', k); });
      else
        w->removeEventListener(EventType::PointerDown, &level_, "numberpuz1ff");
    }
}

void BalanceScale::press(char side, int k) {
  if (done_) return;
  auto w = part(std::string(1, side) + std::to_string(k));
  if (!w) return;
  level_.playsoundk(kSound);
  dragged_ = w;
  draggedSide_ = side;
  draggedK_ = k;
  // The home position is taken before the weight starts following the pointer, since `endDrag` and
  // the zone check put it back there.
  homeX_ = w->x();
  homeY_ = w->y();
  level_.drag().followPointer(w, "numberpuz1ff");
  if (auto* parent = w->parent()) parent->bringToTop(*w);
  if (!level_.gameMc) return;
  level_.gameMc->addEventListener(EventType::MouseUp, &level_, "numberpuzup1", [this](Event&) { release(); });
  // Each frame tests the weight against the four zones. A touch ends the following and this check
  // but keeps `dragged_` and the mouse-up listener, so the button's release still goes through
  // `release`, now with the weight at its home.
  level_.gameMc->addEventListener(EventType::EnterFrame, &level_, "numberenter1", [this](Event&) {
    if (!dragged_) return;
    for (int z = 1; z <= 4; ++z)
      if (auto zone = part("v" + std::to_string(z)); zone && zone->hitTestObject(*dragged_)) {
        level_.gameMc->removeEventListener(EventType::EnterFrame, &level_, "numberenter1");
        level_.drag().stopFollowing("numberpuz1ff");
        level_.playsoundk(kSound);
        dragged_->setPosition(homeX_, homeY_);
        return;
      }
  });
}

// Also called with no drag under way, from `setUp` and `disarm`; the position is restored only
// when a weight is held, as the home values mean nothing otherwise.
void BalanceScale::endDrag() {
  level_.drag().stopFollowing("numberpuz1ff");
  if (level_.gameMc) {
    level_.gameMc->removeEventListener(EventType::MouseUp, &level_, "numberpuzup1");
    level_.gameMc->removeEventListener(EventType::EnterFrame, &level_, "numberenter1");
  }
  if (dragged_) dragged_->setPosition(homeX_, homeY_);
  dragged_.reset();
}

void BalanceScale::release() {
  // Copied because `endDrag` below resets `dragged_`, while the weight is still needed after it.
  auto w = dragged_;
  const char side = draggedSide_;
  const int k = draggedK_;
  level_.playsoundk(kSound);
  if (w) w->clearFilters();
  auto pan = part(side == 'a' ? "c" : "b");
  // The overlap has to be tested before `endDrag`, which moves the weight back home and away from
  // the pan.
  const bool over = w && pan && w->visible() && w->hitTestObject(*pan);
  endDrag();
  if (!over || done_) return;
  const bool placed = side == 'a' ? rules_.dropLeft(k) : rules_.dropRight(k);
  if (!placed) return;
  level_.playsoundk(kSound);
  w->setVisible(false);
  // Read before `weigh`, which sets the left pan to 0 on a balance; `settle` still needs the
  // number to find the heights. `showPans` also comes first, so the weight just dropped is
  // pictured even when the weighing empties the pans.
  const int left = rules_.inLeft();
  showPans();
  settle(rules_.weigh(), left);
}

void BalanceScale::settle(BalanceScaleRules::Weighing w, int left) {
  const BalanceScaleLayout& l = rules_.layout();
  auto leftPan = part("c"), rightPan = part("b");
  // With no left weight, `left` is 0 and `left - 1` would become a huge index. Right weights may
  // be dropped first; they are weighed once a left weight arrives.
  if (w == BalanceScaleRules::Weighing::NoLeft) return;
  const auto i = static_cast<std::size_t>(left - 1);
  if (leftPan) leftPan->setY(l.leftHeight.at(i));
  // The drop adds to the current height: with a sink of 12, a pan at 100 goes to 112 at the first
  // too heavy weighing and to 124 at the next. A balance sets a fixed height instead.
  if (w == BalanceScaleRules::Weighing::Heavier && rightPan) rightPan->setY(rightPan->y() + l.sink.at(i));
  if (w != BalanceScaleRules::Weighing::Balanced) return;
  if (rightPan) rightPan->setY(l.balanced.at(i));
  // The left weight is used up; the right weights stay in the pan a moment to show the balance.
  show(part("c.h" + std::to_string(left)), false);
  showReadouts();
  // The rules have already emptied the right pan, so its weights are hidden and take no press
  // until the pictures catch up.
  armRight(false);
  if (rules_.solved()) {
    // The scale is ended before the callback runs, so `done_` is already set when the level
    // reacts. The right pan keeps its balanced height.
    disarm();
    if (solved_) solved_();
    return;
  }
  if (auto* t = level_.timers())
    t->timeout(kRightResetMs, [this] {
      // Checked again because the scale may have been ended, or the pan's clip may be gone, by the
      // time the wait is over.
      if (done_ || !part("b")) return;
      part("b")->setY(rules_.layout().rightStart);
      showPans();
      armRight(true);
    });
}

void BalanceScale::retry() {
  if (done_) return;
  // Read before the rules forget it, so the weight lying in the pan can be shown at its place
  // again. Left weights already balanced stay hidden.
  const int left = rules_.inLeft();
  rules_.retry();
  if (left) show(part("a" + std::to_string(left)), true);
  if (auto b = part("b")) b->setY(rules_.layout().rightStart);
  showPans();
  armRight(true);
}

}  // namespace quorlin
