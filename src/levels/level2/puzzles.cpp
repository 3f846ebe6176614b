// Level 2's two code locks, each with rules of its own: the five-dial lock of panel a8 with its
// lock button, and the four-wheel combination lock of panel a16, which opens by itself once the
// wheels show the answer. Neither remembers its settings: each arming starts afresh.
#include "level_engine/clip_helpers.h"
#include "levels/level2/vgamecontainer2.h"

namespace quorlin::level2 {

namespace {

constexpr int kDials = 5, kWheels = 4, kWheelFrames = 10;
constexpr int kDialAnswer[kDials + 1] = {0, 2, 3, 4, 5, 6};
constexpr int kDialStart[kDials + 1] = {0, 1, 1, 1, 1, 3};
constexpr int kWheelAnswer[kWheels + 1] = {0, 5, 3, 5, 4};

MovieClipPtr dialLockClip(const Vgamecontainer2& level) { return level.stageClip("panell.n8.mc8.mc8a"); }

}  // namespace

void Vgamecontainer2::armDialLock(const MovieClipPtr& mc) {
  if (!mc) return;
  for (int d = 1; d <= kDials; ++d)
    if (auto dial = clipAt(mc, numbered("n", d))) {
      dial->gotoAndStop(kDialStart[d]);
      dial->setButtonMode(true);
      dial->addEventListener(EventType::MouseDown, this, "keyclickln8", [this, d](Event&) { keyclickln8(d); });
    }
  if (auto button = clipAt(mc, "lock1")) {
    button->gotoAndStop(1);
    button->setButtonMode(true);
    button->addEventListener(EventType::MouseDown, this, "keycheckln8", [this](Event&) { keycheckln8(); });
  }
}

void Vgamecontainer2::keyclickln8(int d) { clickSteps().pressDial(clipAt(dialLockClip(*this), numbered("n", d)), "btnclick", 25); }

void Vgamecontainer2::keycheckln8() {
  auto mc = dialLockClip(*this);
  if (!mc) return;
  for (int d = 1; d <= kDials; ++d) {
    auto dial = clipAt(mc, numbered("n", d));
    if (!dial || dial->currentFrame() != kDialAnswer[d]) return texts().MFuntxt(18);
  }
  playsoundk("lockopen");
  clickSteps().ownLockSolved(mc, "puzzle8", 2, "a2");
}

void Vgamecontainer2::pp12(const MovieClipPtr& lock) {
  if (!lock) return;
  for (int b = 1; b <= 2 * kWheels; ++b)
    if (auto button = clipAt(lock, numbered("z", b))) {
      button->gotoAndStop(1);
      button->setButtonMode(true);
      button->addEventListener(EventType::MouseDown, this, "click2", [this, b](Event&) { click2(b); });
    }
  for (int w = 1; w <= kWheels; ++w) {
    wheels_[static_cast<std::size_t>(w)] = 1;
    if (auto wheel = clipAt(lock, numbered("i", w))) wheel->gotoAndStop(1);
  }
}

void Vgamecontainer2::click2(int b) {
  auto lock = stageClip("panell.n16.mc16.mc16a.juno12");
  if (!lock || c("puzzle16") >= 2) return;
  enablefalse();
  auto button = clipAt(lock, numbered("z", b));
  if (button) button->gotoAndStop(2);
  const int w = (b + 1) / 2;
  int& setting = wheels_[static_cast<std::size_t>(w)];
  if (b % 2 == 1)
    setting = setting == kWheelFrames ? 1 : setting + 1;
  else
    setting = setting == 1 ? kWheelFrames : setting - 1;
  if (auto wheel = clipAt(lock, numbered("i", w))) wheel->gotoAndStop(setting);
  checkfun22();
  std::weak_ptr<MovieClip> held = button;
  later(150, [this, held] {
    playsoundk("btnclick");
    enabletrue();
    if (auto b = held.lock()) b->gotoAndStop(1);
  });
}

void Vgamecontainer2::checkfun22() {
  for (int w = 1; w <= kWheels; ++w)
    if (wheels_[static_cast<std::size_t>(w)] != kWheelAnswer[w]) return;
  later(100, [this] {
    viewSteps().raise("puzzle16", 2);
    if (auto mc = stageClip("panell.n16.mc16.mc16a")) mc->gotoAndPlay("a2");
  });
}

}  // namespace quorlin::level2
