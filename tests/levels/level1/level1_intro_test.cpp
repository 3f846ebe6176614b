// Level 1's intro resumed at each of its thirteen stops: the stop opens its story pages, the
// next button pages through them and the close button on the last one moves the intro on.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

// One row per stop. `k` is the value `puzzle38` has while the intro waits there, `flag` the
// counter set once its story is closed, and the pages are frames of `stxt`, both ends included.
struct Stop {
  int k;
  const char* flag;
  int firstPage, lastPage;
};
void PrintTo(const Stop& s, std::ostream* os) { *os << "stop " << s.k; }
// The page ranges must follow on without gaps, since the test expects the next stop to open at
// `lastPage + 1`: stop 2 ends on 4 and stop 3 starts on 5. Flags are written out because their
// spelling changes at stop 10, so they can't be built from `k`.
const Stop kStops[] = {{1, "panel1", 1, 1},    {2, "panel2", 2, 4},    {3, "panel3", 5, 7},
                       {4, "panel4", 8, 8},    {5, "panel5", 9, 9},    {6, "panel6", 10, 11},
                       {7, "panel7", 12, 12},  {8, "panel8", 13, 13},  {9, "panel9", 14, 14},
                       {10, "panell0", 15, 16}, {11, "panell1", 17, 18}, {12, "panell2", 19, 19},
                       {13, "panell3", 20, 25}};

struct IntroTest : Level1Test {
  // The level left in its intro with `puzzle38` at `reached` and the flags of the stops before
  // `flagsUpTo` set.
  void resumeIntro(int reached, int flagsUpTo, std::initializer_list<std::pair<const char*, Value>> keys = {}) {
    ObjectPtr record = savedRecord({{"labelname", Value("zoom1")}, {"_Hardmode", Value(true)},
                                    {"puzzle38", Value(reached)}});
    // The bound is exclusive: `flagsUpTo` 5 sets the flags of stops 1 to 4, and 6 sets that of
    // stop 5 too.
    for (const Stop& s : kStops)
      if (s.k < flagsUpTo) record->set(s.flag, Value(1));
    // Set last, so a key given by the caller replaces the value put in the record above.
    for (const auto& [k, v] : keys) record->set(k, v);
    level = g.resume<level1::Vgamecontainer1>(1, record);
    ASSERT_TRUE(level);
    g.wait(100);
  }
};
struct IntroStop : IntroTest, ::testing::WithParamInterface<Stop> {};

TEST_P(IntroStop, OpensItsPagesAndItsCloseMovesTheIntroOn) {
  const Stop& s = GetParam();
  resumeIntro(s.k, s.k);
  ASSERT_EQ(level->gameMc->currentLabel(), "zoom1");
  ASSERT_TRUE(shown("stxt"));
  EXPECT_EQ(at("stxt")->currentFrame(), s.firstPage);
  // One tap fewer than there are pages: stop 13 (20 to 25) takes five, a one-page stop none.
  for (int page = s.firstPage; page < s.lastPage; ++page) tap("stxt.nextbtn");
  EXPECT_EQ(at("stxt")->currentFrame(), s.lastPage);
  tap("stxt.closetextbtn");
  EXPECT_FALSE(shown("stxt"));
  EXPECT_EQ(level->counter(s.flag), 1);
  EXPECT_EQ(level->counter("puzzle38"), s.k + 1);
  // Long enough for the animation after the stop to play out and the next stop to open.
  g.wait(20000);
  if (s.k < 13) {
    EXPECT_EQ(level->gameMc->currentLabel(), "zoom1");
    EXPECT_TRUE(shown("stxt"));
    EXPECT_EQ(at("stxt")->currentFrame(), s.lastPage + 1);
  } else {
    // Stop 13 has no successor: closing it gives 14, and the end of the last animation gives 15 in
    // the bedroom.
    EXPECT_EQ(level->gameMc->currentLabel(), "main1");
    EXPECT_EQ(level->counter("puzzle38"), 15);
  }
}

INSTANTIATE_TEST_SUITE_P(Level1, IntroStop, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return "Stop" + std::to_string(info.param.k); });

TEST_F(IntroTest, AStopWhoseFlagIsSetRestsWithNoPagesUntilTheSkip) {
  // Stop 5 is reached with its own flag already set, the one difference from the skip test below.
  resumeIntro(5, 6);
  EXPECT_EQ(level->gameMc->currentLabel(), "zoom1");
  EXPECT_FALSE(shown("stxt"));
  EXPECT_TRUE(inputOn());
}

TEST_F(IntroTest, TheSkipLeavesForTheBedroomAndKeepsHowFarTheIntroGot) {
  resumeIntro(5, 5);
  ASSERT_TRUE(shown("cutsc.skipbtn"));
  tap("cutsc.skipbtn");
  g.wait(100);
  EXPECT_EQ(level->gameMc->currentLabel(), "main1");
  // The skip doesn't jump to 15, the value of an intro played to its end, nor does it set the flag
  // of the stop it left.
  EXPECT_EQ(level->counter("puzzle38"), 5);
  EXPECT_EQ(level->counter("panel4"), 1);
  EXPECT_EQ(level->counter("panel5"), 0);
  EXPECT_FALSE(shown("stxt"));
}

TEST_F(IntroTest, LeftInItsLastAnimationItEndsAtOnceInTheBedroom) {
  // 14 lies past the last stop, so all thirteen flags are set.
  resumeIntro(14, 14);
  EXPECT_EQ(level->gameMc->currentLabel(), "main1");
  EXPECT_EQ(level->counter("puzzle38"), 15);
}

TEST_F(IntroTest, ANewGameTakesNoInputUntilTheFirstStop) {
  level = g.resume<level1::Vgamecontainer1>(1, nullptr);
  ASSERT_TRUE(level);
  ASSERT_EQ(level->gameMc->currentLabel(), "zoom1");
  EXPECT_EQ(level->counter("puzzle38"), 0);
  EXPECT_FALSE(inputOn());
  g.wait(20000);
  EXPECT_EQ(level->counter("puzzle38"), 1);
  EXPECT_TRUE(shown("stxt"));
  EXPECT_EQ(at("stxt")->currentFrame(), 1);
  EXPECT_TRUE(inputOn());
}

}  // namespace
}  // namespace quorlin::testing
