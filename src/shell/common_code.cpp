/*
 * Carries button presses from the UI clips to the shell and the running level. A clip passes an
 * operation's name, `operation` looks it up in a fixed table, and a handler that needs the shell
 * locks `rootAccess` for the length of its work, so the shell cannot be destroyed halfway through.
 * Handlers that need the level ask `level` afresh at each press, since the level can change or be
 * null in between.
 */
#include "shell/common_code.h"

#include <functional>
#include <map>

#include "level_engine/vgamecontainer.h"
#include "runtime/trace.h"
#include "shell/shell.h"

namespace quorlin {

CommonCode& CommonCode::getInstance() {
  static CommonCode objInstance;
  return objInstance;
}

BridgeProvider CommonCode::provider() {
  // `getInstance` is called when the provider is used, so handing the provider out does not yet
  // create the object.
  return [] { return static_cast<UiBridge*>(&getInstance()); };
}

// The lock ends with this call, so the pointer returned does not keep the shell alive; use it at
// once rather than storing it.
ShellState* CommonCode::shellState() const {
  auto shell = rootAccess.lock();
  return shell ? &shell->state() : nullptr;
}

void CommonCode::operation(std::string_view name) {
  using Op = std::function<void(CommonCode&)>;
  // Wraps a Shell method that has no handler of its own here. Only `fn` is captured and the shell
  // is locked when the operation runs, so the static table holds no shell and follows `rootAccess`
  // when that changes.
  auto shellCall = [](void (Shell::*fn)()) {
    return Op([fn](CommonCode& c) {
      if (auto shell = c.rootAccess.lock()) (shell.get()->*fn)();
    });
  };
  // Built once, on the first call. `std::less<>` lets `find` compare a string_view with the keys
  // directly; a name must match exactly, case included.
  static const std::map<std::string, Op, std::less<>> kOperations = {
      {"coin", &CommonCode::coin},
      {"ballhit", &CommonCode::ballhit},
      {"GotoLevels", &CommonCode::GotoLevels},
      {"ResetGameFun", &CommonCode::ResetGameFun},
      {"gotoshareGame", &CommonCode::gotoshareGame},
      {"pauseGame", &CommonCode::pauseGame},
      {"GotoHome", &CommonCode::GotoHome},
      {"funRateUs", &CommonCode::funRateUs},
      {"supportfun1", [](CommonCode& c) { c.supportfun(1); }},
      {"supportfun2", [](CommonCode& c) { c.supportfun(2); }},
      {"supportfun3", [](CommonCode& c) { c.supportfun(3); }},
      {"supportfun4", [](CommonCode& c) { c.supportfun(4); }},
      {"supportfun5", [](CommonCode& c) { c.supportfun(5); }},
      {"effectmutefun", &CommonCode::effectmutefun},
      {"voicemutefun", &CommonCode::voicemutefun},
      {"paneloffmutefun", &CommonCode::paneloffmutefun},
      {"gotostorefun", [](CommonCode& c) { c.gotostorefun(0); }},
      {"gotostorefun1", [](CommonCode& c) { c.gotostorefun(1); }},
      {"gotostorefun2", [](CommonCode& c) { c.gotostorefun(2); }},
      {"gotostorefun3", [](CommonCode& c) { c.gotostorefun(3); }},
      {"bgmutefun", &CommonCode::bgmutefun},
      {"Mlevelskipfun", &CommonCode::Mlevelskipfun},
      {"langbtnfun", &CommonCode::langbtnfun},
      {"funpuzzlevideo", &CommonCode::funpuzzlevideo},
      {"gotowalkthrough", &CommonCode::gotowalkthrough},
      {"EmailOrv", shellCall(&Shell::EmailOrv)},
      {"FbOrv", shellCall(&Shell::FbOrv)},
      {"InstaOrv", shellCall(&Shell::InstaOrv)},
      {"TweetOrv", shellCall(&Shell::TweetOrv)},
      {"WappFOrv1", shellCall(&Shell::WappFOrv1)}};
  auto it = kOperations.find(name);
  if (it == kOperations.end()) {
    trace("bridge: no operation '" + std::string(name) + "'");
    return;
  }
  it->second(*this);
}

void CommonCode::eneryadded(MovieClip& titlePage) {
  auto shell = rootAccess.lock();
  if (!shell) return;
  // Only the title page of the level handed over is wired: a page whose first frame runs while
  // its package is being set up (before `getAccess`) has no record to read yet.
  Vgamecontainer* running = level(*shell);
  if (running && running->parentContainer && running->titilepage.get() == &titlePage) shell->eneryadded();
}

Vgamecontainer* CommonCode::level(Shell& shell) const { return shell.gamecontainer(); }

void CommonCode::coin() {
  if (auto shell = rootAccess.lock()) shell->Playsound("coin");
}

void CommonCode::GotoLevels() {
  if (auto shell = rootAccess.lock()) {
    // `MainMenu` begins by stopping all sounds, so the button sound has to follow it or it would
    // be cut off.
    shell->MainMenu();
    shell->btnSoundFun();
  }
}

void CommonCode::ResetGameFun() {
  if (auto shell = rootAccess.lock()) {
    // Set before `MainMenu`, which moves to the level selection: its set-up can act on the reset
    // request while the level just left is still reachable.
    shell->state().ResetClicked = true;
    shell->MainMenu();
    shell->btnSoundFun();
  }
}

void CommonCode::gotoshareGame() {
  if (auto shell = rootAccess.lock()) {
    shell->shareGameFun();
    shell->btnSoundFun();
  }
}

void CommonCode::pauseGame() {
  if (auto shell = rootAccess.lock()) {
    shell->btnSoundFun();
    shell->pauseGame();
  }
}

void CommonCode::funRateUs() {
  if (auto shell = rootAccess.lock()) {
    shell->rateusFun();
    shell->btnSoundFun();
  }
}

void CommonCode::supportfun(int k) {
  if (auto shell = rootAccess.lock()) {
    shell->btnSoundFun();
    shell->support(k);
  }
}

// Frame 1 goes to 2 and any other frame to 1. Callers test the result for 1 or 2, so the 0 of an
// absent button triggers neither, while their calls to the shell's own sound checks still run.
int CommonCode::flipSwitch(Shell& shell, const char* button) {
  Vgamecontainer* running = level(shell);
  auto sw = running && running->settingMc ? running->settingMc->findAs<MovieClip>(button) : nullptr;
  if (!sw) return 0;
  int to = sw->currentFrame() == 1 ? 2 : 1;
  sw->gotoAndStop(to);
  return to;
}

void CommonCode::effectmutefun() {
  if (auto shell = rootAccess.lock()) {
    shell->btnSoundFun();
    shell->effectsoundvarcheck();
    if (flipSwitch(*shell, "gbtnMute1") == 1) shell->btnSoundFun();
  }
}

void CommonCode::voicemutefun() {
  if (auto shell = rootAccess.lock()) {
    shell->btnSoundFun();
    shell->voicesoundvarcheck();
    if (flipSwitch(*shell, "gbtnMute2") == 1) shell->btnSoundFun();
  }
}

void CommonCode::paneloffmutefun() {
  if (auto shell = rootAccess.lock()) {
    shell->btnSoundFun();
    if (flipSwitch(*shell, "chk_box") == 1) shell->btnSoundFun();
    shell->panelsoundvarcheck();
  }
}

void CommonCode::gotostorefun(int tab) {
  auto shell = rootAccess.lock();
  if (!shell) return;
  shell->btnSoundFun();
  // The tab is not the earn panel's page number: tab 1 ends in page 2, tab 2 in page 1, tab 3 in
  // page 3, and any other value in page 0.
  switch (tab) {
    case 1: shell->ClickSound(); shell->EarnPanelFun1(); break;
    case 2: shell->ClickSound(); shell->EarnPanelFun2(); break;
    case 3: shell->ClickSound(); shell->EarnPanelFun3(); break;
    default: shell->EarnPanelFun(); shell->ClickSound(); break;
  }
}

void CommonCode::bgmutefun() {
  auto shell = rootAccess.lock();
  if (!shell) return;
  shell->btnSoundFun();
  if (flipSwitch(*shell, "gbtnMute") == 2) shell->stopAllSounds();
  // Runs before `bgsoundon` is read, so the test below sees the setting as this check leaves it.
  shell->bgsoundvarcheck();
  if (shell->state().bgsoundon)
    if (Vgamecontainer* running = level(*shell)) running->gamesound();
}

void CommonCode::Mlevelskipfun() {
  if (auto shell = rootAccess.lock()) {
    // The callback captures nothing and finds the bridge again; `level_skipfun` then locks the
    // shell anew, so an answer that comes after the shell is gone does nothing.
    shell->deductSkiplevelkeys(1, [](bool done) { getInstance().level_skipfun(done); });
    shell->ClickSound();
  }
}

void CommonCode::level_skipfun(bool done) {
  // A refused charge leaves the level where it is. A paid one moves it to "cong", a scene that
  // `levelSceneInPlay` counts as out of play.
  if (!done) return;
  if (auto shell = rootAccess.lock())
    if (Vgamecontainer* running = level(*shell)) running->toScene("cong");
}

void CommonCode::langbtnfun() {
  if (auto shell = rootAccess.lock()) shell->langfun();
}

void CommonCode::funpuzzlevideo() {
  if (auto shell = rootAccess.lock()) shell->PuzzleVideoFun();
}

void CommonCode::gotowalkthrough() {
  if (auto shell = rootAccess.lock()) {
    shell->walkthroughFun(shell->state().walkNO);
    shell->btnSoundFun();
  }
}

}  // namespace quorlin
