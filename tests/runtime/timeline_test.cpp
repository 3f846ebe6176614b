/*
 * Tests when a movie clip's frame scripts run and which children a frame shows, against one small
 * movie that the fixture registers before each test. Entering a frame through gotoAndStop or
 * gotoAndPlay runs its script inside the call. Binding a script to the frame a clip already rests
 * on only queues it; for a clip on the stage, the queue is drained by stage->runDeferred(), after
 * an input the stage handles or after a timer callback. Scripts and handlers write to a shared
 * log, whose order the tests compare.
 */
#include <functional>
#include <string>
#include <vector>

#include "runtime/movie_clip.h"
#include "runtime_fixture.h"

namespace quorlin {
namespace {

using testing::movieFrom;

// Scene's frame 4 has no label, so currentLabel() there falls back to "game". The child "panel"
// spans frames 2 and 3 while "late" exists on 3 alone, and Loop lists no stops, so it wraps from 3
// to 1.
constexpr const char* kScene = R"({"symbols":[
  {"class":"Scene","frames":5,"labels":{"empty":1,"start":2,"game":3,"cong":5},"stops":true,
   "children":[{"symbol":"Panel","name":"panel","frames":[2,3]},
               {"symbol":"Panel","name":"late","frames":3}]},
  {"class":"Panel","frames":3,"stops":[1,3]},
  {"class":"Loop","frames":3}]})";

struct Timeline : testing::RuntimeFixture {
  MoviePtr movie = movieFrom(kScene);
  std::vector<std::string> log;
  void SetUp() override { classes->addMovie(movie); }
  MovieClipPtr make(const char* name) { return classes->create(name).value(); }
};

TEST_F(Timeline, FrameEntryRunsTheScriptAtOnceNestedInsideTheRequest) {
  auto clip = make("Scene");
  // Entering frame 2 runs this inside the outer gotoAndStop, and the nested request moves on to
  // frame 3 before it returns. The outer call does not put frame 2 back, so the clip ends on
  // "game".
  clip->addFrameScript("start", [&] {
    log.push_back("start in");
    clip->gotoAndStop("game");  // nested: runs before "start" finishes
    log.push_back("start out");
  });
  clip->addFrameScript("game", [&] { log.push_back("game"); });
  log.push_back("before");
  clip->gotoAndStop("start");
  log.push_back("after");
  EXPECT_EQ(log, (std::vector<std::string>{"before", "start in", "game", "start out", "after"}));
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(clip->currentLabel(), "game");
}

TEST_F(Timeline, ARequestForTheFrameAlreadyShownRunsNothing) {
  auto clip = make("Scene");
  int runs = 0;
  clip->addFrameScript("start", [&] { ++runs; });
  clip->gotoAndStop("start");
  clip->gotoAndStop("start");
  // Frame 2 and "start" are the same frame, so number and label count as the same request. The
  // gotoAndPlay below also enters nothing, yet it still switches the clip to playing.
  clip->gotoAndStop(2);
  clip->gotoAndPlay("start");
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(clip->isPlaying());
}

TEST_F(Timeline, UnknownLabelsChangeNothing) {
  auto clip = make("Scene");
  clip->gotoAndStop("start");
  EXPECT_FALSE(clip->gotoAndStop("nowhere"));
  EXPECT_FALSE(clip->addFrameScript("nowhere", [] {}));
  EXPECT_FALSE(clip->addFrameScript(9, [] {}));
  EXPECT_EQ(clip->currentFrame(), 2);
  clip->gotoAndStop(99);  // numbers are clamped
  EXPECT_EQ(clip->currentFrame(), 5);
  EXPECT_EQ(clip->currentLabel(), "cong");
  clip->gotoAndStop(4);  // unlabelled frame: the label before it
  EXPECT_EQ(clip->currentLabel(), "game");
  EXPECT_EQ(clip->currentFrameLabel(), "");
}

TEST_F(Timeline, ANewBindingReplacesTheOld) {
  auto clip = make("Scene");
  clip->addFrameScript("game", [&] { log.push_back("old"); });
  clip->addFrameScript(3, [&] { log.push_back("new"); });
  clip->gotoAndStop("game");
  EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

TEST_F(Timeline, BindingTheRestingFrameRunsOnceRightAfterTheBindingCode) {
  auto clip = make("Scene");
  stage->addChild(clip);
  clip->gotoAndStop("start");
  stage->runDeferred();
  // Bound inside a tap handler: runs when the handler has returned, once.
  stage->addEventListener(EventType::MouseDown, this, "bind", [&](Event&) {
    clip->addFrameScript("start", [&] { log.push_back("start"); });
    // Rebinding before the drain swaps the script but queues no second run: the log gets "start
    // again" once and never "start".
    clip->addFrameScript("start", [&] { log.push_back("start again"); });
    log.push_back("bound");
  });
  tap(1, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"bound", "start again"}));
  frame();
  EXPECT_EQ(log.size(), 2u);
}

