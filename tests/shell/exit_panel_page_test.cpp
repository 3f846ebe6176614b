/*
 * Pins which page exitPanelPage picks from three inputs: whether a level is loaded, its scene
 * label and its progress text. Without a level the page is 1, whatever the other two say.
 */
#include "shell/exit_panel_page.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

TEST(ExitPanelPage, OutsideALevelQuits) {
  EXPECT_EQ(exitPanelPage(false, "", "50").page, 1);
  EXPECT_EQ(exitPanelPage(false, "room1", "50").page, 1);
}

TEST(ExitPanelPage, LevelNotInPlayShowsPageTwo) {
  for (const char* label : {"inst", "add", "start", "cong", "empty"}) {
    ExitPage p = exitPanelPage(true, label, "50");
    EXPECT_EQ(p.page, 2) << label;
    EXPECT_EQ(p.progressText, "") << label;
  }
}

TEST(ExitPanelPage, RemainingShareInPlay) {
  struct Case {
    const char* progress;
    int page;
    const char* text;
  };
  // Page 3 needs a progress from 30 to below 100. Its text is the rest with the fraction cut: 30.5
  // leaves 69.5, shown as 69.
  const Case cases[] = {
      {"0", 2, ""},   {"29", 2, ""},  {"30", 3, "70"},   {"99", 3, "1"},  {"100", 2, ""},
      {"45", 3, "55"}, {"abc", 2, ""}, {"", 2, ""},       {"150", 2, ""},  {"30.5", 3, "69"},
  };
  for (const Case& c : cases) {
    ExitPage p = exitPanelPage(true, "game", c.progress);
    EXPECT_EQ(p.page, c.page) << c.progress;
    EXPECT_EQ(p.progressText, c.text) << c.progress;
  }
}

}  // namespace
}  // namespace quorlin
