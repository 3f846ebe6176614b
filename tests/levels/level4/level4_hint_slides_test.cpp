// Level 4's hint slides: closing a panel's text hint leaves the puzzle's solution picture in the
// panel for good, saved, and shown again at each opening while the puzzle is unsolved; the
// eight panels' text hints share one charge.
#include <gtest/gtest.h>

#include <string>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

struct Level4HintSlides : Level4Game {
  void askHint() {
    g.shell->state().dontshow_hintvar2 = true;
    g.tap(level->mcGamePlayUI->find("hint_btn"));
    g.wait(600);
  }
};

struct SlideCase {
  const char* room;
  int panel;
  RecordKeys keys;
  int text;  // the text hint's frame, and its slide's number
};

TEST_F(Level4HintSlides, ClosingAPanelsTextHintLeavesItsSlideForGood) {
  const SlideCase cases[] = {
      {"main1", 5,
       {{"puzzle60", Value(1)}, {"ipuzzle1", Value(3)}, {"ipuzzle2", Value(3)}, {"puzzle1", Value(2)},
        {"puzzle2", Value(2)}, {"puzzle4", Value(1)}, {"puzzle3", Value(2)}},
       1},
      {"main3", 18, {{"puzzle17", Value(1)}, {"puzzle18", Value(1)}}, 4},
  };
  // The shell keeps what was paid across the games: the first panel's hint is charged, and the
  // second panel's, which shares its charge, is free.
  int charge = 1;
  for (const SlideCase& c : cases) {
    start(c.room, c.keys);
    const std::string slide = "slide" + std::to_string(c.text);
    const std::string clip = "panell.n" + std::to_string(c.panel) + "." + slide;
    openPanel(c.panel);
    ASSERT_TRUE(at(clip)) << clip;
    EXPECT_FALSE(at(clip)->visible()) << clip;
    const int hints = g.shell->state().NewTotalHintCount;
    askHint();
    ASSERT_TRUE(at("mcHintContainer")->visible()) << slide;
    EXPECT_EQ(at("mcHintContainer")->currentFrame(), c.text);
    EXPECT_EQ(g.shell->state().NewTotalHintCount, hints - charge) << slide;
    tap("mcHintContainer.but");
    EXPECT_FALSE(at("mcHintContainer")->visible());
    EXPECT_EQ(record(slide), 1);
    EXPECT_TRUE(at(clip)->visible()) << clip;
    tap("panell.but");
    openPanel(c.panel);
    EXPECT_TRUE(at(clip)->visible()) << clip << " at the next opening";
    askHint();
    EXPECT_EQ(g.shell->state().NewTotalHintCount, hints - charge) << slide << " asked again";
    charge = 0;
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
