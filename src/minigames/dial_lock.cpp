// A dial lock played on a view's clips.
#include "minigames/dial_lock.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

namespace {

// Plays a DialRow on clips: the row holds the values, and showDials copies them to the dials'
// frames. Arming rebuilds the row and attaches the listeners, a press steps a dial, and tryOpen
// compares the row with the answer. Once it matches, done_ blocks further presses until the next
// arming.
constexpr double kButtonFlashMs = 100;

}  // namespace

DialLock::DialLock(Vgamecontainer& level, DialLockLayout layout, std::function<void()> opened)
    : level_(level), layout_(std::move(layout)), opened_(std::move(opened)),
      row_(layout_.frames, layout_.start, layout_.answer) {}

MovieClipPtr DialLock::host() const { return level_.stageClip(layout_.host); }

void DialLock::showDials() {
  auto h = host();
  for (int d = 1; d <= static_cast<int>(layout_.start.size()); ++d)
    if (auto dial = clipAt(h, numbered("a", d))) dial->gotoAndStop(row_.dial(d));
}

void DialLock::arm() {
  auto h = host();
  if (!h) return;
  // Stepping changes the row's own copy of the start values, so layout_.start stays intact for
  // this rebuild.
  row_ = minigames::DialRow(layout_.frames, layout_.start, layout_.answer);
  done_ = false;
  h->gotoAndStop(1);
  showDials();
  const int dials = static_cast<int>(layout_.start.size());
  armNumberedButtons(h, layout_.byButtons ? "n" : "a", 1, dials, this, "dialpress", [this](int d) { press(d); });
  showDials();  // arming the dials as buttons put them on their first frame
  if (auto lockButton = clipAt(h, "lock1")) {
    lockButton->gotoAndStop(1);
    lockButton->setButtonMode(true);
    lockButton->addEventListener(EventType::MouseDown, this, "lockbutton", [this](Event&) { tryOpen(); });
  }
}

void DialLock::press(int d) {
  // The done_ test comes first so that an opened row is not stepped, and a dial the row lacks
  // makes no sound.
  if (done_ || !row_.step(d)) return;
  level_.playsoundk(layout_.pressSound);
  if (layout_.byButtons)
    if (auto button = clipAt(host(), numbered("n", d))) {
      button->gotoAndStop(2);
      if (TimerScope* timers = level_.timers()) {
        // A weak pointer, so the pending timeout does not keep the button alive.
        std::weak_ptr<MovieClip> held = button;
        timers->timeout(kButtonFlashMs, [held] {
          if (auto b = held.lock()) b->gotoAndStop(1);
        });
      }
    }
  showDials();
  if (layout_.everyPress) tryOpen();
}

bool DialLock::tryOpen() {
  if (done_) return true;
  auto lockButton = clipAt(host(), "lock1");
  if (layout_.clicksEveryTry) level_.playsoundk("buttonclick");
  if (!row_.open()) return false;
  // Set before opened_ runs, so a press or try made from the callback has no effect, while an arm
  // made there stays in force.
  done_ = true;
  level_.GlowVisFalseFun();
  if (lockButton) {
    level_.playsoundk("buttonclick");
    lockButton->gotoAndStop(2);
  }
  if (opened_) opened_();
  return true;
}

}  // namespace quorlin
