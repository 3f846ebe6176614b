// The title's settings panel `settingPanels`: tab 1 (frame 2) with the music, effects and voice
// switches, the hint-confirmation check box, the cloud and games-service buttons, the privacy
// pages, feedback mail, rate, contact, language and credits buttons, the ad-privacy button and
// the level-server switch; tab 2 (frame 3) with the maker's social links; frame 1 is the rest
// frame the panel passes through before every tab, so each tab starts with fresh controls. Also
// the switch operations the in-level settings clip reaches, the privacy popup `privacy`, the
// one-time photo-page invitation `instapop` and the credits roll `creditpage`.
#pragma once

#include "persistence/saved_field.h"
#include "runtime/event.h"
#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"

namespace quorlin {

class ServicesHost;
class AnalyticsEvents;
class AdvertFlows;
class ContactLinks;
class RatePanel;

class SettingsPanel {
 public:
  static constexpr double kOpenTweenSeconds = 0.4;
  static constexpr double kPageMoveSeconds = 0.5;
  static constexpr double kPageWidth = 607;
  static constexpr int kCreditFrames = 732;

  ~SettingsPanel();
  SettingsPanel(ServicesHost& host, AnalyticsEvents& events, AdvertFlows& adverts, ContactLinks& contact,
                RatePanel& rate);

  void onclicksetting();
  void settframefun(int tab);
  void setpanstop();
  void settingFFun1();
  void settingFFun2();
  void closeFun22();
  void soundFFun();

  // The switches, on the running level's in-level settings clip or on this panel.
  void bgsoundcheck();
  void effectsoundcheck();
  void voicesoundcheck();
  void panelsoundcheck();
  // The in-level settings' own switches: the field flipped and saved, no button touched.
  void bgsoundvarcheck();
  void effectsoundvarcheck();
  void voicesoundvarcheck();
  void panelsoundvarcheck();

  void serverSELECT();
  void gotoLanguage();

  void privacyfun();
  void NextPage();
  void PrevPage();
  void ClsPopup();
  void PrivacyCtFun();
  void ipopclose();
  void InstaclickOrv();

  // The credits roll, from its frame 2, looping until closed.
  void credit_btnFun();

  MovieClipPtr panel() const;

 private:
  void wireTab1(MovieClip& panel);
  void tabButtons(MovieClip& panel, int selected);
  // The button a switch operation works on: the level's `levelName` or the panel's `panelName`.
  MovieClipPtr switchButton(const char* levelName, const char* panelName) const;
  // Flips a Boolean setting, stores it and writes the main save file.
  void flip(bool& field, SavedField key);
  // The field is true while the button is on frame 2 (onFrame2) or on frame 1; the step after
  // the button moved to frame 1 or to frame 2.
  void switchCheck(const char* levelName, const char* panelName, bool& field, SavedField key, bool onFrame2,
                   void (SettingsPanel::*toFrame1)(), void (SettingsPanel::*toFrame2)());
  void musicOn();
  void musicOff();
  void clickUnlessLevel();
  void nothing() {}
  MovieClipPtr privacy() const;
  // The panel hidden and back on its frame 1.
  void hidePanel();

  ServicesHost& host_;
  AnalyticsEvents& events_;
  AdvertFlows& adverts_;
  ContactLinks& contact_;
  RatePanel& rate_;
  ListenerScope wires_;
};

// The news badge rule of every screen: shown when the running version is older than the
// published one, or a new game is announced, its icon has loaded, and the player has not opened
// it; otherwise hidden and on frame 1.
class ShellState;
void applyBadge(MovieClip* exm, const ShellState& state);

}  // namespace quorlin
