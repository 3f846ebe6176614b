// Level 5's rooms entered from a saved game: which hotspots and items each room shows at its
// counters, with each rule's bound on both sides.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

// One row of the table below: a saved state, a room entered with it, and the one clip judged
// there. Rows fill the fields by position, so a new field belongs at the end with a default; put
// earlier, it would shift the values of the existing rows.
struct RefreshCase {
  // Becomes the test's name suffix through the lambda that ends the table, so it must be unique in
  // the suite and hold only letters, digits or underscores, as GoogleTest requires.
  const char* name;
  const char* room;
  // Counters written to the record before the room is entered. A row lists just those its rule
  // reads; K{} leaves the start state as it is.
  std::vector<std::pair<std::string, Value>> keys;
  // Dotted for a nested clip: "mc13.zoom5" is zoom5 inside mc13.
  const char* path;
  bool visible;
  // Rows with five values leave this false. In a row that ends "false, true", the first is the
  // expected visibility and the second is this flag.
  bool medium = false;  // medium mode: the dynamic route
};

// GoogleTest builds a new fixture for each row, so a row can't lean on counters set by another.
struct RoomRefresh : Level5Played, ::testing::WithParamInterface<RefreshCase> {};

// Nothing is tapped between entry and check, so a row tests what the room shows on being entered,
// not how it changes after a press.
TEST_P(RoomRefresh, ShowsWhatItsCountersCallFor) {
  const RefreshCase& c = GetParam();
  start(c.room, c.keys, c.medium);
  auto o = at(c.path);
  // A path that finds no clip fails here, even in a row that expects a hidden one, so a mistyped
  // path can't pass as hidden; it also stops the test before the null is dereferenced below.
  ASSERT_TRUE(o) << c.path;
  EXPECT_EQ(o->visible(), c.visible) << c.path;
}

using K = std::vector<std::pair<std::string, Value>>;
const Value one(1), two(2), three(3);

