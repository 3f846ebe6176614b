#include <string>
#include <vector>

#include "runtime/event.h"
#include "runtime/movie_clip.h"
#include "runtime_fixture.h"

namespace quorlin {
namespace {

struct Events : testing::RuntimeFixture {
  std::vector<std::string> log;
  // Logs "<listener object>:<event>" for each object.
  void logOn(DisplayObject& o, std::string_view type) {
    o.addEventListener(type, this, "log", [this, type](Event& e) {
      log.push_back(e.currentObject()->name() + ":" + std::string(type) + "@" +
                    (e.targetObject() ? e.targetObject()->name() : "stage"));
    });
  }
};

TEST_F(Events, TapsBubbleFromTheInnermostObjectWithTargetAndCurrentTarget) {
  auto outer = std::make_shared<MovieClip>();
  outer->setName("outer");
  auto inner = box(10, 10, 50, 50, "inner");
  outer->addChild(inner);
  stage->addChild(outer);
  stage->setName("stage");
  for (DisplayObject* o : {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(outer.get()), inner.get()})
    logOn(*o, EventType::MouseDown);
  tap(20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"inner:mouseDown@inner", "outer:mouseDown@inner",
                                           "stage:mouseDown@inner"}));
}

TEST_F(Events, RegisteringTheSameHandlerTwiceHasNoEffect) {
  auto b = box(0, 0, 10, 10, "b");
  stage->addChild(b);
  int runs = 0;
  auto fn = [&](Event&) { ++runs; };
  EXPECT_TRUE(b->addEventListener(EventType::MouseDown, this, "onPress", fn));
  EXPECT_FALSE(b->addEventListener(EventType::MouseDown, this, "onPress", fn));
  int other = 0;  // another owner, or another handler name, is another listener
  EXPECT_TRUE(b->addEventListener(EventType::MouseDown, &other, "onPress", fn));
  EXPECT_TRUE(b->addEventListener(EventType::MouseDown, this, "onPress2", fn));
  tap(5, 5);
  EXPECT_EQ(runs, 3);
}

TEST_F(Events, OneOwnersListenersAreRemovedAtOnce) {
  auto a = box(0, 0, 10, 10, "a");
  auto b = box(20, 0, 10, 10, "b");
  stage->addChild(a);
  stage->addChild(b);
  int levelRuns = 0, shellRuns = 0;
  {
    ListenerScope level;
    level.listen(*a, EventType::MouseDown, "downFun", [&](Event&) { ++levelRuns; });
    level.listen(*b, EventType::MouseDown, "downFun", [&](Event&) { ++levelRuns; });
    level.listen(*stage, EventType::KeyDown, "back", [&](Event&) { ++levelRuns; });
    a->addEventListener(EventType::MouseDown, this, "shell", [&](Event&) { ++shellRuns; });
    tap(5, 5);
    EXPECT_EQ(levelRuns, 1);
    level.removeAll();
    tap(25, 5);
    stage->keyDown(KeyCode::Back);
    EXPECT_EQ(levelRuns, 1);
    level.listen(*a, EventType::MouseDown, "downFun", [&](Event&) { ++levelRuns; });
  }  // the scope going away removes the rest
  tap(5, 5);
  EXPECT_EQ(levelRuns, 1);
  EXPECT_EQ(shellRuns, 2);
  a->removeListenersOf(this);
  tap(5, 5);
  EXPECT_EQ(shellRuns, 2);
}

TEST_F(Events, AListenerTiedToAFreedOwnerNeverRuns) {
  auto b = box(0, 0, 10, 10, "b");
  stage->addChild(b);
  int runs = 0;
  auto owner = std::make_shared<int>(0);
  b->addEventListener(EventType::MouseDown, owner, "h", [&](Event&) { ++runs; });
  tap(5, 5);
  owner.reset();
  tap(5, 5);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(b->hasEventListener(EventType::MouseDown));
}

