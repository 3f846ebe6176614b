// Level 6's room objects entered from a saved game: each rests at its first unfinished step (or
// its last), shows or hides the items of that step, and a tap on its message area while the step
// waits shows the object's own message; the hot route leaves the ice without a message.
#include <string>
#include <utility>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct Level6RoomObjects : ::testing::Test, EveryLevelGame {
  // Hard mode on the cold route (or `hot`), the intro seen, with the record's other keys.
  void enter(const char* room, std::vector<std::pair<std::string_view, Value>> keys, bool hot = false) {
    keys.insert(keys.begin(), {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"puzzle100", Value(hot ? 1 : 0)}});
    start(6, room, 2, std::span(keys.data(), keys.size()));
    g.wait(1500);
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  // The message box's message after a tap on `area`, or 0 when it stays hidden.
  int messageAfterTap(std::string_view area) {
    auto box = at("Mtxt");
    g.tap(level->gameMc->find(area));
    g.wait(100);
    return box->visible() ? box->currentFrame() : 0;
  }
};

struct ObjectCase {
  const char* room;
  std::vector<std::pair<std::string_view, Value>> keys;
  const char* object;
  const char* rests;     // the label it rests at
  const char* area;      // where a tap shows its message (nullptr: not tapped)
  int message;           // that message, 0 none
  bool hot = false;
};

TEST_F(Level6RoomObjects, EachObjectRestsAtItsFirstOpenStepAndSaysItsMessage) {
  const Value v0(0), v1(1), v2(2), v3(3), v4(4), v5(5);
  const ObjectCase cases[] = {
      {"main1", {{"puzzle16", v0}}, "stick", "a1", "stick.hit", 3},
      {"main1", {{"puzzle16", v1}}, "stick", "a2", nullptr, 0},
      {"main1", {{"puzzle17", v0}}, "gun", "a1", "gun.objtext", 17},
      {"main1", {{"puzzle17", v1}, {"puzzle40", v1}}, "gun", "a2", nullptr, 0},
      {"main2", {{"puzzle18", v0}}, "ice", "a1", "ice.objtext", 21},
      {"main2", {{"puzzle18", v1}}, "ice", "a2", "ice.objtext", 22},
      {"main2", {{"puzzle18", v2}}, "ice", "a3", nullptr, 0},
      {"main2", {{"puzzle18", v3}}, "ice", "a4", "ice.objtext", 22},
      {"main2", {{"puzzle18", v4}}, "ice", "a5", nullptr, 0},
      {"main2", {{"puzzle18", v5}}, "ice", "a5", nullptr, 0},
      {"main2", {{"puzzle18", v0}}, "ice", "a1", nullptr, 0, true},
      {"main2", {{"puzzle21", v1}, {"puzzle19", v0}}, "girl", "a1", "girl.objtext", 19},
      {"main2", {{"puzzle21", v1}, {"puzzle19", v1}}, "girl", "a2", "girl.objtext", 20},
      {"main2", {{"puzzle19", v0}, {"puzzle20", v0}}, "home", "a1", "home.objtext", 18},
      {"main2", {{"puzzle19", v2}, {"puzzle20", v1}}, "home", "a2", nullptr, 0},
      {"main3", {{"puzzle21", v0}}, "stuck", "a1", "stuck", 11},
      {"main3", {{"puzzle21", v1}, {"ipuzzle9", v1}, {"tasvar1", v2}}, "stuck", "a2", "stuck", 11},
      {"main5", {{"puzzle25", v0}}, "mc25", "a1", "mc25.objtext", 4},
      {"main5", {{"puzzle25", v1}}, "mc25", "a2", "mc25.objtext", 10},
  };
  for (const ObjectCase& c : cases) {
    std::string what = std::string(c.room) + (c.hot ? " hot " : " cold ") + c.object;
    for (const auto& [k, v] : c.keys) what += " " + std::string(k) + "=" + v.toString();
    SCOPED_TRACE(what);
    enter(c.room, c.keys, c.hot);
    ASSERT_EQ(level->sceneLabel(), c.room);
    ASSERT_TRUE(at(c.object));
    EXPECT_EQ(at(c.object)->currentLabel(), c.rests);
    if (c.area) {
      EXPECT_EQ(messageAfterTap(c.area), c.message);
    }
    g.releaseShell();
  }
}

