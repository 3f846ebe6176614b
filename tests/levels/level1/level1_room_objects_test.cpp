// Level 1's room objects as a player meets them: the doors open once (by a tap, or by themselves
// once their condition holds), the dogs walk, the toys play at a tap; each comes to rest on the
// stage that its counters have reached and shows what it opens.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

TEST_F(Level1Test, TheStudyDoorOpensAtATapAndThenLeadsIntoTheStudy) {
  start("main3");
  g.wait(100);
  ASSERT_FALSE(shown("main2"));
  g.audio.clearLog();
  tap("door");
  EXPECT_EQ(level->counter("puzzle48"), 1);
  EXPECT_EQ(played(g, "dooropen_1"), 1);
  EXPECT_TRUE(inputOn());
  g.wait(5000);
  EXPECT_EQ(at("door")->currentLabel(), "a2");
  EXPECT_EQ(level->counter("puzzle48"), 2);
  EXPECT_TRUE(shown("main2"));
  // Open, the door takes no more taps.
  g.audio.clearLog();
  tap("door");
  EXPECT_EQ(played(g, "dooropen_1"), 0);
}

TEST_F(Level1Test, TheKitchenDoorOpensByItselfOnceItsLockIsDoneAndAgainIfLeftMidWay) {
  start("main3", {{"puzzle14", Value(1)}});
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(level->counter("puzzle49"), 0);
  // Left before it came to rest, it opens again at the next visit.
  tap("main1");
  g.wait(1500);
  ASSERT_EQ(level->gameMc->currentLabel(), "main1");
  g.audio.clearLog();
  tap("main3");
  EXPECT_EQ(played(g, "dooropen_1"), 1);
  g.wait(5000);
  EXPECT_EQ(at("door1")->currentLabel(), "a2");
  EXPECT_EQ(level->counter("puzzle49"), 1);
  EXPECT_TRUE(shown("main4"));
}

// The key turned in the kitchen door's lock closes the panel, and the door opens at once.
TEST_F(Level1Test, TheKitchenDoorOpensAsSoonAsItsLockIsDone) {
  start("main3", {{"invFrameHint", bagOf({8})}});
  g.wait(100);
  openPanel(14);
  g.audio.clearLog();
  g.drag(*level->bag().itemClip(1), *at("panell.n14.mc14"));
  g.wait(5000);
  EXPECT_EQ(level->counter("puzzle14"), 1);
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(played(g, "dooropen_1"), 1);
  EXPECT_EQ(at("door1")->currentLabel(), "a2");
  EXPECT_EQ(level->counter("puzzle49"), 1);
  EXPECT_TRUE(shown("main4"));
  EXPECT_FALSE(shown("mov14"));
}

TEST_F(Level1Test, ThePuppyPassesTheOpenKitchenDoorOnceItHasLeftTheBedroom) {
  start("main3", {{"puzzle14", Value(1)}, {"puzzle49", Value(1)}, {"puzzle3", Value(6)}, {"puzzle45", Value(2)}});
  g.wait(100);
  EXPECT_TRUE(inputOn());
  g.wait(6000);
  EXPECT_EQ(at("door1")->currentLabel(), "a3");
  EXPECT_EQ(level->counter("puzzle49"), 2);
  EXPECT_TRUE(shown("main4"));
}

TEST_F(Level1Test, TheBackDoorOpensWithInputBlockedOnceItsWheelIsDone) {
  start("main4", {{"puzzle52", Value(1)}});
  EXPECT_FALSE(inputOn());
  EXPECT_FALSE(shown("main5"));
  g.wait(5000);
  EXPECT_EQ(at("door2")->currentLabel(), "a2");
  EXPECT_EQ(level->counter("puzzle50"), 1);
  EXPECT_TRUE(shown("main5"));
  EXPECT_TRUE(inputOn());
}

TEST_F(Level1Test, TheLivingRoomPuppyWalksInWithItsPaperOnceTheBedroomPuppyHasGone) {
  start("main5", {{"puzzle3", Value(6)}});
  EXPECT_TRUE(inputOn());
  g.wait(5000);
  EXPECT_EQ(at("puppy1")->currentLabel(), "a2");
  EXPECT_EQ(level->counter("puzzle56"), 1);
  ASSERT_TRUE(shown("puppy1.paper1"));
  tap("puppy1.paper1");
  g.wait(3000);
  EXPECT_EQ(level->counter("puzzle56"), 2);
  EXPECT_FALSE(shown("puppy1.paper1"));
}

TEST_F(Level1Test, ThePuppyStaysAwayUntilTheBedroomPuppyHasGone) {
  start("main5", {{"puzzle3", Value(5)}});
  g.wait(5000);
  EXPECT_EQ(at("puppy1")->currentLabel(), "a1");
  EXPECT_EQ(level->counter("puzzle56"), 0);
}

TEST_F(Level1Test, TheBedroomPuppyWalksOnceWithInputBlockedAndComesToRest) {
  start("main1", {{"puzzle2", Value(5)}, {"puzzle3", Value(2)}});
  EXPECT_FALSE(inputOn());
  g.wait(6000);
  EXPECT_EQ(at("puppy")->currentLabel(), "a2");
  EXPECT_EQ(level->counter("puzzle45"), 1);
  EXPECT_TRUE(inputOn());
}

// Each toy plays at a tap while it stands still, and a tap while it plays does nothing.
struct ToyCase {
  const char* room;
  const char* toy;
  const char* sound;
};
struct Toy : Level1Test, ::testing::WithParamInterface<ToyCase> {};

TEST_P(Toy, PlaysAtATapOnlyWhileItStandsStill) {
  const ToyCase& c = GetParam();
  start(c.room);
  g.wait(100);
  g.audio.clearLog();
  tap(c.toy);
  g.wait(50);
  EXPECT_EQ(played(g, c.sound), 1);
  EXPECT_NE(at(c.toy)->currentFrame(), 1);
  tap(c.toy);
  EXPECT_EQ(played(g, c.sound), 1);
  g.wait(8000);
  EXPECT_EQ(at(c.toy)->currentLabel(), "a1");
  tap(c.toy);
  EXPECT_EQ(played(g, c.sound), 2);
}

INSTANTIATE_TEST_SUITE_P(Level1, Toy,
                         ::testing::Values(ToyCase{"main2", "ani1", "boxani_1"}, ToyCase{"main5", "santa", "toy_1"}),
                         [](const auto& info) { return std::string(info.param.toy); });

}  // namespace
}  // namespace quorlin::testing
