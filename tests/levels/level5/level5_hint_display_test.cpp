// Level 5's hints as a player sees them: the text hint pages with their texts, the tree's text
// hint of window iner6, the solve bar's free tip on panel a11, and a hotspot hint asked for over
// an open panel.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

std::string hintText(const Level5Played& t) {
  auto f = t.at("mcHintContainer")->findAs<TextField>("Txtbox1");
  return f ? f->text() : "(none)";
}

// The pages that carry a text of the level's table show it.
TEST_F(Level5Played, TextHintPagesShowTheirTexts) {
  const std::pair<int, const char*> pages[] = {{4, "txt55"}, {6, "txt134"}, {11, "txt52"}, {13, "txt53"}, {15, "txt54"}};
  start("main3");
  for (const auto& [page, key] : pages) {
    SCOPED_TRACE(page);
    level->hints().ComeId = 4;
    level->hintId = page;
    g.audio.clearLog();
    level->hintDisplay().showHint();
    EXPECT_EQ(played("Marrowsnd"), 1);
    ASSERT_TRUE(at("mcHintContainer")->visible());
    EXPECT_EQ(at("mcHintContainer")->currentFrame(), page);
    EXPECT_EQ(hintText(*this), level->levelText(key));
    level->GlowVisFalseFun();
  }
}

// In window iner6 before its wheels are read, the tree's hint is text page 4.
TEST_F(Level5Played, WindowIner6sHintIsItsTextPage) {
  start("main3", {{"puzzle11", Value(3)}, {"ipuzzle6", Value(1)}, {"invFrameHint", bagOf({39, 10})}});
  level->windows().openItemWindow(2, 10);
  g.wait(1500);
  ASSERT_EQ(at("panell")->currentLabel(), "iner6");
  level->hints().HintCountFun1();
  EXPECT_EQ(level->hints().ComeId, 4);
  EXPECT_EQ(level->hintId, 4);
  level->hints().funHintCallBackFunction(true);
  ASSERT_TRUE(at("mcHintContainer")->visible());
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 4);
  EXPECT_EQ(hintText(*this), level->levelText("txt55"));
}

// A hotspot hint asked for with a panel open over the room closes the panel first.
TEST_F(Level5Played, AHotspotHintOverAnOpenPanelClosesIt) {
  start("main3", {{"puzzle55", Value(1)}});
  const int hid = 8;  // panel a8's hotspot
  openPanel(7);
  ASSERT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  level->hints().ComeId = 2;
  level->HID = hid;
  level->hints().backGoLabel = "main3";
  level->hintDisplay().showHint();
  g.wait(100);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_EQ(at("panell")->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1.0);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_TRUE(at("BGHintpath_mc")->visible());
  EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), hid);
}

// On panel a16 with the hidden box open and its slot empty, the hint moves the hand from the
// bag's first position to the panel's target in 1 s and no bag cell blinks.
TEST_F(Level5Played, PanelA16sHintMovesTheHandWithoutABlinkingCell) {
  start("main4", {{"puzzle56", Value(1)}, {"HidPuzvar", Value(2)}});
  openPanel(16);
  g.tap(level->mcGamePlayUI->find("bag"));
  g.wait(2200);
  level->hints().HintCountFun1();
  ASSERT_EQ(level->hints().ComeId, 1) << "an item hint";
  EXPECT_EQ(level->puzzleHud().zoomID, 501);
  level->hints().funHintCallBackFunction(true);
  g.wait(100);
  auto path = at("InvenHintpath_mc");
  ASSERT_TRUE(path && path->visible());
  EXPECT_EQ(path->currentFrame(), 51);
  EXPECT_FALSE(level->gameMc->mouseChildren()) << "input held while the hand moves";
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(level->bag().cellClip(k)->currentFrame(), 1) << "cell " << k;
  g.wait(1100);
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

}  // namespace
}  // namespace quorlin::testing
