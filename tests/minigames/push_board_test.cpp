// The push board on the test level's scene "zoom53": its entry, a press with its timing and its
// blocked input, the solve and its follow-up, reset, exit, resume and the skip.
#include <gtest/gtest.h>

#include "level_engine/level_game.h"
#include "minigames/push_board.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

using board::Down;
using board::Left;
using board::Right;
using board::Up;

// Reads the board through its clips: cell i1 onward shows a piece as its frame, and n1 to n4 are
// the push buttons. Each helper looks its clip up again under the current level, so it follows a
// re-entry or a restarted level, but a test that needs the board after the scene has changed must
// keep the pointer itself.
struct PushBoard : StartedLevel {
  MovieClipPtr boardClip() { return level->gameMc->findAs<MovieClip>("puz59"); }
  MovieClipPtr cell(int c) { return boardClip()->findAs<MovieClip>("i" + std::to_string(c)); }
  MovieClipPtr button(int k) { return boardClip()->findAs<MovieClip>("n" + std::to_string(k)); }
  // Maps cell to piece frame and leaves empty cells out, so comparing two maps also proves that no
  // stray piece is left elsewhere.
  std::map<int, int> pieces() {
    std::map<int, int> out;
    for (int c = 1; c <= board::kCells; ++c)
      if (cell(c)->currentFrame() != board::kEmpty) out[c] = cell(c)->currentFrame();
    return out;
  }
  // A failed ASSERT here returns from this helper only; the calling test would still run on.
  void enterBoard() {
    g.tap(level->gameMc->find("main3"));
    g.wait(4500);  // the first task banner comes and goes
    g.tap(level->gameMc->find("zoom53"));
    ASSERT_EQ(level->sceneLabel(), "zoom53");
  }
  // A press and the whole move after it.
  void push(int k) {
    // The wait outlasts even a left push, whose turn starts after 300 ms and runs for half a
    // second. With a shorter wait the next tap could fall in the blocked time and be lost.
    g.tap(button(k));
    g.wait(1000);
  }
  void solve() {
    for (int k : {Up, Left, Left, Up, Down, Left, Left, Left}) push(k);
  }
  // Cells are numbered in rows of six, so 18, 24 and 30 lie one below the other in the right-hand
  // column.
  const std::map<int, int> kStart{{18, 1}, {24, 2}, {30, 3}};
};

TEST_F(PushBoard, EntryRecordsTheSceneSetsTheHudAndLaysOutTheStart) {
  enterBoard();
  EXPECT_EQ(level->sharedobj.data->get("labelname").toString(), "zoom53");
  EXPECT_EQ(level->backFrame, "main2");
  EXPECT_EQ(level->videoID1, 3);
  EXPECT_EQ(level->puzzleHud().zoomID, 20069);
  EXPECT_EQ(level->hintId, 16);
  EXPECT_TRUE(level->puzzle_design->visible());
  EXPECT_FALSE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->gameMc->find("mcContent")->visible());
  EXPECT_EQ(pieces(), kStart);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(button(k)->currentFrame(), 1);
}

TEST_F(PushBoard, APressShowsItsButtonPushesAtOnceAndTurnsTheBlockWithInputBlockedUntilTheEnd) {
  enterBoard();
  const double homeX = cell(15)->x();
  // Empties the log so that its front entry is the sound of this press.
  g.audio.clearLog();
  g.tap(button(Up));
  EXPECT_EQ(g.audio.log().front(), "play puz3_1 plays=1 volume=1");
  // Up takes six from each cell number, 18 to 12 for piece 1. No time has passed since the tap, so
  // the pieces move before the block turns.
  EXPECT_EQ(pieces(), (std::map<int, int>{{12, 1}, {18, 2}, {24, 3}}));
  EXPECT_EQ(button(Up)->currentFrame(), 2);
  EXPECT_FALSE(level->gameMc->mouseChildren());
  // A second press while the move runs reaches nothing.
  g.tap(button(Down));
  EXPECT_EQ(pieces(), (std::map<int, int>{{12, 1}, {18, 2}, {24, 3}}));
  g.wait(60);
  EXPECT_EQ(button(Up)->currentFrame(), 1);
  g.wait(300);  // the turn runs from 100 ms after the press
  EXPECT_NE(cell(15)->y(), level->pushBoard.PosArry1()[15]);
  EXPECT_FALSE(level->gameMc->mouseChildren());
  // Now 760 ms after the press: 100 ms of delay and the half-second turn are over, so input is
  // back and the cell clip stands at its old place.
  g.wait(400);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_EQ(cell(15)->x(), homeX);
  EXPECT_EQ(cell(15)->y(), level->pushBoard.PosArry1()[15]);
}

