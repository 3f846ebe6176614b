// The hidden-object search's skip button names its price in skips: the label shows what the shell
// then takes from the skips, and hides once the skip is paid in the mode played.
#include <gtest/gtest.h>

#include "levels/level2/level2_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct SearchSkip : Level2Game {
  ShellState& shell() { return g.shell->state(); }
  std::string price() const {
    auto field = level->gameMc->findAs<TextField>("zm3.skipbtn.txt.txt");
    return field ? field->text() : "no price";
  }
};

TEST_F(SearchSkip, TheLabelsPriceIsWhatTheSkipTakesAndItHidesOncePaidInThisMode) {
  start("zoom3");
  ASSERT_EQ(level->sceneLabel(), "zoom3");
  ASSERT_TRUE(shown("zm3.skipbtn.txt"));
  EXPECT_EQ(price(), "-2");
  shell().NewTotalSkipCount = 7;
  shell().dontshow_skipvar = true;  // paid without asking
  g.tap(level->gameMc->find("zm3.skipbtn"));
  g.wait(300);
  EXPECT_EQ(shell().NewTotalSkipCount, 7 + std::stoi(price()));
  EXPECT_TRUE(shown("zm3.hidenpanel"));
  EXPECT_FALSE(shown("zm3.skipbtn.txt"));
  // Entered again: still paid in hard mode, so no price; a skip again takes nothing.
  level->toScene("main1");
  level->toScene("zoom3");
  g.wait(100);
  EXPECT_FALSE(shown("zm3.skipbtn.txt"));
  // The medium mode's list has not paid it.
  shell().Hardmode = false;
  shell().Mediummode = true;
  level->toScene("main1");
  level->toScene("zoom3");
  g.wait(100);
  EXPECT_TRUE(shown("zm3.skipbtn.txt"));
  EXPECT_EQ(price(), "-2");
}

}  // namespace
}  // namespace quorlin::testing
