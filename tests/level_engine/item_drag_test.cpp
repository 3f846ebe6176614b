// The drag on a bare engine: the drop rules a released item meets, at their bounds: a row's
// target only at the row's label and under the item, a stackable item leaving the bag with its
// last one, a multi-drop done at its last place, and a slot drop filling one slot or all it
// touches.
#include "level_engine/item_drag.h"

#include <gtest/gtest.h>

#include "level_engine/engine_with_tables.h"
#include "level_engine/clip_helpers.h"

namespace quorlin::testing {
namespace {

using V = Vgamecontainer;

const char* const kMovie = R"({"symbols":[
  {"class":"Target","bounds":[0,0,100,100],"frames":4,"labels":{"a1":1,"a2":3}},
  {"class":"Dot","bounds":[0,0,10,10]},
  {"class":"Item","bounds":[0,0,40,40],"frames":20,"children":[{"symbol":"Dot","name":"mj","x":15,"y":15}]},
  {"class":"Panel","bounds":[0,0,400,300],"frames":8,"labels":{"a4":4}}]})";

struct ItemDragTest : ::testing::Test {
  MoviePtr movie = movieFrom(kMovie);
  std::shared_ptr<EngineWithTables> level = engineWithTables({"puzzle1", "puzzle2", "puzzle3", "puzzle10"});
  ItemDrag drag{*level};
  // The item of bag slot 3, released at (x, y) of the stage clip.
  MovieClipPtr item = placeClip(level->gameMc, movie, "Item", "i3");

  void release(int kind, double x, double y) {
    item->setPosition(x, y);
    drag.hmc = item;
    drag.CFrameL = kind;
  }
  // Panel a4 shown, its content a clip of `symbol` at the panel's corner.
  MovieClipPtr panelContent(std::string_view symbol) {
    auto panell = placeClip(level->gameMc, movie, "Panel", "panell");
    panell->gotoAndStop("a4");
    auto holder = std::make_shared<MovieClip>();
    holder->setName("n4");
    panell->addChild(holder);
    return placeClip(holder, movie, symbol, "mc4");
  }
  bool inputOn() const { return level->gameMc->mouseChildren(); }
};

TEST_F(ItemDragTest, ARowAppliesOnlyWhileItsTargetStandsAtItsLabelUnderTheItemOfItsKind) {
  struct Case {
    int frame;  // the target's frame: label "a1" spans frames 1 and 2, "a2" starts at 3
    double x;   // where the item is released; the target spans 200 to 300
    int kind;
    bool applies;
  } cases[] = {{1, 230, 5, true}, {2, 230, 5, true}, {3, 230, 5, false},
               {1, 100, 5, false}, {1, 230, 6, false}, {1, 161, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "frame " << c.frame << " x " << c.x << " kind " << c.kind);
    auto engine = engineWithTables({"puzzle1"});
    ItemDrag part{*engine};
    auto door = placeClip(engine->gameMc, movie, "Target", "door", 200, 0);
    door->gotoAndStop(c.frame);
    auto held = placeClip(engine->gameMc, movie, "Item", "i3", c.x, 20);
    part.hmc = held;
    part.CFrameL = c.kind;
    const V::DropRow row{"", "", "door", "a1", 5, "puzzle1", "", {}, {}};
    EXPECT_EQ(part.objectHitFunction(row), c.applies);
    EXPECT_EQ(engine->counter("puzzle1"), c.applies ? 1 : 0);
    EXPECT_EQ(door->isPlaying(), c.applies);
    EXPECT_EQ(engine->gameMc->mouseChildren(), !c.applies);
  }
}

TEST_F(ItemDragTest, AFixedValueRowSetsItsValueAndLeavesTheTargetToItsFollowUp) {
  auto door = placeClip(level->gameMc, movie, "Target", "door", 0, 0);
  int followUps = 0;
  V::DropRow row{"", "", "door", "a1", 5, "puzzle1", "", {}, [&] { ++followUps; }};
  row.value = 3;
  row.playsOn = false;
  release(5, 20, 20);
  ASSERT_TRUE(drag.objectHitFunction(row));
  EXPECT_EQ(level->counter("puzzle1"), 3);
  EXPECT_FALSE(door->isPlaying());
  EXPECT_EQ(followUps, 1);
}

TEST_F(ItemDragTest, AStackableItemLeavesTheBagOnlyWithItsLastOne) {
  placeClip(level->gameMc, movie, "Target", "door", 0, 0);
  level->stacks = {{5, &V::Gobj1, "Gobj1"}};
  level->Gobj1 = 2;
  const V::DropRow row{"", "", "door", "a1", 5, "puzzle1", "", {}, {}};
  release(5, 20, 20);
  ASSERT_TRUE(drag.objectHitFunction(row));
  EXPECT_EQ(level->Gobj1, 1);
  EXPECT_EQ(drag.invDisNo, 0);  // one is left: the item stays
  ASSERT_TRUE(drag.objectHitFunction(row));
  EXPECT_EQ(level->Gobj1, 0);
  EXPECT_EQ(drag.invDisNo, 5);
  EXPECT_EQ(level->counter("puzzle1"), 2);
}

