// The shell's side of the economy: the host the economy reaches the shell through, the running
// level as the economy sees it, and the shell's economy operations as calls into the economy.
#include "economy/economy.h"
#include "level_engine/vgamecontainer.h"
#include "platform/adverts.h"
#include "platform/links.h"
#include "runtime/stage.h"
#include "services/game_services.h"
#include "shell/shell.h"

namespace quorlin {

namespace {

// Translates what the economy asks of a level into calls on the level script. It holds a plain
// reference, so it must not be used once that level is gone; `ShellEconomyHost::level` makes
// another adapter when a different level runs.
class EconomyLevelOf : public EconomyLevel {
 public:
  explicit EconomyLevelOf(Vgamecontainer& level) : level_(level) {}
  std::string sceneLabel() const override { return level_.sceneLabel(); }
  bool pausevar() const override { return level_.pausevar; }
  void setPausevar(bool paused) override { level_.setPausevar(paused); }
  void SupFun() override { level_.SupFun(); }
  void gamesound() override { level_.gamesound(); }
  // A paid item hint starts its hand before the payment's follow-ups run: while the hand is on
  // its way they leave input off and the hint button idle, and the hand's end gives both back.
  void enabletrue() override {
    if (!level_.hintDisplay().handRunning) level_.enabletrue();
  }
  // The level's own coin texts (its HUD and puzzle HUD), written by the level.
  void updateCoins() override { level_.updateCoins(); }
  // The two steps have different conditions: the hint button is rearmed only while no hand is
  // running, but the listener that hides the hint is added either way. A level without `gameMc`,
  // or without that button in it, gets no listener.
  void rearmHintInputs() override {
    if (!level_.hintDisplay().handRunning) level_.drag().rearmHintButton();
    if (auto but = level_.gameMc ? level_.gameMc->find("mcHintContainer.but") : nullptr) {
      // The listener captures the level and not this adapter, because the host may replace the
      // adapter while the button still exists.
      Vgamecontainer* level = &level_;
      but->addEventListener(EventType::MouseDown, level, "hideHint", [level](Event&) { level->hintDisplay().hideHint(); });
    }
  }
  MovieClipPtr hud() const override { return level_.mcGamePlayUI; }
  MovieClipPtr congPanel() const override { return level_.levelEnd().mcGameCong; }
  MovieClipPtr settingMc() const override { return level_.settingMc; }
  int videoID1() const override { return level_.videoID1; }
  // Level 1's tutorial flag, kept by its script as a property; a script without it is charged
  // as any level is.
  bool toturial4() const override { return !level_.hasProp("toturial4") || level_.prop("toturial4").toBoolean(); }

 private:
  Vgamecontainer& level_;
};

}  // namespace

// The economy's way back into the shell; the Shell methods further down go the other way, into
// `economy_`. The host holds a plain reference, so the shell must outlive it.
class ShellEconomyHost : public EconomyHost {
 public:
  explicit ShellEconomyHost(Shell& shell) : shell_(shell) {}
  ShellState& state() override { return shell_.state_; }
  MainSave& save() override { return shell_.save_; }
  MovieClip& shellClip() override { return shell_; }
  MovieClipPtr getClass(std::string_view name) override { return shell_.getClass(name); }
  Scheduler& scheduler() override { return shell_.services_.stage.scheduler(); }
  Stage& stage() override { return shell_.services_.stage; }
  // Null unless a level is loaded and has a script, so the economy must test the result. The
  // pointer belongs to this host and dies when another level's adapter takes its place; ask again
  // instead of keeping it.
  EconomyLevel* level() override {
    if (!shell_.levelLoaded() || !shell_.gamecontainer()) return nullptr;
    // The adapter is stored beside the address of the script it was made for. Repeated calls for
    // one level return the same adapter, and a different address replaces it.
    if (level_.first != shell_.gamecontainer())
      level_ = {shell_.gamecontainer(), std::make_unique<EconomyLevelOf>(*shell_.gamecontainer())};
    return level_.second.get();
  }
  void Playsound(std::string_view name) override { shell_.Playsound(name); }
  void stopAllSounds() override { shell_.stopAllSounds(); }
  void CheckNetBeforeSave() override { shell_.CheckNetBeforeSave(); }
  void logHintcoinUsedEvent(const std::string& kind) override {
    shell_.gameServices().analytics.logHintcoinUsedEvent(kind);
  }
  void openLink(const std::string& url) override { shell_.services_.links.openLink(url); }
  void displayIncentivizedAd(bool keyUnit) override { shell_.displayIncentivizedAd(keyUnit); }
  void CalculateHintSpent(int n) override { shell_.CalculateHintSpent(n); }
  void CalculateSkipSpent(int n) override { shell_.CalculateSkipSpent(n); }
  void levelState() override { shell_.levelState(); }
  void LoadCheck2() override { shell_.LoadCheck2(); }
  void SttarCountFun() override { shell_.SttarCountFun(); }
  // Without a random source each draw is 0, and the unset source is not called.
  double random() override { return shell_.services_.random ? shell_.services_.random() : 0; }
  // The date comes from the same scheduler the economy gets for its timers, so both follow one
  // clock.
  std::tm localDate() override { return shell_.services_.stage.scheduler().localTime(); }

