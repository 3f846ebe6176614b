// Level 1's tap dispatcher on zoom names: the hint spot number a zoom scene's entry sets; and the
// room number each room's entry files in the record.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct ZoomEntry {
  const char* name;
  int HID;  // 0: the entry keeps the number it had
};
void PrintTo(const ZoomEntry& c, std::ostream* os) { *os << c.name; }
struct ZoomNames : Level1Test, ::testing::WithParamInterface<ZoomEntry> {};

// The scene names in hint-spot order: zoom1, zoom2, zoom3, zoom6, zoom4, zoom5, zoom7.
TEST_P(ZoomNames, AnEnteredZoomSceneSetsItsHintSpotNumber) {
  const ZoomEntry& c = GetParam();
  start("main4");
  level->HID = 9;
  auto pressed = std::make_shared<MovieClip>();
  pressed->setName(c.name);
  level->zoomFun(pressed.get());
  EXPECT_EQ(level->HID, c.HID == 0 ? 9 : c.HID);
}

INSTANTIATE_TEST_SUITE_P(Level1, ZoomNames,
                         ::testing::Values(ZoomEntry{"zoom1", 1}, ZoomEntry{"zoom2", 2}, ZoomEntry{"zoom3", 3},
                                           ZoomEntry{"zoom6", 4}, ZoomEntry{"zoom4", 5}, ZoomEntry{"zoom5", 6},
                                           ZoomEntry{"zoom7", 7}, ZoomEntry{"zoom52", 0}, ZoomEntry{"zoom8", 0},
                                           ZoomEntry{"fzoom1", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level1Test, ThePuzzleEntryOfTheBackRoomKeepsTheHintSpotNumberOfTheLastListedScene) {
  start("main4", {{"puzzle49", Value(1)}});
  auto pressed = std::make_shared<MovieClip>();
  pressed->setName("zoom6");
  level->zoomFun(pressed.get());
  ASSERT_EQ(level->HID, 4);
  level->toScene("main4");
  g.wait(100);
  tap("zoom52");
  ASSERT_EQ(level->sceneLabel(), "zoom52");
  EXPECT_EQ(level->HID, 4);
}

// Each room's entry files its label and its number (`labclose`), main<k> being room k.
TEST_F(Level1Test, EachRoomsEntryFilesItsLabelAndNumber) {
  start("main1");
  for (int k : {2, 3, 4, 5, 6, 1}) {
    const std::string room = "main" + std::to_string(k);
    SCOPED_TRACE(room);
    level->toScene(room);
    g.wait(100);
    ASSERT_EQ(level->sceneLabel(), room);
    EXPECT_EQ(level->labclose, k);
    EXPECT_EQ(g.shell->state().record(1)->get("labclose").toInt(), k);
    EXPECT_EQ(g.shell->state().record(1)->get("labelname").toString(), room);
  }
}

}  // namespace
}  // namespace quorlin::testing
