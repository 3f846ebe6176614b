// Level 4's close-up panels of rooms 3 and 4 played step by step: every click step and drop
// sounds "fix", and the steps of a panel together sound its cue effects and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

using Level4PanelCues = Level4Game;

// The level effects heard since the log was cleared, without their level suffix.
std::vector<std::string> heard(LevelGame& g) {
  std::vector<std::string> out;
  for (const std::string& line : g.audio.log()) {
    const std::size_t end = line.find("_4 ");
    if (line.starts_with("play ") && end != std::string::npos) out.push_back(line.substr(5, end - 5));
  }
  return out;
}

struct StepCase {
  const char* room;
  int panel;
  RecordKeys keys;
  int kind;  // dragged from the bag onto the step clip; 0: the step clip is tapped; -1: the panel
             // plays on by itself
};

TEST_F(Level4PanelCues, EachPanelsStepsSoundFixAndItsCues) {
  const StepCase steps[] = {
      {"main3", 13, {{"puzzle5", Value(1)}}, 0},
      {"main3", 13, {{"puzzle5", Value(1)}, {"puzzle13", Value(1)}}, 0},
      {"main3", 15, {}, 10},
      {"main3", 17, {}, 0},
      {"main3", 19, {{"puzzle15", Value(1)}}, 12},
      {"main3", 20, {{"puzzle17", Value(1)}}, 15},
      {"main3", 20, {{"puzzle17", Value(1)}, {"puzzle20", Value(1)}}, 16},
      {"main3", 20, {{"puzzle17", Value(1)}, {"puzzle20", Value(2)}, {"puzzle40", Value(1)}}, -1},
      {"main4", 22, {}, 18},
      {"main4", 22, {{"puzzle22", Value(1)}}, 20},
      {"main4", 22, {{"puzzle22", Value(2)}}, 19},
      {"main4", 24, {{"puzzle23a", Value(1)}}, 29},
      {"main4", 25, {{"puzzle25a", Value(1)}}, 28},
  };
  const std::map<int, std::set<std::string>> cues = {
      {13, {"swap", "Move"}},
      {15, {"swap", "pendent", "Lighg"}},
      {17, {"screenopening"}},
      {19, {"swap", "imortal", "hit"}},
      {20, {"key", "metal", "swap", "pendent", "rose"}},
      {22, {"swap", "Stick", "Stickex", "match stick", "fire"}},
      {24, {"swap", "pendent"}},
      {25, {"swap", "pendent"}},
  };
  // What a finished panel sets off: a room object (15, 22) or the cutscene after task 2 (20).
  const std::map<int, std::set<std::string>> finish = {{15, {"metalslide"}}, {20, {"metalslide", "text11"}}, {22, {"doorbreak"}}};
  std::map<int, std::set<std::string>> played;
  for (const StepCase& c : steps) {
    RecordKeys keys = c.keys;
    keys.push_back({"invFrameHint", bag({38, c.kind > 0 ? c.kind : 38})});
    start(c.room, keys);
    g.audio.clearLog();
    openPanel(c.panel);
    g.wait(600);
    const std::string clip = "panell.n" + std::to_string(c.panel) + ".mc" + std::to_string(c.panel);
    if (c.kind > 0) {
      g.drag(*level->gameMc->find("mcContent.mcContainer.i2"), *at(clip));
    } else if (c.kind == 0) {
      g.tap(at(clip));
    }
    g.wait(4000);
    const std::vector<std::string> sounds = heard(g);
    if (c.kind >= 0) {
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "fix"), 1) << "panel " << c.panel;
    }
    for (const std::string& s : sounds) {
      if (s == "fix" || s == "get" || (finish.contains(c.panel) && finish.at(c.panel).contains(s))) continue;
      EXPECT_TRUE(cues.at(c.panel).contains(s)) << "panel " << c.panel << " sounds " << s;
      played[c.panel].insert(s);
    }
    g.releaseShell();
  }
  for (const auto& [panel, expected] : cues) EXPECT_EQ(played[panel], expected) << "panel " << panel;
}

// The rose's panel sounds "rose" at every opening while its item waits, and no more once taken.
TEST_F(Level4PanelCues, TheRoseSoundsAtEveryOpeningUntilTaken) {
  for (int taken : {0, 0, 1}) {
    start("main4", {{"puzzle24a", Value(1)}, {"puzzle26", Value(taken)}});
    g.audio.clearLog();
    openPanel(26);
    const std::vector<std::string> sounds = heard(g);
    // The set-up runs twice at an opening: the second "rose" restarts the first.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "rose") > 0, !taken) << "taken " << taken;
    EXPECT_EQ(at("panell.n26.mc26.obj38")->visible(), !taken);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
