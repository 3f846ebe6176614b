// Level 2's close-up panels that show the shared panel frame around their picture, and those that
// show their picture bare.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/level2/level2_game.h"

#include "level_engine/rooms_and_panels.h"

namespace quorlin::testing {
namespace {

struct Level2PanelFrames : Level2Game {};

// The frame is mounted in the holder's slot `zoomUI2` by a1 to a3, a9 to a14, a16 and a17; the
// workshop's panels a4 to a8 and the star door a15 have none.
TEST_F(Level2PanelFrames, EachPanelShowsTheFrameOnlyWhereItHasOne) {
  const std::set<int> framed = {1, 2, 3, 9, 10, 11, 12, 13, 14, 16, 17};
  for (int k = 1; k <= 17; ++k) {
    SCOPED_TRACE("a" + std::to_string(k));
    start(k <= 3 ? "main1" : k <= 8 ? "main2" : k <= 12 ? "main3" : "main4", {{"tasvar1", Value(2)}});
    level->roomsPart().phitfun(k);
    g.wait(500);
    ASSERT_TRUE(level->zoomUI1);
    auto slot = at("panell.n" + std::to_string(k) + ".zoomUI2");
    ASSERT_TRUE(slot);
    EXPECT_EQ(level->zoomUI1->parent() == slot.get(), framed.count(k) == 1);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
