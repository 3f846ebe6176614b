// Level 6's scene tables hold together: the labels its steps and cues bind are on their clips in
// order, every hint mark the tree gives has a drawn place, every hotspot opens a panel of its own
// room on the overlay frame of its number, the drop rows find the step they wait at, and every
// pick-up of a view counts on one of the level's counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "levels/level6/level6_tables.h"
#include "levels/view_table_checks.h"

namespace quorlin::level6 {
namespace {

using tables::View;

const View* viewNamed(std::string_view label) { return tables::findView(views(), label); }

TEST(Level6Tables, EveryStepAndCueLabelIsOnItsClipInOrder) {
  // The chest's clip starts at its opening `v1`, its first step; every other clip at a1.
  std::vector<View> rest;
  for (const View& v : views())
    if (v.label != "a6") rest.push_back(v);
  testing::expectStepsOnTheirClips(rest);
  const View* chest = viewNamed("a6");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->clipLabels.front(), chest->steps.front().label);
  auto at = [chest](std::string_view label) {
    return std::find(chest->clipLabels.begin(), chest->clipLabels.end(), label) - chest->clipLabels.begin();
  };
  for (std::size_t i = 1; i < chest->steps.size(); ++i) EXPECT_GT(at(chest->steps[i].label), at(chest->steps[i - 1].label));
  for (const tables::Cue& c : chest->cues) EXPECT_LT(at(c.label), static_cast<std::ptrdiff_t>(chest->clipLabels.size())) << c.label;
}

TEST(Level6Tables, EveryHintMarkOfTheTreeHasItsPlace) { testing::expectHintMarksPlaced(hintMarks(), hintRules()); }

TEST(Level6Tables, EveryPointerInARoomLiesOnAThingToTapThere) {
  testing::expectRoomPointersOnTappables(hintMarks(), hintRules(), rooms());
}

TEST(Level6Tables, EveryHotspotOpensAPanelOfItsOwnRoomOnTheFrameOfItsNumber) {
  for (const Room& r : rooms())
    for (const tables::RoomThing& t : r.things)
      if (t.name.starts_with("mov")) {
        const int k = std::stoi(std::string(t.name.substr(3)));
        EXPECT_TRUE(k >= r.firstPanel && k <= r.lastPanel) << t.name << " in " << r.label;
        const View* v = viewNamed("a" + std::to_string(k));
        ASSERT_NE(v, nullptr) << t.name;
        EXPECT_EQ(v->room, r.label) << t.name;
      }
  // Panel k is the overlay's frame k: the panels stand first, in their numbers' order, with none
  // missing up to the last one a room opens.
  int k = 0;
  for (const View& v : views()) {
    if (v.room.empty()) break;
    EXPECT_EQ(v.label, "a" + std::to_string(++k));
  }
  EXPECT_EQ(k, 24);
}

TEST(Level6Tables, EveryPanelDropRowWaitsAtAStepOfItsPanel) {
  for (const DropEntry& d : dropRows()) {
    if (d.view.empty()) continue;
    const View* v = viewNamed(d.view);
    ASSERT_NE(v, nullptr) << "row " << d.row;
    EXPECT_NE(std::find(v->clipLabels.begin(), v->clipLabels.end(), d.label), v->clipLabels.end())
        << "row " << d.row << " waits at " << d.label << " of " << d.view;
    EXPECT_EQ(d.counter, v->counter) << "row " << d.row;
    if (!v->room.empty()) {
      EXPECT_EQ(d.room, v->room) << "row " << d.row;
    }
  }
}

TEST(Level6Tables, EveryPickUpCountsOnACounterOfTheLevel) {
  const std::set<std::string_view> known(counters().begin(), counters().end());
  for (const View& v : views()) {
    EXPECT_TRUE(known.count(v.counter)) << v.label;
    for (const tables::RoomPickup& p : v.pickups) EXPECT_TRUE(known.count(p.counter)) << v.label << " " << p.clip;
  }
  for (const Room& r : rooms())
    for (const tables::RoomPickup& p : r.pickups) EXPECT_TRUE(known.count(p.counter)) << r.label << " " << p.clip;
}

}  // namespace
}  // namespace quorlin::level6
