// Level 3's room objects played as installed: the toys sound once per press and only from rest,
// the hanging lamp falls once its window is open,
// the chair collapses on the hot route with its four cues and then shows the injured man and his
// story, and the yard's gate takes the stone wedge with its cues and then waits for good, since
// nothing gives its second item. Also the sealed letter, which opens no window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level3/level3_game.h"

namespace quorlin::testing {
namespace {

struct Level3Objects : Level3Game {
  // The effects played since the log was last cleared, in order, by their name without "_3" (the
  // story's voice lines "text<n>" left out).
  std::vector<std::string> effects() const {
    std::vector<std::string> out;
    for (const std::string& line : g.audio.log()) {
      if (line.rfind("play ", 0) != 0) continue;
      const std::string name = line.substr(5, line.find(' ', 5) - 5);
      if (name.size() > 2 && name.ends_with("_3") && !name.starts_with("text")) out.push_back(name.substr(0, name.size() - 2));
    }
    return out;
  }
};

TEST_F(Level3Objects, EachToySoundsOncePerPressAndOnlyFromRest) {
  struct Toy {
    const char* room;
    const char* clip;
    const char* sound;
  };
  const Toy toys[] = {{"main1", "ani1", "sparking"}, {"main1", "ani2", "jump"}, {"main2", "ani3", "handmove"},
                      {"main3", "ani4", "bellclick"}, {"main3", "ani5", "jump"}};
  for (const Toy& t : toys) {
    SCOPED_TRACE(t.clip);
    start(t.room);
    g.audio.clearLog();
    g.tap(at(t.clip));
    g.wait(50);
    EXPECT_EQ(effects(), std::vector<std::string>{t.sound});
    EXPECT_NE(at(t.clip)->currentFrame(), 1) << "the toy plays";
    // Still playing: a press does nothing but clear the hint marks.
    at("BGHintpath_mc")->setVisible(true);
    g.tap(at(t.clip));
    EXPECT_EQ(effects(), std::vector<std::string>{t.sound});
    EXPECT_FALSE(at("BGHintpath_mc")->visible());
    g.wait(3000);
    EXPECT_EQ(at(t.clip)->currentFrame(), 1) << "back at rest";
    g.tap(at(t.clip));
    EXPECT_EQ(effects(), (std::vector<std::string>{t.sound, t.sound}));
    g.releaseShell();
  }
}

TEST_F(Level3Objects, OnTheHotRouteTheChairCollapsesWithItsCuesThenTheInjuredMansStoryOpens) {
  start("main1", {{"puzzle1", Value(1)}, {"puzzle1c", Value(1)}, {"dynamicgame", Value(true)}, {"panel4", Value(1)}});
  g.audio.clearLog();
  level->toScene("main2");
  g.wait(50);
  EXPECT_EQ(record("puzzle7a"), 1) << "saved as the collapse starts";
  EXPECT_FALSE(at("mov7")->visible());
  g.wait(2000);
  EXPECT_EQ(effects(), (std::vector<std::string>{"woodswoosh", "woodshake", "chairdrop", "bodyfall", "scream"}));
  EXPECT_EQ(at("chair")->currentLabel(), "a2");
  EXPECT_TRUE(at("mov7")->visible());
  ASSERT_TRUE(at("stxt"));
  EXPECT_TRUE(at("stxt")->visible());
  EXPECT_EQ(at("stxt")->currentFrame(), 13);
  // Back in the hall later: the chair lies, with no second collapse.
  level->setCounter("panel5", 1);
  level->toScene("main1");
  g.wait(100);
  g.audio.clearLog();
  level->toScene("main2");
  g.wait(2000);
  EXPECT_EQ(effects(), std::vector<std::string>{});
  EXPECT_EQ(at("chair")->currentLabel(), "a2");
  EXPECT_TRUE(at("mov7")->visible());
}

TEST_F(Level3Objects, OnTheColdRouteTheChairStands) {
  start("main1", {{"puzzle1", Value(1)}, {"puzzle1c", Value(1)}, {"panel4", Value(1)}});
  g.audio.clearLog();
  level->toScene("main2");
  g.wait(2000);
  EXPECT_EQ(record("puzzle7a"), 0);
  EXPECT_EQ(at("chair")->currentLabel(), "a1");
  EXPECT_EQ(effects(), std::vector<std::string>{});
}

TEST_F(Level3Objects, TheLampFalls200MsAfterTheWindowOpensAndLiesFallenAtTheNextVisit) {
  start("main1", {{"puzzle1", Value(1)}, {"puzzle1c", Value(1)}, {"puzzle9", Value(3)}});
  g.audio.clearLog();
  level->toScene("main2");
  g.wait(150);
  EXPECT_EQ(record("puzzle10a"), 0);
  g.wait(100);
  EXPECT_EQ(record("puzzle10a"), 1);
  EXPECT_EQ(effects(), std::vector<std::string>{"chainfall"});
  EXPECT_FALSE(level->gameMc->mouseChildren()) << "the input is held while the lamp falls";
  g.wait(1000);
  EXPECT_EQ(at("light11")->currentLabel(), "a2");
  EXPECT_TRUE(at("mov10")->visible());
  EXPECT_TRUE(level->gameMc->mouseChildren());
  level->toScene("main1");
  g.wait(100);
  g.audio.clearLog();
  level->toScene("main2");
  g.wait(50);
  EXPECT_EQ(at("light11")->currentLabel(), "a2");
  EXPECT_TRUE(at("mov10")->visible());
  g.wait(1000);
  EXPECT_EQ(effects(), std::vector<std::string>{});
}

TEST_F(Level3Objects, TheGateTakesTheWedgeWithItsCuesAndThenWaitsForGood) {
  start("main5", {{"invFrameHint", bag({24, 25})}});
  ASSERT_EQ(at("mc25")->currentLabel(), "a1");
  g.audio.clearLog();
  dragFromBag(2, "mc25");
  g.wait(3000);
  EXPECT_EQ(record("puzzle25"), 1);
  EXPECT_EQ(at("mc25")->currentLabel(), "a2");
  // The drop's own "fix", then the first stage's cues.
  EXPECT_EQ(effects(), (std::vector<std::string>{"fix", "fix", "wheelrot", "sound58", "sound58"}));
  // The sealed letter fits nowhere: dropped on the gate it goes back, and nothing moves.
  dragFromBag(1, "mc25");
  g.wait(1500);
  EXPECT_EQ(record("puzzle25"), 1);
  EXPECT_EQ(at("mc25")->currentLabel(), "a2");
  EXPECT_TRUE(level->bag().placedAt(1));
  EXPECT_EQ(level->bag().slotKind(1), 24);
}

// The yard lid's four dials, from 3 1 2 3 to 2 3 1 2: solved, the lid opens and its dials turn
// no more.
TEST_F(Level3Objects, TheLidsDialsStopTurningOnceItIsOpen) {
  start("main5", {{"dynamicgame", Value(true)}, {"puzzle1c", Value(1)}, {"ipuzzle6", Value(1)}});
  level->roomsPart().phitfun(24);
  g.wait(1000);
  const std::string mc = "panell.n24.mc24.mc24a";
  for (int k = 1; k <= 4; ++k)
    for (int press = 0; press < 2; ++press) {
      g.tap(at(mc + ".n" + std::to_string(k)));
      g.wait(400);
    }
  g.wait(1500);
  EXPECT_EQ(record("puzzle24"), 1);
  EXPECT_EQ(at(mc + ".n1")->currentFrame(), 2);
  g.audio.clearLog();
  g.tap(at(mc + ".n1"));
  g.wait(400);
  EXPECT_EQ(at(mc + ".n1")->currentFrame(), 2);
  EXPECT_EQ(effects(), std::vector<std::string>{});
}

TEST_F(Level3Objects, TheSealedLetterOpensNoWindow) {
  start("main4", {{"invFrameHint", bag({24})}});
  Point p = centre(*level->bag().itemClip(1), *g.stage);
  g.stage->pointerDown(p.x, p.y);
  g.wait(600);
  EXPECT_FALSE(at("panell")->visible());
  g.stage->pointerUp(p.x, p.y);
  g.wait(1500);
  EXPECT_EQ(record("ipuzzle8"), 0);
}

}  // namespace
}  // namespace quorlin::testing