TEST_F(Events, AListenerRemovedDuringADispatchDoesNotRun) {
  auto b = box(0, 0, 10, 10, "b");
  stage->addChild(b);
  int second = 0;
  b->addEventListener(EventType::MouseDown, this, "first", [&](Event&) {
    b->removeEventListener(EventType::MouseDown, this, "second");
    b->removeFromParent();  // the target may leave the tree, and be freed by others
  });
  b->addEventListener(EventType::MouseDown, this, "second", [&](Event&) { ++second; });
  stage->addEventListener(EventType::MouseDown, this, "stage", [&](Event& e) {
    EXPECT_EQ(e.targetObject(), b.get());
  });
  tap(5, 5);
  EXPECT_EQ(second, 0);
}

TEST_F(Events, StopPropagationEndsBubbling) {
  auto b = box(0, 0, 10, 10, "b");
  stage->addChild(b);
  logOn(*stage, EventType::MouseDown);
  b->addEventListener(EventType::MouseDown, this, "stop", [](Event& e) { e.stopPropagation(); });
  tap(5, 5);
  EXPECT_TRUE(log.empty());
}

TEST_F(Events, ClickNeedsPressAndReleaseOnTheSameObject) {
  auto a = box(0, 0, 10, 10, "a");
  auto b = box(20, 0, 10, 10, "b");
  stage->addChild(a);
  stage->addChild(b);
  logOn(*a, EventType::Click);
  logOn(*b, EventType::Click);
  logOn(*b, EventType::MouseUp);
  stage->pointerDown(5, 5);
  stage->pointerUp(25, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"b:mouseUp@b"}));
  stage->pointerDown(5, 5);
  stage->pointerUp(5, 5);
  EXPECT_EQ(log.back(), "a:click@a");
}

TEST_F(Events, APressGoesAtOnceAndItsTapOnlyAtTheReleaseOverTheSameObject) {
  auto a = box(0, 0, 10, 10, "a");
  auto b = box(20, 0, 10, 10, "b");
  stage->addChild(a);
  stage->addChild(b);
  stage->setName("stage");
  for (DisplayObject* o : {static_cast<DisplayObject*>(stage.get()), a.get(), b.get()})
    for (auto type : {EventType::PointerDown, EventType::MouseDown, EventType::MouseUp, EventType::Click})
      logOn(*o, type);
  stage->pointerDown(5, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"a:pointerDown@a", "stage:pointerDown@a"}));
  log.clear();
  stage->pointerUp(5, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"a:mouseUp@a", "stage:mouseUp@a", "a:mouseDown@a",
                                           "stage:mouseDown@a", "a:click@a", "stage:click@a"}));
  // A press that slides off onto another object, or onto the bare stage, taps nothing.
  for (double releaseX : {25.0, 100.0}) {
    stage->pointerDown(5, 5);
    log.clear();
    stage->pointerUp(releaseX, 5);
    auto released = releaseX < 30 ? std::vector<std::string>{"b:mouseUp@b", "stage:mouseUp@b"}
                                  : std::vector<std::string>{"stage:mouseUp@stage"};
    EXPECT_EQ(log, released);
  }
  // Pressed and released on the bare stage, the tap is the stage's.
  log.clear();
  tap(100, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"stage:pointerDown@stage", "stage:mouseUp@stage",
                                           "stage:mouseDown@stage", "stage:click@stage"}));
}

TEST_F(Events, ATapWhoseObjectALeftTheStageOnTheReleaseGoesNowhere) {
  auto a = box(0, 0, 10, 10, "a");
  stage->addChild(a);
  logOn(*a, EventType::MouseDown);
  logOn(*a, EventType::Click);
  stage->addEventListener(EventType::MouseUp, this, "leave", [&](Event&) { a->removeFromParent(); });
  tap(5, 5);
  EXPECT_TRUE(log.empty());
}

