// Level 2's item windows finishing on their last pick-up: the wooden box closes only once both its
// items are taken, in either order, and the diary's coin opens its story page before the latch.
#include <gtest/gtest.h>

#include <string>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

struct Level2WindowPickups : Level2Game {
  void take(const std::string& item) {
    ASSERT_TRUE(shown("panell.mc." + item)) << item;
    g.tap(at("panell.mc." + item));
    g.wait(1500);
  }
  bool inBag(int kind) const {
    const Value bag = level->bbj->get("invFrameHint");
    if (!bag.isArray()) return false;
    for (std::size_t i = 0; i < bag.asArray()->length(); ++i)
      if (bag.at(i).toInt() == kind) return true;
    return false;
  }
};

TEST_F(Level2WindowPickups, TheWoodenBoxFinishesOnlyWithBothItemsInEitherOrder) {
  struct Case {
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{"obj2", "obj3"}, Case{"obj3", "obj2"}}) {
    SCOPED_TRACE(c.first);
    start("main1", {{"ipuzzle1", Value(1)}, {"invFrameHint", bag({1})}});
    level->windows().openItemWindow(1, 1);
    g.wait(100);
    ASSERT_EQ(at("panell")->currentLabel(), "iner1");
    take(c.first);
    EXPECT_TRUE(shown("panell"));
    EXPECT_EQ(at("panell")->currentLabel(), "iner1");
    EXPECT_LT(level->counter("ipuzzle1"), 3);
    EXPECT_TRUE(inBag(1));
    take(c.second);
    EXPECT_EQ(level->counter("ipuzzle1"), 3);
    EXPECT_EQ(level->bbj->get("ipuzzle1").toInt(), 3);
    EXPECT_FALSE(shown("panell"));
    EXPECT_FALSE(inBag(1));
    EXPECT_TRUE(inBag(2));
    EXPECT_TRUE(inBag(3));
    g.releaseShell();
  }
}

TEST_F(Level2WindowPickups, TheDiarysCoinOpensItsStoryPageWithoutFinishingTheWindow) {
  start("main1", {{"ipuzzle3", Value(3)}, {"panell2", Value(0)}, {"invFrameHint", bag({7})}});
  level->windows().openItemWindow(1, 7);
  g.wait(100);
  ASSERT_EQ(at("panell")->currentLabel(), "iner3");
  take("obj10");
  EXPECT_EQ(level->counter("ipuzzle3"), 4);
  EXPECT_FALSE(shown("panell"));
  ASSERT_TRUE(shown("stxt"));
  EXPECT_EQ(at("stxt")->currentFrame(), 29);
  EXPECT_TRUE(inBag(7));  // the latch is still inside
}

// Task 3 is raised by the first item to land once panel a15's fourth step is done, not before.
TEST_F(Level2WindowPickups, ALandingItemRaisesTaskThreeOnceTheHingesAreOiled) {
  start("main1", {{"ipuzzle1", Value(1)}, {"puzzle15", Value(3)}, {"tasvar1", Value(2)}, {"tasvar2", Value(2)},
                  {"invFrameHint", bag({1})}});
  level->windows().openItemWindow(1, 1);
  g.wait(100);
  take("obj2");
  EXPECT_EQ(level->tasvar[3], 0);
  EXPECT_FALSE(shown("taskcompl"));
  level->setCounter("puzzle15", 4);
  take("obj3");
  EXPECT_EQ(level->tasvar[3], 1);
  EXPECT_EQ(level->bbj->get("tasvar3").toInt(), 1);
  EXPECT_TRUE(shown("taskcompl"));
}

}  // namespace
}  // namespace quorlin::testing
