// The inventory on the test level: pick-ups flying into slot 1 of the bag and its saved list,
// the bar's removals and gifts, stacked items, the item window of the pouch, drags onto the drop
// table and into the keep-out zones, click steps and the code lock.
#include <gtest/gtest.h>

#include <algorithm>

#include "level_engine/level_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct Inventory : StartedLevel {
  MovieClipPtr clip(std::string_view path) const { return level->gameMc->findAs<MovieClip>(path); }
  MovieClipPtr slot(int k) const { return level->bag().itemClip(k); }
  // The kinds the bag shows, from slot 1 to the end of the run.
  std::vector<int> bag() const {
    std::vector<int> kinds;
    for (int k = 1; level->bag().placedAt(k); ++k) kinds.push_back(slot(k)->currentFrame());
    return kinds;
  }
  std::vector<int> savedList() const {
    std::vector<int> kinds;
    Value list = level->sharedobj.data->get("invFrameHint");
    if (!list.isArray()) return kinds;
    for (const Value& v : list.asArray()->dense) kinds.push_back(v.toInt());
    return kinds;
  }
  bool inputOn() const { return level->gameMc->mouseChildren(); }
  // Taps a room's pick-up and lets the flight land.
  void take(std::string_view path) {
    g.tap(level->gameMc->find(path));
    g.wait(1000);
  }
  void room(const char* name) { g.tap(level->gameMc->find(name)); }
  // Presses on slot k's item, moves to the object and releases there.
  void drag(int k, const DisplayObject& onto) {
    Point from = centre(*slot(k), *g.stage), to = centre(onto, *g.stage);
    g.stage->pointerDown(from.x, from.y);
    g.stage->pointerMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    g.stage->pointerMove(to.x, to.y);
    g.stage->pointerUp(to.x, to.y);
  }
};

TEST_F(Inventory, AFreshLevelShowsAnEmptyBarAtItsStart) {
  for (int k = 1; k <= Vgamecontainer::kInventorySlots; ++k) {
    ASSERT_TRUE(slot(k));
    EXPECT_FALSE(level->bag().placedAt(k));
    EXPECT_FALSE(slot(k)->visible());
    EXPECT_EQ(slot(k)->currentFrame(), 49);
    EXPECT_EQ(level->bag().cellClip(k)->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(slot(k)->x(), -16 + 95.0 * k);
  }
  EXPECT_TRUE(savedList().empty());
}

TEST_F(Inventory, APickUpFliesIntoSlotOneAndPushesTheOthersOn) {
  auto key = clip("key1");
  g.tap(key);
  EXPECT_FALSE(key->visible());
  EXPECT_FALSE(inputOn());
  EXPECT_TRUE(clip("ss")->visible());
  g.wait(150);  // the hold at the show point, with the item's name
  EXPECT_EQ(level->tweenbox->findAs<TextField>("txtObject1")->text(), "Brass key");
  g.wait(850);
  EXPECT_EQ(bag(), std::vector<int>{1});
  EXPECT_TRUE(slot(1)->visible());
  EXPECT_TRUE(inputOn());
  EXPECT_FALSE(clip("ss")->visible());
  EXPECT_EQ(level->counter("puzzle3"), 1);
  EXPECT_EQ(level->sharedobj.data->get("puzzle3").toInt(), 1);
  // The slot's record entry is a list: true, true, the kind and its name.
  ASSERT_TRUE(level->sharedobj.data->get("inven1").isArray());
  EXPECT_EQ(level->sharedobj.data->get("inven1").toString(), "true,true,1,i1");
  EXPECT_EQ(level->procount, 1);
  // The key's clip gives its item once.
  g.tap(key);
  g.wait(1000);
  EXPECT_EQ(bag(), std::vector<int>{1});

  take("pouch");
  EXPECT_EQ(bag(), (std::vector<int>{2, 1}));
  EXPECT_EQ(savedList(), (std::vector<int>{2, 1}));
  EXPECT_FALSE(slot(3)->visible());
  // The pouch opens a window: its cell carries the openable mark and its item its own look of
  // one to look into; the key's do not.
  EXPECT_TRUE(level->bag().cellClip(1)->find("mc")->visible());
  EXPECT_FALSE(level->bag().cellClip(2)->find("mc")->visible());
  EXPECT_TRUE(slot(1)->find("look")->visible());
  EXPECT_FALSE(slot(2)->find("look")->visible());
  EXPECT_FALSE(slot(3)->find("look")->visible());  // an empty slot
}

TEST_F(Inventory, ARoomPickUpGlowsAtThePressAndOnlyAViewsPickUpSoundsTheBag) {
  auto played = [this](std::string_view sound) {
    const auto& log = g.audio.log();
    return std::any_of(log.begin(), log.end(), [sound](const std::string& line) {
      return line.rfind("play " + std::string(sound) + " ", 0) == 0;
    });
  };
  g.tap(clip("key1"));
  EXPECT_TRUE(level->GlowObjMc->visible());
  EXPECT_TRUE(played("Mobjnappear"));
  g.wait(200);
  EXPECT_FALSE(level->GlowObjMc->visible());
  g.wait(800);
  EXPECT_TRUE(played("Mitemcollect"));
  EXPECT_FALSE(played("Minventory"));
  take("pouch");
  g.tap(slot(1));
  take("panell.mc.gem");
  EXPECT_TRUE(played("Minventory"));
}

// What a press adds by the pick-up slot a clip was armed in: the glow at the press point (not
// slot 5) and the bag's sound (slots 1 to 4 only); every slot then flies the item into the bag.
TEST_F(Inventory, EachPickUpSlotAddsItsOwnGlowAndSoundAtThePress) {
  struct SlotCase {
    int n;
    bool glow, sound;
  };
  const SlotCase cases[] = {{1, true, true},  {2, true, true},   {3, true, true},  {4, true, true}, {5, false, false},
                            {6, true, false}, {7, true, false}, {8, true, false}, {9, true, false}};
  for (const SlotCase& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.n));
    auto key = clip("key1");
    key->setVisible(true);
    level->setCounter("puzzle3", 0);
    level->pickups().object_takenfun(c.n, key, 1, "puzzle3", 0);
    g.audio.clearLog();
    level->GlowObjMc->setVisible(false);
    g.tap(key);
    EXPECT_FALSE(key->visible());
    EXPECT_EQ(level->GlowObjMc->visible(), c.glow);
    const auto& log = g.audio.log();
    EXPECT_EQ(std::any_of(log.begin(), log.end(),
                          [](const std::string& line) { return line.rfind("play Minventory ", 0) == 0; }),
              c.sound);
    g.wait(1000);
    EXPECT_EQ(level->counter("puzzle3"), 1);
    EXPECT_EQ(bag().front(), 1);
    EXPECT_TRUE(inputOn());
    level->bag().visiblefalse(1);
  }
}

