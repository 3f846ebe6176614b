// The pair duel's and the drag-and-fit puzzle's rules: pairs by round, which misses count, the
// defeat at its exact bound, the win; the fit of the first piece over its own outline only.
#include <gtest/gtest.h>

#include <set>

#include "minigames/drag_fit.h"
#include "minigames/pair_duel.h"

namespace quorlin {
namespace {

using Tap = PairDuelRules::Tap;

// Both bars start at 1 and the 10 is where they end: nine finds bring the opponent's there, and
// the ninth counted miss is the defeat. In round three a miss counts only if 17 or 18 was chosen
// first.
PairDuelRules duelRules() { return PairDuelRules(10, {17, 18}); }

// Plays the pairs of rounds 1 to `rounds`, each in order.
void clearRounds(PairDuelRules& d, int rounds) {
  // Needs a fresh game, since the piece numbers are worked out from round 1; the third pair of one
  // pass opens the round the next pass plays.
  for (int r = 0; r < rounds; ++r)
    for (int j = 1; j <= 3; ++j) {
      // With r = 1 and j = 2 this taps 9 and then 10, the second pair of round 2.
      d.tap(6 * r + 2 * j - 1);
      d.tap(6 * r + 2 * j);
    }
}

TEST(PairDuelRules, APairIsTheTwoPiecesOfItsRoundInEitherOrder) {
  struct Case {
    int round, a, b, pair;
  };
  // A pair of 0 means no pair: 2 and 3 are adjacent but belong to different pairs, and 7 and 8
  // pair up in round 2 only.
  const Case cases[] = {{1, 1, 2, 1}, {1, 2, 1, 1},   {1, 5, 6, 3}, {1, 2, 3, 0},   {1, 7, 8, 0},
                        {2, 7, 8, 1}, {2, 12, 11, 3}, {2, 1, 2, 0}, {3, 17, 18, 3}, {3, 1, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(PairDuelRules::pairOf(c.round, c.a, c.b), c.pair) << c.round << ": " << c.a << "+" << c.b;
}

TEST(PairDuelRules, AFoundPairHidesItsSymbolAndTheThirdClearsTheRound) {
  PairDuelRules d = duelRules();
  EXPECT_EQ(d.tap(4), Tap::Chosen);
  EXPECT_EQ(d.tap(3), Tap::Found);
  EXPECT_FALSE(d.symbolShown(2));
  EXPECT_EQ(d.opponentBar(), 2);
  // Found again in the same round: the bar moves on once more, the round stays.
  d.tap(3);
  EXPECT_EQ(d.tap(4), Tap::Found);
  EXPECT_EQ(d.opponentBar(), 3);
  EXPECT_EQ(d.round(), 1);
  d.tap(1);
  d.tap(2);
  d.tap(5);
  // Had the repeated pair counted towards the three, round 2 would have begun at piece 2, and 5
  // and 6 would miss here.
  EXPECT_EQ(d.tap(6), Tap::Found);
  EXPECT_EQ(d.round(), 2);
  for (int j = 1; j <= 3; ++j) EXPECT_TRUE(d.symbolShown(j)) << "round 2 shows all its symbols";
}

TEST(PairDuelRules, MissesCountInTheFirstTwoRoundsAndInTheLastOnlyFromPieces17And18) {
  struct Case {
    int rounds, first, second;
    bool counted;
  };
  // In round three the order decides: 13 then 17 is free, 17 then 13 counts. The same piece tapped
  // twice is a miss too.
  const Case cases[] = {{0, 1, 3, true},    {0, 2, 2, true},    {1, 1, 2, true},    {1, 9, 9, true},
                        {2, 13, 15, false}, {2, 16, 16, false}, {2, 13, 17, false}, {2, 17, 13, true},
                        {2, 18, 18, true},  {2, 17, 17, true}};
  for (const Case& c : cases) {
    PairDuelRules d = duelRules();
    clearRounds(d, c.rounds);
    d.tap(c.first);
    EXPECT_EQ(d.tap(c.second), Tap::Miss);
    EXPECT_EQ(d.playerBar(), c.counted ? 2 : 1) << "round " << c.rounds + 1 << ": " << c.first << " then " << c.second;
    EXPECT_EQ(d.chosen(), 0);
  }
}

TEST(PairDuelRules, TheNinthCountedMissLosesEvenInTheLastRoundAndStartsAgainAtRoundOne) {
  PairDuelRules d = duelRules();
  clearRounds(d, 2);
  d.tap(13);
  d.tap(14);
  for (int miss = 1; miss <= 8; ++miss) {
    d.tap(17);
    ASSERT_EQ(d.tap(13), Tap::Miss) << "miss " << miss;
  }
  EXPECT_EQ(d.playerBar(), 9);
  d.tap(18);
  // The bar stands at 9, so this miss answers Defeat instead of Miss and resets round, bars and
  // symbols in the same tap.
  EXPECT_EQ(d.tap(1), Tap::Defeat);
  EXPECT_EQ(d.round(), 1);
  EXPECT_EQ(d.playerBar(), 1);
  EXPECT_EQ(d.opponentBar(), 1);
  EXPECT_TRUE(d.symbolShown(1));
}

TEST(PairDuelRules, ClearingTheThirdRoundWinsAndNothingCountsAfter) {
  PairDuelRules d = duelRules();
  clearRounds(d, 2);
  d.tap(13);
  d.tap(14);
  d.tap(15);
  d.tap(16);
  d.tap(18);
  EXPECT_EQ(d.tap(17), Tap::Won);
  EXPECT_TRUE(d.won());
  EXPECT_EQ(d.opponentBar(), 10);
  EXPECT_EQ(d.tap(1), Tap::Won);
  EXPECT_EQ(d.playerBar(), 1);
}

TEST(DragFitRules, TheFirstPieceOverItsOwnOutlineFitsAndAllFourSolve) {
  DragFitRules fit(4);
  std::set<int> over;
  // Captures the set by reference, so each new value of `over` changes what the next drop sees.
  auto overlaps = [&](int k) { return over.count(k) > 0; };
  EXPECT_EQ(fit.drop(overlaps), 0) << "a piece over no outline of its own fits nothing";
  over = {3, 2};
  EXPECT_EQ(fit.drop(overlaps), 2) << "tested from piece 1 upward, the first that overlaps";
  EXPECT_TRUE(fit.fitted(2));
  EXPECT_FALSE(fit.fitted(3));
  for (int k : {4, 1, 3}) {
    EXPECT_FALSE(fit.solved());
    over = {k};
    EXPECT_EQ(fit.drop(overlaps), k);
  }
  EXPECT_TRUE(fit.solved());
}

}  // namespace
}  // namespace quorlin
