// The needle puzzle of level 3's panel a12: solved by its needles or skipped from its solve bar,
// it opens the panel's door; the skip counts one progress step, the solve by hand none.
#include <gtest/gtest.h>

#include <string>

#include "levels/level3/level3_game.h"

#include "level_engine/puzzle_hud.h"
#include "level_engine/rooms_and_panels.h"

namespace quorlin::testing {
namespace {

struct Level3Needles : Level3Game {
  // The progress the panel's puzzle gives, solved or skipped.
  int progressOfTheDoor(bool skipped) {
    start("main2", {{"tasvar1", Value(2)}, {"puzzle1c", Value(1)}, {"panel3", Value(1)}, {"puzzle12", Value(1)}});
    level->roomsPart().phitfun(12);
    g.wait(500);
    const int before = level->procount;
    if (skipped) {
      level->puzzleHud().funskip1Puzzle(true);
    } else {
      const int presses[] = {6, 7, 5, 4};
      for (int needle = 1; needle <= 4; ++needle)
        for (int k = 0; k < presses[needle - 1]; ++k) {
          g.tap(level->gameMc->find("panell.n12.mc12.mc12a.puzz.n" + std::to_string(needle)));
          g.wait(900);
        }
    }
    g.wait(1500);
    EXPECT_EQ(record("puzzle12"), 2) << (skipped ? "skipped" : "solved");
    const int gained = level->procount - before;
    g.releaseShell();
    return gained;
  }
};

TEST_F(Level3Needles, TheSkipCountsAProgressStepAndTheSolveByHandNone) {
  EXPECT_EQ(progressOfTheDoor(false), 0);
  EXPECT_GT(progressOfTheDoor(true), 0);
}

}  // namespace
}  // namespace quorlin::testing