TEST_F(Inventory, AFullBagTakesNothingAndTheItemStaysArmed) {
  for (int kind = 5; kind < 5 + Vgamecontainer::kInventorySlots; ++kind) level->bag().visibletrue(kind);
  ASSERT_EQ(bag().size(), 34u);
  level->bag().visibletrue(48);  // no slot to give it: nothing changes
  EXPECT_EQ(bag().back(), 38);
  auto key = clip("key1");
  g.tap(key);
  g.wait(1000);
  EXPECT_TRUE(key->visible());
  EXPECT_EQ(level->counter("puzzle3"), 0);
  EXPECT_EQ(bag().front(), 5);
  EXPECT_TRUE(inputOn());
  level->bag().visiblefalse(5);
  take("key1");
  EXPECT_EQ(bag().front(), 1);
}

TEST_F(Inventory, APickUpWhileTheBarIsScrolledBringsSlotOneBackIntoView) {
  level->bag().update(1);
  g.wait(600);
  auto container = clip("mcContent.mcContainer");
  EXPECT_LT(container->y(), -1000);
  take("key1");
  EXPECT_DOUBLE_EQ(container->y(), 0);
  EXPECT_DOUBLE_EQ(level->bag().scrollbar->position(), 0);
  // A scroll report while paused leaves the bar where it is.
  level->pausevar = true;
  level->bag().update(1);
  g.wait(600);
  EXPECT_DOUBLE_EQ(container->y(), 0);
}

