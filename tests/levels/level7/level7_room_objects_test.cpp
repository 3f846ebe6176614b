// Level 7's room objects entered from a saved game: each rests where its counters put it and
// shows what it opens (the way on, a hotspot, its item); the girl's tap shows panel a28's hotspot,
// the gift plays once; the hall below raises task 2 at its first entry and, with task 3 raised,
// goes on to the outro.
#include <string>
#include <utility>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct Level7RoomObjects : ::testing::Test, EveryLevelGame {
  void enter(const char* room, std::vector<std::pair<std::string_view, Value>> keys) {
    keys.insert(keys.begin(), {{"puzzle38", Value(1)}, {"tasvar2", Value(2)}});
    start(7, room, 1, std::span(keys.data(), keys.size()));
    g.wait(1500);
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  int record(const char* key) const { return level->recordData()->get(key).toInt(); }
};

TEST_F(Level7RoomObjects, EachObjectRestsWhereItsCountersPutIt) {
  struct Case {
    const char* room;
    std::vector<std::pair<std::string_view, Value>> keys;
    const char* object;
    const char* rests;
    const char* shown = nullptr;  // what it shows
    bool isShown = true;
  };
  const Value v0(0), v1(1), v2(2), v3(3), v4(4);
  const Value yes(true);
  const Case cases[] = {
      {"main4", {{"puzzle73", v0}}, "door", "a1", "main5", false},
      {"main4", {{"puzzle73", v1}}, "door", "a2", "main5", true},
      {"main4", {{"puzzle73", v1}, {"_Mediummode", yes}}, "door", "a1", "main5", false},
      {"main4", {{"puzzle25", v1}}, "piller", "a1", "piller.s2", true},
      {"main4", {{"puzzle25", v1}}, "piller", "a1", "piller.s1", false},
      {"main4", {{"puzzle25", v1}, {"puzzle26", v1}, {"puzzle74", v1}}, "piller", "a2"},
      {"main4", {{"puzzle27", v3}, {"puzzle99", v1}}, "girl", "a2"},
      {"main4", {{"puzzle27", v4}, {"puzzle99", v2}}, "girl", "a3", "mov28", false},
      {"main4", {{"puzzle27", v4}, {"puzzle99", v3}}, "girl", "a4", "mov28", true},
      {"main5", {{"puzzle31", v1}, {"puzzle75", v1}}, "wall", "a2", "mov34", true},
      {"main5", {{"puzzle31", v1}, {"puzzle75", v1}, {"puzzle34", v1}}, "wall", "a2", "mov34", true},
      {"main5", {{"puzzle31", v1}, {"puzzle75", v2}, {"puzzle34", v2}}, "wall", "a3", "wall.fish2", true},
      {"main5", {{"puzzle31", v1}, {"puzzle75", v3}, {"puzzle34", v2}}, "wall", "a3", "wall.fish2", false},
      {"main2", {{"puzzle15", v1}, {"puzzle15aa", v1}}, "mc15", "a2", "main4", true},
      {"main2", {{"gift1", v1}}, "gift", "a2"},
  };
  for (const Case& c : cases) {
    std::string what = std::string(c.room) + " " + c.object;
    for (const auto& [k, v] : c.keys) what += " " + std::string(k) + "=" + v.toString();
    SCOPED_TRACE(what);
    enter(c.room, c.keys);
    ASSERT_EQ(level->sceneLabel(), c.room);
    ASSERT_TRUE(at(c.object));
    EXPECT_EQ(at(c.object)->currentLabel(), c.rests);
    if (c.shown) {
      ASSERT_TRUE(at(c.shown));
      EXPECT_EQ(at(c.shown)->visible(), c.isShown);
    }
    g.releaseShell();
  }
}

// The girl waiting for her tap: the tap counts it and shows panel a28's hotspot.
TEST_F(Level7RoomObjects, TheTapOnTheGirlShowsTheLastPanelsHotspot) {
  enter("main4", {{"puzzle27", Value(4)}, {"puzzle99", Value(2)}});
  ASSERT_EQ(at("girl")->currentLabel(), "a3");
  g.tap(at("girl"));
  g.wait(6000);
  EXPECT_EQ(record("puzzle99"), 3);
  EXPECT_EQ(at("girl")->currentLabel(), "a4");
  EXPECT_TRUE(at("mov28")->visible());
}

// The gift plays once, then rests at its end.
TEST_F(Level7RoomObjects, TheGiftPlaysOnce) {
  enter("main2", {});
  ASSERT_EQ(at("gift")->currentLabel(), "a1");
  g.tap(at("gift"));
  g.wait(6000);
  EXPECT_EQ(record("gift1"), 1);
  EXPECT_EQ(at("gift")->currentLabel(), "a2");
}

// The hall below: its first entry raises task 2; with task 3 raised or acknowledged it goes on
// to the outro at once, as it does once panel a28 is done (task 3 raised on the way).
TEST_F(Level7RoomObjects, TheHallBelowRaisesTaskTwoAndLeadsToTheOutro) {
  start(7, "main4", 1, {{"puzzle38", Value(1)}, {"tasvar2", Value(0)}});
  EXPECT_GE(record("tasvar2"), 1);
  g.releaseShell();
  struct Case {
    int tasvar3;
    int puzzle28;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{0, 3}}) {
    SCOPED_TRACE("tasvar3=" + std::to_string(c.tasvar3) + " puzzle28=" + std::to_string(c.puzzle28));
    start(7, "main4", 1, {{"puzzle38", Value(1)}, {"tasvar2", Value(2)}, {"tasvar3", Value(c.tasvar3)},
                          {"puzzle28", Value(c.puzzle28)}});
    EXPECT_TRUE(level->sceneLabel() == "zoom2" || level->sceneLabel() == "cong") << level->sceneLabel();
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