// A door that, tapped, gives way to a way back at the same place, as a room's scene change does;
// and a dial beside it that stays where it is.
struct DoubleClicks : Events {
  std::shared_ptr<DisplayObject> door = box(0, 0, 100, 100, "door");
  std::shared_ptr<DisplayObject> back = box(0, 0, 100, 100, "back");
  std::shared_ptr<DisplayObject> dial = box(200, 0, 100, 100, "dial");
  int doorTaps = 0, backTaps = 0, dialTaps = 0;
  DoubleClicks() {
    stage->addChild(door);
    stage->addChild(dial);
    door->addEventListener(EventType::MouseDown, this, "door", [this](Event&) {
      ++doorTaps;
      door->removeFromParent();
      stage->addChild(back);
    });
    back->addEventListener(EventType::MouseDown, this, "back", [this](Event&) { ++backTaps; });
    dial->addEventListener(EventType::MouseDown, this, "dial", [this](Event&) { ++dialTaps; });
    logOn(*back, EventType::PointerDown);
  }
};

TEST_F(DoubleClicks, TheSecondPressReachesOnlyWhatTheFirstTapWentTo) {
  struct Case {
    double gapMs;
    double dx;  // how far from the first the second press lands
    bool backTapped;
  };
  for (Case c : {Case{0, 0, true},       // scripted input at one instant: a tap of its own
                 Case{49, 0, true},
                 Case{Stage::kDoubleClickMinMs, 0, false},
                 Case{100, 0, false},
                 Case{Stage::kDoubleClickMs, 0, false},
                 Case{Stage::kDoubleClickMs + 1, 0, true},
                 Case{300, Stage::kDoubleClickSlop, false},
                 Case{300, Stage::kDoubleClickSlop + 1, true}}) {
    SCOPED_TRACE("gap " + std::to_string(c.gapMs) + " ms, " + std::to_string(c.dx) + " px");
    back->removeFromParent();
    stage->addChild(door);
    backTaps = 0;
    scheduler.advance(1000);  // well apart from the case before
    tap(50, 50);
    scheduler.advance(c.gapMs);
    log.clear();
    tap(50 + c.dx, 50);
    EXPECT_EQ(backTaps, c.backTapped ? 1 : 0);
    // A dropped press goes nowhere at all: no drag begins from it either.
    EXPECT_EQ(log.empty(), !c.backTapped);
  }
}

TEST_F(DoubleClicks, AnObjectThatStaysTakesBothTapsOfADoubleClick) {
  tap(250, 50);
  scheduler.advance(300);
  tap(250, 50);
  EXPECT_EQ(dialTaps, 2);
  // Once the gap is over, what a tap brought under the pointer takes presses as ever.
  tap(50, 50);
  scheduler.advance(300);
  tap(50, 50);
  scheduler.advance(Stage::kDoubleClickMs + 1);
  tap(50, 50);
  EXPECT_EQ(doorTaps, 1);
  EXPECT_EQ(backTaps, 1);
}

TEST_F(Events, OverOutMoveAndLeavingTheStage) {
  auto a = box(0, 0, 10, 10, "a");
  stage->addChild(a);
  stage->setName("stage");
  logOn(*a, EventType::MouseOver);
  logOn(*a, EventType::MouseOut);
  logOn(*a, EventType::MouseMove);
  logOn(*stage, EventType::MouseLeave);
  stage->pointerMove(5, 5);
  stage->pointerMove(6, 6);
  stage->pointerMove(50, 50);
  stage->pointerMove(5, 5);
  stage->pointerLeave();
  EXPECT_EQ(log, (std::vector<std::string>{"a:mouseOver@a", "a:mouseMove@a", "a:mouseMove@a",
                                           "a:mouseOut@a", "a:mouseOver@a", "a:mouseMove@a",
                                           "a:mouseOut@a", "stage:mouseLeave@stage"}));
}

