// Level 7's music volume and the HUD's hint mark, held at every tick of the play clock: full in
// the first three rooms, half in the two cutscenes, quiet with the mark at half opacity in the
// other rooms and screens and whenever a panel is open.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level7MusicVolume : ::testing::Test, EveryLevelGame {
  double hintMarkAlpha() const { return level->mcGamePlayUI->find("s_hint")->alpha(); }
};

TEST_F(Level7MusicVolume, EachSceneHoldsItsVolumeAndHintMark) {
  struct Case {
    const char* scene;
    double volume, mark;
  };
  const Case cases[] = {{"main1", 1, 1},     {"main2", 1, 1},    {"main3", 1, 1},     {"main4", 0.3, 0.5},
                        {"main5", 0.3, 0.5}, {"zoom1", 0.5, 1},  {"zoom2", 0.5, 1},   {"zoom51", 0.3, 0.5},
                        {"zoom52", 0.3, 0.5}, {"zoom53", 0.3, 0.5}, {"zoom58", 0.3, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // The intro stays open on its unread story page; the outro rests after its animation.
    const bool intro = std::string(c.scene) == "zoom1";
    start(7, c.scene, intro ? 0 : 1, {{"puzzle38", Value(intro ? 0 : 1)}, {"puzzle37", Value(1)}});
    g.wait(1100);
    ASSERT_EQ(level->sceneLabel(), c.scene);
    EXPECT_DOUBLE_EQ(level->sounds().mySoundVolume, c.volume);
    EXPECT_DOUBLE_EQ(hintMarkAlpha(), c.mark);
  }
}

TEST_F(Level7MusicVolume, AnOpenPanelQuietsTheMusicInAFullVolumeRoom) {
  start(7, "main1", 1, {{"puzzle38", Value(1)}});
  g.tap(level->stageClip("mov6"));
  g.wait(1100);
  ASSERT_TRUE(level->stageClip("panell")->visible());
  EXPECT_DOUBLE_EQ(level->sounds().mySoundVolume, 0.3);
  EXPECT_DOUBLE_EQ(hintMarkAlpha(), 0.5);
  g.tap(level->stageClip("panell.but"));
  g.wait(1100);
  EXPECT_DOUBLE_EQ(level->sounds().mySoundVolume, 1);
  EXPECT_DOUBLE_EQ(hintMarkAlpha(), 1);
}

}  // namespace
}  // namespace quorlin::testing
