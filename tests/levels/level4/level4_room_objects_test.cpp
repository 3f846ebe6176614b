// Level 4's room objects on a room's entry: each plays once its trigger is set and records its
// done flag at its end; one short of its trigger it rests and records nothing.
#include <gtest/gtest.h>

#include <string>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

using Level4RoomObjects = Level4Game;

struct ObjectCase {
  const char* room;
  RecordKeys keys;
  const char* flag;
  int done;
};

TEST_F(Level4RoomObjects, EachObjectPlaysOnceItsTriggerIsSetAndRecordsItsFlag) {
  const ObjectCase cases[] = {
      {"main1", {{"tasvar1", Value(0)}, {"puzzle5", Value(1)}}, "puzzle5a", 1},
      {"main1", {{"tasvar1", Value(0)}}, "puzzle5a", 0},
      {"main3", {{"puzzle15", Value(1)}}, "puzzle15a", 1},
      {"main4", {{"puzzle22", Value(3)}}, "puzzle22a", 1},
      {"main4", {{"puzzle22", Value(2)}}, "puzzle22a", 0},
      {"main4", {{"puzzle23", Value(2)}}, "puzzle23a", 1},
      {"main4", {{"puzzle23", Value(2)}}, "puzzle25a", 1},
      {"main4", {{"puzzle23", Value(1)}}, "puzzle23a", 0},
      {"main4", {{"puzzle47", Value(1)}, {"puzzle24", Value(1)}, {"puzzle25", Value(1)}}, "puzzle24a", 1},
      {"main5", {{"puzzle29", Value(1)}, {"puzzle28", Value(2)}}, "puzzle28a", 1},
      {"main5", {{"puzzle29", Value(1)}, {"puzzle28", Value(1)}}, "puzzle28a", 0},
      {"main5", {{"puzzle28a", Value(1)}, {"puzzle29", Value(1)}, {"puzzle28", Value(2)}, {"puzzle30", Value(3)}},
       "puzzle36a", 1},
  };
  for (const ObjectCase& c : cases) {
    start(c.room, c.keys);
    g.wait(8000);
    EXPECT_EQ(record(c.flag), c.done) << c.room << " " << c.flag;
    if (std::string(c.flag) == "puzzle5a") {
      EXPECT_EQ(record("tasvar1"), c.done ? 2 : 0) << "the first task, completed and acknowledged";
    }
    g.releaseShell();
  }
}

// Either stone's rest sets both panels' hotspots: a game left while one stone still moved, with
// the other stone's panel finished since, shows only the unfinished panel's hotspot once it has
// moved.
TEST_F(Level4RoomObjects, TheStonesRestShowsOnlyTheHotspotOfTheUnfinishedPanel) {
  struct Case {
    const char *restedFlag, *finished, *movingFlag, *shown, *hidden;
  };
  for (const Case& k : {Case{"puzzle23a", "puzzle24", "puzzle25a", "mov25", "mov24"},
                        Case{"puzzle25a", "puzzle25", "puzzle23a", "mov24", "mov25"}}) {
    start("main4", {{"puzzle23", Value(2)}, {k.restedFlag, Value(1)}, {k.finished, Value(1)}});
    g.wait(8000);
    ASSERT_EQ(record(k.movingFlag), 1) << "the other stone has moved";
    EXPECT_TRUE(at(k.shown)->visible()) << k.shown;
    EXPECT_FALSE(at(k.hidden)->visible()) << k.hidden;
    g.releaseShell();
  }
}

// The cellar's stand answers a tap with its message until the stones have moved aside.
TEST_F(Level4RoomObjects, TheCellarsStandSpeaksOnlyUntilTheStonesMoved) {
  for (int moved : {0, 1}) {
    start("main4", {{"puzzle24a", Value(moved)}});
    MovieClipPtr stand = at("mc26");
    ASSERT_TRUE(stand);
    Event press(EventType::MouseDown);
    stand->dispatchEvent(press);
    EXPECT_EQ(at("Mtxt")->visible(), moved == 0) << moved;
    if (moved == 0) {
      EXPECT_EQ(at("Mtxt")->currentFrame(), 27);
    }
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
