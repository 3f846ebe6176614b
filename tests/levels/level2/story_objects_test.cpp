// Level 2's room objects: the workshop's figure that plays by itself at the first visit, the coin's
// two items in their order, the locked-target messages of the coin and the lodge's figure, and
// the story objects and toys at rest on a later visit.
#include <gtest/gtest.h>

#include <string>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

struct Level2StoryObjects : Level2Game {
  int record(const char* key) const { return level->bbj->get(key).toInt(); }
  void dragFromBag(int slot, const char* onto) {
    g.drag(*at("mcContent.mcContainer.i" + std::to_string(slot)), *at(onto));
    g.wait(1500);
  }
};

TEST_F(Level2StoryObjects, TheWorkshopsFigurePlaysByItselfAtTheFirstVisitThenOpensItsStory) {
  start("main2");
  EXPECT_FALSE(at("mc8")->currentLabel() == "a2");
  for (int t = 0; t < 20000 && !shown("stxt"); t += 100) g.wait(100);
  ASSERT_TRUE(shown("stxt"));
  EXPECT_EQ(at("stxt")->currentFrame(), 10);
  EXPECT_EQ(record("puzzle8a"), 1);
  EXPECT_EQ(at("mc8")->currentLabel(), "a2");
  g.releaseShell();
  // A later visit, its story read: at rest at "a2", nothing plays.
  start("main2", {{"puzzle8a", Value(1)}, {"panel5", Value(1)}});
  EXPECT_EQ(at("mc8")->currentLabel(), "a2");
  EXPECT_FALSE(at("mc8")->isPlaying());
  EXPECT_FALSE(shown("ss"));
}

TEST_F(Level2StoryObjects, TheLockedTargetsOfTheCoinAndTheLodgesFigureShowTheirMessages) {
  struct Case {
    const char* room;
    const char* object;
    std::pair<const char*, int> counter;
    int message;
  };
  const Case cases[] = {{"main3", "coin", {"puzzle29a", 0}, 20}, {"main3", "coin", {"puzzle29a", 1}, 4},
                        {"main1", "mc1", {"puzzle1a", 0}, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " " + std::to_string(c.counter.second));
    start(c.room, {{c.counter.first, Value(c.counter.second)}, {"tasvar1", Value(2)}});
    tap(std::string(c.object) + ".objtext", 300);
    ASSERT_TRUE(shown("Mtxt"));
    EXPECT_EQ(at("Mtxt")->currentFrame(), c.message);
    g.releaseShell();
  }
}

// The letter (kind 10) is refused until the key (kind 25) has turned the coin; then it is taken.
TEST_F(Level2StoryObjects, TheCoinTakesTheKeyFirstAndTheLetterOnlyAfter) {
  start("main3", {{"invFrameHint", bag({10, 25})}, {"tasvar1", Value(2)}, {"panel7", Value(0)}});
  dragFromBag(1, "coin");
  EXPECT_EQ(record("puzzle29a"), 0);
  EXPECT_TRUE(holds(*level, 10)) << "back in the bag";
  dragFromBag(2, "coin");
  EXPECT_EQ(record("puzzle29a"), 1);
  EXPECT_FALSE(holds(*level, 25));
  EXPECT_EQ(at("coin")->currentLabel(), "a2");
  dragFromBag(1, "coin");
  for (int t = 0; t < 10000 && record("puzzle29a") < 2; t += 100) g.wait(100);
  EXPECT_EQ(record("puzzle29a"), 2);
  EXPECT_FALSE(holds(*level, 10));
  ASSERT_TRUE(shown("stxt"));
  EXPECT_EQ(at("stxt")->currentFrame(), 20);
}

// Done story objects rest at their last step on a later visit and keep their counters.
TEST_F(Level2StoryObjects, DoneStoryObjectsRestAtTheirLastStep) {
  const std::pair<const char*, const char*> objects[] = {{"main1", "mc1"}, {"main3", "coin"}};
  for (auto [room, object] : objects) {
    SCOPED_TRACE(object);
    start(room, {{"puzzle1a", Value(2)}, {"puzzle1", Value(4)}, {"panel2", Value(1)}, {"puzzle29a", Value(2)}, {"tasvar1", Value(2)}});
    g.wait(2000);
    EXPECT_EQ(at(object)->currentLabel(), "a3");
    EXPECT_FALSE(shown("panell"));
    EXPECT_FALSE(shown("stxt")) << at("stxt")->currentFrame();
    EXPECT_EQ(record("puzzle1a"), 2);
    EXPECT_EQ(record("puzzle29a"), 2);
    g.releaseShell();
  }
}

// The lodge's figure, given its item, opens panel a1 at every visit until that panel reaches 2.
TEST_F(Level2StoryObjects, TheLodgesFigureOpensPanelA1UntilItsSecondPart) {
  for (int panel : {1, 2}) {
    SCOPED_TRACE(panel);
    start("main1", {{"puzzle1a", Value(1)}, {"puzzle1", Value(panel)}, {"panel2", Value(1)}});
    g.wait(500);
    EXPECT_EQ(shown("panell") && at("panell")->currentFrame() == 1, panel < 2);
    g.releaseShell();
  }
}

// The toys: the lodge's first two stay at their end picture, the others come back ready to play.
TEST_F(Level2StoryObjects, TheToysPlayOnAPressAndTheLaterOnesComeBackToRest) {
  struct Toy {
    const char* room;
    const char* clip;
    bool backAtRest;
  };
  const Toy toys[] = {{"main1", "ani1", false}, {"main1", "ani2", false}, {"main1", "ani3", true},
                      {"main2", "ani4", true}, {"main3", "ani5", true}};
  for (const Toy& t : toys) {
    SCOPED_TRACE(t.clip);
    start(t.room, {{"panel5", Value(1)}, {"puzzle8a", Value(1)}, {"tasvar1", Value(2)}});
    ASSERT_EQ(at(t.clip)->currentLabel(), "a1");
    tap(t.clip, 50);
    EXPECT_TRUE(at(t.clip)->isPlaying());
    g.wait(8000);
    EXPECT_EQ(at(t.clip)->currentLabel(), t.backAtRest ? "a1" : "a2");
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
