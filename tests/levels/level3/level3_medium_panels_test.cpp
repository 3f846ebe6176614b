// Level 3's panels in medium mode open at the step its presets leave them on:
// the chest at its pick-up with the lock open, the drawer at its second step
// without its puzzle screen, the cabinet at its wait for its puzzle screen, the
// window at its second target.
#include "levels/level3/level3_game.h"

namespace quorlin::testing {
namespace {

struct MediumCase {
  const char *name;
  const char *room;
  int panel;
  const char *stepClip;
  const char *label;
};
void PrintTo(const MediumCase &c, std::ostream *os) { *os << c.name; }
struct MediumPanels : Level3Game, ::testing::WithParamInterface<MediumCase> {};

TEST_P(MediumPanels, OpenAtTheStepThePresetsLeave) {
  const MediumCase &c = GetParam();
  start(c.room, {}, true);
  level->roomsPart().phitfun(c.panel);
  g.wait(500);
  ASSERT_TRUE(at(c.stepClip));
  EXPECT_EQ(at(c.stepClip)->currentLabel(), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Level3, MediumPanels,
    ::testing::Values(
        MediumCase{"ChestAtItsPickUp", "main1", 3, "panell.n3.mc3.mc3a", "a3"},
        MediumCase{"DrawerAtItsSecondStep", "main1", 4, "panell.n4.mc4.mc4a",
                   "a2"},
        MediumCase{"CabinetAtItsWait", "main2", 6, "panell.n6.mc6.mc6a", "a2"},
        MediumCase{"WindowAtItsSecondTarget", "main2", 9, "panell.n9.mc9.mc9a",
                   "a2"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorlin::testing
