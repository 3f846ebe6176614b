// Level 1's puzzle screens as they are entered: the ring wheel gives input back at once, the
// connector wheel leaves input as the way in left it; the ring wheel's hinted way solves it.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct PuzzleEntry {
  const char* scene;
  const char* room;
  bool inputOn;
};
void PrintTo(const PuzzleEntry& c, std::ostream* os) { *os << c.scene; }
struct PuzzleScreen : Level1Test, ::testing::WithParamInterface<PuzzleEntry> {};

TEST_P(PuzzleScreen, EntryTurnsInputOnOnlyForTheRingWheel) {
  const PuzzleEntry& c = GetParam();
  start(c.room);
  level->enablefalse();
  level->toScene(c.scene);
  ASSERT_EQ(level->sceneLabel(), c.scene);
  EXPECT_EQ(inputOn(), c.inputOn);
}

INSTANTIATE_TEST_SUITE_P(Level1, PuzzleScreen,
                         ::testing::Values(PuzzleEntry{"zoom51", "main2", true}, PuzzleEntry{"zoom52", "main4", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

// The way the paid text hint gives, pressed from the start, solves the wheel at its last press
// and not before.
TEST_F(Level1Test, TheRingWheelsHintedWaySolvesItAtItsLastPress) {
  start("main2", {{"puzzle12", Value(2)}});
  level->toScene("zoom51");
  ASSERT_EQ(level->sceneLabel(), "zoom51");
  const std::size_t presses = std::size(level1::kRingWay);
  for (std::size_t i = 0; i < presses; ++i) {
    ASSERT_EQ(level->sceneLabel(), "zoom51") << "solved before press " << i + 1;
    tap("puz42." + std::string(level1::kRingWay[i]));
    g.wait(700);
  }
  EXPECT_EQ(level->sceneLabel(), "zoom58");
}

// The solved ring wheel's completion screen hides the HUDs and blocks input while it plays, then
// returns to the study with the clock's panel open on its next step.
TEST_F(Level1Test, TheSolvedRingWheelsCompletionScreenLeadsBackIntoTheClocksPanel) {
  start("main2", {{"puzzle12", Value(2)}});
  level->toScene("zoom51");
  g.audio.clearLog();
  for (std::string_view press : level1::kRingWay) {
    tap("puz42." + std::string(press));
    g.wait(700);
  }
  ASSERT_EQ(level->sceneLabel(), "zoom58");
  EXPECT_FALSE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(shown("mcContent"));
  EXPECT_FALSE(shown("puzzle_design"));
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(level->counter("puzzle75a"), 1);
  EXPECT_EQ(played(g, "puzzlecompletesound"), 1);
  g.wait(6000);
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_TRUE(shown("panell"));
  EXPECT_EQ(at("panell")->currentLabel(), "a12");
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_TRUE(shown("mcContent"));
  EXPECT_EQ(level->counter("puzzle51"), 1);
  EXPECT_EQ(level->counter("puzzle75a"), 0);
  EXPECT_EQ(level->counter("puzzle78"), 1);
}

// Panel a25's tiles answer a tap, a press released on the same cell, and not a press alone. A
// move lights the empty cell too, and both cells keep their glow, the moved picture staying
// selected, until another picture is selected.
TEST_F(Level1Test, TheSlidingTilesMoveOnATapAndBothCellsOfAMoveKeepTheirGlow) {
  start("main5", {{"puzzle25", Value(1)}});
  openPanel(25);
  const std::string board = "panell.n25.mc25.puz41.";
  auto glows = [&](int k) { return !at(board + "q" + std::to_string(k))->filters().empty(); };
  auto centre = [&](int k) {
    auto q = at(board + "q" + std::to_string(k));
    Rect r = q->getBounds(g.stage.get());
    return std::pair{r.x + r.width / 2, r.y + r.height / 2};
  };
  const auto [px, py] = centre(1);
  g.stage->pointerDown(px, py);
  g.wait(50);
  EXPECT_FALSE(glows(1)) << "a press alone selects nothing";
  g.stage->pointerUp(px, py);
  g.wait(50);
  ASSERT_TRUE(glows(1));
  tap(board + "q5");
  g.wait(1500);
  ASSERT_EQ(at(board + "q5")->currentFrame(), 1);
  ASSERT_EQ(at(board + "q1")->currentFrame(), 9);
  EXPECT_TRUE(glows(5));
  EXPECT_TRUE(glows(1));
  tap(board + "q3");
  g.wait(50);
  EXPECT_TRUE(glows(3));
  EXPECT_FALSE(glows(5));
  EXPECT_FALSE(glows(1));
}

// Panel a25's tiles solved by play in the fewest moves, the first ring turned on once through q5
// and the second twice: "woodopen" plays, no progress point is given, and the bar and the hint
// slide go as the panel plays on. The move before the last one leaves the board unsolved.
TEST_F(Level1Test, TheSlidingTilesSolvedByPlayOpenThePanelWithoutAProgressPoint) {
  start("main5", {{"puzzle25", Value(1)}, {"slide3", Value(1)}});
  openPanel(25);
  const std::string board = "panell.n25.mc25.puz41.";
  const std::vector<std::pair<int, int>> moves{{1, 5}, {3, 1}, {4, 3}, {2, 4}, {5, 2}, {8, 5}, {6, 8}, {7, 6},
                                               {9, 7}, {5, 9}, {8, 5}, {6, 8}, {7, 6}, {9, 7}, {5, 9}};
  const std::string progress = level->progressText();
  for (std::size_t i = 0; i < moves.size(); ++i) {
    ASSERT_EQ(level->counter("puzzle25"), 1) << "solved before move " << i + 1;
    if (i + 1 == moves.size()) g.audio.clearLog();
    tap(board + "q" + std::to_string(moves[i].first));
    g.wait(50);
    tap(board + "q" + std::to_string(moves[i].second));
    g.wait(1500);
  }
  EXPECT_EQ(level->counter("puzzle25"), 2);
  EXPECT_EQ(played(g, "woodopen_1"), 1);
  EXPECT_EQ(played(g, "swap_1"), 2);
  EXPECT_EQ(level->progressText(), progress);
  EXPECT_FALSE(shown("panell.n25.slide3"));
  EXPECT_FALSE(at("panell.n25.solveUI2.solveUI1"));
}

// A tap on the empty cell with nothing selected only plays "swap"; one on an empty cell not
// linked to the selected tile drops the selection, and nothing moves.
TEST_F(Level1Test, TheSlidingTilesEmptyCellMovesOnlyALinkedSelectedTile) {
  start("main5", {{"puzzle25", Value(1)}});
  openPanel(25);
  const std::string board = "panell.n25.mc25.puz41.";
  auto frame = [&](int k) { return at(board + "q" + std::to_string(k))->currentFrame(); };
  auto glows = [&](int k) { return !at(board + "q" + std::to_string(k))->filters().empty(); };
  g.audio.clearLog();
  tap(board + "q5");
  g.wait(1500);
  EXPECT_EQ(played(g, "swap_1"), 1);
  EXPECT_EQ(frame(5), 9);
  EXPECT_FALSE(glows(5));
  tap(board + "q3");  // q3 is linked to q1 and q4, not to the empty q5
  g.wait(50);
  ASSERT_TRUE(glows(3));
  tap(board + "q5");
  g.wait(1500);
  EXPECT_EQ(frame(5), 9);
  EXPECT_EQ(frame(3), 3);
  EXPECT_FALSE(glows(3));
  EXPECT_FALSE(glows(5));
  tap(board + "q5");  // the selection is gone: nothing moves
  g.wait(1500);
  EXPECT_EQ(frame(5), 9);
}

// The wheel lock stays in the kitchen once solved, and its screen opens again with an empty wheel,
// while the back door stays open.
TEST_F(Level1Test, TheSolvedWheelLockCanBeEnteredAgainAndTheBackDoorStaysOpen) {
  start("main4", {{"puzzle49", Value(1)}, {"puzzle52", Value(1)}, {"puzzle50", Value(1)}});
  ASSERT_TRUE(shown("zoom52"));
  EXPECT_TRUE(shown("main5"));
  tap("zoom52");
  ASSERT_EQ(level->sceneLabel(), "zoom52");
  level->toScene("main4");
  g.wait(100);
  EXPECT_TRUE(shown("zoom52"));
  EXPECT_TRUE(shown("main5"));
  EXPECT_EQ(level->counter("puzzle52"), 1);
}

}  // namespace
}  // namespace quorlin::testing