TEST_F(ItemDragTest, AMultiDropIsDoneAtItsLastPlaceAndTakesEachPlaceOnce) {
  auto content = panelContent("Target");
  for (const char* p : {"p1", "p2", "p3"}) placeClip(content, movie, "Dot", p)->setVisible(false);
  const V::MultiDrop drop{"", "a4", "a1",
                          {{"p1", 11, "puzzle1"}, {"p2", 12, "puzzle2"}, {"p3", 13, "puzzle3"}},
                          {{{"puzzle1", "puzzle2", "puzzle3"}, {}}},
                          "puzzle10", ""};
  release(11, 20, 20);
  ASSERT_TRUE(drag.multiDrop(drop));
  EXPECT_TRUE(content->find("p1")->visible());
  EXPECT_FALSE(drag.multiDrop(drop));  // its place is taken
  release(12, 20, 20);
  ASSERT_TRUE(drag.multiDrop(drop));
  EXPECT_EQ(level->counter("puzzle10"), 0);
  EXPECT_EQ(content->currentLabel(), "a1");
  release(13, 20, 20);
  ASSERT_TRUE(drag.multiDrop(drop));
  EXPECT_EQ(level->counter("puzzle3"), 1);
  EXPECT_EQ(level->counter("puzzle10"), 1);
  EXPECT_EQ(content->currentLabel(), "a2");
  EXPECT_FALSE(content->isPlaying());
}

TEST_F(ItemDragTest, AMultiDropRefusesAnItemOffTheContentOrAtAnotherStep) {
  auto content = panelContent("Target");
  const V::MultiDrop drop{"", "a4", "a1", {{"p1", 11, "puzzle1"}}, {{{"puzzle1"}, {}}}, "puzzle10", ""};
  release(11, 150, 20);  // beside the content
  EXPECT_FALSE(drag.multiDrop(drop));
  content->gotoAndStop("a2");
  release(11, 20, 20);
  EXPECT_FALSE(drag.multiDrop(drop));
  EXPECT_EQ(level->counter("puzzle1"), 0);
}

TEST_F(ItemDragTest, AStackableItemFillsEveryFreeSlotItTouchesOrOneWithOneSlotPerDrop) {
  for (bool onePerDrop : {false, true}) {
    SCOPED_TRACE(onePerDrop ? "one slot per drop" : "every slot it touches");
    auto engine = engineWithTables({"puzzle1", "puzzle2", "puzzle10"});
    ItemDrag part{*engine};
    auto panell = placeClip(engine->gameMc, movie, "Panel", "panell");
    panell->gotoAndStop("a4");
    auto holder = std::make_shared<MovieClip>();
    holder->setName("n4");
    panell->addChild(holder);
    auto content = placeClip(holder, movie, "Target", "mc4");
    auto s1 = placeClip(content, movie, "Target", "s1", 0, 0);
    auto s2 = placeClip(content, movie, "Target", "s2", 90, 0);
    engine->stacks = {{7, &V::Gobj2, "Gobj2"}};
    engine->Gobj2 = 2;
    engine->bag().placed[3] = true;
    V::SlotDrop drop{"", "a4", "a1", {{"s1", 7, "puzzle1"}, {"s2", 7, "puzzle2"}}, "puzzle10"};
    drop.oneSlotPerDrop = onePerDrop;
    // The item lies over the edge between the two slots.
    auto held = placeClip(engine->gameMc, movie, "Item", "i3", 80, 20);
    part.hmc = held;
    part.CFrameL = 7;
    ASSERT_TRUE(part.slotDrop(drop));
    EXPECT_EQ(engine->counter("puzzle1"), 1);
    EXPECT_EQ(engine->counter("puzzle2"), onePerDrop ? 0 : 1);
    EXPECT_EQ(engine->Gobj2, onePerDrop ? 1 : 0);
    EXPECT_EQ(engine->bag().placedAt(3), onePerDrop);  // the last piece takes the item out of the bag
    EXPECT_EQ(engine->counter("puzzle10"), onePerDrop ? 0 : 1);
    EXPECT_EQ(s2->isPlaying(), !onePerDrop);
  }
}

TEST_F(ItemDragTest, TheKeepOutZonesAreTheHudsFourHitClips) {
  level->mcGamePlayUI = std::make_shared<MovieClip>();
  level->gameMc->addChild(level->mcGamePlayUI);
  placeClip(level->mcGamePlayUI, movie, "Dot", "hit4", 500, 500);
  placeClip(level->mcGamePlayUI, movie, "Dot", "hit5", 0, 0);  // not a keep-out zone
  item->setPosition(0, 0);
  EXPECT_FALSE(drag.overKeepOut(*item));
  item->setPosition(480, 480);
  EXPECT_TRUE(drag.overKeepOut(*item));
}

}  // namespace
}  // namespace quorlin::testing
