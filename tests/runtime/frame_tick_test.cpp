// The stage's frame tick: enter-frame in tree order, then the playing clips advance, over the
// objects that were on the stage when the tick began, whatever the handlers change meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/class_space.h"
#include "runtime_fixture.h"

namespace quorlin {
namespace {

struct FrameTick : testing::RuntimeFixture {
  std::vector<std::string> log;
  MoviePtr movie = testing::movieFrom(
      R"({"symbols": [{"class": "Spin", "bounds": [0, 0, 10, 10], "frames": 3}]})");

  // A playing three-frame clip that logs its frame entries.
  MovieClipPtr spinner(const std::string& name) {
    auto clip = std::make_shared<MovieClip>();
    clip->attachSymbol(movie, movie->symbol("Spin"));
    clip->setName(name);
    for (int f = 1; f <= 3; ++f)
      clip->addFrameScript(f, [this, name, f] { log.push_back(name + " frame " + std::to_string(f)); });
    stage->runDeferred();
    return clip;
  }
  std::shared_ptr<MovieClip> group(const std::string& name) {
    auto g = std::make_shared<MovieClip>();
    g->setName(name);
    return g;
  }
  void listen(DisplayObject& o, std::function<void()> also = {}) {
    o.addEventListener(EventType::EnterFrame, this, "log", [this, &o, also](Event&) {
      log.push_back("enter " + (o.name().empty() ? std::string("stage") : o.name()));
      if (also) also();
    });
  }
};

TEST_F(FrameTick, EnterFrameGoesInTreeOrderThenTheClipsAdvance) {
  auto a = group("a");
  auto b = spinner("b");
  auto c = spinner("c");
  stage->addChild(a);
  a->addChild(b);
  stage->addChild(c);
  listen(*c);
  listen(*b);
  listen(*stage);
  stage->runDeferred();
  log.clear();
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"enter stage", "enter b", "enter c", "b frame 2",
                                           "c frame 2"}));
}

// What a handler changes for objects later in the order is seen at once; what it adds waits for
// the next frame.
TEST_F(FrameTick, HandlersChangeTheRestOfTheirOwnTick) {
  struct Case {
    const char* what;
    std::function<void(FrameTick&, MovieClipPtr& first, MovieClipPtr& later)> change;
    std::vector<std::string> thisFrame;
  };
  const Case cases[] = {
      {"a listener added to a later object runs",
       [](FrameTick& t, MovieClipPtr&, MovieClipPtr& later) { t.listen(*later); },
       {"enter first", "enter later", "first frame 2", "later frame 2"}},
      {"a listener added to an earlier object waits",
       [](FrameTick& t, MovieClipPtr& first, MovieClipPtr&) { t.listen(*first); },
       {"enter first", "first frame 2", "later frame 2"}},
      {"a later clip taken off the stage is skipped",
       [](FrameTick&, MovieClipPtr&, MovieClipPtr& later) { later->removeFromParent(); },
       {"enter first", "first frame 2"}},
      {"a clip put on the stage waits",
       [](FrameTick& t, MovieClipPtr&, MovieClipPtr&) { t.stage->addChild(t.spinner("new")); },
       {"enter first", "first frame 2", "later frame 2", "new frame 1"}},
      {"a later clip taken away, given a listener and put back goes at its old place",
       [](FrameTick& t, MovieClipPtr&, MovieClipPtr& later) {
         later->removeFromParent();
         t.listen(*later);
         t.stage->addChildAt(later, 0);
       },
       {"enter first", "enter later", "first frame 2", "later frame 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage->removeChildren();
    auto first = spinner("first");
    auto later = spinner("later");
    stage->addChild(first);
    stage->addChild(later);
    stage->runDeferred();
    bool once = true;
    listen(*first, [&] {
      if (std::exchange(once, false)) c.change(*this, first, later);
    });
    log.clear();
    frame();
    EXPECT_EQ(log, c.thisFrame);
    first->removeEventListener(EventType::EnterFrame, this, "log");
    later->removeEventListener(EventType::EnterFrame, this, "log");
  }
}

// The objects of the tick stay alive until it ends, even when a handler drops the last owner of
// one, so that its tweens still move and finish in that frame.
TEST_F(FrameTick, AnObjectDroppedDuringTheTickLivesUntilItEnds) {
  auto holder = group("holder");
  auto dropped = spinner("dropped");
  holder->addChild(dropped);
  stage->addChild(holder);
  std::weak_ptr<MovieClip> watch = dropped;
  bool finished = false;
  stage->tweens().to(dropped, 0.01, {{TweenProperty::X, 5}},
                     TweenOptions().onComplete([&] { finished = true; }));
  listen(*stage, [&] {
    holder->removeChildren();
    dropped.reset();
    EXPECT_FALSE(watch.expired());
  });
  frame();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(watch.expired());
}

// Frame ticks are idle only while none would change anything: each thing a tick runs keeps
// them going, and its end lets them rest again.
TEST_F(FrameTick, FramesAreIdleOnlyWhileNoTickWouldDoAnything) {
  auto still = spinner("still");
  still->stop();
  stage->addChild(still);
  EXPECT_FALSE(stage->framesIdle()) << "a changed tree is listed by the next tick";
  frame();
  EXPECT_TRUE(stage->framesIdle()) << "a stopped clip";

  auto playing = spinner("playing");
  stage->addChild(playing);
  frame();
  EXPECT_FALSE(stage->framesIdle()) << "a playing clip";
  playing->stop();
  EXPECT_TRUE(stage->framesIdle());

  listen(*still);
  EXPECT_FALSE(stage->framesIdle()) << "an enter-frame listener";
  still->removeEventListener(EventType::EnterFrame, this, "log");
  EXPECT_TRUE(stage->framesIdle());

  stage->tweens().to(still, 0.1, {{TweenProperty::X, 5}});
  EXPECT_FALSE(stage->framesIdle()) << "a running tween";
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_TRUE(stage->framesIdle()) << "the tween has ended";

  stage->bringToTop(*playing);
  EXPECT_TRUE(stage->framesIdle()) << "the top child raised to the top: the tree is unchanged";
  stage->setChildIndex(*still, 0);
  EXPECT_TRUE(stage->framesIdle()) << "a child put where it is";
  stage->bringToTop(*still);
  EXPECT_FALSE(stage->framesIdle()) << "a lower child raised changes the order";
  frame();
  EXPECT_TRUE(stage->framesIdle());
}

// A clip that plays through frames differing only in their number changes nothing while it
// lies wholly off the stage (a clip kept beside it); one of a single frame has none to go
// through. A frame script, or a clip reaching a pixel onto the stage, keeps frames going.
TEST_F(FrameTick, ClipsWhoseFramesShowNothingLeaveFramesIdle) {
  auto shapes = testing::movieFrom(R"({"symbols": [
      {"class": "One", "bounds": [0, 0, 10, 10]},
      {"class": "Count", "bounds": [0, 0, 40, 40], "frames": 24},
      {"class": "Holder", "bounds": [0, 0, 40, 40], "frames": 2,
       "children": [{"symbol": "One", "name": "inner", "frames": [2]}]},
      {"class": "Framed", "bounds": [0, 0, 40, 40], "frames": 24,
       "children": [{"symbol": "One", "name": "inner"}]}]})");
  auto make = [&](const char* cls, double x) {
    auto clip = std::make_shared<MovieClip>();
    clip->attachSymbol(shapes, shapes->symbol(cls));
    clip->setPosition(x, 190);
    clip->play();
    return clip;
  };
  struct Case {
    const char* what;
    const char* cls;
    double x;
    bool script;
    bool idle;
  };
  for (const Case& c : {Case{"one frame on the stage", "One", 10, false, true},
                        Case{"counting, its right edge on the stage's left", "Count", -40, false, true},
                        Case{"counting, a pixel on the stage", "Count", -39, false, false},
                        Case{"counting past the right edge", "Count", 800, false, true},
                        Case{"counting off the stage, with a frame script", "Count", -100, true, false},
                        Case{"placing a child on one frame, off the stage", "Holder", -100, false, false},
                        Case{"a child on every frame, off the stage", "Framed", -100, false, true}}) {
    SCOPED_TRACE(c.what);
    stage->removeChildren();
    auto clip = make(c.cls, c.x);
    if (c.script) clip->addFrameScript(3, [] {});
    stage->addChild(clip);
    frame();
    EXPECT_EQ(stage->framesIdle(), c.idle);
  }
}

