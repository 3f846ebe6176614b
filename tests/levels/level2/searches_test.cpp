// Level 2's two hidden-object searches: what a search shows on entry, its misses and the notice
// when they run out (5 in hard mode, 10 in medium), a found object's tap that is no miss, the
// shelves' two stages, and the rewards the collect button delivers.
#include <gtest/gtest.h>

#include <string>

#include "levels/level2/level2_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct Level2Searches : Level2Game {
  int record(const char* key) const { return level->bbj->get(key).toInt(); }
  std::string misses(const char* search) const {
    auto field = level->gameMc->findAs<TextField>(std::string(search) + ".txt");
    return field ? field->text() : "no field";
  }
};

TEST_F(Level2Searches, TheShedsSearchShowsItsFoundObjectsInTheirSlotsAndHidesTheHud) {
  start("zoom3", {{"puzzle62", Value(1)}});
  ASSERT_EQ(level->sceneLabel(), "zoom3");
  EXPECT_FALSE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(shown("mcContent"));
  EXPECT_FALSE(shown("zm3.hidenpanel"));
  EXPECT_FALSE(shown("zm3.tt"));
  EXPECT_FALSE(shown("zm3.q2"));
  EXPECT_DOUBLE_EQ(at("zm3.i2")->alpha(), 1);
  for (const char* open : {"q1", "q3", "q4", "q5"}) EXPECT_TRUE(shown(std::string("zm3.") + open)) << open;
  for (const char* slot : {"i1", "i3", "i4", "i5"}) EXPECT_DOUBLE_EQ(at(std::string("zm3.") + slot)->alpha(), 0.3) << slot;
  EXPECT_EQ(level->bbj->get("labelname").toString(), "zoom3");
}

TEST_F(Level2Searches, MissesRunOutIntoTheNoticeAndTheCounterStartsAgain) {
  for (bool medium : {false, true}) {
    SCOPED_TRACE(medium ? "medium" : "hard");
    const int start_ = medium ? 10 : 5;
    start("zoom3", {}, medium);
    EXPECT_EQ(misses("zm3"), std::to_string(start_));
    for (int m = 1; m < start_; ++m) tap("zm3.touch", 50);
    EXPECT_EQ(misses("zm3"), "1");
    EXPECT_EQ(record("countt"), 1);
    EXPECT_FALSE(shown("zm3.tt"));
    tap("zm3.touch", 400);
    EXPECT_TRUE(shown("zm3.tt")) << "the notice";
    EXPECT_EQ(record("countt"), start_);
    for (int t = 0; t < 10000 && shown("zm3.tt"); t += 100) g.wait(100);
    EXPECT_FALSE(shown("zm3.tt"));
    EXPECT_EQ(misses("zm3"), std::to_string(start_));
    g.releaseShell();
  }
}

TEST_F(Level2Searches, AFoundObjectsTapIsNoMiss) {
  start("zoom3");
  tap("zm3.q3", 1000);
  ASSERT_EQ(record("puzzle63"), 1);
  EXPECT_EQ(misses("zm3"), "5");
  // Found, it is drawn clear; a tap where it was counts nothing.
  level->gameMc->find("zm3.q3")->setVisible(true);
  g.tap(level->gameMc->find("zm3.q3"));
  g.wait(100);
  EXPECT_EQ(misses("zm3"), "5");
  EXPECT_EQ(record("puzzle63"), 1);
}

// The shelves' search: before the tile picture only object 2 is to be found on stage 1, with no
// slot shown, and finding it moves to stage 2 at once, its slots faint; after the picture it
// starts at stage 2, showing only the slots of the objects found.
TEST_F(Level2Searches, TheShelvesSearchStartsAtTheStageThePictureGives) {
  start("zoom5", {{"tasvar1", Value(2)}});
  ASSERT_EQ(level->sceneLabel(), "zoom5");
  EXPECT_EQ(at("zm5")->currentFrame(), 1);
  EXPECT_FALSE(shown("zm5.q1"));
  EXPECT_FALSE(shown("zm5.i1"));
  EXPECT_FALSE(shown("zm5.i2"));
  tap("zm5.q2", 1000);
  EXPECT_EQ(record("puzzle52"), 1);
  EXPECT_EQ(at("zm5")->currentFrame(), 2);
  for (const char* slot : {"j1", "j2", "j3"}) {
    EXPECT_TRUE(shown(std::string("zm5.") + slot)) << slot;
    EXPECT_DOUBLE_EQ(at(std::string("zm5.") + slot)->alpha(), 0.2) << slot;
  }
  g.releaseShell();
  start("zoom5", {{"tasvar1", Value(2)}, {"puzzle52", Value(1)}, {"puzzle54", Value(1)}});
  EXPECT_EQ(at("zm5")->currentFrame(), 2);
  EXPECT_FALSE(shown("zm5.p2"));
  EXPECT_DOUBLE_EQ(at("zm5.j2")->alpha(), 1);
  EXPECT_TRUE(shown("zm5.p1"));
  EXPECT_FALSE(shown("zm5.j1"));
  // A find shows its slot all the same.
  tap("zm5.p1", 1000);
  EXPECT_EQ(record("puzzle53"), 1);
  EXPECT_TRUE(shown("zm5.j1"));
  EXPECT_DOUBLE_EQ(at("zm5.j1")->alpha(), 1);
}

// The rewards, delivered by the collect button of a search whose objects are all found.
TEST_F(Level2Searches, TheCollectButtonDeliversTheRewardIntoItsRoom) {
  struct Case {
    const char* name;
    const char* search;
    std::vector<std::pair<const char*, Value>> keys;
    const char* room;
    std::vector<int> given, notGiven;
  };
  const Case cases[] = {
      {"shed_gives_the_axe", "zoom3", {{"HidPuzvar", Value(1)}}, "main1", {26}, {}},
      {"shed_axe_already_used", "zoom3", {{"HidPuzvar", Value(1)}, {"ipuzzle3", Value(2)}}, "main1", {}, {26}},
      {"shelves_give_all_four", "zoom5", {{"HidPuzvar1", Value(1)}, {"tasvar1", Value(2)}}, "main4", {18, 19, 20, 21}, {}},
      {"shelves_after_the_windows", "zoom5",
       {{"HidPuzvar1", Value(1)}, {"tasvar1", Value(2)}, {"ipuzzle5", Value(3)}, {"puzzle72", Value(1)}}, "main4", {}, {18, 19, 20, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.search, c.keys);
    const std::string zm = c.search == std::string("zoom3") ? "zm3" : "zm5";
    ASSERT_TRUE(shown(zm + ".hidenpanel"));
    sounds();
    tap(zm + ".hidenpanel.collect", 100);
    // The HUD, the bag and its scroll bar come back with the press, through the reward clip.
    const std::vector<std::string> heard = sounds();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "sound111_2");
    EXPECT_TRUE(level->mcGamePlayUI->visible());
    EXPECT_TRUE(shown("mcContent"));
    EXPECT_TRUE(shown("_mcScrollbar"));
    EXPECT_FALSE(shown(zm + ".hidenpanel.collect"));
    g.wait(4900);
    EXPECT_EQ(record(zm == "zm3" ? "HidPuzvar" : "HidPuzvar1"), 2);
    EXPECT_EQ(level->sceneLabel(), c.room);
    if (zm == "zm3") {
      EXPECT_TRUE(shown("panell"));
      EXPECT_EQ(at("panell")->currentFrame(), 3);
    }
    for (int kind : c.given) EXPECT_TRUE(holds(*level, kind)) << kind;
    for (int kind : c.notGiven) EXPECT_FALSE(holds(*level, kind)) << kind;
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
