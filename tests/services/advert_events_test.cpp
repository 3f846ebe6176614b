// What each advert event does, in order: the interstitial's showing and dismissal, the advert
// popup's pages, the rewarded units' errors and dismissals with the waiting animations they stop,
// the shared wish to see an advert, the consent form that hides the not-available panel, and the
// network monitor while an interstitial is loaded.
#include "services/services_fixture.h"

namespace quorlin::testing {
namespace {

using AdvertEvents = ServicesTest;

const std::string kRequest = "INTERSTITIAL_AD-REQUEST ITEM_ID=INTERSTITIAL_AD CONTENT_TYPE=INTERSTITIAL_AD_REQUEST";
const std::string kShown = "INTERSTITIAL_AD-SUCCESS ITEM_ID=INTERSTITIAL_AD CONTENT_TYPE=INTERSTITIAL_AD_SUCCESS";

// A level entry with a loaded, due interstitial: every sound stops, the advert shows, is logged
// and pauses the app; its dismissal resumes play, requests the next one and shows the level.
TEST_F(AdvertEvents, AnInterstitialStopsTheSoundsPausesTheAppAndItsDismissalRequestsTheNextOne) {
  services.adverts.adintialize(AdRequests::Personalised);
  EXPECT_EQ(host.logged(), std::vector<std::string>{kRequest});  // the first load is logged too
  host.wait(1000);
  host.st.ssst = 2;
  host.steps.clear();
  host.events.clear();
  services.adverts.TaskcompletedFun();
  host.wait(0);
  ASSERT_EQ(host.ads.showing(), AdUnit::Interstitial);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"stopAllSounds", "deActivate"}));
  EXPECT_EQ(host.logged(), std::vector<std::string>{kShown});
  EXPECT_TRUE(host.st.adloading);
  EXPECT_FALSE(services.adverts.adload()) << "no popup without a level";
  host.ads.close();
  host.wait(0);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"stopAllSounds", "deActivate", "continueFun", "displayToStartGame"}));
  EXPECT_EQ(host.logged(), (std::vector<std::string>{kShown, kRequest}));
  EXPECT_FALSE(host.st.adloading);
  EXPECT_EQ(host.ads.log().count("load interstitial"), 2u);
}

// The reload after a dismissal fails: it is logged, nothing more is requested, the advert is no
// longer counted as on screen, so the next level that loads is not held behind its cover.
TEST_F(AdvertEvents, AnInterstitialLoadErrorEndsTheAdvertsHoldOnTheLevel) {
  const std::string failed = "INTERSTITIAL_AD-FAIL ITEM_ID=INTERSTITIAL_AD CONTENT_TYPE=INTERSTITIAL_AD_FAILED";
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(1000);
  host.st.ssst = 2;
  services.adverts.TaskcompletedFun();
  host.wait(0);
  ASSERT_EQ(host.ads.showing(), AdUnit::Interstitial);
  host.ads.setNoFill(true);
  host.ads.close();
  host.wait(1000);  // dismissed; its reload has failed
  EXPECT_EQ(host.logged().back(), failed);
  EXPECT_FALSE(host.st.adloading);
  EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "displayToStartGame"), 2) << "dismissal, then error";
  EXPECT_EQ(host.ads.log().count("load interstitial"), 2u) << "no new request after the error";
}

// The popup's waiting page plays its animation from frame 1; its close button ends the task
// stage on pointer-down, silently, and leaves the popup hidden on its rest page.
TEST_F(AdvertEvents, ThePopupsCloseButtonEndsTheTaskStageWithoutASound) {
  host.st.consent_showed = true;
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(1000);
  host.loaded = true;
  host.st.ssst = 1;
  host.steps.clear();
  services.adverts.TaskcompletedFun();
  const MovieClipPtr popup = services.adverts.adload();
  ASSERT_TRUE(popup);
  const auto pros = std::dynamic_pointer_cast<MovieClip>(popup->find("pros"));
  ASSERT_TRUE(pros);
  EXPECT_EQ(pros->currentFrame(), 1);
  EXPECT_TRUE(pros->isPlaying());
  host.wait(4000);  // the advert at 2 s, its close page at 4 s
  ASSERT_EQ(popup->currentFrame(), 2);
  const auto close = popup->find("btnClose");
  ASSERT_TRUE(close);
  Event press(EventType::MouseDown, true);  // a tap on it
  close->dispatchEvent(press);
  EXPECT_FALSE(popup->visible());
  EXPECT_EQ(popup->currentFrame(), 3);
  EXPECT_FALSE(host.st._isTaskCompletionStage);
  EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "funActionTaskCompleted"), 1);
  for (const std::string& step : host.steps) EXPECT_EQ(step.rfind("sound ", 0), std::string::npos) << step;
  // The advert's own dismissal later acknowledges nothing more.
  host.ads.close();
  host.wait(0);
  EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "funActionTaskCompleted"), 1);
}

