// The advert flows: the consent answers and the one initialisation, the interstitial's spacing
// and its task stage, the rewarded sources logged and the advert-not-available panel.
#include "services/services_fixture.h"

namespace quorlin::testing {
namespace {

using Adverts = ServicesTest;

TEST_F(Adverts, EachConsentAnswerInitialisesTheAdvertsOnceAndOnlyAGivenConsentIsRemembered) {
  struct Case {
    const char* name;
    ConsentStatus status;
    bool form;
    bool fails;
    AdRequests want;
    bool consent;
  } cases[] = {{"obtained", ConsentStatus::Obtained, false, false, AdRequests::Personalised, true},
               {"form dismissed", ConsentStatus::Required, true, false, AdRequests::Personalised, true},
               {"not required", ConsentStatus::NotRequired, false, false, AdRequests::Personalised, false},
               {"required, no form", ConsentStatus::Required, false, false, AdRequests::NonPersonalised, false},
               {"update failed", ConsentStatus::Required, true, true, AdRequests::NonPersonalised, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeHost h;
    GameServices s(h);
    h.ads.setConsentAnswer(c.status, c.form);
    h.ads.setConsentFails(c.fails);
    s.adverts.consentInformation_checked();
    h.wait(5000);
    ASSERT_TRUE(h.ads.requests());
    EXPECT_EQ(*h.ads.requests(), c.want);
    EXPECT_TRUE(h.st.s);
    EXPECT_EQ(h.st.consent_showed, c.consent);
    EXPECT_EQ(h.save.object()->get("consent_showed").toBoolean(), c.consent);
    for (AdUnit unit : {AdUnit::Interstitial, AdUnit::Rewarded, AdUnit::RewardedKey}) EXPECT_TRUE(h.ads.exists(unit));
    // The form again from the settings creates nothing twice.
    s.adverts.ShowFun();
    h.wait(5000);
    EXPECT_EQ(h.ads.log().count("create interstitial " + h.st.videoads), 1u);
    // Its waiting popup hides once the form has loaded; with no form it waits for its animation.
    EXPECT_EQ(h.rootClip->find("consentrtpopup")->visible(), !c.form || c.fails);
  }
}

TEST_F(Adverts, AnInterstitialIsDueFirstAndThenOnlyFiveMinutesAfterTheLastShowing) {
  host.st.consent_showed = true;
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(1000);
  host.st.ssst = 2;
  services.adverts.TaskcompletedFun();  // a level entry: shown at once
  host.wait(100);
  EXPECT_EQ(host.ads.showing(), AdUnit::Interstitial);
  EXPECT_TRUE(host.st.adloading);
  const double shownAt = host.st.numLastAdsSeenTime;
  EXPECT_EQ(shownAt, static_cast<double>(host.clock.wallClockMs()) - 100);
  host.wait(6000);  // dismissed by itself; the next one is requested
  EXPECT_FALSE(host.st.adloading);
  EXPECT_TRUE(host.asked("continueFun"));
  // Just before the bound nothing shows; at exactly five minutes after the showing it does.
  host.clock.advance(shownAt + 300000 - 1 - static_cast<double>(host.clock.wallClockMs()));
  services.adverts.TaskcompletedFun();
  host.wait(0);
  EXPECT_FALSE(host.ads.showing());
  host.wait(1);
  services.adverts.TaskcompletedFun();
  host.wait(10);
  EXPECT_EQ(host.ads.showing(), AdUnit::Interstitial);
}

TEST_F(Adverts, ATaskStageShowsThePopupThenTheAdvertThenItsClosePageAndAcknowledgesTheTaskAtTheEnd) {
  host.st.consent_showed = true;
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(1000);
  host.loaded = true;
  host.st.ssst = 1;
  services.adverts.TaskcompletedFun();
  ASSERT_TRUE(services.adverts.adload());
  EXPECT_EQ(services.adverts.adload()->currentFrame(), 1);
  EXPECT_TRUE(host.st._isTaskCompletionStage);
  host.wait(1999);
  EXPECT_FALSE(host.ads.showing());
  host.wait(1);
  EXPECT_EQ(host.ads.showing(), AdUnit::Interstitial);
  host.wait(2000);
  EXPECT_EQ(services.adverts.adload()->currentFrame(), 2);
  EXPECT_FALSE(host.asked("funActionTaskCompleted"));
  host.wait(3100);
  EXPECT_FALSE(services.adverts.adload()->visible());
  EXPECT_EQ(services.adverts.adload()->currentFrame(), 3);
  EXPECT_TRUE(host.asked("funActionTaskCompleted"));
  EXPECT_FALSE(host.st._isTaskCompletionStage);
}

TEST_F(Adverts, AnAdvertThatFailsEndsTheTaskStageOnce) {
  // A failed load shows the level's game scene again, as a dismissal does; an advert that fails
  // to show starts only a level held for it and leaves a level in play as it is.
  struct Case {
    const char* name;
    bool showFails;  // else the load fails for want of a network
    const char* levelStep;
    std::vector<std::string> logged;
  } cases[] = {{"fails to show", true, "releaseHeldLevel", {}},
               {"no network", false, "displayToStartGame",
                {"INTERSTITIAL_AD-FAIL ITEM_ID=INTERSTITIAL_AD CONTENT_TYPE=INTERSTITIAL_AD_FAILED"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeHost h;
    GameServices s(h);
    h.st.consent_showed = true;
    h.ads.setShowFails(c.showFails);
    h.ads.setNoNetwork(!c.showFails);
    s.adverts.adintialize(AdRequests::Personalised);
    h.wait(1000);  // loaded, or its load failed
    h.loaded = true;
    h.st.ssst = 2;
    h.steps.clear();
    h.events.clear();
    s.adverts.TaskcompletedFun();
    ASSERT_TRUE(h.st._isTaskCompletionStage);
    h.wait(3000);  // a showing 2000 ms into the stage; a load answered after 500 ms
    EXPECT_FALSE(h.st._isTaskCompletionStage);
    EXPECT_FALSE(h.st.adloading);
    std::vector<std::string> levelSteps;
    for (const std::string& step : h.steps)
      if (step == "displayToStartGame" || step == "releaseHeldLevel") levelSteps.push_back(step);
    EXPECT_EQ(levelSteps, std::vector<std::string>{c.levelStep});
    EXPECT_FALSE(h.asked("deActivate"));
    // No close page after the stage has ended, and one acknowledgement only.
    h.wait(5000);
    EXPECT_FALSE(s.adverts.adload()->visible());
    EXPECT_EQ(std::count(h.steps.begin(), h.steps.end(), "funActionTaskCompleted"), 1);
    std::vector<std::string> fails;
    for (const std::string& e : h.logged())
      if (e.find("FAIL") != std::string::npos) fails.push_back(e);
    EXPECT_EQ(fails, c.logged);
  }
}

TEST_F(Adverts, TheClosePageFollowsTwoSecondsAfterAShowingOnlyWhileTheAdvertIsUp) {
  // A level entry finds the interstitial not loaded; it loads once the level is in play and
  // shows then: its close page opens under it 2 s later. An advert dismissed sooner leaves no
  // close page behind it.
  for (bool closedSooner : {false, true}) {
    SCOPED_TRACE(closedSooner);
    FakeHost h;
    GameServices s(h);
    h.st.consent_showed = true;
    h.st.ssst = 3;
    s.adverts.adintialize(AdRequests::Personalised);
    s.adverts.TaskcompletedFun();  // the entry, before the first load has answered
    EXPECT_TRUE(h.st.adloaded);
    EXPECT_FALSE(s.adverts.adload());
    h.loaded = true;
    h.wait(1000);
    ASSERT_EQ(h.ads.showing(), AdUnit::Interstitial);
    EXPECT_FALSE(h.st.adloaded);
    EXPECT_FALSE(h.st._isTaskCompletionStage);
    const double shownAt = h.st.numLastAdsSeenTime;
    h.clock.advance(shownAt + 2000 - 1 - static_cast<double>(h.clock.wallClockMs()));
    EXPECT_FALSE(s.adverts.adload());
    if (closedSooner) h.ads.close();
    h.wait(1);
    ASSERT_EQ(s.adverts.adload() != nullptr, !closedSooner);
    if (!closedSooner) {
      EXPECT_TRUE(s.adverts.adload()->visible());
      EXPECT_EQ(s.adverts.adload()->currentFrame(), 2);
    }
  }
}

TEST_F(Adverts, WithoutConsentOrUnitsATaskGoesOnAtOnce) {
  host.loaded = true;
  services.adverts.TaskcompletedFun();  // no unit yet, consent not given
  EXPECT_EQ(host.steps, std::vector<std::string>{"funActionTaskCompleted"});
  EXPECT_FALSE(services.adverts.adload());
  host.steps.clear();
  host.st.consent_showed = true;
  services.adverts.TaskcompletedFun();  // consent but no unit: the stage ends through the popup
  EXPECT_TRUE(host.asked("funActionTaskCompleted"));
  EXPECT_FALSE(host.st._isTaskCompletionStage);
}

TEST_F(Adverts, TheEntryOfLevelOneLeavesNoInterstitialWaitingForItsLoad) {
  host.st.consent_showed = true;
  services.adverts.adintialize(AdRequests::Personalised);
  host.st.ssst = 1;
  services.adverts.TaskcompletedFun();  // not loaded yet
  EXPECT_FALSE(host.st.adloaded);
  host.wait(1000);
  EXPECT_FALSE(host.ads.showing());
}

// A task completed within five minutes of a showing, while the next advert is still loading: the
// task is acknowledged at once and no advert follows when the load ends.
TEST_F(Adverts, ATaskRefusedByTheSpacingWhileTheUnitLoadsShowsNoAdvertWhenItHasLoaded) {
  host.st.consent_showed = true;
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(1000);
  host.st.ssst = 2;
  services.adverts.TaskcompletedFun();  // an entry: shown at once
  ASSERT_EQ(host.ads.showing(), AdUnit::Interstitial);
  host.ads.close();  // dismissed: the next one is requested
  host.loaded = true;
  host.steps.clear();
  services.adverts.TaskcompletedFun();
  EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "funActionTaskCompleted"), 1);
  EXPECT_FALSE(host.st.adloaded);
  EXPECT_FALSE(host.st._isTaskCompletionStage);
  host.wait(1000);  // loaded
  EXPECT_FALSE(host.ads.showing());
  EXPECT_TRUE(host.ads.isLoaded(AdUnit::Interstitial));
}

TEST_F(Adverts, ARewardedAdvertLogsItsSourcesThenItsSuccessAndPays) {
  struct Case {
    const char* name;
    bool level;
    int hintPage, skipPage;
    int ssst, hint;
    std::vector<std::string> want;
  } cases[] = {
      {"shop", false, 1, 1, 1, 0,
       {"REWARDED_AD_OPEN ITEM_ID=NoCoin_Shop CONTENT_TYPE=REWARD_AD_OPEN",
        "REWARDED_AD-SUCCESS ITEM_ID=REWARD_AD CONTENT_TYPE=REWARD_AD_SUCCESS"}},
      {"earn panel in a level", true, 1, 1, 3, 0, {"REWARDED_AD-SUCCESS ITEM_ID=REWARD_AD CONTENT_TYPE=REWARD_AD_SUCCESS"}},
      {"both not-enough pages", true, 2, 2, 3, 0,
       {"REWARDED_AD_OPEN ITEM_ID=NoCoinPop_Hint CONTENT_TYPE=REWARD_AD_OPEN",
        "REWARDED_AD_OPEN ITEM_ID=NoCoinPop_Skip CONTENT_TYPE=REWARD_AD_OPEN",
        "REWARDED_AD-SUCCESS ITEM_ID=REWARD_AD CONTENT_TYPE=REWARD_AD_SUCCESS"}},
      {"special hint at level 10", true, 2, 1, 10, 95491,
       {"REWARDED_AD_OPEN ITEM_ID=NoCoinPop_videoSpecialHint CONTENT_TYPE=REWARD_AD_OPEN",
        "REWARDED_AD-SUCCESS ITEM_ID=REWARD_AD CONTENT_TYPE=REWARD_AD_SUCCESS"}},
      {"special hint id at level 11", true, 2, 1, 11, 95491,
       {"REWARDED_AD_OPEN ITEM_ID=NoCoinPop_Hint CONTENT_TYPE=REWARD_AD_OPEN",
        "REWARDED_AD-SUCCESS ITEM_ID=REWARD_AD CONTENT_TYPE=REWARD_AD_SUCCESS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeHost h;
    GameServices s(h);
    h.loaded = c.level;
    h.st.ssst = c.ssst;
    h.st.HpuzzNo = c.hint;
    auto hint = h.addPanel("mcHintPuzzleContainer", "mcHintPuzzle", c.hintPage);
    h.addPanel("mcSkipPuzzleContainer", "mcSkipPuzzle", c.skipPage);
    auto earn = h.addPanel("mcEarnCoins", "mcEarnCoins", 1);
    s.adverts.adintialize(AdRequests::Personalised);
    h.events.clear();
    s.adverts.displayIncentivizedAd();
    EXPECT_TRUE(earn->find("pros1")->visible());  // waits while the advert loads
    EXPECT_EQ(hint->find("pros1")->visible(), c.level && c.hintPage == 2);
    h.wait(600);
    EXPECT_FALSE(earn->find("pros1")->visible());
    EXPECT_EQ(h.logged(), c.want);
    EXPECT_TRUE(h.asked("deActivate"));
    h.wait(10000);
    EXPECT_TRUE(h.asked("doWatchVideoAction"));
    EXPECT_TRUE(h.asked("continueFun"));
  }
}

TEST_F(Adverts, TheKeyUnitLogsItsOwnEvents) {
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(600);
  host.events.clear();
  services.adverts.displayIncentivizedAd1();
  host.wait(10);
  EXPECT_EQ(host.logged(), (std::vector<std::string>{
                               "REWARDED_AD_KEY ITEM_ID=NoKey_Shop CONTENT_TYPE=REWARDED_AD_KEY",
                               "REWARDED_AD_KEY-SUCCESS ITEM_ID=REWARD_AD CONTENT_TYPE=REWARDED_AD_KEY-SUCCESS"}));
}

TEST_F(Adverts, AFailedRewardedLoadOpensTheNotAvailablePanelOnlyWhenAskedWithConsent) {
  for (bool consent : {false, true}) {
    SCOPED_TRACE(consent);
    FakeHost h;
    GameServices s(h);
    h.st.consent_showed = consent;
    h.ads.setNoFill(true);
    s.adverts.adintialize(AdRequests::Personalised);
    h.wait(600);  // the first loads fail before anyone asked: no panel
    EXPECT_FALSE(h.rootClip->find("adspanel")->visible());
    s.adverts.displayIncentivizedAd();
    h.wait(600);
    EXPECT_EQ(h.rootClip->find("adspanel")->visible(), consent);
    EXPECT_EQ(h.st.rewardbtnclk, !consent);
    EXPECT_TRUE(h.st.IWantToSeeVideoNow);  // the next advert either unit loads shows at once
  }
}

TEST_F(Adverts, TheNetworksReturnReloadsAMissingInterstitialOnce) {
  services.adverts.adintialize(AdRequests::Personalised);
  host.ads.setNoNetwork(true);
  host.wait(600);
  const std::size_t loads = host.ads.log().count("load interstitial");
  services.adverts.onConnection(true);  // the first report changes nothing
  EXPECT_EQ(host.ads.log().count("load interstitial"), loads);
  services.adverts.onConnection(false);
  EXPECT_TRUE(host.st.isNetworkFailed);
  services.adverts.onConnection(true);
  EXPECT_EQ(host.ads.log().count("load interstitial"), loads + 1);
  EXPECT_FALSE(host.st.isNetworkFailed);
}

}  // namespace
}  // namespace quorlin::testing
