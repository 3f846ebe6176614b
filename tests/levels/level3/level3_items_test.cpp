// Level 3's bag as the player handles it: a press on an item names it; the six openable items
// open their windows in place of whatever panel is open and carry the bag's marker, every other
// item is dragged; items nothing takes go back to their cells; a window gives its used item back
// behind the held ones, and a finished window closes by itself and takes its item away.
#include <string>

#include "levels/level3/level3_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct Level3Items : Level3Game {
  std::string nameShown() const {
    auto field = level->mcGamePlayUI->findAs<TextField>("txtobject_mc.txtObject");
    return field ? field->text() : "";
  }
  std::string nameTip(int slot) const {
    auto field = level->bag().cellClip(slot)->findAs<TextField>("txt_mc.txt_mc1.txtObject");
    return field ? field->text() : "";
  }
  std::string itemName(int kind) const { return level->levelText("txt" + std::to_string(70 + kind)); }
};

// Each openable item, pressed while a panel is open, names itself and opens its window in the
// panel's place, with the hint label dimmed and the item left in its cell; its name tip goes
// 500 ms later; closing the window leaves the room, not the panel.
TEST_F(Level3Items, AnOpenableItemOpensItsWindowInThePanelsPlace) {
  struct Case {
    int kind;
    const char* window;
  };
  for (const Case& c : {Case{4, "iner1"}, Case{11, "iner2"}, Case{9, "iner3"}, Case{12, "iner4"}, Case{17, "iner5"},
                        Case{14, "iner6"}}) {
    SCOPED_TRACE(c.window);
    start("main1", {{"invFrameHint", bag({c.kind, 19})}});
    openPanel(2);
    auto item = level->bag().itemClip(1);
    const double x = item->x(), y = item->y();
    g.tap(item);
    EXPECT_EQ(nameShown(), itemName(c.kind));
    EXPECT_FALSE(itemName(c.kind).empty());
    EXPECT_EQ(nameTip(1), itemName(c.kind));
    EXPECT_TRUE(at("panell")->visible());
    EXPECT_EQ(at("panell")->currentLabel(), c.window);
    EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
    EXPECT_EQ(item->x(), x);
    EXPECT_EQ(item->y(), y);
    EXPECT_TRUE(inBag(c.kind));
    g.wait(400);
    EXPECT_EQ(nameTip(1), itemName(c.kind)) << "before 500 ms";
    g.wait(150);
    EXPECT_EQ(nameTip(1), "") << "after 500 ms";
    g.tap(level->gameMc->find("panell.closeBtn"));
    g.wait(600);
    EXPECT_FALSE(at("panell")->visible());
    EXPECT_EQ(level->sceneLabel(), "main1");
    g.releaseShell();
  }
}

// The bag's marker stands on exactly the cells that hold an openable item.
TEST_F(Level3Items, TheMarkerShowsOnlyOnTheOpenableItems) {
  const int kinds[] = {3, 4, 9, 11, 12, 14, 17, 19, 8, 22, 24, 13};
  start("main1", {{"invFrameHint", bag({3, 4, 9, 11, 12, 14, 17, 19, 8, 22, 24, 13})}});
  for (int slot = 1; slot <= 12; ++slot) {
    const int kind = kinds[slot - 1];
    SCOPED_TRACE("kind " + std::to_string(kind));
    ASSERT_EQ(level->bag().slotKind(slot), kind);
    auto marker = level->bag().cellClip(slot)->find("mc");
    ASSERT_TRUE(marker);
    const bool openable = kind == 4 || kind == 9 || kind == 11 || kind == 12 || kind == 14 || kind == 17;
    EXPECT_EQ(marker->visible(), openable);
  }
}

// The items nothing in level 3 takes stay in their cells wherever they are dropped.
TEST_F(Level3Items, ItemsNothingTakesGoBackToTheirCells) {
  for (int kind : {22, 24, 26, 27, 28}) {
    SCOPED_TRACE(kind);
    start("main1", {{"invFrameHint", bag({kind, 19})}});
    openPanel(1);
    dragFromBag(1, "panell.n1.mc1.mc1a");
    g.wait(300);
    EXPECT_EQ(level->bag().slotKind(1), kind);
    EXPECT_EQ(record("puzzle1"), 0);
    EXPECT_TRUE(level->gameMc->mouseChildren());
    g.releaseShell();
  }
}

// The locked case, opened with the blade placed and the window panel not yet done, hands the
// blade back behind the held items.
TEST_F(Level3Items, TheCaseGivesTheBladeBackBehindTheHeldItems) {
  start("main3", {{"puzzle1c", Value(1)},
                  {"dynamicgame", Value(true)},
                  {"puzzle18", Value(1)},
                  {"ipuzzle5", Value(1)},
                  {"puzzle17c", Value(1)},
                  {"invFrameHint", bag({17, 3})}});
  EXPECT_FALSE(inBag(8));
  g.tap(level->bag().itemClip(1));
  g.wait(300);
  ASSERT_EQ(at("panell")->currentLabel(), "iner5");
  EXPECT_EQ(level->bag().slotKind(3), 8);
  EXPECT_EQ(level->bag().slotKind(1), 17);
}

