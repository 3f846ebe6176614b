// Level 6's puzzle layouts on the mini-game rules: each is solved from its start by the shortest
// way its paid hints show, and one move short is not solved.
#include <gtest/gtest.h>

#include "levels/level6/level6_tables.h"

namespace quorlin::level6 {
namespace {

TEST(Level6Puzzles, TheHexagonsAreSolvedInFifteenPressesAndNotInFourteen) {
  minigames::HexTurns h({hexPieces().begin(), hexPieces().end()});
  const auto presses = hexPresses();
  ASSERT_EQ(presses.size(), 15u);
  for (std::size_t i = 0; i < 14; ++i) h.press(presses[i]);
  EXPECT_FALSE(h.solved());
  h.press(presses[14]);
  EXPECT_TRUE(h.solved());
  // Piece 12's goal is 180: it locks there, turned by pieces 1, 9 and 10.
  EXPECT_EQ(h.angle(12), 180);
  EXPECT_EQ(hexLights().size(), hexPieces().size());
}

TEST(Level6Puzzles, ALockedHexagonIsPassedByItsGroup) {
  minigames::HexTurns h({hexPieces().begin(), hexPieces().end()});
  for (int i = 0; i < 3; ++i) h.press(1);  // piece 1: 180 -> 0, locked
  EXPECT_TRUE(h.locked(1));
  const int twelve = h.angle(12);
  EXPECT_TRUE(h.press(1).empty());
  EXPECT_EQ(h.angle(12), twelve);
  // Piece 10 turns 11 and 12 but not the locked 1.
  EXPECT_EQ(h.press(10), (std::vector<int>{10, 11, 12}));
}

TEST(Level6Puzzles, TheTilesNeedEightSwapsAndTheGivenEightSolveThem) {
  TileSwapRules t(tileLayout());
  ASSERT_EQ(tileSwaps().size(), 8u);
  for (auto [a, b] : tileSwaps()) {
    EXPECT_FALSE(t.solved());
    t.choose(a);
    EXPECT_EQ(t.choose(b), TileSwapRules::Choice::Swap) << a << "-" << b;
  }
  EXPECT_TRUE(t.solved());
  // A tile that is no neighbour is refused: 1 and 5 lie corner to corner.
  t.reset();
  t.choose(1);
  EXPECT_EQ(t.choose(5), TileSwapRules::Choice::Refused);
  // A chosen tile is marked by a blue outer glow of blur 20.
  EXPECT_EQ(tileLayout().mark, (GlowFilter{0x0000FF, 1, 20, 20}));
}

TEST(Level6Puzzles, TheClockDialsOpenWithTheirTwelveClicks) {
  minigames::CheckedDials d = clockDials();
  const auto clicks = clockTaps();  // dial k clicked clicks[k - 1] times
  ASSERT_EQ(clicks.size(), 6u);
  for (int k = 1; k <= 6; ++k)
    for (int i = 0; i < clicks[static_cast<std::size_t>(k - 1)]; ++i) {
      EXPECT_FALSE(d.right());
      d.turn(k);
    }
  EXPECT_TRUE(d.right());
  EXPECT_TRUE(d.check());
  d.restart();
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(d.dial(k), 3);
}

TEST(Level6Puzzles, TheCasketOpensWithItsTwelveTapsInAnyOrder) {
  // The hint's taps, the last one kept back: dials 3 and 4 five times each, dial 2 twice.
  ASSERT_EQ(casketTaps().size(), 5u);
  minigames::LinkedDials d = casketDials();
  std::vector<int> taps;
  for (int k : {3, 4, 2})
    for (int i = 0; i < casketTaps()[static_cast<std::size_t>(k - 1)]; ++i) taps.push_back(k);
  ASSERT_EQ(taps.size(), 12u);
  for (std::size_t i = 0; i + 1 < taps.size(); ++i) d.tap(taps[i]);
  EXPECT_FALSE(d.solved());
  d.tap(taps.back());
  EXPECT_TRUE(d.solved());
  // A tap at state 7 goes to 1, and the linked dial at 1 goes to 7.
  minigames::LinkedDials w = casketDials();  // dial 1 at 6, dial 2 at 2
  w.tap(1);  // 6 -> 7, dial 2 2 -> 1
  w.tap(1);  // 7 -> 1, dial 2 1 -> 7
  EXPECT_EQ(w.dial(1), 1);
  EXPECT_EQ(w.dial(2), 7);
}

TEST(Level6Puzzles, TheFusesAreLitByOneClickOnEachOfThreePieces) {
  std::vector<int> hinted;
  for (int p = 1; p <= 7; ++p)
    for (int i = 0; i < fuseTaps()[static_cast<std::size_t>(p - 1)]; ++i) hinted.push_back(p);
  EXPECT_EQ(hinted, (std::vector<int>{2, 3, 7}));
  for (auto presses : {hinted, std::vector<int>{7, 2, 3}, std::vector<int>{3, 6, 7}, std::vector<int>{5, 2, 7}}) {
    minigames::LampBoard b = fuseToggles();
    for (int p : presses) {
      EXPECT_FALSE(b.solved());
      b.press(p);
    }
    EXPECT_TRUE(b.solved());
  }
  minigames::LampBoard b = fuseToggles();
  b.press(4);  // flips 4 and 5, 3 keeps its state
  EXPECT_EQ(b.lamp(3), 2);
  EXPECT_EQ(b.lamp(4), 2);
  EXPECT_EQ(b.lamp(5), 1);
  b.press(4);
  EXPECT_EQ(b.lamp(4), 1);
}

TEST(Level6Puzzles, TheLidKeysOpenAtTheirAnswerAndWrapFromTheLastFrame) {
  minigames::DialRow k = lidKeys();
  EXPECT_EQ(k.pressesToOpen(), 2 + 2 + 2 + 2);
  k.step(1);  // 3 wraps to 1
  EXPECT_EQ(k.dial(1), 1);
  k.step(1);
  for (int i = 0; i < 2; ++i) k.step(2);
  for (int i = 0; i < 2; ++i) k.step(3);
  k.step(4);
  EXPECT_FALSE(k.open());
  k.step(4);
  EXPECT_TRUE(k.open());
}

}  // namespace
}  // namespace quorlin::level6
