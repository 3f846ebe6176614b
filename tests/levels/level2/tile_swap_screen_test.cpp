// Level 2's tile-swap screen played by presses: its tiles are buttons, a one-way partner pair
// swaps only from its listed side, and a press on the chosen tile again clears the choice.
#include <gtest/gtest.h>

#include <string>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

struct TileSwapScreen : Level2Game {
  void SetUp() override {
    start("zoom52");
    g.wait(400);
  }
  int picture(int k) const { return at("puz44.q" + std::to_string(k))->currentFrame(); }
  void choose(int first, int second) {
    tap("puz44.q" + std::to_string(first), 50);
    tap("puz44.q" + std::to_string(second), 1200);
  }
};

TEST_F(TileSwapScreen, TheEntryRecordsTheScreenAndShowsTheStartPictures) {
  ASSERT_EQ(level->sceneLabel(), "zoom52");
  EXPECT_EQ(level->bbj->get("labelname").toString(), "zoom52");
  EXPECT_FALSE(level->mcGamePlayUI->visible());
  EXPECT_TRUE(level->puzzle_design->visible());
  const int start[] = {1, 2, 3, 4, 5, 6, 12, 7, 8, 3, 10, 11};
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(picture(k), start[k - 1]) << k;
    EXPECT_TRUE(at("puz44.q" + std::to_string(k))->buttonMode()) << k << " is shown as a button";
  }
}

TEST_F(TileSwapScreen, AOneWayPairSwapsOnlyFromItsListedSide) {
  struct Case {
    int first, second;
    bool swaps;
  };
  for (const Case& c : {Case{2, 5, false}, Case{4, 7, false}, Case{5, 2, true}, Case{7, 4, true}, Case{1, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
    const int a = picture(c.first), b = picture(c.second);
    choose(c.first, c.second);
    EXPECT_EQ(picture(c.first), c.swaps ? b : a);
    EXPECT_EQ(picture(c.second), c.swaps ? a : b);
  }
  // The refused choices left nothing chosen: two neighbours swap at once.
  const int a = picture(1), b = picture(2);
  choose(1, 2);
  EXPECT_EQ(picture(1), b);
  EXPECT_EQ(picture(2), a);
  EXPECT_EQ(level->sceneLabel(), "zoom52");
}

}  // namespace
}  // namespace quorlin::testing
