// Click steps and code locks, armed by the step scripts of panels and item windows: a click step
// is solved by one press on its target; a lock by turning its dials to the answer and pressing
// its button once the clue was seen. Solving turns input off, saves the step's counter and plays
// the step on; the next step script turns input on again.
#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/filters.h"
#include "runtime/stage.h"

namespace quorlin {

namespace {

constexpr double kLockOpenMs = 500;

MovieClipPtr part(const MovieClipPtr& lock, const std::string& prefix, int k) {
  return lock ? lock->findAs<MovieClip>(prefix + std::to_string(k)) : nullptr;
}

}  // namespace

void Vgamecontainer::Click_Movefun(const MovieClipPtr& played, const MovieClipPtr& target, std::string counter,
                                   std::string label, std::string sound, int value) {
  if (Clk_Mcn) Clk_Mcn->removeEventListener(EventType::MouseDown, this, "Click_Movefun");
  Clk_Mcl = played;
  Clk_Mcn = target;
  Clk_vstr = std::move(counter);
  Clk_curLabel = std::move(label);
  Soundstr = std::move(sound);
  Clk_value = value + 1;
  if (!played || !target) return;
  played->setButtonMode(true);
  target->addEventListener(EventType::MouseDown, this, "Click_Movefun", [this](Event&) {
    if (!Soundstr.empty()) playsoundk(Soundstr);
    enablefalse();
    setCounter(Clk_vstr, Clk_value);
    GlowVisFalseFun();
    if (Clk_Mcn) Clk_Mcn->removeEventListener(EventType::MouseDown, this, "Click_Movefun");
    if (Clk_Mcl) Clk_Mcl->gotoAndPlay(std::string_view(Clk_curLabel));
    NProgresscheck();
  });
}

void Vgamecontainer::openLock(CodeLock armed) {
  if (!armed.Mc) return;
  armed.Mc->stop();
  armed.vstr1 += 1;
  lock = std::move(armed);
  for (int k = 1; k <= lock.Nnum; ++k) {
    auto button = part(lock.Mc, lock.Curname, k);
    if (auto dial = part(lock.Mc, lock.MCurname, k)) dial->stop();
    if (!button) continue;
    button->gotoAndStop(1);
    button->setButtonMode(true);
    button->addEventListener(EventType::MouseDown, this, "clk_fun", [this, k](Event&) { clk_fun(k); });
  }
  if (lock.Llockname) {
    lock.Llockname->stop();
    lock.Llockname->setButtonMode(true);
    lock.Llockname->addEventListener(EventType::Click, this, "checkfun_open", [this](Event&) { checkfun_open(); });
  }
}

void Vgamecontainer::clk_fun(int k) {
  playsound("Marrowsnd");
  if (auto pointer = stageClip("FreeZoomHintpath_mc"); pointer && pointer->visible()) pointer->setVisible(false);
  dialPressed(k);
  auto dial = part(lock.Mc, lock.MCurname, k);
  if (!dial) return;
  if (dial->currentFrame() >= dial->totalFrames())
    dial->gotoAndStop(1);
  else
    dial->gotoAndStop(dial->currentFrame() + 1);
}

void Vgamecontainer::pressDial(const MovieClipPtr& dial, std::string_view sound, double ms, std::function<void()> turned) {
  if (!dial) return;
  enablefalse();
  playsoundk(sound);
  dial->setFilters({GlowFilter{0xFFFF00, 1, 15, 15}});
  later(ms, [this, held = std::weak_ptr<MovieClip>(dial), turned = std::move(turned)] {
    enabletrue();
    auto dial = held.lock();
    if (!dial) return;
    dial->clearFilters();
    dial->gotoAndStop(dial->currentFrame() >= dial->totalFrames() ? 1 : dial->currentFrame() + 1);
    show(stageClip("FreeZoomHintpath_mc"), false);
    if (turned) turned();
  });
}

void Vgamecontainer::ownLockSolved(const MovieClipPtr& clip, std::string_view counter, int value,
                                   std::string_view label) {
  enablefalse();
  GlowVisFalseFun();
  closeTextHintBox();
  raise(counter, value);
  if (clip) clip->gotoAndPlay(std::string(label));
}

void Vgamecontainer::closeTextHintBox() {
  if (auto box = stageClip("mcHintContainer"); box && box->visible()) {
    box->setVisible(false);
    box->gotoAndStop(1);
  }
}

void Vgamecontainer::checkfun_open() {
  if (!lock.Mc) return;
  for (int k = 1; k <= lock.Nnum; ++k) {
    auto dial = part(lock.Mc, lock.MCurname, k);
    int want = static_cast<std::size_t>(k) < lock.ansarr.size() ? lock.ansarr[static_cast<std::size_t>(k)] : 0;
    if (!dial || dial->currentFrame() != want) {
      if (int message = wrongCodeMessage()) texts().MFuntxt(message);
      return;
    }
  }
  if (counter(lock.cluestr) == 0) return;
  for (int k = 1; k <= lock.Nnum; ++k)
    if (auto button = part(lock.Mc, lock.Curname, k)) {
      button->setButtonMode(false);
      button->removeEventListener(EventType::MouseDown, this, "clk_fun");
    }
  if (lock.Llockname) {
    lock.Llockname->setButtonMode(false);
    lock.Llockname->removeEventListener(EventType::Click, this, "checkfun_open");
  }
  enablefalse();
  NProgresscheck();
  setCounter(lock.vstr, lock.vstr1);
  closeTextHintBox();
  if (lock.Llockname) lock.Llockname->gotoAndStop(2);
  if (std::string sound = lockSound(); !sound.empty()) playsoundk(sound);
  GlowVisFalseFun();
  CodeLock opened = lock;
  lock = {};
  if (auto* t = timers())
    t->timeout(kLockOpenMs, [this, opened] {
      if (!opened.Soundname.empty()) playsoundk(opened.Soundname);
      opened.Mc->gotoAndPlay(std::string_view(opened.curLabel));
    });
}

}  // namespace quorlin
