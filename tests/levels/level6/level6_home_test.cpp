// Level 6's home in room main2: its item (kind 26) shows only at the home's second step, where
// it waits to be taken, and is gone once taken.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct HomeCase {
  const char* name;
  int puzzle19, puzzle20;
  bool itemShown;
};
void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.name; }
struct Level6Home : ::testing::TestWithParam<HomeCase>, EveryLevelGame {};

TEST_P(Level6Home, ItsItemShowsOnlyWhileItWaitsAtTheSecondStep) {
  const HomeCase& c = GetParam();
  start(6, "main2", 2, {{"puzzle19", Value(c.puzzle19)}, {"puzzle20", Value(c.puzzle20)}});
  auto item = level->stageClip("home.obj26");
  EXPECT_EQ(item && item->visibleOnStage(), c.itemShown);
}

INSTANTIATE_TEST_SUITE_P(Main2, Level6Home,
                         ::testing::Values(HomeCase{"Shut", 0, 0, false}, HomeCase{"Opened", 2, 1, true},
                                           HomeCase{"ItemTaken", 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
