// The level's texts alone, on a bare level: the text table of the language, the item names, the
// message box and the locked-target messages.
#include "level_engine/level_texts.h"

#include <gtest/gtest.h>

#include "level_engine/level_parts_stage.h"

namespace quorlin::testing {
namespace {

struct LevelTextsTest : BareLevelStage {
  LevelTexts& texts() { return level->texts(); }
  MovieClipPtr message() const { return clip("Mtxt"); }
};

TEST_F(LevelTextsTest, TheTableIsTheLanguagesAndATableThatDoesNotParseLeavesNone) {
  EXPECT_EQ(texts().levelText("txt21"), "");  // no table before it is read
  struct Case {
    const char* language;
    int frame;
    const char* locked;
    const char* key;
  };
  const Case cases[] = {{"english", 1, "Locked", "Brass key"}, {"french", 2, "Verrouille", ""}, {"korean", 3, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    level->Language = c.language;
    texts().readTextTable();
    EXPECT_EQ(texts().shellLanguage(), c.language);
    EXPECT_EQ(clip("LanguageMC")->currentFrame(), c.frame);
    EXPECT_EQ(texts().Textxml.has_value(), std::string_view(c.language) != "korean");
    EXPECT_EQ(texts().levelText("txt21"), c.locked);
    EXPECT_EQ(texts().itemName(3), c.key);  // txt73
    EXPECT_EQ(texts().levelText("txt99"), "");
    // The level answers its text boxes with its part's table.
    EXPECT_EQ(level->levelText("txt21"), c.locked);
  }
}

TEST_F(LevelTextsTest, MessagesShowOnlyOnceTheBoxesAreMadeAndNoLongerOnceTheLevelStops) {
  texts().readTextTable();
  texts().MFuntxt(1);
  EXPECT_FALSE(message()->visible());
  EXPECT_EQ(texts().storyBox(), nullptr);
  texts().makeTextBoxes(scheduler);
  ASSERT_NE(texts().storyBox(), nullptr);
  texts().MFuntxt(4);  // a number the level does not map
  EXPECT_FALSE(message()->visible());
  texts().MFuntxt(1);
  EXPECT_TRUE(message()->visible());
  EXPECT_EQ(message()->currentFrame(), 1);
  EXPECT_EQ(textAt(*message(), "lang_box.Txtbox1"), "Locked");
  texts().endMessages();
  scheduler.advance(MessageBox::kShowMs);
  EXPECT_TRUE(message()->visible());  // its timeout went with the box
  message()->setVisible(false);
  texts().MFuntxt(1);
  EXPECT_FALSE(message()->visible());
}

// The lines are tried in order; with the overlay hidden the scene's lines come first, then the
// view's. A line's range includes both ends; message 0 ends the search with nothing shown.
TEST_F(LevelTextsTest, ALockedTargetShowsTheFirstLineOfItsViewOrSceneInItsRange) {
  level->targets = {{"main1", BareLevel::kSearchState, 2, 3, 2},
                    {"a1", BareLevel::kSearchState, 0, 2, 1},
                    {"a2", BareLevel::kSearchState, 0, 9, 0},
                    {"a2", BareLevel::kSearchState, 0, 9, 3}};
  texts().readTextTable();
  texts().makeTextBoxes(scheduler);
  struct Case {
    const char* view;
    bool overlay;
    int search;
    int shown;  // the message's frame, 0 none
  };
  const Case cases[] = {{"a1", true, 0, 1},  {"a1", true, 2, 1},  {"a1", true, 3, 0}, {"a1", false, 2, 2},
                        {"a1", false, 3, 2}, {"a1", false, 4, 0}, {"a1", false, 1, 1}, {"a2", true, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + (c.overlay ? " shown" : " hidden") + " at " + std::to_string(c.search));
    message()->setVisible(false);
    clip("panell")->gotoAndStop(std::string_view(c.view));
    clip("panell")->setVisible(c.overlay);
    level->HidPuzvar = c.search;
    texts().needobjtext();
    EXPECT_EQ(message()->visible(), c.shown != 0);
    if (c.shown) {
      EXPECT_EQ(message()->currentFrame(), c.shown);
    }
  }
}

}  // namespace
}  // namespace quorlin::testing
