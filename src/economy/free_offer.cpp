// The player type, asked once (expert or beginner), and the one-time free offer it sizes: the
// 30-minute or the one-hour unlimited-use window, offered at the first shortage.
#include "economy/economy.h"
#include "persistence/shell_state.h"

namespace quorlin {

bool FreeOffer::offered() const {
  const ShellState& s = e_.state();
  return !s.OfferPopUpShow && (s.ExpertPlayer || s.BiginnerPlayer);
}

void FreeOffer::playerfun() {
  ShellState& s = e_.state();
  if (s.playertype) return;
  const PanelView p = e_.shellPanel("playerpopup");
  p.show("", true);
  p.lang({"txt", "txt1", "txt2"});
  // `Selecttypefun`: the pressed button's number, 1 for expert.
  auto choose = [this](bool expert) {
    ShellState& st = e_.state();
    st.ExpertPlayer = expert;
    st.BiginnerPlayer = !expert;
    st.playertype = true;
    e_.store({"ExpertPlayer", "BiginnerPlayer", "playertype"});  // the file gets them with its next write
    e_.shellPanel("playerpopup").show("", false);
  };
  p.onPress("p1", this, "Selecttypefun", [choose] { choose(true); });
  p.onPress("p2", this, "Selecttypefun", [choose] { choose(false); });
}

void FreeOffer::Freeofferfun() {
  const bool expert = e_.state().ExpertPlayer;
  const PanelView p = e_.shellPanel("offermc");
  p.show("", true);
  p.frame("", expert ? 2 : 3);
  const char* button = expert ? "claim1" : "claim2";
  p.lang({"txt1", "txt2", "txt3", "txt4", "txt5", "txt6", button});
  p.onPress(button, this, expert ? "claimfunn1" : "claimfunn2", [this, expert] { claim(expert ? 5 : 1); });
}

void FreeOffer::showInstead(const PanelView& box) {
  box.show("", false);
  box.frame("", 1);
  Freeofferfun();
}

void FreeOffer::claim(int hcc) {
  ShellState& s = e_.state();
  s.OfferPopUpShow = true;
  e_.store({"OfferPopUpShow"});
  const PanelView p = e_.shellPanel("offermc");
  p.show("", false);
  p.frame("", 1);
  s.hcc = hcc;  // `up30minsuccess` 5, `up1hrsuccess` 1
  e_.timers().timeout(500, [this] { e_.window.dailyofferinitTime(); });
}

}  // namespace quorlin
