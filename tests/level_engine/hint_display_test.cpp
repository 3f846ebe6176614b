// The hint display alone on the bare engine: the text box laid out from its field's laid-out
// frame, the slides a closed text page leaves for good, and the player's next action clearing
// every mark.
#include <gtest/gtest.h>

#include "formats/xml_bridge.h"
#include "level_engine/bare_hint_level.h"

namespace quorlin::testing {
namespace {

struct HintDisplayTest : BareHintFixture {
  std::shared_ptr<TextField> field() const { return level->gameMc->findAs<TextField>("mcHintContainer.Txtbox1"); }
  void texts() {
    std::string longText;
    for (int k = 0; k < 40; ++k) longText += "a long hint text that wraps ";
    level->texts().Textxml = parseXml("<texts><short>Look under the mat</short><long>" + longText + "</long></texts>").value();
  }
};

// A text that fits is centred on the field's laid-out middle (100); a taller one grows down from
// the laid-out top (80) and never above it; each is laid out from the art's frame, not the last.
TEST_F(HintDisplayTest, TheTextBoxLaysEachTextOutWithinTheFieldsLaidOutFrame) {
  texts();
  HintDisplay& display = level->hintDisplay();
  for (bool centred : {false, true}) {
    for (const char* key : {"short", "long", "short", "long"}) {
      SCOPED_TRACE(std::string(key) + (centred ? ", centred" : ", from the left"));
      display.showTextBox(3, key, centred);
      EXPECT_TRUE(clip("mcHintContainer")->visible());
      EXPECT_EQ(clip("mcHintContainer")->currentFrame(), 3);
      EXPECT_EQ(field()->text(), level->levelText(key));
      EXPECT_GE(field()->y(), 80);
      if (std::string_view(key) == "short") {
        EXPECT_LE(field()->height(), 40);
        EXPECT_DOUBLE_EQ(field()->y() + field()->height() / 2, 100);
      } else {
        EXPECT_GT(field()->height(), 40);
        EXPECT_DOUBLE_EQ(field()->y(), 80);
      }
    }
  }
}

TEST_F(HintDisplayTest, APageWithNoTextOrADrawnLanguageKeepsTheLaidOutText) {
  texts();
  field()->setText("drawn");
  level->hintDisplay().showTextBox(2, "", false);
  EXPECT_EQ(field()->text(), "drawn");
  EXPECT_TRUE(clip("mcHintContainer")->visible());
  for (const char* language : {"arabic", "hebrew"}) {
    level->Language = language;
    level->hintDisplay().showTextBox(2, "short", false);
    EXPECT_EQ(field()->text(), "drawn") << language;
  }
}

// Closing text page 3 over view iner1 leaves its slides for good, once: slide 8 is the last the
// record keeps, so a slide numbered 9 is no slide.
TEST_F(HintDisplayTest, ClosingATextPageLeavesItsSlidesOnceAndForGood) {
  level->sharedobj.data = std::make_shared<Object>();
  level->slides = {{"iner1", 3, 2, "slideClip"}, {"iner1", 3, 8, "slideClip"}, {"iner1", 3, 9, "slideClip"},
                   {"iner1", 4, 3, "slideClip"}, {"iner2", 3, 4, "slideClip"}};
  openView("iner1");
  auto box = clip("mcHintContainer");
  auto slide = clip("panell.slideClip");
  box->setVisible(true);
  box->gotoAndStop(3);
  level->hintDisplay().hideHint();
  EXPECT_FALSE(box->visible());
  EXPECT_EQ(box->currentFrame(), 1);
  EXPECT_TRUE(slide->visible());
  const std::array<int, Vgamecontainer::kSlides + 1> left{0, 0, 1, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(level->slide, left);
  EXPECT_EQ(level->sharedobj.data->get("slide2").toInt(), 1);
  EXPECT_EQ(level->sharedobj.data->get("slide8").toInt(), 1);
  EXPECT_FALSE(level->sharedobj.data->has("slide9"));
  // Once left, a slide is not shown again.
  slide->setVisible(false);
  box->setVisible(true);
  box->gotoAndStop(3);
  level->hintDisplay().hideHint();
  EXPECT_FALSE(slide->visible());
  EXPECT_EQ(level->slide, left);
}

TEST_F(HintDisplayTest, ThePlayersNextActionClearsEveryMark) {
  level->hints().DummyNo = 2;
  level->hintDisplay().DummyHandVis();
  level->hintDisplay().showTextBox(2, "", false);
  ASSERT_TRUE(clip("FreeZoomHintpath_mc")->visible());
  EXPECT_EQ(clip("FreeZoomHintpath_mc")->currentFrame(), 2);
  level->GlowVisFalseFun();
  EXPECT_FALSE(clip("FreeZoomHintpath_mc")->visible());
  EXPECT_FALSE(clip("mcHintContainer")->visible());
}

}  // namespace
}  // namespace quorlin::testing
