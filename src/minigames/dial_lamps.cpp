// The dial-and-lamps puzzle's rules and its scene.
#include "minigames/dial_lamps.h"

#include <algorithm>
#include <cmath>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

// Keeps the dial's angle and the lit lamps as rules and mirrors them on the clips. A turn changes
// the rule angle at once while the clip takes 0.8 s to follow; turning_ refuses turns and taps
// until the tween completes. A tap looks for a matching row of the lamp table, and check starts
// the short wait before solved_ once no lamp is left dark.
constexpr double kTurnSeconds = 0.8, kReleaseMs = 150, kSolvedWaitMs = 150;
// How far above its lamp the next lamp's mark stands.
constexpr double kMarkAbove = 26;

}  // namespace

DialLampsRules::DialLampsRules(DialLampsLayout layout) : layout_(std::move(layout)) { reset(0); }

int DialLampsRules::normalised(int degrees) {
  // The remainder of a negative number is negative in C++, hence the added 360 and second
  // remainder. 190 becomes 10 and then -170; -190 becomes 350 and then 170. Both 180 and -180 come
  // out as -180, which the next line turns into 180.
  int a = ((degrees + 180) % 360 + 360) % 360 - 180;
  return a == -180 ? 180 : a;
}

void DialLampsRules::reset(int angle) {
  angle_ = normalised(angle);
  // One entry more than there are lamps, so a lamp's number is its index and entry 0 stays unused.
  lit_.assign(static_cast<std::size_t>(layout_.lamps + 1), false);
}

void DialLampsRules::turn(bool forward) { angle_ = normalised(angle_ + (forward ? layout_.step : -layout_.step)); }

int DialLampsRules::tap(int spot) {
  for (const LampRow& row : layout_.rows) {
    // The row's angle is normalised too, so a table may give 270 for a dial at -90.
    if (row.spot != spot || normalised(row.angle) != angle_) continue;
    // An empty need list passes this test and an empty notLit list passes the next, leaving spot
    // and angle as the row's conditions.
    if (!std::all_of(row.need.begin(), row.need.end(), [this](int l) { return lit(l); })) continue;
    if (std::any_of(row.notLit.begin(), row.notLit.end(), [this](int l) { return lit(l); })) continue;
    lit_.at(static_cast<std::size_t>(row.lamp)) = true;
    return row.lamp;
  }
  return 0;
}

bool DialLampsRules::solved() const {
  for (int l = 1; l <= layout_.lamps; ++l)
    if (!lit(l)) return false;
  return true;
}

// Follows the order of the table's rows, not the lamp numbers, so reordering rows moves the mark.
int DialLampsRules::nextLamp() const {
  for (const LampRow& row : layout_.rows)
    if (!lit(row.lamp)) return row.lamp;
  return 0;
}

DialLamps::DialLamps(Vgamecontainer& level, DialLampsLayout layout, std::function<void()> solved)
    : level_(level), rules_(std::move(layout)), solved_(std::move(solved)) {}

MovieClipPtr DialLamps::part(std::string_view name) const {
  return clipAt(level_.stageClip(rules_.layout().clip), name);
}

void DialLamps::setUp() {
  auto dial = part("r1");
  // The dial stays where its clip stands. Its rotation is rounded to whole degrees because rows
  // match by exact equality: 89.7 becomes 90, and the clip is then set to the same angle.
  rules_.reset(dial ? static_cast<int>(std::lround(dial->rotation())) : 0);
  if (dial) dial->setRotation(rules_.angle());
  turning_ = false;
  const DialLampsLayout& l = rules_.layout();
  for (int k = 1; k <= l.lamps; ++k)
    if (auto lamp = part(numbered("s", k))) lamp->gotoAndStop(1);
  auto clip = level_.stageClip(l.clip);
  armNumberedButtons(clip, "l", 1, l.spots, &level_, "rot1m_fun1", [this](int k) { tap(k); });
  armNumberedButtons(clip, "j", 1, l.decoys, &level_, "dummyfun", [this](int) { level_.playsoundk("btnclick"); });
  armNumberedButtons(clip, "n", 1, 2, &level_, "rot1m_fun", [this](int k) { turn(k); });
  showState();
}

void DialLamps::showState() {
  auto clip = level_.stageClip(rules_.layout().clip);
  if (!clip) return;
  if (auto readout = clip->findAs<TextField>("dialtxt")) readout->setText("Dial at " + std::to_string(rules_.angle()));
  auto mark = part("nextmc");
  if (!mark) return;
  const int next = rules_.nextLamp();
  auto lamp = next ? part(numbered("s", next)) : nullptr;
  // Set before the early return, so the mark disappears when no lamp is left to light.
  mark->setVisible(lamp != nullptr);
  if (!lamp) return;
  mark->setX(lamp->x());
  mark->setY(lamp->y() - kMarkAbove);
}

void DialLamps::turn(int k) {
  if (turning_ || rules_.solved()) return;
  auto dial = part("r1");
  auto button = part(numbered("n", k));
  Stage* stage = level_.stage();
  TimerScope* timers = level_.timers();
  // This must come before turning_ is set, since the tween's completion is what clears the flag
  // and gives input back.
  if (!dial || !stage || !timers) return;
  turning_ = true;
  level_.enablefalse();
  if (button) button->gotoAndStop(2);
  level_.playsoundk("sound66");
  const double from = dial->rotation();
  rules_.turn(k == 1);
  // The target is left unnormalised so the dial keeps its direction across the half turn. From 150
  // with a step of 60 it runs to 210; the rule angle, -150, would send it 300 degrees backwards.
  // Completion then sets the clip to -150, the same position.
  const double to = from + (k == 1 ? rules_.layout().step : -rules_.layout().step);
  std::weak_ptr<MovieClip> held = button;
  timers->timeout(kReleaseMs, [this, held] {
    level_.playsoundk("btnclick");
    if (auto b = held.lock()) b->gotoAndStop(1);
  });
  stage->tweens().to(dial, kTurnSeconds, {{TweenProperty::Rotation, to}},
                     TweenOptions().owner(&level_).onComplete([this] {
                       if (auto d = part("r1")) d->setRotation(rules_.angle());
                       turning_ = false;
                       level_.enabletrue();
                       showState();
                       check();
                     }));
}

void DialLamps::tap(int k) {
  // Refusing taps once solved also keeps a tap during the final wait from scheduling solved_ a
  // second time.
  if (turning_ || rules_.solved()) return;
  level_.playsoundk("btnclick");
  if (int lamp = rules_.tap(k))
    if (auto clip = part(numbered("s", lamp))) clip->gotoAndStop(2);
  showState();
  check();
}

void DialLamps::check() {
  if (!rules_.solved()) return;
  if (auto* t = level_.timers()) t->timeout(kSolvedWaitMs, [this] { solved_(); });
}

}  // namespace quorlin