// Items of the objects' steps: shown while they wait to be taken, gone once taken.
TEST_F(Level6RoomObjects, AnObjectsItemShowsUntilItsCounterSaysTaken) {
  struct Case {
    const char* room;
    std::vector<std::pair<std::string_view, Value>> keys;
    const char* item;
    bool shown;
  };
  const Value v0(0), v1(1), v2(2), v3(3), v4(4), v5(5);
  const Case cases[] = {
      {"main1", {{"puzzle16", v1}, {"puzzle4a", v0}}, "stick.obj12", true},
      {"main1", {{"puzzle16", v1}, {"puzzle4a", v1}}, "stick.obj12", false},
      {"main1", {{"puzzle16", v1}, {"puzzle4b", v0}}, "stick.obj13", true},
      {"main1", {{"puzzle16", v1}, {"puzzle4b", v1}}, "stick.obj13", false},
      {"main2", {{"puzzle18", v2}}, "ice.obj21", true},
      {"main2", {{"puzzle18", v4}}, "ice.obj22", true},
      {"main2", {{"puzzle18", v5}}, "ice.obj22", false},
      {"main2", {{"puzzle19", v2}, {"puzzle20", v1}}, "home.obj26", true},
      {"main2", {{"puzzle19", v2}, {"puzzle20", v2}}, "home.obj26", false},
  };
  for (const Case& c : cases) {
    std::string what = std::string(c.room) + " " + c.item;
    for (const auto& [k, v] : c.keys) what += " " + std::string(k) + "=" + v.toString();
    SCOPED_TRACE(what);
    enter(c.room, c.keys);
    auto item = at(c.item);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->visible(), c.shown);
    g.releaseShell();
  }
}

// The stick's second item is taken only on the cold route once the ice's second step is done;
// before that, or on the hot route, a tap on it leaves it where it is.
TEST_F(Level6RoomObjects, TheSticksSecondItemIsTakenOnlyOnTheColdRouteAfterTheIce) {
  struct Case {
    int ice;
    bool hot;
    bool taken;
  };
  for (const Case& c : {Case{1, false, false}, Case{2, false, true}, Case{2, true, false}}) {
    SCOPED_TRACE(std::string(c.hot ? "hot" : "cold") + " puzzle18=" + std::to_string(c.ice));
    enter("main1", {{"puzzle16", Value(1)}, {"puzzle18", Value(c.ice)}}, c.hot);
    g.tap(at("stick.obj13"));
    g.wait(2500);
    EXPECT_EQ(level->recordData()->get("puzzle4b").toInt(), c.taken ? 1 : 0);
    g.releaseShell();
  }
}

// In hard mode the gun's last step opens panel a6 over the hall until the panel's first step has
// run; medium mode never opens it.
TEST_F(Level6RoomObjects, TheGunOpensPanelA6InHardModeUntilItsFirstStep) {
  enter("main1", {{"puzzle17", Value(1)}, {"puzzle40", Value(0)}});
  EXPECT_TRUE(at("panell")->visible());
  EXPECT_EQ(at("panell")->currentLabel(), "a6");
  EXPECT_TRUE(at("mov6")->visible());
  g.releaseShell();
  enter("main1", {{"puzzle17", Value(1)}, {"puzzle40", Value(1)}});
  EXPECT_FALSE(at("panell")->visible());
  g.releaseShell();
  enter("main1", {{"_Mediummode", Value(true)}});
  EXPECT_EQ(at("gun")->currentLabel(), "a2");
  EXPECT_EQ(at("stick")->currentLabel(), "a2");
  EXPECT_FALSE(at("panell")->visible());
}

// The stuck at its story step shows the story box until the story is read; read, it plays on.
TEST_F(Level6RoomObjects, TheStuckShowsItsStoryUntilReadThenPlaysOn) {
  start(6, "main3", 0, {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"puzzle21", Value(1)}});
  g.wait(1500);
  EXPECT_EQ(at("stuck")->currentLabel(), "rk");
  EXPECT_TRUE(at("stxt")->visible());
  g.releaseShell();
  start(6, "main3", 1, {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"puzzle21", Value(1)}});
  EXPECT_FALSE(at("stxt")->visible());
  for (int waited = 0; waited < 8000 && at("stuck")->currentLabel() != "a2"; waited += 50) g.wait(50);
  EXPECT_EQ(at("stuck")->currentLabel(), "a2");
  // Task 1 is done: raised, not yet acknowledged.
  EXPECT_EQ(level->recordData()->get("ipuzzle9").toInt(), 1);
  EXPECT_EQ(level->recordData()->get("tasvar1").toInt(), 1);
}

// The gift and the cool play when tapped and come back to rest at their first step.
TEST_F(Level6RoomObjects, TheGiftAndTheCoolPlayAndComeBackToRest) {
  for (const char* room : {"main2", "main3"}) {
    const char* object = std::string_view(room) == "main2" ? "gift" : "cool";
    SCOPED_TRACE(object);
    enter(room, {});
    ASSERT_EQ(at(object)->currentLabel(), "a1");
    g.tap(at(object));
    g.wait(50);
    EXPECT_NE(at(object)->currentFrame(), 1);
    g.wait(5000);
    EXPECT_EQ(at(object)->currentLabel(), "a1");
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
