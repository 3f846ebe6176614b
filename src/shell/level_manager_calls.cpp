// The steps of the level manager that the shell's frames and buttons reach: leaving a level,
// the loading page's package load and advert opportunity, the level selection's pages and the
// reset request. What the shell can do itself is done here; the rest waits for the level
// manager and leaves a trace.
#include "level_engine/vgamecontainer.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "shell/exit_panel_page.h"
#include "shell/shell.h"

namespace quorlin {

void Shell::MainMenu() {
  stopAllSounds();
  if (levelLoaded()) {
    // Only a level left from play has progress the cloud does not hold yet.
    const bool fromPlay = levelSceneInPlay(level_->sceneLabel());
    if (level_->sceneLabel() != "cong") recordProgress();
    records_.storeData1(level_->record(), currentFrame());
    save_.MainStorage();
    if (auto mc1 = clip("MC1")) mc1->removeChildren();
    if (fromPlay) CheckNetBeforeSave();
    state_.LastEntryLevel = state_.ssst;
  }
  save_.store("effctsound");
  save_.store("bgsoundon");
  if (state_.bgsoundon) gamesound1();
  save_.MainStorage();
  gotoAndStop("selectionLevel");
  // The level selection's set-up above may still reach the level just left (a reset request).
  unloadLevel();
}

void Shell::main_langfun() {
  stopAllSounds();
  setVisible("MC1", false);
  gotoAndStop("LangBg");
}



void Shell::FromccodeNplayagnfn() {
  stopAllSounds();
  if (!gamecontainer_) return;
  gamecontainer_->playsound("Marrowsnd");
  gamecontainer_->resets();
  gamecontainer_->sharedobj.clear();
}

void Shell::GameLoadfun1() {
  state_.levelComplete = false;
  save_.store("levelComplete");
  save_.MainStorage();
  gotoAndStop("game page");
}

}  // namespace quorlin
