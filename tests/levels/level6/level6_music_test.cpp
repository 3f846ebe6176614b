// Level 6's sound as a player hears it: a room arrow's "boot" with the music stopped and started
// again two seconds later, the silent last rooms, the music lowered under an open panel, the
// music switch, an effect cutting the one before, a voice the package lacks, and the entry and
// close sounds of a puzzle screen and an item window.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

constexpr const char* kMusic = "MsoundBgA";

struct Level6Sound : ::testing::Test, EveryLevelGame {
  void startIn(std::string_view room) { start(6, room, 2, {{"puzzle1c", Value(1)}, {"ipuzzle5a", Value(1)}}); }
  int count(std::string_view prefix) const {
    int n = 0;
    for (const std::string& line : g.audio.log()) n += line.rfind(prefix, 0) == 0;
    return n;
  }
  // Whether the music plays now: its last start in the log comes after its last stop.
  bool musicPlaying() const {
    int play = -1, stop = -1, i = 0;
    for (const std::string& line : g.audio.log()) {
      if (line.rfind("play " + std::string(kMusic) + " ", 0) == 0) play = i;
      if (line == "stop " + std::string(kMusic) || line == "stop all") stop = i;
      ++i;
    }
    return play > stop;
  }
};

// From the hall into the yard by its arrow: "boot", the music stopped at once and started again
// 2000 ms after the press.
TEST_F(Level6Sound, ARoomArrowSoundsBootAndTheMusicComesBackTwoSecondsLater) {
  startIn("main1");
  g.wait(3000);
  auto to = level->stageClip("main2");
  ASSERT_TRUE(to && to->visible());
  g.audio.clearLog();
  g.tap(to);
  g.wait(50);
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(count("play boot "), 1);
  EXPECT_FALSE(musicPlaying()) << "stopped at the room change";
  g.wait(1900);
  EXPECT_FALSE(musicPlaying());
  g.wait(100);
  EXPECT_TRUE(musicPlaying()) << "started 2000 ms after the press";
}

// Into a silent room: nothing starts, and the hint button dims at the next clock tick.
TEST_F(Level6Sound, TheLastRoomsStaySilentAfterTheArrow) {
  startIn("main3");
  auto to = level->stageClip("main4");
  if (!to || !to->visible()) GTEST_SKIP() << "the cellar has no arrow into room 4";
  g.audio.clearLog();
  g.tap(to);
  g.wait(2500);
  EXPECT_EQ(level->sceneLabel(), "main4");
  EXPECT_EQ(count("play " + std::string(kMusic) + " "), 0);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
}

// A panel opened in the hall sounds "panel" and lowers the music to 0.3 within a second; closed,
// it plays at 1.
TEST_F(Level6Sound, AnOpenPanelLowersTheMusic) {
  startIn("main1");
  g.wait(1100);
  g.audio.clearLog();
  level->roomsPart().phitfun(1);
  EXPECT_EQ(count("play panel "), 1);
  g.wait(1050);
  EXPECT_EQ(count("volume " + std::string(kMusic) + " 0.3"), 1);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  g.tap(level->stageClip("panell.but"));
  g.audio.clearLog();
  g.wait(1050);
  EXPECT_EQ(count("volume " + std::string(kMusic) + " 1"), 1);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1.0);
}

TEST_F(Level6Sound, WithTheMusicSwitchOffNoRoomPlaysMusic) {
  startIn("main1");
  g.shell->state().bgsoundon = false;
  g.audio.clearLog();
  g.tap(level->stageClip("main2"));
  g.wait(2500);
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(count("play " + std::string(kMusic) + " "), 0);
}

TEST_F(Level6Sound, AnEffectCutsTheOneBefore) {
  startIn("main1");
  g.audio.clearLog();
  level->playsoundk("axe");
  level->playsoundk("break");
  EXPECT_EQ(count("play axe_6 "), 1);
  EXPECT_EQ(count("stop axe_6"), 1);
  EXPECT_EQ(count("play break_6 "), 1);
}