// A failed rewarded load stops the general unit's animations: the earn panel's, and in a level
// those of the spend panels resting on page 2 whether their containers are shown or not. The
// key unit's failure stops the earn panel's animation only.
TEST_F(AdvertEvents, ARewardedErrorStopsTheWaitingAnimationsOfItsUnit) {
  for (AdUnit unit : {AdUnit::Rewarded, AdUnit::RewardedKey}) {
    SCOPED_TRACE(adUnitName(unit));
    FakeHost h;
    GameServices s(h);
    h.loaded = true;
    h.ads.setNoFill(true);
    s.adverts.adintialize(AdRequests::Personalised);
    h.wait(600);
    auto hint = h.addPanel("mcHintPuzzleContainer", "mcHintPuzzle", 2, /*shown=*/false);
    auto skip = h.addPanel("mcSkipPuzzleContainer", "mcSkipPuzzle", 2);
    auto earn = h.addPanel("mcEarnCoins", "mcEarnCoins", 1);
    if (unit == AdUnit::Rewarded)
      s.adverts.displayIncentivizedAd();
    else
      s.adverts.displayIncentivizedAd1();
    EXPECT_TRUE(earn->find("pros1")->visible());
    EXPECT_FALSE(hint->find("pros1")->visible()) << "a hidden container's animation is not started";
    EXPECT_EQ(skip->find("pros1")->visible(), unit == AdUnit::Rewarded);
    waitingAnimation(hint, true);
    waitingAnimation(skip, true);
    h.wait(600);
    EXPECT_FALSE(earn->find("pros1")->visible());
    EXPECT_EQ(hint->find("pros1")->visible(), unit == AdUnit::RewardedKey);
    EXPECT_EQ(skip->find("pros1")->visible(), unit == AdUnit::RewardedKey);
  }
}

// A dismissed rewarded advert hides the not-available panel, resumes play and requests its
// unit's next advert; the key unit stops only the earn panel's animation.
TEST_F(AdvertEvents, ADismissedRewardedAdvertHidesTheNotAvailablePanelAndReloadsItsUnit) {
  for (AdUnit unit : {AdUnit::Rewarded, AdUnit::RewardedKey}) {
    SCOPED_TRACE(adUnitName(unit));
    FakeHost h;
    GameServices s(h);
    h.loaded = true;
    s.adverts.adintialize(AdRequests::Personalised);
    h.wait(600);
    auto skip = h.addPanel("mcSkipPuzzleContainer", "mcSkipPuzzle", 2, /*shown=*/false);
    if (unit == AdUnit::Rewarded)
      s.adverts.displayIncentivizedAd();
    else
      s.adverts.displayIncentivizedAd1();
    h.wait(0);
    ASSERT_EQ(h.ads.showing(), unit);
    h.rootClip->find("adspanel")->setVisible(true);
    waitingAnimation(skip, true);
    h.steps.clear();
    const std::string load = std::string("load ") + adUnitName(unit);
    const std::size_t loads = h.ads.log().count(load);
    h.ads.close();
    h.wait(0);
    EXPECT_FALSE(h.rootClip->find("adspanel")->visible());
    EXPECT_EQ(skip->find("pros1")->visible(), unit == AdUnit::RewardedKey);
    EXPECT_TRUE(h.asked("continueFun"));
    EXPECT_EQ(h.ads.log().count(load), loads + 1);
  }
}

