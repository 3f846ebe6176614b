// Level 2's rooms re-derived from the counters on entry: for each room, the hotspots, exits,
// scene hotspots, room items and progress pictures at each counter value that changes them,
// read at the bounds where a rule turns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level2/level2_game.h"

#include "level_engine/rooms_and_panels.h"

namespace quorlin::testing {
namespace {

// What one clip of the room shows: hidden, shown, or shown at a label.
struct RoomLook {
  // A dotted name reaches into a clip, as `mc15.i1` does for a part of the star door's picture.
  const char* clip;
  bool visible;
  const char* label = "";  // the clip's current label when shown, "" when not checked
};

struct RoomState {
  // The name also becomes part of the test's name, so it must be unique in the table and made of
  // letters, digits and underscores only.
  const char* name;
  const char* room;
  // Only the counters that differ from the fixture's starting record are listed; the others keep
  // the values start() gives them.
  std::vector<std::pair<const char*, int>> counters;
  std::vector<RoomLook> looks;
  // Left out in a row it stays false, which is hard mode; `cellar_a13_2_medium` sets it with its
  // last value.
  bool medium = false;
};
// GoogleTest finds this function through the type's namespace and prints the row's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const RoomState& s, std::ostream* os) { *os << s.name; }

// Rows come in neighbours on either side of a bound: `mov1` is still there at puzzle1 = 3 and gone
// at 4. Where several counters act together, each is varied in turn: `zoom3` shows with puzzle2 =
// 3 and panel4 = 1, but not with puzzle2 = 2, nor with panel4 left out, nor once HidPuzvar reaches
// 2. A row checks just the clips it lists, so a clip missing from it is not claimed to be hidden
// or shown.
const RoomState kStates[] = {
    // The lodge.
    {"lodge_new", "main1", {}, {{"mov1", true}, {"mov2", true}, {"mov3", true}, {"obj1", true}, {"main2", false}, {"zoom3", false}}},
    {"lodge_rope_taken", "main1", {{"puzzle1", 1}}, {{"main2", true}, {"obj1", false}, {"mov1", true}}},
    {"lodge_a1_done", "main1", {{"puzzle1", 4}}, {{"mov1", false}, {"main2", true}}},
    {"lodge_a1_one_short", "main1", {{"puzzle1", 3}}, {{"mov1", true}}},
    {"lodge_sled_1", "main1", {{"puzzle2", 1}}, {{"mc2", true, "a2"}, {"mov2", true}}},
    {"lodge_sled_2", "main1", {{"puzzle2", 2}}, {{"mc2", true, "a3"}, {"mov2", true}}},
    {"lodge_sled_3", "main1", {{"puzzle2", 3}}, {{"mc2", true, "a4"}, {"mov2", false}, {"zoom3", false}}},
    {"lodge_search_open", "main1", {{"puzzle2", 3}, {"panel4", 1}}, {{"zoom3", true}}},
    {"lodge_search_needs_sled", "main1", {{"puzzle2", 2}, {"panel4", 1}}, {{"zoom3", false}}},
    {"lodge_search_done", "main1", {{"puzzle2", 3}, {"panel4", 1}, {"HidPuzvar", 2}}, {{"zoom3", false}}},
    {"lodge_search_begun", "main1", {{"puzzle2", 3}, {"panel4", 1}, {"HidPuzvar", 1}}, {{"zoom3", true}}},
    {"lodge_a3_1", "main1", {{"puzzle3", 1}}, {{"mov3", true}}},
    {"lodge_a3_2", "main1", {{"puzzle3", 2}}, {{"mov3", false}}},
    // The workshop.
    {"workshop_new", "main2", {}, {{"mov4", true}, {"mov5", true}, {"mov6", true}, {"mov7", true}, {"mov8", true}, {"main3", false}}},
    {"workshop_mc8_1", "main2", {{"puzzle8a", 1}}, {{"main3", false}}},
    {"workshop_mc8_2", "main2", {{"puzzle8a", 2}, {"tasvar1", 2}}, {{"main3", true}}},
    {"workshop_lock_1", "main2", {{"puzzle8", 1}}, {{"mov4", true}, {"mov8", true}}},
    {"workshop_lock_open", "main2", {{"puzzle8", 2}, {"panell1", 1}},
     {{"mov4", false}, {"mov5", false}, {"mov6", false}, {"mov7", false}, {"mov8", false}}},
    // The hall.
    {"hall_new", "main3", {}, {{"zoom2", false}, {"mov9", true}, {"mc9", true}, {"mov10", true}, {"mov11", false}, {"mov12", true}}},
    {"hall_cutscene_seen", "main3", {{"puzzle37", 1}}, {{"zoom2", true}}},
    {"hall_a11_waits_for_a12_even_untouched", "main3", {{"puzzle11", 0}}, {{"mov11", false}, {"mc11", true}}},
    {"hall_a12_taken", "main3", {{"puzzle12", 1}}, {{"mov11", true}, {"mc12", false}, {"mov12", false}}},
    {"hall_a11_taken", "main3", {{"puzzle12", 1}, {"puzzle11", 1}}, {{"mov11", false}, {"mc11", false}}},
    {"hall_a9_taken", "main3", {{"puzzle9", 1}}, {{"mc9", false}, {"mov9", false}, {"mov10", true}}},
    {"hall_a10_taken", "main3", {{"puzzle10", 1}}, {{"mc10", false}, {"mov10", false}, {"mov9", true}}},
    // The cellar.
    {"cellar_new", "main4", {},
     {{"cane", true}, {"zoom5", true}, {"obj13", true}, {"obj14", true}, {"obj15", true}, {"mov13", true}, {"mc14", true}, {"mov14", true}}},
    {"cellar_a13_1", "main4", {{"puzzle13", 1}}, {{"mc13", true, "a2"}, {"mov13", true}, {"cane", true}}},
    {"cellar_a13_2", "main4", {{"puzzle13", 2}}, {{"mc13", true, "a3"}, {"mov13", false}, {"cane", false}}},
    {"cellar_a13_2_medium", "main4", {{"puzzle13", 2}}, {{"mc13", false}, {"mov13", false}}, true},
    {"cellar_search_begun", "main4", {{"HidPuzvar1", 1}}, {{"zoom5", true}}},
    {"cellar_search_done", "main4", {{"HidPuzvar1", 2}}, {{"zoom5", false}}},
    {"cellar_items_taken", "main4", {{"puzzle1c", 1}, {"puzzle1d", 1}, {"puzzle1e", 1}}, {{"obj13", false}, {"obj14", false}, {"obj15", false}}},
    {"cellar_a14_done", "main4", {{"puzzle14", 1}}, {{"mc14", false}, {"mov14", false}}},
    {"cellar_a15_1", "main4", {{"puzzle15", 1}}, {{"mc15", true, "a2"}}},
    {"cellar_a15_2_none_placed", "main4", {{"puzzle15", 2}}, {{"mc15", true, "a3"}, {"mc15.i1", false}, {"mc15.i2", false}}},
    {"cellar_a15_2_first_placed", "main4", {{"puzzle15", 2}, {"puzzle15a", 1}}, {{"mc15.i1", true}, {"mc15.i2", false}}},
    {"cellar_a15_2_second_placed", "main4", {{"puzzle15", 2}, {"puzzle15b", 1}}, {{"mc15.i1", false}, {"mc15.i2", true}}},
    {"cellar_a15_3", "main4", {{"puzzle15", 3}}, {{"mc15", true, "a4"}, {"mov15", true}}},
    {"cellar_a15_4", "main4", {{"puzzle15", 4}, {"tasvar3", 0}}, {{"mc15", true, "a5"}, {"mov15", true}}},
    {"cellar_a15_5", "main4", {{"puzzle15", 5}}, {{"mc15", true, "a5"}, {"mov15", false}}},
    {"cellar_a16_1", "main4", {{"puzzle16", 1}}, {{"mc16", true}, {"mov16", true}}},
    {"cellar_a16_2", "main4", {{"puzzle16", 2}}, {{"mc16", true, "a2"}, {"mc16.obj24", true}, {"mov16", true}}},
    {"cellar_a16_3", "main4", {{"puzzle16", 3}}, {{"mc16", true, "a2"}, {"mc16.obj24", false}, {"mov16", false}}},
    {"cellar_a17_1", "main4", {{"puzzle17", 1}}, {{"mc17", true, "a2"}, {"mc17.obj23", true}, {"mov17", true}}},
    {"cellar_a17_2", "main4", {{"puzzle17", 2}}, {{"mc17", true, "a2"}, {"mc17.obj23", false}, {"mov17", false}}},
};

// Each row of the table runs as a test of its own with a fresh fixture, so one failing row does
// not stop the others and no state passes between them.
struct RoomRefresh : Level2Game, ::testing::WithParamInterface<RoomState> {};

TEST_P(RoomRefresh, TheRoomShowsWhatItsCountersGive) {
  const RoomState& s = GetParam();
  std::vector<std::pair<const char*, Value>> keys;
  // The numbers of the table are wrapped as record values here. The names stay plain pointers,
  // which is fine because they point at string literals in kStates.
  for (auto [name, value] : s.counters) keys.emplace_back(name, Value(value));
  start(s.room, keys, s.medium);
  // The clip names below belong to this room, so the row stops here if the start ended up in
  // another scene.
  ASSERT_EQ(level->sceneLabel(), s.room);
  // The first pass reads the room as its entry left it, the second as an explicit refresh leaves
  // it. The pass number in the messages tells which of the two went wrong.
  for (int pass = 1; pass <= 2; ++pass) {
    for (const RoomLook& look : s.looks) {
      auto clip = at(look.clip);
      // A clip expected to be hidden must still exist: hidden means present with its flag off. A
      // misspelt name therefore fails here and does not pass as hidden.
      ASSERT_TRUE(clip) << look.clip;
      EXPECT_EQ(clip->visible(), look.visible) << look.clip << " (refresh " << pass << ")";
      // The label is read only for a clip that should be seen. With puzzle13 = 2, hard mode wants
      // `mc13` shown at `a3`, while the medium row asks only that it is hidden.
      if (look.visible && *look.label) {
        EXPECT_EQ(clip->currentLabel(), look.label) << look.clip << " (refresh " << pass << ")";
      }
    }
    level->roomsPart().updatecheckFun();  // a second refresh with nothing changed leaves the room as it was
  }
}

// The lambda puts the row's name in place of a running index, giving for example
// `Level2/RoomRefresh.TheRoomShowsWhatItsCountersGive/lodge_new`, which can be used to run one
// state alone.
INSTANTIATE_TEST_SUITE_P(Level2, RoomRefresh, ::testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// These tests take no table row; they choose the mode through the third argument of start().
struct CellarModes : Level2Game {};

// The cane answers with its message in hard mode only.
TEST_F(CellarModes, TheCaneShowsItsMessageInHardModeOnly) {
  for (bool medium : {false, true}) {
    SCOPED_TRACE(medium ? "medium" : "hard");
    start("main4", {{"tasvar1", Value(2)}}, medium);
    // The cane stands in the room in both modes, so a missing message in medium mode comes from
    // the tap's answer and not from a missing clip.
    ASSERT_TRUE(shown("cane"));
    tap("cane", 300);
    EXPECT_EQ(shown("Mtxt"), !medium);
    if (!medium) {
      EXPECT_EQ(at("Mtxt")->currentFrame(), 15);
    }
    g.releaseShell();
  }
}

// Medium mode counts the cellar's second room item, the bar panel's item and the shelves' search as
// done: once the room is refreshed they are gone, though the record does not hold them; the star
// door's and the hole's first steps are written.
TEST_F(CellarModes, InMediumModeThePresetsClearTheCellarWithoutWritingTheRecord) {
  start("main4", {{"tasvar1", Value(2)}}, true);
  // Opening a panel and closing it with its `but` button makes the room refresh itself. Panel 16
  // serves for this because its hotspot is still there at the start and none of the clips checked
  // below depends on it.
  tap("mov16", 500);
  tap("panell.but", 500);
  // Each clip follows one preset: `obj14` goes with puzzle1d, `mc14` and `mov14` with puzzle14,
  // and `zoom5` with HidPuzvar1. Their neighbours `obj13` and `obj15` have counters of their own,
  // puzzle1c and puzzle1e, and stay.
  for (const char* gone : {"obj14", "mc14", "mov14", "zoom5"}) EXPECT_FALSE(shown(gone)) << gone;
  for (const char* still : {"obj13", "obj15"}) EXPECT_TRUE(shown(still)) << still;
  // These are read from the record and not through level->counter(), since the value in play and
  // the recorded one differ for a preset: the room acts as if the step were done while the record
  // still says 0.
  for (const char* memoryOnly : {"puzzle1d", "puzzle14", "HidPuzvar1", "ipuzzle5", "puzzle10"})
    EXPECT_EQ(level->bbj->get(memoryOnly).toInt(), 0) << memoryOnly;
  // In contrast to the presets above, these two first steps must be found in the record itself.
  EXPECT_EQ(level->bbj->get("puzzle15").toInt(), 1);
  EXPECT_EQ(level->bbj->get("puzzle17").toInt(), 1);
}

}  // namespace
}  // namespace quorlin::testing
