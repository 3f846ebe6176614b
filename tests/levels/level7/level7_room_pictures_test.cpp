// Level 7's room pictures: each room, entered from a saved game, shows its hotspots, exits,
// pictures and the items lying in it as its counters call for, a counter at, below and above each
// threshold giving the picture's stop, a part shown or gone, or a hotspot shown or gone.
#include <string>
#include <utility>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "levels/room_picture_cases.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

// The fixture adds nothing of its own: it joins googletest's Test to EveryLevelGame, so the test
// body can use start, level and g without qualifying them. Its one test is driven by a table. Each
// row is turned into saved keys, a game is started in the row's room, and one clip is then
// compared with the look the row expects.
struct Level7RoomPictures : ::testing::Test, EveryLevelGame {};

// A threshold is pinned by neighbouring rows for the same clip or its parts. For puzzle1, the
// value 0 puts mc1 at a1; 1 puts it at a2 with mc1.oc1 and mov1 shown; 2 hides both of those. All
// rows run inside this single test, so they share one fixture object, and the game is started
// again for each row rather than once in a SetUp.
TEST_F(Level7RoomPictures, EachPictureStandsAtTheStageItsCounterReached) {
  // Counter values are numeric Values, named once to keep the rows short. The range goes up to 4
  // because two counters of main3, puzzle22 and puzzle23, take their hotspots away only there: at
  // 3 mc22.oc22 and mc23.oc23 are still shown, at 4 they are gone.
  const Value v0(0), v1(1), v2(2), v3(3), v4(4);
  // This is a boolean Value, kept apart from the number v1, and it serves the _Mediummode key
  // alone. The row using it repeats puzzle73 at 1, which otherwise shows main5 in main4, and
  // expects main5 hidden, so the mode outweighs the counter.
  const Value yes(true);
  // A row reads: room label, the keys it adds to the saved game, the clip's path, the expected
  // look. A dot in the path steps into a clip, so mc14.oc14 is the part oc14 within mc14. Empty
  // braces mean the room is checked with the common keys alone, as for mov20 in main3. Some looks
  // need two keys together: mov17 is still shown with puzzle17 at 2 and goes only when puzzle17a
  // is 1 as well, so a row must list every key its look depends on.
  const PictureCase cases[] = {
      // The hub.
      {"main1", {{"puzzle1", v0}}, "mc1", atLabel("a1")},
      {"main1", {{"puzzle1", v1}}, "mc1", atLabel("a2")},
      {"main1", {{"puzzle1", v1}}, "mc1.oc1", shownIs(true)},
      {"main1", {{"puzzle1", v1}}, "mov1", shownIs(true)},
      {"main1", {{"puzzle1", v2}}, "mc1.oc1", shownIs(false)},
      {"main1", {{"puzzle1", v2}}, "mov1", shownIs(false)},
      {"main1", {{"puzzle2", v1}}, "mc2", atLabel("a2")},
      {"main1", {{"puzzle2", v1}}, "mc2.oc2", shownIs(true)},
      {"main1", {{"puzzle2", v2}}, "mc2.oc2", shownIs(false)},
      {"main1", {{"puzzle2", v2}}, "mov2", shownIs(false)},
      {"main1", {{"puzzle4", v0}}, "main2", shownIs(false)},
      {"main1", {{"puzzle4", v1}}, "main2", shownIs(true)},
      {"main1", {{"puzzle4", v1}}, "mc4", atLabel("a2")},
      {"main1", {{"puzzle4", v1}}, "mov4", shownIs(false)},
      {"main1", {{"puzzle6", v0}}, "oc6", shownIs(true)},
      {"main1", {{"puzzle6", v1}}, "oc6", shownIs(false)},
      {"main1", {{"puzzle6", v1}}, "mov6", shownIs(false)},
      {"main1", {{"puzzle7", v0}}, "main3", shownIs(false)},
      {"main1", {{"puzzle7", v1}}, "main3", shownIs(true)},
      {"main1", {{"puzzle7", v1}}, "mc7", atLabel("a2")},
      {"main1", {{"puzzle7", v1}}, "mov7", shownIs(false)},
      {"main1", {{"puzzle70", v0}}, "box", shownIs(true)},
      {"main1", {{"puzzle70", v1}}, "box", shownIs(false)},
      // Before the route, mov3 and mov5 hidden; on it, shown, mov8 gone and mov5 gone at 2.
      {"main1", {{"puzzle100", v0}}, "mov3", shownIs(false)},
      {"main1", {{"puzzle100", v0}}, "mov5", shownIs(false)},
      {"main1", {{"puzzle100", v0}}, "mov8", shownIs(true)},
      {"main1", {{"puzzle100", v0}, {"puzzle8dd", v1}}, "mov8", shownIs(false)},
      {"main1", {{"puzzle100", v1}, {"panel12", v1}}, "mov3", shownIs(true)},
      {"main1", {{"puzzle100", v1}, {"panel12", v1}}, "mov5", shownIs(true)},
      {"main1", {{"puzzle100", v1}, {"panel12", v1}}, "mov8", shownIs(false)},
      {"main1", {{"puzzle100", v1}, {"panel12", v1}, {"puzzle5", v2}}, "mov5", shownIs(false)},
      {"main1", {{"puzzle100", v1}, {"panel12", v1}, {"puzzle3", v2}}, "mov3", shownIs(false)},
      // The yard.
      {"main2", {{"puzzle15aa", v0}}, "main4", shownIs(false)},
      {"main2", {{"puzzle15", v1}, {"puzzle15aa", v1}}, "main4", shownIs(true)},
      {"main2", {{"puzzle15", v1}, {"puzzle15aa", v1}}, "mc15a", shownIs(false)},
      {"main2", {{"puzzle15", v1}, {"puzzle15aa", v1}}, "mov15", shownIs(false)},
      {"main2", {{"puzzle15a", v1}}, "mc15a.t1", shownIs(true)},
      {"main2", {{"puzzle15a", v1}}, "mc15a.t2", shownIs(false)},
      {"main2", {{"puzzle15d", v1}}, "mc15a.t4", shownIs(true)},
      {"main2", {{"puzzle16", v1}}, "mc16", atLabel("a2")},
      {"main2", {{"puzzle16", v1}}, "mov16", shownIs(false)},
      {"main2", {{"puzzle16", v1}}, "mov11", shownIs(false)},
      {"main2", {{"puzzle9a", v1}}, "oc9a", shownIs(false)},
      {"main2", {{"puzzle9a", v1}}, "mov9", shownIs(false)},
      {"main2", {{"puzzle10b", v1}}, "oc10b", shownIs(false)},
      {"main2", {{"puzzle10b", v1}}, "oc10c", shownIs(true)},
      {"main2", {{"puzzle10c", v1}}, "mov10", shownIs(false)},
      {"main2", {{"puzzle14", v1}}, "mc14", atLabel("a1")},
      {"main2", {{"puzzle14", v2}}, "mc14", atLabel("a2")},
      {"main2", {{"puzzle14", v2}}, "mc14.oc14", shownIs(true)},
      {"main2", {{"puzzle14", v3}}, "mc14.oc14", shownIs(false)},
      {"main2", {{"puzzle14", v3}}, "mov14", shownIs(false)},
      {"main2", {{"puzzle16a", v1}}, "mc12", atLabel("a2")},
      {"main2", {{"puzzle12", v1}}, "mov12", shownIs(true)},
      {"main2", {{"puzzle12", v2}}, "mov12", shownIs(false)},
      {"main2", {{"puzzle13", v1}}, "mc13", atLabel("a2")},
      {"main2", {{"puzzle13", v1}}, "mc13.oc13", shownIs(true)},
      {"main2", {{"puzzle13", v2}}, "mc13.oc13", shownIs(false)},
      {"main2", {{"puzzle13", v2}}, "mov13", shownIs(false)},
      {"main2", {{"puzzle17", v2}}, "mov17", shownIs(true)},
      {"main2", {{"puzzle17", v2}, {"puzzle17a", v1}}, "mov17", shownIs(false)},
      {"main2", {{"puzzle72", v0}}, "gem", shownIs(true)},
      {"main2", {{"puzzle72", v1}}, "gem", shownIs(false)},
      // The tower room.
      {"main3", {{"puzzle24", v1}}, "oc24", shownIs(false)},
      {"main3", {{"puzzle24", v1}}, "mov24", shownIs(false)},
      {"main3", {{"puzzle21", v1}}, "mov21", shownIs(false)},
      {"main3", {{"puzzle18", v1}}, "mc18", atLabel("a2")},
      {"main3", {{"puzzle18", v1}}, "mc18.oc18", shownIs(false)},
      {"main3", {{"puzzle18", v1}, {"puzzle18a", v1}}, "mc18.oc18a", shownIs(false)},
      {"main3", {{"puzzle18", v1}, {"puzzle18a", v1}}, "mov18", shownIs(true)},
      {"main3", {{"puzzle18", v2}, {"puzzle18a", v1}}, "mov18", shownIs(false)},
      {"main3", {{"puzzle19", v2}}, "mov19", shownIs(true)},
      {"main3", {{"puzzle19", v2}, {"puzzle19a", v1}}, "mov19", shownIs(false)},
      {"main3", {{"puzzle22", v2}}, "mc22", atLabel("a1")},
      {"main3", {{"puzzle22", v3}}, "mc22", atLabel("a2")},
      {"main3", {{"puzzle22", v3}}, "mc22.oc22", shownIs(true)},
      {"main3", {{"puzzle22", v4}}, "mc22.oc22", shownIs(false)},
      {"main3", {{"puzzle22", v4}}, "mov22", shownIs(false)},
      {"main3", {{"puzzle23", v1}}, "mc23", atLabel("a2")},
      {"main3", {{"puzzle23", v3}}, "mc23", atLabel("a3")},
      {"main3", {{"puzzle23", v3}}, "mc23.oc23", shownIs(true)},
      {"main3", {{"puzzle23", v4}}, "mc23.oc23", shownIs(false)},
      {"main3", {{"puzzle23", v4}}, "mov23", shownIs(false)},
      {"main3", {}, "mov20", shownIs(true)},
      // The hall below.
      {"main4", {{"puzzle73", v0}}, "main5", shownIs(false)},
      {"main4", {{"puzzle73", v1}}, "main5", shownIs(true)},
      {"main4", {{"puzzle73", v1}, {"_Mediummode", yes}}, "main5", shownIs(false)},
      {"main4", {{"puzzle98", v0}}, "rod", shownIs(true)},
      {"main4", {{"puzzle98", v1}}, "rod", shownIs(false)},
      {"main4", {{"puzzle25", v1}}, "mov25", shownIs(false)},
      {"main4", {{"puzzle26", v1}}, "mov26", shownIs(false)},
      {"main4", {}, "mov28", shownIs(false)},
      // The last room.
      {"main5", {}, "mov34", shownIs(false)},
      {"main5", {}, "r1", shownIs(false)},
      {"main5", {{"puzzle31a", v1}}, "r1", shownIs(true)},
      {"main5", {{"puzzle31a", v1}}, "r2", shownIs(false)},
      {"main5", {{"puzzle31b", v1}}, "r2", shownIs(true)},
      {"main5", {{"puzzle31", v1}, {"puzzle75", v1}, {"puzzle34", v1}}, "mov31", shownIs(false)},
      {"main5", {{"puzzle30", v1}}, "mc30", atLabel("a1")},
      {"main5", {{"puzzle30", v2}}, "mc30", atLabel("a2")},
      {"main5", {{"puzzle30", v2}}, "mc30.oc30", shownIs(true)},
      {"main5", {{"puzzle30", v3}}, "mc30.oc30", shownIs(false)},
      {"main5", {{"puzzle30", v3}}, "mov30", shownIs(false)},
      {"main5", {{"puzzle29", v1}}, "mc29", atLabel("a2")},
      {"main5", {{"puzzle29", v1}}, "mc29.oc29", shownIs(true)},
      {"main5", {{"puzzle29", v2}}, "mc29.oc29", shownIs(false)},
      {"main5", {{"puzzle29", v2}}, "mov29", shownIs(false)},
      {"main5", {{"puzzle34", v1}}, "mc34", atLabel("a2")},
      {"main5", {{"puzzle32", v1}}, "oc32", shownIs(false)},
      {"main5", {{"puzzle32", v1}}, "mov32", shownIs(false)},
      {"main5", {{"puzzle33", v1}}, "oc33", shownIs(false)},
      {"main5", {{"puzzle33", v1}}, "mov33", shownIs(false)},
  };
  // The key list is built inside the loop, so one row's counters can't leak into the next row's
  // saved game. The room label is checked before the clip, so a look is never judged in the wrong
  // room, and the clip is fetched only after the wait. A failed ASSERT returns from the whole test
  // body: the remaining rows are not run, and releaseShell is skipped for that row. The trace set
  // for each row tells which one failed.
  for (const PictureCase& c : cases) {
    // The intro skipped and task 2 (reaching the hall below) acknowledged: a room as play leaves it.
    std::vector<std::pair<std::string_view, Value>> keys = {{"puzzle38", Value(1)}, {"tasvar2", Value(2)}};
    // The row's own keys follow the two common ones: the main4 row with puzzle73 and _Mediummode
    // gives four pairs, a row with empty braces leaves two. No row names puzzle38 or tasvar2, so
    // no key appears twice. The span handed to start must be made after this insert, since growing
    // the vector may move its storage and leave an earlier pointer dangling.
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    SCOPED_TRACE(describe(c));
    start(7, c.room, 1, std::span(keys.data(), keys.size()));
    g.wait(1000);
    ASSERT_EQ(level->sceneLabel(), c.room);
    MovieClipPtr clip = level->stageClip(c.path);
    ASSERT_TRUE(clip);
    expectLook(g, clip, c.look);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
