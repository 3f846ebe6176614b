#include "ui_library/message_box.h"

#include <gtest/gtest.h>

#include "level_boxes.h"
#include "ui_fixture.h"
#include "ui_library/item_name_box.h"

namespace quorlin::testing {
namespace {

struct MessageBoxTest : UiFixture {
  FakeLevel level;
  std::shared_ptr<MovieClip> gameMc;
  std::unique_ptr<MessageBox> messages;

  MessageBoxTest() {
    gameMc = mountLevel(levelBoxesJson(), "gameMc");
    // Level 1's mapping: message n is txt(20 + n) up to 32, then txt62 and txt63.
    messages = std::make_unique<MessageBox>(gameMc, level, scheduler, [](int n) -> std::string {
      if (n >= 1 && n <= 32) return textKey(20 + n);
      if (n == 33) return "txt62";
      if (n == 34) return "txt63";
      return "";
    });
    level.texts = {{"txt50", "Locked"}, {"txt51", "It does not open without the right tool in hand"},
                   {"txt62", "The box"}};
  }
  std::shared_ptr<MovieClip> box() { return gameMc->findAs<MovieClip>("Mtxt"); }
  std::shared_ptr<TextField> field() { return box()->findAs<TextField>("lang_box.Txtbox1"); }
};

TEST_F(MessageBoxTest, ShowsTheMessageForThreeSecondsCentredOnTheFieldsLine) {
  messages->MFuntxt(30);
  EXPECT_TRUE(box()->visible());
  EXPECT_EQ(box()->currentFrame(), 30);
  EXPECT_EQ(frameAt(*box(), "lang_box"), 2);
  EXPECT_EQ(field()->text(), "Locked");
  // One line of 24 px plus the gutters: the 40 px field shrinks to 28 about its centre.
  EXPECT_DOUBLE_EQ(field()->height(), 28);
  EXPECT_DOUBLE_EQ(field()->y(), kFieldY + 6);
  EXPECT_TRUE(messages->bit());
  scheduler.advance(2999);
  EXPECT_TRUE(box()->visible());
  scheduler.advance(1);
  EXPECT_FALSE(box()->visible());
  EXPECT_FALSE(messages->bit());
}

TEST_F(MessageBoxTest, ASecondMessageKeepsTheFirstPositionAndGoesWithTheFirstMessagesTimeout) {
  messages->MFuntxt(30);
  double firstY = field()->y();
  scheduler.advance(1000);
  messages->MFuntxt(31);  // two lines: a field on its own would move up
  EXPECT_EQ(box()->currentFrame(), 31);
  EXPECT_EQ(field()->text(), "It does not open without the right tool in hand");
  EXPECT_DOUBLE_EQ(field()->height(), 52);
  EXPECT_DOUBLE_EQ(field()->y(), firstY);
  scheduler.advance(1999);
  EXPECT_TRUE(box()->visible());
  scheduler.advance(1);
  EXPECT_FALSE(box()->visible());  // the first message's timeout hides the second, 2000 ms in
  EXPECT_DOUBLE_EQ(field()->y(), firstY);
  // A message shown before the second's own timeout ends is hidden by it, 1000 ms later.
  messages->MFuntxt(33);
  EXPECT_TRUE(box()->visible());
  EXPECT_EQ(field()->text(), "The box");
  scheduler.advance(1000);
  EXPECT_FALSE(box()->visible());
  scheduler.advance(2000);  // the last wait, of the message shown at 3000 ms, is over
  messages->MFuntxt(33);  // with no earlier wait left, a message shows its whole three seconds
  scheduler.advance(2999);
  EXPECT_TRUE(box()->visible());
  scheduler.advance(1);
  EXPECT_FALSE(box()->visible());
}

TEST_F(MessageBoxTest, ArabicAndHebrewShowTheDrawnFrameAndFillNothing) {
  for (const char* language : {"arabic", "hebrew"}) {
    level.language = language;
    messages->MFuntxt(30);
    EXPECT_EQ(frameAt(*box(), "lang_box"), language == std::string("arabic") ? 3 : 4);
    EXPECT_TRUE(box()->find("lang_box.art")) << language;
    EXPECT_FALSE(messages->bit()) << language;
    scheduler.advance(3000);
    EXPECT_FALSE(box()->visible());
  }
  level.language = "french";
  messages->MFuntxt(30);
  EXPECT_EQ(frameAt(*box(), "lang_box"), 1);
  EXPECT_EQ(field()->text(), "Locked");
}

TEST_F(MessageBoxTest, AKeyTheTableLacksShowsAnEmptyTextAndAnUnmappedNumberNothing) {
  messages->MFuntxt(5);  // txt25 is not in the table
  EXPECT_TRUE(box()->visible());
  EXPECT_EQ(field()->text(), "");
  scheduler.advance(3000);
  for (int n : {0, -1, 35, 1000}) {
    messages->MFuntxt(n);
    EXPECT_FALSE(box()->visible()) << n;
  }
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(MessageBoxTest, TimeoutsEndWithTheMessageBox) {
  messages->MFuntxt(30);
  messages.reset();
  scheduler.advance(3000);
  EXPECT_TRUE(box()->visible());  // the level has gone: nothing fires on it
}

TEST_F(MessageBoxTest, ItemNameBoxShowsTheNameOfTheKind) {
  level.texts["txt118"] = "Brass key";
  bridge.bridgeLanguage = "vietnamese";
  auto tweenbox = mount("invtweenbox");
  EXPECT_EQ(showItemName(*tweenbox, level, 48), "Brass key");
  EXPECT_EQ(tweenbox->currentFrame(), 5);
  EXPECT_EQ(textAt(*tweenbox, "txtObject1"), "Brass key");
  // Item names are read in arabic too, and a missing name gives an empty text.
  level.language = "arabic";
  EXPECT_EQ(showItemName(*tweenbox, level, 47), "");
  EXPECT_EQ(textAt(*tweenbox, "txtObject1"), "");
}

}  // namespace
}  // namespace quorlin::testing
