// Level 6's save record read back: the scene it was left on, each task counter from its own key,
// and a level end that leaves an empty record, so the next visit starts afresh in the hall.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level6Record : ::testing::Test, EveryLevelGame {};

TEST_F(Level6Record, AResumeEntersTheSceneTheRecordWasLeftOn) {
  for (const char* scene : {"main3", "zoom51", "zoom52"}) {
    SCOPED_TRACE(scene);
    start(6, scene, 2, {{"puzzle1c", Value(1)}});
    EXPECT_EQ(level->sceneLabel(), scene);
  }
}

TEST_F(Level6Record, EachTaskCounterComesFromItsOwnKey) {
  start(6, "main1", 2, {{"puzzle1c", Value(1)}, {"tasvar4", Value(1)}, {"tasvar5", Value(2)}});
  EXPECT_EQ(level->tasvar[4], 1);
  EXPECT_EQ(level->tasvar[5], 2);
  EXPECT_EQ(level->tasvar[3], 0);
}

TEST_F(Level6Record, TheLevelEndLeavesAnEmptyRecord) {
  start(6, "main2", 2, {{"puzzle1c", Value(1)}, {"puzzle3", Value(2)}, {"ipuzzle4", Value(3)}});
  level->toScene("cong");
  g.wait(500);
  ASSERT_TRUE(level->sharedobj.data);
  EXPECT_TRUE(level->sharedobj.data->members.empty());
  EXPECT_EQ(level->counter("puzzle3"), 0);
}

}  // namespace
}  // namespace quorlin::testing
