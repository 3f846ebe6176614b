// The hint charge: the container `mcHintPuzzleContainer` shows its frame 2, whose child
// `mcHintPuzzle` is the panel: page 1 asks to pay one hint, page 2 says the hints are short.
#include "economy/economy.h"
#include "runtime/stage.h"
#include "runtime/tween.h"
#include "persistence/shell_state.h"

namespace quorlin {

PanelView HintCharge::container() const { return e_.shellPanel("Hmc1.mcHintPuzzleContainer"); }

PanelView HintCharge::panel() const { return PanelView{container().clip("mcHintPuzzle"), e_.state().Language}; }

void HintCharge::deductHintPuzzleCoins(Answer callback, int, int zoomID, int comeId) {
  ShellState& s = e_.state();
  s.REQUIRED_HINT_PUZZLE_COINS = 1;
  HintfunSuccess_ = std::move(callback);
  s.HpuzzNo = zoomID;
  s.BZoomID = comeId;
  const PanelView box = container();
  box.frame("", 2);
  box.show("", true);
  s.selectedState = s.HINT_PUZZLE_EARN_COINS;
  const PanelView p = panel();
  auto payAtOnce = [&] {
    s.isHintEnoughCoinAvaiable = true;
    HintdeductCoins();
    e_.host().logHintcoinUsedEvent("video_hint");
  };
  if (s.norestriction) {
    payAtOnce();
  } else if (s.NewTotalHintCount >= s.REQUIRED_HINT_PUZZLE_COINS) {
    if (e_.asksFirst(box, s.dontshow_hintvar2, payAtOnce)) {
      p.show("", true);
      p.frame("", 1);
      p.lang({"txt1", "txt3", "txt4"});
      p.show("txt3", true);
      p.show("txt4", false);
      s.isHintEnoughCoinAvaiable = true;
    }
  } else if (e_.offer.offered()) {
    e_.offer.showInstead(box);
  } else if (s.NewTotalHintCount == 0) {
    box.show("", false);
    e_.earn.earnCoins(0);
  } else {
    p.show("", true);
    p.frame("", 2);
    p.show("pros1", false);
    p.frame("pros1", 1);
    s.isHintEnoughCoinAvaiable = false;
    p.lang({"txt1", "txt3"});
  }
  // The panel child is found afresh: the free-offer path put the container back on frame 1.
  if (const PanelView now = panel()) {
    now.root->addEventListener(EventType::MouseDown, this, "mcHintPuzzleAction", [this](Event& e) { onPress(e); });
    now.frame("Vcash", 1);
  }
}

void HintCharge::HintdeductCoins() {
  ShellState& s = e_.state();
  s.videoseen = false;
  const Economy::ModeList mode =
      s.BZoomID == 0 ? Economy::ModeList{s.SarrShownHint, "SarrShownHint"}
                     : e_.modeList(s.ZSarrShownHint_Hard, "ZSarrShownHint_Hard", s.ZSarrShownHint_Medium,
                                   "ZSarrShownHint_Medium");
  ArrayPtr& list = mode.list;
  const Value charge(chargeKey(s.ssst, s.HpuzzNo));
  container().show("", false);
  // The level is asked for after the answer, which may have ended it.
  if (list->indexOf(charge) >= 0) {
    if (HintfunSuccess_) HintfunSuccess_(true);
    if (EconomyLevel* level = e_.host().level()) level->rearmHintInputs();
  } else {
    list->push(charge);
    e_.store({mode.field});
    TweencoinDecrese(s.REQUIRED_HINT_PUZZLE_COINS);
    if (!s.norestriction) {
      s.NewTotalHintCount = intSub(s.NewTotalHintCount, s.REQUIRED_HINT_PUZZLE_COINS);
      e_.store({"NewTotalHintCount"});
    }
    if (s.BZoomID != 0) e_.host().CalculateHintSpent(s.REQUIRED_HINT_PUZZLE_COINS);
    e_.MainStorage();
    if (HintfunSuccess_) HintfunSuccess_(true);
    if (EconomyLevel* level = e_.host().level()) {
      level->SupFun();
      level->rearmHintInputs();
    }
    e_.timers().timeout(200, [this] {
      if (EconomyLevel* running = e_.host().level()) running->enabletrue();
    });
  }
  e_.hideInLevelPanels();
  e_.balances.updateCoins();
}

void HintCharge::HintupdatePanel() {
  ShellState& s = e_.state();
  deductHintPuzzleCoins(HintfunSuccess_, s.ssst, s.HpuzzNo, s.BZoomID);
}

void HintCharge::TweencoinDecrese(int amount) {
  EconomyLevel* level = e_.host().level();
  if (!level) return;
  e_.hideInLevelPanels();
  auto num = level->hud() ? level->hud()->findAs<MovieClip>("num_text") : nullptr;
  if (!num) return;
  num->setY(0);
  num->setVisible(true);
  num->setAlpha(1);
  // The digits read as what was paid, and from which balance, as a price label does.
  const auto write = [this, num](const std::string& sign, const std::string& digits, const std::string& unit) {
    const PanelView view{num, e_.state().Language};
    view.text("sign", sign);
    view.text("txt", digits);
    view.text("unit", unit);
  };
  write("-", std::to_string(amount), "Hints");
  // The float ends back at its start at half opacity with its words gone: a price left on the
  // HUD would read as a stray mark.
  e_.host().stage().tweens().to(num, 1, {{TweenProperty::Y, 130}, {TweenProperty::Alpha, 0.5}},
                                TweenOptions().owner(this, alive_).onComplete([this, num, write] {
                                  num->setY(0);
                                  write("", "", "");
                                  e_.hideInLevelPanels();
                                }));
}

void HintCharge::onPress(Event& e) {
  ShellState& s = e_.state();
  const PanelView p = panel();
  if (pressedOn(e, p.object("btnConfirm"))) {
    e_.ClickSound();
    if (s.isHintEnoughCoinAvaiable) return HintdeductCoins();
    s.LevelID = s.HINT_PUZZLE_EARN_COINS;
    e_.earn.earnCoins(s.HINT_PUZZLE_EARN_COINS);
  } else if (pressedOn(e, p.object("btnConfirm1"))) {
    s.videoseen = false;
    e_.watchAdvert(p);
  } else if (pressedOn(e, p.object("btnClose"))) {
    e_.ClickSound();
    container().show("", false);
    if (HintfunSuccess_) HintfunSuccess_(false);
  } else if (auto box = p.clip("chk_box"); pressedOn(e, box)) {
    e_.ClickSound();
    e_.flipDontAsk(box, s.dontshow_hintvar2, "dontshow_hintvar2");
  }
}

}  // namespace quorlin
