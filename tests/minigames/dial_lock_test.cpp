// A dial lock on clips of the test level: dials stepped by their buttons (or tapped themselves),
// wrapping from the last frame to the first, compared on the lock button or after every press,
// opened once at the answer, and put back to their start frames at every arming.
#include "minigames/dial_lock.h"

#include <gtest/gtest.h>

#include "level_engine/clip_helpers.h"
#include "level_engine/level_game.h"
#include "runtime/runtime_fixture.h"

namespace quorlin::testing {
namespace {

constexpr int kFrames = 9;

struct DialLockTest : StartedLevel {
  MoviePtr movie = movieFrom(R"({"symbols":[
      {"class":"Dial","bounds":[0,0,60,40],"frames":9},
      {"class":"Button","bounds":[0,0,60,30],"frames":2},
      {"class":"Host","bounds":[0,0,400,200],"children":[
        {"symbol":"Dial","name":"a1","x":0,"y":0},{"symbol":"Dial","name":"a2","x":70,"y":0},
        {"symbol":"Button","name":"n1","x":0,"y":60},{"symbol":"Button","name":"n2","x":70,"y":60},
        {"symbol":"Button","name":"lock1","x":160,"y":60}]}]})");
  MovieClipPtr host;
  int opened = 0;

  void SetUp() override {
    StartedLevel::SetUp();
    host = std::make_shared<MovieClip>();
    host->attachSymbol(movie, movie->symbol("Host"));
    host->setName("lockhost");
    host->setPosition(300, 200);
    level->gameMc->addChild(host);
  }
  DialLockLayout layout(bool byButtons, bool everyPress) {
    return {"lockhost", kFrames, {3, 2}, {5, 1}, byButtons, everyPress, "door"};
  }
  int frame(const char* dial) const { return clipAt(host, dial)->currentFrame(); }
};

TEST_F(DialLockTest, ArmingPutsTheDialsOnTheirStartFramesAndTheButtonsAtRest) {
  DialLock lock(*level, layout(true, false), [this] { ++opened; });
  clipAt(host, "a1")->gotoAndStop(7);
  clipAt(host, "lock1")->gotoAndStop(2);
  lock.arm();
  EXPECT_EQ(frame("a1"), 3);
  EXPECT_EQ(frame("a2"), 2);
  EXPECT_EQ(frame("n1"), 1);
  EXPECT_EQ(frame("lock1"), 1);
}

TEST_F(DialLockTest, APressStepsItsDialAndWrapsFromTheLastFrameToTheFirst) {
  DialLock lock(*level, layout(true, false), [this] { ++opened; });
  lock.arm();
  for (int i = 0; i < kFrames - 2; ++i) g.tap(clipAt(host, "n2"));
  EXPECT_EQ(frame("a2"), kFrames);
  g.tap(clipAt(host, "n2"));
  EXPECT_EQ(frame("a2"), 1);
  EXPECT_EQ(frame("a1"), 3);  // the other dial stays
}

TEST_F(DialLockTest, TheButtonFlashesForExactlyAHundredMilliseconds) {
  DialLock lock(*level, layout(true, false), [this] { ++opened; });
  lock.arm();
  g.tap(clipAt(host, "n1"));
  EXPECT_EQ(frame("n1"), 2);
  g.wait(99);
  EXPECT_EQ(frame("n1"), 2);
  g.wait(1);
  EXPECT_EQ(frame("n1"), 1);
}

TEST_F(DialLockTest, ALockButtonOpensOnlyAtTheAnswerAndOnlyOnce) {
  DialLock lock(*level, layout(true, false), [this] { ++opened; });
  lock.arm();
  g.tap(clipAt(host, "lock1"));
  EXPECT_EQ(opened, 0);  // a wrong row: nothing at all
  EXPECT_EQ(frame("lock1"), 1);
  for (int i = 0; i < 2; ++i) lock.press(1);
  for (int i = 0; i < kFrames - 1; ++i) lock.press(2);
  ASSERT_EQ(frame("a1"), 5);
  ASSERT_EQ(frame("a2"), 1);
  EXPECT_EQ(opened, 0);  // at the answer, but not yet tried
  g.tap(clipAt(host, "lock1"));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(frame("lock1"), 2);
  g.tap(clipAt(host, "lock1"));
  lock.press(1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(frame("a1"), 5);  // an opened lock takes no more presses
}

TEST_F(DialLockTest, ALockWithoutButtonOpensOnThePressThatCompletesTheAnswer) {
  DialLock lock(*level, layout(true, true), [this] { ++opened; });
  lock.arm();
  lock.press(1);
  lock.press(1);
  for (int i = 0; i < kFrames - 2; ++i) lock.press(2);
  EXPECT_EQ(frame("a2"), kFrames);
  EXPECT_EQ(opened, 0);
  lock.press(2);  // the wrap to frame 1 is tested as any press
  EXPECT_EQ(opened, 1);
}

TEST_F(DialLockTest, ALockOfTapDialsStepsTheTappedDial) {
  DialLock lock(*level, layout(false, false), [this] { ++opened; });
  lock.arm();
  g.tap(clipAt(host, "a1"));
  EXPECT_EQ(frame("a1"), 4);
  g.tap(clipAt(host, "n1"));  // no buttons: a button press steps nothing
  EXPECT_EQ(frame("a1"), 4);
}

TEST_F(DialLockTest, ArmingAgainStartsAfreshAndOpensAgain) {
  DialLock lock(*level, layout(true, true), [this] { ++opened; });
  lock.arm();
  lock.press(1);
  lock.arm();
  EXPECT_EQ(frame("a1"), 3);
  for (int i = 0; i < 2; ++i) lock.press(1);
  for (int i = 0; i < kFrames - 1; ++i) lock.press(2);
  EXPECT_EQ(opened, 1);
  lock.arm();
  EXPECT_EQ(frame("a2"), 2);
  for (int i = 0; i < 2; ++i) lock.press(1);
  for (int i = 0; i < kFrames - 1; ++i) lock.press(2);
  EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace quorlin::testing
