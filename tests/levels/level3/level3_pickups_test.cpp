// Level 3's pick-ups as the level's item table gives them, played through the real taps: for each
// source, in each mode and on each route where it is offered, the view opened at the step that
// offers it, its item tapped, and the kind in the bag with the counter at the value taking sets;
// where a mode or route does not offer it, the clip is not there to tap. Also the medium-mode
// presets, from their own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level3/level3_game.h"
#include "levels/level3/level3_tables.h"
#include "levels/panel_reopening.h"
#include "levels/pickup_rows.h"

namespace quorlin::testing {
namespace {

// Level 3's route: cold is the answer that leaves `dynamicgame` false, hot the other.
constexpr Way Cold = Way::Hard, Hot = Way::HardRoute, Medium = Way::Medium;

struct Level3Pickups : Level3Game {
  // Past the route question, the chair's story and first aid, and every story read.
  static RecordKeys opening() {
    return {{"puzzle1c", Value(1)}, {"puzzle7a", Value(2)}, {"panel4", Value(1)}, {"panel5", Value(1)},
            {"panel6", Value(1)}};
  }
  void play(const PickupRow& p) { expectPickup(*this, p, opening()); }
};

constexpr Way kHard[] = {Cold, Hot};

TEST_F(Level3Pickups, EachSourceGivesItsKindAndSetsItsCounter) {
  std::vector<PickupRow> rows = {
      {"main1", Cold, {{"puzzle2", 1}}, "a2", 0, "mc2.mc2a.obj1", 1, "puzzle2", 2},
      {"main1", Medium, {{"puzzle2", 1}}, "a2", 0, "mc2.mc2a.obj1", 1, "puzzle2", 2},
      {"main1", Cold, {{"puzzle3", 2}, {"puzzle5", 1}}, "a3", 0, "mc3.mc3a.obj2", 2, "puzzle3", 3},
      {"main1", Medium, {}, "a3", 0, "mc3.mc3a.obj2", 2, "puzzle3", 3},
      {"main1", Cold, {{"puzzle4", 2}}, "a4", 0, "mc4.mc4a.obj3", 3, "puzzle4", 3},
      {"main1", Cold, {}, "", 0, "obj4", 4, "puzzle1a", 1},
      {"main1", Medium, {}, "", 0, "obj4", 4, "puzzle1a", 1},
      {"main1", Cold, {{"ipuzzle1", 2}}, "iner1", 4, "mc.obj5", 5, "ipuzzle1", 4},
      {"main2", Cold, {{"puzzle6", 2}}, "a6", 0, "mc6.mc6a.obj6", 6, "puzzle6", 3},
      {"main2", Cold, {{"ipuzzle3", 1}}, "iner3", 9, "mc.obj7", 7, "ipuzzle3", 3},
      {"main2", Hot, {{"ipuzzle4", 1}}, "iner4", 12, "mc.obj8", 8, "ipuzzle4", 3},
      {"main2", Cold, {{"puzzle10a", 1}}, "a10", 0, "mc10.mc10a.obj9", 9, "puzzle10", 2},
      {"main2", Cold, {{"puzzle11", 2}}, "a11", 0, "mc11.mc11a.obj10", 10, "puzzle11", 3},
      {"main2", Cold, {{"puzzle13", 1}}, "a13", 0, "mc13.mc13a.obj11", 11, "puzzle13", 2},
      {"main2", Cold, {{"puzzle13", 1}}, "a13", 0, "mc13.mc13a.obj12", 12, "puzzle13a", 1},
      {"main2", Medium, {{"puzzle13", 1}}, "a13", 0, "mc13.mc13a.obj12", 0, "puzzle13a", 1},
      {"main3", Cold, {{"puzzle15", 1}}, "a15", 0, "mc15.mc15a.obj13", 13, "puzzle15", 2},
      {"main3", Hot, {{"ipuzzle5", 1}, {"puzzle9", 1}}, "iner5", 17, "mc.obj14", 14, "ipuzzle5", 3},
      {"main3", Hot, {{"ipuzzle6", 1}}, "iner6", 14, "mc.obj15", 15, "ipuzzle6", 2},
      {"main3", Hot, {{"ipuzzle6", 1}}, "iner6", 14, "mc.obj16", 16, "ipuzzle6a", 1},
      {"main3", Hot, {{"puzzle7", 2}}, "", 0, "obj17", 17, "puzzle18", 1},
      {"main3", Cold, {}, "", 0, "obj17", 0, "puzzle18", 1},
      {"main3", Hot, {{"puzzle7", 2}, {"puzzle18", 1}}, "", 0, "obj18", 18, "puzzle19", 1},
      {"main3", Cold, {}, "", 0, "obj18", 18, "puzzle19", 1},
      {"main3", Medium, {}, "", 0, "obj18", 0, "puzzle19", 1},
      // The spice jar counts on its own counter, so that taking it first leaves the red button
      // that panel a6 needs.
      {"main4", Cold, {}, "a19", 0, "mc19.mc19a.obj22", 22, "puzzle19a", 1},
      {"main3", Cold, {{"puzzle19a", 1}}, "", 0, "obj18", 18, "puzzle19", 1},
      {"main4", Cold, {}, "a20", 0, "mc20.mc20a.obj23", 23, "puzzle20", 1},
      {"main4", Cold, {{"puzzle21", 1}}, "a21", 0, "mc21.mc21a.obj24", 24, "puzzle21", 2},
      {"main4", Cold, {{"puzzle22", 1}}, "a22", 0, "mc22.mc22a.obj25", 25, "puzzle22", 2},
      {"main4", Hot, {{"puzzle23", 1}}, "a23", 0, "mc23.mc23a.obj26", 26, "puzzle23", 2},
      {"main4", Hot, {{"puzzle23", 1}}, "a23", 0, "mc23.mc23a.obj27", 0, "puzzle23", 2},
      {"main4", Medium, {{"puzzle23", 1}}, "a23", 0, "mc23.mc23a.obj27", 27, "puzzle23", 2},
      {"main4", Medium, {{"puzzle23", 1}}, "a23", 0, "mc23.mc23a.obj26", 0, "puzzle23", 2},
      {"main4", Cold, {}, "", 0, "obj28", 28, "puzzle1e", 1},
      {"main5", Hot, {{"puzzle24", 1}, {"ipuzzle6", 1}}, "a24", 0, "mc24.mc24a.obj29", 29, "puzzle24", 2},
  };
  for (const PickupRow& p : rows) play(p);
}

// What the level puts into the bag by itself: the old bell, at every start until it hangs.
TEST_F(Level3Pickups, TheOldBellIsInTheBagAtEveryStartUntilItHangs) {
  for (Way w : kHard) {
    SCOPED_TRACE((w == Hot ? "hot" : "cold"));
    start("main1", {{"dynamicgame", Value(w == Hot)}});
    EXPECT_TRUE(inBag(19));
    g.releaseShell();
  }
  start("main1", {{"puzzle17c", Value(1)}});
  EXPECT_FALSE(inBag(19));
}

// The medium presets as their table gives them, in memory at every medium start, only puzzle9
// written into the record; none in hard mode; a preset never lowers a counter.
TEST_F(Level3Pickups, MediumStartsWithItsPresetsAndOnlyPuzzle9Saved) {
  const std::pair<const char*, int> presets[] = {
      {"puzzle4", 1},  {"puzzle5", 1},   {"puzzle3", 2},   {"puzzle6", 1},   {"puzzle9", 1},    {"puzzle13a", 1},
      {"puzzle16", 1}, {"ipuzzle4", 2},  {"ipuzzle5", 2},  {"ipuzzle6", 2},  {"ipuzzle6a", 1},  {"puzzle19", 1}};
  start("main1", {}, true);
  for (const auto& [counter, value] : presets) {
    EXPECT_EQ(level->c(counter), value) << counter;
    EXPECT_EQ(record(counter), std::string_view(counter) == "puzzle9" ? value : 0) << counter << " in the record";
  }
  g.releaseShell();
  start("main1");
  for (const auto& [counter, value] : presets) EXPECT_EQ(level->c(counter), 0) << counter << " in hard mode";
  g.releaseShell();
  start("main1", {{"puzzle3", Value(3)}}, true);
  EXPECT_EQ(level->c("puzzle3"), 3);
}

// Every panel opened again at each step of its counter, in each mode, moves nothing.
TEST_F(Level3Pickups, APanelOpenedAgainAtAnyStepMovesNothing) {
  RecordKeys keys = opening();
  keys.push_back({"puzzle12", Value(2)});
  expectPanelsReopenUnmoved(*this, level3::views(), level3::counters(), {"a18", "a25"}, keys);
}

}  // namespace
}  // namespace quorlin::testing
