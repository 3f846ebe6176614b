// Level 7's close-up panels of its three later rooms played: each click step raises its counter
// with only its panel's own sounds, each pick-up lands in the bag, saved, and is gone when the
// panel opens again; the panels that wait for a puzzle screen, the twin pillar shelves, the
// machine that drives the girl, the lamp stand's task and the hoist's four slots.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "levels/level7/level7_game.h"
#include "levels/level7/level7_effects.h"

namespace quorlin::testing {
namespace {

using Keys = std::vector<std::pair<std::string_view, Value>>;

struct Level7LaterPanels : ::testing::Test, Level7Game {
  void begin(const char* room, Keys keys) {
    keys.push_back({"puzzle38", Value(1)});
    keys.push_back({"tasvar2", Value(2)});
    start(7, room, 1, std::span(keys.data(), keys.size()));
  }
  void open(int k) {
    level->roomsPart().phitfun(k);
    g.wait(1500);
    g.audio.clearLog();
  }
  void close() {
    level->roomsPart().closezoom();
    g.wait(300);
  }
  std::string panelAt(int k) const {
    auto mc = clip("panell.n" + std::to_string(k) + ".mc" + std::to_string(k));
    return mc ? mc->currentLabel() : "-";
  }
};

// Every panel's frame holder takes no input; seven of them carry the shared panel frame.
TEST_F(Level7LaterPanels, EachPanelsFrameHolderTakesNoInputAndTheFramedOnesCarryTheFrame) {
  const std::set<int> framed = {18, 24, 27, 31, 32, 33, 34};
  const std::pair<const char*, std::vector<int>> rooms[] = {
      {"main3", {18, 19, 20, 21, 22, 23, 24}}, {"main4", {25, 26, 27}}, {"main5", {29, 31, 32, 33}}};
  for (const auto& [room, panels] : rooms) {
    begin(room, {});
    for (int k : panels) {
      SCOPED_TRACE("a" + std::to_string(k));
      open(k);
      auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(clip("panell.n" + std::to_string(k) + ".zoomUI2"));
      ASSERT_TRUE(holder);
      EXPECT_FALSE(holder->mouseEnabled());
      EXPECT_FALSE(holder->mouseChildren());
      EXPECT_EQ(level->zoomUI1 && level->zoomUI1->parent() == holder.get(), framed.count(k) > 0);
      close();
    }
    g.releaseShell();
  }
}

TEST_F(Level7LaterPanels, EachClickStepRaisesItsCounterWithItsOwnSoundsOnly) {
  struct Case {
    const char* room;
    int panel;
    Keys state;
    const char* counter;
    int value;
    std::set<std::string> sounds;  // the panel's cues and click sound
    const char* first = nullptr;   // the sound the tap itself plays
  };
  const Case cases[] = {
      {"main3", 18, {}, "puzzle18", 1, {"sound18"}},
      {"main3", 19, {}, "puzzle19", 1, {"slide"}},
      {"main3", 22, {}, "puzzle22", 1, {"wdoor"}},
      {"main3", 23, {}, "puzzle23", 1, {"zoom", "key", "mbox", "wheel", "hit"}},
      {"main4", 27, {}, "puzzle27", 1, {"soun27", "gear"}},
      {"main5", 29, {}, "puzzle29", 1, {"slide"}},
      {"main5", 34, {{"puzzle34", Value(1)}, {"puzzle75", Value(1)}, {"puzzle31", Value(1)}}, "puzzle34", 2,
       {"clk", "hit", "key", "mbox"}, "clk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("a" + std::to_string(c.panel));
    begin(c.room, c.state);
    open(c.panel);
    const int before = level->counter(c.counter), progress = level->procount;
    g.tap(clip("panell.n" + std::to_string(c.panel) + ".mc" + std::to_string(c.panel)));
    g.wait(100);
    EXPECT_EQ(level->counter(c.counter), c.value);
    EXPECT_EQ(level->procount, progress + 1) << "one progress step a click";
    EXPECT_EQ(record(c.counter), c.value);
    EXPECT_NE(before, c.value);
    // The panel's sounds, until it hands over to a room object.
    std::vector<std::string> played;
    for (int ms = 0; ms < 4000 && shown("panell"); ms += 50) {
      played = level7Effects(g);
      g.wait(50);
    }
    for (const std::string& s : played) EXPECT_TRUE(c.sounds.count(s)) << "a sound of no cue here: " << s << " of " << ::testing::PrintToString(played);
    if (c.first) {
      ASSERT_FALSE(played.empty());
      EXPECT_EQ(played.front(), c.first);
    }
    g.releaseShell();
  }
}

TEST_F(Level7LaterPanels, EachPickUpLandsSavedAndIsGoneWhenThePanelOpensAgain) {
  struct Case {
    const char* room;
    int panel;
    Keys state;
    const char* item;
    int kind;
    const char* counter;
    int value;
    bool hotspotGoes;  // the panel is finished with this pick-up
  };
  const Case cases[] = {
      {"main3", 18, {{"puzzle18", Value(1)}, {"puzzle18a", Value(1)}}, "mc18.oc18", 24, "puzzle18", 2, true},
      {"main3", 18, {{"puzzle18", Value(1)}}, "mc18.oc18a", 27, "puzzle18a", 1, false},
      {"main3", 19, {{"puzzle19", Value(1)}, {"puzzle19a", Value(1)}}, "mc19.oc19", 28, "puzzle19", 2, true},
      {"main3", 19, {{"puzzle19", Value(1)}}, "mc19.oc19a", 29, "puzzle19a", 1, false},
      {"main3", 21, {}, "oc21", 25, "puzzle21", 1, true},
      {"main3", 22, {{"puzzle22", Value(3)}, {"puzzle53", Value(1)}}, "mc22.oc22", 30, "puzzle22", 4, true},
      {"main3", 23, {{"puzzle23", Value(3)}}, "mc23.oc23", 22, "puzzle23", 4, true},
      {"main3", 24, {}, "oc24", 26, "puzzle24", 1, true},
      {"main5", 29, {{"puzzle29", Value(1)}}, "mc29.oc29", 40, "puzzle29", 2, true},
      {"main5", 32, {}, "oc32", 41, "puzzle32", 1, true},
      {"main5", 33, {}, "oc33", 42, "puzzle33", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("a") + std::to_string(c.panel) + " " + c.item);
    begin(c.room, c.state);
    open(c.panel);
    const int progress = level->procount;
    const std::string item = "panell.n" + std::to_string(c.panel) + "." + c.item;
    ASSERT_TRUE(shown(item));
    g.tap(clip(item));
    g.wait(3000);
    EXPECT_NE(slotOf(c.kind), 0);
    EXPECT_EQ(level->counter(c.counter), c.value);
    EXPECT_EQ(level->procount, progress + 1) << "one progress step a pick-up";
    EXPECT_EQ(record(c.counter), c.value);
    close();
    EXPECT_EQ(shown("mov" + std::to_string(c.panel)), !c.hotspotGoes);
    open(c.panel);
    EXPECT_FALSE(shown(item));
    g.releaseShell();
  }
}

TEST_F(Level7LaterPanels, TheChartCountsAsSeenEachTimeItOpens) {
  begin("main3", {});
  const int progress = level->procount;
  open(20);
  EXPECT_EQ(level->counter("puzzle20"), 1);
  EXPECT_EQ(level->procount, progress) << "opening the chart is no progress step";
  EXPECT_EQ(record("puzzle20"), 1);
  close();
  EXPECT_TRUE(shown("mov20"));
}

// Panels a22 and a27 rest at the step that waits for their puzzle screen, offering its entry,
// until the screen is solved; then they play on to the next step.
TEST_F(Level7LaterPanels, APanelWaitingForItsPuzzleScreenRestsUntilItIsSolved) {
  struct Case {
    const char* room;
    int panel;
    const char* counter;
    int reached;
    const char* solved;
    const char* entry;
    const char* step;
    const char* next;
    int raisedTo;
  };
  const Case cases[] = {{"main3", 22, "puzzle22", 2, "puzzle53", "zoom53", "a3", "a4", 3},
                        {"main4", 27, "puzzle27", 1, "puzzle52", "zoom52", "a2", "a3", 2}};
  for (const Case& c : cases) {
    for (int solved : {0, 1}) {
      SCOPED_TRACE(std::string(c.entry) + (solved ? " solved" : " unsolved"));
      begin(c.room, {{c.counter, Value(c.reached)}, {c.solved, Value(solved)}});
      open(c.panel);
      g.wait(3000);
      const std::string mc = "panell.n" + std::to_string(c.panel) + ".mc" + std::to_string(c.panel);
      if (!solved) {
        EXPECT_EQ(panelAt(c.panel), c.step);
        EXPECT_TRUE(shown(mc + "." + c.entry));
        EXPECT_EQ(level->counter(c.counter), c.reached);
      } else {
        EXPECT_EQ(panelAt(c.panel), c.next);
        EXPECT_EQ(level->counter(c.counter), c.raisedTo);
        EXPECT_EQ(record(c.counter), c.raisedTo);
      }
      g.releaseShell();
    }
  }
}

TEST_F(Level7LaterPanels, TheFirstPillarItemLeadsToTheOtherShelfAndTheSecondRaisesThePillar) {
  struct Shelf {
    int panel, kind;
    const char* counter;
  };
  const Shelf left{25, 34, "puzzle25"}, right{26, 44, "puzzle26"};
  for (auto [first, second] : {std::pair{left, right}, std::pair{right, left}}) {
    SCOPED_TRACE("a" + std::to_string(first.panel) + " first");
    begin("main4", {{"puzzle27", Value(3)}, {"invFrameHint", bagOf({34, 44})}});
    open(first.panel);
    const std::string one = std::to_string(first.panel), two = std::to_string(second.panel);
    drop(first.kind, "panell.n" + one + ".mc" + one);
    g.wait(3000);
    EXPECT_EQ(level->counter(first.counter), 1);
    ASSERT_TRUE(shown("panell"));
    EXPECT_EQ(clip("panell")->currentLabel(), "a" + two);
    drop(second.kind, "panell.n" + two + ".mc" + two);
    for (int ms = 0; ms < 20000 && level->counter("puzzle74") < 1; ms += 100) g.wait(100);
    EXPECT_EQ(level->counter(second.counter), 1);
    EXPECT_FALSE(shown("panell"));
    EXPECT_EQ(level->counter("puzzle74"), 1);
    g.releaseShell();
  }
}

// In medium mode the right shelf counts as done: the left one's item raises the pillar at once.
TEST_F(Level7LaterPanels, InMediumModeTheLeftShelfAloneRaisesThePillar) {
  begin("main4", {{"_Mediummode", Value(true)}, {"_Hardmode", Value(false)}, {"puzzle27", Value(3)},
                  {"invFrameHint", bagOf({34})}});
  open(25);
  drop(34, "panell.n25.mc25");
  for (int ms = 0; ms < 20000 && level->counter("puzzle74") < 1; ms += 100) g.wait(100);
  EXPECT_EQ(level->counter("puzzle25"), 1);
  EXPECT_EQ(level->counter("puzzle74"), 1);
  EXPECT_FALSE(shown("panell"));
}

TEST_F(Level7LaterPanels, TheMachineWithOnePillarDoneArmsNothingAndSaysSo) {
  begin("main4", {{"puzzle27", Value(3)}, {"puzzle52", Value(1)}, {"puzzle99", Value(1)}, {"puzzle25", Value(1)}});
  open(27);
  g.wait(2000);
  ASSERT_EQ(panelAt(27), "a4");
  g.tap(clip("panell.n27.mc27.hit"));
  g.wait(50);
  auto message = clip("Mtxt");
  EXPECT_TRUE(message->visible());
  EXPECT_EQ(message->currentFrame(), 22);
  g.wait(3100);
  g.tap(clip("panell.n27.mc27"));
  g.wait(100);
  EXPECT_EQ(level->counter("puzzle27"), 3) << "no click step while a pillar waits";
}

// The rod placed: the machine plays on to its step a4, which hides the panel and starts the girl.
TEST_F(Level7LaterPanels, TheMachineOnceFedSendsTheGirlOnHerWay) {
  begin("main4", {{"puzzle27", Value(2)}, {"puzzle52", Value(1)}, {"invFrameHint", bagOf({39})}});
  open(27);
  ASSERT_EQ(panelAt(27), "a3");
  drop(39, "panell.n27.mc27");
  for (int ms = 0; ms < 15000 && shown("panell"); ms += 100) g.wait(100);
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(level->counter("puzzle27"), 3);
  for (int ms = 0; ms < 20000 && level->counter("puzzle99") < 1; ms += 100) g.wait(100);
  EXPECT_EQ(level->counter("puzzle99"), 1);
}

TEST_F(Level7LaterPanels, TheLampStandRaisesTaskThreeOnce) {
  for (int task : {0, 1}) {
    SCOPED_TRACE("tasvar3 " + std::to_string(task));
    begin("main4", {{"puzzle28", Value(2)}, {"puzzle99", Value(3)}, {"invFrameHint", bagOf({33})}});
    // Raised already (a room entry with it raised would lead on into the outro).
    if (task) level->tasvar[3] = task;
    // The stand's hotspot shows once the girl has been tapped.
    level->roomsPart().phitfun(28);
    g.wait(1500);
    ASSERT_EQ(clip("panell")->currentLabel(), "a28");
    drop(33, "panell.n28.mc28");
    for (int ms = 0; ms < 15000 && panelAt(28) != "a4"; ms += 100) g.wait(100);
    EXPECT_EQ(level->counter("puzzle28"), 3);
    EXPECT_EQ(level->tasvar[3], 1);
    EXPECT_EQ(shown("taskcompl"), task == 0) << "the banner shows only when the task is raised";
    EXPECT_TRUE(shown("panell")) << "the panel stays open";
    g.releaseShell();
  }
}

TEST_F(Level7LaterPanels, TheHoistStartsOnlyOnceItsFourthSlotIsFilled) {
  begin("main3", {{"puzzle23", Value(1)}, {"invFrameHint", bagOf({24, 27, 28, 29})}});
  open(23);
  ASSERT_EQ(panelAt(23), "a2");
  const std::pair<int, const char*> order[] = {{29, "puzzle23d"}, {27, "puzzle23b"}, {24, "puzzle23a"}};
  for (auto [kind, counter] : order) {
    drop(kind, "panell.n23.mc23");
    g.wait(2000);
    EXPECT_EQ(level->counter(counter), 1);
    EXPECT_EQ(panelAt(23), "a2");
    EXPECT_EQ(level->counter("puzzle23"), 1);
  }
  // Opened again with three filled: those three show filled at once, the fourth waits.
  close();
  open(23);
  for (const char* s : {"s1", "s2", "s4"})
    EXPECT_EQ(clip(std::string("panell.n23.mc23.") + s)->currentLabel(), "a2") << s;
  EXPECT_EQ(clip("panell.n23.mc23.s3")->currentLabel(), "a1");
  drop(28, "panell.n23.mc23");
  for (int ms = 0; ms < 15000 && panelAt(23) != "a3"; ms += 100) g.wait(100);
  EXPECT_EQ(level->counter("puzzle23"), 2);
  EXPECT_EQ(record("puzzle23"), 2);
  EXPECT_EQ(panelAt(23), "a3");
}

// The second bolt hole filled first: one piece of the stack a hole, and the frame closes itself
// half a second after its clip reaches its second step.
TEST_F(Level7LaterPanels, TheLampFrameTakesItsBoltsInEitherOrderAndClosesHalfASecondLater) {
  begin("main5", {{"Gobj2", Value(2)}, {"invFrameHint", bagOf({40})}});
  open(31);
  drop(40, "panell.n31.mc31.r2");
  g.wait(1500);
  EXPECT_EQ(level->counter("puzzle31b"), 1);
  EXPECT_EQ(level->counter("puzzle31a"), 0);
  EXPECT_EQ(level->Gobj2, 1);
  EXPECT_EQ(level->counter("puzzle31"), 0);
  drop(40, "panell.n31.mc31.r1");
  EXPECT_EQ(level->counter("puzzle31a"), 1);
  EXPECT_EQ(level->counter("puzzle31"), 1);
  EXPECT_EQ(record("puzzle31"), 1);
  EXPECT_EQ(level->Gobj2, 0);
  EXPECT_EQ(slotOf(40), 0);
  for (int ms = 0; ms < 15000 && panelAt(31) != "a2"; ms += 10) g.wait(10);
  ASSERT_EQ(panelAt(31), "a2");
  g.wait(450);
  EXPECT_TRUE(shown("panell"));
  g.wait(100);
  EXPECT_FALSE(shown("panell"));
}

// A waiting drop target carries the sparkle marker, seen in medium mode only; the machine's
// step a4 waits for the pillars without one.
TEST_F(Level7LaterPanels, AWaitingTargetSparklesInMediumModeOnly) {
  struct Case {
    const char* room;
    int panel;
    Keys state;
    bool marked;
  };
  const Case cases[] = {
      {"main3", 22, {{"puzzle22", Value(1)}}, true},
      {"main3", 23, {}, true},  // medium mode opens the hoist at its lens step
      {"main4", 25, {{"puzzle27", Value(3)}}, true},
      {"main4", 27, {{"puzzle27", Value(2)}, {"puzzle52", Value(1)}}, true},
      {"main4", 27, {{"puzzle27", Value(3)}, {"puzzle52", Value(1)}, {"puzzle99", Value(1)}, {"puzzle26", Value(0)}}, false},
      {"main4", 28, {{"puzzle99", Value(3)}}, true},
  };
  for (bool medium : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE("a" + std::to_string(c.panel) + (medium ? " medium" : " hard"));
      Keys keys = c.state;
      keys.push_back({"_Mediummode", Value(medium)});
      keys.push_back({"_Hardmode", Value(!medium)});
      if (c.panel == 23) keys.push_back({"puzzle23", Value(2)});
      begin(c.room, keys);
      open(c.panel);
      const std::string k = std::to_string(c.panel);
      auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(clip("panell.n" + k + ".mc" + k + ".spark"));
      ASSERT_TRUE(holder);
      bool sparkling = false;
      for (const DisplayObjectPtr& child : holder->children()) sparkling = sparkling || child->visible();
      EXPECT_EQ(sparkling && holder->visible(), medium && c.marked);
      g.releaseShell();
    }
}

TEST_F(Level7LaterPanels, InMediumModeTheHoistOpensAtItsLensStep) {
  begin("main3", {{"_Mediummode", Value(true)}, {"_Hardmode", Value(false)}});
  open(23);
  EXPECT_EQ(panelAt(23), "a3");
}

}  // namespace
}  // namespace quorlin::testing