// Beside the bag's buttons the HUD says which held items the bar shows, of how many, once they
// are more than its view of four slots holds; scrolled past them it says none are there.
TEST_F(Inventory, TheBagSaysWhichHeldItemsItShowsOnceTheyOutnumberItsView) {
  auto label = level->mcGamePlayUI->findAs<TextField>("bagView");
  ASSERT_TRUE(label);
  struct Case { int held; int views; const char* shown; };
  const Case cases[] = {
      {0, 0, ""},           {4, 0, ""},           {5, 0, "1-4 of 5"}, {5, 1, "5-5 of 5"},
      {8, 1, "5-8 of 8"},   {8, 2, "none of 8 here"}, {9, 2, "9-9 of 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + " held, " + std::to_string(c.views) + " views on");
    for (int kind = 1; kind <= c.held; ++kind) level->bag().visibletrue(kind);
    for (int v = 0; v < c.views; ++v) level->bag().scrollBag(1);
    EXPECT_EQ(label->text(), c.shown);
    for (int kind = 1; kind <= c.held; ++kind) level->bag().visiblefalse(kind);
    level->bag().scrollBag(-c.views);
  }
  // Using up an item says so at once.
  for (int kind = 1; kind <= 6; ++kind) level->bag().visibletrue(kind);
  EXPECT_EQ(label->text(), "1-4 of 6");
  level->bag().visiblefalse(3);
  EXPECT_EQ(label->text(), "1-4 of 5");
  level->bag().visiblefalse(4);
  EXPECT_EQ(label->text(), "");
}

TEST_F(Inventory, RemovingAndGivingKindsKeepsOneRunAndTheSavedList) {
  struct Case {
    std::vector<int> held;  // given in this order (each to the end of the run)
    int removed;
    std::vector<int> after;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, 2, {1, 3, 4}},  // a gap in the middle closes up
      {{1, 2, 3}, 3, {1, 2}},        // the last item leaves the others in place
      {{1, 2}, 7, {1, 2}},           // a kind not held changes nothing
  };
  for (const Case& c : cases) {
    for (int kind : c.held) level->bag().visibletrue(kind);
    level->bag().visiblefalse(c.removed);
    EXPECT_EQ(bag(), c.after);
    EXPECT_EQ(savedList(), c.after);
    EXPECT_FALSE(slot(static_cast<int>(c.after.size()) + 1)->visible());
    for (int kind : c.after) level->bag().visiblefalse(kind);
    EXPECT_TRUE(bag().empty());
  }
  // A kind already shown is not given twice; 33 held, one removed, 32 remain in order.
  level->bag().visibletrue(5);
  level->bag().visibletrue(5);
  EXPECT_EQ(bag(), std::vector<int>{5});
  level->bag().visiblefalse(5);
  std::vector<int> held;
  for (int kind = 1; kind <= 33; ++kind) {
    level->bag().visibletrue(kind);
    held.push_back(kind);
  }
  level->bag().visiblefalse(10);
  held.erase(held.begin() + 9);
  EXPECT_EQ(savedList(), held);
}

TEST_F(Inventory, ThePouchMovesItsMarkWhenTheBarClosesUp) {
  level->bag().visibletrue(1);
  level->bag().visibletrue(2);
  EXPECT_TRUE(level->bag().cellClip(2)->find("mc")->visible());
  level->bag().visiblefalse(1);
  EXPECT_TRUE(level->bag().cellClip(1)->find("mc")->visible());
  EXPECT_FALSE(level->bag().cellClip(2)->find("mc")->visible());
}

TEST(InventoryResume, TheBagAndItsRecordEntriesSurviveLeavingAndResuming) {
  ObjectPtr record;
  {
    LevelGame g;
    g.boot();
    TestLevel* level = g.startLevel();
    ASSERT_TRUE(level);
    g.tap(level->gameMc->find("key1"));
    g.wait(1000);
    g.tap(level->gameMc->find("pouch"));
    g.wait(1000);
    record = level->sharedobj.data;
  }
  ASSERT_TRUE(record);
  EXPECT_EQ(record->get("inven1").toString(), "true,true,2,i2");
  LevelGame g;
  g.putRecord(record);
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->bag().itemClip(1)->currentFrame(), 2);
  EXPECT_EQ(level->bag().itemClip(2)->currentFrame(), 1);
  EXPECT_TRUE(level->bag().placedAt(2));
  EXPECT_FALSE(level->bag().placedAt(3));
  EXPECT_FALSE(level->bag().itemClip(3)->visible());
  EXPECT_EQ(level->sharedobj.data->get("inven1").toString(), "true,true,2,i2");
  EXPECT_EQ(level->sharedobj.data->get("inven3").toString(), "");
  // The room offers only what was not taken.
  EXPECT_FALSE(level->gameMc->find("key1")->visible());
}

TEST(InventoryResume, DamagedEntriesOfTheSavedListArePassedOver) {
  LevelGame g;
  auto record = std::make_shared<Object>();
  record->set("saved", Value("saved"));
  record->set("labelname", Value("main2"));
  record->set("_Hardmode", Value(true));
  record->set("invFrameHint", Value(std::make_shared<Array>(Array{Value(5), Value(0), Value(49), Value("x"), Value(12)})));
  g.putRecord(record);
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->bag().itemClip(1)->currentFrame(), 5);
  EXPECT_EQ(level->bag().itemClip(2)->currentFrame(), 12);
  EXPECT_TRUE(level->bag().placedAt(2));
  EXPECT_FALSE(level->bag().placedAt(3));
}

