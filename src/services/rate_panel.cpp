/*
 * Takes one clip through its pages: the opening page wires the stars, a press saves the answer,
 * and after a short delay the clip turns to the page for that rating, whose button leads to the
 * store or to the mail popup. The saved flag `ULrateusstar` links the end to the start, because
 * the offer rule reads it. `ratefunnn` needs `panel_`, so `rateuspanell` must have run first.
 */
#include "services/rate_panel.h"

#include "persistence/main_save.h"
#include "platform/settings.h"
#include "services/analytics_events.h"
#include "services/contact_links.h"
#include "services/panel_helpers.h"
#include "services/services_host.h"
#include "persistence/shell_state.h"

namespace quorlin {

RatePanel::RatePanel(ServicesHost& host, AnalyticsEvents& events, ContactLinks& contact)
    : host_(host), events_(events), contact_(contact), timers_(host.scheduler()) {}

// Level 0 needs its own test because 0 % 4 is 0 as well; levels 4 and 8 are due, 6 is not.
bool RatePanel::offerDue(int level, bool milestonePopupShowing) const {
  return !host_.state().ULrateusstar && !milestonePopupShowing && level > 0 && level % 4 == 0;
}

void RatePanel::setTexts(std::initializer_list<std::string_view> paths) {
  languageFrames(*panel_, host_.state().Language, paths);
}

void RatePanel::rateuspanell() {
  // Made once, then reused. If the library has no such class, `panel_` stays null and the next
  // call tries again.
  if (!panel_) {
    panel_ = host_.libraryClip("Mcrateuspanel");
    if (!panel_) return;
    panel_->setName("rateuspanel");
    panel_->setX(340);
    panel_->setY(210);
    host_.root().addChild(panel_);
  }
  panel_->setVisible(true);
  // A reused clip may still stand on the page of an earlier rating.
  panel_->gotoAndStop(1);
  wire(wires_, *panel_, "btnClose", EventType::MouseDown, "closefun", [this] { closefun(); });
  setTexts({"txt1", "txt2"});
  for (int k = 1; k <= 5; ++k)
    wire(wires_, *panel_, "a" + std::to_string(k), EventType::MouseDown, "ratefunnn", [this, k] { ratefunnn(k); });
}

void RatePanel::ratefunnn(int k) {
  ShellState& st = host_.state();
  // Set before the delay, so closing the panel meanwhile still counts as an answer.
  st.ULrateusstar = true;
  host_.mainSave().store("ULrateusstar");
  host_.mainSave().MainStorage();
  if (auto stars = findClip(*panel_, "starrate")) stars->gotoAndStop(k + 1);
  // Another press during the delay would start a second follow-up.
  for (int j = 1; j <= 5; ++j) unwire(wires_, *panel_, "a" + std::to_string(j), EventType::MouseDown, "ratefunnn");
  timers_.timeout(kFollowUpMs, [this, k] {
    ShellState& st = host_.state();
    if (k <= 3) {
      st.ULrateusstar11 += 1;
      host_.mainSave().store("ULrateusstar11");
      // The page turns first, since the texts and buttons below are looked up on it.
      panel_->gotoAndStop(4);
      setTexts({"emailbtn.txt2", "txt3", "txt4"});
      wire(wires_, *panel_, "emailbtn", EventType::MouseDown, "emailfun", [this] { emailfun(); });
      wire(wires_, *panel_, "btnClose", EventType::MouseDown, "closefun", [this] { closefun(); });
    } else {
      panel_->gotoAndStop(3);
      wire(wires_, *panel_, "btnClose1", EventType::MouseDown, "closefun", [this] { closefun(); });
      wire(wires_, *panel_, "btnClose", EventType::MouseDown, "closefun", [this] { closefun(); });
      setTexts({"txt1", "txt4", "ratenow.txt5"});
      wire(wires_, *panel_, "ratenow", EventType::MouseDown, "ratfunnn", [this] { ratfunnn(); });
    }
  });
}

void RatePanel::closefun() {
  if (panel_) panel_->setVisible(false);
}

void RatePanel::emailfun() {
  closefun();
  host_.playSound("arrowsnd");
  contact_.showPopup("mailpop", false);
}

// Two events go out: `RateLevel` from `rateusFun`, then one with the level, `RatePop_in_L8` when
// `ssst` is 8.
void RatePanel::ratfunnn() {
  host_.playSound("arrowsnd");
  rateusFun();
  closefun();
  ShellState& st = host_.state();
  st.ULrateusstar = true;
  host_.mainSave().store("ULrateusstar");
  host_.mainSave().MainStorage();
  events_.logRatingEvent("RatePop_in_L" + std::to_string(st.ssst));
}

void RatePanel::rateusFun() {
  openWebLink(host_, host_.settings().storePage);
  events_.logRatingEvent("RateLevel");
}

void RatePanel::Ratingfun1() {
  host_.playSound("arrowsnd");
  rateusFun();
}

}  // namespace quorlin
