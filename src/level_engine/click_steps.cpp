/*
 * Runs two kinds of step: a single press on a target, and a lock whose dials must show a stored
 * answer. Click_Movefun and openLock keep the step's data in members and register listeners that
 * read those members when pressed, so one click step and one lock are held at a time. For a lock,
 * clk_fun turns the dials and checkfun_open compares them with the answer, then disarms everything
 * before the opening plays. pressDial and ownLockSolved serve locks that keep no state here.
 */
#include "level_engine/click_steps.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/filters.h"
#include "runtime/stage.h"

namespace quorlin {

namespace {

constexpr double kLockOpenMs = 500;

// Parts are named from 1: prefix "dial" and k 2 find "dial2". With no lock the result is null,
// which the callers skip.
MovieClipPtr part(const MovieClipPtr& lock, const std::string& prefix, int k) {
  return lock ? lock->findAs<MovieClip>(prefix + std::to_string(k)) : nullptr;
}

}  // namespace

void ClickSteps::Click_Movefun(const MovieClipPtr& played, const MovieClipPtr& target, std::string counter,
                               std::string label, std::string sound, int value) {
  // The old target is released before Clk_Mcn is overwritten. Its listener reads the shared
  // members, so a press on it would otherwise play the new step.
  if (Clk_Mcn) Clk_Mcn->removeEventListener(EventType::MouseDown, &level_, "Click_Movefun");
  Clk_Mcl = played;
  Clk_Mcn = target;
  Clk_vstr = std::move(counter);
  Clk_curLabel = std::move(label);
  Soundstr = std::move(sound);
  // The stored number is already the one to save: a `value` of 2 puts 3 in the counter.
  Clk_value = value + 1;
  // With either clip missing nothing is armed, yet the earlier step is already gone.
  if (!played || !target) return;
  played->setButtonMode(true);
  target->addEventListener(EventType::MouseDown, &level_, "Click_Movefun", [this](Event&) {
    if (!Soundstr.empty()) level_.playsoundk(Soundstr);
    level_.enablefalse();
    level_.setCounter(Clk_vstr, Clk_value);
    level_.GlowVisFalseFun();
    if (Clk_Mcn) Clk_Mcn->removeEventListener(EventType::MouseDown, &level_, "Click_Movefun");
    if (Clk_Mcl) Clk_Mcl->gotoAndPlay(std::string_view(Clk_curLabel));
    level_.clock().NProgresscheck();
  });
}

void ClickSteps::openLock(LevelHooks::CodeLock armed) {
  if (!armed.Mc) return;
  armed.Mc->stop();
  // Raised once here, so checkfun_open saves vstr1 as it stands.
  armed.vstr1 += 1;
  lock = std::move(armed);
  for (int k = 1; k <= lock.Nnum; ++k) {
    auto button = part(lock.Mc, lock.Curname, k);
    if (auto dial = part(lock.Mc, lock.MCurname, k)) dial->stop();
    if (!button) continue;
    button->gotoAndStop(1);
    button->setButtonMode(true);
    button->addEventListener(EventType::MouseDown, &level_, "clk_fun", [this, k](Event&) { clk_fun(k); });
  }
  if (lock.Llockname) {
    lock.Llockname->stop();
    lock.Llockname->setButtonMode(true);
    lock.Llockname->addEventListener(EventType::Click, &level_, "checkfun_open", [this](Event&) { checkfun_open(); });
  }
}

void ClickSteps::clk_fun(int k) {
  level_.playsound("Marrowsnd");
  if (auto pointer = level_.stageClip("FreeZoomHintpath_mc"); pointer && pointer->visible()) pointer->setVisible(false);
  // Called before the dial turns, so the dial still shows its old number at this point, and called
  // even when button k has no dial.
  level_.dialPressed(k);
  auto dial = part(lock.Mc, lock.MCurname, k);
  if (!dial) return;
  if (dial->currentFrame() >= dial->totalFrames())
    dial->gotoAndStop(1);
  else
    dial->gotoAndStop(dial->currentFrame() + 1);
}

// The dial is held weakly during the wait. If it is gone by then, input still comes back on but
// `turned` does not run; otherwise `turned` sees the new number. A ten-frame dial on 10 goes to 1.
void ClickSteps::pressDial(const MovieClipPtr& dial, std::string_view sound, double ms, std::function<void()> turned) {
  if (!dial) return;
  level_.enablefalse();
  level_.playsoundk(sound);
  dial->setFilters({GlowFilter{0xFFFF00, 1, 15, 15}});
  level_.later(ms, [this, held = std::weak_ptr<MovieClip>(dial), turned = std::move(turned)] {
    level_.enabletrue();
    auto dial = held.lock();
    if (!dial) return;
    dial->clearFilters();
    dial->gotoAndStop(dial->currentFrame() >= dial->totalFrames() ? 1 : dial->currentFrame() + 1);
    show(level_.stageClip("FreeZoomHintpath_mc"), false);
    if (turned) turned();
  });
}

// The counter is raised even when `clip` is null; only the playing on is skipped.
void ClickSteps::ownLockSolved(const MovieClipPtr& clip, std::string_view counter, int value,
                               std::string_view label) {
  level_.enablefalse();
  // The text hint box first: clearing the marks hides it too, and would leave it on its page.
  closeTextHintBox();
  level_.GlowVisFalseFun();
  level_.viewSteps().raise(counter, value);
  if (clip) clip->gotoAndPlay(std::string(label));
}

void ClickSteps::closeTextHintBox() {
  if (auto box = level_.stageClip("mcHintContainer"); box && box->visible()) {
    box->setVisible(false);
    box->gotoAndStop(1);
  }
}

// The first wrong dial ends the check, with a message if the level has one, and leaves the lock
// armed for another try.
void ClickSteps::checkfun_open() {
  if (!lock.Mc) return;
  for (int k = 1; k <= lock.Nnum; ++k) {
    auto dial = part(lock.Mc, lock.MCurname, k);
    // The answer list is read from index 1, entry k belonging to dial k. A missing entry asks for
    // frame 0, which no dial shows, since frames count from 1.
    int want = static_cast<std::size_t>(k) < lock.ansarr.size() ? lock.ansarr[static_cast<std::size_t>(k)] : 0;
    if (!dial || dial->currentFrame() != want) {
      if (int message = level_.wrongCodeMessage()) level_.texts().MFuntxt(message);
      return;
    }
  }
  // The right code alone is not enough: while the clue's counter is 0 the press does nothing and
  // the lock stays armed.
  if (level_.counter(lock.cluestr) == 0) return;
  for (int k = 1; k <= lock.Nnum; ++k)
    if (auto button = part(lock.Mc, lock.Curname, k)) {
      button->setButtonMode(false);
      button->removeEventListener(EventType::MouseDown, &level_, "clk_fun");
    }
  if (lock.Llockname) {
    lock.Llockname->setButtonMode(false);
    lock.Llockname->removeEventListener(EventType::Click, &level_, "checkfun_open");
  }
  level_.enablefalse();
  level_.clock().NProgresscheck();
  level_.setCounter(lock.vstr, lock.vstr1);
  closeTextHintBox();
  if (lock.Llockname) lock.Llockname->gotoAndStop(2);
  if (std::string sound = level_.lockSound(); !sound.empty()) level_.playsoundk(sound);
  level_.GlowVisFalseFun();
  // The delayed opening needs its own copy, because `lock` is emptied now. With lock.Mc null, a
  // further call of checkfun_open returns at once.
  LevelHooks::CodeLock opened = lock;
  lock = {};
  if (auto* t = level_.timers())
    t->timeout(kLockOpenMs, [this, opened] {
      if (!opened.Soundname.empty()) level_.playsoundk(opened.Soundname);
      opened.Mc->gotoAndPlay(std::string_view(opened.curLabel));
    });
}

}  // namespace quorlin
