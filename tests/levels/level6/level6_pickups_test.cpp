// Level 6's pick-ups as its item table gives them, by mode and route: each played from the
// state at which its step offers it, through a tap on its item, lands its kind in the bag and
// raises its counter; a pick-up a mode or route does not offer is not there to tap.
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

enum Mode { kHard, kMedium };
enum Route { kCold, kHot };

struct PickUp {
  const char* what;
  Mode mode;
  Route route;
  std::vector<std::pair<const char*, int>> before;  // the counters at which the step offers it
  const char* room;
  int panel;         // the close-up panel it lies in; 0: the room itself
  const char* clip;  // where it lies, below the panel's holder or the room
  int kind;
  const char* counter;
  int after;
  bool offered = true;
};

void PrintTo(const PickUp& p, std::ostream* out) { *out << p.what; }

const char* const kPanelClip = "";  // a panel's step clip is mc<k>.mc<k>a

const PickUp kPickUps[] = {
    {"a1 hard", kHard, kHot, {}, "main1", 1, "obj1", 1, "puzzle1", 1},
    {"a1 medium", kMedium, kHot, {}, "main1", 1, "obj1", 1, "puzzle1", 1, false},
    {"a2", kHard, kHot, {{"puzzle2", 2}}, "main1", 2, kPanelClip, 2, "puzzle2", 3},
    {"a3 kind 3", kHard, kHot, {{"puzzle3", 1}}, "main1", 3, kPanelClip, 3, "puzzle2a", 1},
    {"a3 kind 4 hard", kHard, kHot, {{"puzzle3", 1}}, "main1", 3, kPanelClip, 4, "puzzle2b", 1},
    {"a3 kind 4 medium", kMedium, kHot, {{"puzzle3", 1}}, "main1", 3, kPanelClip, 4, "puzzle2b", 1, false},
    {"a5 hot", kHard, kHot, {{"puzzle5", 2}}, "main1", 5, kPanelClip, 5, "puzzle5", 3},
    {"a6", kHard, kHot, {{"puzzle40", 1}, {"puzzle6", 1}}, "main1", 6, kPanelClip, 14, "puzzle6", 2},
    {"a7", kHard, kCold, {{"puzzle7", 1}}, "main1", 7, kPanelClip, 9, "puzzle7", 2},
    {"a8", kHard, kCold, {{"puzzle8", 1}}, "main2", 8, kPanelClip, 7, "puzzle8", 2},
    {"a9", kHard, kCold, {{"puzzle9", 1}}, "main2", 9, kPanelClip, 8, "puzzle9", 2},
    {"a10 hard", kHard, kCold, {{"puzzle10", 2}}, "main3", 10, kPanelClip, 10, "puzzle10", 3},
    {"a11", kHard, kCold, {{"puzzle11", 1}}, "main3", 11, kPanelClip, 11, "puzzle11", 2},
    {"a12 kind 17", kHard, kCold, {{"puzzle12", 2}}, "main3", 12, kPanelClip, 17, "puzzle12", 3},
    {"a12 kind 16", kHard, kCold, {{"puzzle12", 2}}, "main3", 12, kPanelClip, 16, "puzzle12a", 1},
    {"a12 kind 23", kHard, kCold, {{"puzzle12", 4}, {"puzzle12a", 1}, {"puzzle32", 1}}, "main3", 12, kPanelClip, 23,
     "puzzle12", 5},
    // On the hot route kind 22 leaves the bag as it lands (its window counts as used up).
    {"a19", kHard, kCold, {}, "main4", 19, kPanelClip, 22, "puzzle19", 1},
    {"a20", kHard, kHot, {}, "main4", 20, kPanelClip, 23, "puzzle20", 1},
    {"a21", kHard, kHot, {{"puzzle21", 1}}, "main4", 21, kPanelClip, 24, "puzzle21", 2},
    {"a22", kHard, kHot, {{"puzzle22", 1}}, "main4", 22, kPanelClip, 25, "puzzle22", 2},
    {"a23 hard", kHard, kCold, {{"puzzle23", 1}}, "main4", 23, kPanelClip, 26, "puzzle23", 2},
    {"a23 medium", kMedium, kHot, {{"puzzle23", 1}}, "main4", 23, kPanelClip, 27, "puzzle23", 2},
    {"a23 medium gives no chest", kMedium, kHot, {{"puzzle23", 1}}, "main4", 23, kPanelClip, 26, "puzzle23", 2, false},
    {"a23 hard gives no map", kHard, kHot, {{"puzzle23", 1}}, "main4", 23, kPanelClip, 27, "puzzle23", 2, false},
    {"a24", kHard, kCold, {{"puzzle24", 1}}, "main5", 24, kPanelClip, 29, "puzzle24", 2},
    {"stick kind 12", kHard, kHot, {{"puzzle16", 1}}, "main1", 0, "stick.obj12", 12, "puzzle4a", 1},
    {"stick kind 13 cold", kHard, kCold, {{"puzzle16", 1}, {"puzzle18", 2}}, "main1", 0, "stick.obj13", 13, "puzzle4b", 1},
    {"stick kind 13 cold before the ice", kHard, kCold, {{"puzzle16", 1}, {"puzzle18", 1}}, "main1", 0, "stick.obj13", 13,
     "puzzle4b", 0},
    {"stick kind 13 hot", kHard, kHot, {{"puzzle16", 1}, {"puzzle18", 2}}, "main1", 0, "stick.obj13", 13, "puzzle4b", 0},
    {"ice kind 21", kHard, kCold, {{"puzzle18", 2}}, "main2", 0, "ice.obj21", 21, "puzzle18", 3},
    {"ice kind 22", kHard, kCold, {{"puzzle18", 4}, {"puzzle31", 1}}, "main2", 0, "ice.obj22", 22, "puzzle18", 5},
    {"home", kHard, kHot, {{"puzzle19", 2}, {"puzzle20", 1}}, "main2", 0, "home.obj26", 26, "puzzle20", 2},
};

