// Level 2's two cutscenes: each writes its label on entry, is left towards its one room by its end
// or its skip button alike, setting its counter first, and the passage takes the letter (kind 10)
// out of the bag when it is there; seen once, each jumps to its end.
#include <gtest/gtest.h>

#include <string>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

struct Level2Cutscenes : Level2Game {};

TEST_F(Level2Cutscenes, ThePassageEndsInTheCellarByItsEndOrItsSkipAndTakesTheLetter) {
  struct Case {
    const char* name;
    bool skip;
    std::initializer_list<int> bag;
    std::initializer_list<int> left;
  };
  const Case cases[] = {{"skipped_with_the_letter", true, {3, 10, 4}, {3, 4}},
                        {"played_with_the_letter", false, {10}, {}},
                        {"skipped_without_the_letter", true, {3, 4}, {3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start("zoom2", {{"invFrameHint", bag(c.bag)}, {"tasvar1", Value(2)}, {"panel8", Value(1)}});
    ASSERT_EQ(level->sceneLabel(), "zoom2");
    EXPECT_EQ(level->bbj->get("labelname").toString(), "zoom2");
    EXPECT_FALSE(shown("panell"));
    EXPECT_FALSE(shown("taskcompl"));
    if (c.skip) {
      tap("zm2.skipbtn", 300);
    } else {
      for (int t = 0; t < 60000 && level->sceneLabel() == "zoom2"; t += 100) g.wait(100);
    }
    EXPECT_EQ(level->sceneLabel(), "main4");
    EXPECT_EQ(level->bbj->get("puzzle37").toInt(), 1);
    EXPECT_FALSE(holds(*level, 10));
    for (int kind : c.left) EXPECT_TRUE(holds(*level, kind)) << kind;
    g.releaseShell();
  }
}

// Seen once, a cutscene entered again (the hall's passage hotspot, or a resume inside it) goes
// straight on to its room.
TEST_F(Level2Cutscenes, ASeenCutsceneJumpsToItsEnd) {
  start("main3", {{"puzzle37", Value(1)}, {"tasvar1", Value(2)}, {"tasvar2", Value(2)}});
  ASSERT_TRUE(shown("zoom2"));
  tap("zoom2", 300);
  EXPECT_EQ(level->sceneLabel(), "main4");
  g.releaseShell();
  start("zoom1");
  EXPECT_EQ(level->sceneLabel(), "main1");
}

// The intro skipped at once: its counter is set and the lodge opens on its first story page.
TEST_F(Level2Cutscenes, TheIntroSkippedAtOnceOpensTheLodgesFirstStory) {
  start("zoom1", {{"puzzle38", Value(0)}, {"panel1", Value(0)}, {"task1", Value(0)}});
  ASSERT_EQ(level->sceneLabel(), "zoom1");
  tap("zm1.skipbtn", 300);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(level->bbj->get("puzzle38").toInt(), 1);
  ASSERT_TRUE(shown("stxt"));
  EXPECT_EQ(at("stxt")->currentFrame(), 1);
}

}  // namespace
}  // namespace quorlin::testing
