// The running level's sounds: the scene music and its volume rule, the effect channel, UI sounds
// and the story pages' voice lines, each obeying the shell's switch at the moment it is asked for.
#include <gtest/gtest.h>

#include <algorithm>

#include "level_engine/level_game.h"
#include "level_engine/level_parts_stage.h"
#include "level_engine/level_sounds.h"

namespace quorlin::testing {
namespace {

// The log line of looped music: its plays count is the largest 32-bit int.
constexpr const char* kRoomMusic = "play MsoundBg1 plays=2147483647 volume=1";

struct LevelSoundsInPlay : StartedLevel {
  // Matches whole log lines, so a play at another volume or with another loop count is not
  // counted. The log runs from the start of the level unless a test clears it.
  long count(const std::string& line) const {
    const auto& log = g.audio.log();
    return std::count(log.begin(), log.end(), line);
  }
  MovieClipPtr panell() const { return level->gameMc->findAs<MovieClip>("panell"); }
  MovieClipPtr story() const { return level->gameMc->findAs<MovieClip>("stxt"); }
  // True only when all three are visible, so a false result proves that at least one is hidden,
  // not that all are.
  bool storyButtonsShown() const {
    return std::all_of(std::begin(kStoryButtons), std::end(kStoryButtons),
                       [this](const char* b) { return story()->find(b)->visible(); });
  }
  // The buttons that act on page 1, which does not end its chunk (its close button stays hidden).
  static constexpr const char* kStoryButtons[] = {"nextbtn", "prevbtn", "skipbtn"};
};

TEST_F(LevelSoundsInPlay, TheRoomPlaysItsMusicLoopedAndARoomChangeRestartsItAfterTheLevelsWait) {
  EXPECT_EQ(count(kRoomMusic), 1);
  g.audio.clearLog();
  g.tap(level->gameMc->find("main2"));
  EXPECT_EQ(level->sceneLabel(), "main2");
  // Right after the tap the channel may be null or merely stopped, and either counts as silent.
  EXPECT_FALSE(level->sounds().mySoundChanel && level->sounds().mySoundChanel->playing());
  g.wait(1000);
  EXPECT_TRUE(level->sounds().mySoundChanel && level->sounds().mySoundChanel->playing());
  EXPECT_EQ(g.audio.activeCount(), 1u);  // one music, not a second loop
}

TEST_F(LevelSoundsInPlay, GoingThroughADoorAndPressingTheBagAreAnsweredByTheClick) {
  g.audio.clearLog();
  g.tap(level->gameMc->find("main2"));
  EXPECT_EQ(count("play Marrowsnd plays=1 volume=1"), 1);
  // Cleared again so that the bag's click is counted apart from the door's.
  g.audio.clearLog();
  g.tap(level->mcGamePlayUI->find("bag"));
  EXPECT_EQ(count("play Marrowsnd plays=1 volume=1"), 1);
}

TEST_F(LevelSoundsInPlay, TheVolumeRuleFollowsTheSceneAndTheOverlayAtEveryTick) {
  struct Case {
    const char* scene;
    bool overlay;
    double volume;
    double hintAlpha;
    bool music;
  };
  // The overlay overrides the scene: zoom2 drops from 0.5 to 0.3 under it. The hint label is
  // dimmed to 0.5 whenever the volume is 0.3, even in zoom1, which has no music to turn down.
  const Case cases[] = {{"main1", false, 1, 1, true},    {"main1", true, 0.3, 0.5, true},
                        {"zoom2", false, 0.5, 1, true},  {"zoom2", true, 0.3, 0.5, true},
                        {"zoom1", false, 0.3, 0.5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.overlay ? " with the overlay" : ""));
    level->toScene(c.scene);
    // Starts the scene's music without waiting, so its full starting volume can be checked before
    // a tick applies the rule.
    level->gamesound();
    panell()->setVisible(c.overlay);
    // An assertion, because the checks below dereference the channel.
    ASSERT_EQ(level->sounds().mySoundChanel != nullptr, c.music);
    if (c.music) {
      EXPECT_EQ(level->sounds().mySoundChanel->volume(), 1);  // every music starts at full volume
    }
    g.wait(1000);
    EXPECT_EQ(level->sounds().mySoundVolume, c.volume);
    EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), c.hintAlpha);
    if (c.music) {
      EXPECT_EQ(level->sounds().mySoundChanel->volume(), c.volume);
    }
  }
  // zoom2 comes up twice in the table, once without and once with the overlay, and each visit
  // starts its music once.
  EXPECT_EQ(count("play MsoundBg1a plays=2147483647 volume=1"), 2);  // the cutscene's music
  // Only the visit without the overlay settles at 0.5; the other goes to 0.3.
  EXPECT_EQ(count("volume MsoundBg1a 0.5"), 1);
}

