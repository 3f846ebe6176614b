// Level 3's pick-ups as the level's item table gives them, played through the real taps: for each
// source, in each mode and on each route where it is offered, the view opened at the step that
// offers it, its item tapped, and the kind in the bag with the counter at the value taking sets;
// where a mode or route does not offer it, the clip is not there to tap. Also the medium-mode
// presets, from their own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/level3/level3_game.h"
#include "levels/level3/level3_tables.h"

namespace quorlin::testing {
namespace {

enum class Way { HardCold, HardHot, Medium };

std::string wayName(Way w) { return w == Way::HardCold ? "hard, cold" : w == Way::HardHot ? "hard, hot" : "medium"; }

struct Pickup {
  const char* room;
  Way way;
  std::vector<std::pair<const char*, int>> before;  // the counters that bring the view to its step
  const char* view;                                 // "a<k>" a panel, "iner<k>" a window, "" the room
  int opener;                                       // the window's openable item
  const char* clip;                                 // inside the view's step clip, or in the room
  int kind;                                         // 0: the clip is not offered
  const char* counter;
  int value;
};

struct Level3Pickups : Level3Game {
  void play(const Pickup& p) {
    SCOPED_TRACE(std::string(p.view) + " " + p.clip + " (" + wayName(p.way) + ")");
    // Past the route question, the chair's story and first aid, and every story read.
    std::vector<std::pair<const char*, Value>> keys = {
        {"puzzle1c", Value(1)}, {"puzzle7a", Value(2)}, {"panel4", Value(1)}, {"panel5", Value(1)}, {"panel6", Value(1)}};
    if (p.way == Way::HardHot) keys.push_back({"dynamicgame", Value(true)});
    for (const auto& [k, v] : p.before) keys.push_back({k, Value(v)});
    if (p.opener) keys.push_back({"invFrameHint", bag({p.opener})});
    start(p.room, keys, p.way == Way::Medium);
    const std::string view(p.view);
    std::string path = p.clip;
    if (view.starts_with("iner")) {
      level->windows().openItemWindow(1, p.opener);
      g.wait(600);
      ASSERT_EQ(at("panell")->currentLabel(), view);
      path = "panell.mc." + path;
    } else if (!view.empty()) {
      const std::string k = view.substr(1);
      level->roomsPart().phitfun(std::stoi(k));
      g.wait(600);
      ASSERT_EQ(at("panell")->currentLabel(), view);
      path = "panell.n" + k + ".mc" + k + ".mc" + k + "a." + path;
    }
    auto clip = at(path);
    if (!p.kind) {
      EXPECT_TRUE(!clip || !clip->visible()) << path << " is offered";
      return;
    }
    ASSERT_TRUE(clip && clip->visible()) << path << " is not offered";
    const int before = record(p.counter);
    g.tap(clip);
    g.wait(2000);
    EXPECT_TRUE(inBag(p.kind)) << "kind " << p.kind;
    EXPECT_EQ(record(p.counter), p.value) << p.counter << " was " << before;
    g.releaseShell();
  }
};

constexpr Way kHard[] = {Way::HardCold, Way::HardHot};

TEST_F(Level3Pickups, EachSourceGivesItsKindAndSetsItsCounter) {
  using enum Way;
  std::vector<Pickup> rows = {
      {"main1", HardCold, {{"puzzle2", 1}}, "a2", 0, "obj1", 1, "puzzle2", 2},
      {"main1", Medium, {{"puzzle2", 1}}, "a2", 0, "obj1", 1, "puzzle2", 2},
      {"main1", HardCold, {{"puzzle3", 2}, {"puzzle5", 1}}, "a3", 0, "obj2", 2, "puzzle3", 3},
      {"main1", Medium, {}, "a3", 0, "obj2", 2, "puzzle3", 3},
      {"main1", HardCold, {{"puzzle4", 2}}, "a4", 0, "obj3", 3, "puzzle4", 3},
      {"main1", HardCold, {}, "", 0, "obj4", 4, "puzzle1a", 1},
      {"main1", Medium, {}, "", 0, "obj4", 4, "puzzle1a", 1},
      {"main1", HardCold, {{"ipuzzle1", 2}}, "iner1", 4, "obj5", 5, "ipuzzle1", 4},
      {"main2", HardCold, {{"puzzle6", 2}}, "a6", 0, "obj6", 6, "puzzle6", 3},
      {"main2", HardCold, {{"ipuzzle3", 1}}, "iner3", 9, "obj7", 7, "ipuzzle3", 3},
      {"main2", HardHot, {{"ipuzzle4", 1}}, "iner4", 12, "obj8", 8, "ipuzzle4", 3},
      {"main2", HardCold, {{"puzzle10a", 1}}, "a10", 0, "obj9", 9, "puzzle10", 2},
      {"main2", HardCold, {{"puzzle11", 2}}, "a11", 0, "obj10", 10, "puzzle11", 3},
      {"main2", HardCold, {{"puzzle13", 1}}, "a13", 0, "obj11", 11, "puzzle13", 2},
      {"main2", HardCold, {{"puzzle13", 1}}, "a13", 0, "obj12", 12, "puzzle13a", 1},
      {"main2", Medium, {{"puzzle13", 1}}, "a13", 0, "obj12", 0, "puzzle13a", 1},
      {"main3", HardCold, {{"puzzle15", 1}}, "a15", 0, "obj13", 13, "puzzle15", 2},
      {"main3", HardHot, {{"ipuzzle5", 1}, {"puzzle9", 1}}, "iner5", 17, "obj14", 14, "ipuzzle5", 3},
      {"main3", HardHot, {{"ipuzzle6", 1}}, "iner6", 14, "obj15", 15, "ipuzzle6", 2},
      {"main3", HardHot, {{"ipuzzle6", 1}}, "iner6", 14, "obj16", 16, "ipuzzle6a", 1},
      {"main3", HardHot, {{"puzzle7", 2}}, "", 0, "obj17", 17, "puzzle18", 1},
      {"main3", HardCold, {}, "", 0, "obj17", 0, "puzzle18", 1},
      {"main3", HardHot, {{"puzzle7", 2}, {"puzzle18", 1}}, "", 0, "obj18", 18, "puzzle19", 1},
      {"main3", HardCold, {}, "", 0, "obj18", 18, "puzzle19", 1},
      {"main3", Medium, {}, "", 0, "obj18", 0, "puzzle19", 1},
      // The spice jar counts on its own counter, so that taking it first leaves the red button
      // that panel a6 needs.
      {"main4", HardCold, {}, "a19", 0, "obj22", 22, "puzzle19a", 1},
      {"main3", HardCold, {{"puzzle19a", 1}}, "", 0, "obj18", 18, "puzzle19", 1},
      {"main4", HardCold, {}, "a20", 0, "obj23", 23, "puzzle20", 1},
      {"main4", HardCold, {{"puzzle21", 1}}, "a21", 0, "obj24", 24, "puzzle21", 2},
      {"main4", HardCold, {{"puzzle22", 1}}, "a22", 0, "obj25", 25, "puzzle22", 2},
      {"main4", HardHot, {{"puzzle23", 1}}, "a23", 0, "obj26", 26, "puzzle23", 2},
      {"main4", HardHot, {{"puzzle23", 1}}, "a23", 0, "obj27", 0, "puzzle23", 2},
      {"main4", Medium, {{"puzzle23", 1}}, "a23", 0, "obj27", 27, "puzzle23", 2},
      {"main4", Medium, {{"puzzle23", 1}}, "a23", 0, "obj26", 0, "puzzle23", 2},
      {"main4", HardCold, {}, "", 0, "obj28", 28, "puzzle1e", 1},
      {"main5", HardHot, {{"puzzle24", 1}, {"ipuzzle6", 1}}, "a24", 0, "obj29", 29, "puzzle24", 2},
  };
  for (const Pickup& p : rows) play(p);
}

// What the level puts into the bag by itself: the old bell, at every start until it hangs.
TEST_F(Level3Pickups, TheOldBellIsInTheBagAtEveryStartUntilItHangs) {
  for (Way w : kHard) {
    SCOPED_TRACE(wayName(w));
    start("main1", {{"dynamicgame", Value(w == Way::HardHot)}});
    EXPECT_TRUE(inBag(19));
    g.releaseShell();
  }
  start("main1", {{"puzzle17c", Value(1)}});
  EXPECT_FALSE(inBag(19));
}

// The medium presets as their table gives them, in memory at every medium start, only puzzle9
// written into the record; none in hard mode; a preset never lowers a counter.
TEST_F(Level3Pickups, MediumStartsWithItsPresetsAndOnlyPuzzle9Saved) {
  const std::pair<const char*, int> presets[] = {
      {"puzzle4", 1},  {"puzzle5", 1},   {"puzzle3", 2},   {"puzzle6", 1},   {"puzzle9", 1},    {"puzzle13a", 1},
      {"puzzle16", 1}, {"ipuzzle4", 2},  {"ipuzzle5", 2},  {"ipuzzle6", 2},  {"ipuzzle6a", 1},  {"puzzle19", 1}};
  start("main1", {}, true);
  for (const auto& [counter, value] : presets) {
    EXPECT_EQ(level->c(counter), value) << counter;
    EXPECT_EQ(record(counter), std::string_view(counter) == "puzzle9" ? value : 0) << counter << " in the record";
  }
  g.releaseShell();
  start("main1");
  for (const auto& [counter, value] : presets) EXPECT_EQ(level->c(counter), 0) << counter << " in hard mode";
  g.releaseShell();
  start("main1", {{"puzzle3", Value(3)}}, true);
  EXPECT_EQ(level->c("puzzle3"), 3);
}

// Every panel at every value of its counter up to done, in each mode: opened, closed and opened
// again, nothing in the level's counters moves by the second opening, and the panel shows the
// same step.
TEST_F(Level3Pickups, APanelOpenedAgainAtAnyStepMovesNothing) {
  for (bool medium : {false, true})
    for (const tables::View& v : level3::views()) {
      if (v.room.empty() || v.label == "a18" || v.label == "a25") continue;
      // Done at the last step's value; an own step counts one more.
      int done = std::max<int>(1, static_cast<int>(v.steps.size()));
      for (const tables::Step& st : v.steps)
        if (st.doneAt < 100) done = std::max(done, st.doneAt);
      const int k = std::stoi(std::string(v.label.substr(1)));
      for (int value = 0; value <= done; ++value) {
        SCOPED_TRACE(std::string(v.label) + " at " + std::to_string(value) + (medium ? " (medium)" : " (hard)"));
        start(std::string(v.room),
              {{std::string(v.counter).c_str(), Value(value)}, {"puzzle1c", Value(1)}, {"puzzle7a", Value(2)},
               {"panel4", Value(1)}, {"panel5", Value(1)}, {"panel6", Value(1)}, {"puzzle12", Value(2)}},
              medium);
        auto counters = [this] {
          std::vector<int> out;
          for (std::string_view c : level3::counters()) out.push_back(level->c(c));
          return out;
        };
        level->roomsPart().phitfun(k);
        g.wait(3000);
        const std::vector<int> first = counters();
        const std::string label = at("panell")->currentLabel();
        level->roomsPart().closezoom();
        g.wait(1000);
        level->roomsPart().phitfun(k);
        g.wait(3000);
        EXPECT_EQ(counters(), first);
        EXPECT_EQ(at("panell")->currentLabel(), label);
        g.releaseShell();
      }
    }
}

}  // namespace
}  // namespace quorlin::testing
