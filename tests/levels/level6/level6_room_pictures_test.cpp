// Level 6's room pictures: each room, entered from a saved game, shows its hotspots, panel views
// and room objects as its counters call for. A counter at, below and above each threshold gives
// its picture's stop, a child shown or gone, or a hotspot shown or gone; the route answer and the
// mode change the hall, the lounge and the attic as they should.
#include <string>
#include <utility>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "levels/room_picture_cases.h"

namespace quorlin::testing {
namespace {

struct Level6RoomPictures : ::testing::Test, EveryLevelGame {};

// The route answered hot or cold, the intro seen and the task banner shown: a room as play
// leaves it once the level has begun.
std::vector<std::pair<std::string_view, Value>> with(std::vector<std::pair<std::string_view, Value>> keys,
                                                     bool hot = false) {
  keys.insert(keys.begin(), {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"puzzle100", Value(hot ? 1 : 0)}});
  return keys;
}

TEST_F(Level6RoomPictures, EachPictureStandsAtTheStageItsCounterReached) {
  const Value v0(0), v1(1), v2(2), v3(3), v4(4), v5(5);
  const Value yes(true);
  const PictureCase cases[] = {
      // The hall.
      {"main1", with({{"puzzle1", v0}}), "mc1", atLabel("a1")},
      {"main1", with({{"puzzle1", v0}}), "mov1", shownIs(true)},
      {"main1", with({{"puzzle1", v1}}), "mc1", atLabel("a2")},
      {"main1", with({{"puzzle1", v1}}), "mov1", shownIs(false)},
      {"main1", with({{"puzzle2", v1}}), "mc2", atLabel("a1")},
      {"main1", with({{"puzzle2", v2}}), "mc2", atLabel("a2")},
      {"main1", with({{"puzzle2", v2}}), "mov2", shownIs(true)},
      {"main1", with({{"puzzle2", v3}}), "mov2", shownIs(false)},
      {"main1", with({{"puzzle3", v0}}), "mc3", atLabel("a1")},
      {"main1", with({{"puzzle3", v1}}), "mc3", atLabel("a2")},
      {"main1", with({{"puzzle3", v1}}), "mc3.key", shownIs(true)},
      {"main1", with({{"puzzle3", v1}}), "mc3.bullet1", shownIs(true)},
      {"main1", with({{"puzzle3", v1}, {"puzzle2a", v1}}), "mc3.key", shownIs(false)},
      {"main1", with({{"puzzle3", v1}, {"puzzle2a", v1}}), "mov3", shownIs(true)},
      {"main1", with({{"puzzle3", v1}, {"puzzle2b", v1}}), "mc3.bullet1", shownIs(false)},
      {"main1", with({{"puzzle3", v1}, {"puzzle2b", v1}}), "mov3", shownIs(true)},
      {"main1", with({{"puzzle3", v1}, {"puzzle2a", v1}, {"puzzle2b", v1}}), "mov3", shownIs(false)},
      {"main1", with({{"puzzle4", v0}}), "mc4", atLabel("a1")},
      {"main1", with({{"puzzle4", v0}}), "mov4", shownIs(true)},
      {"main1", with({{"puzzle4", v1}}), "mc4", atLabel("a2")},
      {"main1", with({{"puzzle4", v1}}), "mov4", shownIs(false)},
      {"main1", with({{"puzzle5", v0}}, true), "mc5", atLabel("a1")},
      {"main1", with({{"puzzle5", v1}}, true), "mc5", atLabel("a2")},
      {"main1", with({{"puzzle5", v2}}, true), "mc5", atLabel("a3")},
      {"main1", with({{"puzzle5", v2}}, true), "mov5", shownIs(true)},
      {"main1", with({{"puzzle5", v3}}, true), "mc5", atLabel("a4")},
      {"main1", with({{"puzzle5", v3}}, true), "mov5", shownIs(false)},
      {"main1", with({{"puzzle17", v0}}), "mov6", shownIs(false)},
      {"main1", with({{"puzzle17", v1}, {"puzzle6", v1}}), "mov6", shownIs(true)},
      {"main1", with({{"puzzle17", v1}, {"puzzle6", v2}}), "mov6", shownIs(false)},
      {"main1", with({{"puzzle7", v1}}), "mov7", shownIs(true)},
      {"main1", with({{"puzzle7", v2}}), "mov7", shownIs(false)},
      // The route: cold hides the hotspot of panel a5; hot keeps it.
      {"main1", with({}), "mov5", shownIs(false)},
      {"main1", with({}, true), "mov5", shownIs(true)},
      {"main1", with({}, true), "mov1", shownIs(true)},
      {"main1", with({{"_Mediummode", yes}}), "mov1", shownIs(false)},
      // The lounge: the hotspot of panel a8 only on the hot route.
      {"main2", with({}), "mov8", shownIs(false)},
      {"main2", with({}, true), "mov8", shownIs(true)},
      {"main2", {{"ipuzzle5a", v1}, {"puzzle100", v0}}, "mov8", shownIs(false)},
      {"main2", with({{"puzzle8", v0}}, true), "mc8", atLabel("a1")},
      {"main2", with({{"puzzle8", v1}}, true), "mc8", atLabel("a2")},
      {"main2", with({{"puzzle8", v1}}, true), "mc8.obj7", shownIs(true)},
      {"main2", with({{"puzzle8", v2}}, true), "mc8.obj7", shownIs(false)},
      {"main2", with({{"puzzle8", v2}}, true), "mov8", shownIs(false)},
      {"main2", with({{"puzzle9", v0}}), "mc9", atLabel("a1")},
      {"main2", with({{"puzzle9", v1}}), "mc9", atLabel("a2")},
      {"main2", with({{"puzzle9", v1}}), "mc9.kk", shownIs(true)},
      {"main2", with({{"puzzle9", v1}}), "mov9", shownIs(true)},
      {"main2", with({{"puzzle9", v2}}), "mc9.kk", shownIs(false)},
      {"main2", with({{"puzzle9", v2}}), "mov9", shownIs(false)},
      {"main2", with({{"puzzle21", v0}}), "girl", shownIs(false)},
      {"main2", with({{"puzzle21", v1}}), "girl", shownIs(true)},
      // The cellar.
      {"main3", with({{"puzzle10", v1}}), "mc10", atLabel("a1")},
      {"main3", with({{"puzzle10", v2}}), "mc10", atLabel("a2")},
      {"main3", with({{"puzzle10", v2}}), "mov10", shownIs(true)},
      {"main3", with({{"puzzle10", v3}}), "mov10", shownIs(false)},
      {"main3", with({{"puzzle11", v1}}), "mc11", atLabel("a1")},
      {"main3", with({{"puzzle11", v1}}), "mov11", shownIs(true)},
      {"main3", with({{"puzzle11", v2}}), "mc11", atLabel("a2")},
      {"main3", with({{"puzzle11", v2}}), "mov11", shownIs(false)},
      {"main3", with({{"puzzle12", v1}}), "mc12", atLabel("a1")},
      {"main3", with({{"puzzle12", v2}}), "mc12", atLabel("a3")},
      {"main3", with({{"puzzle12", v2}}), "mc12.obj17", shownIs(true)},
      {"main3", with({{"puzzle12", v3}}), "mc12", atLabel("a4")},
      {"main3", with({{"puzzle12", v3}}), "mc12.obj17", shownIs(false)},
      {"main3", with({{"puzzle12", v4}}), "mc12", atLabel("a5")},
      {"main3", with({{"puzzle12", v4}}), "mc12.obj23", shownIs(true)},
      {"main3", with({{"puzzle12", v5}}), "mc12.obj23", shownIs(false)},
      {"main3", with({{"puzzle12", v5}}), "mc12.obj16", shownIs(true)},
      {"main3", with({{"puzzle12", v5}}), "mov12", shownIs(true)},
      {"main3", with({{"puzzle12", v4}, {"puzzle12a", v1}}), "mc12.obj16", shownIs(false)},
      {"main3", with({{"puzzle12", v4}, {"puzzle12a", v1}}), "mov12", shownIs(true)},
      {"main3", with({{"puzzle12", v5}, {"puzzle12a", v1}}), "mov12", shownIs(false)},
      // The attic: hard mode has the arrow to the cellar, medium mode the one to the lounge.
      {"main4", with({}), "main3", shownIs(true)},
      {"main4", with({}), "main2", shownIs(false)},
      {"main4", with({{"_Mediummode", yes}}), "main2", shownIs(true)},
      {"main4", with({{"_Mediummode", yes}}), "main3", shownIs(false)},
      {"main4", with({{"puzzle1e", v0}}), "obj28", shownIs(true)},
      {"main4", with({{"puzzle1e", v1}}), "obj28", shownIs(false)},
      {"main4", with({{"puzzle19", v0}}), "mc19", shownIs(true)},
      {"main4", with({{"puzzle19", v0}}), "mov19", shownIs(true)},
      {"main4", with({{"puzzle19", v1}}), "mc19", shownIs(false)},
      {"main4", with({{"puzzle19", v1}}), "mov19", shownIs(false)},
      {"main4", with({{"puzzle20", v0}}), "mc20", shownIs(true)},
      {"main4", with({{"puzzle20", v1}}), "mc20", shownIs(false)},
      {"main4", with({{"puzzle20", v1}}), "mov20", shownIs(false)},
      {"main4", with({{"puzzle21", v0}}), "mc21", atLabel("a1")},
      {"main4", with({{"puzzle21", v1}}), "mc21", atLabel("a2")},
      {"main4", with({{"puzzle21", v1}}), "mov21", shownIs(true)},
      {"main4", with({{"puzzle21", v2}}), "mov21", shownIs(false)},
      {"main4", with({{"puzzle22", v0}}), "mc22", atLabel("a1")},
      {"main4", with({{"puzzle22", v1}}), "mc22", atLabel("a2")},
      {"main4", with({{"puzzle22", v1}}), "mc22.obj25", shownIs(true)},
      {"main4", with({{"puzzle22", v1}}), "mov22", shownIs(true)},
      {"main4", with({{"puzzle22", v2}}), "mc22.obj25", shownIs(false)},
      {"main4", with({{"puzzle22", v2}}), "mov22", shownIs(false)},
      {"main4", with({{"puzzle23", v1}}), "mov23", shownIs(true)},
      {"main4", with({{"puzzle23", v2}}), "mov23", shownIs(false)},
      // The back room.
      {"main5", with({{"puzzle24", v0}}), "mc24", atLabel("a1")},
      {"main5", with({{"puzzle24", v1}}), "mc24", atLabel("a2")},
      {"main5", with({{"puzzle24", v1}}), "mc24.obj29", shownIs(true)},
      {"main5", with({{"puzzle24", v1}}), "mov24", shownIs(true)},
      {"main5", with({{"puzzle24", v2}}), "mc24.obj29", shownIs(false)},
      {"main5", with({{"puzzle24", v2}}), "mov24", shownIs(false)},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(describe(c));
    start(6, c.room, 2, std::span(c.keys.data(), c.keys.size()));
    g.wait(1000);
    ASSERT_EQ(level->sceneLabel(), c.room);
    MovieClipPtr clip = level->stageClip(c.path);
    ASSERT_TRUE(clip);
    expectLook(g, clip, c.look);
    g.releaseShell();
  }
}

// The route answer counts the other route's item window as used up, in the state only (the
// record keeps its own value): the cold route iner6, the hot route iner7, at every entry of the
// hall.
TEST_F(Level6RoomPictures, TheHallCountsTheOtherRoutesItemWindowUsedUp) {
  start(6, "main1", 2, with({{"ipuzzle6", Value(1)}}));
  EXPECT_EQ(level->counter("ipuzzle6"), 2);
  EXPECT_EQ(level->counter("ipuzzle7"), 0);
  EXPECT_EQ(level->recordData()->get("ipuzzle6").toInt(), 1);
  g.releaseShell();
  start(6, "main1", 2, with({{"ipuzzle7", Value(1)}}, true));
  EXPECT_EQ(level->counter("ipuzzle7"), 2);
  EXPECT_EQ(level->counter("ipuzzle6"), 0);
  EXPECT_EQ(level->recordData()->get("ipuzzle7").toInt(), 1);
  g.releaseShell();
  // Unanswered, neither.
  start(6, "main1", 2, {{"ipuzzle5a", Value(1)}});
  EXPECT_EQ(level->counter("ipuzzle6"), 0);
  EXPECT_EQ(level->counter("ipuzzle7"), 0);
}

}  // namespace
}  // namespace quorlin::testing
