// Level 6's music by room: the hall, the yard and the cellar play the level's music at full
// volume with the HUD's hint button fully shown; the two last rooms are silent, the hint button
// dimmed from the next clock tick.
#include <string>

#include "levels/every_level/every_level_game.h"
#include "levels/level6/level6_tables.h"

namespace quorlin::testing {
namespace {

struct Level6Music : ::testing::Test, EveryLevelGame {};

bool musicStarted(const LevelGame& g) {
  for (const std::string& line : g.audio.log())
    if (line.rfind("play " + std::string(level6::kRoomMusic), 0) == 0) return true;
  return false;
}

TEST_F(Level6Music, OnlyTheFirstThreeRoomsPlayMusicAndKeepTheHintButtonBright) {
  struct Case {
    const char* room;
    bool music;
    double hintAlpha;
  };
  start(6, "main1", 2, {{"puzzle1c", Value(1)}});
  for (const Case& k : {Case{"main2", true, 1}, Case{"main4", false, 0.5}, Case{"main5", false, 0.5},
                        Case{"main3", true, 1}, Case{"main1", true, 1}}) {
    SCOPED_TRACE(k.room);
    g.audio.clearLog();
    level->gameMc->gotoAndStop(k.room);
    g.wait(1100);
    EXPECT_EQ(musicStarted(g), k.music);
    EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), k.hintAlpha);
  }
}

}  // namespace
}  // namespace quorlin::testing
