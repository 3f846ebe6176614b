// Level 6's route question: the intro passes at once back to the hall, whose record then says
// main1, and 2500 ms after it the route box asks hot or cold, in either mode; hot writes the
// answer, the route and its flag, cold the answer alone; the box left unanswered does not come
// back.
#include <string>

#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct Level6Route : ::testing::Test, EveryLevelGame {
  // A game that has not seen its intro, entered in the hall (the start waits 500 ms).
  void fresh(bool medium = false) {
    start(6, "main1", 2, {{"task1", Value(0)}, {"_Mediummode", Value(medium)}});
  }
  MovieClipPtr box() const { return level->stageClip("atxt"); }
  Value key(const char* k) const { return level->recordData()->get(k); }
};

TEST_F(Level6Route, TheBoxAsksTwoAndAHalfSecondsAfterTheIntroInEitherMode) {
  for (bool medium : {false, true}) {
    SCOPED_TRACE(medium ? "medium" : "hard");
    fresh(medium);
    EXPECT_EQ(level->sceneLabel(), "main1");
    EXPECT_EQ(key("labelname").toString(), "main1");
    EXPECT_EQ(key("ipuzzle5a").toInt(), 1);
    g.wait(1800);
    EXPECT_FALSE(box()->visible());
    g.wait(400);
    EXPECT_TRUE(box()->visible());
    g.releaseShell();
  }
}

TEST_F(Level6Route, HotWritesTheRouteAndColdOnlyTheAnswer) {
  fresh();
  g.wait(8000);  // the task banner come and gone
  ASSERT_TRUE(box()->visible());
  g.tap(box()->find("hot"));
  g.wait(300);
  EXPECT_FALSE(box()->visible());
  EXPECT_EQ(key("puzzle1c").toInt(), 1);
  EXPECT_EQ(key("puzzle100").toInt(), 1);
  EXPECT_TRUE(key("dynamicgame").toBoolean());
  // The hot route shows panel a5's hotspot, and the yard's tool box.
  EXPECT_TRUE(level->stageClip("mov5")->visible());
  g.releaseShell();
  fresh();
  g.wait(8000);
  g.tap(box()->find("cold"));
  g.wait(300);
  EXPECT_FALSE(box()->visible());
  EXPECT_EQ(key("puzzle1c").toInt(), 1);
  EXPECT_EQ(key("puzzle100").toInt(), 0);
  EXPECT_FALSE(key("dynamicgame").toBoolean());
  EXPECT_FALSE(level->stageClip("mov5")->visible());
}

// Left unanswered (the hall entered again), the question is not asked again.
TEST_F(Level6Route, TheBoxLeftUnansweredDoesNotComeBack) {
  fresh();
  g.wait(8000);
  ASSERT_TRUE(box()->visible());
  level->toScene("main2");
  g.wait(500);
  level->toScene("main1");
  g.wait(5000);
  EXPECT_FALSE(box()->visible());
  EXPECT_EQ(key("puzzle1c").toInt(), 0);
  EXPECT_EQ(level->sceneLabel(), "main1");
}

}  // namespace
}  // namespace quorlin::testing
