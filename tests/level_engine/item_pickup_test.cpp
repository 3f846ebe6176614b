// Pick-ups alone, on the bare engine with its bag clip: arming a clip, a press that takes it or,
// with the bag full, leaves it lying, the slot a stackable kind lands on, and the landing.
#include <gtest/gtest.h>

#include "level_engine/bag_fixture.h"

namespace quorlin::testing {
namespace {

struct ItemPickupAlone : BagFixture {
  ItemPickup& pickups() { return level->pickups(); }
  MovieClipPtr lying(std::string name) {
    auto clip = make("Plain", std::move(name));
    level->gameMc->addChild(clip);
    return clip;
  }
  void press(const MovieClipPtr& clip) {
    Event e(EventType::MouseDown);
    clip->dispatchEvent(e);
  }
};

TEST_F(ItemPickupAlone, OnlySlotsOneToNineArmAClip) {
  for (int n : {0, 10}) {
    auto key = lying("key");
    pickups().object_takenfun(n, key, 3, "puzzle1", 0);
    EXPECT_FALSE(key->buttonMode()) << n;
  }
  for (int n : {1, 9}) {
    auto key = lying("key");
    pickups().object_takenfun(n, key, 3, "puzzle1", 0);
    EXPECT_TRUE(key->buttonMode()) << n;
    press(key);
    EXPECT_FALSE(key->visible()) << n;
  }
  EXPECT_FALSE(level->collected1);
  pickups().object_takenfun(5, lying("gem"), 4, "puzzle2", 0);
  EXPECT_TRUE(level->collected1);
  EXPECT_TRUE(recorded("collected1").toBoolean());
}

TEST_F(ItemPickupAlone, APressTakesTheItemOnceAndAFullBagLeavesItLying) {
  auto key = lying("key");
  pickups().object_takenfun(2, key, 3, "puzzle1", 0);
  for (int kind = 1; kind <= kBagSlots; ++kind) bar().visibletrue(kind + 4);
  press(key);
  EXPECT_TRUE(key->visible());
  EXPECT_TRUE(level->gameMc->mouseChildren());

  bar().visiblefalse(kBagSlots + 4);  // slot 34 free again: the same clip is still armed
  press(key);
  EXPECT_FALSE(key->visible());
  EXPECT_FALSE(level->gameMc->mouseChildren());  // input off for the flight
  key->setVisible(true);
  level->enabletrue();
  press(key);  // taken once: no longer armed
  EXPECT_TRUE(key->visible());
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

TEST_F(ItemPickupAlone, AStackableKindLandsOnItsSlotOnlyWhileItsCountIsAtLeastOne) {
  for (int kind : {8, kBagStackKind}) bar().visibletrue(kind);
  EXPECT_EQ(pickups().stackSlot(kBagStackKind), 0);
  level->Gobj1 = 1;
  EXPECT_EQ(pickups().stackSlot(kBagStackKind), 2);
  EXPECT_EQ(pickups().stackSlot(8), 0);
  // A full bag still takes a kind that stacks onto its slot.
  for (int kind = 1; kind <= kBagSlots; ++kind) bar().visibletrue(kind + 22);
  auto more = lying("more");
  pickups().object_takenfun(1, more, kBagStackKind, "puzzle3", 0);
  press(more);
  EXPECT_FALSE(more->visible());
}

TEST_F(ItemPickupAlone, TheLandingPlacesTheItemSetsItsCounterAndSavesTheBag) {
  pickups().clickFunction(kBagStackKind, "puzzle2", 1);  // no flying clip in the art: no flight
  EXPECT_FALSE(level->gameMc->mouseChildren());
  pickups().OncompleteFunction(1, kBagStackKind, "puzzle2");
  EXPECT_TRUE(bar().placedAt(1));
  EXPECT_TRUE(bar().itemClip(1)->visible());
  EXPECT_EQ(bar().slotKind(1), kBagStackKind);
  EXPECT_EQ(level->counter("puzzle2"), 2);
  EXPECT_EQ(level->Gobj1, 1);
  EXPECT_EQ(recorded("Gobj1").toInt(), 1);
  EXPECT_EQ(recorded("inven1").toString(), "true,true,22,i22");
  EXPECT_EQ(saved(), std::vector<int>{kBagStackKind});
  EXPECT_EQ(countText(1), "1");
  EXPECT_TRUE(level->gameMc->mouseChildren());  // input back
}

}  // namespace
}  // namespace quorlin::testing
