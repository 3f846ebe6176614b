// Level 4's sound as a player hears it: the music each scene starts, the volume and hint sign
// held at every tick of the play clock, the room change's "boot" and two seconds of silence, the
// three switches, a voice holding the music, effects cutting each other while UI sounds overlap,
// and the sound classes the package carries.
#include <string>
#include <vector>

#include "level4_game.h"
#include "runtime/movie.h"

namespace quorlin::testing {
namespace {

struct Level4Music : Level4Game {
  int count(std::string_view prefix) const {
    int n = 0;
    for (const std::string& line : g.audio.log()) n += line.rfind(prefix, 0) == 0;
    return n;
  }
  // The music playing now, by the log: the last music started after the last stop, or "".
  std::string music() const {
    std::string playing;
    for (const std::string& line : g.audio.log()) {
      if (line.rfind("play MsoundBg", 0) == 0) playing = line.substr(5, line.find(' ', 5) - 5);
      if (line == "stop all" || (line.rfind("stop MsoundBg", 0) == 0 && line.substr(5) == playing)) playing.clear();
    }
    return playing;
  }
  double hintSign() const { return level->mcGamePlayUI->find("s_hint")->alpha(); }
  double volume() { return level->sounds().mySoundVolume; }
};

// Each scene that starts music, entered from room 1 after the log is cleared.
TEST_F(Level4Music, EachSceneStartsItsOwnMusic) {
  struct Case {
    const char* scene;
    const char* music;
  };
  const Case cases[] = {{"main1", "MsoundBg1"}, {"main2", "MsoundBg2"}, {"main3", "MsoundBg2"},
                        {"main4", "MsoundBg2"}, {"main5", "MsoundBg2"}, {"main6", "MsoundBg2"},
                        {"zoom4", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    start(std::string(c.scene) == "main1" ? "main2" : "main1");
    g.audio.clearLog();
    level->toScene(c.scene);
    g.wait(50);
    ASSERT_EQ(level->sceneLabel(), c.scene);
    EXPECT_EQ(music(), c.music);
    if (*c.music) {
      EXPECT_EQ(count("play " + std::string(c.music) + " "), 1);
      EXPECT_EQ(count("play " + std::string(c.music) + " plays=1 "), 0) << "looped";
      EXPECT_EQ(count("play " + std::string(c.music) + " plays=-1 "), 0) << "looped";
    } else {
      EXPECT_EQ(count("stop MsoundBg"), 1) << "the room's music is stopped";
    }
    g.releaseShell();
  }
}

// The two cutscene scenes have no scene of their own in the package, so no play reaches them:
// their music and volume are asked of the level's rules directly. The intro plays room 2's
// music at half volume; the ending is silent, and at half volume were anything playing.
TEST_F(Level4Music, TheCutsceneScenesMusicAndVolume) {
  start("main1");
  const LevelHooks& rules = *level;
  EXPECT_EQ(rules.sceneMusic("zoom1"), "MsoundBg2");
  EXPECT_EQ(rules.sceneMusic("zoom2"), "");
  EXPECT_DOUBLE_EQ(rules.sceneVolume("zoom1"), 0.5);
  EXPECT_DOUBLE_EQ(rules.sceneVolume("zoom2"), 0.5);
  for (const char* other : {"zoom51", "zoom52", "zoom58", "cong", "game", "main7"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(rules.sceneMusic(other), "");
  }
}

// The game set-up starts the saved room's music at volume 1.
TEST_F(Level4Music, TheGameStartsTheSavedRoomsMusic) {
  for (const char* scene : {"main1", "main5"}) {
    SCOPED_TRACE(scene);
    start(scene);
    EXPECT_EQ(music(), std::string(scene) == "main1" ? "MsoundBg1" : "MsoundBg2");
    g.releaseShell();
  }
}

TEST_F(Level4Music, EachSceneHoldsItsVolumeAndHintSign) {
  struct Case {
    const char* scene;
    int panel;  // a close-up panel opened first; 0: none
    double volume, sign;
  };
  const Case cases[] = {{"main1", 0, 1, 1},     {"main2", 0, 1, 1},     {"main3", 0, 1, 1},
                        {"main4", 0, 0.3, 0.5}, {"main5", 0, 0.3, 0.5}, {"main6", 0, 0.3, 0.5},
                        {"zoom4", 0, 0.3, 0.5},
                        {"zoom51", 0, 0.3, 0.5}, {"zoom52", 0, 0.3, 0.5}, {"zoom58", 0, 0.3, 0.5},
                        {"main2", 8, 0.3, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " panel " + std::to_string(c.panel));
    start(std::string(c.scene).starts_with("main") ? c.scene : "main3");
    if (level->sceneLabel() != c.scene) level->toScene(c.scene);
    if (c.panel) openPanel(c.panel);
    g.wait(1100);
    ASSERT_EQ(level->sceneLabel(), c.scene);
    EXPECT_DOUBLE_EQ(volume(), c.volume);
    EXPECT_DOUBLE_EQ(hintSign(), c.sign);
    g.releaseShell();
  }
}

// Room 4's music starts at full volume; the next tick of the clock lowers it and dims the sign.
TEST_F(Level4Music, Room4StartsAtFullVolumeAndIsLoweredWithinASecond) {
  start("main3");
  g.wait(1000);
  g.audio.clearLog();
  level->toScene("main4");
  EXPECT_EQ(count("play MsoundBg2 "), 1);
  std::string started;
  for (const std::string& line : g.audio.log())
    if (line.rfind("play MsoundBg2 ", 0) == 0) started = line;
  EXPECT_NE(started.find("volume=1"), std::string::npos) << started;
  g.wait(1000);
  EXPECT_EQ(count("volume MsoundBg2 0.3"), 1);
  EXPECT_DOUBLE_EQ(hintSign(), 0.5);
}

// In room 2 a close-up panel lowers the music to 0.3 at the next tick; closed, it stops the
// effect still playing and the music is back at 1.
TEST_F(Level4Music, AClosedUpPanelLowersRoom2sMusic) {
  start("main2");
  g.wait(1100);
  EXPECT_DOUBLE_EQ(volume(), 1);
  openPanel(8);
  g.audio.clearLog();
  g.wait(1000);
  EXPECT_EQ(count("volume MsoundBg2 0.3"), 1);
  EXPECT_DOUBLE_EQ(hintSign(), 0.5);
  level->playsoundk("Drawer");
  g.audio.clearLog();
  tap("panell.but", 1000);
  EXPECT_EQ(count("stop Drawer_4"), 1);
  ASSERT_FALSE(at("panell")->visible());
  EXPECT_DOUBLE_EQ(volume(), 1);
  EXPECT_DOUBLE_EQ(hintSign(), 1);
}

// A puzzle screen keeps the music of the room it was opened from, lowered.
TEST_F(Level4Music, APuzzleScreenKeepsTheRoomsMusicLowered) {
  start("main3");
  g.wait(1100);
  g.audio.clearLog();
  level->toScene("zoom51");
  g.wait(1100);
  EXPECT_EQ(count("stop MsoundBg"), 0);
  EXPECT_EQ(count("play MsoundBg"), 0);
  EXPECT_EQ(count("volume MsoundBg2 0.3"), 1);
}

// A room arrow: "boot", the music stopped at once, and the new room's music from its start
// 2000 ms later; with a puzzle screen entered meanwhile, it stays silent.
TEST_F(Level4Music, ARoomChangeSoundsBootAndRestartsTheMusicTwoSecondsLater) {
  start("main1");
  g.wait(1100);
  auto arrow = at("main2");
  ASSERT_TRUE(arrow && arrow->visible());
  g.audio.clearLog();
  g.tap(arrow);
  g.wait(50);
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(count("play boot "), 1);
  EXPECT_EQ(music(), "");
  g.wait(1900);
  EXPECT_EQ(music(), "");
  g.wait(100);
  EXPECT_EQ(music(), "MsoundBg2");

  g.audio.clearLog();
  g.tap(at("main1"));
  g.wait(500);
  level->toScene("zoom4");
  g.wait(2000);
  EXPECT_EQ(count("play MsoundBg"), 0) << "no music for the duel";
}

TEST_F(Level4Music, WithTheMusicSwitchOffNothingPlays) {
  start("main1");
  g.wait(1100);
  g.shell->state().bgsoundon = false;
  g.audio.clearLog();
  g.tap(at("main2"));
  g.wait(2500);
  EXPECT_EQ(level->sceneLabel(), "main2");
  level->toScene("main3");
  level->gamesound();
  g.wait(100);
  EXPECT_EQ(count("play MsoundBg"), 0);
}

// A story voice stops the music; when it ends the scene's music starts again from its start.
TEST_F(Level4Music, AVoiceHoldsTheMusicUntilItEnds) {
  start("main2");
  ASSERT_EQ(music(), "MsoundBg2");
  g.audio.clearLog();
  level->playsoundChar("text3");
  EXPECT_EQ(count("play text3_4 "), 1);
  EXPECT_EQ(count("stop MsoundBg2"), 1);
  for (int t = 0; t < 600 && !count("end text3_4"); ++t) g.wait(100);
  ASSERT_EQ(count("end text3_4"), 1);
  g.wait(50);
  EXPECT_EQ(music(), "MsoundBg2");
}

// With voices off the voice plays not and the music plays on.
TEST_F(Level4Music, WithVoicesOffTheMusicPlaysOn) {
  start("main2");
  g.shell->state().voicesound = false;
  g.audio.clearLog();
  level->playsoundChar("text3");
  g.wait(100);
  EXPECT_EQ(count("play text3_4"), 0);
  EXPECT_EQ(count("stop MsoundBg2"), 0);
}

// Effects share one channel: the second cuts the first. UI sounds each take a fresh channel.
TEST_F(Level4Music, EffectsCutEachOtherWhileUISoundsOverlap) {
  start("main2");
  g.audio.clearLog();
  level->playsoundk("Drawer");
  level->playsoundk("key");
  EXPECT_EQ(count("play Drawer_4 "), 1);
  EXPECT_EQ(count("stop Drawer_4"), 1);
  EXPECT_EQ(count("play key_4 "), 1);
  EXPECT_NE(g.audio.log().back().find("volume=1"), std::string::npos);

  g.audio.clearLog();
  level->playsound("Marrowsnd");
  level->playsound("Mclosebtn");
  EXPECT_EQ(count("play Marrowsnd "), 1);
  EXPECT_EQ(count("play Mclosebtn "), 1);
  EXPECT_EQ(count("stop "), 0);
}

// A request for a sound the package lacks plays nothing but still cuts what its channel plays.
TEST_F(Level4Music, ASoundThePackageLacksStillCutsItsChannel) {
  start("main2");
  level->playsoundk("Drawer");
  level->playsoundChar("text3");
  g.audio.clearLog();
  level->playsoundk("nosuch");
  EXPECT_EQ(count("stop Drawer_4"), 1);
  level->playsoundChar("nosuch");
  EXPECT_EQ(count("stop text3_4"), 1);
  EXPECT_EQ(count("play "), 0);
  g.wait(3000);
  EXPECT_EQ(count("end text3_4"), 0) << "the cut line does not end the story page";
}

TEST_F(Level4Music, WithEffectsOffNeitherEffectsNorUISoundsPlay) {
  start("main2");
  g.shell->state().effctsound = false;
  g.audio.clearLog();
  level->playsoundk("Drawer");
  level->playsound("Marrowsnd");
  g.wait(100);
  EXPECT_EQ(count("play "), 0);
}

// The package carries both pieces of music, the 38 effects and the 23 story voices.
TEST(Level4Package, CarriesTheLevelsSoundClasses) {
  MovieLoad load = loadMovieFile(fs::path(QUORLIN_SOURCE_DIR) / "content/levels/Pellimor_4/movie.json");
  ASSERT_TRUE(load) << load.error;
  std::vector<std::string> names = {"MsoundBg1", "MsoundBg2"};
  for (const char* e : {"Drawer", "Glowd", "Lighg", "Move", "Stick", "Stickex", "StonesLI", "Wooden", "boxop",
                        "buttonclick", "clicks", "doorbreak", "douwoo", "erase", "fire", "fix", "hit", "imortal",
                        "key", "kidswalk", "magicglo", "match stick", "metal", "metalslide", "objectdrop", "pendent",
                        "portel", "rock", "rose", "screenopening", "spacedoor", "spacelaunch", "spaceshipland",
                        "spacw1", "spider", "swap", "water", "woodclick"})
    names.push_back(std::string(e) + "_4");
  for (int k = 1; k <= 22; ++k) names.push_back("text" + std::to_string(k) + "_4");
  names.push_back("text5a_4");
  ASSERT_EQ(names.size(), 2u + 38u + 23u);
  for (const std::string& n : names) EXPECT_TRUE(load.movie->sounds().count(n)) << n;
}

}  // namespace
}  // namespace quorlin::testing
