// Level 4's close-up panels as their counters leave them: the locked covers and their messages
// (in the first two rooms, the workshop and the library), the switch of the lamp wall, the lamp panel reopened at its puzzle
// and the chest's second step in medium mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

using Level4HallPanels = Level4Game;

// The effects of the level heard since the log was last cleared.
std::vector<std::string> effects(LevelGame& g) {
  std::vector<std::string> out;
  for (const std::string& line : g.audio.log())
    if (line.starts_with("play ") && line.find("_4 ") != std::string::npos) out.push_back(line.substr(5, line.find(' ', 5) - 5));
  return out;
}

struct CoverCase {
  const char* what;
  const char* room;
  int panel;
  RecordKeys keys;
  const char* cover;
  int message;  // the frame of the message box a tap on the cover shows; 0: none
};

TEST_F(Level4HallPanels, EachCoverShowsItsMessageWhileItsConditionHolds) {
  const CoverCase cases[] = {
      {"the dial lock before the chest is open", "main1", 5, {{"puzzle3", Value(1)}}, "n5.mc5.hit", 6},
      {"the lamps before the switch", "main2", 7, {{"puzzle7", Value(2)}}, "n7.mc7.hit", 5},
      {"the tiles with no clue seen", "main2", 8, {{"puzzle8", Value(2)}}, "n8.mc8.hit", 6},
      {"the tiles with two clues seen", "main2", 8, {{"puzzle8", Value(2)}, {"puzzle9", Value(1)}, {"puzzle11", Value(1)}},
       "n8.mc8.hit", 0},
      {"the tiles with three clues seen", "main2", 8,
       {{"puzzle8", Value(2)}, {"puzzle9", Value(1)}, {"puzzle10", Value(1)}, {"puzzle12", Value(1)}}, "n8.mc8.hit", 0},
      {"the machine before its handle", "main5", 28, {}, "n28.mc28.hit", 15},
      {"the socket before its four parts", "main5", 30, {{"puzzle28a", Value(1)}, {"puzzle30", Value(1)}}, "n30.mc30.hit", 16},
      {"the socket with three parts in", "main5", 30,
       {{"puzzle28a", Value(1)}, {"puzzle30", Value(1)}, {"puzzle30a", Value(1)}, {"puzzle30b", Value(1)}, {"puzzle30c", Value(1)}},
       "n30.mc30.hit", 16},
      {"the console before its first stone", "main5", 31, {}, "n31.mc31.hit", 17},
      {"the console before its second stone", "main5", 31, {{"puzzle31", Value(2)}}, "n31.mc31.hit", 9},
      {"the two-dial box before the book is read", "main6", 35, {{"puzzle35", Value(1)}}, "n35.mc35.hit", 6},
      {"the fireplace before the match box", "main6", 37, {}, "n37.mc37.hit", 18},
      {"the safe before the fire", "main6", 38, {{"puzzle38", Value(1)}}, "n38.mc38.hit", 6},
  };
  for (const CoverCase& c : cases) {
    start(c.room, c.keys);
    openPanel(c.panel);
    g.wait(600);
    ASSERT_TRUE(at(std::string("panell.") + c.cover)->visible()) << c.what;
    tap(std::string("panell.") + c.cover);
    EXPECT_EQ(at("Mtxt")->visible(), c.message != 0) << c.what;
    if (c.message) {
      EXPECT_EQ(at("Mtxt")->currentFrame(), c.message) << c.what;
      // The message stays 3000 ms, and the cover waits on.
      g.wait(2800);
      EXPECT_TRUE(at("Mtxt")->visible()) << c.what;
      g.wait(300);
      EXPECT_FALSE(at("Mtxt")->visible()) << c.what;
      EXPECT_TRUE(at(std::string("panell.") + c.cover)->visible()) << c.what;
    }
    g.releaseShell();
  }
}

