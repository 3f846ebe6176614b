/*
 * Tests the easing curves by value and the stage's tweens by effect: a tween is started on a box,
 * the scheduler's clock is advanced in milliseconds, and the box's properties and the callbacks
 * are read back. Tween durations and delays are given in seconds. Frames drive the motion, so a
 * half-way value is compared within a margin and final ones after some extra time.
 */
#include <cmath>
#include <string>
#include <vector>

#include "runtime/tween.h"
#include "runtime_fixture.h"

namespace quorlin {
namespace {

TEST(Ease, KnownValues) {
  struct Case { EaseFn ease; double t, expected; const char* name; };
  // quadOut is 1 - (1 - t)^2, so 0.25 gives 1 - 0.5625 = 0.4375; expoOut is 1 - 2^(-10t), so 0.1
  // gives 0.5. The back and elastic curves pass 1 before they settle.
  for (Case c : {Case{Ease::linear, 0.25, 0.25, "linear"},
                 {Ease::quadOut, 0.5, 0.75, "quadOut"},
                 {Ease::quadOut, 0.25, 0.4375, "quadOut"},
                 {Ease::backOut, 0.5, 1.0876975, "backOut"},  // overshoot 1.70158
                 {Ease::backOut, 0.8, 1.0464506, "backOut"},
                 {Ease::expoOut, 0.5, 0.96875, "expoOut"},
                 {Ease::expoOut, 0.1, 0.5, "expoOut"},
                 {Ease::elasticOut, 0.1, 1.25, "elasticOut"},
                 {Ease::elasticOut, 0.25, 0.9116117, "elasticOut"}}) {
    EXPECT_NEAR(c.ease(c.t), c.expected, 1e-6) << c.name << " at " << c.t;
  }
  for (EaseFn e : {Ease::linear, Ease::quadOut, Ease::backOut, Ease::expoOut, Ease::elasticOut}) {
    EXPECT_NEAR(e(0), 0, 1e-12);
    // An exact 1 lets a tween land on its target: the plain expoOut formula gives 1 - 2^-10, about
    // 0.999, at the end.
    EXPECT_DOUBLE_EQ(e(1), 1);
  }
}

struct Tweens : testing::RuntimeFixture {
  std::shared_ptr<DisplayObject> o = box(0, 0, 10, 10);
  void SetUp() override { stage->addChild(o); }
};

TEST_F(Tweens, MoveWithTheFramesAndCallBackAtTheEnd) {
  int done = 0;
  stage->tweens().to(o, 1.0, {{TweenProperty::X, 100}, {TweenProperty::Alpha, 0}},
                     TweenOptions().ease(Ease::linear).onComplete([&] { ++done; }));
  scheduler.advance(500);
  EXPECT_NEAR(o->x(), 50, 100.0 / 24);  // within a frame of half-way
  EXPECT_EQ(done, 0);
  scheduler.advance(600);
  EXPECT_EQ(o->x(), 100);
  EXPECT_EQ(o->alpha(), 0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(stage->tweens().activeCount(), 0u);
}

TEST_F(Tweens, DelayedTweensStartFromTheValuesAtTheirStart) {
  stage->tweens().to(o, 0.5, {{TweenProperty::Y, 80}}, TweenOptions().delay(1));
  scheduler.advance(900);
  EXPECT_EQ(o->y(), 0);
  // Moves the box during the 1 s delay. The tween ends at 1.5 s, so by 1.6 s y is 80 whatever was
  // set here.
  o->setY(40);
  scheduler.advance(700);
  EXPECT_EQ(o->y(), 80);
}

TEST_F(Tweens, ANewTweenOfTheSamePropertyReplacesTheOldWhoseCallbackNeverRuns) {
  std::vector<std::string> done;
  stage->tweens().to(o, 1, {{TweenProperty::X, 100}}, TweenOptions().onComplete([&] { done.push_back("old"); }));
  stage->tweens().to(o, 1, {{TweenProperty::Y, 50}, {TweenProperty::Rotation, 90}},
                     TweenOptions().onComplete([&] { done.push_back("other"); }));
  scheduler.advance(200);
  // Started at 0.2 s for 0.5 s, this ends at about 0.7 s, ahead of the second tween's 1 s, hence
  // "new" before "other".
  stage->tweens().to(o, 0.5, {{TweenProperty::X, -20}}, TweenOptions().onComplete([&] { done.push_back("new"); }));
  // Taking only y from the second leaves it running with its rotation.
  stage->tweens().to(o, 0.5, {{TweenProperty::Y, 10}});
  scheduler.advance(2000);
  EXPECT_EQ(o->x(), -20);
  EXPECT_EQ(o->y(), 10);
  EXPECT_EQ(o->rotation(), 90);
  EXPECT_EQ(done, (std::vector<std::string>{"new", "other"}));
}

TEST_F(Tweens, TweensOfAFreedObjectJustStop) {
  bool done = false;
  auto gone = box(0, 0, 1, 1);
  stage->tweens().to(gone, 0.5, {{TweenProperty::ScaleX, 2}}, TweenOptions().onComplete([&] { done = true; }));
  // Drops the last reference: the tween must not keep its target alive, or it would run to its end
  // and call back.
  gone.reset();
  scheduler.advance(1000);
  EXPECT_FALSE(done);
  EXPECT_EQ(stage->tweens().activeCount(), 0u);
}

TEST_F(Tweens, ACallbackMayStartTheNextTween) {
  // The notice pattern: in, wait, out.
  stage->tweens().to(o, 0.5, {{TweenProperty::Y, 80}}, TweenOptions().onComplete([&] {
    // Set when the first move ends at about 0.5 s, so due at about 2.3 s; the move out is over by
    // 3 s.
    scheduler.setTimeout(1800, [&] { stage->tweens().to(o, 0.5, {{TweenProperty::Y, -120}}); });
  }));
  scheduler.advance(600);
  EXPECT_EQ(o->y(), 80);
  scheduler.advance(1700);
  EXPECT_EQ(o->y(), 80);
  scheduler.advance(700);
  EXPECT_EQ(o->y(), -120);
}

TEST_F(Tweens, WidthTweensScale) {
  // The box is 10 wide, so width 30 is reached as scaleX 3.
  stage->tweens().to(o, 0.1, {{TweenProperty::Width, 30}});
  scheduler.advance(200);
  EXPECT_DOUBLE_EQ(o->scaleX(), 3);
}

TEST_F(Tweens, AnOwnersTweensEndWithItOrWhenKilled) {
  std::vector<std::string> done;
  auto level = std::make_shared<MovieClip>();
  auto other = box(0, 0, 1, 1);
  stage->addChild(other);
  stage->tweens().to(o, 1, {{TweenProperty::X, 100}},
                     TweenOptions().owner(level.get()).onComplete([&] { done.push_back("level"); }));
  stage->tweens().to(other, 1, {{TweenProperty::Y, 100}},
                     TweenOptions().owner(this).onComplete([&] { done.push_back("killed"); }));
  stage->tweens().to(other, 1, {{TweenProperty::X, 50}},
                     TweenOptions().onComplete([&] { done.push_back("unowned"); }));
  scheduler.advance(200);
  level.reset();  // the level is unloaded while its tween of a shared clip runs
  // Ends tweens by owner, not by target: the y of other stops short while its unowned x tween
  // still reaches 50.
  stage->tweens().killTweensOwnedBy(this);
  scheduler.advance(2000);
  EXPECT_EQ(done, (std::vector<std::string>{"unowned"}));
  EXPECT_LT(o->x(), 100);
  EXPECT_EQ(other->x(), 50);
  EXPECT_LT(other->y(), 100);
  EXPECT_EQ(stage->tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace quorlin
