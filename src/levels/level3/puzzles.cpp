// Level 3's puzzles inside its panels: the needle lock of panel a12 (with the engine's solve bar), the bell
// order of panel a17 and the number dials of panel a24. The look: each needle points at its
// angle (0 is straight up, the solved picture) and its indicator counts its presses; the bells
// carry their numbers and the rhyme of the order is the panel's message; a24's dials show their
// numbers and the lid names the numbers wanted.
#include "level_engine/clip_helpers.h"
#include "levels/level3/vgamecontainer3.h"
#include "runtime/stage.h"

namespace quorlin::level3 {

namespace {

constexpr std::string_view kNeedles = "panell.n12.mc12.mc12a.puzz";

// A needle's angle after one more press: 45 degrees on, kept in -180 .. 180.
double nextAngle(double angle) {
  double a = angle + 45;
  while (a > 180) a -= 360;
  return a;
}

}  // namespace

void Vgamecontainer3::rotatefunn() {
  auto puzz = stageClip(kNeedles);
  if (!puzz) return;
  for (int k = 1; k <= 4; ++k) {
    if (auto needle = clipAt(puzz, numbered("a", k))) needle->setRotation(kNeedleStart[k - 1]);
    if (auto mark = clipAt(puzz, numbered("r", k))) mark->gotoAndStop(1);
    if (auto button = clipAt(puzz, numbered("n", k))) {
      button->gotoAndStop(1);
      button->setButtonMode(true);
      button->addEventListener(EventType::Click, this, "rotationfunn", [this, k](Event&) { turnNeedle(k); });
    }
  }
}

void Vgamecontainer3::turnNeedle(int k) {
  auto puzz = stageClip(kNeedles);
  auto needle = clipAt(puzz, numbered("a", k));
  if (!needle || !parentContainer) return;
  playsoundk("rodrotate");
  if (auto button = clipAt(puzz, numbered("n", k))) {
    button->gotoAndStop(2);
    std::weak_ptr<MovieClip> held = button;
    later(100, [held] {
      if (auto b = held.lock()) b->gotoAndStop(1);
    });
  }
  if (auto mark = clipAt(puzz, numbered("r", k))) mark->gotoAndStop(mark->currentFrame() % 5 + 1);
  enablefalse();
  const double to = nextAngle(needle->rotation());
  parentContainer->stage().tweens().to(
      needle, 0.8, {{TweenProperty::Rotation, needle->rotation() + 45}},
      TweenOptions().owner(this).onComplete([this, to, held = std::weak_ptr<MovieClip>(needle)] {
        if (auto n = held.lock()) n->setRotation(to);
        enabletrue();
        auto puzz = stageClip(kNeedles);
        for (int i = 1; i <= 4; ++i) {
          auto other = clipAt(puzz, numbered("a", i));
          if (!other || other->rotation() != 0) return;
        }
        enablefalse();
        later(200, [this] {
          setCounter("puzzle12", 2);
          if (auto mc = stageClip("panell.n12.mc12.mc12a")) mc->gotoAndPlay("a2");
        });
      }));
}

void Vgamecontainer3::nninit() {
  auto bells = stageClip("panell.n17.mc17.mc17a.puz42");
  if (!bells) return;
  bellPresses.clear();
  for (int k = 1; k <= 5; ++k)
    if (auto bell = clipAt(bells, numbered("a", k))) {
      bell->gotoAndStop(1);
      bell->setButtonMode(true);
      bell->addEventListener(EventType::Click, this, "puz2z3funmc9", [this, k](Event&) { ringBell(k); });
    }
}

void Vgamecontainer3::ringBell(int k) {
  auto bells = stageClip("panell.n17.mc17.mc17a.puz42");
  if (!bells) return;
  bellPresses += numbered("a", k);
  const std::size_t at = bellPresses.size() - 1;
  if (at >= kBellOrder.size() || bellPresses[at] != kBellOrder[at]) {
    nninit();
    return;
  }
  playsoundk("bell");
  if (auto bell = clipAt(bells, numbered("a", k))) bell->gotoAndStop(2);
  if (bellPresses != kBellOrder) return;
  for (int b = 1; b <= 5; ++b)
    if (auto bell = clipAt(bells, numbered("a", b))) {
      bell->removeEventListener(EventType::Click, this, "puz2z3funmc9");
      bell->setButtonMode(false);
    }
  setCounter("puzzle17", 3);
  tasks().raiseTask(3);
}

void Vgamecontainer3::keyclickln24(int k) {
  clickSteps().pressDial(clipAt(stageClip("panell.n24.mc24.mc24a"), numbered("n", k)), "sound59", 245, [this] {
    auto mc = stageClip("panell.n24.mc24.mc24a");
    for (int i = 1; i <= 4; ++i) {
      auto dial = clipAt(mc, numbered("n", i));
      if (!dial || dial->currentFrame() != kA24Answer[i - 1]) return;
    }
    // Open, the lid's dials turn no more: still armed, a press would turn one off its answer
    // under the open lid.
    for (int i = 1; i <= 4; ++i)
      if (auto dial = clipAt(mc, numbered("n", i))) {
        dial->setButtonMode(false);
        dial->removeEventListener(EventType::MouseDown, this, "keyclickln24");
      }
    clickSteps().ownLockSolved(mc, "puzzle24", 1, "a1");
  });
}

}  // namespace quorlin::level3
