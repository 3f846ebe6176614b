// The economy's steps that the title and its buttons reach: the earn panel, the unlimited-use
// window, the free spin wheel and the star-milestone track. The shell builds the panels and the
// displays it owns; balances, grants and the panels' pages wait for the economy and leave a trace.
#include "level_engine/vgamecontainer.h"
#include "runtime/trace.h"
#include "shell/shell.h"

namespace quorlin {

void Shell::dailyofferinitTime() {
  trace("shell: the unlimited-use window's timer myTimerdaily is left to the economy");
}

void Shell::calEarnPage() {
  auto holder = clip("Emc1.mcEarnCoins");
  if (!holder) {
    auto panel = getClass("earncoin_mc");
    if (!panel) return;
    holder = std::make_shared<MovieClip>();
    holder->setName("mcEarnCoins");
    panel->setName("mcEarnCoins");
    holder->addChild(panel);
  }
  if (auto emc = clip("Emc1")) emc->addChild(holder);
  holder->setVisible(false);
  if (auto panel = holder->findAs<MovieClip>("mcEarnCoins")) {
    panel->setVisible(false);
    panel->gotoAndStop(1);
  }
}

void Shell::LanSet() {
  auto panel = clip("Emc1.mcEarnCoins.mcEarnCoins");
  if (panel && panel->currentFrame() != 1)
    trace("shell: the earn panel's captions in the new language are left to the economy");
}

void Shell::spinvisiblefree() {
  trace("shell: the free spin wheel's segments and free spins are left to the economy");
}

void Shell::timevis() {
  setVisible("timebox", state_.halfhrpurchase || state_.onehrpurchase);
}

void Shell::timeformat() {
  trace("shell: the unlimited-use window's remaining time is left to the economy");
}

void Shell::pfunn() {
  ClickSound();
  trace("shell: the star-milestone panel is left to the economy");
}

namespace {

void openEarnTab(Shell& shell, ShellState& state, const char* tab) {
  shell.panelSoundFun();
  state.LevelID = 0;
  trace(std::string("shell: the earn panel's ") + tab + " tab is left to the economy");
}

}  // namespace

void Shell::onEarnFun2() { openEarnTab(*this, state_, "hints"); }
void Shell::onEarnFun33() { openEarnTab(*this, state_, "skips"); }
void Shell::onEarnFun22() { openEarnTab(*this, state_, "videos"); }
void Shell::onEarnFun24() { openEarnTab(*this, state_, "keys"); }

void Shell::deductSkiplevelkeys(int, std::function<void(bool)>) {
  trace("shell: the level-skip panel is left to the economy");
}

void Shell::walkthroughFun(int level) {
  trace("shell: the walkthrough of level " + std::to_string(level) + " is left to the economy");
}

void Shell::doWatchVideoAction() { trace("shell: the reward of a watched advert is left to the economy"); }

void Shell::PuzzleVideoFun() { trace("shell: the puzzle-video panel is left to the economy"); }

void Shell::reduceSkip(std::function<void(bool)> callback, int, int) {
  if (gamecontainer_) gamecontainer_->setPausevar(false);
  save_.MainStorage();
  if (callback) callback(true);
}

void Shell::deductSkipPuzzleCoins(std::function<void(bool)> callback, int level, int skipId) {
  const std::string scene = gamecontainer_ ? gamecontainer_->sceneLabel() : "";
  const bool hardPuzzle = scene >= "zoom51" && scene <= "zoom55" && scene.size() == 6;
  const int price = hardPuzzle ? 5 : state_.REQUIRED_SKIP_PUZZLE_COINS;
  if (state_.halfhrpurchase || state_.onehrpurchase) {
    if (callback) callback(true);
    return;
  }
  if (!state_.Infinityskip && state_.NewTotalSkipCount < price) {
    trace("shell: the earn options of a puzzle skip are left to the economy");
    return;
  }
  // The spend panel's confirmation is the economy's; until it is built the skip is paid as if
  // confirmed.
  if (!state_.Infinityskip) state_.NewTotalSkipCount -= price;
  ArrayPtr& paid = state_.Mediummode ? state_.SSKarrShownHint_Medium : state_.SSKarrShownHint_Hard;
  if (!paid) paid = std::make_shared<Array>();
  paid->push(Value(std::to_string(level) + std::to_string(skipId)));
  save_.store(state_.Mediummode ? "SSKarrShownHint_Medium" : "SSKarrShownHint_Hard");
  save_.store("NewTotalSkipCount");
  CalculateSkipSpent(price);
  save_.MainStorage();
  if (callback) callback(true);
}

void Shell::deductHintPuzzleCoins(std::function<void(bool)> callback, int, int chargeId, int) {
  if (state_.halfhrpurchase || state_.onehrpurchase) {
    HintdeductCoins(std::move(callback), chargeId);
    return;
  }
  if (state_.NewTotalHintCount < 1) {
    trace("shell: the free offer and the earn panel of a short hint balance are left to the economy");
    return;
  }
  // The confirmation panel is the economy's; until it is built the hint is paid as if confirmed,
  // as when the player chose not to be asked.
  HintdeductCoins(std::move(callback), chargeId);
}

void Shell::HintdeductCoins(std::function<void(bool)> callback, int chargeId) {
  ArrayPtr& paid = state_.Mediummode ? state_.ZSarrShownHint_Medium : state_.ZSarrShownHint_Hard;
  if (!paid) paid = std::make_shared<Array>();
  paid->push(Value(std::to_string(state_.ssst) + std::to_string(chargeId)));
  save_.store(state_.Mediummode ? "ZSarrShownHint_Medium" : "ZSarrShownHint_Hard");
  if (!state_.halfhrpurchase && !state_.onehrpurchase) {
    state_.NewTotalHintCount -= 1;
    save_.store("NewTotalHintCount");
  }
  CalculateHintSpent(1);
  save_.MainStorage();
  if (callback) callback(true);
  if (gamecontainer_) {
    std::weak_ptr<Vgamecontainer> level = gamecontainer_;
    gamecontainer_->SupFun();
    gamecontainer_->rearmHintButton();
    if (auto but = gamecontainer_->gameMc ? gamecontainer_->gameMc->find("mcHintContainer.but") : nullptr)
      but->addEventListener(EventType::MouseDown, this, "hintBoxClose", [level](Event&) {
        auto running = level.lock();
        if (!running) return;
        running->playsound("Mclosebtn");
        if (auto box = running->gameMc->findAs<MovieClip>("mcHintContainer")) {
          box->setVisible(false);
          box->gotoAndStop(1);
        }
      });
    timers_.timeout(200, [level] {
      if (auto running = level.lock()) running->enabletrue();
    });
  }
  updateCoins();
}

}  // namespace quorlin
