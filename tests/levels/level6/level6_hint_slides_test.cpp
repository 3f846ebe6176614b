// Level 6's paid text hints of panels a10 and a12: the hint box shows the panel's own frame, the
// two share one charge, and closing the box leaves the panel's slide, saved and shown again at
// the next opening while the puzzle is unsolved.
#include <string>
#include <utility>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct Level6HintSlides : ::testing::Test, EveryLevelGame {
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  void openPanel(int k) {
    level->roomsPart().phitfun(k);
    g.wait(3000);
    ASSERT_EQ(at("panell")->currentLabel(), "a" + std::to_string(k));
  }
  void askHint() {
    g.shell->state().dontshow_hintvar2 = true;
    g.tap(level->mcGamePlayUI->find("hint_btn"));
    g.wait(600);
  }
};

TEST_F(Level6HintSlides, ClosingAPanelsTextHintLeavesItsSlideForGood) {
  struct Case {
    int panel;
    const char* counter;
    int frame;  // the hint box's frame, and the slide's number
  };
  // The shell keeps what was paid across the games: the first panel's hint is charged, and the
  // second panel's, which shares its charge, is free.
  int charge = 1;
  for (const Case& c : {Case{10, "puzzle10", 1}, Case{12, "puzzle12", 2}}) {
    const std::string slide = "slide" + std::to_string(c.frame);
    SCOPED_TRACE(slide);
    std::vector<std::pair<std::string_view, Value>> keys{{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)},
                                                         {"puzzle40", Value(1)},  {"tasvar1", Value(2)},
                                                         {c.counter, Value(1)},   {"procount", Value(3)}};
    start(6, "main3", 2, std::span(keys.data(), keys.size()));
    openPanel(c.panel);
    const std::string clip = "panell.n" + std::to_string(c.panel) + "." + slide;
    ASSERT_TRUE(at(clip));
    EXPECT_FALSE(at(clip)->visible());
    const int hints = g.shell->state().NewTotalHintCount;
    askHint();
    ASSERT_TRUE(at("mcHintContainer")->visible());
    EXPECT_EQ(at("mcHintContainer")->currentFrame(), c.frame);
    EXPECT_EQ(g.shell->state().NewTotalHintCount, hints - charge);
    g.audio.clearLog();
    g.tap(level->gameMc->find("mcHintContainer.but"));
    g.wait(100);
    EXPECT_FALSE(at("mcHintContainer")->visible());
    int closes = 0;
    for (const std::string& line : g.audio.log()) closes += line.rfind("play Mclosebtn", 0) == 0;
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(level->recordData()->get(slide).toInt(), 1);
    EXPECT_TRUE(at(clip)->visible());
    g.tap(level->gameMc->find("panell.but"));
    g.wait(600);
    openPanel(c.panel);
    EXPECT_TRUE(at(clip)->visible()) << "at the next opening";
    charge = 0;
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
