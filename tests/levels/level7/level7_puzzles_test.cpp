// Level 7's four puzzles can be solved from their starts, at the Parts' bounds: panel a30's board
// in 10 moves (11 with the empty cell and piece 1 the other way round), the turn-and-swap tiles
// by their swap tree, the shift grid's two stages in 12 and 7 shifts, and the wheels from the
// start angles chosen for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "levels/level7/level7_tables.h"
#include "minigames/line_shift.h"
#include "minigames/node_slide.h"
#include "minigames/tile_turns.h"
#include "minigames/wheel_passes.h"

namespace quorlin::level7 {
namespace {

// Copies a table's span into a vector of its own, so a test can change the layout in place, as the
// shift test does, and leave the shared table as it was.
std::vector<int> of(std::span<const int> values) { return {values.begin(), values.end()}; }

TEST(Level7Board, TheGoalTakesTenMovesAndElevenWithTheLastTwoCellsTheOtherWayRound) {
  minigames::NodeSlide board(of(kBoardStart), boardLinks(), of(kBoardGoal), kBoardEmpty);
  EXPECT_FALSE(board.solved());
  EXPECT_EQ(board.shortestSolution(), 10);
  // The two goals lie one slide apart across the link between cells 3 and 6. The links form a two
  // by three grid, where a slide always moves the empty cell to a cell of the other colour, as on
  // a chessboard. The two distances therefore differ in parity and cannot be equal: 10 here means
  // 9 or 11 there.
  minigames::NodeSlide emptyInThree(of(kBoardStart), boardLinks(), {4, 5, 6, 2, 3, 1}, kBoardEmpty);
  EXPECT_EQ(emptyInThree.shortestSolution(), 11);
}

TEST(Level7Board, EveryLinkHasItsWaypointAndOnlyTheMiddleLinkHasOnePerWay) {
  struct Case {
    int from, to, waypoint;
  };
  // The middle link, 2 to 5, is the one whose number depends on the direction: 7 going, 8 coming
  // back.
  const Case cases[] = {{1, 2, 1}, {2, 1, 1}, {2, 3, 2}, {3, 6, 3}, {6, 5, 4}, {5, 4, 5}, {4, 1, 6}, {2, 5, 7}, {5, 2, 8}};
  for (const Case& c : cases) EXPECT_EQ(boardWaypoint(c.from, c.to), c.waypoint) << c.from << " to " << c.to;
  const auto links = boardLinks();
  // Cells count from 1 but the link lists are indexed from 0, hence the minus one. This pass also
  // covers the directions left out of the table above.
  for (int from = 1; from <= 6; ++from)
    for (int to : links[static_cast<std::size_t>(from - 1)]) EXPECT_NE(boardWaypoint(from, to), 0) << from << to;
  // Cells 1 and 5 are not linked, and 0 is the answer for such a pair.
  EXPECT_EQ(boardWaypoint(1, 5), 0);
}

TEST(Level7TurnTiles, TheSwapPairsJoinAllTenTilesAsATreeAndTheGoalIsReachedFromTheStart) {
  const std::vector<std::pair<int, int>> pairs(std::begin(kSwapPairs), std::end(kSwapPairs));
  ASSERT_EQ(pairs.size(), 9u);
  std::set<int> joined{1};
  // Grows the set from tile 1: a pair with just one end inside brings in the other, and passes
  // repeat until one adds nothing. Reaching ten tiles with nine pairs proves a tree, so no pair is
  // spare. The insert stands before "|| grew" because the other order would skip it once a pass
  // had grown.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto [a, b] : pairs)
      if (joined.count(a) != joined.count(b)) grew = joined.insert(joined.count(a) ? b : a).second || grew;
  }
  EXPECT_EQ(joined.size(), 10u);
  std::vector<turn_rules::Tile> tiles, goal;
  for (const TurnTile& t : kTurnStart) tiles.push_back({t.picture, t.rotation});
  for (const TurnTile& t : kTurnGoal) goal.push_back({t.picture, t.rotation});
  const std::vector<int> presses = turn_rules::solution(tiles, goal, pairs);
  ASSERT_FALSE(presses.empty());
  // The sign tells the presses apart: 3 swaps the pair at index 2, while -3 turns tile 3. Zero
  // belongs to the turns, so the test must stay strictly above 0.
  for (int p : presses)
    if (p > 0)
      turn_rules::swap(tiles, pairs[static_cast<std::size_t>(p - 1)]);
    else
      turn_rules::turn(tiles, -p);
  EXPECT_TRUE(turn_rules::solved(tiles, goal));
}

TEST(Level7ShiftGrid, TheFirstStageTakesTwelveShiftsAndTheSecondSeven) {
  EXPECT_EQ(shift_rules::fewestShifts(of(kShiftFirst), shiftLines(), of(kShiftTee), 1), 12);
  EXPECT_EQ(shift_rules::fewestShifts(of(kShiftSecond), shiftLines(), of(kShiftCross), 3), 7);
}

TEST(Level7ShiftGrid, TheHintedShiftsMeetEachStageGoalAtTheirLastShiftOnly) {
  struct Stage {
    std::span<const int> start, moves, cells;
    int picture;
  };
  const Stage stages[] = {{kShiftFirst, kShiftTeeMoves, kShiftTee, 1}, {kShiftSecond, kShiftCrossMoves, kShiftCross, 3}};
  for (const Stage& st : stages) {
    std::vector<int> pictures = of(st.start);
    EXPECT_EQ(static_cast<int>(st.moves.size()), shift_rules::fewestShifts(pictures, shiftLines(), of(st.cells), st.picture));
    // The layout carries over from shift to shift, and the goal is checked before each one, the
    // untouched start included. Line numbers in the hints count from 1.
    for (int k : st.moves) {
      EXPECT_FALSE(shift_rules::met(pictures, of(st.cells), st.picture));
      shift_rules::shift(pictures, shiftLines()[static_cast<std::size_t>(k - 1)]);
    }
    EXPECT_TRUE(shift_rules::met(pictures, of(st.cells), st.picture)) << st.picture;
  }
}

TEST(Level7ShiftGrid, EachStageGoalCannotHoldInTheOtherStagesLayout) {
  // The second layout is the first with pictures 1, 3, 4 shown as 3, 4, 1.
  const std::vector<int> first = of(kShiftFirst), second = of(kShiftSecond);
  for (std::size_t i = 0; i < first.size(); ++i) {
    const int p = first[i];
    EXPECT_EQ(second[i], p == 1 ? 3 : p == 3 ? 4 : p == 4 ? 1 : p) << i;
  }
  // The renaming swaps the counts too: picture 1 falls from nine copies to four and picture 3
  // rises from four to nine.
  EXPECT_EQ(std::count(first.begin(), first.end(), 1), 9);
  EXPECT_EQ(std::count(first.begin(), first.end(), 3), 4);
  EXPECT_EQ(std::count(second.begin(), second.end(), 1), 4);
  EXPECT_EQ(std::count(second.begin(), second.end(), 3), 9);
}

TEST(Level7Wheels, TheChosenStartAnglesAreSolvableInTwentyTwoPresses) {
  for (int a : kWheelStart) EXPECT_EQ(a % 45, 0) << a;
  EXPECT_EQ(wheel_rules::fewestPresses(wheel_rules::start(kWheelStart)), 22);
}

TEST(Level7Wheels, TheHintedPressesAreTheFewestAndSolveOnlyAtTheLast) {
  wheel_rules::Wheels w = wheel_rules::start(kWheelStart);
  EXPECT_EQ(static_cast<int>(std::size(kWheelMoves)), wheel_rules::fewestPresses(w));
  // A turn and the pass after it count as one press, so the list's length can be compared with the
  // fewest presses. A release has no pass after it.
  for (const WheelPress& p : kWheelMoves) {
    EXPECT_FALSE(wheel_rules::solved(w));
    if (p.release) {
      EXPECT_TRUE(wheel_rules::release(w, p.button));
    } else {
      wheel_rules::turn(w, p.button);
      wheel_rules::pass(w);
    }
  }
  EXPECT_TRUE(wheel_rules::solved(w));
}

}  // namespace
}  // namespace quorlin::level7
