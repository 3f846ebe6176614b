#include <vector>

#include "runtime/movie_clip.h"
#include "runtime/scroll_bar.h"
#include "runtime/touch_scroller.h"
#include "runtime_fixture.h"

namespace quorlin {
namespace {

struct Controls : testing::RuntimeFixture {
  // A 1000 px strip seen through a 300 px window at x 100.
  std::shared_ptr<MovieClip> holder = std::make_shared<MovieClip>();
  std::shared_ptr<DisplayObject> strip = box(100, 0, 1000, 50, "Slide");
  void SetUp() override {
    holder->addChild(strip);
    stage->addChild(holder);
  }
};

TEST_F(Controls, TheScrollerDragsTheContentInsideItsWindowClamped) {
  auto scroller = TouchScroller::create(*stage, strip, Rect{100, 0, 300, 50});
  EXPECT_DOUBLE_EQ(scroller->maxX(), 100);
  EXPECT_DOUBLE_EQ(scroller->minX(), -600);
  stage->pointerDown(350, 20);
  stage->pointerMove(250, 20);
  EXPECT_DOUBLE_EQ(strip->x(), 0);
  stage->pointerMove(400, 20);  // past the left edge: held at the window's edge
  EXPECT_DOUBLE_EQ(strip->x(), 100);
  stage->pointerUp(400, 20);
  stage->pointerMove(100, 20);  // no drag after release
  EXPECT_DOUBLE_EQ(strip->x(), 100);
  // Presses outside the window do not drag.
  stage->pointerDown(450, 20);
  stage->pointerMove(300, 20);
  EXPECT_DOUBLE_EQ(strip->x(), 100);
  stage->pointerUp(300, 20);
}

TEST_F(Controls, AScrollTapsNothingWhereASmallSlideStillTaps) {
  auto scroller = TouchScroller::create(*stage, strip, Rect{100, 0, 300, 50});
  int taps = 0;
  strip->addEventListener(EventType::MouseDown, this, "tap", [&](Event&) { ++taps; });
  // The finger moves the strip with it, so the release lies over the strip it pressed.
  for (double moved : {TouchScroller::TapSlop, TouchScroller::TapSlop + 1}) {
    scroller->scrollTo(0);
    taps = 0;
    stage->pointerDown(350, 20);
    stage->pointerMove(350 - moved, 20);
    stage->pointerUp(350 - moved, 20);
    EXPECT_EQ(taps, moved > TouchScroller::TapSlop ? 0 : 1) << moved;
  }
}

TEST_F(Controls, AFlingSlowsDownFrameByFrameAndStopsAtTheEdge) {
  auto scroller = TouchScroller::create(*stage, strip, Rect{100, 0, 300, 50});
  stage->pointerDown(350, 20);
  frame();
  stage->pointerMove(330, 20);
  frame();  // 20 px in the last frame
  stage->pointerUp(330, 20);
  EXPECT_DOUBLE_EQ(scroller->speed(), -20);
  double before = strip->x();
  frame();
  EXPECT_DOUBLE_EQ(strip->x(), before - 20);
  frame();
  EXPECT_DOUBLE_EQ(strip->x(), before - 38);
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_DOUBLE_EQ(scroller->speed(), 0);
  double rest = strip->x();
  EXPECT_GT(rest, -600);
  EXPECT_NEAR(rest, before - 20 / (1 - TouchScroller::Friction), 10);
  scroller->scrollTo(-5000);
  EXPECT_DOUBLE_EQ(strip->x(), -600);
}

TEST_F(Controls, TheScrollerStopsListeningWhenItIsGone) {
  auto scroller = TouchScroller::create(*stage, strip, Rect{100, 0, 300, 50});
  scroller.reset();
  stage->pointerDown(350, 20);
  stage->pointerMove(250, 20);
  frame();
  EXPECT_DOUBLE_EQ(strip->x(), 100);
}

// The settings a scroller may be given: the finger must leave the hold area before the content
// follows, at exactly its width too; a gesture that strays up or down past its share of the
// window's height is no scroll.
TEST_F(Controls, TheScrollerFollowsOnceTheFingerLeavesTheHoldArea) {
  struct Case { const char* what; double dx, dy; double x; };
  const Case cases[] = {
      {"inside the hold area", -0.5, 0, 100},
      {"at its edge", -1, 0, 99},
      {"past it", -30, 0, 70},
      {"up and down within 10%", -30, 5, 70},
      {"up and down past 10%", -30, 6, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto scroller = TouchScroller::create(
        *stage, strip, Rect{100, 0, 300, 50}, TouchScrollerSettings{.holdArea = 1, .yPercentage = 10});
    scroller->scrollTo(100);
    stage->pointerDown(350, 20);
    stage->pointerMove(350, 20 + c.dy);  // the stray up or down comes first
    stage->pointerMove(350 + c.dx, 20 + c.dy);
    EXPECT_DOUBLE_EQ(strip->x(), c.x);
    stage->pointerUp(350 + c.dx, 20 + c.dy);
  }
}

// Eased following: the content reaches the finger over the follow time with the ease, and a
// content stuck to the touch stops where it is released.
TEST_F(Controls, TheScrollerEasesAfterTheFingerAndFlingsUnlessStuck) {
  for (bool stuck : {false, true}) {
    SCOPED_TRACE(stuck ? "stuck to the touch" : "flinging");
    auto scroller = TouchScroller::create(
        *stage, strip, Rect{100, 0, 300, 50},
        TouchScrollerSettings{.ease = Ease::expoOut, .followSeconds = 0.1, .holdArea = 1, .stickToTouch = stuck});
    scroller->scrollTo(100);
    stage->pointerDown(350, 20);
    stage->pointerMove(250, 20);
    EXPECT_DOUBLE_EQ(strip->x(), 100) << "not there at once";
    frame();  // 1/24 s of 0.1 s
    EXPECT_NEAR(strip->x(), 100 - 100 * Ease::expoOut(0.41667), 0.5);
    frame();
    frame();
    EXPECT_DOUBLE_EQ(strip->x(), 0);
    stage->pointerMove(230, 20);
    frame();
    frame();
    frame();
    stage->pointerUp(230, 20);
    const double released = strip->x();
    for (int i = 0; i < 5; ++i) frame();
    if (stuck)
      EXPECT_DOUBLE_EQ(strip->x(), released);
    else
      EXPECT_LT(strip->x(), released);
  }
}

TEST_F(Controls, TheScrollBarReportsItsPositionWhileTheThumbIsDragged) {
  auto thumb = box(0, 100, 20, 20, "thumb");
  holder->addChild(thumb);
  std::vector<double> reported;
  auto bar = ScrollBar::create(*stage, thumb, 200, [&](double p) { reported.push_back(p); });
  EXPECT_DOUBLE_EQ(bar->position(), 0);
  stage->pointerDown(10, 110);
  stage->pointerMove(10, 160);
  stage->pointerMove(10, 900);
  stage->pointerUp(10, 900);
  EXPECT_EQ(reported, (std::vector<double>{0.25, 1.0}));
  bar->setPosition(0.5);
  EXPECT_DOUBLE_EQ(thumb->y(), 200);
  EXPECT_DOUBLE_EQ(bar->position(), 0.5);
  EXPECT_EQ(reported.size(), 2u);
}

}  // namespace
}  // namespace quorlin