// The source of a general advert does not depend on the hint panel's container being shown.
TEST_F(AdvertEvents, AHintPanelOnItsSecondPageBehindAHiddenContainerStillNamesTheSource) {
  host.loaded = true;
  host.st.ssst = 4;
  host.addPanel("mcHintPuzzleContainer", "mcHintPuzzle", 2, /*shown=*/false);
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(600);
  host.events.clear();
  services.adverts.displayIncentivizedAd();
  host.wait(0);
  EXPECT_EQ(host.logged(), (std::vector<std::string>{
                               "REWARDED_AD_OPEN ITEM_ID=NoCoinPop_Hint CONTENT_TYPE=REWARD_AD_OPEN",
                               "REWARDED_AD-SUCCESS ITEM_ID=REWARD_AD CONTENT_TYPE=REWARD_AD_SUCCESS"}));
}

// The keys tab asks while its unit is not loaded and the general unit loads first: the general
// unit's advert shows, logged as a general advert, and the key unit's later load shows nothing.
TEST_F(AdvertEvents, TheWishToSeeAnAdvertIsSharedByBothRewardedUnits) {
  host.ads.setNoFill(true);
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(600);  // every first load failed
  host.ads.setNoFill(false);
  services.adverts.LoadRewarded();
  host.wait(100);
  host.events.clear();
  services.adverts.displayIncentivizedAd1();
  EXPECT_TRUE(host.st.IWantToSeeVideoNow);
  host.wait(420);  // the general unit has loaded, the key unit not yet
  ASSERT_EQ(host.ads.showing(), AdUnit::Rewarded);
  EXPECT_FALSE(host.st.IWantToSeeVideoNow);
  host.wait(200);
  EXPECT_TRUE(host.ads.isLoaded(AdUnit::RewardedKey));
  EXPECT_EQ(host.ads.showing(), AdUnit::Rewarded);
  EXPECT_EQ(host.logged(), (std::vector<std::string>{
                               "REWARDED_AD_OPEN ITEM_ID=NoCoin_Shop CONTENT_TYPE=REWARD_AD_OPEN",
                               "REWARDED_AD-SUCCESS ITEM_ID=REWARD_AD CONTENT_TYPE=REWARD_AD_SUCCESS"}));
  host.wait(10000);
  EXPECT_TRUE(host.asked("doWatchVideoAction"));
}

// Asking once is remembered past a watched advert: the reload after its dismissal fails and,
// with consent recorded, the not-available panel opens.
TEST_F(AdvertEvents, ALaterRewardedLoadErrorStillOpensTheNotAvailablePanel) {
  host.st.consent_showed = true;
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(600);
  services.adverts.displayIncentivizedAd();
  host.wait(0);
  ASSERT_EQ(host.ads.showing(), AdUnit::Rewarded);
  EXPECT_TRUE(host.st.rewardbtnclk);
  host.ads.setNoFill(true);
  host.wait(11000);  // watched to its end, dismissed, its reload failed
  EXPECT_FALSE(host.ads.showing());
  EXPECT_TRUE(host.rootClip->find("adspanel")->visible());
  EXPECT_FALSE(host.st.rewardbtnclk);
}

// The consent form opened again and dismissed records consent and hides the not-available
// panel it was opened from.
TEST_F(AdvertEvents, TheConsentFormDismissedFromTheNotAvailablePanelHidesIt) {
  services.adverts.adintialize(AdRequests::Personalised);
  host.rootClip->find("adspanel")->setVisible(true);
  services.adverts.ShowFun();
  EXPECT_TRUE(host.rootClip->find("consentrtpopup")->visible());
  host.wait(5000);
  EXPECT_FALSE(host.rootClip->find("consentrtpopup")->visible());
  EXPECT_FALSE(host.rootClip->find("adspanel")->visible());
  EXPECT_TRUE(host.st.consent_showed);
  EXPECT_TRUE(host.save.object()->get("consent_showed").toBoolean());
  EXPECT_EQ(host.ads.log().count("consent update"), 0u) << "no new information update";
}

TEST_F(AdvertEvents, TheNetworksReturnWithAnInterstitialLoadedRequestsNothing) {
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(600);
  ASSERT_TRUE(host.ads.isLoaded(AdUnit::Interstitial));
  services.adverts.onConnection(false);
  services.adverts.onConnection(true);
  EXPECT_EQ(host.ads.log().count("load interstitial"), 1u);
  EXPECT_FALSE(host.st.isNetworkFailed);
}

}  // namespace
}  // namespace quorlin::testing
