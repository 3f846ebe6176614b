/*
 * Runs the consent step, then drives three advert units whose results arrive later through
 * handlers. Units exist only once adintialize has created them, so the load methods test exists()
 * first. Flags in the host's ShellState join a request to its answer: `adloaded` and
 * `IWantToSeeVideoNow` ask a finished load to show its advert at once, `adloading` marks an
 * interstitial that has been shown and not yet ended, and `_isTaskCompletionStage` holds a task
 * until adloadCloseFun acknowledges it. An opened advert deactivates the host, and a closed one
 * lets it continue.
 */
#include "services/advert_flows.h"

#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"
#include "services/analytics_events.h"
#include "services/panel_helpers.h"
#include "services/services_host.h"
#include "persistence/shell_state.h"
#include "persistence/main_save.h"
#include "platform/settings.h"

namespace quorlin {

namespace {

constexpr double kTaskStageShowDelayMs = 2000;
constexpr double kClosePageDelayMs = 2000;
constexpr int kSpecialHintId = 95491;

// A callback that does nothing once its owner (the token) is gone.
template <class F>
auto guarded(const std::shared_ptr<bool>& alive, F fn) {
  // The callback holds a weak pointer because a shared one would itself keep the token alive, and
  // the test would then always pass.
  std::weak_ptr<bool> token = alive;
  // Taking any arguments lets one wrapper serve handlers with and without parameters.
  return [token, fn](auto&&... args) {
    if (token.lock()) fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

void waitingAnimation(const MovieClipPtr& panel, bool on) {
  auto pros = panel ? panel->findAs<MovieClip>("pros1") : nullptr;
  if (!pros) return;
  pros->setVisible(on);
  if (on) {
    pros->gotoAndPlay(2);
  } else {
    pros->gotoAndStop(1);
  }
}

AdvertFlows::AdvertFlows(ServicesHost& host, AnalyticsEvents& events)
    : host_(host), events_(events), timers_(host.scheduler()) {}

// Gives null both for no advert service and for an unsupported one, so callers need a single test.
Adverts* AdvertFlows::ads() const {
  Adverts* a = host_.adverts();
  return a && a->supported() ? a : nullptr;
}

bool AdvertFlows::exists(AdUnit unit) const {
  Adverts* a = ads();
  return a && a->exists(unit);
}

bool AdvertFlows::loaded(AdUnit unit) const { return exists(unit) && ads()->isLoaded(unit); }

// ---- Start-up and consent ----------------------------------------------------------------

void AdvertFlows::InitAdverts() {
  // The platform takes its app id with the first initialisation; nothing to do before it.
}

// Each answer leads to adintialize, at once or, when a form has to be shown first, after the form
// is dismissed or fails to load.
void AdvertFlows::consentInformation_checked() {
  Adverts* a = ads();
  if (!a) return;
  a->requestConsentInfoUpdate(
      guarded(alive_, [this] {
        // The answer comes later than the request, so the service is looked up again instead of
        // using the outer pointer.
        Adverts* a = ads();
        if (!a) return;
        ShellState& st = host_.state();
        switch (a->consentStatus()) {
          case ConsentStatus::Obtained:
            st.consent_showed = true;
            host_.mainSave().store("consent_showed");
            adintialize(AdRequests::Personalised);
            break;
          case ConsentStatus::Required:
            if (a->consentFormAvailable()) {
              loadAndShowForm(false);
            } else {
              adintialize(AdRequests::NonPersonalised);
            }
            break;
          // Other statuses start the adverts without setting `consent_showed`. That flag matters
          // later: TaskcompletedFun waits for a load, and R_errorHandler opens the adverts panel,
          // only when it is set.
          default:
            adintialize(AdRequests::Personalised);
        }
      }),
      guarded(alive_, [this](const std::string&) { adintialize(AdRequests::NonPersonalised); }));
}

void AdvertFlows::loadAndShowForm(bool fromSettings) {
  Adverts* a = ads();
  if (!a) return;
  a->loadConsentForm(guarded(alive_,
                             [this, fromSettings] {
                               // The form is ready, so the waiting popup that ShowFun opened goes
                               // away before the form appears.
                               if (fromSettings) setVisibleAt(host_.root(), "consentrtpopup", false);
                               if (Adverts* a = ads())
                                 a->showConsentForm(guarded(alive_, [this] { formDismissedHandler(); }));
                             }),
                     // No form at start-up: the adverts start without consent. From the settings
                     // the waiting popup hides by itself at the end of its animation.
                     guarded(alive_, [this, fromSettings](const std::string&) {
                       if (!fromSettings) adintialize(AdRequests::NonPersonalised);
                     }));
}

void AdvertFlows::formDismissedHandler() {
  adintialize(AdRequests::Personalised);
  host_.state().consent_showed = true;
  host_.mainSave().store("consent_showed");
  hideAdsPanel();
}

// Only the first call has an effect, so the kind of requests chosen then stands: dismissing a form
// opened later from the settings does not initialise or create the units again.
void AdvertFlows::adintialize(AdRequests requests) {
  ShellState& st = host_.state();
  if (st.s) return;
  st.s = true;
  Adverts* a = ads();
  if (!a) return;
  a->initialise(requests);
  initialiseUnits();
}

// Needs ads() to be non-null, which adintialize has checked. Each unit is created before its first
// load, because the load methods do nothing for a unit that does not exist.
void AdvertFlows::initialiseUnits() {
  Adverts* a = ads();
  ShellState& st = host_.state();
  AdUnitHandlers interstitial;
  interstitial.loaded = guarded(alive_, [this] { I_loadedHandler(); });
  interstitial.error = guarded(alive_, [this](AdLoadError) { I_errorHandler(); });
  interstitial.shown = guarded(alive_, [this] { I_openedHandler(); });
  interstitial.failedToShow = guarded(alive_, [this] { I_failedToShowHandler(); });
  interstitial.dismissed = guarded(alive_, [this] { I_closedHandler(); });
  a->createUnit(AdUnit::Interstitial, st.videoads, std::move(interstitial));
  LoadInterstitials();
  for (AdUnit unit : {AdUnit::Rewarded, AdUnit::RewardedKey}) {
    AdUnitHandlers h;
    h.loaded = guarded(alive_, [this, unit] { R_loadedHandler(unit); });
    h.error = guarded(alive_, [this, unit](AdLoadError) {
      R_errorHandler();
      // Only the general unit is requested from the hint and skip panels, so a failure of the key
      // unit leaves their animations alone.
      if (unit == AdUnit::Rewarded) pageTwoWaiting(false, false);
    });
    h.shown = guarded(alive_, [this, unit] { R_openedHandler(unit); });
    h.failedToShow = [] {};
    h.dismissed = guarded(alive_, [this, unit] { R_closedHandler(unit); });
    // The reward is granted by this report alone; R_closedHandler grants nothing, so closing an
    // advert early earns nothing by itself.
    h.reward = guarded(alive_, [this] { host_.rewardWatched(); });
    a->createUnit(unit, unit == AdUnit::Rewarded ? st.Rewaredvideoads : st.Rewaredvideoads1, std::move(h));
    if (unit == AdUnit::Rewarded) {
      LoadRewarded();
    } else {
      LoadRewarded1();
    }
  }
}

void AdvertFlows::ShowFun() {
  auto popup = findClip(host_.root(), "consentrtpopup");
  if (popup) {
    popup->setVisible(true);
    if (auto spinner = popup->findAs<MovieClip>("pros")) spinner->gotoAndPlay(2);
  }
  loadAndShowForm(true);
}

// ---- Interstitial ------------------------------------------------------------------------

void AdvertFlows::TaskcompletedFun() {
  ShellState& st = host_.state();
  // No interstitial unit (no advert service, or never initialised): nothing to show or load, so
  // a task goes on at once and the music plays on.
  if (!exists(AdUnit::Interstitial)) {
    if (host_.levelLoaded()) host_.levelTaskAcknowledged();
    return;
  }
  if (loaded(AdUnit::Interstitial)) {
    funCheckToShowInterstitialAds();
  } else if (st.consent_showed) {
    // Waits for the load only when the rule asks for an advert now: one refused by the spacing
    // shows none when the unit loads later, nor does the entry of level 1.
    funCheckToShowInterstitialAds(true);
  } else {
    // Without `consent_showed` a task is not held up: the load starts for a later opportunity and
    // the task goes on at once.
    LoadInterstitials();
    if (host_.levelLoaded()) host_.levelTaskAcknowledged();
  }
}

void AdvertFlows::funCheckToShowInterstitialAds(bool awaitLoad) {
  ShellState& st = host_.state();
  const double now = static_cast<double>(host_.scheduler().wallClockMs());
  // Zero means no advert has been shown yet, so one is due at once. With a last time of 1000000
  // and an interval of 300000 ms, the next is due from 1300000 on.
  const bool due = st.numLastAdsSeenTime == 0 || now - st.numLastAdsSeenTime >= st.numInterstitialAdsInterval;
  if (!due) {
    // A refused advert must still acknowledge the task, as no popup or handler will follow to do
    // it.
    if (host_.levelLoaded()) host_.levelTaskAcknowledged();
    return;
  }
  // A loaded level means the call comes from a completed task. The stage flag is set before
  // ShowInterstitials, which reads it to choose between showing at once and after a delay.
  if (host_.levelLoaded()) {
    st._isTaskCompletionStage = true;
    showAdPopUp(true, 1);
  }
  if (!st._isTaskCompletionStage && st.ssst == 1) return;
  // Set before the load is started, so that I_loadedHandler finds it whenever the unit reports.
  if (awaitLoad) st.adloaded = true;
  ShowInterstitials();
}

void AdvertFlows::LoadInterstitials() {
  if (!exists(AdUnit::Interstitial)) return;
  ads()->load(AdUnit::Interstitial);
  events_.logFullVideoRequestEvent();
}

void AdvertFlows::ShowInterstitials() {
  host_.stopAllSounds();
  ShellState& st = host_.state();
  // With nothing loaded this only starts a load; if `adloaded` is set, I_loadedHandler calls this
  // method again once the advert is there.
  if (!loaded(AdUnit::Interstitial)) return LoadInterstitials();
  if (!st._isTaskCompletionStage) return InterstitialShow();
  // Leaves page 1 of the popup on screen for 2 seconds before the advert covers it.
  timers_.timeout(kTaskStageShowDelayMs, [this] { InterstitialShow(); });
}

void AdvertFlows::InterstitialShow() {
  ShellState& st = host_.state();
  if (Adverts* a = ads()) a->show(AdUnit::Interstitial);
  // The spacing counts from the moment of showing, not from the dismissal.
  st.numLastAdsSeenTime = static_cast<double>(host_.scheduler().wallClockMs());
  st.adloading = true;
  // The close page only over an advert still on screen: an advert dismissed within the 2 s, or
  // one that failed to show, has already closed the popup, and a close page opened after it
  // would stand over the game with nothing behind it.
  if (host_.levelLoaded())
    timers_.timeout(kClosePageDelayMs, [this] {
      if (host_.state().adloading) showAdPopUp(true, 2);
    });
}

void AdvertFlows::showAdPopUp(bool show, int page) {
  if (!show) return;
  // The popup is created on first use and then kept. If the library has no such clip, nothing is
  // shown and the next call tries again.
  if (!adload_) {
    adload_ = host_.libraryClip("AdLoadMc");
    if (!adload_) return;
    adload_->setName("adload");
  }
  host_.root().addChild(adload_);  // over every screen and panel
  adload_->setVisible(true);
  adload_->gotoAndStop(page);
  if (page == 1) {
    if (auto pros = adload_->findAs<MovieClip>("pros")) pros->gotoAndPlay(1);
  } else if (page == 2) {
    if (auto close = adload_->find("btnClose"))
      wires_.listen(*close, EventType::MouseDown, "adloadCloseFun", [this](Event&) { adloadCloseFun(); });
  }
}

// Reached from the close button and from the handlers that end an advert, so it may run twice for
// one advert.
void AdvertFlows::adloadCloseFun() {
  if (adload_) {
    adload_->setVisible(false);
    adload_->gotoAndStop(3);
  }
  ShellState& st = host_.state();
  if (!st._isTaskCompletionStage) return;
  // Cleared before the acknowledgement, so a second close finds no stage open and the task is
  // acknowledged once.
  st._isTaskCompletionStage = false;
  if (host_.levelLoaded()) host_.levelTaskAcknowledged();
}

void AdvertFlows::I_loadedHandler() {
  ShellState& st = host_.state();
  if (!st.adloaded) return;
  // Cleared before showing, so the reload that follows a dismissal does not put up another advert
  // unasked.
  st.adloaded = false;
  ShowInterstitials();
}

void AdvertFlows::I_errorHandler() {
  events_.logFullVideoRequestFailed();
  ShellState& st = host_.state();
  // Cleared before the level is started, since a level is held behind its cover while this is set.
  st.adloading = false;
  host_.displayToStartGame();
  if (host_.levelLoaded() && st._isTaskCompletionStage) adloadCloseFun();
}

// An advert that could not be shown ends its wait as a failed load does, but leaves a level in
// play as it is. Taking no step here would leave `adloading` set until some later advert ends:
// every level loaded meanwhile would be held hidden behind its cover with no advert on screen,
// and a task's stage would wait on a close page over nothing.
void AdvertFlows::I_failedToShowHandler() {
  ShellState& st = host_.state();
  st.adloading = false;
  host_.releaseHeldLevel();
  if (host_.levelLoaded() && st._isTaskCompletionStage) adloadCloseFun();
}

void AdvertFlows::I_openedHandler() {
  events_.logFullVideoSuccessEvent();
  host_.deActivate();
}

void AdvertFlows::I_closedHandler() {
  host_.continueFun();
  // Fetches the next advert right away, so that a later opportunity can find one loaded.
  LoadInterstitials();
  host_.state().adloading = false;
  host_.displayToStartGame();
  if (host_.levelLoaded() && host_.state()._isTaskCompletionStage) adloadCloseFun();
}

// ---- Rewarded ----------------------------------------------------------------------------

MovieClipPtr AdvertFlows::innerPanel(const char* container, const char* inner) const {
  auto holder = host_.economyPanel(container);
  return holder ? holder->findAs<MovieClip>(inner) : nullptr;
}

bool AdvertFlows::earnPanelShown() const {
  auto holder = host_.economyPanel("mcEarnCoins");
  return holder && holder->visible();
}

void AdvertFlows::earnWaiting(bool on) { waitingAnimation(innerPanel("mcEarnCoins", "mcEarnCoins"), on); }

void AdvertFlows::pageTwoWaiting(bool onlyShownContainers, bool on) {
  if (!host_.levelLoaded()) return;
  for (auto [container, inner] : {std::pair{"mcHintPuzzleContainer", "mcHintPuzzle"},
                                  std::pair{"mcSkipPuzzleContainer", "mcSkipPuzzle"}}) {
    auto holder = host_.economyPanel(container);
    auto panel = innerPanel(container, inner);
    // Only frame 2 of these panels takes part; on another frame the animation is left untouched.
    if (!panel || panel->currentFrame() != 2) continue;
    // Starting passes true and touches only panels in view. Stopping passes false, so a panel
    // hidden while the advert was loading is stopped too. `holder` cannot be null here, since
    // innerPanel found a panel inside it.
    if (onlyShownContainers && !holder->visible()) continue;
    waitingAnimation(panel, on);
  }
}

void AdvertFlows::displayIncentivizedAd() {
  // Set before the request, so that a failed load can answer the click with the adverts panel.
  host_.state().rewardbtnclk = true;
  ShowRewarded();
  if (earnPanelShown()) earnWaiting(true);
  pageTwoWaiting(true, true);
}

void AdvertFlows::displayIncentivizedAd1() {
  host_.state().rewardbtnclk = true;
  ShowRewarded1();
  earnWaiting(true);
}

void AdvertFlows::ShowRewarded() {
  if (loaded(AdUnit::Rewarded)) return ads()->show(AdUnit::Rewarded);
  // Set before the load starts; R_loadedHandler then shows the advert as soon as a rewarded unit
  // reports one.
  host_.state().IWantToSeeVideoNow = true;
  LoadRewarded();
}

void AdvertFlows::ShowRewarded1() {
  if (loaded(AdUnit::RewardedKey)) return ads()->show(AdUnit::RewardedKey);
  host_.state().IWantToSeeVideoNow = true;
  LoadRewarded1();
}

void AdvertFlows::LoadRewarded() {
  if (exists(AdUnit::Rewarded)) ads()->load(AdUnit::Rewarded);
}

void AdvertFlows::LoadRewarded1() {
  if (exists(AdUnit::RewardedKey)) ads()->load(AdUnit::RewardedKey);
}

void AdvertFlows::R_loadedHandler(AdUnit unit) {
  // The flag is one for both units: whichever reports an advert first shows it.
  ShellState& st = host_.state();
  if (!st.IWantToSeeVideoNow) return;
  if (loaded(unit)) ads()->show(unit);
  // One request shows one advert: the reload made after closing finds the flag cleared and stays
  // in the background.
  st.IWantToSeeVideoNow = false;
}

void AdvertFlows::R_errorHandler() {
  ShellState& st = host_.state();
  if (st.consent_showed && st.rewardbtnclk) {
    showAdsPanel();
    // Cleared with the panel, so further failed loads do not open it again until another click
    // sets the flag.
    st.rewardbtnclk = false;
  }
  earnWaiting(false);
}

// Stops the waiting animations and logs where the advert was asked for. The key unit returns early
// because it is requested through the earn panel alone and has event names of its own.
void AdvertFlows::R_openedHandler(AdUnit unit) {
  earnWaiting(false);
  if (unit == AdUnit::RewardedKey) {
    events_.logRewardKeyOpenedEvent("NoKey_Shop");
    events_.logRewardKeySuccessEvent();
    host_.deActivate();
    return;
  }
  ShellState& st = host_.state();
  if (host_.levelLoaded()) {
    // Frame 2 marks the panel the request came from. With HpuzzNo at 95491, ssst 8 logs the
    // special hint event, while ssst 11 logs the plain one.
    if (auto hint = innerPanel("mcHintPuzzleContainer", "mcHintPuzzle"); hint && hint->currentFrame() == 2) {
      waitingAnimation(hint, false);
      events_.logRewardVideoOpenedEvent(st.ssst <= 10 && st.HpuzzNo == kSpecialHintId ? "NoCoinPop_videoSpecialHint"
                                                                                       : "NoCoinPop_Hint");
    }
    if (auto skip = innerPanel("mcSkipPuzzleContainer", "mcSkipPuzzle"); skip && skip->currentFrame() == 2) {
      waitingAnimation(skip, false);
      events_.logRewardVideoOpenedEvent("NoCoinPop_Skip");
    }
  } else {
    events_.logRewardVideoOpenedEvent("NoCoin_Shop");
  }
  events_.logRewardVideoSuccessEvent();
  host_.deActivate();
}

// Undoes what the request and the opening did: the panel and animations go, the host continues,
// and the unit just used is loaded again. The other unit keeps whatever it has.
void AdvertFlows::R_closedHandler(AdUnit unit) {
  hideAdsPanel();
  earnWaiting(false);
  if (unit == AdUnit::Rewarded) pageTwoWaiting(false, false);
  host_.continueFun();
  if (unit == AdUnit::Rewarded) {
    LoadRewarded();
  } else {
    LoadRewarded1();
  }
}

void AdvertFlows::showAdsPanel() {
  auto panel = findClip(host_.root(), "adspanel");
  if (!panel) return;
  panel->setVisible(true);
  languageFrames(*panel, host_.state().Language, {"txt77", "txt78", "txt79", "test_btn.txt79"});
  if (auto close = panel->find("btnClose"))
    wires_.listen(*close, EventType::Click, "btnClose", [this](Event&) {
      host_.playSound("arrowsnd");
      hideAdsPanel();
    });
}

void AdvertFlows::hideAdsPanel() { setVisibleAt(host_.root(), "adspanel", false); }

// ---- Network -----------------------------------------------------------------------------

void AdvertFlows::onConnection(bool available) {
  ShellState& st = host_.state();
  if (!available) {
    st.isNetworkFailed = true;
    return;
  }
  // Only a return after a reported failure goes on from here; repeated reports of a working
  // connection do nothing.
  if (!st.isNetworkFailed) return;
  // An interstitial that is already loaded survives the outage, so a new one is requested only
  // when none is ready.
  if (ads() && !loaded(AdUnit::Interstitial)) LoadInterstitials();
  st.isNetworkFailed = false;
}

}  // namespace quorlin