TEST_F(PushBoard, APushThatMovesNothingStillTurnsTheBlockAndALeftPushTurnsLater) {
  enterBoard();
  g.tap(button(Right));
  // The pieces already stand in the last column, so a push to the right has nowhere to take them.
  EXPECT_EQ(pieces(), kStart);
  g.wait(90);
  EXPECT_EQ(cell(15)->y(), level->pushBoard.PosArry1()[15]);
  g.wait(400);  // the turn began at 100 ms
  EXPECT_NE(cell(15)->y(), level->pushBoard.PosArry1()[15]);
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(300);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_EQ(pieces(), kStart);
  g.tap(button(Left));
  g.wait(290);
  // At 290 ms the block is still at rest, where an upward or rightward push would long be turning
  // it.
  EXPECT_EQ(cell(15)->y(), level->pushBoard.PosArry1()[15]);
  g.wait(800);
  EXPECT_EQ(pieces(), (std::map<int, int>{{17, 1}, {23, 2}, {29, 3}}));
}

TEST_F(PushBoard, PiecesTurnWithTheBlockAndThePieceCellsAreNoted) {
  enterBoard();
  for (int k : {Up, Left, Left}) push(k);
  // Up: 12, 18, 24; left: 11, 17, 23; left: 10, 16, 22, turned to 10, 15, 16.
  EXPECT_EQ(pieces(), (std::map<int, int>{{10, 1}, {15, 2}, {16, 3}}));
  // The noted cells are those after the turn, in piece order: piece 2 was pushed to 16 and then
  // turned to 15.
  EXPECT_EQ(level->pushBoard.st1(), 10);
  EXPECT_EQ(level->pushBoard.st2(), 15);
  EXPECT_EQ(level->pushBoard.st3(), 16);
}