// A level that names its loud rooms plays its other rooms quietly; its cutscenes stay at half.
TEST_F(LevelSoundsInPlay, OnlyTheListedRoomsPlayAtFullVolume) {
  struct Case {
    std::vector<std::string> loud;
    const char* scene;
    double volume;
  };
  // An empty list leaves main2 at full volume. Once main1 alone is listed, main2 falls to 0.3,
  // while zoom2 keeps 0.5 and zoom1 0.3 although neither is listed.
  const Case cases[] = {{{}, "main2", 1},          {{"main1"}, "main1", 1}, {{"main1"}, "main2", 0.3},
                        {{"main1"}, "zoom2", 0.5}, {{"main1"}, "zoom1", 0.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " with " + std::to_string(c.loud.size()) + " loud rooms");
    level->loud = c.loud;
    level->toScene(c.scene);
    // A visible overlay would force 0.3 in every case and hide the difference the list makes.
    panell()->setVisible(false);
    g.wait(1000);
    EXPECT_EQ(level->sounds().mySoundVolume, c.volume);
  }
}

TEST_F(LevelSoundsInPlay, WithMusicOffNoSceneMusicPlaysAndTheRuleStillRuns) {
  // The switch is a plain field, so changing it stops nothing by itself. The gamesound call below
  // is what applies it.
  g.shell->state().bgsoundon = false;
  g.audio.clearLog();
  level->gamesound();
  g.wait(1000);
  EXPECT_EQ(g.audio.activeCount(), 0u);
  EXPECT_EQ(level->sounds().mySoundVolume, 1);
  EXPECT_EQ(count("stop MsoundBg1"), 1);  // the music that played stops
}

TEST_F(LevelSoundsInPlay, ALevelEffectCutsTheOneBeforeAndUiSoundsOverlap) {
  g.audio.clearLog();
  // The level's number is appended to the effect's name, so "door" plays the class door_1, and the
  // playing effect is stopped before the next one starts.
  level->playsoundk("door");
  level->playsoundk("lock");
  EXPECT_EQ(g.audio.log(), (std::vector<std::string>{"play door_1 plays=1 volume=1", "stop door_1",
                                                      "play lock_1 plays=1 volume=1"}));
  level->sounds().sound(3);
  EXPECT_EQ(count("play sound3_1 plays=1 volume=1"), 1);
  g.audio.clearLog();
  // UI sounds use the name as given, with no level number, and do not go through the effect
  // channel, so the second leaves the first running.
  level->playsound("Marrowsnd");
  level->playsound("Marrowsnd");
  EXPECT_EQ(count("play Marrowsnd plays=1 volume=1"), 2);
  EXPECT_EQ(count("stop Marrowsnd"), 0);
}

TEST_F(LevelSoundsInPlay, WithEffectsOffNothingPlaysAndNothingIsCut) {
  level->playsoundk("door");
  g.audio.clearLog();
  g.shell->state().effctsound = false;
  // The switch is checked before the cut, so the door effect plays on. With effects on, both of
  // these calls would have stopped it.
  level->playsoundk("lock");
  level->playsoundk("nosuchsound");
  level->playsound("Marrowsnd");
  EXPECT_TRUE(g.audio.log().empty());
  EXPECT_TRUE(level->sounds().mySoundChanelk->playing());
}