TEST_F(Level4HallPanels, EachCoverIsGoneOnceItsPuzzleIsReachable) {
  const CoverCase cases[] = {
      {"the dial lock with the chest open", "main1", 5, {{"puzzle3", Value(2)}}, "n5.mc5.hit", 0},
      {"the lamps with the switch turned", "main2", 7, {{"puzzle7", Value(2)}, {"puzzle6", Value(1)}}, "n7.mc7.hit", 0},
      {"the tiles with every clue seen", "main2", 8,
       {{"puzzle8", Value(2)}, {"puzzle9", Value(1)}, {"puzzle10", Value(1)}, {"puzzle11", Value(1)}, {"puzzle12", Value(1)}},
       "n8.mc8.hit", 0},
      {"the two-dial box with the book read", "main6", 35, {{"puzzle35", Value(1)}, {"ipuzzle6", Value(1)}}, "n35.mc35.hit", 0},
      {"the safe with the fire lit", "main6", 38, {{"puzzle38", Value(1)}, {"puzzle37", Value(1)}}, "n38.mc38.hit", 0},
  };
  for (const CoverCase& c : cases) {
    start(c.room, c.keys);
    openPanel(c.panel);
    g.wait(600);
    EXPECT_FALSE(at(std::string("panell.") + c.cover)->visible()) << c.what;
    g.releaseShell();
  }
}

// The switch turns once, silently, and saves its counter; later taps change nothing.
TEST_F(Level4HallPanels, TheSwitchTurnsOnceWithoutASound) {
  start("main2");
  openPanel(6);
  g.wait(600);
  EXPECT_EQ(at("panell.n6.mc6")->currentFrame(), 1);
  g.audio.clearLog();
  tap("panell.n6.mc6");
  EXPECT_EQ(at("panell.n6.mc6")->currentFrame(), 2);
  EXPECT_EQ(record("puzzle6"), 1);
  EXPECT_TRUE(effects(g).empty());
  tap("panell.n6.mc6");
  EXPECT_EQ(at("panell.n6.mc6")->currentFrame(), 2);
  EXPECT_EQ(record("puzzle6"), 1);
  g.releaseShell();
  start("main2", {{"puzzle6", Value(1)}});
  openPanel(6);
  g.wait(600);
  EXPECT_EQ(at("panell.n6.mc6")->currentFrame(), 2);
}

// The lamp panel's two click steps sound "fix" and their cues; reopened at 2 it stands at the
// lamps straight away.
TEST_F(Level4HallPanels, TheLampPanelClicksOnToItsPuzzle) {
  start("main2", {{"puzzle6", Value(1)}});
  openPanel(7);
  g.wait(600);
  ASSERT_EQ(at("panell.n7.mc7")->currentLabel(), "a1");
  g.audio.clearLog();
  tap("panell.n7.mc7", 2000);
  EXPECT_EQ(record("puzzle7"), 1);
  tap("panell.n7.mc7", 2000);
  EXPECT_EQ(record("puzzle7"), 2);
  EXPECT_EQ(at("panell.n7.mc7")->currentLabel(), "a3");
  std::vector<std::string> heard = effects(g);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "fix_4"), 2);
  for (const std::string& e : heard) EXPECT_TRUE(e == "fix_4" || e == "metalslide_4" || e == "rock_4") << e;
  g.releaseShell();
  start("main2", {{"puzzle7", Value(2)}});
  openPanel(7);
  g.wait(600);
  EXPECT_EQ(at("panell.n7.mc7")->currentLabel(), "a3");
}

// In medium mode the chest passes its second step without the gear and without a save, and the
// gear's box opens empty.
TEST_F(Level4HallPanels, MediumModeOpensTheChestWithoutTheGear) {
  start("main1", {{"puzzle3", Value(1)}}, true);
  openPanel(3);
  g.wait(1500);
  EXPECT_EQ(at("panell.n3.mc3")->currentLabel(), "a3");
  EXPECT_EQ(level->counter("puzzle3"), 2);
  EXPECT_EQ(record("puzzle3"), 1);
  g.releaseShell();
  start("main1", {}, true);
  openPanel(4);
  g.wait(600);
  EXPECT_FALSE(at("panell.n4.obj5")->visible());
}

}  // namespace
}  // namespace quorlin::testing
