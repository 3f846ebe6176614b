// The settings' switches: each flips its setting, saves at once and moves the button that shows
// it, on the running level's in-level settings or on the panel; and the level-server switch.
#include "services/services_fixture.h"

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
