// Level 6's two cutscenes pass at once: the ending, entered from anywhere, puts the overlay and
// the task banner away and hands on to the level end, where a game resumed after it goes at once;
// the intro, once seen, is not played again, nor its question asked, when the level is left
// before the answer and started again.
#include "level6_played.h"

namespace quorlin::testing {
namespace {

using Level6Cutscenes = Level6Played;

TEST_F(Level6Cutscenes, TheEndingPutsTheOverlayAndBannerAwayAndPassesToTheLevelEnd) {
  begin("main2", {{"tasvar1", Value(2)}, {"puzzle40", Value(1)}});
  openPanel(9);
  at("taskcompl")->setVisible(true);
  g.audio.clearLog();
  level->toScene("zoom2");
  EXPECT_EQ(level->sceneLabel(), "cong");
  // The ending has no music: the room's stops as it is entered, before the level end's sounds.
  ASSERT_FALSE(g.audio.log().empty());
  EXPECT_EQ(g.audio.log().front(), "stop MsoundBgA");
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_EQ(at("panell")->currentFrame(), 1);
  EXPECT_FALSE(at("taskcompl")->visible());
  EXPECT_EQ(level->backFrame, "main2");
}

TEST_F(Level6Cutscenes, AGameResumedAfterTheEndingGoesStraightToTheLevelEnd) {
  begin("main2", {{"ipuzzle5b", Value(1)}, {"tasvar1", Value(2)}, {"tasvar2", Value(2)}});
  EXPECT_EQ(level->sceneLabel(), "cong");
}

TEST_F(Level6Cutscenes, TheIntroSeenIsNotPlayedNorItsQuestionAskedAfterTheLevelIsLeft) {
  start(6, "main1", 2, {{"ipuzzle5a", Value(1)}, {"task1", Value(0)}});
  EXPECT_EQ(level->sceneLabel(), "main1");
  g.wait(8000);
  EXPECT_FALSE(at("atxt")->visible());
  EXPECT_EQ(record("puzzle1c"), 0);
  EXPECT_EQ(level->recordData()->get("labelname").toString(), "main1");
}

TEST_F(Level6Cutscenes, TheIntroLeavesTheHallAsItsBackRoomAndAsksInTheLanguagesFrames) {
  start(6, "main1", 2, {{"task1", Value(0)}});
  EXPECT_EQ(level->backFrame, "main1");
  EXPECT_FALSE(at("panell")->visible());
  g.wait(2500);
  ASSERT_TRUE(at("atxt")->visible());
  const std::string frame = at("atxt.txt")->currentLabel();
  EXPECT_FALSE(frame.empty());
  for (const char* clip : {"atxt.hot", "atxt.cold"}) EXPECT_EQ(at(clip)->currentLabel(), frame) << clip;
}

}  // namespace
}  // namespace quorlin::testing
