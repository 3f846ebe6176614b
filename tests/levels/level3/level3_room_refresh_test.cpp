// Level 3's room refresh as a room shows it on entry: which hotspots, doors and room objects are
// shown, and on which frame, for the counters, the mode and the story route of the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level3/level3_game.h"

namespace quorlin::testing {
namespace {

// One look of a clip of the room: shown or not, or on a frame (by number) or a label.
struct Look {
  // A path looked up from the room's clip, so a dotted name reaches inside another clip: "mc17.l1"
  // is the child l1 of mc17.
  std::string clip;
  std::string what;  // "visible", "frame" or "label"
  // Kept as text for all three kinds and read back according to `what`: "true" or "false", a
  // decimal frame number, or the label itself. For "visible", any text but "true" counts as
  // hidden.
  std::string value;
};
// One row of the table below: the record a room is entered with and the looks expected of it. Rows
// are filled by position, so a change in the order of the fields must be made in each row too. A
// clip that a row doesn't list goes unchecked.
struct RefreshCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest requires.
  std::string name;
  // Serves twice: as the scene to start in and as the label the room's clip must then stand on.
  std::string room;
  // The names are bare pointers that this struct doesn't own; the string literals used in the
  // table outlive each row. A name built at run time would have to be kept alive elsewhere.
  std::vector<std::pair<const char*, Value>> keys;
  std::vector<Look> looks;
  // Last and defaulted, so that hard-mode rows can end after their looks; the medium rows pass an
  // empty `keys` and set this to true.
  bool medium = false;
};
// GoogleTest prints the parameter of a failing row with this. It has to stay in the namespace of
// RefreshCase to be found; without it the report would show the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const RefreshCase& c) { return os << c.name; }

// Level3Game already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Level3Refresh : public Level3Game, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(Level3Refresh, TheRoomShowsWhatItsCountersSay) {
  const RefreshCase& c = GetParam();
  // The counters go in together with the room, so the looks are those of a room entered with them
  // already set, not of one changed while it is open.
  start(c.room, c.keys, c.medium);
  // A start can end in another scene than the one asked for, as when the intro is still to be
  // played; the looks would then be checked against the wrong scene, so the row stops here.
  ASSERT_EQ(level->gameMc->currentLabel(), c.room);
  for (const Look& l : c.looks) {
    // A hidden clip must still exist: a name that finds nothing fails the row instead of passing
    // as hidden, and the stop keeps the null pointer from being used.
    auto clip = level->gameMc->find(l.clip);
    ASSERT_TRUE(clip) << l.clip;
    // hidden("main2") stores "false", the comparison gives false, and so visible() has to be
    // false.
    if (l.what == "visible") {
      EXPECT_EQ(clip->visible(), l.value == "true") << l.clip;
    } else {
      // Visibility can be asked of whatever the lookup gives, but frames and labels belong to a
      // MovieClip; for another kind of object the cast gives null and the row stops.
      auto mc = std::dynamic_pointer_cast<MovieClip>(clip);
      ASSERT_TRUE(mc) << l.clip;
      // frame("door", 2) arrives as "2" and is turned back into 2, so a failure prints two
      // numbers. Whatever is neither "visible" nor "frame" is compared as a label, so a misspelt
      // kind would end up there.
      if (l.what == "frame")
        EXPECT_EQ(mc->currentFrame(), std::stoi(l.value)) << l.clip;
      else
        EXPECT_EQ(mc->currentLabel(), l.value) << l.clip;
    }
  }
}

Look shown(std::string clip) { return {std::move(clip), "visible", "true"}; }
Look hidden(std::string clip) { return {std::move(clip), "visible", "false"}; }
// The number travels as text because Look has one value field for all kinds; std::stoi in the test
// undoes this.
Look frame(std::string clip, int f) { return {std::move(clip), "frame", std::to_string(f)}; }
Look label(std::string clip, std::string l) { return {std::move(clip), "label", std::move(l)}; }