// Every input the stage takes is a drain point: a script bound while it is handled has run by
// the time the stage has handled it, before any frame passes.
TEST_F(Timeline, BindingInsideAnyInputHandlerRunsOnceThatInputIsHandled) {
  struct Case {
    const char* input;
    std::string_view event;
    std::function<void()> send;
  };
  const Case cases[] = {
      {"press", EventType::PointerDown, [&] { stage->pointerDown(1, 1); }},
      {"move", EventType::MouseMove, [&] { stage->pointerMove(1, 1); }},
      {"release of no tap", EventType::MouseUp, [&] { stage->pointerUp(1, 1); }},
      {"pointer leaving the window", EventType::MouseLeave, [&] { stage->pointerLeave(); }},
      {"key", EventType::KeyDown, [&] { stage->keyDown(65); }},
      {"deactivate", EventType::Deactivate, [&] { stage->deactivate(); }},
      {"activate", EventType::Activate, [&] { stage->activate(); }},
  };
  for (const Case& c : cases) {
    // A fresh clip rests on frame 1, and the log is cleared after the drain so that each case sees
    // just its own two entries.
    auto clip = make("Scene");
    stage->addChild(clip);
    stage->runDeferred();
    log.clear();
    stage->addEventListener(c.event, this, "bind", [&](Event&) {
      clip->addFrameScript(1, [&] { log.push_back("frame 1"); });
      log.push_back("bound");
    });
    c.send();
    EXPECT_EQ(log, (std::vector<std::string>{"bound", "frame 1"})) << c.input;
    // The listener refers to this iteration's clip by reference, so it has to be removed before
    // the clip goes out of scope.
    stage->removeEventListener(c.event, this, "bind");
    clip->removeFromParent();
  }
}

TEST_F(Timeline, BindingInsideATimerCallbackRunsBeforeLaterTimers) {
  auto clip = make("Scene");
  stage->addChild(clip);
  stage->runDeferred();
  scheduler.setTimeout(10, [&] {
    clip->addFrameScript(1, [&] { log.push_back("frame 1"); });
    log.push_back("timer");
  });
  // Both timers fall due within the single advance(20), so "frame 1" landing between them shows
  // that the drain follows the callback itself and not the end of the advance.
  scheduler.setTimeout(11, [&] { log.push_back("later"); });
  scheduler.advance(20);
  EXPECT_EQ(log, (std::vector<std::string>{"timer", "frame 1", "later"}));
}

TEST_F(Timeline, APendingScriptOfAFrameLeftFirstNeverRuns) {
  auto clip = make("Scene");
  stage->addChild(clip);
  clip->addFrameScript(1, [&] { log.push_back("frame 1"); });
  // Leaving frame 1 before the drain drops its queued script; without that, code meant for frame 1
  // would run while frame 2 is shown.
  clip->gotoAndStop("start");
  stage->runDeferred();
  EXPECT_TRUE(log.empty());
}

TEST_F(Timeline, AChildsFirstFrameScriptRunsOnceTheAddingCodeReturned) {
  auto child = make("Panel");
  child->addFrameScript(1, [&] { log.push_back("child frame 1"); });
  stage->addEventListener(EventType::MouseDown, this, "add", [&](Event&) {
    stage->addChild(child);
    log.push_back("added");
  });
  tap(5, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"added", "child frame 1"}));
  // Off the stage the script waits for the stage.
  auto offStage = make("Panel");
  // With no stage the script stays pending through a whole frame, hence the log still holds two
  // entries until addChild and a drain.
  offStage->addFrameScript(1, [&] { log.push_back("off"); });
  frame();
  EXPECT_EQ(log.size(), 2u);
  stage->addChild(offStage);
  stage->runDeferred();
  EXPECT_EQ(log.back(), "off");
}

TEST_F(Timeline, AReusedClipMovedOffFrameOneAndBackRunsItsSetUpAgain) {
  auto clip = make("Panel");
  int setups = 0;
  clip->addFrameScript(1, [&] { ++setups; });
  // The clip is never on the stage, so the binding itself causes no run. Two entries into frame 1
  // give the count of 2, which also shows that entering a frame runs its script off the stage.
  clip->gotoAndStop(2);
  clip->gotoAndStop(1);
  clip->gotoAndStop(2);
  clip->gotoAndStop(1);
  EXPECT_EQ(setups, 2);
}

