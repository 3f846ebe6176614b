/*
 * Checks the display tree through small trees built by hand: who holds whom, where a child sits
 * among its siblings, and how position, scale and rotation carry down to the stage. Boxes of known
 * size serve as leaves and movie clips as containers, so expected numbers can be worked out on
 * paper. Later tests flatten the tree with drawList() and check what survives visibility, alpha
 * and clip rectangles. The last one drops a container from inside its child's own event. Objects
 * hang on the fixture's stage only where stage space, drawing or stage ownership matters.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/draw_list.h"
#include "runtime/movie_clip.h"
#include "runtime_fixture.h"

namespace quorlin {
namespace {

struct DisplayTree : testing::RuntimeFixture {};

TEST_F(DisplayTree, AddRemoveReparentAndOrder) {
  auto a = std::make_shared<MovieClip>();
  auto b = std::make_shared<MovieClip>();
  auto c = box(0, 0, 1, 1, "c");
  auto d = box(0, 0, 1, 1, "d");
  EXPECT_TRUE(a->addChild(c));
  EXPECT_TRUE(a->addChild(d));
  EXPECT_EQ(a->getChildIndex(*c), 0);
  // c and d sit at 0 and 1; raising c moves it to the end and d slides down to 0.
  a->bringToTop(*c);
  EXPECT_EQ(a->getChildIndex(*c), 1);
  EXPECT_TRUE(a->setChildIndex(*c, 0));
  // Adding a child that already has a parent takes it out of the old one, so a is left with d
  // alone.
  EXPECT_TRUE(b->addChild(c));  // re-parent
  EXPECT_EQ(c->parent(), b.get());
  EXPECT_EQ(a->numChildren(), 1u);
  EXPECT_TRUE(a->addChildAt(b, 0));
  EXPECT_EQ(a->childAt(0), b);
  // a holds b by now, so taking a into b would close a ring. That, adding a clip to itself and
  // adding null are refused with false.
  EXPECT_FALSE(b->addChild(a));  // no cycles
  EXPECT_FALSE(b->addChild(b));
  EXPECT_FALSE(a->addChild(nullptr));
  // c is a grandchild here, held through b: contains() looks below the direct children.
  EXPECT_TRUE(a->contains(*c));
  EXPECT_TRUE(c->removeFromParent());
  EXPECT_FALSE(c->removeFromParent());
  EXPECT_EQ(c->parent(), nullptr);
}

// Children kept on top stay above whatever is added on top or raised later, in their order; a
// child placed at an index, or one that has left, is not moved.
TEST_F(DisplayTree, ChildrenKeptOnTopStayAboveLaterPanels) {
  auto root = std::make_shared<MovieClip>();
  auto cover = box(0, 0, 1, 1, "cover");
  auto question = box(0, 0, 1, 1, "question");
  auto screen = box(0, 0, 1, 1, "screen");
  auto panel = box(0, 0, 1, 1, "panel");
  auto gone = box(0, 0, 1, 1, "gone");
  for (const auto& c : {question, cover, screen}) root->addChild(c);
  // The order of this list counts, not the order of adding: question was added before cover but
  // ends above it. gone is listed before it is a child, which moves nothing yet.
  root->keepOnTop({cover, question, gone});
  auto order = [&] {
    std::string names;
    for (const auto& c : root->children()) names += c->name() + " ";
    return names;
  };
  EXPECT_EQ(order(), "screen cover question ");
  root->addChild(panel);
  EXPECT_EQ(order(), "screen panel cover question ");
  root->bringToTop(*screen);
  EXPECT_EQ(order(), "panel screen cover question ");
  root->addChildAt(gone, 4);
  EXPECT_EQ(order(), "panel screen cover question gone ") << "placed at an index";
  gone->removeFromParent();
  // Raising a kept child does not lift it past the kept ones listed after it, so cover stays under
  // question.
  root->bringToTop(*cover);
  EXPECT_EQ(order(), "panel screen cover question ");
}

TEST_F(DisplayTree, ChildrenAreFoundByNameAndDottedPath) {
  auto root = std::make_shared<MovieClip>();
  auto panel = std::make_shared<MovieClip>();
  panel->setName("panell");
  auto inner = std::make_shared<MovieClip>();
  inner->setName("n12");
  auto leaf = box(0, 0, 1, 1, "mc12");
  inner->addChild(leaf);
  panel->addChild(inner);
  root->addChild(panel);
  EXPECT_EQ(root->find("panell.n12.mc12"), leaf);
  EXPECT_EQ(root->findAs<MovieClip>("panell.n12"), inner);
  // No partial match is returned: an empty path, an empty step at either end, an unknown name and
  // a step below a leaf all give null.
  for (const char* bad : {"", "panell.", ".n12", "panell.nope", "panell.n12.mc12.deeper"})
    EXPECT_EQ(root->find(bad), nullptr) << bad;
  // The search by name goes through the whole subtree; the leaf lies three levels below root.
  EXPECT_EQ(root->findAllByName("mc12").size(), 1u);
}

TEST_F(DisplayTree, ParentsDoNotOwnBeyondTheirLife) {
  auto child = box(0, 0, 1, 1, "c");
  {
    auto parent = std::make_shared<MovieClip>();
    parent->addChild(child);
  }
  // The child outlives its parent because the test holds it too. Its parent pointer does not own,
  // so it must be cleared when the parent dies or it would dangle.
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->stage(), nullptr);
}

TEST_F(DisplayTree, RotationReadsBackInMinus180To180) {
  struct Case { double set, read; };
  // Whole turns are dropped: 725 - 720 = 5 and 270 - 360 = -90. Both ends of the range can be read
  // back, 180 as 180 and -540 as -180.
  for (Case c : {Case{0, 0}, {90, 90}, {180, 180}, {190, -170}, {270, -90}, {360, 0},
                 {-190, 170}, {725, 5}, {-540, -180}}) {
    auto o = box(0, 0, 1, 1);
    o->setRotation(c.set);
    EXPECT_DOUBLE_EQ(o->rotation(), c.read) << c.set;
  }
}

TEST_F(DisplayTree, WidthAndHeightComeFromBoundsAndSettingThemScales) {
  auto o = box(5, 5, 40, 20);
  EXPECT_DOUBLE_EQ(o->width(), 40);
  o->setWidth(80);
  EXPECT_DOUBLE_EQ(o->scaleX(), 2);
  EXPECT_DOUBLE_EQ(o->width(), 80);
  o->setScale(1);
  // A quarter turn swaps the sides of the 40 by 20 box. The sine and cosine are not exact, hence
  // the tolerance.
  o->setRotation(90);
  EXPECT_NEAR(o->width(), 20, 1e-9);
  EXPECT_NEAR(o->height(), 40, 1e-9);
  auto holder = std::make_shared<MovieClip>();
  auto hidden = box(100, 0, 10, 10);
  hidden->setVisible(false);  // a hidden child keeps its rectangle
  holder->addChild(box(0, 0, 10, 10));
  holder->addChild(hidden);
  // From the left edge of the first box at 0 to the right edge of the hidden one at 100 + 10.
  EXPECT_DOUBLE_EQ(holder->width(), 110);
}

TEST_F(DisplayTree, LocalAndGlobalCoordinates) {
  auto outer = std::make_shared<MovieClip>();
  outer->setPosition(100, 50);
  outer->setScale(2);
  auto inner = box(10, 0, 5, 5);
  inner->setRotation(90);
  outer->addChild(inner);
  stage->addChild(outer);
  // Step by step: (1, 0) turns to (0, 1), moves by (10, 0) to (10, 1), doubles to (20, 2) and
  // moves by (100, 50) to (120, 52).
  Point g = inner->localToGlobal({1, 0});  // rotated onto +y, then scaled and moved
  EXPECT_NEAR(g.x, 120, 1e-9);
  EXPECT_NEAR(g.y, 52, 1e-9);
  Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 1, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  // Turned, the 5 by 5 box covers x 5..10 and y 0..5 in outer, which is x 110..120 and y 50..60 on
  // the stage.
  Rect r = inner->getBounds(stage.get());
  EXPECT_NEAR(r.x, 110, 1e-9);
  EXPECT_NEAR(r.y, 50, 1e-9);
  EXPECT_NEAR(r.width, 10, 1e-9);
}

TEST_F(DisplayTree, BoundingBoxHitTestsAfterRotationInStageSpace) {
  auto a = box(0, 0, 100, 10);
  auto b = box(60, 30, 10, 10);
  stage->addChild(a);
  stage->addChild(b);
  EXPECT_FALSE(a->hitTestObject(*b));
  a->setPosition(50, -20);
  a->setRotation(90);  // now a column from x 40..50, y -20..80
  EXPECT_FALSE(a->hitTestObject(*b));
  b->setX(45);
  EXPECT_TRUE(a->hitTestObject(*b));
  EXPECT_TRUE(b->hitTestObject(*a));
  // In different containers, with a hidden one: still the stage rectangles.
  auto holder = std::make_shared<MovieClip>();
  holder->setPosition(-1000, 0);
  stage->addChild(holder);
  holder->addChild(b);
  b->setVisible(false);
  // 1045 - 1000 puts b back at stage x 45, the place where it was hit before.
  b->setX(1045);
  EXPECT_TRUE(a->hitTestObject(*b));
  EXPECT_TRUE(b->hitTestPoint(46, 31));
}

TEST_F(DisplayTree, PointHitTestsWithAndWithoutTheShapeFlag) {
  auto o = box(50, 50, 20, 20);
  o->setRotation(45);
  stage->addChild(o);
  // (60, 52) is in the bounding box of the diamond but outside the diamond.
  EXPECT_TRUE(o->hitTestPoint(60, 52));
  // The square turns about its corner at (50, 50), so the diamond opens downward from there: 10 to
  // the right it starts only at y 60, and 52 is above that.
  EXPECT_FALSE(o->hitTestPoint(60, 52, true));
  EXPECT_TRUE(o->hitTestPoint(50, 60, true));
  EXPECT_FALSE(o->hitTestPoint(0, 0));
  EXPECT_FALSE(std::make_shared<MovieClip>()->hitTestPoint(0, 0));  // nothing drawn
}

TEST_F(DisplayTree, DynamicPropertiesAndFilters) {
  auto o = box(0, 0, 1, 1);
  EXPECT_TRUE(o->prop("clicked").isUndefined());
  o->setProp("clicked", 3);
  EXPECT_EQ(o->prop("clicked").toInt(), 3);
  GlowFilter glow;
  glow.color = 0xFFFF00;
  glow.blurX = glow.blurY = 10;
  glow.inner = true;
  o->setFilters({glow});
  ASSERT_EQ(o->filters().size(), 1u);
  EXPECT_EQ(o->filters()[0].color, 0xFFFF00u);
  o->clearFilters();
  EXPECT_TRUE(o->filters().empty());
}

TEST_F(DisplayTree, TheDrawListHoldsVisibleObjectsWithWorldTransformAndAlpha) {
  auto outer = std::make_shared<MovieClip>();
  outer->setPosition(10, 0);
  outer->setAlpha(0.5);
  auto a = box(5, 0, 1, 1, "a");
  auto hidden = box(0, 0, 1, 1, "hidden");
  auto clear = box(0, 0, 1, 1, "clear");
  hidden->setVisible(false);
  clear->setAlpha(0);
  outer->addChild(a);
  outer->addChild(hidden);
  outer->addChild(clear);
  stage->addChild(outer);
  auto items = drawList(*stage);
  // The items are outer and a, the container before its child. The hidden box and the one with
  // alpha 0 get no item.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].object, a.get());
  // World values add up along the chain: x is 10 + 5, and alpha is 0.5 of the parent times the
  // child's own 1.
  EXPECT_DOUBLE_EQ(items[1].world.tx, 15);
  EXPECT_DOUBLE_EQ(items[1].alpha, 0.5);
  EXPECT_EQ(items[1].depth, 1);
  EXPECT_TRUE(static_cast<const MovieClip*>(items[1].object)->isBox());
}

// A strip sliding behind a window of its parent: what lies outside a clip rectangle is not
// drawn, wherever the strip has moved, and nested windows cut each other.
TEST_F(DisplayTree, ClipRectanglesCutTheDrawListInStageSpace) {
  auto window = std::make_shared<MovieClip>();
  window->setPosition(100, 50);
  auto strip = std::make_shared<MovieClip>();
  // On the stage this window covers x 100..400 and y 50..250.
  strip->setClipRect(Rect{0, 0, 300, 200});  // the window's space: it stays when the strip moves
  strip->setX(-300);                          // on its second page
  auto page1 = box(0, 0, 300, 200, "page1");
  auto page2 = box(300, 0, 300, 200, "page2");
  auto inner = std::make_shared<MovieClip>();
  inner->setPosition(500, 0);
  // Given in the strip's space, so it moves with the strip: 500 - 300 + 100 = 300 on the stage.
  inner->setClipRect(Rect{500, 0, 200, 100});
  auto deep = box(0, 0, 400, 400, "deep");
  inner->addChild(deep);
  // Exactly at the window's right edge: touching is not showing.
  auto beyond = box(600, 0, 50, 50, "beyond");
  strip->addChild(page1);
  strip->addChild(page2);
  strip->addChild(inner);
  strip->addChild(beyond);
  window->addChild(strip);
  stage->addChild(window);
  std::vector<std::string> drawn;
  // The clips window, strip and inner have items too but no name, so only boxes are collected.
  for (const DrawItem& item : drawList(*stage))
    if (!item.object->name().empty()) drawn.push_back(item.object->name());
  EXPECT_EQ(drawn, (std::vector<std::string>{"page2", "deep"}));
  for (const DrawItem& item : drawList(*stage)) {
    if (item.object->name() != "deep") continue;
    ASSERT_TRUE(item.clip);
    // The inner window (300..500, 50..150 on the stage) cut by the outer one (100..400).
    EXPECT_DOUBLE_EQ(item.clip->x, 300);
    EXPECT_DOUBLE_EQ(item.clip->y, 50);
    EXPECT_DOUBLE_EQ(item.clip->width, 100);
    EXPECT_DOUBLE_EQ(item.clip->height, 100);
  }
  strip->setClipRect(std::nullopt);
  // Without the strip's clip all seven objects are listed: three clips and four boxes. The clip on
  // inner still holds but hides nothing here.
  EXPECT_EQ(drawList(*stage).size(), 7u);
}

// A handler of the child's added/removed event may drop the container's last owner: the
// container stays alive until the call that fired the event has finished with it.
TEST_F(DisplayTree, AContainerOutlivesHandlersThatDropItsLastOwner) {
  struct Case {
    const char* what;
    std::string_view event;
    std::function<void(DisplayObjectContainer&, const DisplayObjectPtr&)> act;
  };
  const Case cases[] = {
      {"removeFromParent", EventType::Removed,
       [](DisplayObjectContainer&, const DisplayObjectPtr& c) { c->removeFromParent(); }},
      {"removeChildren", EventType::Removed,
       [](DisplayObjectContainer& p, const DisplayObjectPtr&) { p.removeChildren(); }},
      {"addChild", EventType::Added,
       [](DisplayObjectContainer& p, const DisplayObjectPtr& c) { p.addChild(c); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto parent = std::make_shared<MovieClip>();
    auto child = box(0, 0, 10, 10, "c");
    // The removal cases need the child in place first; for the added event, the call under test
    // puts it there.
    if (c.event == EventType::Removed) parent->addChild(child);
    stage->addChild(parent);
    std::weak_ptr<DisplayObject> weak = parent;
    DisplayObjectContainer* raw = parent.get();
    parent.reset();  // only the stage owns it now
    // The handler captures a plain pointer: a shared one, kept by the child's listener, would
    // itself own the container and weak would never expire.
    child->addEventListener(c.event, this, "drop", [raw](Event&) { raw->removeFromParent(); });
    // The event fires partway through this call, and the handler takes the container off the stage
    // while the call is still working on it.
    c.act(*raw, child);
    EXPECT_TRUE(weak.expired());
    // In the addChild case the child had just gained this parent; the parent's end clears the link
    // again.
    EXPECT_EQ(child->parent(), nullptr);
    // raw points to a freed clip by now, so the listener must go before another event of the child
    // could run it.
    child->removeListenersOf(this);
  }
}

}  // namespace
}  // namespace quorlin
