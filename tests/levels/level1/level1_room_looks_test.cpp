// What the living room shows of its puppy: the paper the puppy brings lies there only once the
// puppy has come with it, and not after it was taken.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct PuppyPaper {
  const char* when;
  int puzzle3, puzzle56;
  bool paperShown;
};
void PrintTo(const PuppyPaper& c, std::ostream* os) { *os << c.when; }
struct LivingRoomPuppy : Level1Test, ::testing::WithParamInterface<PuppyPaper> {};

TEST_P(LivingRoomPuppy, ThePaperLiesThereOnlyWhileThePuppyHasBroughtIt) {
  const PuppyPaper& c = GetParam();
  start("main5", {{"puzzle3", Value(c.puzzle3)}, {"puzzle56", Value(c.puzzle56)}});
  g.wait(100);
  EXPECT_EQ(shown("puppy1.paper1"), c.paperShown);
}

INSTANTIATE_TEST_SUITE_P(Level1, LivingRoomPuppy,
                         ::testing::Values(PuppyPaper{"BeforeTheKennelIsDone", 5, 0, false},
                                           PuppyPaper{"PuppyBack", 6, 1, true},
                                           PuppyPaper{"PaperTaken", 6, 2, false}),
                         [](const auto& info) { return std::string(info.param.when); });

}  // namespace
}  // namespace quorlin::testing
