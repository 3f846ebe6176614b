/*
 * Mounts clips of the UI library by class name and checks the frame, text and input flags they
 * show, and the bridge operations that presses, clicks and animations set off. The tests set shell
 * and bridge state before mounting, because mount runs the clip's first frame and the checks read
 * its result straight after. Each test has its own fixture, so bridge.calls starts empty and lists
 * operations in the order they came.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace quorlin::testing {
namespace {

using TextClips = UiFixture;

TEST_F(TextClips, LanguageClipsShowTheBridgesLanguageAndTakeNoPressesWhereTold) {
  struct Case {
    const char* cls;
    // The two flags are independent: Symbol22copy3_140 takes no input itself but leaves its
    // children open to it.
    bool ownInput;
    bool childInput;
  };
  const Case cases[] = {{"Symbol13copy11_153", false, false}, {"Symbol13copy12_117", false, false},
                        {"Symbol147copy_272", true, true},    {"Symbol22copy13_132", true, true},
                        {"Symbol22copy3_140", false, true},   {"Symbol29copy9_123", false, false},
                        {"Symbol35copy2_66", true, true}};
  // The two languages differ on purpose, so a clip that read the shell instead of the bridge would
  // show "french" and fail.
  shell.Language = "french";
  bridge.bridgeLanguage = "polish";
  for (const Case& c : cases) {
    auto clip = mount(c.cls);
    EXPECT_EQ(clip->currentFrameLabel(), "polish") << c.cls;
    EXPECT_EQ(clip->mouseEnabled(), c.ownInput) << c.cls;
    EXPECT_EQ(clip->mouseChildren(), c.childInput) << c.cls;
  }
  auto plain = mount("Symbol14copy_29");
  EXPECT_FALSE(plain->mouseEnabled());
  EXPECT_FALSE(plain->mouseChildren());
}

TEST_F(TextClips, UntilTheFirstHandOverTheBridgeSaysEnglishButTheShellLanguageClipFollowsTheShell) {
  shell.Language = "arabic";
  auto bridgeClip = mount("Symbol35copy2_66");
  EXPECT_EQ(bridgeClip->currentFrameLabel(), "english");
  auto shellClip = mount("Symbol2copy3_89");
  EXPECT_EQ(shellClip->currentFrameLabel(), "arabic");
  bridge.shell = nullptr;  // no shell yet: the clip rests on its first frame
  EXPECT_EQ(mount("Symbol2copy3_89")->currentFrame(), 1);
}

TEST_F(TextClips, FontGroupClips) {
  // Language, then the frame expected of Symbol79_27 and of Symbol27copy2_75. Korean separates the
  // two: frame 4 in the first, but frame 1 in the second, the same as French.
  const std::tuple<const char*, int, int> cases[] = {
      {"english", 2, 2}, {"thailand", 3, 3}, {"korean", 4, 1}, {"vietnamese", 5, 1}, {"french", 1, 1}};
  for (const auto& [language, five, three] : cases) {
    bridge.bridgeLanguage = language;
    auto clip5 = mount("Symbol79_27");
    auto clip3 = mount("Symbol27copy2_75");
    EXPECT_EQ(clip5->currentFrame(), five) << language;
    EXPECT_EQ(clip3->currentFrame(), three) << language;
    // Checked for each language, since the children must be present on whichever frame was chosen.
    EXPECT_TRUE(clip5->findAs<TextField>("txtObject") && clip5->find("txtmc")) << language;
    EXPECT_TRUE(clip3->findAs<TextField>("txtObject")) << language;
  }
}

TEST_F(TextClips, LevelNumbersAndTheHardModeBadge) {
  shell.ssst = 37;
  EXPECT_EQ(textAt(*mount("Symbol1copy5_90"), "txt"), "37");
  EXPECT_EQ(textAt(*mount("Symbol28copy_71"), "ltxt"), "37");
  shell.Hardmode = true;
  EXPECT_EQ(mount("Symbol55copy2_13")->currentFrame(), 2);
  shell.Hardmode = false;
  EXPECT_EQ(mount("Symbol55copy2_13")->currentFrame(), 1);
}

TEST_F(TextClips, ButtonsCallTheBridgeOnAPress) {
  // An empty path sends the event to the clip itself, and the default type is MouseDown.
  press(*mount("Symbol1copy4_82"), "");
  press(*mount("Symbol20_311"), "");
  press(*mount("Symbol7copy2_241"), "");
  EXPECT_EQ(bridge.calls, (std::vector<std::string>{"langbtnfun", "GotoLevels", "gotostorefun"}));
}

TEST_F(TextClips, SocialStripReactsToAClickOnly) {
  auto strip = mount("Symbol23_242");
  // These are MouseDown events. They run before the clicks so that the empty list proves a press
  // alone does nothing.
  for (const char* b : {"mailorv", "fborv", "instaorv", "tweetorv", "watsapporv"}) press(*strip, b);
  EXPECT_TRUE(bridge.calls.empty());
  for (const char* b : {"mailorv", "fborv", "instaorv", "tweetorv", "watsapporv"}) press(*strip, b, EventType::Click);
  EXPECT_EQ(bridge.calls, (std::vector<std::string>{"EmailOrv", "FbOrv", "InstaOrv", "TweetOrv", "WappFOrv1"}));
}

TEST_F(TextClips, CoinAnimationsPlayFromFrameTwoAndComeBackToRest) {
  auto coin = mount("Symbol4copy5_296");
  frame();
  EXPECT_EQ(coin->currentFrame(), 1);  // waits for its container
  coin->gotoAndPlay(2);
  // Recorded by the jump to frame 2 itself, before any stage frame is run.
  EXPECT_EQ(bridge.calls, std::vector<std::string>{"coin"});
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(coin->currentFrame(), 1);
  EXPECT_FALSE(coin->isPlaying());

  auto counter = mount("Symbol1copy35_297");
  counter->gotoAndPlay(2);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(counter->currentFrame(), 1);

  // The comparison below is exact, so the "coin" entry from above has to go first.
  bridge.calls.clear();
  auto burst = mount("Symbol4copy3_275");
  burst->gotoAndPlay(2);
  for (int i = 0; i < 30; ++i) frame();
  // Unlike the coin, the burst ends on frame 19 instead of frame 1; that is 17 steps from frame 2,
  // within the 30 run.
  EXPECT_EQ(burst->currentFrame(), 19);
  EXPECT_EQ(bridge.calls, std::vector<std::string>{"ballhit"});
  for (const char* c : {"btn", "claim", "cn5", "coina"}) EXPECT_TRUE(burst->find(c)) << c;
}

}  // namespace
}  // namespace quorlin::testing
