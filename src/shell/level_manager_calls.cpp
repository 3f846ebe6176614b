// The steps of the level manager that the shell's frames and buttons reach: leaving a level,
// the loading page's package load and advert opportunity, the level selection's pages and the
// reset request. What the shell can do itself is done here; the rest waits for the level
// manager and leaves a trace.
#include <cmath>

#include "level_engine/vgamecontainer.h"
#include "level_manager/level_selection.h"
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

void Shell::TaskcompletedFun() {
  // The interstitial opportunity is the adverts' step; until it is built the stage ends at once.
  trace("shell: the interstitial opportunity is left to the adverts");
  if (levelLoaded() && gamecontainer_) gamecontainer_->funActionTaskCompleted();
}

namespace {

// The panel's play time: hours as a plain number, minutes and seconds with two digits.
std::string panelTime(int t) {
  if (t <= 0) return "00 : 00 : 00";
  auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return std::to_string(t / 3600) + ":" + two(t / 60 % 60) + ":" + two(t % 60);
}

}  // namespace

void Shell::shared_object(int level, int) {
  if (level < 1 || level > ShellState::kLevels) return;
  state_.setRecord(level, std::make_shared<Object>());
  Vgamecontainer* running = levelLoaded() ? gamecontainer_.get() : nullptr;
  if (running) running->sharedobj.data = nullptr;
  ObjectPtr map = completionMap(state_);
  map->set(ShellState::keyGame(level), Value(true));
  save_.store("completed");
  int completed = 0;
  for (int k = 1; k <= ShellState::kLevels; ++k) completed += map->get(ShellState::keyGame(k)).toBoolean() ? 1 : 0;
  state_.LearderValue = completed;
  save_.store("LearderValue");
  if (running && running->sceneLabel() == "cong" && running->mcGameCong) {
    const MovieClipPtr& panel = running->mcGameCong;
    panel->gotoAndStop(1);
    auto setText = [&panel](std::string_view path, std::string text) {
      if (auto t = panel->findAs<TextField>(path)) t->setText(std::move(text));
    };
    const int stars = static_cast<int>(state_.starCount);
    const int bonus = stars >= 3 && stars <= 5 ? 6723 : stars == 0 ? 4339 : 0;
    setText("scorepan.score1", std::to_string(std::lround(running->scoreValue) + bonus));
    setText("timeText", panelTime(running->timeCount));
    setText("starText", std::to_string(state_.NewTotalHintCount));
    setText("starTextgem", std::to_string(state_.TotalGemCount));
    setText("starTextskip", std::to_string(state_.NewTotalSkipCount));
  }
  if (running) running->clearClock();
  save_.MainStorage();
  stopAllSounds();
  if (running && running->sceneLabel() == "cong") Playsound("congg");
  GamesService* games = services_.gamesService;
  if (games && games->offered() && games->isSignedIn()) submitScore();
  CheckNetBeforeSave();
  congpanstop();
}

void Shell::EarnPanelFun() {
  panelSoundFun();
  timers_.timeout(500, [this] {
    if (levelLoaded()) stopAllSounds();
  });
  trace("shell: the earn panel is left to the economy");
}

void Shell::EarnPanelFun1() { EarnPanelFun(); }
void Shell::EarnPanelFun2() { EarnPanelFun(); }
void Shell::EarnPanelFun3() { EarnPanelFun(); }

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
