// Every level's rooms: entering room main<k> files its label and its number k (`labclose`) in
// the level's record.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

class RoomNumbers : public ::testing::TestWithParam<LevelData>, public EveryLevelGame {};

TEST_P(RoomNumbers, EachRoomsEntryFilesItsLabelAndNumber) {
  const LevelData& d = GetParam();
  const tables::LevelTables t = d.tables();
  ASSERT_FALSE(t.rooms.empty());
  start(d.n, t.rooms.front().label, d.storiesRead);
  for (const tables::Room& room : t.rooms) {
    const std::string label(room.label);
    SCOPED_TRACE(label);
    level->toScene(label);
    g.wait(100);
    ASSERT_EQ(level->sceneLabel(), label);
    const int k = std::stoi(label.substr(4));
    EXPECT_EQ(level->labclose, k);
    EXPECT_EQ(level->recordData()->get("labclose").toInt(), k);
    EXPECT_EQ(level->recordData()->get("labelname").toString(), label);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, RoomNumbers, ::testing::ValuesIn(kEveryLevel));

}  // namespace
}  // namespace quorlin::testing
