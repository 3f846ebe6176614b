// The bag message: in every room that has the room clip `bag`, a press on it shows the level's
// bag message; a level without one has no such clip.
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct BagCase {
  int level;
  int storiesRead;
  int message;  // 0: the level has no bag message
  std::vector<std::string> rooms;  // the rooms with the clip; every other room has none
  std::vector<std::string> without;
};

void PrintTo(const BagCase& c, std::ostream* out) { *out << "level" << c.level; }

const BagCase kCases[] = {
    {1, 9, 0, {}, {"main1", "main6"}},
    {2, 9, 19, {"main1", "main2", "main3", "main4", "main5"}, {}},
    {3, 6, 15, {"main1", "main2", "main3", "main4", "main5"}, {}},
    {4, 7, 21, {"main1", "main2", "main3", "main4", "main5"}, {"main6"}},
    {5, 1, 0, {}, {"main1", "main4"}},
    {6, 2, 23, {"main1", "main2", "main3", "main4", "main5"}, {}},
    {7, 1, 21, {"main1", "main2", "main3", "main4", "main5"}, {}},
};

class BagMessage : public ::testing::TestWithParam<BagCase>, public EveryLevelGame {};

TEST_P(BagMessage, APressOnTheRoomsBagShowsTheLevelsMessage) {
  const BagCase& c = GetParam();
  start(c.level, c.rooms.empty() ? c.without.front() : c.rooms.front(), c.storiesRead);
  auto box = level->gameMc->findAs<MovieClip>("Mtxt");
  ASSERT_TRUE(box);
  for (const std::string& room : c.rooms) {
    SCOPED_TRACE(room);
    level->gameMc->gotoAndStop(std::string_view(room));
    g.wait(10000);  // what the entry shows (a task's banner) has come and gone
    ASSERT_EQ(level->sceneLabel(), room);
    EXPECT_FALSE(box->visible());
    g.tap(level->stageClip("bag"));
    g.wait(50);
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->currentFrame(), c.message);
  }
  for (const std::string& room : c.without) {
    SCOPED_TRACE(room);
    level->gameMc->gotoAndStop(std::string_view(room));
    g.wait(100);
    auto bag = level->stageClip("bag");
    EXPECT_FALSE(bag && bag->visible());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BagMessage, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace quorlin::testing
