// The push board's rules: the push of each button, the turn of the middle block, the goal, and
// the whole game from the start layout (how many boards it reaches, its shortest solution).
#include "minigames/board_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

namespace quorlin::board {
namespace {

// A board with the given pieces (cell -> piece), every other cell empty.
Cells withPieces(std::map<int, int> pieces) {
  Cells cells;
  cells.fill(kEmpty);
  // Cells are numbered from 1, and a map key can hold one piece, so two pieces can't be set on the
  // same cell by mistake.
  for (auto [cell, piece] : pieces) at(cells, cell) = piece;
  return cells;
}

// The inverse of withPieces: empty cells are left out, so comparing two maps also catches a piece
// that was lost, doubled or left behind in its old cell.
std::map<int, int> piecesOf(const Cells& cells) {
  std::map<int, int> out;
  for (int c = 1; c <= kCells; ++c)
    if (at(cells, c) != kEmpty) out[c] = at(cells, c);
  return out;
}

TEST(BoardRules, EachButtonPushesTheLinesTowardsItsEdge) {
  struct Case {
    const char* what;
    std::map<int, int> before;
    int button;
    std::map<int, int> after;
  };
  // The cells run in rows of six: a push up takes 18 to 12, a push left takes 18 to 17. Cells 18,
  // 24 and 30 share the right-hand column, so the start can't move right.
  const Case cases[] = {
      {"start, up", {{18, 1}, {24, 2}, {30, 3}}, Up, {{12, 1}, {18, 2}, {24, 3}}},
      {"start, down", {{18, 1}, {24, 2}, {30, 3}}, Down, {{24, 1}, {30, 2}, {36, 3}}},
      {"start, left", {{18, 1}, {24, 2}, {30, 3}}, Left, {{17, 1}, {23, 2}, {29, 3}}},
      {"start, right: packed against the edge", {{18, 1}, {24, 2}, {30, 3}}, Right, {{18, 1}, {24, 2}, {30, 3}}},
      {"a piece at the leading edge and one right behind it stay", {{1, 1}, {2, 2}, {4, 3}}, Left,
       {{1, 1}, {2, 2}, {3, 3}}},
      {"pieces behind the first gap move one cell each", {{1, 1}, {3, 2}, {5, 3}}, Left,
       {{1, 1}, {2, 2}, {4, 3}}},
      {"pieces packed against the leading edge stay", {{1, 1}, {7, 2}, {13, 3}}, Up,
       {{1, 1}, {7, 2}, {13, 3}}},
      {"every line moves on its own", {{1, 1}, {9, 2}, {32, 3}}, Right, {{2, 1}, {10, 2}, {33, 3}}},
      {"the middle block, left", {{15, 1}, {16, 2}, {22, 3}}, Left, {{14, 1}, {15, 2}, {21, 3}}},
      {"an unknown button", {{18, 1}}, 5, {{18, 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(piecesOf(push(withPieces(c.before), c.button)), c.after) << c.what;
}

TEST(BoardRules, TheTurnMovesTheMiddleBlockOnePositionCounterClockwise) {
  // 15 takes 16, 16 takes 22, 22 takes 21, 21 takes 15; cells outside the block stay.
  EXPECT_EQ(piecesOf(turn(withPieces({{15, 1}, {16, 2}, {22, 3}, {7, 1}}))),
            (std::map<int, int>{{15, 2}, {16, 3}, {21, 1}, {7, 1}}));
  // The edge case of a left push on the block followed by its turn.
  EXPECT_EQ(piecesOf(turn(push(withPieces({{15, 1}, {16, 2}, {22, 3}}), Left))),
            (std::map<int, int>{{14, 1}, {21, 2}, {22, 3}}));
  // With no pieces to carry round, the turn must leave the board equal in every cell.
  Cells empty;
  empty.fill(kEmpty);
  EXPECT_EQ(turn(empty), empty);
}

TEST(BoardRules, TheGoalIsTheThreePiecesInTheLeftColumnInTheirOrder) {
  const Layout layout = standardLayout();
  EXPECT_FALSE(solved(layout.start, layout));
  EXPECT_TRUE(solved(withPieces({{7, 1}, {13, 3}, {19, 2}}), layout));
  // The right cells with pieces 2 and 3 swapped are no solution; nor, below, is the right order
  // one row too high.
  EXPECT_FALSE(solved(withPieces({{7, 1}, {13, 2}, {19, 3}}), layout));
  EXPECT_FALSE(solved(withPieces({{1, 1}, {7, 3}, {13, 2}}), layout));
  // An empty goal has no cell to mismatch, so a bare check of each goal cell would pass any board;
  // the answer must still be false.
  Layout noGoal = layout;
  noGoal.goal.clear();
  EXPECT_FALSE(solved(layout.start, noGoal));
}

TEST(BoardRules, TheStartReachesOneSolvedBoardOfItsSixteenThousandInEightPushesAtLeast) {
  const Layout layout = standardLayout();
  EXPECT_EQ(piecesOf(layout.start), (std::map<int, int>{{18, 1}, {24, 2}, {30, 3}}));
  // Holds each board reached with its fewest moves, and doubles as the visited set.
  std::map<Cells, int> depth{{layout.start, 0}};
  std::queue<Cells> open;
  open.push(layout.start);
  int solvedBoards = 0, shortest = -1;
  while (!open.empty()) {
    Cells b = open.front();
    open.pop();
    if (solved(b, layout)) {
      ++solvedBoards;
      // The queue hands out boards in order of depth, so the first solved one gives the shortest
      // solution.
      if (shortest < 0) shortest = depth[b];
    }
    // A move is a push and then the turn. Solved boards are expanded too, so the count covers
    // everything reachable.
    for (int k = Up; k <= Left; ++k) {
      Cells next = turn(push(b, k));
      // The emplace succeeds for a new board alone, which keeps its first depth and queues it
      // once.
      if (depth.emplace(next, depth[b] + 1).second) open.push(next);
    }
  }
  EXPECT_EQ(depth.size(), 16416u);
  EXPECT_EQ(solvedBoards, 1);
  EXPECT_EQ(shortest, 8);
  Cells b = layout.start;
  // The turns reorder the pieces: after the fifth move they stand at 10, 15 and 21 as 1, 3, 2, and
  // three pushes left bring them to 7, 13 and 19.
  for (int k : {Up, Left, Left, Up, Down, Left, Left, Left}) {
    EXPECT_FALSE(solved(b, layout));
    b = turn(push(b, k));
  }
  EXPECT_TRUE(solved(b, layout));
}

}  // namespace
}  // namespace quorlin::board