class Level6PickUps : public ::testing::TestWithParam<PickUp>, public EveryLevelGame {};

int held(const Vgamecontainer& level, int kind) {
  int n = 0;
  for (int k = 1; k <= InventoryBar::kInventorySlots; ++k)
    if (level.bag().placedAt(k) && level.bag().slotKind(k) == kind) ++n;
  return n;
}

TEST_P(Level6PickUps, ThePickUpGivesItsKindWhereItsModeAndRouteOfferIt) {
  const PickUp& p = GetParam();
  start(6, p.room, 2,
        {{"_Hardmode", Value(p.mode == kHard)},
         {"_Mediummode", Value(p.mode == kMedium)},
         {"puzzle1c", Value(1)},
         {"ipuzzle5a", Value(1)},
         {"puzzle100", Value(p.route == kHot ? 1 : 0)}});
  ASSERT_EQ(level->_Mediummode, p.mode == kMedium);
  for (auto [counter, value] : p.before) level->setCounter(counter, value);
  // The room entered again, so its objects stand at the steps of these counters.
  level->gameMc->gotoAndStop(std::string_view(p.room) == "main1" ? "main2" : "main1");
  g.wait(100);
  level->gameMc->gotoAndStop(p.room);
  g.wait(3000);
  std::string path = p.clip;
  if (p.panel) {
    if (level->stageClip("panell")->visible()) level->roomsPart().closezoom();
    g.wait(500);
    level->roomsPart().phitfun(p.panel);
    g.wait(2000);
    const std::string k = std::to_string(p.panel);
    path = "panell.n" + k + "." + (*p.clip ? std::string(p.clip) : "mc" + k + ".mc" + k + "a.obj" + std::to_string(p.kind));
  }
  MovieClipPtr item = level->stageClip(path);
  if (!p.offered) {
    EXPECT_FALSE(item && item->visible() && item->mouseEnabled()) << path << " is offered";
    return;
  }
  ASSERT_TRUE(item && item->visible()) << path;
  const int before = held(*level, p.kind), counterBefore = level->counter(p.counter);
  g.tap(item);
  g.wait(3000);
  EXPECT_EQ(level->counter(p.counter), p.after);
  EXPECT_EQ(held(*level, p.kind), before + (p.after > counterBefore ? 1 : 0)) << "kind " << p.kind;
}

INSTANTIATE_TEST_SUITE_P(ItemTable, Level6PickUps, ::testing::ValuesIn(kPickUps),
                         [](const auto& info) {
                           std::string name;
                           for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
}  // namespace quorlin::testing
