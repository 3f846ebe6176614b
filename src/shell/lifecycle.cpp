// The app going to the background and coming back, the HUD pause, and the tap-to-continue cover
// and pause panel that hold the game until the player taps.
#include "platform/lifecycle.h"
#include "runtime/stage.h"
#include "shell/exit_panel_page.h"
#include "shell/shell.h"

namespace quorlin {

void Shell::recordProgress() {
  // A saved level number is not trusted: only levels 1 to 50 have a progress entry.
  if (!state_.PROGRESS_COUNT || state_.ssst < 1 || state_.ssst > ShellState::kLevels) return;
  state_.PROGRESS_COUNT->set(static_cast<std::size_t>(state_.ssst), Value(runningLevel()->pcount()));
  save_.store("PROGRESS_COUNT");
}

void Shell::freezeLevel(bool fromHud) {
  if (!levelLoaded()) return;
  services_.stage.setFrameRate(0.01);
  runningLevel()->setPausevar(true);
  bool inPlay = levelSceneInPlay(runningLevel()->sceneLabel());
  if (inPlay) {
    runningLevel()->clearClock();
    if (fromHud) runningLevel()->pauseMcToFirstFrame();
    runningLevel()->removel();
    recordProgress();
  }
  records_.storeData1(runningLevel()->recordData(), currentFrame());
}

void Shell::saveAgain() {
  services_.saveFiles.retry();
  save_.MainStorage();
  records_.writePendingBuckets();
}

bool Shell::quitWhenTold() {
  if (!services_.saveFiles.failing()) return false;
  saveAgain();
  if (services_.saveFiles.settle() && !services_.saveFiles.failing()) return false;
  halted_ = true;
  setVisible("exit_panel", false);
  setMouseChildren(false);
  // A level left in the background stands still; the notice moves with the stage's frames.
  services_.stage.setFrameRate(24);
  notices_.show(Notices::kCannotSave);
  timers_.timeout(Notices::kShownMs, [this] { services_.lifecycle.exit(); });
  return true;
}

void Shell::leaveApp() {
  // The player leaves knowing whether their progress is kept.
  if (quitWhenTold()) return;
  halted_ = true;
  services_.lifecycle.exit();
}

void Shell::closeRequested() {
  // A close while the app is already on its way out (the notice shows) ends it at once: the
  // player insists.
  if (halted_) {
    services_.lifecycle.exit();
    return;
  }
  leaveApp();
}

void Shell::deActivate() {
  int frame = currentFrame();
  if (deactivationCovers(frame)) {
    stopAllSounds();
    setVisible("popupMc1", false);
    setVisible("popupMc", true);
    freezeLevel(false);
    save_.store("bgsoundon");
    save_.store("effctsound");
    save_.MainStorage();
  }
  stopAllSounds();
  // In the background the app may be ended at any moment: what was saved is on the disk first,
  // and what cannot be saved is told before.
  if (!services_.saveFiles.flush()) notices_.tellIfFailing();
  pause_ = nextPauseState(pause_, LifecycleEvent::Deactivate, frame);
  if (deactivationEndsApp(frame)) {
    halted_ = true;
    services_.lifecycle.exit();
  }
}

void Shell::Activate() {
  services_.lifecycle.setLandscape();
  services_.stage.setFrameRate(24);
  if (levelLoaded()) runningLevel()->soundComplete();
  pause_ = nextPauseState(pause_, LifecycleEvent::Activate, currentFrame());
}

void Shell::pauseGame() {
  setVisible("popupMc1", true);
  toLanguageFrame(*this, {"popupMc1.txt"});
  stopAllSounds();
  freezeLevel(true);
  save_.store("bgsoundon");
  save_.store("effctsound");
  save_.MainStorage();
  stopAllSounds();
  pause_ = nextPauseState(pause_, LifecycleEvent::PauseButton, currentFrame());
}

void Shell::continueFun() {
  services_.stage.setFrameRate(24);
  if (currentFrame() < 3) return;
  setVisible("popupMc", false);
  setVisible("popupMc1", false);
  stopAllSounds();
  ClickSound();
  if (levelLoaded()) {
    soundreset();
    UrateusFun();
  } else if (state_.bgsoundon) {
    gamesound1();
  }
  pause_ = nextPauseState(pause_, LifecycleEvent::Continue, currentFrame());
}

void Shell::soundreset() {
  if (levelLoaded()) {
    runningLevel()->setPausevar(false);
    std::string scene = runningLevel()->sceneLabel();
    if (scene != "cong" && scene != "start" && scene != "inst") runningLevel()->gamesound();
  }
  save_.MainStorage();
}

void Shell::UrateusFun() {
  if (levelLoaded() && levelSceneInPlay(runningLevel()->sceneLabel())) runningLevel()->rearm();
}

}  // namespace quorlin