 private:
  Shell& shell_;
  std::pair<const Vgamecontainer*, std::unique_ptr<EconomyLevel>> level_;
};

std::unique_ptr<EconomyHost> Shell::makeEconomyHost() { return std::make_unique<ShellEconomyHost>(*this); }

void Shell::dailyofferinitTime() { economy_->window.dailyofferinitTime(); }
void Shell::calEarnPage() { economy_->earn.calEarnPage(); }
void Shell::LanSet() { economy_->earn.LanSet(); }
void Shell::spinvisiblefree() { economy_->wheel.spinvisiblefree(); }
void Shell::timevis() { economy_->window.timevis(); }
void Shell::timeformat() { economy_->window.timeformat(); }
void Shell::updateCoins() { economy_->balances.updateCoins(); }
void Shell::playerfun() { economy_->offer.playerfun(); }
void Shell::freeSpinWheel() { economy_->wheel.renew(); }
void Shell::cantUsefun() { economy_->lock.cantUsefun(); }
void Shell::openfunn() { economy_->lock.openfunn(); }
void Shell::piggypopfun() { economy_->stars.piggypopfun(); }

void Shell::pfunn() {
  ClickSound();
  economy_->stars.piggyfun();
}

// The number in a handler's name is not its page: `onEarnFun2` opens page 0, `onEarnFun33` page 1,
// `onEarnFun22` page 2 and `onEarnFun24` page 3. The comma operator runs left to right, so the
// panel sound is asked for before the panel opens.
void Shell::onEarnFun2() { panelSoundFun(), economy_->earn.openFromButton(0); }
void Shell::onEarnFun33() { panelSoundFun(), economy_->earn.openFromButton(1); }
void Shell::onEarnFun22() { panelSoundFun(), economy_->earn.openFromButton(2); }
void Shell::onEarnFun24() { panelSoundFun(), economy_->earn.openFromButton(3); }

// Pages 1 and 2 are crossed here: `EarnPanelFun1` opens page 2 and `EarnPanelFun2` page 1.
// `CommonCode::gotostorefun` relies on this mapping, so change the two together.
void Shell::EarnPanelFun() { earnPanelFor(0); }
void Shell::EarnPanelFun1() { earnPanelFor(2); }
void Shell::EarnPanelFun2() { earnPanelFor(1); }
void Shell::EarnPanelFun3() { earnPanelFor(3); }

// Unlike the `onEarnFun` handlers, this path also silences a running level after the panel has
// opened.
void Shell::earnPanelFor(int page) {
  panelSoundFun();
  economy_->earn.openFromButton(page);
  // The delay leaves the panel sound time to be heard before everything is stopped. Whether a
  // level is loaded is tested when the timer fires, not when it is set, so a player who has left
  // the level by then keeps the sounds of the screen reached.
  timers_.timeout(500, [this] {
    if (levelLoaded()) stopAllSounds();
  });
}

// The outcome arrives through the callback and not as a return value; `CommonCode::Mlevelskipfun`
// moves the level on only when it receives true.
void Shell::deductSkiplevelkeys(int n, std::function<void(bool)> callback) {
  economy_->levelSkips.deductSkiplevelkeys(n, std::move(callback));
}

void Shell::walkthroughFun(int level) { economy_->videos.walkthroughFun(level); }
void Shell::PuzzleVideoFun() { economy_->videos.PuzzleVideoFun(); }

void Shell::reduceSkip(std::function<void(bool)> callback, int level, int skipId) {
  economy_->skips.reduceSkip(std::move(callback), level, skipId);
}

void Shell::deductSkipPuzzleCoins(std::function<void(bool)> callback, int level, int skipId) {
  economy_->skips.deductSkipPuzzleCoins(std::move(callback), level, skipId);
}

void Shell::deductHintPuzzleCoins(std::function<void(bool)> callback, int level, int chargeId, int kind) {
  economy_->hints.deductHintPuzzleCoins(std::move(callback), level, chargeId, kind);
}

void Shell::doWatchVideoAction() { economy_->pending.doWatchVideoAction(); }

}  // namespace quorlin
