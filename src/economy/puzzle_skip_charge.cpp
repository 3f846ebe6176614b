// The puzzle-skip charge: the container `mcSkipPuzzleContainer` rests on its frame 1 and its
// child `mcSkipPuzzle` is the panel: page 1 asks to skip for 2 or 5 skips, page 2 says the skips
// are short.
#include "economy/economy.h"
#include "persistence/shell_state.h"

namespace quorlin {

// Charges skips for passing one puzzle, at a price taken from the running level's scene. A request
// stores its callback and puzzle number, then pays, asks, shows the free offer or says the skips
// are short. Paid puzzles are remembered by key in a saved list, so paying for the same one again
// costs nothing. The replay after a top-up reuses the stored request.
PanelView PuzzleSkipCharge::container() const { return e_.shellPanel("Smc1.mcSkipPuzzleContainer"); }

PanelView PuzzleSkipCharge::panel() const { return PanelView{container().clip("mcSkipPuzzle"), e_.state().Language}; }

void PuzzleSkipCharge::deductSkipPuzzleCoins(Answer callback, int, int skipId) {
  ShellState& s = e_.state();
  funSuccess_ = std::move(callback);
  s.SpuzzNo = skipId;
  const PanelView box = container();
  box.show("", true);
  const PanelView p = panel();
  EconomyLevel* level = e_.host().level();
  const bool hardScene = level && hardPuzzleScene(level->sceneLabel());
  // Worked out afresh on each request, since an advert watched with this container open sets the
  // price to 2. A replay therefore compares the balance with the scene's own price.
  s.REQUIRED_SKIP_PUZZLE_COINS = puzzleSkipCharge(level ? level->sceneLabel() : "");
  if (s.norestriction) {
    s.isEnoughCoinAvaiable = true;
    p.show("", false);
    box.show("", false);
    s.videoseen = false;
    // Unrestricted use answers true without recording a charge key or touching the balance.
    if (funSuccess_) funSuccess_(true);
  } else if (s.NewTotalSkipCount >= s.REQUIRED_SKIP_PUZZLE_COINS) {
    if (e_.asksFirst(box, s.dontshow_skipvar, [&] {
          s.isEnoughCoinAvaiable = true;
          deductCoins();
          e_.host().logHintcoinUsedEvent("skip_puzzle");
        })) {
      p.show("", true);
      p.frame("", 1);
      // Both price lines are hidden first, because the panel may still show the one from an
      // earlier scene; choosing the language frames does not change visibility.
      p.show("txt1", false);
      p.show("txtb1", false);
      p.show("txtb2", false);
      p.lang({"txt1", "txtb1", "txtb2"});
      p.show(hardScene ? "txtb2" : "txtb1", true);
      s.isEnoughCoinAvaiable = true;
    }
  } else if (e_.offer.offered()) {
    e_.offer.showInstead(box);
  } else {
    e_.ClickSound();
    p.show("", true);
    p.frame("", 2);
    p.show("pros1", false);
    p.frame("pros1", 1);
    p.show("txt12", false);
    p.show("txt13", false);
    p.lang({"txt12", "txt13", "stxt1", "txt1", "txt2", "txt3", "txt4"});
    p.show(s.REQUIRED_SKIP_PUZZLE_COINS == 5 ? "txt13" : "txt12", true);
    s.isEnoughCoinAvaiable = false;
  }
  // Looked up again because the free offer puts the container back on frame 1, which can leave the
  // earlier child out of date.
  if (const PanelView now = panel()) {
    now.frame("Vcash", 1);
    now.root->addEventListener(EventType::MouseDown, this, "mcSkipPuzzleAction", [this](Event& e) { onPress(e); });
  }
}

// Takes no skips and records no key: it unpauses the level, saves and answers true. It also
// replaces the stored callback, so a later replay would answer this one.
void PuzzleSkipCharge::reduceSkip(Answer callback, int, int) {
  e_.state().videoseen = false;
  funSuccess_ = std::move(callback);
  if (EconomyLevel* level = e_.host().level()) level->setPausevar(false);
  e_.MainStorage();
  if (funSuccess_) funSuccess_(true);
}

// Relies on the caller for the balance check. With 7 skips and a price of 5, the first payment
// leaves 2, and a second for the same key still leaves 2.
void PuzzleSkipCharge::deductCoins() {
  ShellState& s = e_.state();
  if (EconomyLevel* level = e_.host().level()) level->setPausevar(false);
  const Economy::ModeList mode =
      e_.modeList(s.SSKarrShownHint_Hard, "SSKarrShownHint_Hard", s.SSKarrShownHint_Medium, "SSKarrShownHint_Medium");
  ArrayPtr& list = mode.list;
  const Value charge(chargeKey(s.ssst, s.SpuzzNo));
  s.videoseen = false;
  if (list->indexOf(charge) >= 0) {
    container().show("", false);
    if (funSuccess_) funSuccess_(true);
  } else {
    // The key and the lower balance are both stored before the save below, so that one save covers
    // the two together.
    list->push(charge);
    e_.store({mode.field});
    s.NewTotalSkipCount = intSub(s.NewTotalSkipCount, s.REQUIRED_SKIP_PUZZLE_COINS);
    e_.store({"NewTotalSkipCount"});
    e_.host().CalculateSkipSpent(s.REQUIRED_SKIP_PUZZLE_COINS);
    e_.MainStorage();
    container().show("", false);
    // Runs before the answer, as the callback may end the level; nothing after it here uses the
    // level.
    if (EconomyLevel* level = e_.host().level()) level->SupFun();
    if (funSuccess_) funSuccess_(true);
  }
  e_.balances.updateCoins();
}

void PuzzleSkipCharge::updatePanel() { deductSkipPuzzleCoins(funSuccess_, e_.state().ssst, e_.state().SpuzzNo); }

void PuzzleSkipCharge::getMore() {
  ShellState& s = e_.state();
  // The re-check copies a nonzero LevelID into selectedState, so the waiting spend survives the
  // visit to the earn panel; resuming resets it to 0.
  s.LevelID = s.SKIP_PUZZLE_EARN_COINS;
  s.selectedState = s.SKIP_PUZZLE_EARN_COINS;
  e_.earn.showPage(1);
}

void PuzzleSkipCharge::onPress(Event& e) {
  ShellState& s = e_.state();
  const PanelView p = panel();
  if (pressedOn(e, p.object("btnConfirm"))) {
    e_.ClickSound();
    // The same button pays on page 1 and opens the earn panel on page 2; the flag set with the
    // page tells them apart.
    if (s.isEnoughCoinAvaiable) return deductCoins();
    getMore();
  } else if (pressedOn(e, p.object("btnConfirm7"))) {
    getMore();
  } else if (pressedOn(e, p.object("btnConfirm1"))) {
    s.videoseen = false;
    e_.ClickSound();
    // The container stays shown, which is how the advert's reward finds this charge and adds one
    // skip.
    e_.host().displayIncentivizedAd(false);
  } else if (pressedOn(e, p.object("btnClose"))) {
    e_.ClickSound();
    container().show("", false);
    if (EconomyLevel* level = e_.host().level()) {
      level->setPausevar(false);
      level->SupFun();
    }
    if (funSuccess_) funSuccess_(false);
  } else if (auto box = p.clip("chk_box"); pressedOn(e, box)) {
    e_.ClickSound();
    e_.flipDontAsk(box, s.dontshow_skipvar, "dontshow_skipvar");
  }
}

}  // namespace quorlin
