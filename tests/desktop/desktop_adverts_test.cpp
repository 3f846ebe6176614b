#include "platform/desktop/desktop_adverts.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

TEST(DesktopAdverts, PlaceholderCountsDownPaysAndWaitsForTheCloseButton) {
  Scheduler clock;
  DesktopAdverts ads(clock);
  std::vector<std::string> events;
  AdUnitHandlers h;
  h.reward = [&] { events.push_back("reward"); };
  h.dismissed = [&] { events.push_back("dismissed"); };
  ads.createUnit(AdUnit::Rewarded, "r", h);
  EXPECT_FALSE(ads.placeholder(800, 600).showing);
  ads.load(AdUnit::Rewarded);
  clock.advance(500);
  ads.show(AdUnit::Rewarded);
  clock.advance(2500);
  AdvertPlaceholder p = ads.placeholder(800, 600);
  ASSERT_TRUE(p.showing);
  EXPECT_EQ(p.kind, AdUnit::Rewarded);
  EXPECT_EQ(p.secondsLeft, 8);  // 7.5 s left, shown rounded up
  EXPECT_GT(p.closeX, 400);
  EXPECT_LT(p.closeY, 100);
  EXPECT_GT(p.closeWidth, 0);

  clock.advance(7500);
  EXPECT_EQ(events, std::vector<std::string>{"reward"});
  EXPECT_TRUE(ads.placeholder(800, 600).showing);  // stays until closed
  EXPECT_EQ(ads.placeholder(800, 600).secondsLeft, 0);
  clock.advance(60000);
  EXPECT_TRUE(ads.showing());

  EXPECT_FALSE(ads.press(10, 590, 800, 600));  // outside the button
  EXPECT_TRUE(ads.press(p.closeX + 1, p.closeY + 1, 800, 600));
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "dismissed"}));
  EXPECT_FALSE(ads.placeholder(800, 600).showing);
}

}  // namespace
}  // namespace quorlin
