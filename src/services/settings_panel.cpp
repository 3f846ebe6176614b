/*
 * Drives the settings panel, the privacy pages and the credits roll, all clips found by name below
 * the shell's root. Opening the panel fills tab 1 on frame 2; the tab buttons lead through
 * `settframefun`, which turns the frame and then fills the tab. The fillers copy the shell state
 * into button frames and wire the presses, while the switches go the other way, from a button's
 * frame into the state and the main save. During a level the switches act on the level's own
 * settings clip instead of the panel. Tweens are owned by this object, so they can be ended with
 * it.
 */
#include "services/settings_panel.h"

#include "persistence/main_save.h"
#include "platform/games_service.h"
#include "platform/settings.h"
#include "runtime/tween.h"
#include "services/advert_flows.h"
#include "services/analytics_events.h"
#include "services/contact_links.h"
#include "services/panel_helpers.h"
#include "services/rate_panel.h"
#include "services/services_host.h"
#include "services/support_mail_texts.h"
#include "persistence/shell_state.h"
#include "persistence/version_compare.h"

namespace quorlin {

// The badge shows for either of two reasons: the current version is lower than `version1`, or a
// new game is announced. An announcement needs all its parts: the feed's "YES", a name in
// `newvar`, the icon loaded, `get_now` not set, and no true value saved under that name, which
// marks it as opened. With no clip nothing happens.
void applyBadge(MovieClip* exm, const ShellState& st) {
  if (!exm) return;
  const bool opened = st.sharedobj && st.sharedobj->get("data").get(st.newvar).toBoolean();
  const bool announced =
      st.newgameavailable == "YES" && !st.newvar.empty() && !opened && st.newGameIconLoaded && !st.get_now;
  const bool visible = versionLower(st.CurrentVer, st.version1) || announced;
  exm->setVisible(visible);
  // A hidden badge is also stopped on frame 1, so it doesn't play on unseen.
  if (!visible) exm->gotoAndStop(1);
}

SettingsPanel::SettingsPanel(ServicesHost& host, AnalyticsEvents& events, AdvertFlows& adverts,
                             ContactLinks& contact, RatePanel& rate)
    : host_(host), events_(events), adverts_(adverts), contact_(contact), rate_(rate) {}

// The tween callbacks hold `this`, so none may be left to complete after the panel object is gone.
SettingsPanel::~SettingsPanel() { host_.tweens().killTweensOwnedBy(this); }

// Looked up on each call and not kept, so a clip the root no longer holds is never used. The
// result may be null, and callers test it.
MovieClipPtr SettingsPanel::panel() const { return findClip(host_.root(), "settingPanels"); }
MovieClipPtr SettingsPanel::privacy() const { return findClip(host_.root(), "privacy"); }

// The panel is filled at once, not when the tween ends, so its buttons work during the animation.
// If it is already visible, the call stops before the tween and the filling.
void SettingsPanel::onclicksetting() {
  auto p = panel();
  if (!p) return;
  p->gotoAndStop(1);
  host_.playSound("arrowsnd");
  if (p->visible()) return;
  p->gotoAndStop(2);
  host_.playSound("panelpop");
  // The opening animation ends where the panel stands: an elastic settle in place.
  host_.tweens().to(p, kOpenTweenSeconds, {{TweenProperty::X, p->x()}},
                    TweenOptions().ease(Ease::elasticOut).owner(this).onComplete([this] { setpanstop(); }));
  settingFFun1();
}

// Both tabs go back to frame 1 before the selected one goes to frame 2, so at most one is lit. For
// `selected` 2, S1 ends on frame 1 and S2 on frame 2; 0 leaves both unlit.
void SettingsPanel::tabButtons(MovieClip& p, int selected) {
  for (const char* tab : {"S1", "S2"})
    if (auto b = findClip(p, tab)) {
      b->gotoAndStop(1);
      languageFrames(*b, host_.state().Language, {"txt"});
    }
  if (selected > 0)
    if (auto b = findClip(p, selected == 1 ? "S1" : "S2")) b->gotoAndStop(2);
}

void SettingsPanel::setpanstop() {
  auto p = panel();
  if (!p) return;
  if (p->currentFrame() <= 3) wire(wires_, *p, "close_btn", EventType::MouseDown, "closeFun22", [this] { closeFun22(); });
  tabButtons(*p, 1);
}

// Tab 1 lives on frame 2 and tab 2 on frame 3, hence `tab + 1`; other numbers are ignored. Going
// through frame 1 makes the turn a real frame change even when the chosen tab is already showing.
void SettingsPanel::settframefun(int tab) {
  auto p = panel();
  if (!p || (tab != 1 && tab != 2)) return;
  p->gotoAndStop(1);
  host_.playSound("arrowsnd");
  p->gotoAndStop(tab + 1);
  tabButtons(*p, tab);
  if (tab == 1) {
    settingFFun1();
  } else {
    settingFFun2();
  }
}

// Turns to frame 2 itself, so it can be called from the opening as well as from the tab button.
// The frame must be set before the lookups, since the clips are those of that page.
void SettingsPanel::settingFFun1() {
  auto p = panel();
  if (!p) return;
  ShellState& st = host_.state();
  const std::string& lang = st.Language;
  p->setVisible(true);
  p->gotoAndStop(2);
  if (auto server = findClip(*p, "server_Select")) server->gotoAndStop(1);
  wire(wires_, *p, "server_Select", EventType::Click, "serverSELECT", [this] { serverSELECT(); });
  wire(wires_, *p, "S1", EventType::MouseDown, "settframefun", [this] { settframefun(1); });
  wire(wires_, *p, "S2", EventType::MouseDown, "settframefun", [this] { settframefun(2); });
  // The invitation appears on the first filling only; the flag is stored as it is shown, not when
  // it is closed.
  if (!st.instapopshow) {
    st.instapopshow = true;
    host_.mainSave().store("instapopshow");
    if (auto pop = findClip(*p, "instapop")) {
      pop->setVisible(true);
      languageFrames(*pop, lang, {"txt21", "txt22", "txt23"});
      wire(wires_, *pop, "cbtn", EventType::MouseDown, "ipopclose", [this] { ipopclose(); });
      wire(wires_, *pop, "fbtn", EventType::MouseDown, "InstaclickOrv", [this] { InstaclickOrv(); });
    }
  }
  // The advert privacy button is wired only once the consent form has been shown; until then it
  // stays hidden.
  if (auto ad = findClip(*p, "Adprivacy")) {
    ad->setVisible(st.consent_showed);
    if (st.consent_showed) {
      languageFrames(*ad, lang, {"txt"});
      wire(wires_, *p, "Adprivacy", EventType::Click, "ShowFun", [this] { adverts_.ShowFun(); });
    }
  }
  applyBadge(findClip(*p, "exm").get(), st);
  tabButtons(*p, 1);
  if (auto box = findClip(*p, "chk_box")) {
    box->gotoAndStop(st.dontshow_hintvar2 ? 2 : 1);
    languageFrames(*box, lang, {"txt"});
  }
  wireTab1(*p);
  // With a games service on offer, exactly one of the two account buttons is visible, chosen by
  // the sign-in state. A null service counts as not offered.
  GamesService* games = host_.gamesService();
  if (games && games->offered()) {
    const bool signedIn = games->isSignedIn();
    setVisibleAt(*p, "switchAcc", signedIn);
    setVisibleAt(*p, "gplayLogin", !signedIn);
  } else {
    setVisibleAt(*p, "switchAcc", false);
  }
  languageFrames(*p, lang, {"LoadcloudSave.txt", "gplayLogin.txt", "switchAcc.txt", "privacy.txt", "rate_mc.txt",
                            "LangBtn.txt", "credits.txt", "Adprivacy.txt"});
  soundFFun();
  wire(wires_, *p, "close_btn", EventType::MouseDown, "closeFun22", [this] { closeFun22(); });
}

// One table row per button: clip name, event, listener name and action. The four switches play
// their click before they flip, so the press that turns effects off is still heard.
void SettingsPanel::wireTab1(MovieClip& p) {
  struct Button {
    const char* name;
    std::string_view on;
    const char* handler;
    std::function<void()> fn;
  };
  const Button buttons[] = {
      {"btnMute", EventType::MouseDown, "effectfun", [this] { host_.playSound("arrowsnd"); bgsoundcheck(); }},
      {"btnMute1", EventType::MouseDown, "effectfun1", [this] { host_.playSound("arrowsnd"); effectsoundcheck(); }},
      {"btnMute2", EventType::MouseDown, "effectfun2", [this] { host_.playSound("arrowsnd"); voicesoundcheck(); }},
      {"chk_box", EventType::MouseDown, "chk_boxfun", [this] { host_.playSound("arrowsnd"); panelsoundcheck(); }},
      {"LoadcloudSave", EventType::Click, "CheckSnapShots", [this] { host_.checkSnapShots(); }},
      {"gplayLogin", EventType::Click, "login", [this] { host_.login(); }},
      {"switchAcc", EventType::Click, "SwitchBetweenAccounts", [this] { host_.switchAccounts(); }},
      {"privacy", EventType::Click, "privacyfun", [this] { privacyfun(); }},
      {"feedback", EventType::Click, "EmailOrv", [this] { contact_.openGuarded(MakerLink::SupportMail); }},
      {"rate_mc", EventType::MouseDown, "onClikt", [this] { host_.playSound("arrowsnd"); rate_.Ratingfun1(); }},
      {"Contact_Us", EventType::MouseDown, "onShare", [this] { contact_.onShare(); }},
      {"LangBtn", EventType::MouseDown, "gotoLanguage", [this] { gotoLanguage(); }},
      {"credits", EventType::Click, "credit_btnFun", [this] { credit_btnFun(); }},
  };
  for (const Button& b : buttons) wire(wires_, p, b.name, b.on, b.handler, b.fn);
}

// Unlike `settingFFun1` this doesn't turn the frame, so the panel must already stand on frame 3,
// as `settframefun` leaves it.
void SettingsPanel::settingFFun2() {
  auto p = panel();
  if (!p) return;
  wire(wires_, *p, "S1", EventType::MouseDown, "settframefun", [this] { settframefun(1); });
  wire(wires_, *p, "S2", EventType::MouseDown, "settframefun", [this] { settframefun(2); });
  tabButtons(*p, 2);
  wire(wires_, *p, "close_btn", EventType::MouseDown, "closeFun22", [this] { closeFun22(); });
  applyBadge(findClip(*p, "exm").get(), host_.state());
  const std::pair<const char*, MakerLink> links[] = {{"C1", MakerLink::Social},
                                                     {"C2", MakerLink::Photo},
                                                     {"C3", MakerLink::Microblog},
                                                     {"C4", MakerLink::MessengerChannel},
                                                     {"instaorv", MakerLink::Photo}};
  // The clip name serves as the listener name too. `which = which` makes a copy, because C++17
  // doesn't let a lambda capture a structured binding directly.
  for (const auto& [name, which] : links)
    wire(wires_, *p, name, EventType::MouseDown, name, [this, which = which] { contact_.open(which); });
}

void SettingsPanel::closeFun22() {
  host_.playSound("arrowsnd");
  hidePanel();
}

// Silent, so that `gotoLanguage` can close the panel and play its own sound. Frame 1 is the
// resting frame from which the next opening starts.
void SettingsPanel::hidePanel() {
  if (auto p = panel()) {
    p->setVisible(false);
    p->gotoAndStop(1);
  }
}

// Only the frames change here, never the state. The sound buttons are negated and the check box is
// not: frame 2 means off for a sound but ticked for the box. With `bgsoundon` true, `btnMute`
// stands on frame 1.
void SettingsPanel::soundFFun() {
  auto p = panel();
  if (!p) return;
  const ShellState& st = host_.state();
  const std::pair<const char*, bool> switches[] = {{"btnMute", !st.bgsoundon},
                                                   {"btnMute1", !st.effctsound},
                                                   {"btnMute2", !st.voicesound},
                                                   {"chk_box", st.dontshow_hintvar2}};
  for (const auto& [name, second] : switches)
    if (auto b = findClip(*p, name)) b->gotoAndStop(second ? 2 : 1);
}

// ---- Switches ----------------------------------------------------------------------------

MovieClipPtr SettingsPanel::switchButton(const char* levelName, const char* panelName) const {
  if (host_.levelLoaded()) {
    auto clip = host_.levelSettingsClip();
    return clip ? findClip(*clip, levelName) : nullptr;
  }
  auto p = panel();
  return p ? findClip(*p, panelName) : nullptr;
}

// Changes and saves the field alone, with no button frame and no sound follow-up, unlike
// `switchCheck`.
void SettingsPanel::flip(bool& field, SavedField key) {
  field = !field;
  host_.mainSave().store(key);
  host_.mainSave().MainStorage();
}

// `onFrame2` is the field's value when the button stands on frame 2: false for the sounds, true
// for the check box. A music press on frame 1 gives `field` = (true == false) = false, moves the
// button to frame 2 and runs `toFrame2`, which stops the sound. The same press on the check box
// gives true == true, so the box is ticked. `key` must name the same field that is passed by
// reference.
void SettingsPanel::switchCheck(const char* levelName, const char* panelName, bool& field, SavedField key,
                                bool onFrame2, void (SettingsPanel::*toFrame1)(), void (SettingsPanel::*toFrame2)()) {
  auto button = switchButton(levelName, panelName);
  // The button is read first; without one the field tells where the switch stands.
  const bool atFrame1 = button ? button->currentFrame() == 1 : field != onFrame2;
  field = atFrame1 == onFrame2;
  if (button) button->gotoAndStop(atFrame1 ? 2 : 1);
  // The field is set and saved before the follow-up runs, because the follow-ups play sounds that
  // depend on the switches: `menuMusic` plays only when music is on, and a click only when effects
  // are on.
  host_.mainSave().store(key);
  host_.mainSave().MainStorage();
  (this->*(atFrame1 ? toFrame2 : toFrame1))();
}

void SettingsPanel::musicOn() {
  if (host_.levelLoaded()) {
    host_.levelMusic();
  } else {
    host_.menuMusic();
  }
}

// Stops every sound, not the music alone.
void SettingsPanel::musicOff() { host_.stopAllSounds(); }

// The follow-up for a switch going back to frame 1. After effects are turned on, this click is the
// first one heard, since the one before the flip was still muted.
void SettingsPanel::clickUnlessLevel() {
  if (!host_.levelLoaded()) host_.playSound("arrowsnd");
}

void SettingsPanel::bgsoundcheck() {
  switchCheck("gbtnMute", "btnMute", host_.state().bgsoundon, "bgsoundon", false, &SettingsPanel::musicOn,
              &SettingsPanel::musicOff);
}

void SettingsPanel::effectsoundcheck() {
  switchCheck("gbtnMute1", "btnMute1", host_.state().effctsound, "effctsound", false,
              &SettingsPanel::clickUnlessLevel, &SettingsPanel::nothing);
}

void SettingsPanel::voicesoundcheck() {
  switchCheck("gbtnMute2", "btnMute2", host_.state().voicesound, "voicesound", false,
              &SettingsPanel::clickUnlessLevel, &SettingsPanel::nothing);
}

void SettingsPanel::panelsoundcheck() {
  // The check box is ticked on frame 2: frame 1 to 2 sets the don't-ask flag.
  switchCheck("chk_box", "chk_box", host_.state().dontshow_hintvar2, "dontshow_hintvar2", true,
              &SettingsPanel::clickUnlessLevel, &SettingsPanel::nothing);
}

void SettingsPanel::bgsoundvarcheck() { flip(host_.state().bgsoundon, "bgsoundon"); }
void SettingsPanel::effectsoundvarcheck() { flip(host_.state().effctsound, "effctsound"); }
void SettingsPanel::voicesoundvarcheck() { flip(host_.state().voicesound, "voicesound"); }
void SettingsPanel::panelsoundvarcheck() { flip(host_.state().dontshow_hintvar2, "dontshow_hintvar2"); }

// The choice follows the button's frame, not `st.server`. Filling tab 1 puts the button on frame
// 1, so the first press after that always picks "main". `srcUrl` changes together with the name,
// but only the name is stored.
void SettingsPanel::serverSELECT() {
  auto p = panel();
  auto button = p ? findClip(*p, "server_Select") : nullptr;
  if (!button) return;
  ShellState& st = host_.state();
  const Settings& s = host_.settings();
  if (button->currentFrame() == 1) {
    button->gotoAndStop(2);
    st.server = "main";
    st.srcUrl = s.testLevelServer;
  } else {
    button->gotoAndStop(1);
    st.server = "local_above70";
    st.srcUrl = s.devLevelServer;
  }
  host_.mainSave().store("server");
}

void SettingsPanel::gotoLanguage() {
  // The panel closes first: left standing over the language screen, its shade would take the
  // presses meant for the languages and Continue. The title opens it again on the way back.
  hidePanel();
  host_.root().gotoAndStop("LangBg");
  // Marks that the language screen was entered from the settings.
  host_.state().setlangvar = true;
  host_.playSound("arrowsnd");
}

// ---- Privacy pages, the photo-page invitation and the credits ----------------------------

void SettingsPanel::privacyfun() {
  auto pop = privacy();
  if (!pop) return;
  host_.playSound("arrowsnd");
  const std::string& lang = host_.state().Language;
  setVisibleAt(*pop, "cls", true);
  auto strip = findClip(*pop, "mc");
  if (strip) {
    // A slide from an earlier opening may still be running; it would pull the strip away from 0
    // and then show the wrong arrow.
    host_.tweens().killTweensOf(*strip);
    strip->setX(0);
  }
  setVisibleAt(*pop, "nxt", true);
  languageFrames(*pop, lang, {"txt1", "mc", "nxt", "prev"});
  pop->setVisible(true);
  setVisibleAt(*pop, "prev", false);
  // Wired on each opening because `ClsPopup` takes these listeners off again.
  wire(wires_, *pop, "nxt", EventType::Click, "NextPage", [this] { NextPage(); });
  wire(wires_, *pop, "prev", EventType::Click, "PrevPage", [this] { PrevPage(); });
  wire(wires_, *pop, "cls", EventType::Click, "ClsPopup", [this] { ClsPopup(); });
  wire(wires_, *pop, "mc.ct", EventType::Click, "PrivacyCtFun", [this] { PrivacyCtFun(); });
}

// The arrow pressed disappears at once and the opposite one appears only when the slide ends, so
// the arrows can't start two slides at the same time. The strip moves left by one page width, from
// 0 to `-kPageWidth`.
void SettingsPanel::NextPage() {
  auto pop = privacy();
  auto strip = pop ? findClip(*pop, "mc") : nullptr;
  if (!strip) return;
  setVisibleAt(*pop, "nxt", false);
  host_.tweens().to(strip, kPageMoveSeconds, {{TweenProperty::X, -kPageWidth}},
                    TweenOptions().owner(this).onComplete([this] {
                      // Looked up again, since the popup may be gone by the time the slide ends.
                      if (auto pop = privacy()) setVisibleAt(*pop, "prev", true);
                    }));
}

// The mirror of `NextPage`: the strip returns to 0, and `nxt` comes back when it has arrived.
void SettingsPanel::PrevPage() {
  auto pop = privacy();
  auto strip = pop ? findClip(*pop, "mc") : nullptr;
  if (!strip) return;
  setVisibleAt(*pop, "prev", false);
  host_.tweens().to(strip, kPageMoveSeconds, {{TweenProperty::X, 0}},
                    TweenOptions().owner(this).onComplete([this] {
                      if (auto pop = privacy()) setVisibleAt(*pop, "nxt", true);
                    }));
}

// Doesn't stop a running slide; `privacyfun` ends it on the next opening.
void SettingsPanel::ClsPopup() {
  auto pop = privacy();
  if (!pop) return;
  pop->setVisible(false);
  unwire(wires_, *pop, "cls", EventType::Click, "ClsPopup");
  unwire(wires_, *pop, "nxt", EventType::Click, "NextPage");
  unwire(wires_, *pop, "prev", EventType::Click, "PrevPage");
  host_.playSound("arrowsnd");
}

void SettingsPanel::PrivacyCtFun() {
  ContactDetails(host_.state());
  contact_.open(MakerLink::SupportMail, false);
}

// Needs no flag of its own: `settingFFun1` set `instapopshow` when it showed the invitation.
void SettingsPanel::ipopclose() {
  auto p = panel();
  auto pop = p ? findClip(*p, "instapop") : nullptr;
  if (!pop) return;
  pop->setVisible(false);
  unwire(wires_, *pop, "cbtn", EventType::MouseDown, "ipopclose");
}

void SettingsPanel::InstaclickOrv() {
  events_.logSettingEvent("InstaClicked");
  // Hidden before the link opens, so the invitation is gone when the player comes back.
  if (auto p = panel()) setVisibleAt(*p, "instapop", false);
  contact_.open(MakerLink::Photo);
}

// The roll repeats from frame 2 to `kCreditFrames`: the script on the last frame sends it back to
// 2, and frame 1 is skipped from the start.
void SettingsPanel::credit_btnFun() {
  host_.playSound("arrowsnd");
  auto roll = findClip(host_.root(), "creditpage");
  if (!roll) return;
  // The clip holds this script, so a shared pointer here would make the clip keep itself alive.
  roll->addFrameScript(kCreditFrames, [weak = std::weak_ptr<MovieClip>(roll)] {
    if (auto r = weak.lock()) r->gotoAndPlay(2);
  });
  roll->setVisible(true);
  roll->gotoAndPlay(2);
}

}  // namespace quorlin
