// Level 1's rooms and panels as a player moves through them: a hotspot opens its own panel over
// the room, the close button returns to the room as it was, and every room entered is the one
// the level resumes in.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

double hintLabelAlpha(const level1::Vgamecontainer1& level) { return level.mcGamePlayUI->find("s_hint")->alpha(); }
Value recorded(const level1::Vgamecontainer1& level, const char* key) { return level.sharedobj.data->get(key); }

TEST_F(Level1Test, AHotspotOpensItsOwnPanelAndTheCloseButtonReturnsToTheRoom) {
  start("main2");
  g.wait(100);
  g.audio.clearLog();
  tap("mov12");
  EXPECT_TRUE(shown("panell"));
  EXPECT_EQ(at("panell")->currentFrame(), 12);
  EXPECT_TRUE(shown("panell.but"));
  EXPECT_FALSE(shown("panell.setx"));
  EXPECT_DOUBLE_EQ(hintLabelAlpha(*level), 0.5);
  EXPECT_EQ(played(g, "panel"), 1);
  EXPECT_TRUE(inputOn());
  g.tap(at("panell.but"));
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(at("panell")->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(hintLabelAlpha(*level), 1);
  EXPECT_EQ(played(g, "Mclosebtn"), 1);
  EXPECT_EQ(level->gameMc->currentLabel(), "main2");
  EXPECT_EQ(recorded(*level, "labelname").toString(), "main2");
  EXPECT_TRUE(inputOn());
}

TEST_F(Level1Test, EveryRoomEnteredIsRecordedAsTheOneToResumeIn) {
  start("main1");
  g.wait(100);
  tap("main3");
  g.wait(100);
  ASSERT_EQ(level->gameMc->currentLabel(), "main3");
  EXPECT_EQ(recorded(*level, "labelname").toString(), "main3");
  EXPECT_EQ(recorded(*level, "saved").toString(), "saved");
  EXPECT_EQ(level->labclose, 3);
  EXPECT_TRUE(shown("mcContent"));
  EXPECT_FALSE(shown("panell"));
  EXPECT_FALSE(shown("puzzle_design"));
}

// The passage into the attic is a hard-mode way; medium mode offers the hatch's item instead.
TEST_F(Level1Test, TheHatchLeadsIntoTheAtticOnlyInHardMode) {
  start("main2", {{"puzzle13", Value(1)}});
  g.wait(100);
  tap("mov13");
  ASSERT_TRUE(shown("panell.n13.mc13.tt"));
  g.tap(at("panell.n13.mc13.tt"));
  g.wait(100);
  EXPECT_EQ(level->gameMc->currentLabel(), "main6");
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(recorded(*level, "labelname").toString(), "main6");
}

TEST_F(Level1Test, TheHatchHandsOutItsItemInMediumModeAndOffersNoPassage) {
  ObjectPtr record = savedRecord({{"labelname", Value("main2")}, {"_Hardmode", Value(false)},
                                  {"_Mediummode", Value(true)}, {"puzzle38", Value(15)}, {"task1", Value(1)},
                                  {"puzzle13", Value(1)}});
  level = g.resume<level1::Vgamecontainer1>(1, record, true);
  ASSERT_TRUE(level);
  g.wait(100);
  tap("mov13");
  EXPECT_FALSE(shown("panell.n13.mc13.tt"));
  EXPECT_TRUE(shown("panell.n13.mc13.iobj7"));
}

}  // namespace
}  // namespace quorlin::testing
