// Level 7's close-up panels of its first two rooms played step by step: the sound each step's
// tap, drop or animation plays, the slot panels' completions (the door, the route, the bird) and
// what the room shows once the panel has closed itself.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "level_engine/inventory_bar.h"
#include "levels/every_level/every_level_game.h"
#include "levels/level7/level7_effects.h"

namespace quorlin::testing {
namespace {

struct Level7PanelSteps : ::testing::Test, EveryLevelGame {
  std::vector<std::string> effects() const { return level7Effects(g); }
  bool shown(std::string_view path) const {
    auto clip = level->stageClip(path);
    return clip && clip->visible();
  }
  // The bag slot holding `kind`, 0 when none.
  int slotOf(int kind) const {
    for (int k = 1; k <= InventoryBar::kInventorySlots; ++k)
      if (level->bag().placedAt(k) && level->bag().slotKind(k) == kind) return k;
    return 0;
  }
  void dropKind(int kind, std::string_view target) {
    const int slot = slotOf(kind);
    ASSERT_NE(slot, 0) << "kind " << kind << " is in the bag";
    ASSERT_TRUE(level->stageClip(target)) << target;
    g.drag(*level->bag().itemClip(slot), *level->stageClip(target));
  }
  void open(int k) {
    level->roomsPart().phitfun(k);
    g.wait(300);
    g.audio.clearLog();
  }
};

// A tap on the step clip of a click-step panel: the tap's own sound (only panel a5 has one) and
// the cue its animation plays.
struct ClickCase {
  const char* room;
  int panel;
  const char* counter;
  std::vector<std::string> sounds;
  std::vector<std::pair<std::string_view, Value>> keys;
};

TEST_F(Level7PanelSteps, EachClickStepPlaysItsSounds) {
  const ClickCase cases[] = {
      {"main1", 3, "puzzle3", {"slide"}, {{"puzzle100", Value(1)}}},
      {"main1", 5, "puzzle5", {"fix"}, {{"puzzle100", Value(1)}}},
      {"main1", 7, "puzzle7", {"wdoor"}, {}},
      {"main1", 8, "puzzle8", {"slide", "sound8"}, {}},
      {"main2", 11, "puzzle11", {}, {{"puzzle4", Value(1)}}},
      {"main2", 14, "puzzle14", {"slide"}, {{"puzzle4", Value(1)}}},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE("panel a" + std::to_string(c.panel));
    start(7, c.room, 12, std::span(c.keys.data(), c.keys.size()));
    open(c.panel);
    const std::string mc = "panell.n" + std::to_string(c.panel) + ".mc" + std::to_string(c.panel);
    g.tap(level->stageClip(mc));
    g.wait(4000);
    EXPECT_EQ(level->counter(c.counter), 1);
    EXPECT_EQ(effects(), c.sounds);
    g.releaseShell();
  }
}

// A drop on the target of a use-item panel plays the panel's cue.
struct DropCase {
  const char* room;
  int panel;
  int kind;
  const char* target;
  const char* counter;
  const char* sound;
};

TEST_F(Level7PanelSteps, EachUsedItemPlaysItsPanelsCue) {
  const DropCase cases[] = {
      {"main1", 1, 7, "panell.n1.mc1", "puzzle1", "balloon"},
      {"main1", 2, 7, "panell.n2.mc2", "puzzle2", "balloon"},
      {"main2", 13, 23, "panell.n13.mc13", "puzzle13", "torch"},
      {"main2", 17, 21, "panell.n17.mc17.t1", "puzzle17", "2sce"},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE("panel a" + std::to_string(c.panel));
    start(7, c.room, 12, {{"puzzle4", Value(1)}, {"invFrameHint", bagOf({c.kind})}});
    open(c.panel);
    dropKind(c.kind, c.target);
    g.wait(4000);
    EXPECT_EQ(level->counter(c.counter), 1);
    EXPECT_EQ(effects(), std::vector<std::string>{c.sound});
    g.releaseShell();
  }
}

// The fourth item in panel a4 opens the door: "hit" as the slot fills, "wdoor", the openable
// item leaves the bag, task 1 is raised, and 200 ms on the panel closes and the room shows its
// way on to room main2.
TEST_F(Level7PanelSteps, TheFourthItemOpensTheDoor) {
  start(7, "main1", 12,
        {{"ipuzzle1", Value(2)}, {"puzzle4a", Value(1)}, {"puzzle4b", Value(1)}, {"puzzle4c", Value(1)},
         {"invFrameHint", bagOf({1, 3})}});
  open(4);
  dropKind(3, "panell.n4.mc4.t4");
  for (int ms = 0; ms < 10000 && level->stageClip("panell.n4.mc4")->currentLabel() != "a2"; ms += 50) g.wait(50);
  EXPECT_EQ(level->counter("puzzle4"), 1);
  EXPECT_EQ(level->tasvar[1], 1);
  EXPECT_EQ(slotOf(1), 0) << "kind 1 left the bag";
  EXPECT_TRUE(shown("panell")) << "the panel waits 200 ms";
  g.wait(300);
  EXPECT_FALSE(shown("panell"));
  EXPECT_FALSE(shown("mov4"));
  EXPECT_TRUE(shown("main2"));
  const std::vector<std::string> played = effects();
  EXPECT_NE(std::find(played.begin(), played.end(), "hit"), played.end());
  EXPECT_NE(std::find(played.begin(), played.end(), "wdoor"), played.end());
}

// Task 1 raised by the door: "taskopen" and "tasktick", the tick page, then the shell's
// acknowledgement takes the task to 2 and the banner on to task 2's text before it slides away.
TEST_F(Level7PanelSteps, TheOpenedDoorTicksTaskOneAndTheBannerMovesOnToTaskTwo) {
  start(7, "main1", 12,
        {{"ipuzzle1", Value(2)}, {"puzzle4a", Value(1)}, {"puzzle4b", Value(1)}, {"puzzle4c", Value(1)},
         {"invFrameHint", bagOf({1, 3})}});
  open(4);
  dropKind(3, "panell.n4.mc4.t4");
  for (int ms = 0; ms < 10000 && level->tasvar[1] < 1; ms += 50) g.wait(50);
  g.wait(1100);
  EXPECT_EQ(level->stageClip("taskcompl.txt")->currentFrame(), 4) << "the tick page";
  std::vector<std::string> ui;
  for (const std::string& line : g.audio.log())
    if (line.rfind("play task", 0) == 0) ui.push_back(line.substr(5, line.find(' ', 5) - 5));
  EXPECT_EQ(ui, (std::vector<std::string>{"taskopen", "tasktick"}));
  for (int ms = 0; ms < 20000 && level->tasvar[1] < 2; ms += 100) g.wait(100);
  EXPECT_EQ(level->tasvar[1], 2);
  EXPECT_EQ(level->stageClip("taskcompl.txt")->currentFrame(), 2);
  g.wait(3000);
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

// Panel a8: kind 10 in slot t1 is route 1 and the panel goes on to hand out kind 3; any other
// slot is route 2, the panel closes at once and the box with its other items leaves the bag.
TEST_F(Level7PanelSteps, TheFirstSlotFilledChoosesTheRoute) {
  start(7, "main1", 12, {{"puzzle8", Value(1)}, {"invFrameHint", bagOf({5, 10, 11, 12, 13})}});
  open(8);
  dropKind(10, "panell.n8.mc8");
  g.wait(4000);
  EXPECT_EQ(level->counter("puzzle8a"), 1);
  EXPECT_EQ(level->counter("puzzle8"), 2);
  EXPECT_EQ(level->counter("puzzle100"), 0);
  EXPECT_EQ(level->stageClip("panell.n8.mc8")->currentLabel(), "a3");
  for (int kind : {5, 11, 12, 13}) EXPECT_EQ(slotOf(kind), 0) << kind;
  g.releaseShell();

  for (int kind : {13, 11, 12}) {
    SCOPED_TRACE(kind);
    start(7, "main1", 12, {{"puzzle8", Value(1)}, {"invFrameHint", bagOf({5, 10, 11, 12, 13})}});
    open(8);
    dropKind(kind, "panell.n8.mc8");
    g.wait(4000);
    EXPECT_EQ(level->counter("puzzle100"), 1);
    EXPECT_EQ(level->counter("puzzle8"), 1);
    EXPECT_FALSE(shown("panell"));
    EXPECT_FALSE(shown("mov8"));
    EXPECT_TRUE(shown("mov3"));
    EXPECT_TRUE(shown("mov5"));
    for (int gone : {5, 10, 11, 12, 13}) EXPECT_EQ(slotOf(gone), 0) << gone;
    g.releaseShell();
  }
}

// Kind 7 serves panels a1 and a2: the first drop gives it back, the second uses it up.
TEST_F(Level7PanelSteps, TheBalloonPumpServesBothBalloonsAndGoesWithTheSecond) {
  start(7, "main1", 12, {{"invFrameHint", bagOf({7})}});
  open(1);
  dropKind(7, "panell.n1.mc1");
  g.wait(4000);
  EXPECT_EQ(level->counter("puzzle1"), 1);
  EXPECT_NE(slotOf(7), 0) << "kind 7 came back to the bag";
  level->roomsPart().closezoom();
  g.wait(500);
  open(2);
  dropKind(7, "panell.n2.mc2");
  g.wait(4000);
  EXPECT_EQ(level->counter("puzzle2"), 1);
  EXPECT_EQ(slotOf(7), 0);
}

// Route 1: panel a8 hands out kinds 3, 4, 8, 9, each only after the one before has landed; a
// panel closed between two shows the next one still waiting, and the fourth takes mov8 away.
TEST_F(Level7PanelSteps, TheFirstRouteHandsOutFourItemsOneAfterAnother) {
  start(7, "main1", 12, {{"puzzle8", Value(2)}, {"puzzle8a", Value(1)}});
  open(8);
  const char* const clips[] = {"oc8", "oc8a", "oc8b", "oc8c"};
  const int kinds[] = {3, 4, 8, 9};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(clips[n]);
    const std::string clip = std::string("panell.n8.mc8.") + clips[n];
    ASSERT_TRUE(shown(clip));
    if (n + 1 < 4) {
      EXPECT_FALSE(shown(std::string("panell.n8.mc8.") + clips[n + 1]));
    }
    g.tap(level->stageClip(clip));
    g.wait(4000);
    EXPECT_NE(slotOf(kinds[n]), 0);
    if (n == 1) {
      level->roomsPart().closezoom();
      g.wait(500);
      open(8);
    }
  }
  EXPECT_EQ(level->counter("puzzle8dd"), 1);
  level->roomsPart().closezoom();
  g.wait(500);
  EXPECT_FALSE(shown("mov8"));
}

// Panel a17's two pieces of kind 22 are taken in either order; its hotspot goes after both.
TEST_F(Level7PanelSteps, PanelSeventeenGivesItsTwoPiecesInEitherOrder) {
  for (bool secondFirst : {false, true}) {
    SCOPED_TRACE(secondFirst ? "oc17a first" : "oc17 first");
    start(7, "main2", 12, {{"puzzle4", Value(1)}, {"puzzle17", Value(1)}});
    open(17);
    const char* order[] = {"panell.n17.mc17.oc17", "panell.n17.mc17.oc17a"};
    if (secondFirst) std::swap(order[0], order[1]);
    g.tap(level->stageClip(order[0]));
    g.wait(3000);
    level->roomsPart().closezoom();
    g.wait(500);
    EXPECT_TRUE(shown("mov17"));
    open(17);
    EXPECT_FALSE(shown(order[0]));
    ASSERT_TRUE(shown(order[1]));
    g.tap(level->stageClip(order[1]));
    g.wait(3000);
    EXPECT_EQ(level->counter("puzzle17"), 2);
    EXPECT_EQ(level->counter("puzzle17a"), 1);
    EXPECT_EQ(level->Gobj1, 2);
    level->roomsPart().closezoom();
    g.wait(500);
    EXPECT_FALSE(shown("mov17"));
    g.releaseShell();
  }
}

// The sparkle on the targets of panels a1, a2, a13 and a17 shows in medium mode only.
TEST_F(Level7PanelSteps, TheTargetsSparkleInMediumModeOnly) {
  const std::pair<const char*, int> panels[] = {{"main1", 1}, {"main1", 2}, {"main2", 13}, {"main2", 17}};
  for (bool medium : {false, true})
    for (auto [room, k] : panels) {
      SCOPED_TRACE("panel a" + std::to_string(k) + (medium ? " medium" : " hard"));
      const std::vector<std::pair<std::string_view, Value>> keys = {
          {"puzzle4", Value(1)}, {"_Mediummode", Value(medium)}, {"_Hardmode", Value(!medium)}, {"puzzle13", Value(0)}};
      start(7, room, 12, std::span(keys.data(), keys.size()));
      open(k);
      if (level->counter("puzzle" + std::to_string(k)) >= 1) {
        g.releaseShell();
        continue;  // medium mode starts panel a13 on its pick-up
      }
      const std::string spark = "panell.n" + std::to_string(k) + ".mc" + std::to_string(k) + ".spark";
      ASSERT_TRUE(level->stageClip(spark));
      auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(level->stageClip(spark));
      bool sparkling = false;
      for (const DisplayObjectPtr& child : holder->children()) sparkling = sparkling || child->visible();
      EXPECT_EQ(sparkling && level->stageClip(spark)->visible(), medium);
      g.releaseShell();
    }
}

// The seed in panel a16: "seed", "fly", "eat", the bird has eaten and panel a12 opens by itself
// with its pick-up waiting.
TEST_F(Level7PanelSteps, TheSeedFeedsTheBirdAndOpensTheNextPanel) {
  start(7, "main2", 12, {{"puzzle4", Value(1)}, {"invFrameHint", bagOf({35})}});
  open(16);
  dropKind(35, "panell.n16.mc16");
  for (int ms = 0; ms < 20000 && level->counter("puzzle12") < 1; ms += 100) g.wait(100);
  EXPECT_EQ(level->counter("puzzle16a"), 1);
  EXPECT_EQ(level->counter("puzzle16"), 1);
  EXPECT_EQ(level->counter("puzzle12"), 1);
  EXPECT_TRUE(shown("panell"));
  EXPECT_EQ(level->stageClip("panell")->currentLabel(), "a12");
  EXPECT_TRUE(shown("panell.n12.mc12.oc12"));
  EXPECT_EQ(effects(), (std::vector<std::string>{"seed", "fly", "eat"}));
}

// The fourth piece of kind 22 in panel a15 completes it; the panel closes 500 ms later.
TEST_F(Level7PanelSteps, TheFourthPieceClosesTheGatePanelHalfASecondLater) {
  start(7, "main2", 12,
        {{"puzzle4", Value(1)}, {"puzzle15a", Value(1)}, {"puzzle15b", Value(1)}, {"puzzle15c", Value(1)},
         {"Gobj1", Value(1)}, {"invFrameHint", bagOf({22})}});
  open(15);
  dropKind(22, "panell.n15.mc15.t4");
  for (int ms = 0; ms < 10000 && level->stageClip("panell.n15.mc15")->currentLabel() != "a2"; ms += 50) g.wait(50);
  EXPECT_EQ(level->counter("puzzle15"), 1);
  EXPECT_EQ(level->counter("puzzle15d"), 1);
  EXPECT_TRUE(shown("panell"));
  g.wait(400);
  EXPECT_TRUE(shown("panell"));
  g.wait(200);
  EXPECT_FALSE(shown("panell"));
  EXPECT_FALSE(shown("mov15"));
  const std::vector<std::string> played = effects();
  EXPECT_NE(std::find(played.begin(), played.end(), "hit"), played.end());
}

}  // namespace
}  // namespace quorlin::testing
