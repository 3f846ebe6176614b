// The level lock panel `cantUse_Panel`: page 3 offers the picked level for its price in keys,
// page 4 says the keys are short and offers an advert for one key or the earn panel's keys tab.
#include "economy/economy.h"
#include "persistence/shell_state.h"

namespace quorlin {

namespace {

void addOnce(ArrayPtr& list, int level) {
  if (!list) list = std::make_shared<Array>();
  if (list->indexOf(Value(level)) < 0) list->push(Value(level));
}

}  // namespace

PanelView LockPanel::view() const { return e_.shellPanel("cantUse_Panel"); }

void LockPanel::cantUsefun() {
  ShellState& s = e_.state();
  const PanelView p = view();
  if (!p) return;
  p.onPress("closeBtn", this, "closepanel", [this] {
    view().show("", false);
    e_.ClickSound();
  });
  const bool keysInUse = !s.hidekey;
  const int price = s.REQUIRED_OPEN_LEVEL_KEYS;
  // The price line moves up into the place of the line that keys in use hide.
  auto priceLine = [&](const char* line, const char* hidden) {
    auto priceClip = p.clip(line);
    auto hiddenClip = p.clip(hidden);
    if (!priceClip.get()) return;
    if (!priceClip->hasProp("lowerY")) priceClip->setProp("lowerY", Value(priceClip->y()));
    const double lowerY = priceClip->prop("lowerY").toNumber();
    p.show(hidden, !keysInUse);
    priceClip->setY(keysInUse && hiddenClip ? hiddenClip->y() : lowerY);
    p.text(std::string(line) + ".ktxt", price);
  };
  if (p.currentFrame() == 3) {
    p.lang({"txt1", "txt2", "mc"});
    priceLine("txt1", "txt2");
    p.onPress("cbtn", this, "openfunn", [this] { openfunn(); });
  } else if (p.currentFrame() == 4) {
    p.lang({"mc", "txt1", "txt2", "txt3", "txt4", "txt5", "txt7"});
    priceLine("txt5", "txt7");
    p.frame("pros1", 1);
    p.frame("Vcash", 1);
    p.onPress("wad", this, "wadfub", [this] {
      view().play("pros1", 2);
      e_.host().displayIncentivizedAd(false);
    });
    p.onPress("rbtn", this, "refifub", [this] {
      view().show("", false);
      e_.earn.earnCoins(0);
      e_.earn.visiblekeypanell();
    });
  }
}

void LockPanel::openfunn() {
  ShellState& s = e_.state();
  const PanelView p = view();
  if (s.NewTotalKeyCount < s.REQUIRED_OPEN_LEVEL_KEYS) {
    p.frame("", 4);
    return cantUsefun();
  }
  p.show("", false);
  // The keys are spent and the level opened in the one write the balance refresh makes, so a
  // crash never leaves the keys gone and the level locked.
  s.NewTotalKeyCount = intSub(s.NewTotalKeyCount, s.REQUIRED_OPEN_LEVEL_KEYS);
  addOnce(s.RarrWaitingRemove, s.ssst);
  addOnce(s.LevelOpenedArr, s.ssst);
  e_.store({"NewTotalKeyCount", "RarrWaitingRemove", "LevelOpenedArr"});
  e_.balances.updateCoins();
  e_.host().CheckNetBeforeSave();
  e_.MainStorage();
  e_.host().levelState();
  e_.host().LoadCheck2();
}

}  // namespace quorlin
