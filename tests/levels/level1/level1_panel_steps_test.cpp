// Level 1's close-up panels played step by step from a saved game: each click step raises its
// counter with its own sound, and each drop target takes its one kind with "fix" and refuses another.
#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

std::string soundLog(const LevelGame& g) {
  std::string s;
  for (const std::string& line : g.audio.log()) s += line + "\n";
  return s;
}

struct ClickStep {
  const char* room;
  int panel;
  const char* counter;
  const char* sound;
  int after = 1;  // the counter once the animation has played on
};
void PrintTo(const ClickStep& c, std::ostream* os) { *os << "a" << c.panel; }
struct PanelClickStep : Level1Test, ::testing::WithParamInterface<ClickStep> {};

TEST_P(PanelClickStep, RaisesItsCounterByOneWithItsSound) {
  const ClickStep& c = GetParam();
  start(c.room);
  g.wait(100);
  openPanel(c.panel);
  g.wait(500);
  const std::string k = std::to_string(c.panel);
  g.audio.clearLog();
  const std::string progress = level->progressText();
  tap("panell.n" + k + ".mc" + k);
  g.wait(100);
  EXPECT_NE(level->progressText(), progress) << "a click step adds progress points";
  EXPECT_EQ(level->counter(c.counter), c.after);
  EXPECT_EQ(played(g, c.sound), 1) << soundLog(g);
}

INSTANTIATE_TEST_SUITE_P(Level1, PanelClickStep,
                         ::testing::Values(ClickStep{"main1", 1, "puzzle1", "woodslide_1"},
                                           ClickStep{"main1", 3, "puzzle3", "fix_1"},
                                           ClickStep{"main1", 7, "puzzle7", "fix_1", 2},
                                           ClickStep{"main1", 8, "puzzle8", "fix_1"},
                                           ClickStep{"main2", 11, "puzzle11", "fix_1"}),
                         [](const auto& info) { return "a" + std::to_string(info.param.panel); });

struct DropStep {
  const char* room;
  int panel;
  const char* counter;
  int value;  // the counter while the step waits
  int kind;
  bool puppyHere = false;  // panel a2 finished and the puppy arrived, so a3 passes its wait
};
void PrintTo(const DropStep& d, std::ostream* os) { *os << "a" << d.panel << " at " << d.value; }
struct PanelDropStep : Level1Test, ::testing::WithParamInterface<DropStep> {
  RecordKeys keys(Value bag) const {
    const DropStep& d = GetParam();
    RecordKeys k{{d.counter, Value(d.value)}, {"invFrameHint", std::move(bag)}};
    if (d.puppyHere) k.insert(k.end(), {{"puzzle2", Value(5)}, {"puzzle45", Value(1)}});
    return k;
  }
  void dropFirstBagItem() {
    const std::string k = std::to_string(GetParam().panel);
    g.audio.clearLog();
    g.drag(*level->bag().itemClip(1), *at("panell.n" + k + ".mc" + k));
    g.wait(100);
  }
};

TEST_P(PanelDropStep, TakesItsKindWithFixAndRaisesTheCounter) {
  const DropStep& d = GetParam();
  start(d.room, keys(bagOf({d.kind})));
  g.wait(100);
  openPanel(d.panel);
  g.wait(500);
  const std::string progress = level->progressText();
  dropFirstBagItem();
  EXPECT_NE(level->progressText(), progress) << "a drop adds progress points";
  EXPECT_EQ(level->counter(d.counter), d.value + 1);
  EXPECT_EQ(played(g, "fix_1"), 1) << soundLog(g);
}

TEST_P(PanelDropStep, SendsAnotherKindBackToTheBag) {
  const DropStep& d = GetParam();
  const int other = d.kind == 9 ? 10 : 9;  // kinds 9 and 10 are dropped nowhere in these panels
  start(d.room, keys(bagOf({other})));
  g.wait(100);
  openPanel(d.panel);
  g.wait(500);
  dropFirstBagItem();
  g.wait(1000);
  EXPECT_EQ(level->counter(d.counter), d.value);
  EXPECT_EQ(played(g, "fix_1"), 0) << soundLog(g);
  ASSERT_TRUE(level->bag().itemClip(1));
}

