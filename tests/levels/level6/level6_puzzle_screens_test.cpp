// Level 6's puzzle screens played by taps: the hexagons solved by their fifteen presses, a locked
// hexagon neither turning nor turning its group; the tiles put in order by their eight swaps, a
// tile that is no neighbour clearing the choice; each screen's info text on its own frame and its
// close button back to its own room.
#include <string>
#include <utility>

#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct Level6PuzzleScreens : ::testing::Test, EveryLevelGame {
  void enter(const char* screen, bool medium = false) {
    start(6, screen, 2,
          {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"tasvar1", Value(2)}, {"_Mediummode", Value(medium)}});
    ASSERT_EQ(level->sceneLabel(), screen);
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  MovieClipPtr hud(std::string_view button) const {
    return level->stageClip("puzzlebtn.puzzle_design." + std::string(button));
  }
  void press(std::string_view path, double ms) {
    g.tap(at(path));
    g.wait(ms);
  }
  int record(const char* key) const { return level->recordData()->get(key).toInt(); }
};

TEST_F(Level6PuzzleScreens, TheHexagonsAreSolvedByTheirFifteenPresses) {
  enter("zoom51");
  for (auto [piece, times] : {std::pair{1, 3}, {2, 4}, {3, 4}, {10, 1}, {7, 2}}) {
    for (int i = 0; i < times; ++i) press("puzz1.a" + std::to_string(piece), 1000);
  }
  EXPECT_EQ(record("puzzle51"), 0);
  EXPECT_EQ(level->sceneLabel(), "zoom51");
  press("puzz1.a9", 1000);
  EXPECT_EQ(record("puzzle51"), 1);
  g.wait(500);
  EXPECT_EQ(level->sceneLabel(), "zoom58");
}

// Piece 1 (180, goal 0) locks after three turns, turning piece 12 each time; pressed again it
// turns neither itself nor piece 12.
TEST_F(Level6PuzzleScreens, ALockedHexagonTurnsNothing) {
  enter("zoom51");
  for (int i = 0; i < 3; ++i) press("puzz1.a1", 1000);
  EXPECT_EQ(at("puzz1.a1")->currentFrame(), 2);
  EXPECT_EQ(at("puzz1.b9")->currentFrame(), 2);
  const double twelve = at("puzz1.a12")->rotation();
  press("puzz1.a1", 1000);
  EXPECT_EQ(at("puzz1.a12")->rotation(), twelve);
  EXPECT_EQ(at("puzz1.a1")->currentFrame(), 2);
}

TEST_F(Level6PuzzleScreens, TheTilesAreSolvedByTheirEightSwaps) {
  enter("zoom52");
  const std::pair<int, int> swaps[] = {{4, 7}, {1, 4}, {1, 2}, {2, 3}, {5, 6}, {5, 8}, {2, 5}, {6, 9}};
  const int goal[] = {8, 7, 4, 5, 9, 6, 3, 2, 1};
  for (auto [a, b] : swaps) {
    ASSERT_EQ(record("puzzle52"), 0);
    press("puzz.a" + std::to_string(a), 100);
    press("puzz.a" + std::to_string(b), 750);
  }
  // The last swap ended: the tiles show their goal pictures, and the screen passes on.
  for (int t = 1; t <= 9; ++t) EXPECT_EQ(at("puzz.a" + std::to_string(t))->currentFrame(), goal[t - 1]) << t;
  g.wait(1000);
  EXPECT_EQ(record("puzzle52"), 1);
  EXPECT_EQ(level->sceneLabel(), "zoom58");
}

// Tiles 1 and 5 lie corner to corner: the second press clears the choice and swaps nothing.
TEST_F(Level6PuzzleScreens, ATileThatIsNoNeighbourClearsTheChoice) {
  enter("zoom52");
  press("puzz.a1", 100);
  press("puzz.a5", 1200);
  EXPECT_EQ(at("puzz.a1")->currentFrame(), 5);
  EXPECT_EQ(at("puzz.a5")->currentFrame(), 1);
  EXPECT_TRUE(at("puzz.a1")->filters().empty());
  // The choice cleared, a neighbour pair swaps.
  press("puzz.a4", 100);
  press("puzz.a7", 1200);
  EXPECT_EQ(at("puzz.a4")->currentFrame(), 4);
  EXPECT_EQ(at("puzz.a7")->currentFrame(), 3);
}

TEST_F(Level6PuzzleScreens, EachScreensInfoTextAndCloseButtonAreItsOwn) {
  struct Case {
    const char* screen;
    bool medium;
    int infoFrame;
    const char* exit;
  };
  const Case cases[] = {{"zoom51", false, 12, "main1"}, {"zoom52", false, 14, "main2"}, {"zoom52", true, 14, "main2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + (c.medium ? " medium" : " hard"));
    enter(c.screen, c.medium);
    g.tap(hud("identy"));
    g.wait(300);
    auto box = at("mcHintContainer");
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->currentFrame(), c.infoFrame);
    g.tap(box->find("but"));
    g.wait(300);
    g.tap(at("butt"));
    g.wait(500);
    EXPECT_EQ(level->sceneLabel(), c.exit);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
