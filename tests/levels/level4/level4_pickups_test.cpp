// Level 4's pick-ups as the level's item table gives them, played through the real taps: for each
// source, in each mode and on each answer of the route question where it is offered, the view
// opened at the step that offers it, its item tapped, and the kind in the bag with the counter at
// the value its landing sets (a window whose last item landed moves past its done value); where
// a mode or route does not offer it, the clip is not there to tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level4/level4_game.h"
#include "levels/level4/level4_tables.h"
#include "levels/panel_reopening.h"
#include "levels/pickup_rows.h"

namespace quorlin::testing {
namespace {

// Level 4's route: no is the answer that leaves `dynamicgame` false, yes the other.
constexpr Way No = Way::Hard, Yes = Way::HardRoute, Medium = Way::Medium;

struct Level4Pickups : Level4Game {
  // The opening cutscene of the first room seen to its end.
  static RecordKeys opening() {
    return {{"puzzle50", Value(1)}, {"puzzle8a", Value(1)}, {"puzzle8b", Value(1)}, {"puzzle8c", Value(1)}};
  }
  void play(const PickupRow& p) { expectPickup(*this, p, opening()); }
};

// Every source of the level's item table, at the step that offers it.
const std::vector<PickupRow>& pickupRows() {
  static const std::vector<PickupRow> rows = {
      {"main1", No, {}, "", 0, "obj1", 1, "puzzle60", 1},
      {"main1", Medium, {}, "", 0, "obj1", 0, "puzzle60", 1},
      {"main1", Medium, {}, "", 0, "obj3", 3, "puzzle60", 1},
      {"main1", No, {{"ipuzzle1", 1}}, "iner1", 1, "mc.obj2", 2, "ipuzzle1", 3},
      {"main1", No, {{"ipuzzle2", 1}}, "iner2", 2, "mc.obj3", 3, "ipuzzle2", 3},
      {"main1", No, {{"puzzle1", 1}}, "a1", 0, "mc1.obj4", 4, "puzzle1", 2},
      {"main1", No, {}, "a4", 0, "obj5", 5, "puzzle4", 1},
      {"main1", No, {{"puzzle2", 1}}, "a2", 0, "mc2.obj6", 6, "puzzle2", 2},
      {"main2", No, {{"puzzle6", 1}, {"puzzle7", 3}}, "a7", 0, "mc7.obj7", 7, "puzzle7", 4},
      {"main2", No, {{"puzzle8", 3}}, "a8", 0, "mc8.obj8", 8, "puzzle8", 4},
      {"main3", No, {{"puzzle13", 2}}, "a13", 0, "mc13.obj9", 9, "puzzle13", 3},
      {"main3", No, {{"puzzle13", 2}}, "a13", 0, "mc13.obj10", 0, "puzzle13", 3},
      {"main3", Medium, {{"puzzle13", 2}}, "a13", 0, "mc13.obj10", 10, "puzzle13", 3},
      {"main3", Medium, {{"puzzle13", 2}}, "a13", 0, "mc13.obj9", 0, "puzzle13", 3},
      {"main3", Yes, {}, "a13", 0, "mc13.obj9", 0, "puzzle13", 3},
      {"main3", No, {{"ipuzzle3", 1}}, "iner3", 9, "mc.obj10", 10, "ipuzzle3", 3},
      {"main3", No, {}, "a14", 0, "obj11", 11, "puzzle14", 1},
      {"main3", Yes, {}, "a14", 0, "obj11", 0, "puzzle14", 1},
      {"main3", No, {}, "a16", 0, "obj12", 12, "puzzle16", 1},
      {"main3", No, {{"puzzle19", 1}}, "a19", 0, "mc19.obj13", 13, "puzzle19", 2},
      {"main3", No, {{"puzzle18", 2}}, "a18", 0, "mc18.obj14", 14, "puzzle18", 3},
      {"main3", No, {{"puzzle18", 2}}, "a18", 0, "mc18.obj15", 15, "puzzle18a", 1},
      {"main3", Yes, {{"ipuzzle4", 1}}, "iner4", 14, "mc.obj16", 16, "ipuzzle4", 3},
      {"main4", No, {}, "a21", 0, "obj17", 17, "puzzle21", 1},
      {"main4", No, {{"ipuzzle5", 1}}, "iner5", 17, "mc.obj18", 18, "ipuzzle5", 2},
      {"main4", No, {{"ipuzzle5", 1}}, "iner5", 17, "mc.obj19", 19, "ipuzzle5a", 1},
      {"main4", No, {}, "", 0, "obj20", 20, "puzzle20a", 1},
      {"main4", Medium, {}, "", 0, "obj20", 0, "puzzle20a", 1},
      {"main4", No, {}, "a27", 0, "obj21", 21, "puzzle27", 1},
      {"main5", No, {}, "", 0, "obj22", 22, "puzzle44a", 1},
      {"main5", No, {}, "", 0, "obj23", 23, "puzzle44b", 1},
      {"main5", No, {}, "", 0, "obj24", 24, "puzzle44c", 1},
      {"main5", Medium, {}, "", 0, "obj25", 25, "puzzle44d", 1},
      {"main4", No, {{"puzzle22", 3}, {"puzzle22a", 1}}, "", 0, "mc22.obj26", 26, "puzzle22b", 1},
      {"main5", No, {{"puzzle32a", 1}, {"puzzle32", 1}}, "a32", 0, "mc32.obj27", 27, "puzzle32", 2},
      {"main5", No, {{"puzzle31", 3}}, "a31", 0, "mc31.obj28", 28, "puzzle31", 4},
      {"main5", No, {{"puzzle31", 3}}, "a31", 0, "mc31.obj29", 29, "puzzle31a", 1},
      {"main6", No, {{"puzzle34", 1}}, "a34", 0, "mc34.obj30", 30, "puzzle34", 2},
      {"main6", No, {}, "a33", 0, "obj31", 31, "puzzle33", 1},
      {"main6", No, {{"puzzle35", 2}}, "a35", 0, "mc35.obj32", 32, "puzzle35", 3},
      {"main6", No, {}, "a36", 0, "obj33", 33, "puzzle36", 1},
      {"main6", No, {{"puzzle38", 2}}, "a38", 0, "mc38.obj34", 34, "puzzle38", 3},
      {"main6", No, {}, "", 0, "obj35", 35, "puzzle35a", 1},
      {"main6", No, {{"ipuzzle7", 3}}, "iner7", 35, "mc.obj36", 36, "ipuzzle7", 4},
      {"main6", No, {{"ipuzzle7", 3}}, "iner7", 35, "mc.obj37", 37, "ipuzzle7d", 1},
      {"main4", No, {{"ipuzzle8", 1}}, "iner8", 26, "mc.obj39", 39, "ipuzzle8", 3},
      {"main5", No, {{"ipuzzle9", 1}}, "iner9", 37, "mc.obj40", 40, "ipuzzle9", 3},
  };
  return rows;
}

TEST_F(Level4Pickups, EachSourceGivesItsKindAndSetsItsCounter) {
  for (const PickupRow& p : pickupRows()) play(p);
}

// A view restored with its counter at the value its pick-up left shows the furthest step reached:
// the item taken is not offered a second time.
TEST_F(Level4Pickups, AnItemOnceTakenIsNotOfferedAgain) {
  for (PickupRow p : pickupRows()) {
    if (!p.kind) continue;
    p.before.push_back({p.counter, p.value});
    p.kind = 0;
    play(p);
  }
}

// The medium presets as their table gives them: in memory at every medium start and not written
// into the record; `puzzle3` only from 1; none in hard mode. The route presets on the route
// answered yes, in either mode.
TEST_F(Level4Pickups, MediumAndRoutePresetsAsTheirTablesGiveThem) {
  const std::pair<const char*, int> medium[] = {
      {"ipuzzle1", 2},  {"ipuzzle2", 2},  {"puzzle4", 1},   {"ipuzzle3", 2},  {"puzzle14", 1},  {"puzzle16", 1},
      {"puzzle19", 1},  {"puzzle21", 1},  {"puzzle22", 3},  {"puzzle23", 1},  {"puzzle22a", 1}, {"puzzle20a", 1},
      {"puzzle22b", 1}, {"puzzle27", 1},  {"puzzle28", 2},  {"puzzle29", 1},  {"puzzle28a", 1}, {"puzzle33", 1},
      {"puzzle34", 2},  {"puzzle35", 3},  {"puzzle36", 1},  {"puzzle37", 1},  {"puzzle38", 3},  {"ipuzzle5", 2},
      {"ipuzzle5a", 1}, {"ipuzzle6", 1},  {"ipuzzle8", 2},  {"ipuzzle7", 2},  {"ipuzzle7a", 1}, {"ipuzzle7b", 1},
      {"ipuzzle7c", 1}};
  const std::pair<const char*, int> route[] = {{"puzzle13", 3}, {"puzzle14", 1}, {"puzzle15", 1},
                                               {"ipuzzle3", 2}, {"puzzle16", 1}, {"puzzle19", 2}};
  start("main2", {{"puzzle3", Value(1)}}, true);
  for (const auto& [counter, value] : medium) {
    EXPECT_EQ(level->c(counter), value) << counter;
    EXPECT_EQ(record(counter), 0) << counter << " in the record";
  }
  EXPECT_EQ(level->c("puzzle3"), 2) << "from 1";
  g.releaseShell();
  start("main2", {}, true);
  EXPECT_EQ(level->c("puzzle3"), 0) << "not from 0";
  g.releaseShell();
  start("main2");
  for (const auto& [counter, value] : medium) EXPECT_EQ(level->c(counter), 0) << counter << " in hard mode";
  g.releaseShell();
  for (bool isMedium : {false, true}) {
    start("main2", {{"dynamicgame", Value(true)}}, isMedium);
    for (const auto& [counter, value] : route) EXPECT_GE(level->c(counter), value) << counter;
    if (!isMedium) {
      for (const auto& [counter, value] : route) EXPECT_EQ(level->c(counter), value) << counter << " on the route";
    }
    g.releaseShell();
  }
}

// Every panel opened again at each step of its counter, in each mode, moves nothing.
TEST_F(Level4Pickups, APanelOpenedAgainAtAnyStepMovesNothing) {
  expectPanelsReopenUnmoved(*this, level4::views(), level4::counters(), {}, opening());
}

}  // namespace
}  // namespace quorlin::testing
