// The interstitial opportunities at a level's entry and at a completed task, at the states the
// advert flows' own tests leave: no interstitial unit at all, a unit still loading with consent
// recorded, and level 1's entry with a loaded unit.
#include "services/services_fixture.h"

namespace quorlin::testing {
namespace {

using Opportunities = ServicesTest;

// Without an interstitial unit a task is acknowledged at once and nothing else is asked of the
// shell, the music included; an entry asks nothing at all, with or without consent.
TEST_F(Opportunities, WithoutAUnitATaskGoesOnAtOnceAndAnEntryDoesNothing) {
  for (bool consent : {false, true})
    for (bool task : {false, true}) {
      SCOPED_TRACE(std::string(consent ? "consent" : "no consent") + (task ? ", task" : ", entry"));
      FakeHost h;
      GameServices s(h);
      h.st.consent_showed = consent;
      h.st.ssst = 2;
      h.loaded = task;
      s.adverts.TaskcompletedFun();
      h.wait(5000);
      EXPECT_EQ(h.steps, task ? std::vector<std::string>{"funActionTaskCompleted"} : std::vector<std::string>{});
      EXPECT_FALSE(h.st._isTaskCompletionStage);
      EXPECT_FALSE(h.st.adloaded);
      EXPECT_FALSE(s.adverts.adload() && s.adverts.adload()->visible()) << "no popup";
    }
}

// A task completed while the unit still loads, with consent recorded and nothing shown yet this
// run: the spinner shows, the advert follows as soon as it has loaded (two seconds into the
// stage), and the task is acknowledged once, when it is dismissed.
TEST_F(Opportunities, ATaskWaitsBehindTheSpinnerForTheLoadingAdvert) {
  host.st.consent_showed = true;
  services.adverts.adintialize(AdRequests::Personalised);  // its first load not answered yet
  host.loaded = true;
  host.st.ssst = 2;
  services.adverts.TaskcompletedFun();
  EXPECT_TRUE(host.st._isTaskCompletionStage);
  EXPECT_TRUE(host.st.adloaded);
  ASSERT_TRUE(services.adverts.adload());
  EXPECT_TRUE(services.adverts.adload()->visible());
  EXPECT_EQ(services.adverts.adload()->currentFrame(), 1);
  EXPECT_FALSE(host.asked("funActionTaskCompleted"));
  host.wait(1000);  // loaded
  EXPECT_FALSE(host.st.adloaded);
  host.wait(2500);
  ASSERT_EQ(host.ads.showing(), AdUnit::Interstitial);
  EXPECT_FALSE(host.asked("funActionTaskCompleted"));
  host.ads.close();
  host.wait(100);
  EXPECT_FALSE(host.st._isTaskCompletionStage);
  EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "funActionTaskCompleted"), 1);
}

TEST_F(Opportunities, LevelOnesEntryShowsNoAdvertEvenWithOneLoaded) {
  host.st.consent_showed = true;
  services.adverts.adintialize(AdRequests::Personalised);
  host.wait(1000);
  ASSERT_TRUE(host.ads.isLoaded(AdUnit::Interstitial));
  host.st.ssst = 1;
  services.adverts.TaskcompletedFun();
  host.wait(3000);
  EXPECT_FALSE(host.ads.showing());
  EXPECT_EQ(host.st.numLastAdsSeenTime, 0);
  // Level 2's entry then shows it.
  host.st.ssst = 2;
  services.adverts.TaskcompletedFun();
  host.wait(10);
  EXPECT_EQ(host.ads.showing(), AdUnit::Interstitial);
}

}  // namespace
}  // namespace quorlin::testing
