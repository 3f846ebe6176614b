// Entering each of level 5's rooms: the resume scene and room number kept in the record, the
// panel overlay hidden, and room 1's opening story and first task.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

struct RoomEntry : Level5Played, ::testing::WithParamInterface<int> {};

TEST_P(RoomEntry, RecordsItselfAndShowsTheRoomWithNoPanel) {
  const int n = GetParam();
  const std::string room = "main" + std::to_string(n);
  start(room);
  EXPECT_EQ(level->sceneLabel(), room);
  EXPECT_EQ(level->recordData()->get("labelname").toString(), room);
  EXPECT_EQ(level->recordData()->get("saved").toString(), "saved");
  EXPECT_EQ(record("labclose"), n);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_FALSE(at("Mtxt")->visible());
  EXPECT_FALSE(at("stxt")->visible()) << "the opening story was read";
  // The play clock's tick has passed: room 4's music plays low and dims the hint button as an
  // open panel does; the other rooms keep it opaque.
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), n == 4 ? 0.5 : 1.0);
}

INSTANTIATE_TEST_SUITE_P(Level5, RoomEntry, ::testing::Values(1, 2, 3, 4));

TEST_F(Level5Test, AFreshLevelOpensOnTheHallWithStoryPageOneAndNoTaskPage) {
  start({});
  g.wait(3000);
  EXPECT_EQ(level->sceneLabel(), "main1");
  auto story = level->stageClip("stxt");
  ASSERT_TRUE(story);
  EXPECT_TRUE(story->visible());
  EXPECT_EQ(story->currentFrame(), 1);
  EXPECT_EQ(recordKey("labclose").toInt(), 1);
  EXPECT_LT(recordKey("task1").toInt(), 1);
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

TEST_F(Level5Played, TheHallsExitSoundsBootAndEntersTheLoungeWithItsMusic) {
  start("main1", {{"puzzle59", Value(1)}});
  g.audio.clearLog();
  tap("main2", 2500);
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(played("boot"), 1);
  EXPECT_GE(played("MsoundBg5b"), 1);
  EXPECT_EQ(record("labclose"), 2);
}

TEST_F(Level5Played, TheSearchHotspotEntersTheSearchWithItsSoundAndRecordsIt) {
  start("main4");
  g.audio.clearLog();
  tap("mc13.zoom5", 1000);
  EXPECT_EQ(level->sceneLabel(), "zoom5");
  EXPECT_EQ(played("Marrowsnd"), 1);
  EXPECT_EQ(level->recordData()->get("labelname").toString(), "zoom5");
  EXPECT_EQ(level->recordData()->get("saved").toString(), "saved");
}

}  // namespace
}  // namespace quorlin::testing