TEST_F(PushBoard, TheSolveRunsTheFollowUpAndLaterPressesDoNothing) {
  enterBoard();
  // Kept because the solve leaves the scene; the later press must reach the buttons of this very
  // board.
  const MovieClipPtr solvedBoard = boardClip();
  const int progress = level->procount;
  solve();
  EXPECT_EQ(level->sceneLabel(), "main4");
  EXPECT_EQ(level->counter("ipuzzle7"), 3);
  EXPECT_EQ(level->sharedobj.data->get("ipuzzle7").toInt(), 3);
  EXPECT_GT(level->procount, progress);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  auto panell = level->gameMc->findAs<MovieClip>("panell");
  EXPECT_TRUE(panell->visible());
  EXPECT_EQ(panell->currentLabel(), "iner7");
  EXPECT_EQ(panell->findAs<MovieClip>("mc")->currentLabel(), "a3");
  EXPECT_EQ(level->entries["iner7"], 1);
  // The push buttons are disarmed.
  const auto before = solvedBoard->findAs<MovieClip>("i7")->currentFrame();
  // Dispatched straight to the kept button, so the unchanged cell shows that its handler is gone
  // and not merely that the input was blocked.
  Event press(EventType::MouseDown);
  solvedBoard->findAs<MovieClip>("n2")->dispatchEvent(press);
  EXPECT_EQ(solvedBoard->findAs<MovieClip>("i7")->currentFrame(), before);
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

TEST_F(PushBoard, TheWindowOpensOneHundredFiftyMillisecondsAfterTheSolve) {
  enterBoard();
  for (int k : {Up, Left, Left, Up, Down, Left, Left}) push(k);
  // The last push is tapped by hand, as push() would wait past the moment the window opens.
  g.tap(button(Left));
  g.wait(300 + 500 + 70);  // the tweens end on the frame after their half second
  EXPECT_EQ(level->sceneLabel(), "main4");
  EXPECT_EQ(level->entries["iner7"], 0);
  // The move ended about 870 ms after the press and the window follows 150 ms later, so 1070 ms is
  // past it.
  g.wait(200);
  EXPECT_EQ(level->entries["iner7"], 1);
}

TEST_F(PushBoard, ResetExitAndReentryAlwaysShowTheStartLayout) {
  enterBoard();
  push(Up);
  g.tap(level->puzzle_design->find("resetbtn"));
  EXPECT_EQ(level->sceneLabel(), "zoom53");
  EXPECT_EQ(pieces(), kStart);
  push(Down);
  g.tap(level->gameMc->find("butt"));
  EXPECT_EQ(level->sceneLabel(), "main4");
  g.tap(level->gameMc->find("main3"));
  g.tap(level->gameMc->find("zoom53"));
  EXPECT_EQ(pieces(), kStart);
  // Bound again on every entry, a button still moves once per press.
  push(Up);
  // Handlers piled up by the earlier entries would push more than once, taking piece 1 from 18
  // past 12.
  EXPECT_EQ(pieces(), (std::map<int, int>{{12, 1}, {18, 2}, {24, 3}}));
  g.tap(level->puzzle_design->find("downbtn"));
  EXPECT_EQ(level->sceneLabel(), "main2");
}

TEST_F(PushBoard, ALevelLeftOnTheBoardResumesOnItsStartAndASolveIsKept) {
  enterBoard();
  push(Up);
  g.shell->MainMenu();
  // The helpers read through `level`, so it must point to the newly started level before they are
  // used again.
  level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "zoom53");
  // Only the scene is resumed: the upward push made before leaving is not kept.
  EXPECT_EQ(pieces(), kStart);
  solve();
  g.shell->MainMenu();
  level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "main4");
  EXPECT_EQ(level->counter("ipuzzle7"), 3);
}

TEST_F(PushBoard, TheRuleCardShowsItsFrameByModeWithItsTextInHardMode) {
  enterBoard();
  auto box = level->gameMc->findAs<MovieClip>("mcHintContainer");
  auto field = box->findAs<TextField>("Txtbox1");
  g.tap(level->puzzle_design->find("identy"));
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(box->currentFrame(), 15);
  EXPECT_EQ(field->text(), "Bring the pieces to the left column");
  EXPECT_EQ(field->autoSize(), AutoSize::Left);
  // Emptied so that any text written in medium mode would show up below.
  field->setText("");
  level->_Mediummode = true;
  g.tap(level->puzzle_design->find("identy"));
  EXPECT_EQ(box->currentFrame(), 22);
  EXPECT_EQ(field->text(), "");
}

TEST_F(PushBoard, ASkipEndsAsTheSolveDoes) {
  enterBoard();
  g.shell->state().SSKarrShownHint_Hard->push(Value("13"));
  g.tap(level->puzzle_design->find("skipbtn"));
  EXPECT_EQ(level->sceneLabel(), "main4");
  EXPECT_EQ(level->sharedobj.data->get("ipuzzle7").toInt(), 3);
  EXPECT_FALSE(level->puzzle_design->find("skipbtn.txt")->visible());
  // The scene and the record change at once, but the window still waits its 150 ms, as after a
  // played solve.
  EXPECT_EQ(level->entries["iner7"], 0);
  g.wait(200);
  EXPECT_EQ(level->entries["iner7"], 1);
  EXPECT_EQ(level->gameMc->findAs<MovieClip>("panell.mc")->currentLabel(), "a3");
}

}  // namespace
}  // namespace quorlin::testing