TEST_F(Events, BackKeyReportsWhetherItsDefaultActionWasPrevented) {
  EXPECT_FALSE(stage->keyDown(KeyCode::Back));
  stage->addEventListener(EventType::KeyDown, this, "back", [](Event& e) {
    if (e.keyCode == KeyCode::Back) e.preventDefault();
  });
  EXPECT_TRUE(stage->keyDown(KeyCode::Back));
  EXPECT_FALSE(stage->keyDown(65));
}

TEST_F(Events, ActivateDeactivateAndStageMembershipEvents) {
  logOn(*stage, EventType::Activate);
  logOn(*stage, EventType::Deactivate);
  stage->setName("stage");
  stage->deactivate();
  stage->activate();
  auto parent = std::make_shared<MovieClip>();
  parent->setName("p");
  auto child = box(0, 0, 1, 1, "c");
  parent->addChild(child);
  logOn(*parent, EventType::AddedToStage);
  logOn(*child, EventType::AddedToStage);
  logOn(*child, EventType::RemovedFromStage);
  logOn(*parent, EventType::Added);
  stage->addChild(parent);
  parent->removeChild(*child);
  EXPECT_EQ(log, (std::vector<std::string>{"stage:deactivate@stage", "stage:activate@stage",
                                           "p:added@p", "p:addedToStage@p", "c:addedToStage@c",
                                           "c:removedFromStage@c"}));
}

// Which object a press goes to.
struct HitTargets : Events {
  std::shared_ptr<MovieClip> panel = std::make_shared<MovieClip>();
  std::shared_ptr<DisplayObject> back = box(0, 0, 100, 100, "back");
  std::shared_ptr<DisplayObject> button = box(10, 10, 20, 20, "button");
  void SetUp() override {
    stage->addChild(back);
    panel->setName("panel");
    panel->addChild(button);
    stage->addChild(panel);
  }
  std::string at(double x, double y) {
    auto t = stage->hitTarget(x, y);
    return t ? t->name() : "stage";
  }
};

TEST_F(HitTargets, TopmostObjectThatTakesInput) {
  EXPECT_EQ(at(15, 15), "button");
  EXPECT_EQ(at(50, 50), "back");
  EXPECT_EQ(at(500, 50), "stage");
  button->setAlpha(0);  // a transparent object still takes presses
  EXPECT_EQ(at(15, 15), "button");
  button->setVisible(false);  // a hidden one does not
  EXPECT_EQ(at(15, 15), "back");
  button->setVisible(true);
  button->setMouseEnabled(false);  // its area belongs to the panel holding it
  EXPECT_EQ(at(15, 15), "panel");
  button->setMouseEnabled(true);
  panel->setMouseChildren(false);  // the panel takes its children's input itself
  EXPECT_EQ(at(15, 15), "panel");
  panel->setMouseEnabled(false);  // ... or lets it through
  EXPECT_EQ(at(15, 15), "back");
  stage->setMouseChildren(false);  // a stage-wide block
  EXPECT_EQ(at(50, 50), "stage");
}

// A disabled object passes its hits to what lies below it in its parent first, then to its
// nearest ancestor that takes input.
TEST_F(HitTargets, ADisabledObjectsAreaGoesBelowItThenToItsAncestor) {
  auto label = box(0, 0, 50, 20, "label");
  label->setMouseEnabled(false);
  auto labelled = std::make_shared<MovieClip>();
  labelled->setName("labelled");
  labelled->setPosition(200, 0);
  labelled->addChild(label);
  stage->addChild(labelled);
  int presses = 0;
  labelled->addEventListener(EventType::MouseDown, this, "p", [&](Event&) { ++presses; });
  tap(210, 10);
  EXPECT_EQ(presses, 1);

  auto under = box(0, 0, 50, 20, "under");
  labelled->addChildAt(under, 0);
  EXPECT_EQ(at(210, 10), "under");  // below the label, in the same parent
  under->removeFromParent();
  labelled->setMouseEnabled(false);  // nothing in the chain takes it: the stage does
  EXPECT_EQ(at(210, 10), "stage");
  auto overlay = box(0, 0, 800, 480, "overlay");
  overlay->setMouseEnabled(false);
  stage->addChild(overlay);
  EXPECT_EQ(at(50, 50), "back");  // an overlay lets presses through
  overlay->removeFromParent();

  // A disabled caption holder over a button: the clips inside it claim nothing.
  auto holder = std::make_shared<MovieClip>();
  auto caption = std::make_shared<MovieClip>();
  auto text = box(0, 0, 20, 20, "text");
  text->setMouseEnabled(false);
  caption->addChild(text);
  holder->addChild(caption);
  holder->setPosition(10, 10);
  holder->setMouseEnabled(false);
  panel->addChild(holder);
  EXPECT_EQ(at(15, 15), "button");
}

