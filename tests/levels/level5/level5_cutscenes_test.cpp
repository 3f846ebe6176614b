// Level 5's two cutscenes resumed from a saved game: their first sound, their skip buttons, and
// a cutscene seen once resting on its last stage in silence.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

TEST_F(Level5Played, TheHallCutscenePlaysWithItsSoundsAndItsSkipLeadsToTheHall) {
  g.audio.clearLog();
  start("zoom1");
  EXPECT_GE(played("sound35_5"), 1);
  EXPECT_EQ(level->recordData()->get("saved").toString(), "saved");
  tap("zm1.skipbtn", 500);
  EXPECT_EQ(record("puzzle58"), 1);
  EXPECT_EQ(level->sceneLabel(), "main1");
}

TEST_F(Level5Played, TheHallCutsceneSeenOnceRestsOnItsLastStageInSilence) {
  g.audio.clearLog();
  start("zoom1", {{"puzzle58", Value(1)}});
  EXPECT_EQ(at("zm1")->currentLabel(), "a2");
  EXPECT_EQ(played("sound35_5"), 0);
  EXPECT_EQ(played("sound33_5"), 0);
}

TEST_F(Level5Played, TheClosingCutscenesSkipRaisesTaskThreeAndStaysInTheCutscene) {
  start("zoom2");
  tap("zm2.skipbtn", 500);
  EXPECT_EQ(record("puzzle37a"), 1);
  EXPECT_EQ(record("tasvar3"), 1);
  EXPECT_EQ(level->sceneLabel(), "zoom2");
}

TEST_F(Level5Played, TheClosingCutscenesRaisedTaskIsAcknowledgedAndTheLevelEnds) {
  start("zoom2");
  tap("zm2.skipbtn", 12000);
  EXPECT_EQ(level->sceneLabel(), "cong");
}

}  // namespace
}  // namespace quorlin::testing
