// Level 7's save record read back: a bare record resumes in its room with the three start items
// and the clock at 0; a record of no mode is discarded and the level starts afresh with its intro.
#include <algorithm>
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level7Record : ::testing::Test, EveryLevelGame {};

TEST_F(Level7Record, ABareRecordResumesInItsRoomWithTheStartItems) {
  start(7, "main3", 0, {{"puzzle38", Value(1)}});
  EXPECT_EQ(level->sceneLabel(), "main3");
  std::vector<int> held;
  for (int k = 1; k <= 34; ++k)
    if (int kind = level->bag().slotKind(k); kind != level->LastFNo()) held.push_back(kind);
  std::sort(held.begin(), held.end());
  EXPECT_EQ(held, (std::vector<int>{31, 32, 33}));
  EXPECT_EQ(level->counter("puzzle4"), 0);
  EXPECT_EQ(level->procount, 0);
  EXPECT_LT(level->timeCount, 2);
}

TEST_F(Level7Record, ARecordOfNoModeIsDiscardedAndTheLevelStartsWithItsIntro) {
  start(7, "main3", 1, {{"puzzle38", Value(1)}, {"puzzle4", Value(1)}, {"_Hardmode", Value(false)}});
  EXPECT_EQ(level->sceneLabel(), "zoom1");
  EXPECT_EQ(level->counter("puzzle4"), 0);
  EXPECT_EQ(level->counter("puzzle38"), 0);
}

}  // namespace
}  // namespace quorlin::testing