TEST_F(Inventory, ADragWhosePointerLeavesTheStageLeavesTheItemWhereItRests) {
  take("key1");
  Point from = centre(*slot(1), *g.stage);
  g.stage->pointerDown(from.x, from.y);
  g.stage->pointerMove(from.x + 600, from.y + 480);
  const double restX = slot(1)->x(), restY = slot(1)->y();
  EXPECT_NE(restY, 46);
  g.stage->pointerLeave();
  EXPECT_FALSE(level->drag().clicked);
  EXPECT_DOUBLE_EQ(slot(1)->x(), restX);
  EXPECT_DOUBLE_EQ(slot(1)->y(), restY);
  // A release then does nothing, and further moves no longer carry the item.
  g.stage->pointerUp(from.x + 600, from.y + 480);
  g.stage->pointerMove(from.x, from.y);
  EXPECT_DOUBLE_EQ(slot(1)->y(), restY);
  EXPECT_EQ(bag(), std::vector<int>{1});
  // A new press on the resting item starts a new drag, whose release sends it home.
  Point again = centre(*slot(1), *g.stage);
  g.stage->pointerDown(again.x, again.y);
  EXPECT_TRUE(level->drag().clicked);
  g.stage->pointerUp(again.x, again.y);
  EXPECT_DOUBLE_EQ(slot(1)->y(), 46);
}

TEST_F(Inventory, AnItemLeftRestingGoesHomeOnceItTouchesAKeepOutZone) {
  take("key1");
  Point from = centre(*slot(1), *g.stage);
  g.stage->pointerDown(from.x, from.y);
  g.stage->pointerMove(from.x + 600, from.y + 480);
  g.stage->pointerLeave();
  ASSERT_NE(slot(1)->y(), 46);
  // The keep-out test still runs on the resting item: over a zone it goes home at the next frame.
  auto zone = level->mcGamePlayUI->find("hit1");
  ASSERT_TRUE(zone);
  Point z = slot(1)->parent()->globalToLocal(centre(*zone, *g.stage));
  slot(1)->setPosition(z.x, z.y);
  g.wait(100);
  EXPECT_DOUBLE_EQ(slot(1)->y(), 46);
}

TEST_F(Inventory, APauseInTheMiddleOfADragSendsTheItemHomeAndTheNextReleaseUsesNothing) {
  take("key1");
  auto chest = clip("chest");
  Point from = centre(*slot(1), *g.stage), to = centre(*chest, *g.stage);
  g.stage->pointerDown(from.x, from.y);
  g.stage->pointerMove(to.x, to.y);
  level->removel();
  EXPECT_FALSE(level->drag().clicked);
  EXPECT_DOUBLE_EQ(slot(1)->y(), 46);
  level->rearm();
  g.stage->pointerUp(to.x, to.y);
  EXPECT_EQ(level->counter("puzzle4"), 0);
  EXPECT_EQ(bag(), std::vector<int>{1});
}

TEST_F(Inventory, ASecondItemOfAStackableKindRaisesTheCountOnItsSlot) {
  room("main2");
  take("coinA");
  EXPECT_EQ(bag(), std::vector<int>{4});
  EXPECT_EQ(level->Gobj1, 1);
  EXPECT_EQ(slot(1)->findAs<TextField>("txt")->text(), "1");
  take("coinB");
  EXPECT_EQ(bag(), std::vector<int>{4});
  EXPECT_EQ(savedList(), std::vector<int>{4});
  EXPECT_EQ(level->Gobj1, 2);
  EXPECT_EQ(level->sharedobj.data->get("Gobj1").toInt(), 2);
  EXPECT_EQ(level->counter("puzzle10"), 1);
  EXPECT_EQ(slot(1)->findAs<TextField>("txt")->text(), "2");
  EXPECT_TRUE(inputOn());
}

