// Level 4's close-up frame: the panels drawn in the shared frame mount it in their slot at their
// opening, the others show no frame, and the slot never takes a tap.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

using Level4PanelFrames = Level4Game;

TEST_F(Level4PanelFrames, OnlyTheFramedPanelsMountTheSharedFrame) {
  const std::set<int> framed = {5, 13, 14, 15, 16, 17, 19, 20, 22, 23, 24, 25, 26, 27, 30, 32, 33, 34, 35, 36, 37, 38};
  const char* rooms[] = {"main1", "main2", "main3", "main4", "main5", "main6"};
  const int first[] = {1, 6, 13, 21, 28, 33, 40};
  for (int r = 0; r < 6; ++r) {
    start(rooms[r]);
    for (int k = first[r]; k < first[r + 1]; ++k) {
      SCOPED_TRACE("panel a" + std::to_string(k));
      level->roomsPart().phitfun(k);
      g.wait(100);
      if (at("panell")->currentLabel() != "a" + std::to_string(k)) continue;  // a panel that closes itself at once
      auto slot = at("panell.n" + std::to_string(k) + ".zoomUI2");
      ASSERT_TRUE(slot);
      EXPECT_FALSE(slot->mouseEnabled());
      EXPECT_FALSE(slot->mouseChildren());
      const bool mounted = level->zoomUI1 && level->zoomUI1->parent() == slot.get() && slot->visible();
      EXPECT_EQ(mounted, framed.count(k) == 1);
      level->roomsPart().closezoom();
      g.wait(800);
    }
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
