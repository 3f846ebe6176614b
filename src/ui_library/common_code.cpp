/*
 * Runs the named actions behind the game's buttons by forwarding them to the shell. Each handler
 * locks rootAccess first and does nothing once the shell is gone; the lock also keeps the shell
 * alive until the handler returns. The mute and checkbox handlers share flipSwitch, which turns
 * over a button clip in the running level's settings and reports its new frame. A level skip runs
 * in two halves: one handler starts the key deduction and another receives its result.
 */
#include "ui_library/common_code.h"

#include "level_engine/vgamecontainer.h"
#include "shell/shell.h"

namespace quorlin {

CommonCode& CommonCode::getInstance() {
  static CommonCode objInstance;
  return objInstance;
}

Vgamecontainer* CommonCode::level(Shell& shell) const { return shell.gamecontainer(); }

void CommonCode::coin() {
  if (auto shell = rootAccess.lock()) shell->Playsound("coin");
}

void CommonCode::GotoLevels() {
  if (auto shell = rootAccess.lock()) {
    shell->MainMenu();
    shell->btnSoundFun();
  }
}

void CommonCode::ResetGameFun() {
  if (auto shell = rootAccess.lock()) {
    // Set before MainMenu so the flag already reads true while that call runs.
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

// Returns the new frame, or 0 when there is no running level, settings clip or button. Frame 1
// becomes 2; any other frame becomes 1.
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
    // Flipped before panelsoundvarcheck, unlike the two mute handlers above, so that call meets
    // the box on its new frame.
    if (flipSwitch(*shell, "chk_box") == 1) shell->btnSoundFun();
    shell->panelsoundvarcheck();
  }
}

void CommonCode::gotostorefun(int tab) {
  auto shell = rootAccess.lock();
  if (!shell) return;
  shell->btnSoundFun();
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
  // The flag below is read after this call, so whether gamesound runs depends on the state it
  // leaves.
  shell->bgsoundvarcheck();
  if (shell->state().bgsoundon)
    if (Vgamecontainer* running = level(*shell)) running->gamesound();
}

void CommonCode::Mlevelskipfun() {
  if (auto shell = rootAccess.lock()) {
    // The callback captures nothing: it reaches the singleton again, and level_skipfun locks the
    // shell anew, so a result arriving after the shell is gone does nothing.
    shell->deductSkiplevelkeys(1, [](bool done) { getInstance().level_skipfun(done); });
    shell->ClickSound();
  }
}

void CommonCode::level_skipfun(bool done) {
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
