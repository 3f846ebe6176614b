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

}  // namespace
}  // namespace quorlin::testing
