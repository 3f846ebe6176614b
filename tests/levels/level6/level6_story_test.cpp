// Level 6's one story, as the freed man's step tells it: it opens on page 1, turns on with its
// arrows, closes on page 4 or 5 to come back at his next step, and ends on page 6 or by its skip,
// after which he plays on. Messages last 3000 ms, an earlier one's end hiding a later one.
#include <string>

#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct Level6Story : ::testing::Test, EveryLevelGame {
  // The workshop with the man freed and his story not yet read.
  void SetUp() override {
    start(6, "main3", 0, {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"puzzle21", Value(1)}});
    ASSERT_TRUE(box()->visible());
  }
  MovieClipPtr box() const { return level->stageClip("stxt"); }
  void press(const char* button) {
    g.tap(box()->find(button));
    g.wait(200);
  }
  int record(const char* key) const { return level->recordData()->get(key).toInt(); }
};

TEST_F(Level6Story, ClosedOnPageFourItComesBackOnPageOneAtTheMansNextStep) {
  EXPECT_EQ(box()->currentFrame(), 1);
  for (int page = 2; page <= 4; ++page) {
    press("nextbtn");
    EXPECT_EQ(box()->currentFrame(), page);
  }
  press("prevbtn");
  EXPECT_EQ(box()->currentFrame(), 3);
  press("nextbtn");
  press("closetextbtn");
  EXPECT_FALSE(box()->visible());
  EXPECT_EQ(record("panel2"), 1);
  EXPECT_EQ(record("panel1"), 0);
  level->toScene("main2");
  g.wait(500);
  level->toScene("main3");
  g.wait(500);
  EXPECT_TRUE(box()->visible());
  EXPECT_EQ(box()->currentFrame(), 1);
  EXPECT_EQ(level->stageClip("stuck")->currentLabel(), "rk");
}

TEST_F(Level6Story, EndedOnPageSixTheManPlaysOnAtTheNextEntryOfTheRoom) {
  for (int page = 2; page <= 6; ++page) press("nextbtn");
  EXPECT_EQ(box()->currentFrame(), 6);
  // Next on the last page keeps it.
  auto next = box()->find("nextbtn");
  if (next && next->visible() && next->mouseEnabled()) {
    press("nextbtn");
    EXPECT_EQ(box()->currentFrame(), 6);
  }
  press("closetextbtn");
  EXPECT_FALSE(box()->visible());
  EXPECT_EQ(record("panel1"), 1);
  g.wait(8000);
  EXPECT_EQ(level->stageClip("stuck")->currentLabel(), "rk");
  EXPECT_EQ(record("ipuzzle9"), 0);
  level->toScene("main2");
  g.wait(500);
  level->toScene("main3");
  for (int waited = 0; waited < 10000 && level->stageClip("stuck")->currentLabel() != "a2"; waited += 100) g.wait(100);
  EXPECT_EQ(level->stageClip("stuck")->currentLabel(), "a2");
  EXPECT_EQ(record("ipuzzle9"), 1);
}

TEST_F(Level6Story, SkippedTheManPlaysOnAtOnce) {
  press("nextbtn");
  press("skipbtn");
  EXPECT_FALSE(box()->visible());
  EXPECT_EQ(record("panel1"), 1);
  for (int waited = 0; waited < 10000 && level->stageClip("stuck")->currentLabel() != "a2"; waited += 100) g.wait(100);
  EXPECT_EQ(level->stageClip("stuck")->currentLabel(), "a2");
  EXPECT_EQ(level->sceneLabel(), "main3");
}

// Two messages 1000 ms apart: the first one's end, 3000 ms after it, hides the second too.
TEST_F(Level6Story, AnEarlierMessagesEndHidesALaterOne) {
  press("skipbtn");
  g.wait(10000);
  auto message = level->stageClip("Mtxt");
  g.tap(level->stageClip("stuck"));
  g.wait(1000);
  ASSERT_TRUE(message->visible());
  EXPECT_EQ(message->currentFrame(), 11);
  g.tap(level->stageClip("bag"));
  g.wait(100);
  EXPECT_EQ(message->currentFrame(), 23);
  g.wait(2000);
  EXPECT_FALSE(message->visible());
}

}  // namespace
}  // namespace quorlin::testing
