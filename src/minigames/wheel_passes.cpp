// The wheel puzzle: its rules, and its wheels, slots and buttons on their clips.
#include "minigames/wheel_passes.h"

#include <map>
#include <queue>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"

namespace quorlin {

namespace wheel_rules {

namespace {

// A passing place: wheel a at angle a, wheel b at angle b (wheels 1-based).
struct Place {
  int a, angleA, b, angleB;
};
constexpr Place kPlaces[] = {{1, -135, 3, 45}, {2, -45, 1, 135}, {3, 135, 4, -45}, {2, -135, 4, 45}};

// A release: the wheel, its exit angle, the exit.
struct Exit {
  int wheel, angle, exit;
};
constexpr Exit kExits[] = {{3, -90, kExit1}, {4, 180, kExit2}};

}  // namespace

int normalized(int degrees) {
  int r = degrees % 360;
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  return r;
}

Wheels start(std::array<int, 4> angles) {
  Wheels w;
  for (int& a : angles) a = normalized(a);
  w.angle = angles;
  w.holds = {2, 1, 0, 0, 0, 0};
  return w;
}

void turn(Wheels& w, int button) {
  auto by = [&w](int wheel, int degrees) {
    int& a = w.angle[static_cast<std::size_t>(wheel - 1)];
    a = normalized(a + degrees);
  };
  if (button == 1) {
    by(1, -45);
    by(4, 45);
  } else if (button == 2) {
    by(2, 45);
    by(3, -45);
  }
}

int pass(Wheels& w) {
  int passes = 0;
  for (const Place& p : kPlaces) {
    const std::size_t a = static_cast<std::size_t>(p.a - 1), b = static_cast<std::size_t>(p.b - 1);
    if (w.angle[a] != p.angleA || w.angle[b] != p.angleB) continue;
    if ((w.holds[a] == 0) == (w.holds[b] == 0)) continue;
    std::swap(w.holds[a], w.holds[b]);
    ++passes;
  }
  return passes;
}

bool release(Wheels& w, int button) {
  if (button < 1 || button > 2) return false;
  const Exit& e = kExits[button - 1];
  const std::size_t wheel = static_cast<std::size_t>(e.wheel - 1), exit = static_cast<std::size_t>(e.exit);
  if (w.angle[wheel] != e.angle || w.holds[exit] != 0 || w.holds[wheel] == 0) return false;
  w.holds[exit] = w.holds[wheel];
  w.holds[wheel] = 0;
  return true;
}

bool solved(const Wheels& w) {
  return w.holds[static_cast<std::size_t>(kExit1)] == 1 && w.holds[static_cast<std::size_t>(kExit2)] == 2;
}

int fewestPresses(const Wheels& from) {
  auto key = [](const Wheels& w) {
    long long k = 0;
    for (int a : w.angle) k = k * 400 + (a + 180);
    for (int h : w.holds) k = k * 3 + h;
    return k;
  };
  std::map<long long, int> seen{{key(from), 0}};
  std::queue<Wheels> open;
  open.push(from);
  while (!open.empty()) {
    const Wheels w = open.front();
    open.pop();
    const int d = seen[key(w)];
    if (solved(w)) return d;
    for (int press = 1; press <= 4; ++press) {
      Wheels next = w;
      if (press <= 2) {
        turn(next, press);
        pass(next);
      } else if (!release(next, press - 2)) {
        continue;
      }
      if (seen.emplace(key(next), d + 1).second) open.push(next);
    }
  }
  return -1;
}

}  // namespace wheel_rules

namespace {

constexpr int kEmpty = 3;
// The carrying slot of each wheel, below the wheel, and the exits.
constexpr const char* kCarrying[] = {"s1.q1", "s2.q6", "s3.q11", "s4.q16", "q17", "q18"};

// The angle card's frame: 1 for 0 degrees, one more for each 45 clockwise.
int cardFrame(int angle) { return ((angle / 45) % 8 + 8) % 8 + 1; }

}  // namespace

MovieClipPtr WheelPasses::at(const std::string& name) const { return clipAt(puzzle_.lock(), name); }

void WheelPasses::start(const MovieClipPtr& puzzle, std::function<void()> solved) {
  puzzle_ = puzzle;
  solved_ = std::move(solved);
  turnsDone_ = 0;
  state_ = wheel_rules::start(setup_.startAngles);
  for (int k = 1; k <= 16; ++k)
    if (auto slot = at("s" + std::to_string((k - 1) / 4 + 1) + ".q" + std::to_string(k))) slot->gotoAndStop(kEmpty);
  for (int k = 1; k <= 4; ++k)
    if (auto wheel = at(numbered("s", k))) wheel->setRotation(state_.angle[static_cast<std::size_t>(k - 1)]);
  show();
  showButtonsTaken(true);
  armNumberedButtons(puzzle, "n", 1, 2, this, "rttt", [this](int k) { turn(k); });
  armNumberedButtons(puzzle, "v", 1, 2, this, "mvv", [this](int k) { release(k); });
}

void WheelPasses::show() {
  for (std::size_t i = 0; i < std::size(kCarrying); ++i)
    if (auto slot = at(kCarrying[i])) slot->gotoAndStop(state_.holds[i] == 0 ? kEmpty : state_.holds[i]);
  for (int k = 1; k <= 4; ++k) {
    if (auto card = at(numbered("w", k))) card->gotoAndStop(cardFrame(state_.angle[static_cast<std::size_t>(k - 1)]));
    // Each slot turns back by its wheel's angle, so its label reads upright at every angle.
    if (auto wheel = at(numbered("s", k)))
      for (int q = 4 * k - 3; q <= 4 * k; ++q)
        if (auto slot = clipAt(wheel, numbered("q", q))) slot->setRotation(-wheel->rotation());
  }
}

// The screen takes no press while the wheels turn: its four buttons show it dimmed until the
// wheels stop, so that a press then is seen not to count.
void WheelPasses::showButtonsTaken(bool taken) {
  for (const char* name : {"n1", "n2", "v1", "v2"})
    if (auto b = at(name)) b->setAlpha(taken ? 1 : kTurningAlpha);
}

void WheelPasses::turn(int button) {
  if (!level_.parentContainer) return;
  if (auto b = at(numbered("n", button))) {
    b->gotoAndStop(2);
    std::weak_ptr<MovieClip> held = b;
    if (auto* t = level_.timers()) t->timeout(50, [held] {
        if (auto p = held.lock()) p->gotoAndStop(1);
      });
  }
  level_.enablefalse();
  showButtonsTaken(false);
  level_.playsoundk(setup_.turnSound);
  wheel_rules::Wheels next = state_;
  wheel_rules::turn(next, button);
  turnsDone_ = 0;
  Tweener& tweens = level_.parentContainer->stage().tweens();
  for (int k = 1; k <= 4; ++k) {
    const int from = state_.angle[static_cast<std::size_t>(k - 1)], to = next.angle[static_cast<std::size_t>(k - 1)];
    if (from == to) continue;
    auto wheel = at(numbered("s", k));
    if (!wheel) continue;
    // The wheel turns the short way, 45 degrees on, and reads back its angle at the end.
    const int delta = wheel_rules::normalized(to - from);
    tweens.to(wheel, setup_.turnSeconds, {{TweenProperty::Rotation, wheel->rotation() + delta}},
              TweenOptions().owner(this).onComplete([this, held = std::weak_ptr<MovieClip>(wheel), to] {
                if (auto w = held.lock()) w->setRotation(to);
                turnEnd();
              }));
  }
  state_.angle = next.angle;
}

void WheelPasses::turnEnd() {
  if (++turnsDone_ < 2) return;
  turnsDone_ = 0;
  level_.enabletrue();
  showButtonsTaken(true);
  for (int n = wheel_rules::pass(state_); n > 0; --n) level_.playsoundk(setup_.passSound);
  show();
  if (wheel_rules::solved(state_) && solved_) solved_();
}

void WheelPasses::release(int button) {
  level_.playsoundk(setup_.passSound);
  if (!wheel_rules::release(state_, button)) return;
  show();
  if (wheel_rules::solved(state_) && solved_) solved_();
}

}  // namespace quorlin
