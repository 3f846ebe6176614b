// Level 2's message box: each message number shows its text from the level's text table, for
// three seconds; on the drawn layouts (arabic, hebrew) the frame carries the text and none is set.
#include <gtest/gtest.h>

#include <string>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

struct Level2MessageBox : Level2Game {
  MovieClipPtr layouts() const { return at("Mtxt")->findAs<MovieClip>("lang_box"); }
  std::string text() const {
    auto field = layouts()->findAs<TextField>("Txtbox1");
    return field ? field->text() : "";
  }
};

TEST_F(Level2MessageBox, EachMessageShowsTheTextOfItsKey) {
  start("main1");
  // Messages 1 to 17 read txt31 to txt47; 18 skips txt48 for txt49; 19 and 20 are the bag's and
  // the coin's.
  for (int n = 1; n <= 20; ++n) {
    const std::string key = n <= 17 ? "txt" + std::to_string(30 + n) : n == 18 ? "txt49" : n == 19 ? "txt50" : "txt69";
    SCOPED_TRACE(n);
    level->texts().MFuntxt(n);
    ASSERT_TRUE(shown("Mtxt"));
    EXPECT_EQ(at("Mtxt")->currentFrame(), n);
    EXPECT_EQ(layouts()->currentFrame(), 2);  // english
    ASSERT_FALSE(level->levelText(key).empty());
    EXPECT_EQ(text(), level->levelText(key));
    g.wait(3100);
    EXPECT_FALSE(shown("Mtxt"));
  }
}

TEST_F(Level2MessageBox, ASecondMessageReplacesTheTextAndTheFirstsTimeoutHidesIt) {
  start("main1");
  level->texts().MFuntxt(4);
  g.wait(2000);
  level->texts().MFuntxt(18);
  EXPECT_EQ(at("Mtxt")->currentFrame(), 18);
  EXPECT_EQ(text(), level->levelText("txt49"));
  g.wait(900);
  EXPECT_TRUE(shown("Mtxt"));
  g.wait(200);
  EXPECT_FALSE(shown("Mtxt"));
}

TEST_F(Level2MessageBox, TheLayoutFollowsTheLanguage) {
  struct Case {
    const char* language;
    int layout;
    bool textSet;
  };
  const Case cases[] = {{"english", 2, true}, {"arabic", 3, false}, {"hebrew", 4, false}, {"french", 1, true}};
  start("main1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    g.shell->state().Language = c.language;
    level->texts().MFuntxt(1);  // clears the field of an earlier message only where it sets one
    g.wait(3100);
    auto field = layouts()->findAs<TextField>("Txtbox1");
    if (field) field->setText("");
    level->texts().MFuntxt(13);
    ASSERT_TRUE(shown("Mtxt"));
    EXPECT_EQ(at("Mtxt")->currentFrame(), 13);
    EXPECT_EQ(layouts()->currentFrame(), c.layout);
    EXPECT_EQ(text(), c.textSet ? level->levelText("txt43") : "");
    g.wait(3100);
  }
}

}  // namespace
}  // namespace quorlin::testing