TEST_F(LevelSoundsInPlay, AMissingClassPlaysNothingButCutsTheEffectPlaying) {
  level->playsoundk("door");
  g.audio.clearLog();
  // The cut does not depend on finding the new class: the old effect is stopped and nothing takes
  // its place.
  level->playsoundk("nosuchsound");
  EXPECT_EQ(g.audio.log(), (std::vector<std::string>{"stop door_1"}));
}

TEST_F(LevelSoundsInPlay, AStoryVoiceStopsTheMusicAndItsEndShowsTheButtonsAndRestartsIt) {
  g.audio.clearLog();
  level->texts().storyBox()->open(1);
  // The order matters here: the music stops before the voice starts, so they never overlap.
  EXPECT_EQ(g.audio.log(), (std::vector<std::string>{"stop MsoundBg1", "play text1_1 plays=1 volume=1"}));
  EXPECT_FALSE(storyButtonsShown());
  // Long enough for the voice line to run out, and its end is what brings back both the buttons
  // and the music.
  g.wait(1000);
  EXPECT_TRUE(storyButtonsShown());
  EXPECT_FALSE(story()->find("closetextbtn")->visible());
  EXPECT_EQ(count(kRoomMusic), 1);
  // The next page through a real press, then its close ends the chunk.
  g.tap(story()->find("nextbtn"));
  EXPECT_EQ(story()->currentFrame(), 2);
  EXPECT_TRUE(story()->find("closetextbtn")->visible());
  EXPECT_EQ(count("play text2_1 plays=1 volume=1"), 1);
  // Closing on the chunk's last page sets its counter in memory and in the record, runs the
  // level's follow-up once and hides the box.
  g.tap(story()->find("closetextbtn"));
  EXPECT_EQ(level->counter("puzzle2"), 1);
  EXPECT_EQ(level->recordData()->get("puzzle2").toInt(), 1);
  EXPECT_EQ(level->storyFollowUps, 1);
  EXPECT_FALSE(story()->visible());
}

TEST_F(LevelSoundsInPlay, WithVoicesOffOrALineThePackageLacksTheButtonsShowAtOnceAndTheMusicGoesOn) {
  for (bool voices : {false, true}) {
    SCOPED_TRACE(voices ? "a missing line" : "voices off");
    g.shell->state().voicesound = voices;
    level->toScene("main2");
    // Cleared after the scene change, so that a stop caused by the change itself is not counted
    // below.
    g.audio.clearLog();
    // With voices on, silence needs a name that has no sound, so it is asked for directly. With
    // voices off, page 1 is opened, whose line does exist.
    if (voices)
      level->playsoundChar("text9");
    else
      level->texts().storyBox()->open(1);
    EXPECT_TRUE(storyButtonsShown());
    EXPECT_EQ(count("stop MsoundBg1"), 0);
    EXPECT_TRUE(level->sounds().mySoundChanel->playing());
  }
}

// The sounds alone, on a bare level, from a sound library of their own with the three switches.
struct SwitchedSounds : SoundSource {
  explicit SwitchedSounds(SoundSystem& system) : system_(system) {}
  // Both look-ups go to the same library by exact name, so any level number in a name was put
  // there by LevelSounds.
  Sound packageSound(std::string_view className) override { return system_.create(className); }
  Sound uiSound(std::string_view name) override { return system_.create(name); }
  bool bgsoundon() const override { return music; }
  bool effctsound() const override { return effects; }
  bool voicesound() const override { return voices; }
  // Read afresh at each query, so a test flips a field and the next request obeys it.
  bool music = true, effects = true, voices = true;

 private:
  SoundSystem& system_;
};

// Drives a LevelSounds directly on the bare level, with no started game around it. The members are
// built in the order written, each on the ones before it: the backend, the system, the source,
// then the sounds.
struct LevelSoundsAlone : BareLevelStage {
  SoundLibrary library;
  RecordingAudioBackend audio{scheduler};
  SoundSystem system{audio, library};
  SwitchedSounds source{system};
  LevelSounds sounds{*level, source};

