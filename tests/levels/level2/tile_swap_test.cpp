// The tile-swap puzzle's rules: a choice and its partner list, refused choices, and the goal with
// its two interchangeable pictures, on level 2's layout (one-way partners 5 -> 2 and 7 -> 4).
#include <gtest/gtest.h>

#include "levels/level2/level2_tables.h"
#include "minigames/tile_swap.h"

namespace quorlin::level2 {
namespace {

using Choice = TileSwapRules::Choice;

TEST(TileSwap, ASwapNeedsTheSecondPlaceInTheFirstOnesListSoSomePairsWorkOneWayOnly) {
  struct Case {
    int first, second;
    Choice expected;
  };
  const Case cases[] = {{2, 5, Choice::Refused}, {5, 2, Choice::Swap}, {4, 7, Choice::Refused}, {7, 4, Choice::Swap},
                        {1, 2, Choice::Swap},    {1, 5, Choice::Refused}, {3, 3, Choice::Refused}, {12, 11, Choice::Swap}};
  for (const Case& c : cases) {
    TileSwapRules rules(tileLayout());
    EXPECT_EQ(rules.choose(c.first), Choice::First);
    EXPECT_EQ(rules.choose(c.second), c.expected) << c.first << " then " << c.second;
    EXPECT_EQ(rules.first(), 0) << "nothing stays chosen after a second choice";
    const bool swapped = c.expected == Choice::Swap;
    EXPECT_EQ(rules.picture(c.first), tileLayout().start[static_cast<std::size_t>((swapped ? c.second : c.first) - 1)]);
    EXPECT_EQ(rules.picture(c.second), tileLayout().start[static_cast<std::size_t>((swapped ? c.first : c.second) - 1)]);
  }
}

TEST(TileSwap, ARefusedChoiceStartsNoNewOneTheNextTapDoes) {
  TileSwapRules rules(tileLayout());
  rules.choose(1);
  EXPECT_EQ(rules.choose(9), Choice::Refused);
  EXPECT_EQ(rules.choose(9), Choice::First);
  EXPECT_EQ(rules.choose(6), Choice::Swap);
  EXPECT_EQ(rules.lastSwap(), std::make_pair(9, 6));
}

TEST(TileSwap, OnlyPlaceThreeStartsAtItsGoalAndEitherThreeMayEndOnPlacesOneAndThree) {
  TileSwapRules rules(tileLayout());
  int atGoal = 0;
  for (int p = 1; p <= rules.places(); ++p) atGoal += rules.picture(p) == tileLayout().goal[static_cast<std::size_t>(p - 1)];
  EXPECT_EQ(atGoal, 1);
  EXPECT_EQ(rules.picture(3), 3);
  EXPECT_FALSE(rules.solved());
  // A layout one swap from its goal, the two 3s standing where the other one started.
  TileSwapLayout near = tileLayout();
  near.start = near.goal;
  std::swap(near.start[0], near.start[1]);
  TileSwapRules last(near);
  last.choose(2);
  last.choose(1);
  EXPECT_TRUE(last.solved());
  EXPECT_EQ(last.picture(1), 3);
  // The goal test compares pictures, not tiles: swapping the two 3s keeps it solved.
  TileSwapLayout twins = tileLayout();
  twins.start = twins.goal;
  twins.partners[0] = {3};
  TileSwapRules same(twins);
  EXPECT_TRUE(same.solved());
  same.choose(1);
  same.choose(3);
  EXPECT_TRUE(same.solved());
}

}  // namespace
}  // namespace quorlin::level2