TEST_F(Inventory, AStackedItemIsUsedOneAtATimeAndLeavesTheBagWithItsLast) {
  room("main2");
  take("coinA");
  take("coinB");
  auto clue = clip("clue");
  for (int step = 0; step < 2; ++step) {
    g.tap(clue);
    g.wait(100);
  }
  ASSERT_EQ(clue->currentLabel(), "a3");
  drag(1, *clue);
  EXPECT_EQ(level->Gobj1, 1);
  EXPECT_EQ(level->sharedobj.data->get("Gobj1").toInt(), 1);
  EXPECT_EQ(bag(), std::vector<int>{4});
  EXPECT_EQ(slot(1)->findAs<TextField>("txt")->text(), "1");
  EXPECT_TRUE(slot(1)->find("txt")->visible());
  EXPECT_EQ(level->counter("puzzle2"), 1);
  level->enabletrue();
  drag(1, *clue);
  EXPECT_EQ(level->Gobj1, 0);
  EXPECT_TRUE(bag().empty());
  EXPECT_EQ(level->counter("puzzle2"), 2);
}

TEST_F(Inventory, ThePouchOpensItsWindowWhichClosesKeepingItsStepAndEndsWithTheGem) {
  take("pouch");
  auto panell = clip("panell");
  g.tap(slot(1));
  EXPECT_TRUE(panell->visible());
  EXPECT_EQ(panell->currentLabel(), "iner1");
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(slot(1)->x(), -16 + 95.0);
  g.tap(clip("panell.closeBtn"));
  EXPECT_FALSE(panell->visible());
  EXPECT_EQ(level->counter("ipuzzle1"), 0);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1);
  g.tap(slot(1));
  ASSERT_EQ(panell->currentLabel(), "iner1");
  take("panell.mc.gem");
  EXPECT_FALSE(panell->visible());
  EXPECT_EQ(level->counter("ipuzzle1"), 2);
  EXPECT_EQ(level->sharedobj.data->get("ipuzzle1").toInt(), 2);
  EXPECT_EQ(bag(), std::vector<int>{3});
  EXPECT_TRUE(inputOn());
}

// The HUD's plate and the item's cell's bubble name a pressed item, one that is dragged and one
// whose window opens alike; the bubble goes once the pointer leaves the item.
TEST_F(Inventory, APressNamesItsItemOnThePlateAndInItsBubble) {
  take("pouch");
  take("key1");
  ASSERT_EQ(bag(), (std::vector<int>{1, 2}));
  auto plate = level->mcGamePlayUI->findAs<MovieClip>("txtobject_mc");
  auto bubble = [this](int k) { return level->bag().cellClip(k)->findAs<MovieClip>("txt_mc"); };
  auto bubbleText = [this](int k) {
    return level->bag().cellClip(k)->findAs<TextField>("txt_mc.txt_mc1.txtObject")->text();
  };
  auto named = [&](int k) {
    return plate->visible() && plate->findAs<TextField>("txtObject")->text() == level->texts().itemName(slot(k)->currentFrame());
  };

  g.tap(slot(2));
  ASSERT_EQ(clip("panell")->currentLabel(), "iner1");
  EXPECT_TRUE(named(2));
  EXPECT_EQ(bubble(2)->currentFrame(), 2);
  EXPECT_EQ(bubbleText(2), level->texts().itemName(slot(2)->currentFrame()));
  g.tap(clip("panell.closeBtn"));
  EXPECT_EQ(bubble(2)->currentFrame(), 1);

  Point from = centre(*slot(1), *g.stage);
  g.stage->pointerDown(from.x, from.y);
  EXPECT_TRUE(named(1));
  EXPECT_EQ(bubble(1)->currentFrame(), 2);
  EXPECT_EQ(bubbleText(1), level->texts().itemName(1));
  g.stage->pointerUp(from.x, from.y);
  EXPECT_FALSE(plate->visible());
  EXPECT_EQ(bubbleText(1), "");
}

// Of two items of one kind, a drop uses the one dropped: the other stays for a later step.
TEST(InventoryResume, ADropWithTwoItemsOfItsKindUsesOneOfThem) {
  LevelGame g;
  auto record = std::make_shared<Object>();
  record->set("saved", Value("saved"));
  record->set("labelname", Value("main1"));
  record->set("_Hardmode", Value(true));
  record->set("invFrameHint", Value(std::make_shared<Array>(Array{Value(1), Value(1)})));
  g.putRecord(record);
  g.boot();
  TestLevel* level = g.startLevel();
  ASSERT_TRUE(level);
  ASSERT_TRUE(level->bag().placedAt(2));
  auto slot = level->bag().itemClip(1);
  auto chest = level->gameMc->find("chest");
  Point from = centre(*slot, *g.stage), to = centre(*chest, *g.stage);
  g.stage->pointerDown(from.x, from.y);
  g.stage->pointerMove(to.x, to.y);
  g.stage->pointerUp(to.x, to.y);
  EXPECT_EQ(level->counter("puzzle4"), 1);
  EXPECT_TRUE(level->bag().placedAt(1));
  EXPECT_EQ(level->bag().slotKind(1), 1);
  EXPECT_FALSE(level->bag().placedAt(2));
  Value saved = level->sharedobj.data->get("invFrameHint");
  ASSERT_TRUE(saved.isArray());
  EXPECT_EQ(saved.asArray()->length(), 1u);
}

