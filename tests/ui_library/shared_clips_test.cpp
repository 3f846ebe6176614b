/*
 * Mounts the shared interface clips and checks what they show and which bridge operation each
 * button calls. A test sets the fake shell or the bridge's language first, because a clip reads
 * them when its set-up runs: at mounting, or on coming back to its first frame. Presses are then
 * judged by the operation names collected in `bridge.calls`. The button look test is the
 * exception: it reads symbols straight from the movie files and mounts nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ui_fixture.h"
#include "ui_library/settings_switch_cases.h"
#include "ui_library/language_layouts.h"

namespace quorlin::testing {
namespace {

using SharedClips = UiFixture;

TEST_F(SharedClips, HudShowsTheBalancesAndWiresItsButtons) {
  // The three balances differ, so a field that reads the wrong one fails; `store1` and `vcount`
  // both show the gems.
  shell.TotalGemCount = 7;
  shell.NewTotalHintCount = 12;
  shell.NewTotalSkipCount = 3;
  shell.Hardmode = false;
  auto hud = mount("MqGamePlayUI");
  EXPECT_EQ(textAt(*hud, "store1.tCoin_txt"), "7");
  EXPECT_EQ(textAt(*hud, "hcount.tCoin_txt"), "12");
  EXPECT_EQ(textAt(*hud, "scount.tCoin_txt"), "3");
  EXPECT_EQ(textAt(*hud, "vcount.tCoin_txt"), "7");
  EXPECT_EQ(textAt(*hud, "walk_btn.txt.txt"), "-15");  // what the walkthrough panel charges
  EXPECT_TRUE(hud->find("s_hint")->visible());
  EXPECT_FALSE(hud->find("video_hint")->visible());
  // The expected calls follow the press order: the first three buttons open the same store
  // operation, `scount` the one ending in 2 and `vcount` the one ending in 1.
  for (const char* b : {"store", "store1", "hcount", "scount", "vcount", "walk_btn", "pause_btn"}) press(*hud, b);
  EXPECT_EQ(bridge.calls, (std::vector<std::string>{"gotostorefun", "gotostorefun", "gotostorefun", "gotostorefun2",
                                                    "gotostorefun1", "gotowalkthrough", "pauseGame"}));
}

// The room's Hint and the menu's Skip level say what they take before they are pressed: a hint
// takes one hint, a level skip ten skips.
TEST_F(SharedClips, TheHintButtonAndSkipLevelShowTheirPrices) {
  auto hud = mount("MqGamePlayUI");
  EXPECT_EQ(textAt(*hud, "hint_btn.price.txt"), "-1");
  EXPECT_TRUE(hud->find("hint_btn.price")->visible());
  auto settings = mount("setting_mc");
  EXPECT_EQ(textAt(*settings, "gskip_btn.txt.txt"), "-10");
  EXPECT_TRUE(settings->find("gskip_btn.txt")->visible());
}

TEST_F(SharedClips, ReusedHudReadsTheShellAgainAndKeepsOneHandlerPerButton) {
  auto hud = mount("MqGamePlayUI");
  EXPECT_EQ(textAt(*hud, "walk_btn.txt.txt"), "-15");  // hard mode by default: the same charge
  shell.Hardmode = false;
  shell.NewTotalHintCount = 99;
  // Leaving frame 1 and coming back runs the set-up again on the same clip, which is what picks up
  // the 99 hints.
  hud->gotoAndStop(2);
  hud->gotoAndStop(1);
  EXPECT_EQ(textAt(*hud, "walk_btn.txt.txt"), "-15");
  EXPECT_EQ(textAt(*hud, "hcount.tCoin_txt"), "99");
  press(*hud, "pause_btn");
  // Two set-ups have run by now, so a handler added twice would record `pauseGame` twice.
  EXPECT_EQ(bridge.calls, std::vector<std::string>{"pauseGame"});
}

TEST_F(SharedClips, BeforeTheFirstHandOverPressesDoNothingAndTextsStay) {
  // With a bridge but no shell, the set-up has no balances to write and the count keeps its "0".
  bridge.shell = nullptr;
  auto hud = mount("MqGamePlayUI");
  EXPECT_EQ(textAt(*hud, "hcount.tCoin_txt"), "0");
  auto none = std::make_shared<ClassSpace>();
  MovieLoad load = loadMovieFile(std::string(QUORLIN_SOURCE_DIR) + "/content/PM_UI.json");
  none->addMovie(load.movie);
  // Here the lookup itself returns null, so the clip has no bridge at all; its set-up and its
  // buttons must both cope with that.
  registerUiLibraryClips(*none, [] { return nullptr; });
  auto orphan = none->create("setting_mc").value();
  stage->addChild(orphan);
  stage->runDeferred();
  press(*orphan, "gHome_btn");
  EXPECT_TRUE(bridge.calls.empty());
}

TEST_F(SharedClips, LevelCompletePanelHidesTheKeysWhenAsked) {
  shell.NewTotalKeyCount = 4;
  auto panel = mount("MqgameCong");
  EXPECT_EQ(textAt(*panel, "key1.starTextkey"), "4");
  for (const char* b : {"Earn_btn", "Earn_btngem", "Earn_btnskip", "key1.Earn_btnkey"}) press(*panel, b);
  EXPECT_EQ(bridge.calls, (std::vector<std::string>{"gotostorefun", "gotostorefun1", "gotostorefun2", "gotostorefun3"}));

  // The flag is read at set-up, so a second panel is mounted. Its key text stays "0" although the
  // shell still holds 4 keys: the count is not written when keys are hidden.
  shell.hidekey = true;
  auto hidden = mount("MqgameCong");
  EXPECT_FALSE(hidden->find("key1")->visible());
  EXPECT_FALSE(hidden->find("key1.Earn_btnkey")->visible());
  EXPECT_EQ(textAt(*hidden, "key1.starTextkey"), "0");
}

TEST_F(SharedClips, SettingsSwitchesFollowTheSettingsAtEveryStart) {
  shell.bgsoundon = false;
  shell.voicesound = true;
  shell.effctsound = false;
  shell.dontshow_hintvar2 = true;
  auto settings = mount("setting_mc");
  // The names do not follow the order of the settings: `gbtnMute` is music, `gbtnMute1` effects
  // and `gbtnMute2` voice. The tick box runs the other way from the switches, with frame 2 for
  // true.
  EXPECT_EQ(frameAt(*settings, "gbtnMute"), 2);
  EXPECT_EQ(frameAt(*settings, "gbtnMute2"), 1);
  EXPECT_EQ(frameAt(*settings, "gbtnMute1"), 2);
  EXPECT_EQ(frameAt(*settings, "chk_box"), 2);
  shell.bgsoundon = true;
  // The new value shows once the clip re-enters frame 1.
  settings->gotoAndStop(2);
  settings->gotoAndStop(1);
  EXPECT_EQ(frameAt(*settings, "gbtnMute"), 1);

  const std::pair<const char*, const char*> wiring[] = {
      {"chk_box", "paneloffmutefun"}, {"grate_btn", "funRateUs"},    {"gHome_btn", "GotoLevels"},
      {"gLevel_btn", "GotoHome"},     {"mailorv", "supportfun5"},    {"fborv", "supportfun1"},
      {"instaorv", "supportfun2"},    {"tweetorv", "supportfun3"},   {"Wapporv", "supportfun4"},
      {"gskip_btn", "Mlevelskipfun"}, {"gbtnMute", "bgmutefun"},     {"gbtnMute1", "effectmutefun"},
      {"gbtnMute2", "voicemutefun"},  {"Earn_btn", "gotostorefun"},  {"ResetBtn", "ResetGameFun"},
      {"sharebtn", "gotoshareGame"}};
  for (const auto& [button, operation] : wiring) {
    // Cleared before each press, so the comparison demands exactly one call, and the right one,
    // from each button.
    bridge.calls.clear();
    press(*settings, button);
    EXPECT_EQ(bridge.calls, std::vector<std::string>{operation}) << button;
  }
  bridge.calls.clear();
  // Close is handled inside the clip: it hides the settings and tells the bridge nothing.
  press(*settings, "cbtn");
  EXPECT_FALSE(settings->visible());
  EXPECT_TRUE(bridge.calls.empty());
}

// Each switch of the in-level settings is drawn from its own setting: one setting off alone moves
// its own button only (a switch shows frame 1 on, 2 off; the box frame 2 ticked).
TEST_F(SharedClips, EachInLevelSettingsSwitchShowsItsOwnSettingAlone) {
  for (const SettingsSwitchCase& c : kSettingsSwitchCases) {
    SCOPED_TRACE(c.name);
    shell.bgsoundon = c.music;
    shell.effctsound = c.effects;
    shell.voicesound = c.voice;
    shell.dontshow_hintvar2 = c.dontAsk;
    // A fresh clip for each case, as the switches take their frames from the settings at set-up.
    // With one setting off at a time, two swapped switches cannot pass: "voice off" expects
    // `gbtnMute2` on 2 and `gbtnMute1` on 1.
    auto settings = mount("setting_mc");
    EXPECT_EQ(frameAt(*settings, "gbtnMute"), c.musicFrame);
    EXPECT_EQ(frameAt(*settings, "gbtnMute1"), c.effectsFrame);
    EXPECT_EQ(frameAt(*settings, "gbtnMute2"), c.voiceFrame);
    EXPECT_EQ(frameAt(*settings, "chk_box"), c.boxFrame);
  }
}

// The in-level settings set the buttons that leave the level or cost skips apart from the rest:
// none of them asks first, so they must not look like Close.
TEST_F(SharedClips, TheInLevelSettingsSetTheLeavingButtonsApart) {
  auto settings = mount("setting_mc");
  // The look is the `kind` of the button's symbol. A missing clip or symbol gives "none", which
  // matches neither expected kind, so the test fails with the button's name and does not crash.
  auto kindOf = [&](const char* button) {
    auto clip = settings->findAs<MovieClip>(button);
    return clip && clip->symbol() ? clip->symbol()->kind : std::string("none");
  };
  for (const char* leaving : {"gHome_btn", "gLevel_btn", "ResetBtn", "gskip_btn"}) EXPECT_EQ(kindOf(leaving), "leave") << leaving;
  for (const char* staying : {"cbtn", "grate_btn", "Earn_btn", "sharebtn"}) EXPECT_EQ(kindOf(staying), "button") << staying;
}

// Every button that spends a balance or keys, on every screen, has the look of a button that
// costs, and the buttons beside it that do not keep the plain look: before, only the in-level
// settings set theirs apart, and Hint, Skip, Video, Walkthrough, Leave and Open were all blue.
TEST(ButtonLooks, WhatCostsOrLeavesIsSetApartOnEveryScreen) {
  const struct {
    const char* movie;
    const char* button;
    const char* kind;
  } cases[] = {
      {"PM_UI", "hud_hint_btn", "leave"},     {"PM_UI", "hud_walk_btn", "leave"},    {"PM_UI", "pz_hint_btn", "leave"},
      {"PM_UI", "pz_skipbtn", "leave"},       {"PM_UI", "pz_videobtn", "leave"},     {"PM_UI", "solve_n3", "leave"},
      {"PM_UI", "eco_hintConfirm", "leave"},  {"PM_UI", "eco_skipConfirm", "leave"}, {"PM_UI", "eco_levelConfirm", "leave"},
      {"PM_UI", "eco_walkConfirm", "leave"},  {"PM_UI", "eco_videoConfirm", "leave"},
      {"shell", "exit_btn", "leave"},         {"shell", "cbtn", "leave"},
      {"PM_UI", "hud_Menu", "button"},        {"PM_UI", "hud_taskl", "button"},      {"PM_UI", "pz_Menu", "button"},
      {"PM_UI", "eco_hintClose", "button"},   {"PM_UI", "eco_hintGetMore", "button"},
      {"shell", "enter_inside", "button"},    {"shell", "closeBtn", "button"},
  };
  // Each movie is loaded once and shared by all its cases. A failed load ends the test here,
  // before a lookup could use a null movie.
  std::map<std::string, MoviePtr> movies;
  for (const char* name : {"PM_UI", "shell"}) {
    MovieLoad load = loadMovieFile(std::string(QUORLIN_SOURCE_DIR) + "/content/" + name + ".json");
    ASSERT_TRUE(load) << load.error;
    movies[name] = load.movie;
  }
  for (const auto& c : cases) {
    const Symbol* s = movies[c.movie]->symbol(c.button);
    // A missing symbol stops the whole test, so the cases after it are not checked in that run.
    ASSERT_TRUE(s) << c.button;
    EXPECT_EQ(s->kind, c.kind) << c.button;
  }
}

// These prices are expected with no shell value set beforehand.
TEST_F(SharedClips, PuzzleHudPricesAreFixed) {
  auto hud = mount("puzzle_design");
  EXPECT_EQ(textAt(*hud, "hint_btn.txt.txt"), "-1");
  EXPECT_EQ(textAt(*hud, "videobtn.txt.txt"), "-1");
  EXPECT_EQ(textAt(*hud, "skipbtn.txt.txt"), "-5");
  // Hides the price by hand to show that the set-up on re-entering frame 1 restores its alpha to
  // 1.
  hud->find("skipbtn.txt.txt")->setAlpha(0);
  hud->gotoAndStop(2);
  hud->gotoAndStop(1);
  EXPECT_EQ(hud->find("skipbtn.txt.txt")->alpha(), 1);
  press(*hud, "videobtn");
  press(*hud, "skipbtn");  // wired by the puzzle screen, not by the clip
  EXPECT_EQ(bridge.calls, std::vector<std::string>{"funpuzzlevideo"});
}

TEST_F(SharedClips, ItemNameBoxTakesTheFontGroupOfTheBridgesLanguage) {
  const std::pair<const char*, int> cases[] = {
      {"english", 2}, {"thailand", 3}, {"chineses", 4}, {"chineseT", 4}, {"japanese", 4}, {"korean", 4},
      {"arabic", 4},  {"hebrew", 4},   {"hindi", 4},    {"vietnamese", 5}, {"french", 1}, {"unknown", 1}};
  // The language is set before mounting because the box picks its frame at set-up. A language
  // without a group of its own, such as "unknown", falls to frame 1 like french.
  for (const auto& [language, frame] : cases) {
    bridge.bridgeLanguage = language;
    auto box = mount("invtweenbox");
    EXPECT_EQ(box->currentFrame(), frame) << language;
    EXPECT_FALSE(box->isPlaying()) << language;
    // Every font group's frame must carry the name field, or there would be nowhere to write the
    // item name.
    EXPECT_TRUE(box->findAs<TextField>("txtObject1")) << language;
  }
}

TEST_F(SharedClips, StartButtonsShowTheBridgesLanguageNotTheShells) {
  // The shell and the bridge disagree on purpose: a button reading the shell would not land on
  // "english".
  shell.Language = "german";
  bridge.bridgeLanguage = "english";
  auto play = mount("Mplaybtn");
  EXPECT_EQ(play->currentFrameLabel(), "english");
  bridge.bridgeLanguage = "hebrew";
  auto next = mount("MbtnContinue");
  EXPECT_EQ(next->currentFrameLabel(), "hebrew");
  EXPECT_FALSE(next->isPlaying());
  // The frame stays until the set-up runs again.
  bridge.bridgeLanguage = "korean";
  EXPECT_EQ(next->currentFrameLabel(), "hebrew");
}

TEST_F(SharedClips, TitlePageIsSetUpByTheShell) {
  auto page = mount("MtitileMc");
  // Mounting the page calls the bridge's title set-up exactly once.
  EXPECT_EQ(bridge.titlePages, 1);
  EXPECT_TRUE(page->find("btnplay"));
  EXPECT_EQ(page->findAs<MovieClip>("btncontinue")->className(), "MbtnContinue");
  auto done = mount("level_comp1");
  // One frame passes to show that the clip stays on frame 1 and does not play on.
  frame();
  EXPECT_EQ(done->currentFrame(), 1);
}

}  // namespace
}  // namespace quorlin::testing
