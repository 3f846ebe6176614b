// The rules of the turn-and-swap tiles, the row-and-column shift grid and the wheel puzzle on
// small boards and at their bounds: what a press changes, what it leaves, and the fewest presses
// to a goal.
#include <gtest/gtest.h>

#include "minigames/line_shift.h"
#include "minigames/tile_turns.h"
#include "minigames/wheel_passes.h"

namespace quorlin {
namespace {

using turn_rules::Tile;

TEST(TileTurnRules, AQuarterTurnRunsThroughTheFourReadBackAnglesAndBack) {
  std::vector<Tile> tiles{{1, 0}};
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    turn_rules::turn(tiles, 1);
    seen.push_back(tiles[0].rotation);
  }
  EXPECT_EQ(seen, (std::vector<int>{90, 180, -90, 0}));
}

TEST(TileTurnRules, ASwapCarriesTheTurnWithThePictureAndASecondSwapUndoesIt) {
  std::vector<Tile> tiles{{1, 90}, {6, 0}};
  turn_rules::swap(tiles, {1, 2});
  EXPECT_EQ(tiles, (std::vector<Tile>{{6, 0}, {1, 90}}));
  turn_rules::swap(tiles, {1, 2});
  EXPECT_EQ(tiles, (std::vector<Tile>{{1, 90}, {6, 0}}));
}

TEST(TileTurnRules, TheSolutionOfATreeOfPairsReachesTheGoalAndNeedsEveryPicture) {
  // A star of pairs around tile 2 and a path 3 - 4: every arrangement is reachable.
  const std::vector<std::pair<int, int>> pairs{{1, 2}, {2, 3}, {3, 4}};
  const std::vector<Tile> start{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
  const std::vector<Tile> goal{{4, 90}, {3, 0}, {1, -90}, {2, 180}};
  std::vector<Tile> tiles = start;
  const std::vector<int> presses = turn_rules::solution(start, goal, pairs);
  ASSERT_FALSE(presses.empty());
  for (int p : presses) {
    if (p > 0)
      turn_rules::swap(tiles, pairs[static_cast<std::size_t>(p - 1)]);
    else
      turn_rules::turn(tiles, -p);
  }
  EXPECT_TRUE(turn_rules::solved(tiles, goal));
  EXPECT_TRUE(turn_rules::solution(start, {{5, 0}, {2, 0}, {3, 0}, {4, 0}}, pairs).empty());
}

TEST(ShiftRules, AShiftMovesEachPictureOnePlaceAndTheLastBackToTheFirst) {
  std::vector<int> p{1, 2, 3, 4, 5, 9};
  const std::vector<int> line{1, 2, 3, 4, 5};
  shift_rules::shift(p, line);
  EXPECT_EQ(p, (std::vector<int>{5, 1, 2, 3, 4, 9}));
  for (int i = 0; i < 4; ++i) shift_rules::shift(p, line);
  EXPECT_EQ(p, (std::vector<int>{1, 2, 3, 4, 5, 9}));  // five shifts restore the line
}

TEST(ShiftRules, TheGoalNeedsEveryCellAndTheFewestShiftsCountTheShortestWay) {
  // A 2 by 2 grid: rows 1 2 and 3 4, columns 1 3 and 2 4.
  const std::vector<std::vector<int>> lines{{1, 2}, {3, 4}, {1, 3}, {2, 4}};
  const std::vector<int> pictures{1, 2, 2, 1};
  EXPECT_FALSE(shift_rules::met(pictures, {1, 2}, 1));
  EXPECT_TRUE(shift_rules::met(pictures, {1, 4}, 1));
  EXPECT_EQ(shift_rules::fewestShifts(pictures, lines, {1, 4}, 1), 0);
  EXPECT_EQ(shift_rules::fewestShifts(pictures, lines, {1, 2}, 1), 1);  // column 2 up
  EXPECT_EQ(shift_rules::fewestShifts(pictures, {{1, 2}}, {3, 4}, 1), -1);
}

TEST(WheelRules, EightTurnsRestoreAPairAndEachWheelReadsItsSenseAtTheHalfTurn) {
  wheel_rules::Wheels w = wheel_rules::start({0, 0, 0, 0});
  for (int i = 0; i < 4; ++i) {
    wheel_rules::turn(w, 1);
    wheel_rules::turn(w, 2);
  }
  // Wheels 1 and 3 turn counter-clockwise, 2 and 4 clockwise.
  EXPECT_EQ(w.angle, (std::array<int, 4>{-180, 180, -180, 180}));
  for (int i = 0; i < 4; ++i) {
    wheel_rules::turn(w, 1);
    wheel_rules::turn(w, 2);
  }
  EXPECT_EQ(w.angle, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(wheel_rules::normalized(225), -135);
}

TEST(WheelRules, ABallPassesOnlyAtTheExactAnglesAndOnlyIntoAnEmptySlot) {
  // Place 2: wheel 2 at -45 and wheel 1 at 135; wheel 1 carries ball 2, wheel 2 ball 1.
  wheel_rules::Wheels w = wheel_rules::start({135, -45, 0, 0});
  EXPECT_EQ(wheel_rules::pass(w), 0);  // both full
  w.holds[1] = 0;
  EXPECT_EQ(wheel_rules::pass(w), 1);
  EXPECT_EQ(w.holds[0], 0);
  EXPECT_EQ(w.holds[1], 2);
  wheel_rules::Wheels off = wheel_rules::start({135, -90, 0, 0});
  off.holds[1] = 0;
  EXPECT_EQ(wheel_rules::pass(off), 0);  // 45 degrees short
}

TEST(WheelRules, AReleaseNeedsItsExitAngleABallAndAnEmptyExitAndAWrongBallBlocksTheExit) {
  wheel_rules::Wheels w = wheel_rules::start({0, 0, -90, 180});
  EXPECT_FALSE(wheel_rules::release(w, 1));  // wheel 3 carries nothing
  w.holds[2] = 2;
  w.holds[3] = 2;
  EXPECT_FALSE(wheel_rules::release(w, 3));
  ASSERT_TRUE(wheel_rules::release(w, 1));
  EXPECT_EQ(w.holds[wheel_rules::kExit1], 2);
  w.holds[2] = 1;
  EXPECT_FALSE(wheel_rules::release(w, 1));  // the exit keeps the wrong ball
  EXPECT_EQ(wheel_rules::fewestPresses(w), -1);
  wheel_rules::Wheels tilted = wheel_rules::start({0, 0, -45, 135});
  tilted.holds[2] = 1;
  EXPECT_FALSE(wheel_rules::release(tilted, 1));
  EXPECT_FALSE(wheel_rules::release(tilted, 2));
}

TEST(WheelRules, FromFourWheelsAtNoughtTheGoalTakesThirtyTwoPresses) {
  EXPECT_EQ(wheel_rules::fewestPresses(wheel_rules::start({0, 0, 0, 0})), 32);
}

}  // namespace
}  // namespace quorlin
