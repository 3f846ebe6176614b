// Level 7's puzzle-complete screen resumed with a solved puzzle: its animation plays with the
// sound "puzzlecompletesound", then the puzzle counts as handed over and the game returns to
// the puzzle's room with its panel open.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level7PuzzleExits : ::testing::Test, EveryLevelGame {};

TEST_F(Level7PuzzleExits, EachSolvedPuzzleReturnsToItsRoomAndPanel) {
  struct Case {
    const char* counter;
    const char* room;
    const char* panel;
  };
  for (const Case& c : {Case{"puzzle51", "main2", "a14"}, Case{"puzzle52", "main4", "a27"},
                        Case{"puzzle53", "main3", "a22"}}) {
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

}  // namespace
}  // namespace quorlin::testing
