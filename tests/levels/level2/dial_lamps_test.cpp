// The dial-and-lamps puzzle's rules: the dial's range with 180 and -180 as one position, the
// lamp table's order, the spot that serves two lamps and the lamp marked next, on level 2's
// layout.
#include <gtest/gtest.h>

#include "levels/level2/level2_tables.h"
#include "minigames/dial_lamps.h"

namespace quorlin::level2 {
namespace {

// Turns the dial to `angle` the short way round.
void dialTo(DialLampsRules& r, int angle) {
  // The sign of the normalised difference picks the direction: from -120 to 180 the difference is
  // 300, which becomes -60, so two turns back. A turn is 30 degrees, so an angle that is not a
  // whole number of steps away would keep this loop running for ever.
  while (r.angle() != DialLampsRules::normalised(angle)) {
    int diff = DialLampsRules::normalised(angle - r.angle());
    r.turn(diff > 0);
  }
}

TEST(DialLamps, TheDialWrapsAt180WhichIsAlsoMinus180) {
  struct Case {
    int degrees, expected;
  };
  // Results lie above -180 and up to 180, so the half turn has one stored value: -180 and 540 both
  // give 180, while 210 gives -150.
  const Case cases[] = {{180, 180}, {-180, 180}, {210, -150}, {-210, 150}, {150, 150}, {-150, -150}, {360, 0}, {540, 180}};
  for (const Case& c : cases) EXPECT_EQ(DialLampsRules::normalised(c.degrees), c.expected) << c.degrees;
  DialLampsRules r(lampLayout());
  r.reset(180);
  r.turn(true);
  EXPECT_EQ(r.angle(), -150);
  r.turn(false);
  r.turn(false);
  EXPECT_EQ(r.angle(), 150);
}

TEST(DialLamps, ALampLightsOnlyAtItsAngleAfterTheLampBeforeIt) {
  DialLampsRules r(lampLayout());
  dialTo(r, 60);
  // A tap returns the number of the lamp it lit, or 0 if it lit none.
  EXPECT_EQ(r.tap(2), 0) << "lamp 2 before lamp 1";
  dialTo(r, -30);
  EXPECT_EQ(r.tap(1), 0) << "one step off the angle";
  dialTo(r, -60);
  EXPECT_EQ(r.tap(1), 1);
  dialTo(r, 60);
  EXPECT_EQ(r.tap(2), 2);
  dialTo(r, -60);
  r.tap(2);
  EXPECT_TRUE(r.lit(1) && r.lit(2)) << "lamps never go off";
}

TEST(DialLamps, TheSharedSpotLightsLampFourThenLampSevenOnlyOnceLampSixIsLit) {
  DialLampsRules r(lampLayout());
  // Naming std::pair in the first entry fixes the list's element type; the bare braces after it
  // could not be deduced alone.
  for (auto [angle, spot] : {std::pair{-60, 1}, {60, 2}, {-90, 3}}) {
    dialTo(r, angle);
    r.tap(spot);
  }
  dialTo(r, -120);
  EXPECT_EQ(r.tap(4), 4);
  EXPECT_EQ(r.tap(4), 0) << "lamp 7 needs lamp 6";
  for (auto [angle, spot] : {std::pair{30, 5}, {90, 6}}) {
    dialTo(r, angle);
    r.tap(spot);
  }
  dialTo(r, -120);
  EXPECT_EQ(r.tap(4), 7);
  EXPECT_FALSE(r.solved());
  r.reset(0);
  for (auto [angle, spot] : {std::pair{-60, 1}, {60, 2}, {-90, 3}, {-120, 4}, {30, 5}, {90, 6}, {-120, 4}})
    dialTo(r, angle), r.tap(spot);
  // Passing the current angle keeps the dial where it is, so only the lamps change.
  r.reset(r.angle());
  EXPECT_FALSE(r.lit(1)) << "a reset turns every lamp off";
}

TEST(DialLamps, TheNextLampIsTheFirstUnlitOneInTheTableAndNoneOnceSolved) {
  DialLampsRules r(lampLayout());
  EXPECT_EQ(r.nextLamp(), 1);
  dialTo(r, 60);
  r.tap(2);
  EXPECT_EQ(r.nextLamp(), 1) << "a refused tap leaves the mark where it was";
  int lamp = 1;
  // Here `lamp` counts rows while `spot` names the place tapped; they part at the seventh row,
  // where spot 4 lights lamp 7.
  for (auto [angle, spot] : {std::pair{-60, 1}, {60, 2}, {-90, 3}, {-120, 4}, {30, 5}, {90, 6}, {-120, 4}, {180, 7}}) {
    EXPECT_EQ(r.nextLamp(), lamp) << "before lamp " << lamp;
    dialTo(r, angle);
    EXPECT_EQ(r.tap(spot), lamp);
    ++lamp;
  }
  EXPECT_EQ(r.nextLamp(), 0);
}

TEST(DialLamps, TheLastLampCountsAtBothNamesOfTheHalfTurn) {
  for (int last : {180, -180}) {
    DialLampsRules r(lampLayout());
    for (auto [angle, spot] : {std::pair{-60, 1}, {60, 2}, {-90, 3}, {-120, 4}, {30, 5}, {90, 6}, {-120, 4}})
      dialTo(r, angle), r.tap(spot);
    // Either name is normalised to 180, reached from -120 by two turns back through -150.
    dialTo(r, last);
    EXPECT_EQ(r.tap(7), 8) << last;
    EXPECT_TRUE(r.solved());
  }
}

}  // namespace
}  // namespace quorlin::level2
