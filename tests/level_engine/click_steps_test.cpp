// The code lock on a bare engine: its dials wrap from their last symbol to their first, and its
// button opens it only with every dial at the answer and the clue seen; one dial off keeps it
// shut and armed.
#include "level_engine/click_steps.h"

#include <gtest/gtest.h>

#include "level_engine/engine_with_tables.h"
#include "level_engine/clip_helpers.h"

namespace quorlin::testing {
namespace {

const char* const kMovie = R"({"symbols":[
  {"class":"Dial","bounds":[0,0,40,40],"frames":4},
  {"class":"Button","bounds":[0,0,40,20],"frames":2},
  {"class":"Lock","bounds":[0,0,300,200],"frames":3,"labels":{"a1":1,"a2":2},"children":[
    {"symbol":"Dial","name":"a1","x":0,"y":0},{"symbol":"Dial","name":"a2","x":50,"y":0},
    {"symbol":"Dial","name":"a3","x":100,"y":0},
    {"symbol":"Button","name":"n1","x":0,"y":50},{"symbol":"Button","name":"n2","x":50,"y":50},
    {"symbol":"Button","name":"n3","x":100,"y":50},{"symbol":"Button","name":"lock1","x":200,"y":50}]}]})";

struct ClickStepsTest : ::testing::Test {
  MoviePtr movie = movieFrom(kMovie);
  std::shared_ptr<EngineWithTables> level = engineWithTables({"puzzle7", "puzzle8"});
  ClickSteps steps{*level};
  MovieClipPtr lock = placeClip(level->gameMc, movie, "Lock", "lock");

  MovieClipPtr part(std::string_view name) const { return clipAt(lock, name); }
  // The lock armed for the answer 2, 3, 4 behind the clue `puzzle7`.
  void arm() {
    steps.openLock(Vgamecontainer::CodeLock{lock, 3, "puzzle8", {0, 2, 3, 4}, "puzzle7", "a2", "n", "",
                                            level->counter("puzzle8"), "a", part("lock1")});
  }
  void turnTo(int k, int frame) {
    while (part(numbered("a", k))->currentFrame() != frame) steps.clk_fun(k);
  }
};

TEST_F(ClickStepsTest, ADialTurnsOneSymbolAPressAndFromItsLastBackToItsFirst) {
  arm();
  steps.clk_fun(1);
  EXPECT_EQ(part("a1")->currentFrame(), 2);
  for (int press = 0; press < 2; ++press) steps.clk_fun(1);
  EXPECT_EQ(part("a1")->currentFrame(), 4);
  steps.clk_fun(1);
  EXPECT_EQ(part("a1")->currentFrame(), 1);
  EXPECT_EQ(part("a2")->currentFrame(), 1);
}

TEST_F(ClickStepsTest, OneDialOffKeepsTheLockShutAndArmed) {
  for (int off : {1, 2, 3}) {
    SCOPED_TRACE(::testing::Message() << "dial " << off << " one symbol on");
    auto engine = engineWithTables({"puzzle7", "puzzle8"});
    ClickSteps part{*engine};
    auto clip = placeClip(engine->gameMc, movie, "Lock", "lock");
    part.openLock(Vgamecontainer::CodeLock{clip, 3, "puzzle8", {0, 2, 3, 4}, "puzzle7", "a2", "n", "", 0, "a",
                                           clipAt(clip, "lock1")});
    engine->setCounter("puzzle7", 1);
    auto dial = [&](int k) { return clipAt(clip, numbered("a", k)); };
    for (int k = 1; k <= 3; ++k)
      for (int press = 0; press < k + (k == off ? 1 : 0); ++press) part.clk_fun(k);
    part.checkfun_open();
    EXPECT_EQ(engine->counter("puzzle8"), 0);
    EXPECT_EQ(clipAt(clip, "lock1")->currentFrame(), 1);
    EXPECT_TRUE(engine->gameMc->mouseChildren());
    // Set right, the same lock opens.
    while (dial(off)->currentFrame() != off + 1) part.clk_fun(off);
    part.checkfun_open();
    EXPECT_EQ(engine->counter("puzzle8"), 1);
  }
}

TEST_F(ClickStepsTest, TheRightCodeOpensOnlyOnceTheClueIsSeenAndThenOnlyOnce) {
  arm();
  turnTo(1, 2);
  turnTo(2, 3);
  turnTo(3, 4);
  steps.checkfun_open();
  EXPECT_EQ(level->counter("puzzle8"), 0);  // the clue is not seen
  level->setCounter("puzzle7", 1);
  steps.checkfun_open();
  EXPECT_EQ(level->counter("puzzle8"), 1);
  EXPECT_EQ(part("lock1")->currentFrame(), 2);
  EXPECT_FALSE(level->gameMc->mouseChildren());
  // Opened, the lock is disarmed: its dials and its button do nothing more.
  level->setCounter("puzzle8", 5);
  steps.checkfun_open();
  steps.clk_fun(1);
  EXPECT_EQ(level->counter("puzzle8"), 5);
  EXPECT_EQ(part("a1")->currentFrame(), 2);
}

}  // namespace
}  // namespace quorlin::testing
