// The puzzle-complete screen "zoom58": the test level's puzzle "zoom51", solved by its wheels,
// ends there; the completion clip plays its animation from its first step and its last step
// hands over to the level's end step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

// Starts each test past the first task banner. solve() then goes through the puzzle to the
// completion screen and returns while the animation is still running, so a test sets its form,
// counters or version number before calling it and waits afterwards to see the end.
struct PuzzleComplete : StartedLevel {
  void SetUp() override {
    // The base set-up must come first, since it provides the level used below.
    StartedLevel::SetUp();
    g.tap(level->gameMc->find("main3"));
    g.wait(4500);  // the first task banner comes and goes
  }
  // Solves "zoom51" and waits for the screen.
  void solve() {
    g.tap(level->gameMc->find("zoom51"));
    ASSERT_EQ(level->sceneLabel(), "zoom51");
    g.tap(level->gameMc->find("wheels"));
    g.wait(160);
    ASSERT_EQ(level->sceneLabel(), "zoom58");
  }
  bool played(const std::string& sound) {
    const auto& log = g.audio.log();
    // Finding the text at position 0 makes this a prefix test, so the play count and volume that
    // follow the name in the log do not matter.
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.rfind("play " + sound, 0) == 0; });
  }
  // Reads the saved record, not the live counter. Tests that must know a key was never written ask
  // isUndefined() instead.
  int record(std::string_view key) { return level->sharedobj.data->get(key).toInt(); }
};

TEST_F(PuzzleComplete, TheAnimationPlaysWithInputBlockedAndItsEndRunsTheLevelsEndStep) {
  g.audio.clearLog();
  solve();
  for (const char* hidden : {"mcContent", "panell", "Mtxt"}) EXPECT_FALSE(level->gameMc->find(hidden)->visible());
  EXPECT_FALSE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->puzzle_design->visible());
  MovieClipPtr clip = level->puzzleHud().puzzlecompleted;
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->parent(), level->gameMc->find("puzzlecompleted").get());
  EXPECT_EQ(clip, g.shell->sharedClip("Pellimor_puzzlecompleted"));
  // The screen does not record itself: the record names the solved puzzle.
  EXPECT_EQ(level->currentlabel, "zoom51");
  // puzzle75a is 1 only while the animation is under way; its end clears it and sets puzzle78.
  EXPECT_EQ(record("puzzle75a"), 1);
  EXPECT_TRUE(played("puzzlecompletesound"));
  EXPECT_FALSE(level->gameMc->mouseChildren());
  EXPECT_TRUE(clip->isPlaying());
  g.wait(1100);
  EXPECT_EQ(record("puzzle75a"), 0);
  EXPECT_EQ(record("puzzle78"), 1);
  EXPECT_FALSE(clip->parent());
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(level->counter("puzzle51"), 1);
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

TEST_F(PuzzleComplete, ALevelLeftDuringTheAnimationHasTheSolvedPuzzleAndTheFlagInItsRecord) {
  solve();
  // Well inside the animation, which is what leaves the flag at 1 in the filed record.
  g.wait(300);
  g.shell->MainMenu();
  EXPECT_EQ(g.filedRecordKey("labelname").toString(), "zoom51");
  EXPECT_EQ(g.filedRecordKey("puzzle75a").toInt(), 1);
}

// Uses its own LevelGame because the record has to be in place before boot, whereas the fixture
// has already started its level.
TEST(PuzzleCompleteResume, ALevelLeftDuringTheAnimationFinishesThePuzzleOnItsSceneWithoutTheAnimation) {
  LevelGame g;
  g.putRecord(savedRecord({{"labelname", Value("zoom51")}, {"puzzle75a", Value(1)}, {"_Hardmode", Value(true)}}));
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "zoom51");
  // The flag is used up on loading, so a further resume would not finish the puzzle a second time.
  EXPECT_EQ(level->sharedobj.data->get("puzzle75a").toInt(), 0);
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->puzzle_design->visible());
  g.wait(60);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(level->counter("puzzle51"), 1);
  EXPECT_FALSE(level->puzzleHud().puzzlecompleted);
}

