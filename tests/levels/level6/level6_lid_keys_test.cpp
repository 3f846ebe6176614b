// Level 6's lid of panel a24 in the tower: its four keys from their start frames to the answer,
// and the panel opened again at each value of its counter.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

constexpr std::string_view kLid = "panell.n24.mc24.mc24a";
constexpr int kStart[] = {3, 1, 2, 3};
constexpr int kAnswer[] = {2, 3, 1, 2};

struct LidKeys : ::testing::Test, EveryLevelGame {
  void open(std::initializer_list<std::pair<std::string_view, Value>> keys) {
    start(6, "main5", 2, keys);
    level->roomsPart().phitfun(24);
    g.wait(300);
    ASSERT_EQ(level->stageClip("panell")->currentLabel(), "a24");
  }
  MovieClipPtr lid(std::string_view child = {}) const {
    return level->stageClip(child.empty() ? std::string(kLid) : std::string(kLid) + "." + std::string(child));
  }
  MovieClipPtr key(int k) const { return lid("n" + std::to_string(k)); }
  bool shown(std::string_view child) const {
    auto clip = lid(child);
    return clip && clip->visible();
  }
  void press(int k) {
    g.tap(key(k));
    g.wait(300);
  }
  // Presses that take key k from its frame now to the answer, round past its last frame.
  int pressesToAnswer(int k) const {
    const int frames = key(k)->totalFrames();
    return (kAnswer[k - 1] - key(k)->currentFrame() + frames) % frames;
  }
};

struct OpenedAt {
  const char* name;
  int puzzle24, ipuzzle6;
  const char* label;  // the lid's step
  bool cover;         // the tap area `objtext` over the keys
  bool cog;           // the pick-up `obj29`
};
void PrintTo(const OpenedAt& c, std::ostream* os) { *os << c.name; }
struct LidOpened : LidKeys, ::testing::WithParamInterface<OpenedAt> {};

TEST_P(LidOpened, ShowsItsStepFromTheCounters) {
  const OpenedAt& c = GetParam();
  open({{"puzzle24", Value(c.puzzle24)}, {"ipuzzle6", Value(c.ipuzzle6)}});
  EXPECT_EQ(lid()->currentLabel(), c.label);
  EXPECT_EQ(shown("objtext"), c.cover);
  EXPECT_EQ(shown("obj29"), c.cog);
  for (int k = 1; k <= 4 && c.puzzle24 < 1; ++k) EXPECT_EQ(key(k)->currentFrame(), kStart[k - 1]) << "key " << k;
  EXPECT_EQ(level->counter("puzzle24"), c.puzzle24);
}

INSTANTIATE_TEST_SUITE_P(
    Tower, LidOpened,
    ::testing::Values(OpenedAt{"Locked", 0, 0, "a1", true, false}, OpenedAt{"LockedCoverLifted", 0, 1, "a1", false, false},
                      OpenedAt{"Opened", 1, 1, "a2", false, true}, OpenedAt{"CogTaken", 2, 1, "a2", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LidKeys, OnePressShortStaysLockedAndTheLastPressOpensItForGood) {
  open({{"ipuzzle6", Value(1)}});
  int last = 0;
  for (int k = 1; k <= 4; ++k) {
    const int n = pressesToAnswer(k);
    for (int i = 0; i < n; ++i) {
      if (k == 4 && i == n - 1) {
        EXPECT_EQ(level->counter("puzzle24"), 0) << "one press short";
        last = key(4)->currentFrame();
      }
      press(k);
    }
  }
  ASSERT_NE(last, 0);
  g.wait(2000);
  EXPECT_EQ(level->counter("puzzle24"), 1);
  EXPECT_EQ(lid()->currentLabel(), "a2");
  EXPECT_TRUE(shown("obj29"));
  // A key pressed once the lid is open moves no more.
  const int frame = key(1)->currentFrame();
  press(1);
  EXPECT_EQ(key(1)->currentFrame(), frame);
  EXPECT_EQ(level->counter("puzzle24"), 1);
}

}  // namespace
}  // namespace quorlin::testing
