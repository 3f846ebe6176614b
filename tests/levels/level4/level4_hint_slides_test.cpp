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

// The workshop's and the library's slides at an opening: shown with their flag set while the
// puzzle or lock waits, hidden without the flag or once it is solved.
TEST_F(Level4HintSlides, EachSlideOfRoomsFiveAndSixShowsWhileItsFlagIsSetAndItsPuzzleWaits) {
  struct Case {
    const char* room;
    int panel;
    RecordKeys keys;
    const char* slide;
    bool shown;
  };
  const Value v1(1), v2(2);
  const Case cases[] = {
      {"main5", 30, {{"puzzle28a", v1}, {"puzzle30", v2}, {"slide7", v1}}, "slide7", true},
      {"main5", 30, {{"puzzle28a", v1}, {"puzzle30", v2}}, "slide7", false},
      {"main6", 35, {{"puzzle35", v1}, {"ipuzzle6", v1}, {"slide5", v1}}, "slide5", true},
      {"main6", 35, {{"puzzle35", v1}, {"ipuzzle6", v1}}, "slide5", false},
      {"main6", 35, {{"puzzle35", v2}, {"ipuzzle6", v1}, {"slide5", v1}}, "slide5", false},
      {"main6", 38, {{"puzzle38", v1}, {"puzzle37", v1}, {"slide6", v1}}, "slide6", true},
      {"main6", 38, {{"puzzle38", v1}, {"puzzle37", v1}}, "slide6", false},
      {"main6", 38, {{"puzzle38", v2}, {"puzzle37", v1}, {"slide6", v1}}, "slide6", false},
  };
  for (const Case& c : cases) {
    std::string what = std::string(c.slide);
    for (const auto& [k, v] : c.keys) what += " " + std::string(k) + "=" + v.toString();
    start(c.room, c.keys);
    openPanel(c.panel);
    g.wait(600);
    const std::string clip = "panell.n" + std::to_string(c.panel) + "." + c.slide;
    ASSERT_TRUE(at(clip)) << clip;
    EXPECT_EQ(at(clip)->visible(), c.shown) << what;
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