TEST_F(PuzzleComplete, ASecondCompletionMountsTheCachedClipAgainAndPlaysItsAnimationAgain) {
  solve();
  MovieClipPtr first = level->puzzleHud().puzzlecompleted;
  g.wait(1100);
  g.audio.clearLog();
  solve();
  EXPECT_EQ(level->puzzleHud().puzzlecompleted, first);
  // The first completion left puzzle78 at 1, which would make the first step skip the animation;
  // the new entry has put it back to 0.
  EXPECT_EQ(level->counter("puzzle78"), 0);
  EXPECT_TRUE(played("puzzlecompletesound"));
  EXPECT_EQ(record("puzzle75a"), 1);
  EXPECT_TRUE(first->isPlaying());
  g.wait(1100);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(record("puzzle78"), 1);
}

TEST_F(PuzzleComplete, WithTheGuardSetTheFirstStepGoesToTheEndWithoutAnimationOrSound) {
  solve();
  // Takes the script off the first label, so that the step runs only by the direct call below.
  level->puzzleHud().puzzlecompleted->addFrameScript("a1", nullptr);
  level->setCounter("puzzle75a", 0);
  level->setCounter("puzzle78", 1);
  g.audio.clearLog();
  level->completion.puzzlefun1();
  EXPECT_FALSE(played("puzzlecompletesound"));
  EXPECT_EQ(record("puzzle75a"), 0);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_FALSE(level->puzzleHud().puzzlecompleted->parent());
}

TEST_F(PuzzleComplete, TheKeptFormLeavesTheClipMountedAndMovesOn200msLater) {
  // The form has to be chosen before the screen is entered.
  level->form = PuzzleCompleteForm::kept();
  solve();
  MovieClipPtr clip = level->puzzleHud().puzzlecompleted;
  EXPECT_EQ(record("puzzle75a"), 1);
  EXPECT_EQ(clip->currentFrame(), 1);  // played on from its first label
  g.wait(1000);
  ASSERT_FALSE(clip->isPlaying());
  EXPECT_EQ(clip->parent(), level->gameMc->find("puzzlecompleted").get());
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_EQ(record("puzzle75a"), 0);
  EXPECT_EQ(record("puzzle75"), 1);
  // This form marks its end in puzzle75 and never writes puzzle78.
  EXPECT_EQ(level->sharedobj.data->get("puzzle78").isUndefined(), true);
  EXPECT_EQ(level->sceneLabel(), "zoom58");
  g.wait(200);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(record("puzzle51"), 1);
}

TEST_F(PuzzleComplete, TheCounterFormRecordsTheScreenAndMovesOnTheFirstPuzzleAtOne) {
  // The list is searched for a counter standing at exactly 1: puzzle52 is passed over, puzzle51
  // matches, goes to 2 and its end step leads to main3.
  level->form = PuzzleCompleteForm::byCounter({{"puzzle52", "zoom52"}, {"puzzle51", "zoom51"}});
  level->setCounter("puzzle51", 1);
  solve();
  EXPECT_EQ(level->currentlabel, "zoom58");
  EXPECT_EQ(level->sharedobj.data->get("labelname").toString(), "zoom58");
  EXPECT_EQ(record("puzzle75a"), 0);
  EXPECT_TRUE(level->puzzleHud().puzzlecompleted->isPlaying());
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(1100);
  EXPECT_EQ(record("puzzle51"), 2);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(level->sharedobj.data->get("puzzle78").isUndefined(), true);
}

TEST_F(PuzzleComplete, TheCounterFormWithNoPuzzleAtOneGivesInputBackInTheRoomBehind) {
  level->form = PuzzleCompleteForm::byCounter({{"puzzle51", "zoom51"}});
  // A counter at 2 is no match, so nothing is raised and the player is returned to the room in
  // backFrame.
  level->setCounter("puzzle51", 2);
  solve();
  g.wait(1100);
  EXPECT_EQ(record("puzzle51"), 2);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_EQ(level->sceneLabel(), level->backFrame);
}

TEST_F(PuzzleComplete, WithoutTheVersionNumberEveryEntryMakesANewClipAndNothingIsCached) {
  // Not-a-number stands for a missing version number, which turns the shared clip cache off.
  g.shell->state().isVersionNumber = std::nan("");
  solve();
  MovieClipPtr first = level->puzzleHud().puzzlecompleted;
  ASSERT_TRUE(first);
  g.wait(1100);
  solve();
  // `first` still holds the old clip, so the new one cannot have been given the same address by
  // chance.
  EXPECT_NE(level->puzzleHud().puzzlecompleted, first);
  EXPECT_FALSE(g.shell->sharedClip("Pellimor_puzzlecompleted"));
}

}  // namespace
}  // namespace quorlin::testing
