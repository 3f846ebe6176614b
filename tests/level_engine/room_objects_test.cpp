// Room objects on the test level: a clip cut by "a1", "a2" and a resting "a3" that waits for its
// trigger, plays with input off, records its done flag at the end of its own animation and runs
// its follow-up at every arrival at its end; a done object is passed straight to its end.
#include "level_engine/room_objects.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "level_engine/level_game.h"
#include "runtime/runtime_fixture.h"

namespace quorlin::testing {
namespace {

// Two counters of the test level that none of its own rules reads.
constexpr const char* kTrigger = "puzzle62";
constexpr const char* kDone = "puzzle78";

struct RoomObjectsTest : StartedLevel {
  MoviePtr movie = movieFrom(R"({"symbols":[{"class":"Door","bounds":[0,0,100,60],"frames":9,
                                "labels":{"a1":1,"q1":2,"a2":4,"a3":7}}]})");
  MovieClipPtr door;
  int followUps = 0;
  bool restHere = true;

  void SetUp() override {
    StartedLevel::SetUp();
    door = std::make_shared<MovieClip>();
    door->attachSymbol(movie, movie->symbol("Door"));
    door->setName("door9");
    door->stop();  // as the room's refresh stops its clips
    level->gameMc->addChild(door);
  }
  RoomObject object(bool replays = false, double soundDelayMs = 0) {
    RoomObject o{"main1", "door9", {{kTrigger, 2}}, kDone, "door", soundDelayMs, {{"q1", "lock"}}, replays,
                 [this](const MovieClipPtr&) { ++followUps; }};
    o.restLabel = "a3";
    o.restsWhen = [this] { return restHere; };
    return o;
  }
  bool inputOn() const { return level->gameMc->mouseChildren(); }
  long played(const std::string& sound) const {
    const auto& log = g.audio.log();
    return std::count_if(log.begin(), log.end(),
                         [&sound](const std::string& line) { return line.starts_with("play " + sound + "_1 "); });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) g.wait(1000.0 / 24);
  }
};

TEST_F(RoomObjectsTest, AnObjectWaitsAtItsFirstStepUntilEveryCounterOfItsTriggerIsReached) {
  RoomObjects objects(*level, {object()});
  level->setCounter(kTrigger, 1);  // one below the trigger
  objects.bind("main1");
  frames(6);
  EXPECT_EQ(door->currentLabel(), "a1");
  EXPECT_FALSE(door->isPlaying());
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(level->counter(kDone), 0);
  EXPECT_EQ(followUps, 0);
}

TEST_F(RoomObjectsTest, ATriggeredObjectPlaysWithInputOffAndRecordsItselfAtItsEnd) {
  RoomObjects objects(*level, {object()});
  objects.bind("main1");
  frames(1);
  level->setCounter(kTrigger, 2);
  objects.start("door9");
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(played("door"), 1);
  EXPECT_EQ(level->counter(kDone), 0);
  frames(4);
  EXPECT_EQ(door->currentLabel(), "a2");
  EXPECT_EQ(played("lock"), 1);  // its cue, passed on the way
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(level->counter(kDone), 1);
  EXPECT_EQ(level->sharedobj.data->get(kDone).toInt(), 1);
  EXPECT_EQ(followUps, 1);
}

TEST_F(RoomObjectsTest, TheStartSoundWaitsItsDelayWithInputAlreadyOff) {
  RoomObjects objects(*level, {object(false, 100)});
  level->setCounter(kTrigger, 2);
  objects.bind("main1");
  objects.start("door9");
  EXPECT_FALSE(inputOn());
  g.wait(99);
  EXPECT_EQ(played("door"), 0);
  EXPECT_FALSE(door->isPlaying());
  g.wait(1);
  EXPECT_EQ(played("door"), 1);
  EXPECT_TRUE(door->isPlaying());
}

TEST_F(RoomObjectsTest, ADoneObjectIsPassedToItsEndSilentlyAndItsFollowUpRunsAtEveryArrival) {
  RoomObjects objects(*level, {object()});
  level->setCounter(kTrigger, 2);
  level->setCounter(kDone, 1);
  objects.bind("main1");
  frames(1);
  EXPECT_EQ(door->currentLabel(), "a2");
  EXPECT_FALSE(door->isPlaying());
  EXPECT_EQ(played("door"), 0);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(followUps, 1);
  objects.bind("main1");  // a second refresh of the room replays the step where the clip stands
  frames(1);
  EXPECT_EQ(followUps, 2);
}

TEST_F(RoomObjectsTest, ReachingTheEndWithoutTheTriggerRecordsNothing) {
  RoomObjects objects(*level, {object()});
  objects.bind("main1");
  frames(1);
  level->enablefalse();
  door->gotoAndStop("a2");
  EXPECT_EQ(level->counter(kDone), 0);
  EXPECT_FALSE(inputOn());  // input comes back only at the end of the object's own animation
  EXPECT_EQ(followUps, 1);
}

TEST_F(RoomObjectsTest, AReplayingObjectPlaysAgainOnceDoneWithoutSoundOrInputOff) {
  RoomObjects objects(*level, {object(true)});
  level->setCounter(kTrigger, 2);
  level->setCounter(kDone, 1);
  objects.bind("main1");
  frames(1);
  EXPECT_TRUE(door->isPlaying());
  EXPECT_TRUE(inputOn());
  frames(3);
  EXPECT_EQ(door->currentLabel(), "a2");
  EXPECT_FALSE(door->isPlaying());
  EXPECT_EQ(played("door"), 0);
}

TEST_F(RoomObjectsTest, TheRestingLabelKeepsTheClipOnlyWhileItsRuleHolds) {
  RoomObjects objects(*level, {object()});
  level->setCounter(kTrigger, 2);
  level->setCounter(kDone, 1);
  objects.bind("main1");
  frames(1);
  door->gotoAndStop("a3");
  EXPECT_EQ(door->currentLabel(), "a3");
  restHere = false;
  door->gotoAndStop("a1");
  door->gotoAndStop("a3");
  EXPECT_EQ(door->currentLabel(), "a2");
}

TEST_F(RoomObjectsTest, AStartAndTheRefreshThatBoundTheObjectPlayItOnce) {
  RoomObjects objects(*level, {object(false, 100)});
  level->setCounter(kTrigger, 2);
  objects.bind("main1");
  objects.start("door9");
  g.wait(400);
  EXPECT_EQ(played("door"), 1);
  RoomObjects quick(*level, {object()});
  level->setCounter(kDone, 0);
  door->gotoAndStop("a1");
  quick.bind("main1");
  quick.start("door9");
  frames(2);
  EXPECT_EQ(played("door"), 2);
}

// A fresh room's clips play on by themselves: binding stops an object that waits, so that it
// never reaches its end (and its follow-up) without its trigger.
TEST_F(RoomObjectsTest, BindingStopsAWaitingObjectThatWasPlayingByItself) {
  RoomObjects objects(*level, {object()});
  door->play();
  objects.bind("main1");
  frames(6);
  EXPECT_EQ(door->currentLabel(), "a1");
  EXPECT_EQ(followUps, 0);
}

TEST_F(RoomObjectsTest, AnotherRoomsObjectsAreNotBound) {
  RoomObjects objects(*level, {object()});
  level->setCounter(kTrigger, 2);
  objects.bind("main2");
  frames(6);
  EXPECT_EQ(door->currentLabel(), "a1");
  EXPECT_EQ(played("door"), 0);
}

}  // namespace
}  // namespace quorlin::testing
