// The level-skip charge: the container `mcSkiplevelContainer` and its panel `mcSkiplevel`,
// page 1 asks to skip the level for 10 skips, page 2 says the skips are short.
#include "economy/economy.h"
#include "persistence/shell_state.h"

namespace quorlin {

// Charges skips for passing a whole level and reports the outcome through the stored callback. A
// request either completes at once, shows the asking or the short page, or leads to the earn
// panel. Paying first marks the level as skipped, then takes the price and answers true. The close
// button answers false.
PanelView LevelSkipCharge::container() const { return e_.shellPanel("Lskip.mcSkiplevelContainer"); }

void LevelSkipCharge::deductSkiplevelkeys(int, Answer callback) {
  ShellState& s = e_.state();
  const PanelView box = container();
  box.frame("", 2);
  box.frame("", 1);
  const PanelView p{box.clip("mcSkiplevel"), s.Language};
  box.show("", true);
  // Stored before the branches because the unrestricted one answers within this same call.
  funSuccesslevel_ = std::move(callback);
  s.selectedState = s.REQUIRED_SKIP_LEVEL_COINS;
  if (s.norestriction) {
    markSkip();
    LeveldeductCoins();
  } else if (s.NewTotalSkipCount >= s.REQUIRED_SKIP_LEVEL_COINS) {
    if (e_.asksFirst(box, false, {})) {
      p.frame("", 1);
      p.lang({"txt1"});
      s.isLevelEnoughCoinAvaiable = true;
    }
  } else if (s.NewTotalSkipCount == 0) {
    // At zero skips the container closes and the callback stays unanswered, still stored for a
    // replay.
    box.show("", false);
    e_.earn.showPage(1);
  } else {
    p.frame("", 2);
    p.lang({"txt1", "txt2", "txt3"});
    s.isLevelEnoughCoinAvaiable = false;
  }
  if (p) p.root->addEventListener(EventType::MouseDown, this, "mcSkiplevelAction", [this](Event& e) { onPress(e); });
}

void LevelSkipCharge::markSkip() {
  ShellState& s = e_.state();
  s.levelComplete = true;
  s.levelSkipCount = intAdd(s.levelSkipCount, 1);
  e_.store({"levelComplete", "levelSkipCount"});
  e_.MainStorage();
}

void LevelSkipCharge::LeveldeductCoins() {
  ShellState& s = e_.state();
  s.videoseen = false;
  if (!s.norestriction) {
    // A balance of 12 at a price of 10 leaves 2. The balance is not compared here, so callers must
    // have done it.
    s.NewTotalSkipCount = intSub(s.NewTotalSkipCount, s.REQUIRED_SKIP_LEVEL_COINS);
    e_.store({"NewTotalSkipCount"});
  }
  e_.balances.updateCoins();
  container().show("", false);
  if (funSuccesslevel_) funSuccesslevel_(true);
}

void LevelSkipCharge::updatelevelPanel() { deductSkiplevelkeys(e_.state().ssst, funSuccesslevel_); }

void LevelSkipCharge::onPress(Event& e) {
  ShellState& s = e_.state();
  const PanelView p{container().clip("mcSkiplevel"), s.Language};
  if (pressedOn(e, p.object("btnConfirm"))) {
    e_.ClickSound();
    if (s.isLevelEnoughCoinAvaiable) {
      markSkip();
      return LeveldeductCoins();
    }
    // While the container stays shown, the balance re-check replaces this 18 with state 4, which
    // replays the charge once the skips cover the price.
    s.LevelID = 18;
    e_.earn.showPage(1);
  } else if (pressedOn(e, p.object("btnClose"))) {
    e_.ClickSound();
    container().show("", false);
    if (funSuccesslevel_) funSuccesslevel_(false);
  }
}

}  // namespace quorlin
