/*
 * Drives HeadlessAdverts on a hand-moved Scheduler, so the time of each advert and consent event
 * can be checked to the millisecond. A unit is created with its handlers, then loaded, then shown,
 * and the handlers write what happens into one list of texts that the tests compare in order. The
 * consent tests follow the same pattern with callbacks: request the update, load the form, show
 * it, and move the clock between the steps.
 */
#include "platform/headless/headless_adverts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorlin {
namespace {

class AdvertsTest : public ::testing::Test {
 protected:
  // Each handler copies the name, since the local one is gone by the time an event arrives, and
  // reaches the fixture's events through this.
  AdUnitHandlers recordingHandlers(AdUnit unit) {
    std::string name = adUnitName(unit);
    AdUnitHandlers h;
    h.loaded = [this, name] { events.push_back(name + " loaded"); };
    h.error = [this, name](AdLoadError e) {
      events.push_back(name + " error " + adLoadErrorName(e));
    };
    h.shown = [this, name] { events.push_back(name + " shown"); };
    h.failedToShow = [this, name] { events.push_back(name + " failed to show"); };
    h.dismissed = [this, name] { events.push_back(name + " dismissed"); };
    h.reward = [this, name] { events.push_back(name + " reward"); };
    return h;
  }
  // Only creates the units; a test still has to load one before it can show it.
  void createAll() {
    for (AdUnit u : {AdUnit::Interstitial, AdUnit::Rewarded, AdUnit::RewardedKey}) {
      ads.createUnit(u, "unit-id", recordingHandlers(u));
    }
  }

  // Must stay above ads, which is built from it: members are initialised in the order they are
  // declared.
  Scheduler clock;
  HeadlessAdverts ads{clock};
  std::vector<std::string> events;
};

TEST_F(AdvertsTest, InterstitialLoadsShowsAndClosesByItself) {
  createAll();
  EXPECT_FALSE(ads.isLoaded(AdUnit::Interstitial));
  ads.load(AdUnit::Interstitial);
  // 499 ms and then 1 ms more pin the fill to exactly 500 ms after load.
  clock.advance(499);
  EXPECT_TRUE(events.empty());
  clock.advance(1);
  EXPECT_TRUE(ads.isLoaded(AdUnit::Interstitial));
  ads.show(AdUnit::Interstitial);
  EXPECT_TRUE(events.size() == 1);  // shown arrives as an event, not inside show()
  // Moving the clock by zero runs what is already due, which is enough for the shown event.
  clock.advance(0);
  EXPECT_EQ(ads.showing(), AdUnit::Interstitial);
  // Showing uses up the fill, so the unit needs another load before its next show.
  EXPECT_FALSE(ads.isLoaded(AdUnit::Interstitial));
  clock.advance(2000);
  // The interstitial lasts 5 seconds: 2000 ms have passed, 3 seconds are left, and the next 3000
  // ms close it.
  EXPECT_DOUBLE_EQ(ads.secondsLeft(), 3);
  clock.advance(3000);
  EXPECT_FALSE(ads.showing());
  EXPECT_EQ(events, (std::vector<std::string>{"interstitial loaded", "interstitial shown",
                                              "interstitial dismissed"}));
  EXPECT_TRUE(ads.log().contains("create interstitial unit-id"));
}

TEST_F(AdvertsTest, RewardedPaysAtItsEndBeforeDismissal) {
  createAll();
  ads.load(AdUnit::RewardedKey);
  clock.advance(500);
  ads.show(AdUnit::RewardedKey);
  // 9999 ms and then 1 ms more put the end at exactly 10 seconds. Reward and dismissal both come
  // in that last millisecond, the reward first.
  clock.advance(9999);
  EXPECT_EQ(events.back(), "rewarded_key shown");
  clock.advance(1);
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded_key loaded", "rewarded_key shown",
                                              "rewarded_key reward",
                                              "rewarded_key dismissed"}));
}

TEST_F(AdvertsTest, RewardedClosedEarlyPaysNothing) {
  createAll();
  ads.load(AdUnit::Rewarded);
  clock.advance(500);
  ads.show(AdUnit::Rewarded);
  clock.advance(3000);
  ads.close();
  // Runs well past the 10 seconds after which the advert would have paid, so an end still
  // scheduled after close() would show up as a reward.
  clock.advance(60000);
  EXPECT_EQ(events.back(), "rewarded dismissed");
  EXPECT_EQ(std::count(events.begin(), events.end(), "rewarded reward"), 0);
}

