// Level 3's route question as the player meets it in the hall: before it is answered the chair is
// all the hall offers; the chair asks it in the player's language; each answer is saved with its
// route, sets its walkthrough, opens its own story and brings the hall back, the cold one taking
// the leaf away; after it the chair asks nothing. On the hot route, the chair waits for its story
// to be closed, not skipped; after first aid it rests; the fallen lamp empties once its item is
// taken.
#include <string>

#include "levels/level3/level3_game.h"
#include "levels/level3/level3_tables.h"

namespace quorlin::testing {
namespace {

struct Level3Route : Level3Game {
  std::string walkthrough() const {
    return g.shell->state().arrWalkthroughUrl->get(3).toString();
  }
};

TEST_F(Level3Route, EachAnswerTakesItsRouteOnce) {
  struct Case {
    const char* answer;
    bool hot;
    int storyPage;
    std::string video;
  };
  const Case cases[] = {{"hot", true, 10, std::string(level3::videos().hard)},
                        {"cold", false, 9, std::string(level3::videos().hardOtherWay)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    start("main2", {{"panel3", Value(0)}, {"invFrameHint", bag({8, 19})}});
    for (const char* hidden : {"mov6", "mov8", "mov9", "mov11", "mov12", "mov13", "main3"})
      EXPECT_FALSE(at(hidden)->visible()) << hidden << " before the answer";
    EXPECT_FALSE(at("atxt")->visible());
    g.tap(at("chair"));
    g.wait(100);
    ASSERT_TRUE(at("atxt")->visible());
    for (const char* part : {"txt", "hot", "cold"}) EXPECT_EQ(at(std::string("atxt.") + part)->currentLabel(), "english");
    g.tap(at(std::string("atxt.") + c.answer));
    g.wait(300);
    EXPECT_FALSE(at("atxt")->visible());
    EXPECT_EQ(record("puzzle1c"), 1);
    EXPECT_EQ(level->recordData()->get("dynamicgame").toBoolean(), c.hot);
    EXPECT_EQ(walkthrough(), c.video);
    EXPECT_EQ(inBag(8), c.hot);
    EXPECT_TRUE(at("mov13")->visible()) << "the hall back";
    ASSERT_TRUE(at("stxt")->visible());
    EXPECT_EQ(at("stxt")->currentFrame(), c.storyPage);
    // The story read, the chair asks no more.
    level->setCounter(c.hot ? "panel4" : "panel3", 1);
    at("stxt")->setVisible(false);
    g.tap(at("chair"));
    g.wait(100);
    EXPECT_FALSE(at("atxt")->visible());
    g.releaseShell();
  }
}

// A medium game asks nothing: the hall is there from the start and the chair stands.
TEST_F(Level3Route, AMediumGameAsksNothing) {
  start("main2", {}, true);
  EXPECT_TRUE(at("mov13")->visible());
  g.tap(at("chair"));
  g.wait(100);
  EXPECT_FALSE(at("atxt")->visible());
  EXPECT_EQ(record("puzzle1c"), 0);
  EXPECT_EQ(walkthrough(), std::string(level3::videos().medium));
}

// Skipping the hot route's first story leaves the chair standing, and the story opens again on
// its first page at the next visit.
TEST_F(Level3Route, ASkippedHotStoryLeavesTheChairStanding) {
  start("main1", {{"puzzle1", Value(1)}, {"puzzle1c", Value(1)}, {"dynamicgame", Value(true)}});
  level->toScene("main2");
  g.wait(300);
  ASSERT_TRUE(at("stxt")->visible());
  ASSERT_EQ(at("stxt")->currentFrame(), 10);
  g.tap(at("stxt.skipbtn"));
  g.wait(2000);
  EXPECT_EQ(record("panel4"), 0);
  EXPECT_EQ(record("puzzle7a"), 0);
  EXPECT_EQ(at("chair")->currentLabel(), "a1");
  level->toScene("main1");
  g.wait(100);
  level->toScene("main2");
  g.wait(300);
  EXPECT_TRUE(at("stxt")->visible());
  EXPECT_EQ(at("stxt")->currentFrame(), 10);
}

// After first aid the chair rests on its last label, with the first-aid panel's hotspot gone.
TEST_F(Level3Route, AfterFirstAidTheChairRests) {
  start("main2", {{"puzzle1c", Value(1)},
                  {"dynamicgame", Value(true)},
                  {"panel4", Value(1)},
                  {"panel5", Value(1)},
                  {"puzzle7a", Value(2)},
                  {"puzzle7", Value(2)}});
  g.wait(500);
  EXPECT_EQ(at("chair")->currentLabel(), "a3");
  EXPECT_FALSE(at("mov7")->visible());
}

// The fallen lamp's item taken: the lamp hangs empty and its panel's hotspot goes.
TEST_F(Level3Route, TheLampEmptiesOnceItsItemIsTaken) {
  start("main2", {{"puzzle1c", Value(1)}, {"puzzle9", Value(3)}, {"puzzle10a", Value(1)}, {"puzzle17c", Value(1)}});
  EXPECT_EQ(at("light11")->currentLabel(), "a2");
  EXPECT_TRUE(at("mov10")->visible());
  EXPECT_TRUE(at("light11.bag11")->visible());
  openPanel(10);
  g.tap(at("panell.n10.mc10.mc10a.obj9"));
  g.wait(2000);
  EXPECT_EQ(record("puzzle10"), 2);
  g.tap(level->gameMc->find("panell.but"));
  g.wait(1000);
  EXPECT_EQ(at("light11")->currentLabel(), "a1");
  EXPECT_FALSE(at("light11.bag11")->visible());
  EXPECT_FALSE(at("mov10")->visible());
}

}  // namespace
}  // namespace quorlin::testing
