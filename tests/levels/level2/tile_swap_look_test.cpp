// The tile swap read from its picture: every tile shows the number of its picture, and under it
// its place says the number it must end with, as the puzzle's goal gives them.
#include "levels/level2/level2_game.h"

#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct TileSwapLook : Level2Game {
  // The text drawn right under tile k.
  std::string underTile(const MovieClipPtr& puz, int k) {
    const Rect tile = at("puz44.q" + std::to_string(k))->getBounds(g.stage.get());
    for (const DisplayObjectPtr& c : puz->children()) {
      auto t = std::dynamic_pointer_cast<TextField>(c);
      if (!t || !t->visible()) continue;
      const Rect r = t->getBounds(g.stage.get());
      if (r.y >= tile.y + tile.height - 1 && r.y <= tile.y + tile.height + 20 && r.x < tile.x + tile.width / 2 &&
          r.x + r.width > tile.x + tile.width / 2)
        return t->text();
    }
    return "";
  }
  // The text tile k shows.
  std::string onTile(int k) {
    for (const DisplayObjectPtr& c : at("puz44.q" + std::to_string(k))->children())
      if (auto t = std::dynamic_pointer_cast<TextField>(c); t && t->visible()) return t->text();
    return "";
  }
};

TEST_F(TileSwapLook, EachTileShowsItsNumberAndEachPlaceTheNumberItNeeds) {
  start("zoom52");
  ASSERT_EQ(level->sceneLabel(), "zoom52");
  auto puz = at("puz44");
  const int start[] = {1, 2, 3, 4, 5, 6, 12, 7, 8, 3, 10, 11};
  const int goal[] = {3, 8, 3, 10, 7, 2, 1, 6, 12, 11, 5, 4};
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE("place " + std::to_string(k));
    EXPECT_EQ(onTile(k), std::to_string(start[k - 1]));
    EXPECT_EQ(underTile(puz, k), "needs " + std::to_string(goal[k - 1]));
  }
  // A swap of places 1 and 2: the numbers follow the pictures, the needs stay with the places.
  tap("puz44.q1");
  tap("puz44.q2", 1200);
  EXPECT_EQ(onTile(1), "2");
  EXPECT_EQ(onTile(2), "1");
  EXPECT_EQ(underTile(puz, 1), "needs 3");
}

}  // namespace
}  // namespace quorlin::testing
