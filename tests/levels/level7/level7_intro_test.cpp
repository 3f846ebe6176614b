// Level 7's intro: it plays at a start until it was skipped or its story read; a game resumed
// past it comes back in the room it was left in (the intro, once read, would only lead on to the
// hub). The skip button counts the intro skipped, and the hub then raises no task banner.
#include <string>

#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct Level7Intro : ::testing::Test, EveryLevelGame {
  int record(const char* key) const { return level->recordData()->get(key).toInt(); }
};

TEST_F(Level7Intro, AGameResumedPastTheIntroComesBackInItsRoom) {
  struct Case {
    int skipped;
    int read;
    const char* scene;
  };
  for (const Case& c : {Case{0, 0, "zoom1"}, Case{1, 0, "main3"}, Case{0, 1, "main3"}, Case{1, 1, "main3"}}) {
    SCOPED_TRACE("puzzle38=" + std::to_string(c.skipped) + " panel1=" + std::to_string(c.read));
    start(7, "main3", 0, {{"puzzle38", Value(c.skipped)}, {"panel1", Value(c.read)}, {"puzzle7", Value(1)}});
    EXPECT_EQ(level->sceneLabel(), c.scene);
    g.releaseShell();
  }
}

TEST_F(Level7Intro, TheSkipButtonCountsTheIntroSkippedAndNoBannerFollows) {
  start(7, "main1", 0, {{"task1", Value(0)}});
  ASSERT_EQ(level->sceneLabel(), "zoom1");
  EXPECT_TRUE(level->stageClip("stxt")->visible());
  g.tap(level->stageClip("zm1.skipbtn"));
  g.wait(500);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(record("puzzle38"), 1);
  EXPECT_EQ(record("panel1"), 0);
  g.wait(3000);
  EXPECT_FALSE(level->stageClip("taskcompl")->visible());
}

}  // namespace
}  // namespace quorlin::testing
