// Level 4's close-up panels of rooms 3 to 6 played step by step: every click step and drop
// sounds its effect ("fix" but for the lever, the sliding lid and the drawer), and the steps of a
// panel together sound its cue effects and nothing else.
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

struct StepCase {
  const char* room;
  int panel;
  RecordKeys keys;
  int kind;  // dragged from the bag onto the step clip; 0: the step clip is tapped; -1: the panel
             // plays on by itself
  std::set<std::string> effects = {"fix"};  // the step's own effects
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
      {"main5", 28, {}, 21},
      {"main5", 28, {{"puzzle28", Value(1)}}, 0, {"lever"}},
      {"main5", 29, {}, 0},
      {"main5", 30, {{"puzzle28a", Value(1)}}, 0, {"swap"}},
      {"main5", 30,
       {{"puzzle28a", Value(1)}, {"puzzle30", Value(1)}, {"puzzle30a", Value(1)}, {"puzzle30b", Value(1)}, {"puzzle30c", Value(1)}},
       25, {"fix", "objectdrop"}},
      {"main5", 31, {}, 36},
      {"main5", 31, {{"puzzle31", Value(1)}}, 0, {"metalslide"}},
      {"main5", 31, {{"puzzle31", Value(2)}}, 40},
      {"main5", 32, {{"puzzle32a", Value(1)}}, -1},
      {"main6", 34, {}, 0, {"Drawer"}},
      {"main6", 35, {}, 0},
      {"main6", 37, {{"puzzle34", Value(2)}}, 30},
      {"main6", 38, {}, 0},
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
      {28, {"swap", "key", "magicglo"}},
      {29, {"swap", "key", "magicglo"}},
      {30, {"swap", "magicglo"}},
      {31, {"swap", "key", "spider", "pendent", "metalslide"}},
      {32, {"metalslide", "swap", "Lighg"}},
      {34, {}},
      {35, {"douwoo"}},
      {37, {"erase"}},
      {38, {}},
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
    // The step's own effects are heard once each; what else is heard is the panel's cues.
    std::vector<std::string> sounds = heard();
    if (c.kind >= 0)
      for (const std::string& e : c.effects) {
        auto it = std::find(sounds.begin(), sounds.end(), e);
        EXPECT_NE(it, sounds.end()) << "panel " << c.panel << " " << e;
        if (it != sounds.end()) sounds.erase(it);
      }
    for (const std::string& s : sounds) {
      if (s == "get" || (finish.contains(c.panel) && finish.at(c.panel).contains(s))) continue;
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
    const std::vector<std::string> sounds = heard();
    // The set-up runs twice at an opening: the second "rose" restarts the first.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "rose") > 0, !taken) << "taken " << taken;
    EXPECT_EQ(at("panell.n26.mc26.obj38")->visible(), !taken);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
