// The settings' switches: each flips its setting, saves at once and moves the button that shows
// it, on the running level's in-level settings or on the panel; and the level-server switch.
#include "services/services_fixture.h"
#include "ui_library/settings_switch_cases.h"

namespace quorlin::testing {
namespace {

using SettingsSwitches = ServicesTest;

TEST_F(SettingsSwitches, TheLevelsSwitchIsReadFirstAndEachChangeIsSavedAtOnce) {
  host.loaded = true;
  host.levelSettings = host.space->create("LevelSettings").value();
  auto music = host.levelSettings->findAs<MovieClip>("gbtnMute");
  services.settings.bgsoundcheck();  // on frame 1: music goes off
  EXPECT_FALSE(host.st.bgsoundon);
  EXPECT_EQ(music->currentFrame(), 2);
  EXPECT_FALSE(host.files.content("Quorlin.conf").get("bgsoundon").toBoolean());
  EXPECT_EQ(host.steps.back(), "stopAllSounds");
  services.settings.bgsoundcheck();  // back on: the level's music
  EXPECT_TRUE(host.st.bgsoundon);
  EXPECT_EQ(music->currentFrame(), 1);
  EXPECT_EQ(host.steps.back(), "gamesound");
  // The box is ticked on frame 2: ticking sets the don't-ask flag; inside a level no click.
  auto box = host.levelSettings->findAs<MovieClip>("chk_box");
  host.steps.clear();
  services.settings.panelsoundcheck();
  EXPECT_TRUE(host.st.dontshow_hintvar2);
  EXPECT_EQ(box->currentFrame(), 2);
  services.settings.panelsoundcheck();
  EXPECT_FALSE(host.st.dontshow_hintvar2);
  EXPECT_TRUE(host.steps.empty());
  // The button, not the field, tells where the switch stands.
  host.st.effctsound = false;
  services.settings.effectsoundcheck();
  EXPECT_FALSE(host.st.effctsound);
  EXPECT_EQ(host.levelSettings->findAs<MovieClip>("gbtnMute1")->currentFrame(), 2);
}

// The title settings panel draws each switch from its own setting: one setting off alone moves
// its own button only (a switch shows frame 1 on, 2 off; the box frame 2 ticked).
TEST_F(SettingsSwitches, EachSwitchOfThePanelShowsItsOwnSettingAlone) {
  auto panel = host.space->create("Box").value();
  panel->setName("settingPanels");
  for (const char* name : {"btnMute", "btnMute1", "btnMute2", "chk_box"}) {
    auto button = host.space->create("Switch").value();
    button->setName(name);
    panel->addChild(button);
  }
  host.rootClip->addChild(panel);
  for (const SettingsSwitchCase& c : kSettingsSwitchCases) {
    SCOPED_TRACE(c.name);
    host.st.bgsoundon = c.music;
    host.st.effctsound = c.effects;
    host.st.voicesound = c.voice;
    host.st.dontshow_hintvar2 = c.dontAsk;
    services.settings.settingFFun1();
    const auto frame = [&](const char* name) { return panel->findAs<MovieClip>(name)->currentFrame(); };
    EXPECT_EQ(frame("btnMute"), c.musicFrame);
    EXPECT_EQ(frame("btnMute1"), c.effectsFrame);
    EXPECT_EQ(frame("btnMute2"), c.voiceFrame);
    EXPECT_EQ(frame("chk_box"), c.boxFrame);
  }
}

// Each switch flips its own setting alone, on the in-level settings.
TEST_F(SettingsSwitches, EachInLevelSwitchFlipsItsOwnSettingAlone) {
  host.loaded = true;
  struct Case {
    const char* name;
    void (SettingsPanel::*check)();
    const char* button;
    bool ShellState::*field;
    const char* saved;
  } cases[] = {{"music", &SettingsPanel::bgsoundcheck, "gbtnMute", &ShellState::bgsoundon, "bgsoundon"},
               {"sound effects", &SettingsPanel::effectsoundcheck, "gbtnMute1", &ShellState::effctsound, "effctsound"},
               {"voice", &SettingsPanel::voicesoundcheck, "gbtnMute2", &ShellState::voicesound, "voicesound"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.levelSettings = host.space->create("LevelSettings").value();
    host.st.bgsoundon = host.st.effctsound = host.st.voicesound = true;
    (services.settings.*c.check)();
    EXPECT_FALSE(host.files.content("Quorlin.conf").get(c.saved).toBoolean());
    for (const Case& other : cases) {
      const bool flipped = other.field == c.field;
      EXPECT_EQ(host.st.*other.field, !flipped) << other.name;
      EXPECT_EQ(host.levelSettings->findAs<MovieClip>(other.button)->currentFrame(), flipped ? 2 : 1) << other.name;
    }
  }
}

TEST_F(SettingsSwitches, WithoutAPanelTheSettingsStandAndTheMenuMusicFollows) {
  services.settings.bgsoundcheck();
  EXPECT_FALSE(host.st.bgsoundon);
  services.settings.bgsoundcheck();
  EXPECT_TRUE(host.st.bgsoundon);
  EXPECT_EQ(host.steps.back(), "menuMusic");
  services.settings.voicesoundcheck();  // off: no click
  EXPECT_FALSE(host.st.voicesound);
  services.settings.voicesoundcheck();  // on outside a level: the click plays
  EXPECT_EQ(host.steps.back(), "sound arrowsnd");
  for (auto flip : {&SettingsPanel::bgsoundvarcheck, &SettingsPanel::effectsoundvarcheck,
                    &SettingsPanel::voicesoundvarcheck, &SettingsPanel::panelsoundvarcheck})
    (services.settings.*flip)();
  Value saved = host.files.content("Quorlin.conf");
  EXPECT_FALSE(saved.get("bgsoundon").toBoolean());
  EXPECT_FALSE(saved.get("effctsound").toBoolean());
  EXPECT_FALSE(saved.get("voicesound").toBoolean());
  EXPECT_TRUE(saved.get("dontshow_hintvar2").toBoolean());
}

}  // namespace
}  // namespace quorlin::testing
