// Level 5's scene music: which music each scene starts on entry (looped without end, at full
// volume), the silent scenes, the music kept under the puzzle screens, the room change's boot
// sound with the new room's music two seconds later, and the music switch off.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

constexpr const char* kMusic[] = {"MsoundBg5a", "MsoundBg5b", "MsoundBg5c", "MsoundBg5d"};

// The music classes started, in order.
std::vector<std::string> musicStarted(const LevelGame& g) {
  std::vector<std::string> out;
  for (const std::string& line : g.audio.log())
    for (const char* m : kMusic)
      if (line.rfind("play " + std::string(m) + " ", 0) == 0) out.push_back(line);
  return out;
}

// Whether `music` was started and not stopped since.
bool playing(const LevelGame& g, const std::string& music) {
  bool on = false;
  for (const std::string& line : g.audio.log()) {
    if (line.rfind("play " + music + " ", 0) == 0) on = true;
    if (line == "stop " + music || line == "stop all" || line == "end " + music) on = false;
  }
  return on;
}

struct SceneMusic : Level5Played, ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(SceneMusic, StartsOnEntryLoopedAtFullVolume) {
  const auto& [scene, music] = GetParam();
  start(scene, {{"puzzle55", Value(1)}});
  const auto started = musicStarted(g);
  if (*music == '\0') {
    EXPECT_TRUE(started.empty()) << scene << " starts " << started.front();
    return;
  }
  ASSERT_FALSE(started.empty()) << scene;
  for (const std::string& line : started)
    EXPECT_EQ(line, "play " + std::string(music) + " plays=2147483647 volume=1") << scene;
}

INSTANTIATE_TEST_SUITE_P(Level5, SceneMusic,
                         ::testing::Values(std::pair{"main1", "MsoundBg5a"}, std::pair{"main2", "MsoundBg5b"},
                                           std::pair{"main3", "MsoundBg5c"}, std::pair{"main4", "MsoundBg5d"},
                                           std::pair{"zoom1", "MsoundBg5a"}, std::pair{"zoom2", ""},
                                           std::pair{"zoom5", ""}),
                         [](const auto& info) { return std::string(info.param.first); });

// A room change sounds "boot" at once and starts the new room's music two seconds later: the
// old room's music stops, and the new room's, started by its entry, is stopped until then.
TEST_F(Level5Played, ARoomChangeStartsTheNewRoomsMusicTwoSecondsLater) {
  start("main2");
  g.audio.clearLog();
  tap("main3", 1900);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(played("boot"), 1);
  EXPECT_FALSE(playing(g, "MsoundBg5c"));
  EXPECT_FALSE(playing(g, "MsoundBg5b"));
  g.wait(200);
  EXPECT_TRUE(playing(g, "MsoundBg5c"));
}

// The search stops the room's music and plays none; the colour board keeps the kitchen's.
TEST_F(Level5Played, TheSearchIsSilentAndTheColourBoardKeepsTheRoomsMusic) {
  start("main4");
  g.audio.clearLog();
  tap("mc13.zoom5", 1000);
  ASSERT_EQ(level->sceneLabel(), "zoom5");
  EXPECT_TRUE(musicStarted(g).empty());
  EXPECT_FALSE(g.audio.log().empty());
  bool stopped = false;
  for (const std::string& line : g.audio.log()) stopped |= line == "stop MsoundBg5d" || line == "stop all";
  EXPECT_TRUE(stopped) << "the workshop's music goes on in the search";
  g.releaseShell();

  start("main3", {{"puzzle55", Value(1)}, {"puzzle51", Value(0)}});
  openPanel(11);
  g.audio.clearLog();
  tap("panell.n11.mc11.mc11a.zoom51", 1000);
  ASSERT_EQ(level->sceneLabel(), "zoom51");
  for (const std::string& line : g.audio.log()) {
    EXPECT_NE(line, "stop MsoundBg5c");
    EXPECT_NE(line, "stop all");
  }
  EXPECT_TRUE(musicStarted(g).empty());
}

// With the music switched off a room change and a restart of the scene music start nothing.
TEST_F(Level5Played, WithTheMusicOffNoSceneStartsMusic) {
  start("main2");
  g.shell->state().bgsoundon = false;
  g.audio.clearLog();
  tap("main1", 2500);
  EXPECT_EQ(level->sceneLabel(), "main1");
  level->gamesound();
  EXPECT_TRUE(musicStarted(g).empty());
}

}  // namespace
}  // namespace quorlin::testing