  LevelSoundsAlone() {
    // "text9" and "nosuchsound" are left out, which makes them the missing classes of the tests.
    // Each sound has no data of its own and therefore lasts kDefaultSoundMs.
    for (const char* name : {"door_4", "lock_4", "sound2_4", "text1_4", "Marrowsnd", "MsoundBg4", "MsoundBg4a"})
      library.add(std::make_shared<SoundData>(SoundData{name, {}}));
    // A level number other than 1 shows that the suffix of effects and voices is taken from the
    // level.
    level->WalkThrough_url_no = 4;
    // main2 has no entry and is therefore the silent scene. These names are complete already, and
    // no number is added to them.
    level->music = {{"main1", "MsoundBg4"}, {"zoom2", "MsoundBg4a"}};
  }
  const std::vector<std::string>& log() const { return audio.log(); }
  MovieClipPtr story() const { return clip("stxt"); }
  bool pagingShown() const { return story()->find("nextbtn")->visible() && story()->find("prevbtn")->visible(); }
};

TEST_F(LevelSoundsAlone, EffectsAreTheLevelsClassesOnOneChannelAndOnlyWhileTheSwitchIsOn) {
  sounds.playsoundk("door");
  sounds.playsoundk("lock");
  sounds.sound(2);
  sounds.playsoundk("nosuchsound");  // a class the package lacks plays nothing, but cuts
  sounds.playsound("Marrowsnd");
  sounds.playsound("Marrowsnd");
  // The whole log is compared, so it also proves what is absent: no play follows the stop of
  // sound2_4, and neither Marrowsnd is stopped.
  EXPECT_EQ(log(), (std::vector<std::string>{"play door_4 plays=1 volume=1", "stop door_4",
                                             "play lock_4 plays=1 volume=1", "stop lock_4",
                                             "play sound2_4 plays=1 volume=1", "stop sound2_4",
                                             "play Marrowsnd plays=1 volume=1", "play Marrowsnd plays=1 volume=1"}));
  sounds.playsoundk("door");
  audio.clearLog();
  source.effects = false;
  sounds.playsoundk("door");
  sounds.playsound("Marrowsnd");
  EXPECT_TRUE(log().empty());
  EXPECT_TRUE(sounds.mySoundChanelk->playing());
}

TEST_F(LevelSoundsAlone, TheSceneMusicLoopsAtFullVolumeAndStopsWithTheSwitchOffOrInASilentScene) {
  struct Case {
    const char* scene;
    bool music;
    const char* plays;  // "" none
  };
  const Case cases[] = {{"main1", true, "MsoundBg4"}, {"zoom2", true, "MsoundBg4a"}, {"main2", true, ""},
                        {"main1", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.music ? "" : " with music off"));
    // A quiet volume left over from an earlier scene must not carry into the new music, which
    // starts at 1 again.
    sounds.mySoundVolume = 0.3;
    level->toScene(c.scene);
    source.music = c.music;
    sounds.gamesound();
    const bool plays = *c.plays != 0;
    ASSERT_EQ(sounds.mySoundChanel != nullptr, plays);
    if (plays) {
      EXPECT_EQ(log().back(), std::string("play ") + c.plays + " plays=2147483647 volume=1");
      EXPECT_EQ(sounds.mySoundVolume, 1);
    }
    // For the silent scene and the switched-off case this shows that the music of the case before
    // was stopped, not just left without a successor.
    EXPECT_EQ(audio.activeCount(), plays ? 1u : 0u);  // the music before stopped
  }
}

// At the quiet volume and below the hint label is dimmed; above it, not.
TEST_F(LevelSoundsAlone, TheVolumeRuleIsTheScenesOrQuietUnderTheOverlay) {
  struct Case {
    double sceneVolume;
    bool overlay;
    double volume;
    double hintAlpha;
  };
  // 0.31 and 0.3 pin the boundary: just above the quiet volume the label stays at 1, and exactly
  // on it the label drops to 0.5. The last case shows the overlay lowering a full volume to 0.3.
  const Case cases[] = {{1, false, 1, 1},       {0.5, false, 0.5, 1}, {0.31, false, 0.31, 1},
                        {0.3, false, 0.3, 0.5}, {0.2, false, 0.2, 0.5}, {1, true, 0.3, 0.5}};
  // One music serves all the cases, since the rule below only adjusts the volume of the channel
  // already playing.
  sounds.gamesound();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sceneVolume) + (c.overlay ? " under the overlay" : ""));
    level->volumes["main1"] = c.sceneVolume;
    clip("panell")->setVisible(c.overlay);
    sounds.soundcontrolfun();
    EXPECT_EQ(sounds.mySoundVolume, c.volume);
    EXPECT_EQ(sounds.mySoundChanel->volume(), c.volume);
    EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), c.hintAlpha);
  }
}