// Hard mode, the cold route chosen and its story read.
std::vector<std::pair<const char*, Value>> cold(std::vector<std::pair<const char*, Value>> keys) {
  // The list is taken by value and added to, so cold({}) gives just the two route entries, and
  // cold({{"puzzle6", Value(2)}}) gives puzzle6, puzzle1c and panel3 in that order.
  keys.push_back({"puzzle1c", Value(1)});
  // The counter that marks the cold story as read. This helper leaves `dynamicgame` unset, which
  // is what tells its rows from the hot ones.
  keys.push_back({"panel3", Value(1)});
  return keys;
}
// Hard mode, the hot route chosen and its story read.
std::vector<std::pair<const char*, Value>> hot(std::vector<std::pair<const char*, Value>> keys) {
  keys.push_back({"puzzle1c", Value(1)});
  // A boolean, unlike the counters around it: this entry picks the route, while puzzle1c only says
  // that the question was answered.
  keys.push_back({"dynamicgame", Value(true)});
  // While this is 0 on the hot route, entering main2 opens the story on page 10.
  keys.push_back({"panel4", Value(1)});
  keys.push_back({"panel5", Value(1)});
  return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, Level3Refresh,
    ::testing::Values(
        RefreshCase{"hall_untouched",
                    "main1",
                    {},
                    {hidden("main2"), shown("mov1"), frame("door", 1), shown("mov2"), frame("mc2", 1), shown("mov3"),
                     shown("mov4"), shown("mov5"), shown("obj4")}},
        RefreshCase{"hall_door_open", "main1", {{"puzzle1", Value(1)}}, {shown("main2"), frame("door", 2), hidden("mov1")}},
        RefreshCase{"hall_second_done", "main1", {{"puzzle2", Value(2)}}, {frame("mc2", 2), hidden("mov2")}},
        RefreshCase{"hall_third_half",
                    "main1",
                    {{"puzzle3", Value(2)}},
                    {label("mc3", "a2"), shown("mov3"), hidden("mov5")}},
        RefreshCase{"hall_third_done", "main1", {{"puzzle3", Value(3)}}, {label("mc3", "a3"), hidden("mov3")}},
        RefreshCase{"hall_fourth_before", "main1", {{"puzzle4", Value(2)}}, {shown("mov4")}},
        RefreshCase{"hall_fourth_done", "main1", {{"puzzle4", Value(3)}}, {hidden("mov4")}},
        RefreshCase{"hall_tin_taken", "main1", {{"puzzle1a", Value(1)}}, {hidden("obj4")}},
        RefreshCase{"parlour_before_the_route",
                    "main2",
                    {},
                    {hidden("mov6"), hidden("mov7"), hidden("mov8"), hidden("mov9"), hidden("mov10"), hidden("mov11"),
                     hidden("mov12"), hidden("mov13"), hidden("main3")}},
        RefreshCase{"parlour_after_the_route",
                    "main2",
                    cold({}),
                    {shown("mov6"), hidden("mov7"), shown("mov8"), shown("mov9"), hidden("mov10"), shown("mov11"),
                     shown("mov12"), shown("mov13"), hidden("main3"), frame("mc6", 1), frame("door2", 1)}},
        RefreshCase{"parlour_sixth_half", "main2", cold({{"puzzle6", Value(2)}}), {frame("mc6", 2), shown("mov6")}},
        RefreshCase{"parlour_sixth_done", "main2", cold({{"puzzle6", Value(3)}}), {hidden("mov6")}},
        RefreshCase{"parlour_ninth_before", "main2", cold({{"puzzle9", Value(2)}}), {shown("mov9")}},
        RefreshCase{"parlour_ninth_done", "main2", cold({{"puzzle9", Value(3)}}), {hidden("mov9")}},
        RefreshCase{"parlour_eleventh_half",
                    "main2",
                    cold({{"puzzle11", Value(2)}}),
                    {hidden("mov8"), label("mc11", "a2"), shown("mov11")}},
        RefreshCase{"parlour_eleventh_done",
                    "main2",
                    cold({{"puzzle11", Value(3)}}),
                    {label("mc11", "a3"), hidden("mov11")}},
        RefreshCase{"parlour_door_open",
                    "main2",
                    cold({{"puzzle12", Value(2)}, {"tasvar2", Value(2)}}),
                    {frame("door2", 2), hidden("mov12"), shown("main3")}},
        RefreshCase{"parlour_thirteenth_half", "main2", cold({{"puzzle13", Value(2)}}), {shown("mov13")}},
        RefreshCase{"parlour_thirteenth_done",
                    "main2",
                    cold({{"puzzle13", Value(2)}, {"puzzle13a", Value(1)}}),
                    {hidden("mov13")}},
        RefreshCase{"hall_medium", "main1", {}, {label("mc3", "a2"), hidden("mov5")}, true},
        RefreshCase{"parlour_medium",
                    "main2",
                    {},
                    {shown("mov6"), hidden("mov7"), shown("mov8"), shown("mov9"), hidden("mov10"), shown("mov11"),
                     shown("mov12"), shown("mov13"), hidden("main3")},
                    true},
        RefreshCase{"study_cold",
                    "main3",
                    cold({}),
                    {shown("mov17"), shown("obj18"), shown("mov14"), shown("mov15"), shown("mov16"), hidden("mc17.l1"),
                     hidden("mc17.l2"), hidden("mc17.l3")}},
        RefreshCase{"study_cold_taken", "main3", cold({{"puzzle19", Value(1)}}), {hidden("obj18")}},
        RefreshCase{"study_hot_before_a7",
                    "main3",
                    hot({{"puzzle7", Value(1)}}),
                    {hidden("mov17"), shown("obj17"), shown("obj18")}},
        RefreshCase{"study_hot_after_a7",
                    "main3",
                    hot({{"puzzle7", Value(2)}, {"puzzle18", Value(1)}, {"puzzle19", Value(1)}}),
                    {shown("mov17"), hidden("obj17"), hidden("obj18")}},
        RefreshCase{"study_medium", "main3", {}, {shown("mov17"), hidden("obj18")}, true},
        RefreshCase{"study_fifteenth_half",
                    "main3",
                    cold({{"puzzle15", Value(1)}}),
                    {hidden("mov14"), label("mc15", "a2"), shown("mov15")}},
        RefreshCase{"study_fifteenth_done", "main3", cold({{"puzzle15", Value(2)}}), {label("mc15", "a3"), hidden("mov15")}},
        RefreshCase{"study_lamps",
                    "main3",
                    cold({{"puzzle17a", Value(1)}, {"puzzle17c", Value(1)}}),
                    {shown("mc17.l1"), hidden("mc17.l2"), shown("mc17.l3"), shown("mov16")}},
        RefreshCase{"study_seventeenth_half", "main3", cold({{"puzzle17", Value(2)}}), {hidden("mov16"), shown("mov17")}},
        RefreshCase{"study_seventeenth_done",
                    "main3",
                    cold({{"puzzle17", Value(3)}, {"panel6", Value(1)}}),
                    {hidden("mov17")}},
        RefreshCase{"cellar_hard",
                    "main4",
                    cold({}),
                    {hidden("main2"), shown("main3"), shown("obj28"), shown("mc19"), shown("mov19"), shown("mc20"),
                     shown("mov20"), shown("mov21"), shown("mov22"), shown("mov23")}},
        RefreshCase{"cellar_medium", "main4", {}, {shown("main2"), hidden("main3"), hidden("mc19"), hidden("mov19")}, true},
        RefreshCase{"cellar_taken",
                    "main4",
                    cold({{"puzzle1e", Value(1)}, {"puzzle19", Value(1)}, {"puzzle20", Value(1)}}),
                    {hidden("obj28"), hidden("mc19"), hidden("mov19"), hidden("mc20"), hidden("mov20")}},
        // The spice jar counts on its own counter: the shelf goes with it, as with the red button.
        RefreshCase{"cellar_spice_jar_taken", "main4", cold({{"puzzle19a", Value(1)}}), {hidden("mc19"), hidden("mov19")}},
        RefreshCase{"cellar_red_button_taken", "main4", cold({{"puzzle19", Value(1)}}), {hidden("mc19"), hidden("mov19"), shown("mc20")}},
        RefreshCase{"cellar_half",
                    "main4",
                    cold({{"puzzle21", Value(1)}, {"puzzle22", Value(1)}, {"puzzle23", Value(1)}}),
                    {label("mc21", "a2"), shown("mov21"), label("mc22", "a2"), shown("mc22.obj25"), shown("mov22"),
                     shown("mov23")}},
        RefreshCase{"cellar_done",
                    "main4",
                    cold({{"puzzle21", Value(2)}, {"puzzle22", Value(2)}, {"puzzle23", Value(2)}}),
                    {hidden("mov21"), hidden("mc22.obj25"), hidden("mov22"), hidden("mov23")}},
        RefreshCase{"yard_untouched", "main5", cold({}), {shown("mov24")}},
        RefreshCase{"yard_half", "main5", cold({{"puzzle24", Value(1)}}), {label("mc24", "a2"), shown("mc24.obj29"), shown("mov24")}},
        RefreshCase{"yard_done", "main5", cold({{"puzzle24", Value(2)}}), {hidden("mc24.obj29"), hidden("mov24")}}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quorlin::testing
