// The kitchen's hidden-box finds in their panels: a tap glides the tile onto its marker, where it
// fades out for good; whichever of the six finds comes last unlocks the hidden box.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct FindCase {
  int panel;
  const char* tile;
  const char* counter;
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << "a" << c.panel; }
struct PanelFind : Level1Test, ::testing::WithParamInterface<FindCase> {
  // Room main4 with every find but this one done, or (`allOthers` false) with `ipuzzle9` missing.
  void startWithOtherFinds(bool allOthers) {
    const FindCase& c = GetParam();
    start("main4", {{"puzzle15", Value(1)},
                     {"puzzle20", Value(1)},
                     {"puzzle21a", Value(1)},
                     {"ipuzzle3", Value(2)},
                     {"ipuzzle8", Value(2)},
                     {"ipuzzle9", Value(allOthers ? 2 : 0)},
                     {c.counter, Value(0)}});
    g.wait(100);
  }
  std::string tilePath() const { return "panell.n" + std::to_string(GetParam().panel) + "." + GetParam().tile; }
};

TEST_P(PanelFind, TheTileFadesOnItsMarkerAndTheLastFindUnlocksTheBox) {
  const FindCase& c = GetParam();
  startWithOtherFinds(true);
  ASSERT_EQ(level->HidPuzvar, 0);
  openPanel(c.panel);
  g.audio.clearLog();
  tap(tilePath());
  g.wait(1000);
  EXPECT_EQ(level->counter(c.counter), 1);
  EXPECT_DOUBLE_EQ(at(tilePath())->alpha(), 0);
  EXPECT_EQ(played(g, "invent_1"), 1);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(level->HidPuzvar, 2);
}

TEST_P(PanelFind, WithAFindStillMissingTheBoxStaysLocked) {
  const FindCase& c = GetParam();
  startWithOtherFinds(false);
  openPanel(c.panel);
  tap(tilePath());
  g.wait(1000);
  EXPECT_EQ(level->counter(c.counter), 1);
  EXPECT_EQ(level->HidPuzvar, 0);
}

INSTANTIATE_TEST_SUITE_P(Level1, PanelFind,
                         ::testing::Values(FindCase{15, "obj15", "puzzle15"}, FindCase{20, "obj20", "puzzle20"},
                                           FindCase{21, "obj21b", "puzzle21a"}),
                         [](const auto& info) { return "a" + std::to_string(info.param.panel); });

}  // namespace
}  // namespace quorlin::testing
