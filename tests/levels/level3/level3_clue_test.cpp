// Level 3's clue of panel a11's code lock (`puzzle8b`): it is seen only once both halves were
// looked at, the page of panel a8 and the opened item window iner2, in either order.
#include "levels/level3/level3_game.h"

namespace quorlin::testing {
namespace {

struct ClueCase {
  const char* name;
  const char* view;  // what is opened now: panel "a8" or window "iner2"
  int puzzle8;       // panel a8 seen before
  int ipuzzle2;      // window iner2's click step done before
  int clue;          // `puzzle8b` after the opening
};
void PrintTo(const ClueCase& c, std::ostream* os) { *os << c.name; }
struct Clue : Level3Game, ::testing::WithParamInterface<ClueCase> {};

TEST_P(Clue, IsSeenOnlyWithBothHalves) {
  const ClueCase& c = GetParam();
  start("main2", {{"puzzle8", Value(c.puzzle8)}, {"ipuzzle2", Value(c.ipuzzle2)}});
  if (std::string_view(c.view) == "a8") {
    level->roomsPart().phitfun(8);
  } else {
    level->viewSteps().openWindow(c.view);
  }
  g.wait(500);
  EXPECT_EQ(level->counter("puzzle8b"), c.clue);
  EXPECT_EQ(record("puzzle8b"), c.clue);
  if (std::string_view(c.view) == "a8") {
    EXPECT_EQ(level->counter("puzzle8"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    PanelA11, Clue,
    ::testing::Values(ClueCase{"PageFirst", "a8", 0, 0, 0}, ClueCase{"PageAfterTheWindow", "a8", 0, 1, 1},
                      ClueCase{"WindowFirst", "iner2", 0, 1, 0}, ClueCase{"WindowAfterThePage", "iner2", 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