TEST_F(Timeline, PlayingClipsAdvanceAtTheStageRateAndLoopUnlessStopped) {
  auto loop = make("Loop");
  stage->addChild(loop);
  std::vector<int> frames;
  for (int f = 1; f <= 3; ++f) loop->addFrameScript(f, [&, f] { frames.push_back(f); });
  stage->runDeferred();  // frame 1's pending script
  // The drain above logged 1; four frames then log 2, 3, 1, 2, wrapping after the last frame.
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1, 2}));
  loop->stop();
  frame();
  EXPECT_EQ(loop->currentFrame(), 2);
  // Data stops: the panel plays from frame 2 and stops on 3.
  auto panel = make("Panel");
  stage->addChild(panel);
  panel->gotoAndPlay(2);
  frame();
  frame();
  EXPECT_EQ(panel->currentFrame(), 3);
  EXPECT_FALSE(panel->isPlaying());
  // At 0.01 frames per second nothing moves for a long while.
  loop->play();
  // One frame at this rate takes 100 s, so 60 s of scheduler time is too short for a step.
  stage->setFrameRate(0.01);
  scheduler.advance(60000);
  EXPECT_EQ(loop->currentFrame(), 2);
}

TEST_F(Timeline, ChildrenComeAndGoWithTheirFramesAndKeepTheirIdentityInside) {
  auto scene = make("Scene");
  EXPECT_EQ(scene->numChildren(), 0u);
  scene->gotoAndStop("start");
  auto panel = scene->getChildByName("panel");
  ASSERT_TRUE(panel);
  panel->setX(42);
  scene->gotoAndStop("game");
  EXPECT_EQ(scene->getChildByName("panel"), panel);
  EXPECT_EQ(panel->x(), 42);
  // The late child takes its depth above the panel even after code added one on top.
  auto extra = box(0, 0, 1, 1, "extra");
  ASSERT_TRUE(scene->getChildByName("late"));
  EXPECT_EQ(scene->getChildIndex(*scene->getChildByName("late")), 1);
  scene->addChild(extra);
  scene->gotoAndStop("cong");
  EXPECT_FALSE(scene->getChildByName("panel"));
  EXPECT_FALSE(scene->getChildByName("late"));
  EXPECT_EQ(scene->getChildByName("extra"), extra);  // code's children stay
  scene->gotoAndStop("start");
  auto again = scene->getChildByName("panel");
  ASSERT_TRUE(again);
  // The old panel is still held by the local pointer, so the new one cannot share its address and
  // the comparison is meaningful.
  EXPECT_NE(again, panel);
  EXPECT_EQ(again->x(), 0);
}

TEST_F(Timeline, TimelineChildrenOfGameClassesRunTheirSetUp) {
  struct Panel : MovieClip {
    std::vector<std::string>* log;
    void setup() override {
      addFrameScript(1, [this] { log->push_back(name() + " frame 1"); });
    }
  };
  classes->registerClass("Panel", [&] {
    auto p = std::make_shared<Panel>();
    p->log = &log;
    return p;
  });
  auto scene = make("Scene");
  stage->addChild(scene);
  scene->addFrameScript("start", [&] { log.push_back("start"); });
  scene->gotoAndStop("start");
  // Scene enters frame 2 by request, so its script runs at once. The new panel merely rests on
  // frame 1 when setup binds there, so its script waits for the drain.
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  stage->runDeferred();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "panel frame 1"}));
}

TEST_F(Timeline, AScriptBindingItsOwnRestingFrameDoesNotRunAgain) {
  auto clip = make("Scene");
  stage->addChild(clip);
  stage->runDeferred();
  int runs = 0;
  std::function<void()> script = [&] {
    ++runs;
    clip->addFrameScript(1, script);
  };
  clip->addFrameScript(1, script);
  stage->runDeferred();
  EXPECT_EQ(runs, 1);
  clip->gotoAndStop("start");
  clip->gotoAndStop(1);  // entering the frame runs it, once
  EXPECT_EQ(runs, 2);
  stage->runDeferred();
  EXPECT_EQ(runs, 2);
}

// A frame request from an added/removed handler while the clip places another frame's
// children is carried out after that entry: frame and children agree.
TEST_F(Timeline, AFrameRequestedWhileChildrenArePlacedFollowsThatEntry) {
  auto clip = make("Scene");
  stage->addChild(clip);
  clip->addFrameScript("start", [&] { log.push_back("start"); });
  clip->addFrameScript("game", [&] { log.push_back("game"); });
  clip->addEventListener(EventType::Added, this, "jump", [&](Event& e) {
    // While frame 2's children are placed the clip still reports frame 1, which limits the jump to
    // that entry. The request waits, so "start" is logged before "game".
    if (e.targetObject()->name() == "panel" && clip->currentFrame() == 1) clip->gotoAndStop("game");
  });
  clip->gotoAndStop("start");
  EXPECT_EQ(log, (std::vector<std::string>{"start", "game"}));
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_TRUE(clip->getChildByName("panel"));
  EXPECT_TRUE(clip->getChildByName("late"));
  EXPECT_EQ(clip->numChildren(), 2u);
}

}  // namespace
}  // namespace quorlin