// A hidden clip (itself or an ancestor invisible) whose frames place plain children on some
// frames only changes nothing the player sees: frames stay idle. A frame script, a child made
// by one of the app's classes (on a frame or deeper inside it), or the clip shown keeps them
// going.
TEST_F(FrameTick, HiddenClipsWhoseFramesKeepToThemselvesLeaveFramesIdle) {
  auto classes = std::make_shared<ClassSpace>();
  classes->addMovie(testing::movieFrom(R"({"symbols": [
      {"class": "One", "bounds": [0, 0, 10, 10]},
      {"class": "Coded", "bounds": [0, 0, 10, 10]},
      {"class": "HoldsCoded", "bounds": [0, 0, 10, 10], "children": [{"symbol": "Coded", "name": "deep"}]},
      {"class": "Plain", "bounds": [0, 0, 40, 40], "frames": 4,
       "children": [{"symbol": "One", "name": "inner", "frames": [[1, 2]]},
                    {"text": "hello", "name": "label", "frames": [3]}]},
      {"class": "PlacesCoded", "bounds": [0, 0, 40, 40], "frames": 4,
       "children": [{"symbol": "Coded", "name": "inner", "frames": [[1, 2]]}]},
      {"class": "PlacesDeepCoded", "bounds": [0, 0, 40, 40], "frames": 4,
       "children": [{"symbol": "HoldsCoded", "name": "inner", "frames": [[1, 2]]}]}]})"));
  classes->registerClass<MovieClip>("Coded");
  struct Case {
    const char* what;
    const char* cls;
    bool hideItself;
    bool hideParent;
    bool script;
    bool idle;
  };
  for (const Case& c : {Case{"plain, hidden", "Plain", true, false, false, true},
                        Case{"plain, its parent hidden", "Plain", false, true, false, true},
                        Case{"plain, shown", "Plain", false, false, false, false},
                        Case{"plain, hidden, with a frame script", "Plain", true, false, true, false},
                        Case{"placing a class with code, hidden", "PlacesCoded", true, false, false, false},
                        Case{"placing a class with code inside, hidden", "PlacesDeepCoded", true, false, false, false}}) {
    SCOPED_TRACE(c.what);
    stage->removeChildren();
    auto parent = group("parent");
    auto clip = classes->create(c.cls).value();
    clip->play();
    clip->setVisible(!c.hideItself);
    parent->setVisible(!c.hideParent);
    if (c.script) clip->addFrameScript(3, [] {});
    parent->addChild(clip);
    stage->addChild(parent);
    frame();
    EXPECT_EQ(stage->framesIdle(), c.idle);
    const int before = clip->currentFrame();
    frame();
    EXPECT_EQ(clip->currentFrame(), before % 4 + 1) << "its frames still go by";
  }
}

}  // namespace
}  // namespace quorlin