TEST_F(Inventory, TheKeyDraggedOntoTheChestOpensItAndAnythingElseGoesHome) {
  room("main2");
  take("coinA");
  room("main1");
  take("key1");
  ASSERT_EQ(bag(), (std::vector<int>{1, 4}));
  auto chest = clip("chest");
  // The coin is no key: it goes home and nothing changes.
  drag(2, *chest);
  EXPECT_DOUBLE_EQ(slot(2)->x(), -16 + 95.0 * 2);
  EXPECT_EQ(bag(), (std::vector<int>{1, 4}));
  EXPECT_EQ(level->counter("puzzle4"), 0);
  // The key released away from the chest goes home too.
  drag(1, *clip("main2"));
  EXPECT_EQ(bag(), (std::vector<int>{1, 4}));
  EXPECT_DOUBLE_EQ(slot(1)->y(), 46);
  // On the chest it is used up.
  int progress = level->procount;
  drag(1, *chest);
  EXPECT_EQ(level->counter("puzzle4"), 1);
  EXPECT_EQ(level->sharedobj.data->get("puzzle4").toInt(), 1);
  EXPECT_EQ(bag(), std::vector<int>{4});
  EXPECT_EQ(savedList(), std::vector<int>{4});
  EXPECT_EQ(level->procount, progress + 1);
  EXPECT_FALSE(inputOn());
  EXPECT_DOUBLE_EQ(slot(1)->x(), -16 + 95.0);
  g.wait(100);
  EXPECT_EQ(chest->currentLabel(), "a2");
  EXPECT_TRUE(inputOn());
}

TEST_F(Inventory, AnItemDraggedIntoAKeepOutZoneGoesHomeAtOnce) {
  take("key1");
  auto zone = level->mcGamePlayUI->find("hit1");
  Point from = centre(*slot(1), *g.stage), to = centre(*zone, *g.stage);
  g.stage->pointerDown(from.x, from.y);
  g.stage->pointerMove(to.x, to.y);
  EXPECT_TRUE(level->drag().clicked);
  g.wait(100);
  EXPECT_FALSE(level->drag().clicked);
  EXPECT_DOUBLE_EQ(slot(1)->x(), -16 + 95.0);
  EXPECT_DOUBLE_EQ(slot(1)->y(), 46);
  g.stage->pointerUp(to.x, to.y);
  EXPECT_EQ(bag(), std::vector<int>{1});
}

// A stacked item's count, hidden while it is dragged, comes back with it when a keep-out zone
// sends it home.
TEST_F(Inventory, AStackedItemSentHomeByAKeepOutZoneShowsItsCountAgain) {
  room("main2");
  take("coinA");
  take("coinB");
  ASSERT_EQ(bag(), std::vector<int>{4});
  auto count = slot(1)->find("txt");
  ASSERT_TRUE(count);
  ASSERT_TRUE(count->visible());
  auto zone = level->mcGamePlayUI->find("hit1");
  Point from = centre(*slot(1), *g.stage), to = centre(*zone, *g.stage);
  g.stage->pointerDown(from.x, from.y);
  g.stage->pointerMove(from.x + 5, from.y - 40);
  EXPECT_FALSE(count->visible()) << "hidden while dragged";
  g.stage->pointerMove(to.x, to.y);
  g.wait(100);
  EXPECT_FALSE(level->drag().clicked);
  EXPECT_TRUE(count->visible());
  g.stage->pointerUp(to.x, to.y);
}

TEST_F(Inventory, TheCluesClickStepsCountOnceEachAndInOrder) {
  room("main2");
  auto clue = clip("clue");
  g.tap(clue);
  g.tap(clue);  // input is off and the step disarmed: this press counts for nothing
  EXPECT_EQ(level->counter("puzzle7"), 1);
  EXPECT_FALSE(inputOn());
  g.wait(100);
  EXPECT_EQ(clue->currentLabel(), "a2");
  EXPECT_TRUE(inputOn());
  g.tap(clue);
  g.wait(100);
  EXPECT_EQ(level->counter("puzzle7"), 2);
  EXPECT_EQ(level->sharedobj.data->get("puzzle7").toInt(), 2);
  EXPECT_EQ(clue->currentLabel(), "a3");
  g.tap(clue);
  g.wait(100);
  EXPECT_EQ(level->counter("puzzle7"), 2);
}

