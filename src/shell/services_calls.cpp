// The steps of the adverts, analytics, promotions, support texts and settings panel that the
// shell's frames and buttons reach. The shell does what needs nothing but its own clips and the
// platform; the promotion feed, the support-mail texts and the settings panel's pages wait for
// their subsystem and leave a trace.
#include "platform/links.h"
#include "level_manager/support_mail.h"
#include "platform/adverts.h"
#include "platform/analytics.h"
#include "economy/economy.h"
#include "runtime/trace.h"
#include "shell/shell.h"

namespace quorlin {

void Shell::onConnection(bool available) {
  if (!available) {
    state_.isNetworkFailed = true;
    return;
  }
  if (!state_.isNetworkFailed) return;
  if (Adverts* ads = services_.adverts; ads && ads->supported() && !ads->isLoaded(AdUnit::Interstitial))
    ads->load(AdUnit::Interstitial);
  state_.isNetworkFailed = false;
}

void Shell::InitAdverts() {
  if (Adverts* ads = services_.adverts; ads && ads->supported())
    trace("shell: setting the advert platform up for " + services_.settings.advertAppId +
          " is left to the adverts");
}

void Shell::displayIncentivizedAd(bool keyUnit) {
  // The rewarded unit is made on its first request once adverts are initialised; the advert
  // services make the units at initialisation in its place when they are built.
  Adverts* ads = services_.adverts;
  const AdUnit unit = keyUnit ? AdUnit::RewardedKey : AdUnit::Rewarded;
  state_.rewardbtnclk = true;
  if (ads && ads->supported() && state_.s && !ads->exists(unit)) {
    std::weak_ptr<Shell> weak = std::static_pointer_cast<Shell>(self());
    auto with = [weak](auto step) {
      return [weak, step](auto&&...) {
        if (auto s = weak.lock()) step(*s);
      };
    };
    AdUnitHandlers h;
    h.loaded = with([unit](Shell& s) {
      if (!s.state_.IWantToSeeVideoNow || !s.services_.adverts->isLoaded(unit)) return;
      s.state_.IWantToSeeVideoNow = false;
      s.services_.adverts->show(unit);
    });
    auto failed = [keyUnit](Shell& s) {
      if (s.state_.consent_showed && s.state_.rewardbtnclk) {
        if (auto panel = s.clip("adspanel")) {
          panel->setVisible(true);
          s.toLanguageFrame(*panel, {"txt77", "txt78", "txt79"});
        }
        s.state_.rewardbtnclk = false;
      }
      s.economy_->advertWaits(false, keyUnit);
    };
    h.error = with(failed);
    h.failedToShow = with(failed);
    h.shown = with([keyUnit](Shell& s) {
      s.economy_->advertWaits(false, keyUnit);
      s.deActivate();
    });
    h.dismissed = with([unit, keyUnit](Shell& s) {
      s.setVisible("adspanel", false);
      s.economy_->advertWaits(false, keyUnit);
      s.continueFun();
      s.services_.adverts->load(unit);
    });
    h.reward = with([](Shell& s) { s.doWatchVideoAction(); });
    const std::string& id = keyUnit ? services_.settings.rewardedKeyUnit : services_.settings.rewardedUnit;
    ads->createUnit(unit, id, std::move(h));
  }
  if (ads && ads->isLoaded(unit)) {
    ads->show(unit);
  } else {
    state_.IWantToSeeVideoNow = true;
    if (ads) ads->load(unit);
  }
  economy_->advertWaits(true, keyUnit);
}

void Shell::ShowFun() {
  auto popup = clip("consentrtpopup");
  if (!popup) return;
  popup->setVisible(true);
  if (auto spinner = popup->findAs<MovieClip>("pros")) spinner->gotoAndPlay(2);
  Adverts* ads = services_.adverts;
  if (!ads || !ads->supported()) return;  // the spinner hides the popup by itself
  std::weak_ptr<Shell> weak = std::static_pointer_cast<Shell>(self());
  ads->loadConsentForm(
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->setVisible("consentrtpopup", false);
        s->services_.adverts->showConsentForm([] {});
      },
      [](const std::string&) {});
}

void Shell::ContactDetails() {
  trace("shell: the support mail's texts in " + state_.Language + " are left to the support texts");
}

void Shell::newGamePromotion1() {
  trace("shell: the promotion icon's feed request is left to the promotions");
}

void Shell::newgamepromotionHandler() {
  trace("shell: the promotion day check is left to the promotions");
}

void Shell::newGamePromotion() {
  trace("shell: the new-game promotion check after a level is left to the promotions");
}

void Shell::logLanguageEvent(const std::string& identifier) {
  if (!services_.analytics) return;
  auto params = std::make_shared<Object>();
  params->set(kParamValue, identifier);
  services_.analytics->logEvent("LANGUAGE", Value(params));
}

void Shell::onclicksetting() {
  auto panel = find("settingPanels");
  if (!panel || panel->visible()) return;
  panelSoundFun();
  settingFFun1();
}

void Shell::settingFFun1() {
  trace("shell: the settings panel's tabs, switches and links are left to the settings");
}

void Shell::onclicknews() {
  ClickSound();
  trace("shell: the news panel is left to the promotions");
}

namespace {

// Flips a Boolean field, stores it and writes the main save file.
void flipAndSave(bool& field, const char* key, MainSave& save) {
  field = !field;
  save.store(key);
  save.MainStorage();
}

}  // namespace

void Shell::bgsoundvarcheck() { flipAndSave(state_.bgsoundon, "bgsoundon", save_); }
void Shell::effectsoundvarcheck() { flipAndSave(state_.effctsound, "effctsound", save_); }
void Shell::voicesoundvarcheck() { flipAndSave(state_.voicesound, "voicesound", save_); }
void Shell::panelsoundvarcheck() { flipAndSave(state_.dontshow_hintvar2, "dontshow_hintvar2", save_); }

void Shell::rateusFun() {
  services_.links.openLink(services_.settings.storePage);
  if (!services_.analytics) return;
  auto params = std::make_shared<Object>();
  params->set(kParamValue, "RateLevel");
  services_.analytics->logEvent("RATE", Value(params));
}

void Shell::support(int k) {
  const Settings& s = services_.settings;
  const std::string* links[] = {&s.socialPage, &s.photoPage, &s.microblogPage, &s.messengerChat,
                                &s.supportMail};
  if (k < 1 || k > 5) return;
  services_.links.openLink(k == 5 ? supportMailLink(s.supportMail, s.supportCopies, state_.subj, state_.MySpecs)
                                  : *links[k - 1]);
  ClickSound();
}

void Shell::supportUnlessStars(int k) {
  if (!state_.nextstop) support(k);
}

}  // namespace quorlin
