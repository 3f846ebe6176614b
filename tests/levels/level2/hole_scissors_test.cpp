// The scissors (kind 21) of level 2's panel a17: wanted by the hole's first part while the hole is
// shut, and taken out of the bag once the hole's key has opened the panel's second part, whether or
// not they were ever used.
#include <gtest/gtest.h>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

struct Level2HoleScissors : Level2Game {};

TEST_F(Level2HoleScissors, LeaveTheBagOnlyOnceTheHoleIsOpen) {
  for (int opened : {0, 1}) {
    SCOPED_TRACE(opened ? "hole opened" : "hole shut");
    start("main4", {{"tasvar1", Value(2)}, {"puzzle17", Value(opened)}, {"invFrameHint", bag({21})}});
    ASSERT_TRUE(holds(*level, 21));
    tap("mov17", 500);
    ASSERT_EQ(at("panell.n17.mc17.mc17a")->currentLabel(), opened ? "a2" : "a1");
    EXPECT_EQ(holds(*level, 21), opened == 0);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