struct CodeLock : Inventory {
  MovieClipPtr lock() const { return clip("panell.n4.mc4"); }
  // Turns dial k to frame f through its button.
  void dial(int k, int f) {
    for (int press = 0; press < 4 && lock()->findAs<MovieClip>("a" + std::to_string(k))->currentFrame() != f; ++press)
      g.tap(lock()->find("n" + std::to_string(k)));
    ASSERT_EQ(lock()->findAs<MovieClip>("a" + std::to_string(k))->currentFrame(), f);
  }
  void setUp() {
    room("main2");
    g.tap(clip("mov6"));
    ASSERT_EQ(clip("panell")->currentLabel(), "a4");
  }
};

TEST_F(CodeLock, AWrongCodeShowsTheMessageAndTheRightOneWaitsForTheClue) {
  setUp();
  auto first = lock()->findAs<MovieClip>("a1");
  for (int press = 0; press < 4; ++press) g.tap(lock()->find("n1"));
  EXPECT_EQ(first->currentFrame(), 1);  // from its last symbol back to the first
  dial(1, 2);
  dial(2, 3);
  dial(3, 3);
  g.tap(lock()->find("lock1"));
  EXPECT_TRUE(clip("Mtxt")->visible());
  EXPECT_EQ(level->counter("puzzle8"), 0);
  EXPECT_EQ(first->currentFrame(), 2);
  g.wait(3100);
  EXPECT_FALSE(clip("Mtxt")->visible());
  // Right, but the clue is not seen: nothing at all.
  dial(3, 4);
  g.tap(lock()->find("lock1"));
  EXPECT_FALSE(clip("Mtxt")->visible());
  EXPECT_EQ(level->counter("puzzle8"), 0);
  EXPECT_EQ(lock()->findAs<MovieClip>("lock1")->currentFrame(), 1);
}

TEST_F(CodeLock, TheRightCodeWithTheClueSeenOpensTheLock) {
  room("main2");
  g.tap(clip("clue"));
  g.wait(100);
  ASSERT_EQ(level->counter("puzzle7"), 1);
  g.tap(clip("mov6"));
  dial(1, 2);
  dial(2, 3);
  dial(3, 4);
  int progress = level->procount;
  g.tap(lock()->find("lock1"));
  EXPECT_EQ(level->counter("puzzle8"), 1);
  EXPECT_EQ(level->sharedobj.data->get("puzzle8").toInt(), 1);
  EXPECT_EQ(level->procount, progress + 1);
  EXPECT_EQ(lock()->findAs<MovieClip>("lock1")->currentFrame(), 2);
  EXPECT_FALSE(inputOn());
  EXPECT_EQ(lock()->currentLabel(), "a1");
  g.wait(600);
  EXPECT_EQ(lock()->currentLabel(), "a2");
  EXPECT_TRUE(inputOn());
}

TEST_F(CodeLock, AManyPlaceTargetTakesEachItemOnceAndIsDoneByEitherOfItsRules) {
  setUp();
  for (int kind : {11, 12, 13}) level->bag().visibletrue(kind);
  using V = Vgamecontainer;
  const V::MultiDrop drop{"", "a4", "a1",
                          {{"a1", 11, "puzzle1"}, {"a2", 12, "puzzle2"}, {"a3", 13, "puzzle9"}},
                          {{{"puzzle1", "puzzle2", "puzzle9"}, {}}, {{"puzzle1", "puzzle9"}, {"puzzle2"}}},
                          "puzzle10", ""};
  // Releases the held item of that kind over the lock's content.
  auto release = [&](int kind) {
    int k = level->bag().checkGroupplace(kind);
    if (k == 0) return false;
    auto item = slot(k);
    Point at = item->parent()->globalToLocal(centre(*lock(), *g.stage));
    item->setPosition(at.x, at.y);
    level->drag().hmc = item;
    level->drag().CFrameL = kind;
    return level->drag().multiDrop(drop);
  };
  lock()->find("a1")->setVisible(false);
  EXPECT_TRUE(release(11));
  EXPECT_EQ(level->counter("puzzle1"), 1);
  EXPECT_TRUE(lock()->find("a1")->visible());
  EXPECT_EQ(bag(), (std::vector<int>{12, 13}));
  EXPECT_EQ(lock()->currentLabel(), "a1");
  EXPECT_FALSE(release(11));  // taken once
  EXPECT_TRUE(release(13));
  // The second rule holds without item 12, and fills its place.
  EXPECT_EQ(level->counter("puzzle2"), 1);
  EXPECT_EQ(level->counter("puzzle10"), 1);
  EXPECT_EQ(level->sharedobj.data->get("puzzle10").toInt(), 1);
  EXPECT_EQ(lock()->currentLabel(), "a2");
  EXPECT_EQ(bag(), std::vector<int>{12});
}

