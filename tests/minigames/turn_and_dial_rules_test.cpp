// The rules of the hexagon, linked-dial and checked-dial puzzles on small boards of their own:
// what a press turns, what it passes by, where a state wraps, and when the goal is met.
#include <gtest/gtest.h>

#include "minigames/checked_dials.h"
#include "minigames/hex_turns.h"
#include "minigames/lamp_board.h"
#include "minigames/linked_dials.h"

namespace quorlin::minigames {
namespace {

TEST(HexTurns, AnAngleTurnsBySixtiethsAndWrapsFrom180To120Back) {
  const std::pair<int, int> cases[] = {{-120, -60}, {-60, 0}, {0, 60}, {60, 120}, {120, 180}, {180, -120}};
  for (auto [from, to] : cases) EXPECT_EQ(HexTurns::turned(from), to) << from;
}

// Piece 1 turns with 2; piece 2 alone; piece 3 starts at its goal.
HexTurns three() { return HexTurns({{0, 120, {2}}, {120, 180, {}}, {60, 60, {1}}}); }

TEST(HexTurns, APressTurnsThePieceAndItsUnlockedLinksAndLocksThoseAtTheirGoal) {
  HexTurns h = three();
  EXPECT_TRUE(h.locked(3));
  EXPECT_EQ(h.press(1), (std::vector<int>{1, 2}));
  EXPECT_EQ(h.angle(1), 60);
  EXPECT_EQ(h.angle(2), 180);
  EXPECT_TRUE(h.locked(2));
  // Piece 2 is locked now: a press on it turns nothing, and piece 1's turn passes it by.
  EXPECT_TRUE(h.press(2).empty());
  EXPECT_EQ(h.press(1), (std::vector<int>{1}));
  EXPECT_EQ(h.angle(2), 180);
  EXPECT_TRUE(h.solved());
  // A locked piece 1 stays put; so does a piece the puzzle lacks.
  EXPECT_TRUE(h.press(1).empty());
  EXPECT_TRUE(h.press(0).empty());
  EXPECT_TRUE(h.press(4).empty());
}

TEST(HexTurns, ResetBringsEveryPieceBackAndUnlocksThoseOffTheirGoal) {
  HexTurns h = three();
  h.press(1);
  h.reset();
  EXPECT_EQ(h.angle(1), 0);
  EXPECT_EQ(h.angle(2), 120);
  EXPECT_FALSE(h.locked(2));
  EXPECT_TRUE(h.locked(3));
}

TEST(LinkedDials, ATapStepsItsDialOnAndItsLinkBackWrappingAtBothEnds) {
  // Dial 1 moves dial 2 back; dial 2 moves nothing (link 0).
  LinkedDials d(3, {3, 1}, {2, 0}, 2);
  EXPECT_TRUE(d.tap(1));
  EXPECT_EQ(d.dial(1), 1);  // 3 wraps to 1
  EXPECT_EQ(d.dial(2), 3);  // 1 wraps back to 3
  EXPECT_TRUE(d.tap(2));
  EXPECT_EQ(d.dial(2), 1);
  EXPECT_EQ(d.dial(1), 1);
  EXPECT_FALSE(d.tap(0));
  EXPECT_FALSE(d.tap(3));
  d.tap(1);  // 1 -> 2, dial 2 1 -> 3
  d.tap(2);  // 3 -> 1
  d.tap(2);  // 1 -> 2
  EXPECT_TRUE(d.solved());
  d.reset();
  EXPECT_EQ(d.dial(1), 3);
  EXPECT_FALSE(d.solved());
}

TEST(CheckedDials, TheRightFlagStaysOnceTheAnswerShowedUntilARestart) {
  CheckedDials d(4, {3, 3}, {4, 1});
  d.turn(1);
  d.turn(2);
  EXPECT_FALSE(d.right());
  d.turn(2);  // 3 -> 4 -> 1: the answer shows
  EXPECT_TRUE(d.right());
  d.turn(1);  // 4 wraps to 1: off the answer, the flag stays
  EXPECT_EQ(d.dial(1), 1);
  EXPECT_TRUE(d.right());
  EXPECT_TRUE(d.check());
  d.restart();
  EXPECT_FALSE(d.right());
  EXPECT_EQ(d.dial(1), 3);
  EXPECT_FALSE(d.turn(3));
}

TEST(CheckedDials, AWrongCheckRestartsTheBoard) {
  CheckedDials d(4, {3, 3}, {4, 1});
  d.turn(1);
  EXPECT_FALSE(d.check());
  EXPECT_EQ(d.dial(1), 3);
  EXPECT_EQ(d.dial(2), 3);
}

TEST(LampBoard, AGivenStartPlacesEachLampThereAndTwoFramesToggle) {
  LampBoard b(2, {{1, 2}, {2}}, {}, {1, 1}, {2, 1});
  EXPECT_EQ(b.lamp(1), 2);
  b.press(1);
  EXPECT_EQ(b.lamp(1), 1);
  EXPECT_EQ(b.lamp(2), 2);
  b.press(2);
  EXPECT_TRUE(b.solved());
  // A start of the wrong length is not taken: every lamp on frame 1.
  LampBoard c(2, {{1}}, {}, {1, 1}, {2});
  EXPECT_EQ(c.lamp(1), 1);
}

// What a board's captions name: each dial's link and each button's lamps, nothing past either end.
TEST(LinksAndButtons, NameWhatEachControlMovesAndNothingOutsideTheSet) {
  LinkedDials d(3, {1, 1, 1}, {2, 3, 1}, 1);
  EXPECT_EQ(d.link(1), 2);
  EXPECT_EQ(d.link(3), 1);
  EXPECT_EQ(d.link(0), 0);
  EXPECT_EQ(d.link(4), 0);
  LampBoard b(2, {{1, 2}, {2}}, {}, {1, 1});
  EXPECT_EQ(b.stepped(1), (std::vector<int>{1, 2}));
  EXPECT_EQ(b.stepped(2), (std::vector<int>{2}));
  EXPECT_TRUE(b.stepped(0).empty());
  EXPECT_TRUE(b.stepped(3).empty());
}

}  // namespace
}  // namespace quorlin::minigames