// Outside its clip rectangle nothing of a clip is hit: the press goes to what lies below.
TEST_F(HitTargets, NothingIsHitOutsideAClipRectangle) {
  panel->setClipRect(Rect{0, 0, 20, 20});
  EXPECT_EQ(at(15, 15), "button");
  EXPECT_EQ(at(19.9, 15), "button");
  EXPECT_EQ(at(20, 15), "back");  // the right edge lies outside
  EXPECT_EQ(at(25, 25), "back");
  panel->setMouseChildren(false);  // a panel that takes its children's input itself
  EXPECT_EQ(at(15, 15), "panel");
  EXPECT_EQ(at(25, 25), "back");
  panel->setClipRect(std::nullopt);
  EXPECT_EQ(at(25, 25), "panel");
}

TEST_F(HitTargets, AlphaZeroObjectsTakePressesThroughTheRealInputPath) {
  button->setAlpha(0);
  int presses = 0;
  button->addEventListener(EventType::MouseDown, this, "p", [&](Event&) { ++presses; });
  tap(15, 15);
  EXPECT_EQ(presses, 1);
}

TEST_F(HitTargets, RotatedAndScaledObjectsAreHitInTheirOwnShape) {
  button->setPosition(50, 50);
  button->setRotation(45);  // a diamond around (50, 50)..
  EXPECT_EQ(at(50, 60), "button");
  EXPECT_EQ(at(60, 52), "back");  // inside the bounding box, outside the shape
  panel->setScale(2);
  EXPECT_EQ(at(100, 120), "button");
}

// Game code passes `this` as owner: a clip owner ties its listeners to its life, so a freed
// level's handlers never run and a new object at the same address registers afresh.
TEST_F(Events, ListenersOwnedByAClipDieWithIt) {
  auto b = box(0, 0, 10, 10, "b");
  stage->addChild(b);
  int oldRuns = 0, newRuns = 0;
  auto owner = std::make_shared<MovieClip>();
  const void* address = owner.get();
  EXPECT_TRUE(b->addEventListener(EventType::MouseDown, owner.get(), "h", [&](Event&) { ++oldRuns; }));
  EXPECT_FALSE(b->addEventListener(EventType::MouseDown, owner.get(), "h", [&](Event&) { ++oldRuns; }));
  tap(5, 5);
  owner.reset();
  EXPECT_FALSE(b->hasListener(EventType::MouseDown, address, "h"));
  EXPECT_TRUE(b->addEventListener(EventType::MouseDown, address, "h", [&](Event&) { ++newRuns; }));
  tap(5, 5);
  EXPECT_EQ(oldRuns, 1);
  EXPECT_EQ(newRuns, 1);
  b->removeListenersOf(address);

  // A clip no shared_ptr holds is an owner like any other: its listeners run until removed.
  MovieClip unshared;
  b->addEventListener(EventType::MouseDown, &unshared, "h", [&](Event&) { ++newRuns; });
  tap(5, 5);
  EXPECT_EQ(newRuns, 2);
  b->removeListenersOf(&unshared);
  EXPECT_FALSE(b->hasEventListener(EventType::MouseDown));
}

}  // namespace
}  // namespace quorlin