TEST_F(LevelSoundsAlone, AVoiceLineHoldsTheMusicAndTheStoryButtonsUntilItEnds) {
  level->texts().makeTextBoxes(scheduler);
  // Hidden by hand, so that their showing later can only come from the end of the voice line.
  for (const char* b : {"nextbtn", "prevbtn"}) story()->find(b)->setVisible(false);
  sounds.gamesound();
  audio.clearLog();
  sounds.playsoundChar("text1");
  EXPECT_EQ(log(), (std::vector<std::string>{"stop MsoundBg4", "play text1_4 plays=1 volume=1"}));
  EXPECT_FALSE(pagingShown());
  scheduler.advance(kDefaultSoundMs);
  EXPECT_TRUE(pagingShown());
  EXPECT_EQ(log().back(), "play MsoundBg4 plays=2147483647 volume=1");
  // The voice stopped early never ends: the buttons wait.
  story()->find("nextbtn")->setVisible(false);
  sounds.playsoundChar("text1");
  sounds.stopVoice();
  // The line's full length passes after the early stop, and still no end is reported.
  scheduler.advance(kDefaultSoundMs);
  EXPECT_FALSE(pagingShown());
}

TEST_F(LevelSoundsAlone, WithVoicesOffOrALineThePackageLacksTheButtonsShowAtOnceAndTheMusicPlaysOn) {
  level->texts().makeTextBoxes(scheduler);
  for (bool voices : {false, true}) {
    SCOPED_TRACE(voices ? "a missing line" : "voices off");
    source.voices = voices;
    sounds.gamesound();
    // The box shows its buttons again only on its first page, so each pass is put back there.
    story()->gotoAndStop(1);
    for (const char* b : {"nextbtn", "prevbtn"}) story()->find(b)->setVisible(false);
    sounds.playsoundChar(voices ? "text9" : "text1");
    EXPECT_TRUE(pagingShown());
    EXPECT_TRUE(sounds.mySoundChanel->playing());
    // No voice channel is created when nothing is spoken, so there is no end to wait for and the
    // buttons appear within the call.
    EXPECT_EQ(sounds.mySoundChanelChar, nullptr);
  }
  // Past its first page the box keeps its buttons as they are.
  story()->gotoAndStop(2);
  for (const char* b : {"nextbtn", "prevbtn"}) story()->find(b)->setVisible(false);
  // Called directly, with no voice involved. On page 2 the buttons stay hidden, unlike on page 1
  // in the loop above.
  sounds.soundComplete();
  EXPECT_FALSE(pagingShown());
}

// Before the shell hands the level over its own sounds play nothing, and a voice counts as heard.
TEST_F(LevelSoundsAlone, TheLevelsOwnSoundsPlayNothingBeforeTheHandOver) {
  level->texts().makeTextBoxes(scheduler);
  for (const char* b : {"nextbtn", "prevbtn"}) story()->find(b)->setVisible(false);
  // These calls use the level's own LevelSounds, not the fixture's `sounds`, which already has a
  // source.
  level->playsoundk("door");
  level->playsound("Marrowsnd");
  level->gamesound();
  level->playsoundChar("text1");
  EXPECT_EQ(level->sounds().mySoundChanel, nullptr);
  EXPECT_EQ(level->sounds().mySoundChanelk, nullptr);
  // A voice that cannot play must still release the buttons, or the story could not be paged.
  EXPECT_TRUE(pagingShown());
}

}  // namespace
}  // namespace quorlin::testing
