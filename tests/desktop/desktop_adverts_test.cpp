#include "platform/desktop/desktop_adverts.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

struct Shown {
  Scheduler clock;
  DesktopAdverts ads{clock};
  std::vector<std::string> events;
  int jingles = 0;

  explicit Shown(AdUnit unit) {
    ads.setJingle([this] { ++jingles; });
    AdUnitHandlers h;
    h.reward = [this] { events.push_back("reward"); };
    h.dismissed = [this] { events.push_back("dismissed"); };
    ads.createUnit(unit, "u", h);
    ads.load(unit);
    clock.advance(500);
    ads.show(unit);
  }
};

// Each stand-in counts down from its first frame and ends by itself when its time is up, as the
// headless one does: the interstitial after 5 s, the rewarded one after 10 s, paying first.
TEST(DesktopAdverts, APlaceholderCountsDownAndEndsByItselfAtItsTime) {
  struct Case {
    AdUnit unit;
    int firstSeconds;
    double endsAfterMs;
    std::vector<std::string> events;
  } cases[] = {
      {AdUnit::Interstitial, 5, 5000, {"dismissed"}},
      {AdUnit::Rewarded, 10, 10000, {"reward", "dismissed"}},
  };
  for (const Case& c : cases) {
    Shown s(c.unit);
    SCOPED_TRACE(adUnitName(c.unit));
    AdvertPlaceholder p = s.ads.placeholder(800, 600);
    ASSERT_TRUE(p.showing);
    EXPECT_EQ(p.kind, c.unit);
    EXPECT_EQ(p.secondsLeft, c.firstSeconds);
    EXPECT_EQ(s.jingles, 1);
    s.clock.advance(2500);
    EXPECT_EQ(s.ads.placeholder(800, 600).secondsLeft, c.firstSeconds - 2);  // 2.5 s gone, rounded up
    s.clock.advance(c.endsAfterMs - 2501);
    EXPECT_TRUE(s.ads.placeholder(800, 600).showing);
    EXPECT_EQ(s.ads.placeholder(800, 600).secondsLeft, 1);
    EXPECT_TRUE(s.events.empty());
    s.clock.advance(1);
    EXPECT_FALSE(s.ads.placeholder(800, 600).showing);
    EXPECT_EQ(s.events, c.events);
    EXPECT_EQ(s.jingles, 1);
  }
}

// The close button, at the top right, ends the advert sooner; a rewarded one then pays nothing.
// A press beside the button, a pixel past its edge, does nothing.
TEST(DesktopAdverts, TheCloseButtonEndsItSoonerAndARewardedOneThenPaysNothing) {
  Shown s(AdUnit::Rewarded);
  s.clock.advance(3000);
  AdvertPlaceholder p = s.ads.placeholder(800, 600);
  EXPECT_GT(p.closeX, 400);
  EXPECT_LT(p.closeY, 100);
  EXPECT_LE(p.closeX + p.closeWidth, 800);
  EXPECT_FALSE(s.ads.press(p.closeX - 1, p.closeY, 800, 600));
  EXPECT_FALSE(s.ads.press(p.closeX, p.closeY + p.closeHeight, 800, 600));
  EXPECT_TRUE(s.ads.showing());
  EXPECT_TRUE(s.ads.press(p.closeX, p.closeY, 800, 600));
  EXPECT_EQ(s.events, std::vector<std::string>{"dismissed"});
  s.clock.advance(10000);
  EXPECT_EQ(s.events, std::vector<std::string>{"dismissed"});
}

}  // namespace
}  // namespace quorlin
