// Level 7's outro resumed after its animation: the clip rests on its last frame, the closing
// story opens on page 2, and the story's skip button ends the level from any of its pages, as the
// close on its last page does.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level7Outro : ::testing::Test, EveryLevelGame {
  void SetUp() override {
    start(7, "zoom2", 1, {{"puzzle38", Value(1)}, {"puzzle37", Value(1)}, {"tasvar3", Value(2)}});
    g.wait(500);
  }
  MovieClipPtr story() { return level->stageClip("stxt"); }
  void turnTo(int page) {
    while (story()->currentFrame() < page) {
      g.tap(level->stageClip("stxt.nextbtn"));
      g.wait(200);
    }
  }
};

TEST_F(Level7Outro, TheStoryOpensOnPageTwoWithInputOn) {
  ASSERT_EQ(level->sceneLabel(), "zoom2");
  ASSERT_TRUE(story()->visible());
  EXPECT_EQ(story()->currentFrame(), 2);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_EQ(level->stageClip("zm2")->currentLabel(), "a2");
}

TEST_F(Level7Outro, TheSkipOnAnyPageEndsTheLevel) {
  for (int page : {2, 7, 11}) {
    SCOPED_TRACE("page " + std::to_string(page));
    SetUp();
    turnTo(page);
    g.tap(level->stageClip("stxt.skipbtn"));
    g.wait(200);
    EXPECT_EQ(level->sceneLabel(), "cong");
  }
}

}  // namespace
}  // namespace quorlin::testing