INSTANTIATE_TEST_SUITE_P(Level1, PanelDropStep,
                         ::testing::Values(DropStep{"main1", 2, "puzzle2", 0, 35}, DropStep{"main1", 2, "puzzle2", 1, 23},
                                           DropStep{"main1", 2, "puzzle2", 2, 24}, DropStep{"main1", 2, "puzzle2", 3, 25},
                                           DropStep{"main1", 2, "puzzle2", 4, 26}, DropStep{"main1", 3, "puzzle3", 1, 32},
                                           DropStep{"main1", 3, "puzzle3", 3, 22, true}, DropStep{"main1", 3, "puzzle3", 4, 29, true},
                                           DropStep{"main2", 9, "puzzle9", 0, 30}, DropStep{"main2", 12, "puzzle12", 1, 7},
                                           DropStep{"main2", 13, "puzzle13", 0, 1}, DropStep{"main3", 14, "puzzle14", 0, 8},
                                           DropStep{"main4", 17, "puzzle17", 0, 34}),
                         [](const auto& info) {
                           return "a" + std::to_string(info.param.panel) + "_at_" + std::to_string(info.param.value);
                         });

// Panel a3's third step asks nothing inside the panel: before panel a2 is finished it rests;
// once a2 is finished, reaching it closes the panel and sends the room's puppy on its way.
TEST_F(Level1Test, TheBedPanelClosesForThePuppyOnlyOncePanelA2IsFinished) {
  for (int a2 : {4, 5}) {
    SCOPED_TRACE("puzzle2=" + std::to_string(a2));
    start("main1", {{"puzzle2", Value(a2)}, {"puzzle3", Value(1)}, {"invFrameHint", bagOf({32})}});
    g.wait(100);
    openPanel(3);
    g.wait(500);
    g.drag(*level->bag().itemClip(1), *at("panell.n3.mc3"));
    g.wait(3000);
    EXPECT_EQ(level->counter("puzzle3"), 2);
    EXPECT_EQ(shown("panell"), a2 < 5);
    if (a2 < 5) {
      EXPECT_EQ(at("panell.n3.mc3")->currentLabel(), "a3");
    } else {
      EXPECT_EQ(at("mc2")->currentLabel(), "a7");
    }
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The hatch takes one knob of the two the level gives (a drop takes only the one item dropped).
TEST_F(Level1Test, TheHatchTakesOneKnobOfTwo) {
  start("main2", {{"invFrameHint", bagOf({1, 6, 1})}});
  openPanel(13);
  g.wait(500);
  g.drag(*level->bag().itemClip(1), *at("panell.n13.mc13"));
  g.wait(100);
  EXPECT_EQ(level->counter("puzzle13"), 1);
  EXPECT_TRUE(holds(*level, 1));
  EXPECT_TRUE(holds(*level, 6));
  EXPECT_TRUE(level->bag().placedAt(2));
  EXPECT_FALSE(level->bag().placedAt(3)) << "the bag closes up";
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// On the no route the cat food is taken at the cat's corner only once the cat under the blanket
// was woken (panel a16's click step).
struct CatFood : Level1Test, ::testing::WithParamInterface<int> {};

TEST_P(CatFood, IsTakenOnlyOnceTheCatWasWoken) {
  const int puzzle16 = GetParam();
  start("main4", {{"puzzle62", Value(1)}, {"dynamicgame", Value(false)}, {"puzzle17", Value(1)},
                  {"puzzle22", Value(2)}, {"puzzle16", Value(puzzle16)}, {"invFrameHint", bagOf({4})}});
  openPanel(22);
  g.wait(500);
  ASSERT_EQ(at("panell.n22.mc22")->currentLabel(), "a3");
  g.drag(*level->bag().itemClip(1), *at("panell.n22.mc22"));
  g.wait(1000);
  EXPECT_EQ(level->counter("puzzle22"), puzzle16 ? 3 : 2);
  EXPECT_EQ(holds(*level, 4), puzzle16 == 0);
}

INSTANTIATE_TEST_SUITE_P(Level1, CatFood, ::testing::Values(0, 1));

}  // namespace
}  // namespace quorlin::testing