// The rusty tin's spring taken: the window closes by itself and the tin leaves the bag at once.
TEST_F(Level3Items, TheTinClosesAndLeavesOnceItsSpringIsTaken) {
  start("main1", {{"puzzle1a", Value(1)}, {"ipuzzle1", Value(2)}, {"invFrameHint", bag({4, 19})}});
  g.tap(level->bag().itemClip(1));
  g.wait(300);
  ASSERT_EQ(at("panell")->currentLabel(), "iner1");
  g.tap(at("panell.mc.obj5"));
  g.wait(2000);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_FALSE(inBag(4));
  EXPECT_EQ(level->bag().slotKind(1), 5);
  EXPECT_EQ(record("ipuzzle1"), 4);
}

// Where one view offers two items at once, each waits in its own pick-up slot: both are taken
// one after the other, with no reopening between.
TEST_F(Level3Items, TwoItemsOfferedTogetherAreBothTaken) {
  struct Case {
    const char* room;
    RecordKeys keys;
    int panel;   // 0: the room itself; -1: the window of the item in slot 1
    const char* first;
    const char* second;
    int kinds[2];
  };
  const Case cases[] = {
      {"main2", {{"puzzle1c", Value(1)}, {"puzzle13", Value(1)}}, 13, "panell.n13.mc13.mc13a.obj11",
       "panell.n13.mc13.mc13a.obj12", {11, 12}},
      {"main3", {{"puzzle1c", Value(1)}, {"ipuzzle6", Value(1)}, {"invFrameHint", bag({14})}}, -1, "panell.mc.obj15",
       "panell.mc.obj16", {15, 16}},
      {"main3", {{"puzzle1c", Value(1)}, {"dynamicgame", Value(true)}, {"puzzle7", Value(2)}}, 0, "obj17", "obj18",
       {17, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    RecordKeys keys = c.keys;
    keys.push_back({"puzzle17c", Value(1)});
    start(c.room, keys);
    if (c.panel > 0) openPanel(c.panel);
    if (c.panel < 0) {
      g.tap(level->bag().itemClip(1));
      g.wait(1000);
    }
    ASSERT_TRUE(at(c.first) && at(c.first)->visible());
    ASSERT_TRUE(at(c.second) && at(c.second)->visible());
    g.tap(at(c.first));
    g.wait(2500);
    EXPECT_TRUE(inBag(c.kinds[0]));
    ASSERT_TRUE(at(c.second)->visible());
    g.tap(at(c.second));
    g.wait(2500);
    EXPECT_TRUE(inBag(c.kinds[1]));
    g.releaseShell();
  }
}

// The old bell alone in the bag at a start, in slot 1; the next item taken comes first and moves
// the bell to slot 2.
TEST_F(Level3Items, ATakenItemComesFirstAndMovesTheBellOn) {
  start("main1", {{"invFrameHint", bag({})}});
  EXPECT_EQ(level->bag().slotKind(1), 19);
  EXPECT_FALSE(level->bag().placedAt(2));
  g.tap(at("obj4"));
  g.wait(2000);
  EXPECT_EQ(level->bag().slotKind(1), 4);
  EXPECT_EQ(level->bag().slotKind(2), 19);
  EXPECT_EQ(record("puzzle1a"), 1);
}

// Any other item, pressed, is named and follows the pointer; let go over nothing, it goes back
// to its cell and its names go.
TEST_F(Level3Items, AnyOtherItemIsDraggedAndNamedWhileHeld) {
  start("main1", {{"invFrameHint", bag({3, 19})}});
  auto item = level->bag().itemClip(1);
  const double x = item->x(), y = item->y();
  const Point p = centre(*item, *g.stage);
  g.stage->pointerDown(p.x, p.y);
  EXPECT_EQ(nameShown(), itemName(3));
  EXPECT_EQ(nameTip(1), itemName(3));
  g.stage->pointerMove(p.x + 200, p.y - 300);
  g.wait(50);
  EXPECT_NE(item->y(), y) << "the item follows the pointer";
  EXPECT_FALSE(at("panell")->visible());
  g.stage->pointerUp(p.x + 200, p.y - 300);
  g.wait(50);
  EXPECT_EQ(item->x(), x);
  EXPECT_EQ(item->y(), y);
  EXPECT_EQ(nameTip(1), "");
  EXPECT_FALSE(level->mcGamePlayUI->find("txtobject_mc")->visible());
  EXPECT_EQ(level->bag().slotKind(1), 3);
}

}  // namespace
}  // namespace quorlin::testing