TEST_F(AdvertsTest, LoadFailureSwitches) {
  struct Case {
    bool noFill, noNetwork;
    const char* expected;
  };
  // With both switches on, the missing network is the error reported.
  for (Case c : {Case{true, false, "rewarded error no fill"},
                 Case{false, true, "rewarded error no network"},
                 Case{true, true, "rewarded error no network"}}) {
    // Each case has its own clock and adverts, but the handlers still write to the fixture's list,
    // which is therefore emptied first.
    Scheduler s;
    HeadlessAdverts a{s};
    events.clear();
    a.createUnit(AdUnit::Rewarded, "r", recordingHandlers(AdUnit::Rewarded));
    a.setNoFill(c.noFill);
    a.setNoNetwork(c.noNetwork);
    a.load(AdUnit::Rewarded);
    // A failed load takes the same 500 ms to answer as a fill.
    s.advance(500);
    EXPECT_EQ(events, std::vector<std::string>{c.expected});
    EXPECT_FALSE(a.isLoaded(AdUnit::Rewarded));
    // Switched back, the next load fills.
    a.setNoFill(false);
    a.setNoNetwork(false);
    a.load(AdUnit::Rewarded);
    s.advance(500);
    EXPECT_TRUE(a.isLoaded(AdUnit::Rewarded));
  }
}

TEST_F(AdvertsTest, FailedToShowAndAdvertOverAdvert) {
  createAll();
  ads.load(AdUnit::Interstitial);
  ads.load(AdUnit::Rewarded);
  clock.advance(500);
  ads.setShowFails(true);
  ads.show(AdUnit::Interstitial);
  clock.advance(0);
  EXPECT_EQ(events.back(), "interstitial failed to show");
  EXPECT_FALSE(ads.showing());
  ads.setShowFails(false);
  // Loaded again, so that the second show does not depend on whether a failed one uses up the
  // fill.
  ads.load(AdUnit::Interstitial);
  clock.advance(500);
  // Both calls come before the clock moves: the first already blocks the second although its shown
  // event has not arrived.
  ads.show(AdUnit::Interstitial);
  ads.show(AdUnit::Rewarded);  // one advert at a time
  clock.advance(0);
  EXPECT_EQ(events.back(), "rewarded failed to show");
}

TEST_F(AdvertsTest, UnitsThatDoNotExistDoNothing) {
  // No unit has been created yet, so load and show are ignored without even an error event.
  ads.load(AdUnit::Interstitial);
  ads.show(AdUnit::Interstitial);
  clock.advance(60000);
  EXPECT_TRUE(events.empty());
  // With adverts unsupported, createUnit makes no unit.
  ads.setSupported(false);
  createAll();
  EXPECT_FALSE(ads.exists(AdUnit::Rewarded));
  // A unit is created once.
  HeadlessAdverts again{clock};
  again.createUnit(AdUnit::Rewarded, "first", {});
  again.createUnit(AdUnit::Rewarded, "second", {});
  EXPECT_EQ(again.log().entries(), std::vector<std::string>{"create rewarded first"});
}

// The update and the form each answer within 300 ms, and the shown form is dismissed within 2000
// ms, which turns Required into Obtained.
TEST_F(AdvertsTest, ConsentRequiredFormShownAndDismissed) {
  bool updated = false, formLoaded = false, dismissed = false;
  EXPECT_EQ(ads.consentStatus(), ConsentStatus::Unknown);
  ads.requestConsentInfoUpdate([&] { updated = true; }, [](const std::string&) { FAIL(); });
  clock.advance(300);
  ASSERT_TRUE(updated);
  EXPECT_EQ(ads.consentStatus(), ConsentStatus::Required);
  EXPECT_TRUE(ads.consentFormAvailable());
  ads.loadConsentForm([&] { formLoaded = true; }, [](const std::string&) { FAIL(); });
  clock.advance(300);
  ASSERT_TRUE(formLoaded);
  ads.showConsentForm([&] { dismissed = true; });
  clock.advance(2000);
  EXPECT_TRUE(dismissed);
  EXPECT_EQ(ads.consentStatus(), ConsentStatus::Obtained);
  // The next run's update keeps it obtained.
  ads.requestConsentInfoUpdate([] {}, nullptr);
  clock.advance(300);
  EXPECT_EQ(ads.consentStatus(), ConsentStatus::Obtained);
}

TEST_F(AdvertsTest, ConsentAnswersAndFailures) {
  ads.setConsentAnswer(ConsentStatus::NotRequired, false);
  ads.requestConsentInfoUpdate([] {}, nullptr);
  clock.advance(300);
  EXPECT_EQ(ads.consentStatus(), ConsentStatus::NotRequired);
  EXPECT_FALSE(ads.consentFormAvailable());

  std::vector<std::string> got;
  ads.setConsentFails(true);
  ads.requestConsentInfoUpdate([&] { got.push_back("updated"); },
                               [&](const std::string&) { got.push_back("update failed"); });
  ads.loadConsentForm([&] { got.push_back("loaded"); },
                      [&](const std::string&) { got.push_back("form failed"); });
  clock.advance(300);
  // Both requests were waiting when the clock moved, and their failures arrive in the order of the
  // calls.
  EXPECT_EQ(got, (std::vector<std::string>{"update failed", "form failed"}));
  bool dismissed = false;
  ads.showConsentForm([&] { dismissed = true; });  // no form loaded: nothing shows
  clock.advance(5000);
  EXPECT_FALSE(dismissed);
}

}  // namespace
}  // namespace quorlin
