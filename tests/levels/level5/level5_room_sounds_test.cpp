// Level 5's rooms as a player hears and sees them: the sounds of opening and closing a panel,
// and of each room object's press, with the counters each press needs and sets.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

TEST_F(Level5Played, OpeningAPanelSoundsPanelAndClosingItSoundsTheCloseButton) {
  start("main3", {{"puzzle55", Value(1)}});
  g.audio.clearLog();
  ASSERT_EQ(played("panel"), 0);
  openPanel(7);
  EXPECT_EQ(played("panel"), 1);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  EXPECT_FALSE(at("panell.setx")->visible());
  EXPECT_EQ(played("Mclosebtn"), 0);
  closePanel();
  EXPECT_EQ(played("Mclosebtn"), 1);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_EQ(at("panell")->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1.0);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(record("labclose"), 3);
}

// A room object's press: the sound it makes and the counter it sets, only once its condition holds.
struct PressCase {
  const char* name;
  const char* room;
  std::vector<std::pair<std::string, Value>> keys;
  const char* target;
  const char* sound;
  const char* counter;
  int set;  // the counter after the press; 0: the press does nothing
  bool medium = false;  // medium mode: the dynamic route
};

struct RoomPress : Level5Played, ::testing::WithParamInterface<PressCase> {};

TEST_P(RoomPress, SoundsAndSetsItsCounterOnlyWhenReady) {
  const PressCase& c = GetParam();
  start(c.room, c.keys, c.medium);
  g.audio.clearLog();
  tap(c.target, 3000);
  EXPECT_EQ(record(c.counter), c.set);
  EXPECT_EQ(played(c.sound) > 0, c.set > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Level5, RoomPress,
    ::testing::Values(
        PressCase{"DoorBeforeMc2IsDone", "main1", {{"puzzle60", Value(2)}}, "door.t1", "sound27_5", "puzzle13a", 0},
        PressCase{"DoorOnceMc2IsDone", "main1", {{"puzzle60", Value(3)}}, "door.t1", "sound27_5", "puzzle13a", 1},
        PressCase{"Stool2", "main3", {}, "stool2.t1", "sound27_5", "puzzle55", 1},
        PressCase{"RedWheel", "main1", {}, "redwheel.t1", "sound39_5", "puzzle88", 1, true},
        PressCase{"Mc2FirstHandle", "main1", {{"puzzle2", Value(1)}}, "mc2.t1", "sound46_5", "puzzle60", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A press on a room's hit area answers with its message (0: none) while its condition holds.
struct HitCase {
  const char* name;
  const char* room;
  std::vector<std::pair<std::string, Value>> keys;
  const char* target;
  int message;
  const char* sound = nullptr;  // a level sound the press plays, if any
};

struct RoomHit : Level5Played, ::testing::WithParamInterface<HitCase> {};

TEST_P(RoomHit, AnswersWithItsMessageWhileItsConditionHolds) {
  const HitCase& c = GetParam();
  start(c.room, c.keys);
  g.audio.clearLog();
  tap(c.target, 500);
  auto box = at("Mtxt");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->visible(), c.message != 0);
  if (c.message) {
    EXPECT_EQ(box->currentFrame(), c.message);
  }
  if (c.sound) {
    EXPECT_EQ(played(c.sound), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Level5, RoomHit,
    ::testing::Values(HitCase{"HallDoorShut", "main1", {}, "hit", 33},
                      HitCase{"KitchenBeforeTheStool", "main3", {}, "hit", 3},
                      HitCase{"KitchenBoxTakenAndPanelA7Begun", "main3", {{"puzzle36", Value(1)}, {"puzzle7", Value(1)}}, "hit", 0},
                      HitCase{"HungryCat", "main2", {}, "cat.hit", 7, "sound49_5"},
                      HitCase{"UnlitLamp", "main4", {}, "lamp.hit", 25}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
