// The inventory bar alone, on a bare engine holding nothing but its bag clip: the run of slots
// from 1 to 34, gifts and removals at its bounds, the saved list, a stack's count and the scroll.
#include <gtest/gtest.h>

#include "level_engine/bag_fixture.h"

namespace quorlin::testing {
namespace {

using BagBar = BagFixture;

// The two searches are mirror images: checkEmpyplace gives the first free slot and checkEmpyplace1
// the first held one, and both use 0 for "none". An empty bar therefore answers 1 and 0, a full
// one 0 and 1.
TEST_F(BagBar, AnEmptyBarHasEveryFlagDownAndNoSlotOutsideOneTo34) {
  // Slots 0 and 35 lie just outside the run; asking about them must answer false, because callers
  // walk from slot 1 until placedAt fails, even on a full bar.
  for (int k : {0, 1, kBagSlots, kBagSlots + 1}) EXPECT_FALSE(bar().placedAt(k)) << k;
  EXPECT_EQ(bar().checkEmpyplace(), 1);
  EXPECT_EQ(bar().checkEmpyplace1(), 0);
  EXPECT_EQ(bar().slotKind(1), kBagEmptyFrame);
  EXPECT_EQ(bar().itemClip(kBagSlots + 1), nullptr);
  // Slot k rests at x = -16 + 95 * k, so slot 1 stands at 79.
  EXPECT_DOUBLE_EQ(bar().itemClip(1)->x(), -16 + 95.0);
  EXPECT_DOUBLE_EQ(bar().slotStep(), 95);
  EXPECT_EQ(bar().slotsInView(), 7);
}

TEST_F(BagBar, GiftsFillTheRunInOrderUpToSlot34AndAFullBarTakesNoMore) {
  bar().visibletrue(7);
  bar().visibletrue(7);  // held already: not given twice
  EXPECT_EQ(held(), std::vector<int>{7});
  // Kind 7 already sits in slot 1, so its turn gives 40 instead; a repeat would be ignored and
  // leave the bar one short. The run becomes 7, 1 to 6, 40, 8 to 33: 34 items, with kind 33 in the
  // last slot.
  for (int kind = 1; kind < kBagSlots; ++kind) bar().visibletrue(kind == 7 ? 40 : kind);
  ASSERT_EQ(held().size(), std::size_t(kBagSlots));
  EXPECT_EQ(bar().slotKind(kBagSlots), kBagSlots - 1);
  EXPECT_EQ(bar().checkEmpyplace(), 0);
  EXPECT_EQ(bar().checkEmpyplace1(), 1);
  const std::vector<int> before = held();
  // Kind 45 is not held, so it is the lack of a slot that refuses it here, not the rule against
  // duplicates.
  bar().visibletrue(45);
  EXPECT_EQ(held(), before);
  EXPECT_EQ(saved(), before);
}

TEST_F(BagBar, ATakenItemClosesTheRunUpFromWhereverItStood) {
  struct Case {
    int kind;  // in slot `kind` of a full bar
  };
  for (Case c : {Case{1}, Case{17}, Case{kBagSlots}}) {
    // The case before leaves 33 items behind. Clearing them first lets each case start with kind k
    // in slot k, which the expected list relies on.
    for (int kind = 1; kind <= kBagSlots; ++kind) bar().visiblefalse(kind);
    fill();
    bar().visiblefalse(c.kind);
    std::vector<int> expected;
    for (int kind = 1; kind <= kBagSlots; ++kind)
      if (kind != c.kind) expected.push_back(kind);
    EXPECT_EQ(held(), expected) << c.kind;
    EXPECT_EQ(saved(), expected) << c.kind;
    // Wherever the gap opened, closing up frees the last slot, so 34 is the one to be empty.
    EXPECT_FALSE(bar().placedAt(kBagSlots)) << c.kind;
    EXPECT_FALSE(bar().itemClip(kBagSlots)->visible()) << c.kind;
    EXPECT_EQ(bar().checkEmpyplace(), kBagSlots) << c.kind;
  }
  bar().visiblefalse(45);  // not held: nothing changes
  EXPECT_EQ(held().size(), std::size_t(kBagSlots - 1));
}

// Kinds 3, 4, 5 go from slots 1 to 3 to slots 2 to 4, so slot k then holds kind k + 1. The gap at
// slot 1 stays until the caller fills it.
TEST_F(BagBar, MakingRoomAtSlotOneMovesEveryItemOneSlotOn) {
  for (int kind : {3, 4, 5}) bar().visibletrue(kind);
  bar().Goreverse();
  EXPECT_FALSE(bar().placedAt(1));
  EXPECT_FALSE(bar().itemClip(1)->visible());
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(bar().slotKind(k), k + 1);
  EXPECT_EQ(bar().checkEmpyplace(), 1);
  EXPECT_EQ(bar().checkEmpyplace1(), 2);
}

TEST_F(BagBar, ASavedListRefillsTheRunAndPassesOverKindsTheArtLacks) {
  level->sharedobj.data->set("saved", Value("saved"));
  level->invFrameHint = std::make_shared<Array>();
  // Skipped entries leave no gap: 9 is fourth in the list but lands in slot 2.
  for (int kind : {5, 0, kBagEmptyFrame, 9, -3, 12}) level->invFrameHint->push(Value(kind));
  bar().hideinventary();
  EXPECT_EQ(held(), (std::vector<int>{5, 9, 12}));
  EXPECT_TRUE(bar().itemClip(3)->visible());
  EXPECT_FALSE(bar().itemClip(4)->visible());
}

TEST_F(BagBar, ASavedListLongerThanTheBarStopsAtSlot34) {
  level->sharedobj.data->set("saved", Value("saved"));
  level->invFrameHint = std::make_shared<Array>();
  for (int kind = 1; kind <= kBagSlots + 2; ++kind) level->invFrameHint->push(Value(kind));
  bar().hideinventary();
  EXPECT_EQ(held().size(), std::size_t(kBagSlots));
  EXPECT_EQ(bar().slotKind(kBagSlots), kBagSlots);
}

TEST_F(BagBar, AStackShowsItsCountOnlyOnTheSlotThatHoldsIt) {
  level->Gobj1 = 3;
  for (int kind : {kBagStackKind, 8}) bar().visibletrue(kind);
  EXPECT_EQ(countText(1), "3");
  EXPECT_EQ(countText(2), "");
  // checkGroupplace answers with the slot holding the kind, or 0 when it is not held.
  EXPECT_EQ(bar().checkGroupplace(kBagStackKind), 1);
  EXPECT_EQ(bar().mcObj, bar().itemClip(1));
  bar().visiblefalse(kBagStackKind);
  // The kind that closed up onto slot 1 does not keep the stack's count.
  EXPECT_EQ(bar().slotKind(1), 8);
  EXPECT_EQ(countText(1), "");
  EXPECT_EQ(bar().checkGroupplace(kBagStackKind), 0);
}

TEST_F(BagBar, OnlySlotsWhoseMiddleLiesInTheViewAreDrawnAndTakeTaps) {
  struct Case {
    double offset;
    int first, last;  // the slots in view
  };
  // The view is seven slots of 95 wide; a middle exactly on the view's edge counts as in.
  for (Case c : {Case{0, 1, 7}, Case{47.5, 1, 8}, Case{48, 2, 8}, Case{95 * 27, 28, 34}}) {
    // Slot k's middle is at 95 * (k - 1) + 47.5 and the view spans 665 from the offset. At 47.5 it
    // ends at 712.5, so the middles of slots 1 and 8 both touch an edge and eight slots show; at
    // 48 slot 1 drops out.
    bar().showSlotsInView(c.offset);
    for (int k = 1; k <= kBagSlots; ++k) {
      const bool in = k >= c.first && k <= c.last;
      // No item is held here, so alpha and taps follow the view alone; whether a slot holds
      // something is shown by visible() instead.
      EXPECT_EQ(bar().itemClip(k)->alpha(), in ? 1.0 : 0.0) << c.offset << " slot " << k;
      EXPECT_EQ(bar().itemClip(k)->mouseEnabled(), in) << c.offset << " slot " << k;
      EXPECT_EQ(bar().cellClip(k)->alpha(), in ? 1.0 : 0.0) << c.offset << " slot " << k;
    }
    EXPECT_DOUBLE_EQ(level->bagOffset, c.offset);
  }
}

TEST_F(BagBar, TheBagViewNamesTheHeldItemsInViewOnceTheyOverflowIt) {
  level->mcGamePlayUI = make("Plain", "mcGamePlayUI");
  auto label = std::make_shared<TextField>();
  label->setName("bagView");
  level->mcGamePlayUI->addChild(label);
  struct Case {
    int held;
    double offset;
    std::string text;
  };
  // Seven items fit the view, so the label stays blank; the eighth brings it up. At offset 95 * 27
  // the view covers slots 28 to 34, past all of 8 held items.
  for (const Case& c : {Case{7, 0, ""}, Case{8, 0, "1-7 of 8"}, Case{17, 95 * 10, "11-17 of 17"},
                        Case{kBagSlots, 95 * 27, "28-34 of 34"}, Case{8, 95 * 27, "none of 8 here"}}) {
    for (int kind = 1; kind <= kBagSlots; ++kind) bar().visiblefalse(kind);
    for (int kind = 1; kind <= c.held; ++kind) bar().visibletrue(kind);
    bar().showSlotsInView(c.offset);
    EXPECT_EQ(label->text(), c.text) << c.held << " at " << c.offset;
  }
}

}  // namespace
}  // namespace quorlin::testing
