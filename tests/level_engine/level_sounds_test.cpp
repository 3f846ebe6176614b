// The running level's sounds: the scene music and its volume rule, the effect channel, UI sounds
// and the story pages' voice lines, each obeying the shell's switch at the moment it is asked for.
#include <gtest/gtest.h>

#include <algorithm>

#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

constexpr const char* kRoomMusic = "play MsoundBg1 plays=2147483647 volume=1";

struct LevelSounds : StartedLevel {
  long count(const std::string& line) const {
    const auto& log = g.audio.log();
    return std::count(log.begin(), log.end(), line);
  }
  MovieClipPtr panell() const { return level->gameMc->findAs<MovieClip>("panell"); }
  MovieClipPtr story() const { return level->gameMc->findAs<MovieClip>("stxt"); }
  bool storyButtonsShown() const {
    return std::all_of(std::begin(kStoryButtons), std::end(kStoryButtons),
                       [this](const char* b) { return story()->find(b)->visible(); });
  }
  // The buttons that act on page 1, which does not end its chunk (its close button stays hidden).
  static constexpr const char* kStoryButtons[] = {"nextbtn", "prevbtn", "skipbtn"};
};

TEST_F(LevelSounds, TheRoomPlaysItsMusicLoopedAndARoomChangeRestartsItAfterTheLevelsWait) {
  EXPECT_EQ(count(kRoomMusic), 1);
  g.audio.clearLog();
  g.tap(level->gameMc->find("main2"));
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_FALSE(level->mySoundChanel && level->mySoundChanel->playing());
  g.wait(1000);
  EXPECT_TRUE(level->mySoundChanel && level->mySoundChanel->playing());
  EXPECT_EQ(g.audio.activeCount(), 1u);  // one music, not a second loop
}

TEST_F(LevelSounds, TheVolumeRuleFollowsTheSceneAndTheOverlayAtEveryTick) {
  struct Case {
    const char* scene;
    bool overlay;
    double volume;
    double hintAlpha;
    bool music;
  };
  const Case cases[] = {{"main1", false, 1, 1, true},    {"main1", true, 0.3, 0.5, true},
                        {"zoom2", false, 0.5, 1, true},  {"zoom2", true, 0.3, 0.5, true},
                        {"zoom1", false, 0.3, 0.5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.overlay ? " with the overlay" : ""));
    level->toScene(c.scene);
    level->gamesound();
    panell()->setVisible(c.overlay);
    ASSERT_EQ(level->mySoundChanel != nullptr, c.music);
    if (c.music) {
      EXPECT_EQ(level->mySoundChanel->volume(), 1);  // every music starts at full volume
    }
    g.wait(1000);
    EXPECT_EQ(level->mySoundVolume, c.volume);
    EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), c.hintAlpha);
    if (c.music) {
      EXPECT_EQ(level->mySoundChanel->volume(), c.volume);
    }
  }
  EXPECT_EQ(count("play MsoundBg1a plays=2147483647 volume=1"), 2);  // the cutscene's music
  EXPECT_EQ(count("volume MsoundBg1a 0.5"), 1);
}

// A level that names its loud rooms plays its other rooms quietly; its cutscenes stay at half.
TEST_F(LevelSounds, OnlyTheListedRoomsPlayAtFullVolume) {
  struct Case {
    std::vector<std::string> loud;
    const char* scene;
    double volume;
  };
  const Case cases[] = {{{}, "main2", 1},          {{"main1"}, "main1", 1}, {{"main1"}, "main2", 0.3},
                        {{"main1"}, "zoom2", 0.5}, {{"main1"}, "zoom1", 0.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " with " + std::to_string(c.loud.size()) + " loud rooms");
    level->loud = c.loud;
    level->toScene(c.scene);
    panell()->setVisible(false);
    g.wait(1000);
    EXPECT_EQ(level->mySoundVolume, c.volume);
  }
}

TEST_F(LevelSounds, WithMusicOffNoSceneMusicPlaysAndTheRuleStillRuns) {
  g.shell->state().bgsoundon = false;
  g.audio.clearLog();
  level->gamesound();
  g.wait(1000);
  EXPECT_EQ(g.audio.activeCount(), 0u);
  EXPECT_EQ(level->mySoundVolume, 1);
  EXPECT_EQ(count("stop MsoundBg1"), 1);  // the music that played stops
}

TEST_F(LevelSounds, ALevelEffectCutsTheOneBeforeAndUiSoundsOverlap) {
  g.audio.clearLog();
  level->playsoundk("door");
  level->playsoundk("lock");
  EXPECT_EQ(g.audio.log(), (std::vector<std::string>{"play door_1 plays=1 volume=1", "stop door_1",
                                                      "play lock_1 plays=1 volume=1"}));
  level->sound(3);
  EXPECT_EQ(count("play sound3_1 plays=1 volume=1"), 1);
  g.audio.clearLog();
  level->playsound("Marrowsnd");
  level->playsound("Marrowsnd");
  EXPECT_EQ(count("play Marrowsnd plays=1 volume=1"), 2);
  EXPECT_EQ(count("stop Marrowsnd"), 0);
}

TEST_F(LevelSounds, WithEffectsOffOrAMissingClassNothingPlaysAndNothingIsCut) {
  level->playsoundk("door");
  g.audio.clearLog();
  level->playsoundk("nosuchsound");
  g.shell->state().effctsound = false;
  level->playsoundk("lock");
  level->playsound("Marrowsnd");
  EXPECT_TRUE(g.audio.log().empty());
  EXPECT_TRUE(level->mySoundChanelk->playing());
}

TEST_F(LevelSounds, AStoryVoiceStopsTheMusicAndItsEndShowsTheButtonsAndRestartsIt) {
  g.audio.clearLog();
  level->storyBox()->open(1);
  EXPECT_EQ(g.audio.log(), (std::vector<std::string>{"stop MsoundBg1", "play text1_1 plays=1 volume=1"}));
  EXPECT_FALSE(storyButtonsShown());
  g.wait(1000);
  EXPECT_TRUE(storyButtonsShown());
  EXPECT_FALSE(story()->find("closetextbtn")->visible());
  EXPECT_EQ(count(kRoomMusic), 1);
  // The next page through a real press, then its close ends the chunk.
  g.tap(story()->find("nextbtn"));
  EXPECT_EQ(story()->currentFrame(), 2);
  EXPECT_TRUE(story()->find("closetextbtn")->visible());
  EXPECT_EQ(count("play text2_1 plays=1 volume=1"), 1);
  g.tap(story()->find("closetextbtn"));
  EXPECT_EQ(level->counter("puzzle2"), 1);
  EXPECT_EQ(level->recordData()->get("puzzle2").toInt(), 1);
  EXPECT_EQ(level->storyFollowUps, 1);
  EXPECT_FALSE(story()->visible());
}

TEST_F(LevelSounds, WithVoicesOffOrALineThePackageLacksTheButtonsShowAtOnceAndTheMusicGoesOn) {
  for (bool voices : {false, true}) {
    SCOPED_TRACE(voices ? "a missing line" : "voices off");
    g.shell->state().voicesound = voices;
    level->toScene("main2");
    g.audio.clearLog();
    if (voices)
      level->playsoundChar("text9");
    else
      level->storyBox()->open(1);
    EXPECT_TRUE(storyButtonsShown());
    EXPECT_EQ(count("stop MsoundBg1"), 0);
    EXPECT_TRUE(level->mySoundChanel->playing());
  }
}

}  // namespace
}  // namespace quorlin::testing
