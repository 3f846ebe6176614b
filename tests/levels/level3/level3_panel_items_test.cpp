// Level 3's panels that hand items back or take them away at each opening: the
// stuck window on the hot route gives the leaf (kind 8) back until the window
// iner5 has used it, then takes it; on the cold route it does neither. The desk
// with its lock open takes the key (kind 11).
#include "levels/level3/level3_game.h"

namespace quorlin::testing {
namespace {

struct ItemCase {
  const char *name;
  int panel; // the panel opened
  std::vector<std::pair<const char *, Value>> keys;
  Value bagBefore; // the bag the game resumes with
  int kind;        // the item looked at
  bool inBag;      // whether it is in the bag after the opening
};
void PrintTo(const ItemCase &c, std::ostream *os) { *os << c.name; }
struct PanelItems : Level3Game, ::testing::WithParamInterface<ItemCase> {};

TEST_P(PanelItems, AtTheOpening) {
  const ItemCase &c = GetParam();
  auto keys = c.keys;
  keys.push_back({"invFrameHint", c.bagBefore});
  keys.push_back({"puzzle7a", Value(2)});
  start("main2", keys);
  level->roomsPart().phitfun(c.panel);
  g.wait(500);
  EXPECT_EQ(inBag(c.kind), c.inBag);
}

const Value kHot(true), kCold(false);

INSTANTIATE_TEST_SUITE_P(
    Level3, PanelItems,
    ::testing::Values(ItemCase{"WindowGivesTheLeafBackOnTheHotRoute",
                               9,
                               {{"dynamicgame", kHot}, {"puzzle9", Value(1)}},
                               bagOf({10}),
                               8,
                               true},
                      ItemCase{"WindowTakesTheLeafOnceTheWindowUsedIt",
                               9,
                               {{"dynamicgame", kHot},
                                {"puzzle9", Value(1)},
                                {"ipuzzle5", Value(1)}},
                               bagOf({8, 10}),
                               8,
                               false},
                      ItemCase{"WindowLeavesTheLeafGoneOnTheColdRoute",
                               9,
                               {{"dynamicgame", kCold}, {"puzzle9", Value(1)}},
                               bagOf({10}),
                               8,
                               false},
                      ItemCase{"WindowGivesNothingBeforeTheLeafIsPlaced",
                               9,
                               {{"dynamicgame", kHot}},
                               bagOf({}),
                               8,
                               false},
                      ItemCase{"OpenDeskTakesTheKey",
                               11,
                               {{"puzzle11", Value(2)}},
                               bagOf({11}),
                               11,
                               false},
                      ItemCase{"ShutDeskLeavesTheKey",
                               11,
                               {{"puzzle11", Value(1)}},
                               bagOf({11}),
                               11,
                               true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorlin::testing
