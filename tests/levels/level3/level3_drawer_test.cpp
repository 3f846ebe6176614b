// The drawer under level 3's push board, which the board's solve or skip opens over the kitchen:
// its opening plays with input off, so the window cannot be closed before the coin is offered.
#include <gtest/gtest.h>

#include "levels/level3/level3_game.h"

#include "level_engine/puzzle_hud.h"

namespace quorlin::testing {
namespace {

struct Level3Drawer : Level3Game {};

TEST_F(Level3Drawer, ItsOpeningPlaysWithInputOffAndThenOffersTheCoin) {
  start("zoom53");
  level->puzzleHud().funskip1Puzzle(true);
  g.wait(250);
  ASSERT_EQ(level->sceneLabel(), "main4");
  ASSERT_TRUE(at("panell")->visible());
  ASSERT_EQ(at("panell")->currentLabel(), "iner7");
  ASSERT_EQ(record("ipuzzle7"), 3);
  // A tap on the window's close button while the drawer opens is not heard.
  g.tap(level->gameMc->find("panell.closeBtn"));
  g.wait(1500);
  EXPECT_TRUE(at("panell")->visible());
  EXPECT_EQ(at("panell")->currentLabel(), "iner7");
  EXPECT_EQ(record("ipuzzle7"), 4);
  auto coin = at("panell.mc.obj27");
  ASSERT_TRUE(coin);
  EXPECT_TRUE(coin->visible());
  // The coin offered, input is on: the coin is taken.
  g.tap(coin);
  g.wait(2500);
  EXPECT_EQ(record("ipuzzle7"), 5);
  EXPECT_TRUE(inBag(27));
}

}  // namespace
}  // namespace quorlin::testing
