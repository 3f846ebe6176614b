// Level 5's music at each tick of the play clock: full in rooms 1 to 3, half in the cutscenes,
// low in room 4 and under an open panel.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

struct MusicCase {
  const char* name;
  const char* scene;
  int panel;  // a panel opened first; 0: none
  const char* music;
  double volume;
};

struct MusicVolume : Level5Played, ::testing::WithParamInterface<MusicCase> {
  // The volume last set on the music, or -1 when none was set.
  double lastVolume(const std::string& music) const {
    double v = -1;
    const std::string head = "volume " + music + " ";
    for (const std::string& line : g.audio.log())
      if (line.rfind(head, 0) == 0) v = std::stod(line.substr(head.size()));
    return v;
  }
};

TEST_P(MusicVolume, FollowsTheSceneAndTheOverlay) {
  const MusicCase& c = GetParam();
  start(c.scene, {{"puzzle55", Value(1)}});
  if (c.panel) openPanel(c.panel);
  g.wait(1500);
  EXPECT_DOUBLE_EQ(lastVolume(c.music), c.volume);
}

INSTANTIATE_TEST_SUITE_P(Level5, MusicVolume,
                         ::testing::Values(MusicCase{"Hall", "main1", 0, "MsoundBg5a", 1},
                                           MusicCase{"Kitchen", "main3", 0, "MsoundBg5c", 1},
                                           MusicCase{"Bedroom", "main4", 0, "MsoundBg5d", 0.3},
                                           MusicCase{"KitchenUnderPanelA7", "main3", 7, "MsoundBg5c", 0.3},
                                           MusicCase{"HallCutscene", "zoom1", 0, "MsoundBg5a", 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
