// Level 6's puzzle layouts on the mini-game rules: each is solved from its start by the shortest
// way its players are shown, and one move short is not solved.
#include <gtest/gtest.h>

#include "levels/level6/level6_tables.h"

namespace quorlin::level6 {
namespace {

TEST(Level6Puzzles, TheHexagonsAreSolvedInFifteenPressesAndNotInFourteen) {
  minigames::HexTurns h({hexPieces().begin(), hexPieces().end()});
  const int presses[] = {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 10, 7, 7, 9};
  for (int i = 0; i < 14; ++i) h.press(presses[i]);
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
  const std::pair<int, int> swaps[] = {{4, 7}, {1, 4}, {1, 2}, {2, 3}, {5, 6}, {5, 8}, {2, 5}, {6, 9}};
  for (auto [a, b] : swaps) {
    EXPECT_FALSE(t.solved());
    t.choose(a);
    EXPECT_EQ(t.choose(b), TileSwapRules::Choice::Swap) << a << "-" << b;
  }
  EXPECT_TRUE(t.solved());
  // A tile that is no neighbour is refused: 1 and 5 lie corner to corner.
  t.reset();
  t.choose(1);
  EXPECT_EQ(t.choose(5), TileSwapRules::Choice::Refused);
}

TEST(Level6Puzzles, TheClockDialsOpenWithTheirTwelveClicks) {
  minigames::CheckedDials d = clockDials();
  const int clicks[] = {2, 3, 1, 2, 2, 2};  // dial k clicked clicks[k - 1] times
  for (int k = 1; k <= 6; ++k)
    for (int i = 0; i < clicks[k - 1]; ++i) {
      EXPECT_FALSE(d.right());
      d.turn(k);
    }
  EXPECT_TRUE(d.right());
  EXPECT_TRUE(d.check());
  d.restart();
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(d.dial(k), 3);
}

TEST(Level6Puzzles, TheCasketOpensWithItsTwelveTapsInAnyOrder) {
  minigames::LinkedDials d = casketDials();
  for (int i = 0; i < 5; ++i) d.tap(3);
  for (int i = 0; i < 5; ++i) d.tap(4);
  d.tap(2);
  EXPECT_FALSE(d.solved());
  d.tap(2);
  EXPECT_TRUE(d.solved());
  // A tap at state 7 goes to 1, and the linked dial at 1 goes to 7.
  minigames::LinkedDials w = casketDials();  // dial 1 at 6, dial 2 at 2
  w.tap(1);  // 6 -> 7, dial 2 2 -> 1
  w.tap(1);  // 7 -> 1, dial 2 1 -> 7
  EXPECT_EQ(w.dial(1), 1);
  EXPECT_EQ(w.dial(2), 7);
}

TEST(Level6Puzzles, TheFusesAreLitByOneClickOnEachOfThreePieces) {
  for (auto presses : {std::vector<int>{7, 2, 3}, std::vector<int>{3, 6, 7}, std::vector<int>{5, 2, 7}}) {
    minigames::LampBoard b = fuseToggles();
    EXPECT_FALSE(b.solved());
    for (int p : presses) b.press(p);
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
