// Level 3's hint slides: closing the text hint of panel a3 (page 1), a11 (page 2) or a15 (page 3)
// with the hint box's close button leaves that panel's solution picture for good.
#include <gtest/gtest.h>

#include <string>

#include "levels/level3/level3_game.h"

#include "level_engine/hint_display.h"
#include "level_engine/rooms_and_panels.h"
#include "levels/level3/level3_tables.h"

namespace quorlin::testing {
namespace {

struct Level3HintSlides : Level3Game {};

TEST_F(Level3HintSlides, ClosingAPanelsTextHintLeavesItsSlide) {
  struct Case {
    int panel, page, slide;
  };
  for (const Case& c : {Case{3, 1, 1}, Case{11, 2, 2}, Case{15, 3, 3}}) {
    const std::string k = std::to_string(c.slide);
    SCOPED_TRACE("a" + std::to_string(c.panel));
    start(std::string(level3::view("a" + std::to_string(c.panel))->room), {{"tasvar1", Value(2)}, {"puzzle1c", Value(1)}});
    level->roomsPart().phitfun(c.panel);
    g.wait(500);
    const std::string clip = "panell.n" + std::to_string(c.panel) + ".slide" + k;
    ASSERT_TRUE(at(clip));
    EXPECT_FALSE(at(clip)->visible());
    level->hints().ComeId = 4;
    level->hintId = c.page;
    level->hintDisplay().showHint();
    g.tap(level->gameMc->find("mcHintContainer.but"));
    g.wait(100);
    EXPECT_EQ(record("slide" + k), 1);
    EXPECT_TRUE(at(clip)->visible());
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
