// Adverts and their consent step: the consent information update and form at start-up and from
// the settings, the three units (an interstitial, a general and a key rewarded unit) created
// once per run after consent has answered, the interstitial opportunity at level entry and task
// completion with its 5-minute spacing and the advert popup `adload` that frames it inside a
// level, the rewarded flows with the callers' waiting animations and the advert-not-available
// panel `adspanel`, and the network monitor's reload of the interstitial.
//
// When no consent could be asked for (the information update failed, a required consent has no
// form, or the form would not load) the adverts start all the same, but serve only
// non-personalised adverts.
#pragma once

#include <memory>

#include "platform/adverts.h"
#include "runtime/event.h"
#include "runtime/movie_clip.h"
#include "runtime/scheduler.h"

namespace quorlin {

class ServicesHost;
class AnalyticsEvents;

class AdvertFlows {
 public:
  AdvertFlows(ServicesHost& host, AnalyticsEvents& events);

  // Start-up: the platform set up (frame "admob"), then the consent step (frame "promote").
  void InitAdverts();
  void consentInformation_checked();
  // Once per run: initialises the platform, creates and loads the three units.
  void adintialize(AdRequests requests);
  // The consent form again (settings `Adprivacy`, `adspanel.test_btn`).
  void ShowFun();

  // The interstitial opportunity (loading page, task completion) and its due test; with
  // `awaitLoad`, an advert the rule asks for is shown as soon as the unit has loaded.
  void TaskcompletedFun();
  void funCheckToShowInterstitialAds(bool awaitLoad = false);
  void LoadInterstitials();
  void ShowInterstitials();
  void InterstitialShow();
  void showAdPopUp(bool show = true, int page = 1);
  void adloadCloseFun();

  // Rewarded adverts: the general unit, and the key unit of the earn panel's keys tab.
  void displayIncentivizedAd();
  void displayIncentivizedAd1();
  void ShowRewarded();
  void ShowRewarded1();
  void LoadRewarded();
  void LoadRewarded1();

  void onConnection(bool available);

  // The advert popup; null before its first use.
  const MovieClipPtr& adload() const { return adload_; }

 private:
  Adverts* ads() const;
  bool loaded(AdUnit unit) const;
  bool exists(AdUnit unit) const;
  void formDismissedHandler();
  void loadAndShowForm(bool fromSettings);
  void initialiseUnits();

  void I_loadedHandler();
  void I_errorHandler();
  void I_failedToShowHandler();
  void I_openedHandler();
  void I_closedHandler();
  void R_loadedHandler(AdUnit unit);
  void R_errorHandler();
  void R_openedHandler(AdUnit unit);
  void R_closedHandler(AdUnit unit);

  // A panel's waiting animation `pros1`: started (shown, played from frame 2) or stopped
  // (hidden, frame 1). The inner panel of a spend panel, when its container exists.
  MovieClipPtr innerPanel(const char* container, const char* inner) const;
  bool earnPanelShown() const;
  void earnWaiting(bool on);
  void pageTwoWaiting(bool onlyShownContainers, bool on);
  void showAdsPanel();
  void hideAdsPanel();

  ServicesHost& host_;
  AnalyticsEvents& events_;
  TimerScope timers_;
  ListenerScope wires_;
  MovieClipPtr adload_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Starts or stops a panel's waiting animation `pros1`.
void waitingAnimation(const MovieClipPtr& panel, bool on);

}  // namespace quorlin
