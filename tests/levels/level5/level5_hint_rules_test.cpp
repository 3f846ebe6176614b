// Level 5's hint tree read by the engine's rule language, and walked with chosen counters: the
// rules are read whole, each view answers at its exact bounds, the two routes keep to their own
// rows, and the charge ids reach the engine as the tree names them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "levels/level5/level5_hint_tree.h"

namespace quorlin::level5 {
namespace {

using testing::Facts;

// Every counter of the level at `value`.
void allAt(Facts& f, int value) {
  for (auto list : {counters(), startCounters()})
    for (std::string_view n : list) f.counters[std::string(n)] = value;
  f.counters["HidPuzvar"] = value;
}

const HintRuleTree& tree() { return hintTree(); }

using K = ReadHintLeaf::Kind;

// Whether `view` gives a leaf of `kind` with `value` (for a hotspot, also in `room`).
::testing::AssertionResult gives(std::string_view view, const Facts& f, K kind, int value,
                                 std::string_view room = {}) {
  const ReadHintLeaf* leaf = tree().choose(view, f);
  if (!leaf) return ::testing::AssertionFailure() << view << " gives nothing";
  if (leaf->kind != kind || leaf->value != value || (!room.empty() && leaf->room != room))
    return ::testing::AssertionFailure() << view << " gives kind " << static_cast<int>(leaf->kind) << " value "
                                         << leaf->value << " in \"" << leaf->room << "\"";
  return ::testing::AssertionSuccess();
}

TEST(Level5HintRules, EveryViewOfTheLevelHasItsRules) {
  for (std::string_view v : {"main1", "main2", "main3", "main4", "zoom5", "zoom51", "zoom52", "zoom53"})
    EXPECT_TRUE(tree().rules(v)) << v;
  for (int k = 1; k <= 16; ++k) EXPECT_TRUE(tree().rules("a" + std::to_string(k))) << k;
  for (int k = 1; k <= 10; ++k) EXPECT_TRUE(tree().rules("iner" + std::to_string(k))) << k;
  EXPECT_FALSE(tree().rules("zoom58"));
}

// A counter exactly at its bound passes the row; one below stops there.
TEST(Level5HintRules, RoomRowsAnswerAtTheirBounds) {
  Facts f;
  allAt(f, 0);
  EXPECT_TRUE(gives("main1", f, K::Hotspot, 40, "main1"));
  f.counters["puzzle40"] = 1;  // the rope taken: the static route's panel a2
  EXPECT_TRUE(gives("main1", f, K::Hotspot, 2, "main1"));
  f.yes = true;  // the dynamic route asks for the red wheel first
  EXPECT_TRUE(gives("main1", f, K::Pointer, 1));
  // main4's last counted row: with a panel a15 pick-up left, hotspot 15; all done, pointer 87.
  allAt(f, 9);
  f.counters["puzzle15c"] = 0;
  EXPECT_TRUE(gives("main4", f, K::Hotspot, 15, "main4"));
  f.counters["puzzle15c"] = 1;
  EXPECT_TRUE(gives("main4", f, K::Pointer, 87));
}

TEST(Level5HintRules, AFinishedRoomEndsInItsPointerOrNothing) {
  Facts f;
  allAt(f, 9);
  for (bool dynamic : {false, true}) {
    f.yes = dynamic;
    EXPECT_TRUE(gives("main1", f, K::Pointer, 91));
    // The workshop done too: the kitchen points back to the garden.
    EXPECT_TRUE(gives("main3", f, K::Pointer, 82));
    EXPECT_TRUE(gives("main4", f, K::Pointer, 87));
    EXPECT_FALSE(tree().choose("main2", f)) << "main2 has no last row";
  }
}

// The hall's door handle is pointed at until the door is open; after that, with the workshop's
// pick-ups, lamp and drawers still to do, the hall points at the way on, never at the open door.
TEST(Level5HintRules, TheOpenHallDoorGivesWayToTheWayOn) {
  Facts f;
  allAt(f, 9);
  f.counters["puzzle13a"] = 0;
  f.counters["puzzle42"] = 0;
  for (bool dynamic : {false, true}) {
    f.yes = dynamic;
    EXPECT_TRUE(gives("main1", f, K::Pointer, 40));
    f.counters["puzzle13a"] = 1;
    EXPECT_TRUE(gives("main1", f, K::Pointer, 91));
    f.counters["puzzle42"] = 1;
    f.counters["puzzle16"] = 1;
    EXPECT_TRUE(gives("main1", f, K::Pointer, 91));
    f.counters["puzzle13a"] = 0;
    f.counters["puzzle42"] = 0;
    f.counters["puzzle16"] = 9;
  }
}

// Panel a2 of the hall, with every other row of it done, sends the player to the door's handle
// while the door is shut (exactly at 0) and, once it is open, back to the hall's way on; each
// closes the panel onto the hall first.
TEST(Level5HintRules, PanelA2LeadsOnOnceTheDoorIsOpen) {
  Facts f;
  allAt(f, 9);
  for (bool dynamic : {false, true}) {
    SCOPED_TRACE(dynamic ? "dynamic" : "static");
    f.yes = dynamic;
    for (const auto& [opened, pointer] : {std::pair{0, 40}, std::pair{1, 91}}) {
      f.counters["puzzle13a"] = opened;
      EXPECT_TRUE(gives("a2", f, K::Pointer, pointer));
      const ReadHintLeaf* leaf = tree().choose("a2", f);
      EXPECT_TRUE(leaf->close);
      EXPECT_EQ(leaf->goRoom, "main1");
      EXPECT_TRUE(gives("main1", f, K::Pointer, pointer)) << "the hall agrees";
    }
  }
}

// The kitchen points on to the workshop until the workshop's paint box is emptied (its last
// pick-up exactly at its bound), then back to the garden; panel a13 with its wheels open sends
// the player back, and the room's pointer leads into the search until its reward is collected.
TEST(Level5HintRules, WaysOnAfterTheWorkshopAndTheWheelLock) {
  Facts f;
  allAt(f, 9);
  for (bool dynamic : {false, true}) {
    f.yes = dynamic;
    f.counters["puzzle15c"] = 0;
    EXPECT_TRUE(gives("main3", f, K::Pointer, 86));
    f.counters["puzzle15c"] = 1;
    EXPECT_TRUE(gives("main3", f, K::Pointer, 82));
  }
  f.counters["puzzle13"] = 2;
  f.counters["HidPuzvar"] = 1;
  EXPECT_TRUE(gives("a13", f, K::Back, 0));
  EXPECT_TRUE(gives("main4", f, K::Pointer, 70));
  f.counters["puzzle13"] = 1;
  EXPECT_TRUE(gives("main4", f, K::Hotspot, 13, "main4"));
  f.counters["puzzle13"] = 2;
  f.counters["HidPuzvar"] = 2;
  EXPECT_TRUE(gives("main4", f, K::Pointer, 87));
}

// Panels and windows elsewhere glow the wheel lock's hotspot only while it shows (until its wheels
// are open, exactly at 2), then send the player to the workshop's pointer into the search.
TEST(Level5HintRules, OtherViewsLeadIntoTheSearchOnceTheWheelLockIsOpen) {
  for (std::string_view view : {"a6", "a15", "iner9", "iner10"}) {
    SCOPED_TRACE(view);
    Facts f;
    allAt(f, 9);
    f.counters["HidPuzvar"] = 1;
    f.counters["puzzle13"] = 1;
    EXPECT_TRUE(gives(view, f, K::Hotspot, 13, "main4"));
    f.counters["puzzle13"] = 2;
    EXPECT_TRUE(gives(view, f, K::Pointer, 70));
    EXPECT_EQ(tree().choose(view, f)->goRoom, "main4");
  }
}

// main2's machine row takes the player to main1 before the pointer: on the static route while
// puzzle60 is below 2, on the dynamic one while it is below 3.
TEST(Level5HintRules, StepsBeforeTheHintComeWithTheirRow) {
  Facts f;
  allAt(f, 9);
  f.counters["puzzle60"] = 0;
  EXPECT_TRUE(gives("main2", f, K::Pointer, 1));
  EXPECT_TRUE(tree().choose("main2", f)->close);
  EXPECT_EQ(tree().choose("main2", f)->goRoom, "main1");
  f.counters["puzzle60"] = 2;
  EXPECT_FALSE(tree().choose("main2", f));
  f.yes = true;
  EXPECT_TRUE(gives("main2", f, K::Pointer, 1));
}

TEST(Level5HintRules, ChargeIdsReachTheLeafAsWritten) {
  bool negative = false;
  for (const auto& rule : *tree().rules("a10")) negative = negative || rule.leaf.chargeId == -565679375;
  EXPECT_TRUE(negative) << "panel a10 points at item 11 with its own id";
  const ReadHintLeaf* leaf = tree().choose("zoom51", Facts{});
  ASSERT_TRUE(leaf);
  EXPECT_EQ(leaf->kind, K::Text);
  EXPECT_EQ(leaf->value, 14);
  EXPECT_EQ(leaf->chargeId, 20067);
}

TEST(Level5HintRules, PanelA16AsksForTheHiddenBoxInHardModeOnly) {
  Facts f;
  allAt(f, 0);
  f.counters["HidPuzvar"] = 1;
  f.drawer = true;
  EXPECT_TRUE(gives("a16", f, K::Hotspot, 13, "main4"));
  f.counters["HidPuzvar"] = 2;  // at the bound: the drawer's hand
  EXPECT_TRUE(gives("a16", f, K::Hand, 0));
  f.drawer = false;  // the drawer out: the hand from the first bag place
  const ReadHintLeaf* leaf = tree().choose("a16", f);
  ASSERT_TRUE(leaf);
  EXPECT_EQ(leaf->kind, K::Item);
  EXPECT_EQ(leaf->dragId, 51);
  EXPECT_EQ(leaf->chargeId, 501);
  f.isMedium = true;  // medium starts at the gem's pointer
  EXPECT_TRUE(gives("a16", f, K::Pointer, 89));
  f.counters["puzzle16"] = 2;
  EXPECT_TRUE(gives("a16", f, K::Back, 0));
}

TEST(Level5HintRules, TheSearchPointsAtItsObjectsThenItsHandAndCupboard) {
  Facts f;
  allAt(f, 1);
  f.counters["puzzle62"] = 0;
  EXPECT_TRUE(gives("zoom5", f, K::Hand, 0));
  EXPECT_EQ(tree().choose("zoom5", f)->clip, "zm5.hand");
  f.counters["puzzle62"] = 2;
  EXPECT_TRUE(gives("zoom5", f, K::Pointer, 69));
  f.counters["puzzle62"] = 3;
  EXPECT_FALSE(tree().choose("zoom5", f));
  f.counters["puzzle66"] = 0;
  EXPECT_TRUE(gives("zoom5", f, K::Hotspot, 66, "zoom5"));
}

TEST(Level5HintRules, TheStaticOnlyWindowIsSilentOnTheDynamicRoute) {
  Facts f;
  EXPECT_TRUE(tree().choose("iner3", f));
  f.yes = true;
  EXPECT_FALSE(tree().choose("iner3", f));
}

}  // namespace
}  // namespace quorlin::level5