// A story voice stops the music while it speaks; at its end the music starts again.
TEST_F(Level6Sound, AVoiceHoldsTheMusicUntilItEnds) {
  startIn("main1");
  g.wait(1000);
  ASSERT_TRUE(musicPlaying());
  g.audio.clearLog();
  level->playsoundChar("text1");
  EXPECT_EQ(count("play text1_6 "), 1);
  EXPECT_FALSE(musicPlaying());
  for (int t = 0; t < 300 && !count("end text1_6"); ++t) g.wait(100);
  ASSERT_EQ(count("end text1_6"), 1);
  g.wait(50);
  EXPECT_TRUE(musicPlaying()) << "the music starts again at the voice's end";
}

TEST_F(Level6Sound, AVoiceThePackageLacksLeavesTheMusicPlaying) {
  startIn("main1");
  g.wait(1000);
  ASSERT_TRUE(musicPlaying());
  g.audio.clearLog();
  level->playsoundChar("text9");
  g.wait(100);
  EXPECT_EQ(count("play "), 0);
  EXPECT_EQ(count("stop " + std::string(kMusic)), 0);
}

// A puzzle screen's entry in panel a2: "Marrowsnd", the overlay put away, the screen silent.
TEST_F(Level6Sound, APuzzleScreensEntryEntersItWithItsSound) {
  startIn("main1");
  level->roomsPart().phitfun(2);
  g.wait(1500);
  auto entry = level->stageClip("panell.n2.mc2.mc2a.zoom51");
  ASSERT_TRUE(entry && entry->visible());
  g.audio.clearLog();
  g.tap(entry);
  g.wait(100);
  EXPECT_EQ(level->sceneLabel(), "zoom51");
  EXPECT_EQ(count("play Marrowsnd "), 1);
  EXPECT_FALSE(level->stageClip("panell")->visible());
  EXPECT_EQ(level->stageClip("panell")->currentFrame(), 1);
  EXPECT_FALSE(musicPlaying());
  g.wait(1000);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
}

// Back from the puzzle screen by its back button: "Mclosebtn", the game HUD back, into the room
// the screen names.
TEST_F(Level6Sound, ThePuzzleScreensBackButtonLeadsToItsRoom) {
  startIn("main1");
  level->roomsPart().phitfun(2);
  g.wait(1500);
  g.tap(level->stageClip("panell.n2.mc2.mc2a.zoom51"));
  g.wait(500);
  ASSERT_EQ(level->sceneLabel(), "zoom51");
  auto back = level->puzzle_design->find("downbtn");
  ASSERT_TRUE(back && back->visible());
  g.audio.clearLog();
  g.tap(back);
  g.wait(100);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(count("play Mclosebtn "), 1);
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->puzzle_design->visible());
  EXPECT_FALSE(level->stageClip("mcHintContainer")->visible());
}

// An item window opened from the bag and closed by its close button: "Mclosebtn", the overlay
// put away, the opening item back in its slot and the hint button bright again.
TEST_F(Level6Sound, AnItemWindowsCloseButtonPutsItAway) {
  start(6, "main1", 2, {{"puzzle1c", Value(1)}, {"ipuzzle5a", Value(1)}, {"invFrameHint", bagOf({12})}});
  auto slot = level->stageClip("mcContent.mcContainer.i1");
  ASSERT_TRUE(slot);
  const Point p = centre(*slot, *g.stage);
  g.stage->pointerDown(p.x, p.y);
  g.stage->pointerUp(p.x, p.y);
  g.wait(1000);
  ASSERT_EQ(level->stageClip("panell")->currentLabel(), "iner1");
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  g.audio.clearLog();
  g.tap(level->stageClip("panell.closeBtn"));
  g.wait(100);
  EXPECT_EQ(count("play Mclosebtn "), 1);
  EXPECT_FALSE(level->stageClip("panell")->visible());
  EXPECT_EQ(level->stageClip("panell")->currentFrame(), 1);
  EXPECT_TRUE(slot->visible());
  EXPECT_EQ(level->bag().slotKind(1), 12);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1.0);
  EXPECT_EQ(level->sceneLabel(), "main1");
}

}  // namespace
}  // namespace quorlin::testing