TEST_F(CodeLock, ASlotRuleWaitsForItsNeedFillsASlotOfTheKindAndIsDoneWhenAllAre) {
  setUp();
  for (int kind : {11, 12}) level->bag().visibletrue(kind);
  using V = Vgamecontainer;
  V::SlotDrop drop{"", "a4", "a1", {{"a1", 11, "puzzle1"}, {"a2", 12, "puzzle2"}}, "puzzle10", "puzzle9", 1, false};
  // Releases the held item of that kind over the lock's child `over`.
  auto release = [&](int kind, std::string_view over) {
    int k = level->bag().checkGroupplace(kind);
    if (k == 0) return false;
    auto item = slot(k);
    Point at = item->parent()->globalToLocal(centre(*lock()->find(over), *g.stage));
    item->setPosition(at.x, at.y);
    level->drag().hmc = item;
    level->drag().CFrameL = kind;
    return level->drag().slotDrop(drop);
  };
  EXPECT_FALSE(release(11, "a1"));  // the rule's need is not met yet
  level->setCounter("puzzle9", 1);
  const int progress = level->procount;
  EXPECT_TRUE(release(11, "a1"));
  EXPECT_EQ(level->counter("puzzle1"), 1);
  EXPECT_EQ(level->procount, progress + 1);
  EXPECT_EQ(bag(), std::vector<int>{12});
  EXPECT_EQ(level->counter("puzzle10"), 0);
  EXPECT_TRUE(release(12, "a2"));
  EXPECT_EQ(level->counter("puzzle10"), 1);
  EXPECT_EQ(level->sharedobj.data->get("puzzle10").toInt(), 1);
  EXPECT_FALSE(inputOn());
  EXPECT_TRUE(bag().empty());
}

struct DropForms : Inventory {
  // Drags slot 1's item onto the object and releases it there.
  void dropOn(const DisplayObjectPtr& target) {
    Point from = centre(*slot(1), *g.stage), to = centre(*target, *g.stage);
    g.stage->pointerDown(from.x, from.y);
    g.stage->pointerMove(to.x, to.y);
    g.stage->pointerUp(to.x, to.y);
  }
};

TEST_F(DropForms, ADropTakesOnlyTheOneItemAndASecondOfItsKindStays) {
  take("key1");
  // A second key, as a level that gives one kind at two places would.
  level->bag().Goreverse();
  slot(1)->gotoAndStop(1);
  slot(1)->setVisible(true);
  level->bag().placed[1] = true;
  level->bag().SetFrame();
  ASSERT_EQ(bag(), (std::vector<int>{1, 1}));
  dropOn(clip("chest"));
  EXPECT_EQ(level->counter("puzzle4"), 1);
  EXPECT_EQ(bag(), std::vector<int>{1});
  EXPECT_EQ(savedList(), std::vector<int>{1});
  EXPECT_FALSE(slot(2)->visible());
}

TEST_F(DropForms, AChildHitAreaAPlayedChildAFixedValueAndADelayedPlay) {
  Vgamecontainer::DropRow row{"main2", "a4", "panell.n4", "a1", 1, "puzzle12", "", {}, {}};
  row.hit = "mc4.lock1";
  row.played = "mc4";
  row.wholeItem = true;
  row.value = 5;
  row.playDelayMs = 340;
  level->extraRows = {row};
  take("key1");
  room("main2");
  g.tap(clip("mov6"));
  auto played = clip("panell.n4.mc4");
  // Over the panel but away from its hit area: nothing.
  dropOn(clip("panell.n4.mc4.n1"));
  EXPECT_EQ(level->counter("puzzle12"), 0);
  dropOn(clip("panell.n4.mc4.lock1"));
  EXPECT_EQ(level->counter("puzzle12"), 5);
  EXPECT_EQ(level->sharedobj.data->get("puzzle12").toInt(), 5);
  EXPECT_TRUE(bag().empty());
  EXPECT_FALSE(played->isPlaying());
  g.wait(300);
  EXPECT_FALSE(played->isPlaying());
  g.wait(60);
  EXPECT_TRUE(played->isPlaying());
}

}  // namespace
}  // namespace quorlin::testing
