// Level 4's passage in the workshop: it opens (room object mc30 played, then hotspot mov30) when
// the later of panels 28 and 29 is finished, and not while the other one still waits.
#include "levels/level4/level4_game.h"

namespace quorlin::testing {
namespace {

struct PassageCase {
  const char* name;
  int panel;  // the panel opened, at its last step
  int puzzle28, puzzle29;
  bool opens;
};
void PrintTo(const PassageCase& c, std::ostream* os) { *os << c.name; }
struct Passage : Level4Game, ::testing::WithParamInterface<PassageCase> {};

TEST_P(Passage, OpensOnlyWhenBothPanelsAreFinished) {
  const PassageCase& c = GetParam();
  start("main5", {{"puzzle28", Value(c.puzzle28)}, {"puzzle29", Value(c.puzzle29)}});
  ASSERT_FALSE(at("mov30")->visible());
  g.audio.clearLog();
  level->roomsPart().phitfun(c.panel);
  g.wait(300);
  EXPECT_EQ(at("panell")->visible(), !c.opens);
  // The panel closes itself without the close button's sound.
  for (const std::string& line : g.audio.log()) EXPECT_FALSE(line.starts_with("play Mclosebtn")) << line;
  g.wait(6000);
  EXPECT_EQ(level->counter("puzzle28a"), c.opens ? 1 : 0);
  EXPECT_EQ(at("mov30")->visible(), c.opens);
  EXPECT_FALSE(at("ss")->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Workshop, Passage,
    ::testing::Values(PassageCase{"LeverPulledWithTheOtherPanelDone", 28, 2, 1, true},
                      PassageCase{"LeverPulledAlone", 28, 2, 0, false},
                      PassageCase{"OtherPanelDoneWithTheLeverPulled", 29, 2, 1, true},
                      PassageCase{"OtherPanelDoneWithTheMachineAtItsFirstStep", 29, 1, 1, false},
                      PassageCase{"OtherPanelDoneWithTheMachineUntouched", 29, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
