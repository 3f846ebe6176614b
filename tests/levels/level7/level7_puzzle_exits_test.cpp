// Level 7's puzzle-complete screen resumed with a solved puzzle: its animation plays with the
// sound "puzzlecompletesound", then the puzzle counts as handed over and the game returns to
// the puzzle's room with its panel open; a granted skip on a puzzle screen hands the puzzle over
// at once and takes the same exit 200 ms later, without the puzzle-complete screen; the close
// button leaves an unsolved puzzle for its room with nothing counted.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Exit {
  const char* screen;
  const char* counter;
  const char* room;
  const char* panel;
};
constexpr Exit kExits[] = {{"zoom51", "puzzle51", "main2", "a14"},
                           {"zoom52", "puzzle52", "main4", "a27"},
                           {"zoom53", "puzzle53", "main3", "a22"}};

struct Level7PuzzleExits : ::testing::Test, EveryLevelGame {};

TEST_F(Level7PuzzleExits, EachSolvedPuzzleReturnsToItsRoomAndPanel) {
  for (const Exit& c : kExits) {
    SCOPED_TRACE(c.counter);
    g.audio.clearLog();
    start(7, "zoom58", 1, {{"puzzle38", Value(1)}, {c.counter, Value(1)}});
    bool sounded = false;
    for (int ms = 0; ms < 20000 && level->sceneLabel() == "zoom58"; ms += 100) g.wait(100);
    for (const std::string& line : g.audio.log())
      if (line.rfind("play puzzlecompletesound ", 0) == 0) sounded = true;
    EXPECT_TRUE(sounded);
    EXPECT_EQ(level->sceneLabel(), c.room);
    EXPECT_EQ(level->counter(c.counter), 2);
    auto panell = level->stageClip("panell");
    ASSERT_TRUE(panell);
    EXPECT_TRUE(panell->visible());
    EXPECT_EQ(panell->currentLabel(), c.panel);
  }
}

TEST_F(Level7PuzzleExits, AGrantedSkipHandsThePuzzleOverAndLeaves200MsLater) {
  for (const Exit& c : kExits) {
    SCOPED_TRACE(c.screen);
    start(7, c.screen, 1, {{"puzzle38", Value(1)}});
    ASSERT_EQ(level->sceneLabel(), c.screen);
    level->puzzleHud().funskip1Puzzle(true);
    EXPECT_EQ(level->counter(c.counter), 2);
    EXPECT_FALSE(level->gameMc->mouseChildren()) << "input is off until the exit";
    g.wait(150);
    EXPECT_EQ(level->sceneLabel(), c.screen);
    g.wait(100);
    EXPECT_EQ(level->sceneLabel(), c.room);
    EXPECT_EQ(level->stageClip("panell")->currentLabel(), c.panel);
  }
}

TEST_F(Level7PuzzleExits, TheCloseButtonLeavesAnUnsolvedPuzzleForItsRoom) {
  for (const Exit& c : kExits) {
    SCOPED_TRACE(c.screen);
    start(7, c.screen, 1, {{"puzzle38", Value(1)}});
    ASSERT_EQ(level->sceneLabel(), c.screen);
    g.tap(level->stageClip("butt"));
    g.wait(500);
    EXPECT_EQ(level->sceneLabel(), c.room);
    EXPECT_EQ(level->counter(c.counter), 0);
    EXPECT_FALSE(level->stageClip("panell")->visible());
  }
}

}  // namespace
}  // namespace quorlin::testing
