/*
 * Shows the news panel and handles its buttons. `NewsFun` is both the opener and the refresh: it
 * creates the panel on first use, then derives every row from the shell state, so it can run again
 * after any change. `gamebarFun` relies on this, raising a saved counter and calling `NewsFun` to
 * display it. Links go out through `openWebLink` or the contact service, updates through the rate
 * panel, and the new-game icon comes from the promotion service.
 */
#include "services/news_panel.h"

#include <algorithm>

#include "persistence/main_save.h"
#include "platform/settings.h"
#include "services/analytics_events.h"
#include "services/contact_links.h"
#include "services/panel_helpers.h"
#include "services/promotion.h"
#include "services/rate_panel.h"
#include "services/services_host.h"
#include "persistence/shell_state.h"
#include "persistence/version_compare.h"

namespace quorlin {

NewsPanel::NewsPanel(ServicesHost& host, AnalyticsEvents& events, ContactLinks& contact, RatePanel& rate,
                     Promotion& promotion)
    : host_(host), events_(events), contact_(contact), rate_(rate), promotion_(promotion) {}

void NewsPanel::onclicknews() {
  host_.playSound("arrowsnd");
  NewsFun();
}

// Leaves the bar hidden, as `NewsFun` set it, unless the icon movie has loaded and a game is
// announced. The loaded flag does not prove that an icon clip was made, hence the separate test of
// `icon()` below.
void NewsPanel::newGameBar() {
  const ShellState& st = host_.state();
  if (!st.newGameIconLoaded || st.newgameavailable != "YES") return;
  auto bar = findClip(*panel_, "gamebar");
  if (!bar) return;
  bar->setVisible(true);
  if (auto holder = findClip(*bar, "ic"); holder && promotion_.icon()) holder->addChild(promotion_.icon());
  wire(wires_, *bar, "N1", EventType::MouseDown, "gotonewgame", [this] { gotonewgame(); });
}

void NewsPanel::NewsFun() {
  ShellState& st = host_.state();
  // Created once and kept; closing only hides it, so a later opening reuses the same clip and its
  // listeners.
  if (!panel_) {
    panel_ = host_.libraryClip("NewsPanelMc");
    if (!panel_) return;
    panel_->setName("Newspanel");
    panel_->setX(340);
    panel_->setY(100);
  }
  host_.root().addChild(panel_);  // on top of the display list
  panel_->setVisible(true);
  languageFrames(*panel_, st.Language, {"S3.txt"});
  setVisibleAt(*panel_, "gamebar", false);
  setVisibleAt(*panel_, "reach", false);
  newGameBar();
  // Once the second bar has reached its last game the panel stands on frame 2. That frame can hold
  // its own instances of these children, so the language, the hidden parts and the new-game bar
  // are applied again after the jump.
  if (st.fpromonews2 >= kGamesPerBar) {
    panel_->gotoAndStop(2);
    languageFrames(*panel_, st.Language, {"S3.txt"});
    setVisibleAt(*panel_, "gamebar", false);
    setVisibleAt(*panel_, "reach", false);
    newGameBar();
  }
  wire(wires_, *panel_, "close_btn", EventType::MouseDown, "closeFunn", [this] { closeFunn(); });
  if (auto art = findClip(*panel_, "gamebar1.m1")) art->gotoAndStop(std::clamp(st.fpromonews1, 1, kGamesPerBar));
  if (auto art = findClip(*panel_, "gamebar2.m1")) art->gotoAndStop(std::clamp(st.fpromonews2, 1, kGamesPerBar));
  wire(wires_, *panel_, "gamebar1.N1", EventType::MouseDown, "gamebar1Fun", [this] { gamebarFun(1); });
  wire(wires_, *panel_, "gamebar2.N1", EventType::MouseDown, "gamebar2Fun", [this] { gamebarFun(2); });
  auto row = findClip(*panel_, "newupdate");
  auto text = findClip(*panel_, "newupdate.updtxt");
  auto button = findClip(*panel_, "newupdate.updatemc");
  if (versionLower(st.CurrentVer, st.version1)) {
    if (row) row->setVisible(true);
    if (text) text->gotoAndStop(2);
    if (button) button->setAlpha(1);
    wire(wires_, *panel_, "newupdate.updatemc", EventType::MouseDown, "updatenewversion",
         [this] { updatenewversion(); });
  } else {
    // Without an update the row appears only once the first bar has reached its fourth game, with
    // the button dimmed. A listener wired earlier is not removed here; `updatenewversion` repeats
    // the version test for that case.
    if (row) row->setVisible(st.fpromonews1 >= kGamesPerBar);
    if (button) button->setAlpha(0.3);
    if (text) text->gotoAndStop(1);
  }
  if (text) languageFrames(*text, st.Language, {"txt"});
  // Read after `newGameBar` has had its chance to show the bar, because the contact strip appears
  // only when the bar is absent or hidden.
  auto bar = panel_->find("gamebar");
  if (!bar || !bar->visible()) {
    setVisibleAt(*panel_, "reach", true);
    setVisibleAt(*panel_, "reach.mailorv", true);
  }
  const std::pair<const char*, MakerLink> strip[] = {{"reach.mailorv", MakerLink::SupportMail},
                                                     {"reach.fborv", MakerLink::Social},
                                                     {"reach.instaorv", MakerLink::Photo},
                                                     {"reach.tweetorv", MakerLink::Microblog}};
  for (const auto& [path, which] : strip)
    wire(wires_, *panel_, path, EventType::Click, path, [this, which = which] { contact_.openGuarded(which); });
  wire(wires_, *panel_, "reach.watsapporv", EventType::Click, "WappFOrv3",
       [this] { contact_.open(MakerLink::MessengerChannel); });
}

void NewsPanel::closeFunn() {
  host_.playSound("arrowsnd");
  if (panel_) panel_->setVisible(false);
}

void NewsPanel::gamebarFun(int bar) {
  ShellState& st = host_.state();
  host_.playSound("arrowsnd");
  auto art = findClip(*panel_, bar == 1 ? "gamebar1.m1" : "gamebar2.m1");
  // The frame on screen decides, so the link matches the picture that was pressed; the saved
  // counter stands in when the artwork is missing.
  const int shown = std::clamp(art ? art->currentFrame() : (bar == 1 ? st.fpromonews1 : st.fpromonews2), 1,
                               kGamesPerBar);
  // The settings list the first bar's four games, then the second's: bar 2 on frame 3 gives 4 + 3
  // - 1 = index 6. An index past the end opens nothing and is logged with an empty label.
  const std::size_t index = static_cast<std::size_t>((bar - 1) * kGamesPerBar + shown - 1);
  const Settings& s = host_.settings();
  if (index < s.otherGameLinks.size()) openWebLink(host_, s.otherGameLinks[index]);
  events_.logMoreGameNewsEvent(index < s.otherGameLabels.size() ? s.otherGameLabels[index] : "");
  int& count = bar == 1 ? st.fpromonews1 : st.fpromonews2;
  // Stops at the fourth game, which then stays on offer.
  if (count < kGamesPerBar) count += 1;
  host_.mainSave().store(bar == 1 ? SavedField("fpromonews1") : SavedField("fpromonews2"));
  if (bar == 1) {
    // Leaving for frame 3 first makes the panel enter frame 1 afresh even if it already stood
    // there; the language frames must therefore be set after it.
    panel_->gotoAndStop(3);
    panel_->gotoAndStop(1);
    languageFrames(*panel_, st.Language, {"S3.txt"});
  }
  NewsFun();
}

void NewsPanel::updatenewversion() {
  const ShellState& st = host_.state();
  if (!versionLower(st.CurrentVer, st.version1)) return;
  rate_.Ratingfun1();
  host_.playSound("arrowsnd");
}

void NewsPanel::gotonewgame() {
  ShellState& st = host_.state();
  if (st.sharedobj) {
    Value data = st.sharedobj->get("data");
    // `newvar` names the property that marks this game in the saved data; without a name or a
    // `data` object nothing is marked or stored, but the link still opens.
    if (data.isObject() && !st.newvar.empty()) {
      data.asObject()->set(st.newvar, Value(true));
      host_.mainSave().store("completed");
    }
  }
  openWebLink(host_, st.newGamelaunchLink);
  host_.playSound("arrowsnd");
  events_.logMoreGamesEvent("more_newspage");
  events_.logMoreGameTitlePage(st.NewgameNameId + " news");
  if (host_.root().currentLabel() == "Title") setVisibleAt(host_.root(), "exm", false);
}

}  // namespace quorlin