// Neighbouring rows mostly differ by the one counter that flips the clip. The hall's "hit" keeps
// puzzle60 at 3 in both its rows, so puzzle13a alone hides it. "mov9" shows at puzzle9 = 2 and
// hides at 3, which puts its bound between them. "mov4" has a window: hidden with nothing set,
// shown at puzzle48 = 1, hidden again once puzzle4 is 2 as well. "mov8" stays with puzzle8a and
// puzzle8b set and goes when puzzle8c joins them. "mc2" depends on the route: shown at once on the
// static one, only after puzzle88 on the dynamic one.
INSTANTIATE_TEST_SUITE_P(
    Level5, RoomRefresh,
    ::testing::Values(
        RefreshCase{"HallExitBeforeTheRouteAnswer", "main1", K{}, "main2", false},
        RefreshCase{"HallExitOnceAnswered", "main1", K{{"puzzle59", one}}, "main2", true},
        RefreshCase{"HallExitInMediumMode", "main1", K{}, "main2", true, true},
        RefreshCase{"Mov1WhileTheHammerLies", "main1", K{{"puzzle1", one}}, "mov1", true},
        RefreshCase{"Mov1OnceTheHammerIsTaken", "main1", K{{"puzzle1", two}}, "mov1", false},
        RefreshCase{"RopeLying", "main1", K{}, "rope", true},
        RefreshCase{"RopeTaken", "main1", K{{"puzzle40", one}}, "rope", false},
        RefreshCase{"HallHitWhileTheDoorIsShut", "main1", K{{"puzzle60", three}}, "hit", true},
        RefreshCase{"HallHitOnceTheDoorIsOpen", "main1", K{{"puzzle13a", one}, {"puzzle60", three}}, "hit", false},
        RefreshCase{"StaticRouteShowsMc2", "main1", K{}, "mc2", true},
        RefreshCase{"StaticRouteHidesTheRedWheel", "main1", K{}, "redwheel", false},
        RefreshCase{"DynamicRouteShowsTheRedWheel", "main1", K{}, "redwheel", true, true},
        RefreshCase{"DynamicRouteHidesMc2UntilTheWheel", "main1", K{}, "mc2", false, true},
        RefreshCase{"DynamicRouteShowsMc2AfterTheWheel", "main1", K{{"puzzle88", one}}, "mc2", true, true},
        RefreshCase{"Mov4BeforeTheCatIsFed", "main2", K{}, "mov4", false},
        RefreshCase{"Mov4OnceTheCatIsFed", "main2", K{{"puzzle48", one}}, "mov4", true},
        RefreshCase{"Mov4OncePanelA4IsDone", "main2", K{{"puzzle48", one}, {"puzzle4", two}}, "mov4", false},
        RefreshCase{"Mov3OncePanelA3IsDone", "main2", K{{"puzzle3", one}}, "mov3", false},
        RefreshCase{"Mc3OncePanelA3IsDone", "main2", K{{"puzzle3", one}}, "mc3", false},
        RefreshCase{"Mov5BeforePanelA5IsDone", "main2", K{}, "mov5", true},
        RefreshCase{"Mov5OncePanelA5IsDone", "main2", K{{"puzzle5", one}}, "mov5", false},
        RefreshCase{"ShootLying", "main2", K{}, "shoot", true},
        RefreshCase{"ShootTaken", "main2", K{{"puzzle41", one}}, "shoot", false},
        RefreshCase{"Mov7BeforeTheStool", "main3", K{}, "mov7", false},
        RefreshCase{"Mov7OnceTheStoolIsMoved", "main3", K{{"puzzle55", one}, {"puzzle7", one}}, "mov7", true},
        RefreshCase{"Mov7OncePanelA7IsDone", "main3", K{{"puzzle55", one}, {"puzzle7", two}}, "mov7", false},
        RefreshCase{"KitchenHitBeforeTheStool", "main3", K{}, "hit", true},
        RefreshCase{"KitchenHitOnceTheStoolIsMoved", "main3", K{{"puzzle55", one}}, "hit", false},
        RefreshCase{"Mov8WithTwoOfItsThree", "main3", K{{"puzzle8", one}, {"puzzle8a", one}, {"puzzle8b", one}}, "mov8", true},
        RefreshCase{"Mov8WithAllThree", "main3", K{{"puzzle8", one}, {"puzzle8a", one}, {"puzzle8b", one}, {"puzzle8c", one}}, "mov8", false},
        RefreshCase{"Mov9AtItsSecondStage", "main3", K{{"puzzle9", two}}, "mov9", true},
        RefreshCase{"Mov9AtItsThirdStage", "main3", K{{"puzzle9", three}}, "mov9", false},
        RefreshCase{"Mov11BeforeTheScale", "main3", K{{"ipuzzle6", one}}, "mov11", true},
        RefreshCase{"Mov11OnceTheScaleIsDone", "main3", K{{"ipuzzle6", two}}, "mov11", false},
        RefreshCase{"KitchenBoxLying", "main3", K{}, "box", true},
        RefreshCase{"KitchenBoxTaken", "main3", K{{"puzzle36", one}}, "box", false},
        RefreshCase{"DynamicRouteTakesTheKitchensItems", "main3", K{}, "class1", false, true},
        RefreshCase{"Mov12BeforeMc13IsDone", "main4", K{{"puzzle12", one}, {"puzzle13", one}}, "mov12", true},
        RefreshCase{"Mov12OnceMc13IsDone", "main4", K{{"puzzle12", one}, {"puzzle13", two}}, "mov12", false},
        RefreshCase{"Mov13OnceTheSearchIsDone", "main4", K{{"HidPuzvar", two}}, "mov13", false},
        RefreshCase{"SearchHotspotBeforeTheSearch", "main4", K{{"HidPuzvar", one}}, "mc13.zoom5", true},
        RefreshCase{"SearchHotspotOnceTheSearchIsDone", "main4", K{{"HidPuzvar", two}}, "mc13.zoom5", false},
        RefreshCase{"Mov14AtItsFirstStage", "main4", K{{"puzzle14", one}}, "mov14", true},
        RefreshCase{"Mov14OncePanelA14IsDone", "main4", K{{"puzzle14", two}}, "mov14", false},
        RefreshCase{"Mov16BeforeTheLamp", "main4", K{}, "mov16", false},
        RefreshCase{"Mov16OnceTheLampIsLit", "main4", K{{"puzzle56", one}, {"puzzle16", one}}, "mov16", true},
        RefreshCase{"Mov16OncePanelA16IsDone", "main4", K{{"puzzle56", one}, {"puzzle16", two}}, "mov16", false},
        RefreshCase{"BedroomBoxLying", "main4", K{}, "box", true},
        RefreshCase{"BedroomBoxTaken", "main4", K{{"puzzle42", one}}, "box", false},
        RefreshCase{"S1Taken", "main4", K{{"puzzle46", one}}, "s1", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
