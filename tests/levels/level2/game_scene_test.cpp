// Level 2's start scene and game scene with its own values: the mode written into the record, the
// walkthrough link of each mode, the HUD's bag answering with its click alone and the drag box
// empty.
#include "levels/level2/level2_game.h"
#include "levels/level2/level2_tables.h"

namespace quorlin::testing {
namespace {

using Level2Scene = Level2Game;

std::string walkthroughLink(LevelGame& g) {
  ArrayPtr links = g.shell->state().arrWalkthroughUrl;
  return links ? links->get(2).toString() : "";
}

// The HUD's bag has no hidden box to open in this level; a press on it is answered by the click
// (kept over silence: a new player pressing it heard nothing and thought the game had hung).
TEST_F(Level2Scene, AFreshGameWritesItsModeAndTheHardWalkthroughAndItsHudBagOnlyClicks) {
  level = g.resume<level2::Vgamecontainer2>(2, nullptr);
  ASSERT_TRUE(level);
  g.wait(100);
  ObjectPtr record = g.shell->state().record(2);
  EXPECT_TRUE(record->get("_Hardmode").toBoolean());
  EXPECT_FALSE(record->get("_Mediummode").toBoolean());
  EXPECT_EQ(walkthroughLink(g), level2::videos().hard);
  auto bag = level->mcGamePlayUI->find("bag");
  ASSERT_TRUE(bag);
  EXPECT_EQ(std::static_pointer_cast<MovieClip>(bag)->currentFrame(), 1);
  const std::string scene = level->sceneLabel();
  g.audio.clearLog();
  g.tap(bag);
  g.wait(100);
  EXPECT_EQ(sounds(), std::vector<std::string>{"Marrowsnd"});
  EXPECT_EQ(level->sceneLabel(), scene);
  ASSERT_TRUE(at("Invbox"));
  EXPECT_EQ(at("Invbox")->currentFrame(), level2::kEmptyFrame);

}

TEST_F(Level2Scene, TheStartScenesContinueIsDimmedWithoutASavedGame) {
  level = g.resume<level2::Vgamecontainer2>(2, nullptr);
  ASSERT_TRUE(level);
  level->sharedobj.clear();
  g.shell->handOverAgain();
  ASSERT_EQ(level->sceneLabel(), "start");
  ASSERT_TRUE(level->btnContinue);
  EXPECT_EQ(level->btnContinue->alpha(), 0.5);
  EXPECT_FALSE(level->btnContinue->hasEventListener("mouseDown"));
  EXPECT_FALSE(level->btnContinue->hasEventListener("click"));
  // The start scene's own buttons were moved out of view; the title clip's serve instead.
  for (const char* holder : {"playbt", "btnCon"}) {
    ASSERT_TRUE(at(holder)) << holder;
    EXPECT_EQ(at(holder)->y(), 950) << holder;
  }
}

TEST_F(Level2Scene, AHardRecordOpenedInMediumModeStartsAfreshInMedium) {
  ObjectPtr hard = savedRecord({{"labelname", Value("main2")}, {"_Hardmode", Value(true)}, {"puzzle1", Value(4)}});
  level = g.resume<level2::Vgamecontainer2>(2, hard, /*medium=*/true);
  ASSERT_TRUE(level);
  g.wait(100);
  EXPECT_EQ(level->counter("puzzle1"), 0);
  ObjectPtr record = g.shell->state().record(2);
  EXPECT_TRUE(record->get("_Mediummode").toBoolean());
  EXPECT_FALSE(record->get("_Hardmode").toBoolean());
  EXPECT_EQ(walkthroughLink(g), level2::videos().medium);
  EXPECT_NE(level2::videos().medium, level2::videos().hard);
}

TEST_F(Level2Scene, TheWalkthroughLinkFollowsTheModeNotTheProgress) {
  start("main4", {{"puzzle1", Value(4)}, {"puzzle8", Value(2)}, {"puzzle15", Value(4)}, {"tasvar2", Value(2)}});
  EXPECT_EQ(walkthroughLink(g), level2::videos().hard);
}

}  // namespace
}  // namespace quorlin::testing
