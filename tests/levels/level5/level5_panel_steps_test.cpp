// Level 5's close-up panels opened in their rooms: each click step's sound and counter, the
// steps that wait on another panel, and the panels that close themselves once finished.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

// One click on a panel's step: keys brings the panel to that step, and after is the value the
// counter must hold once the click has played out.
struct ClickCase {
  const char* name;
  const char* room;
  std::vector<std::pair<std::string, Value>> keys;
  int panel;
  const char* sound;
  const char* counter;
  int after;
};

struct PanelClick : Level5Played, ::testing::WithParamInterface<ClickCase> {};

TEST_P(PanelClick, SoundsRaisesItsCounterAndTakesAProgressStep) {
  const ClickCase& c = GetParam();
  start(c.room, c.keys);
  openPanel(c.panel);
  // For panel 13 this gives panell.n13.mc13.mc13a.t1.
  const std::string step = "panell.n" + std::to_string(c.panel) + ".mc" + std::to_string(c.panel) + ".mc" +
                           std::to_string(c.panel) + "a.t1";
  // Cleared after the panel has opened, so that only sounds from the click are counted. The sound
  // must then be logged exactly once in the three seconds that follow.
  g.audio.clearLog();
  tap(step, 3000);
  EXPECT_EQ(record(c.counter), c.after);
  EXPECT_EQ(played(c.sound), 1);
}

using K = std::vector<std::pair<std::string, Value>>;

// Four cases start with their counter unset and end at 1. The last starts puzzle9 at 1 and ends at
// 2, which also needs puzzle3 at 1; the test below shows the same panel without it.
INSTANTIATE_TEST_SUITE_P(
    Level5, PanelClick,
    ::testing::Values(ClickCase{"A4Lid", "main2", K{{"puzzle48", Value(1)}, {"tasvar2", Value(2)}}, 4, "sound19_5", "puzzle4", 1},
                      ClickCase{"A7Door", "main3", K{{"puzzle55", Value(1)}}, 7, "sound19_5", "puzzle7", 1},
                      ClickCase{"A8Drawer", "main3", K{}, 8, "sound16_5", "puzzle8", 1},
                      ClickCase{"A13Cover", "main4", K{}, 13, "sound44_5", "puzzle13", 1},
                      ClickCase{"A9OnceA3IsDone", "main3", K{{"puzzle9", Value(1)}, {"puzzle3", Value(1)}}, 9, "sound10_5",
                                "puzzle9", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level5Played, PanelA9BeforePanelA3ShowsItsMessageAndWaits) {
  start("main3", {{"puzzle9", Value(1)}});
  openPanel(9);
  // The message is up from the opening alone, with no press on the panel, and puzzle9 stays where
  // it was.
  ASSERT_TRUE(at("Mtxt")->visible());
  EXPECT_EQ(at("Mtxt")->currentFrame(), 3);
  EXPECT_EQ(record("puzzle9"), 1);
}

TEST_F(Level5Played, AFinishedPanelA6ClosesItselfAndHidesTheLoungesHotspots) {
  start("main2", {{"puzzle6", Value(6)}, {"puzzle6a", Value(1)}, {"puzzle3", Value(1)}});
  // Opening and closing both fit in this one second: the panel must be hidden and back on its
  // first frame by the end of it.
  tap("mov6", 1000);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_EQ(at("panell")->currentFrame(), 1);
  EXPECT_FALSE(at("mov5")->visible());
  EXPECT_FALSE(at("mov3")->visible());
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// Path of a clip inside a close-up panel: inPanel(14, "bird") gives panell.n14.mc14.mc14a.bird.
std::string inPanel(int k, const std::string& clip) {
  const std::string n = std::to_string(k);
  return "panell.n" + n + ".mc" + n + ".mc" + n + "a." + clip;
}

// Panel a12 is seen by opening it.
TEST_F(Level5Played, OpeningPanelA12SeesIt) {
  start("main4");
  // Checked before the opening too, so that entering the room is shown not to count as seeing the
  // panel.
  EXPECT_EQ(record("puzzle12"), 0);
  openPanel(12);
  EXPECT_EQ(record("puzzle12"), 1);
}

// Panel a14 always opens on its bird, which once taken is gone for good.
TEST_F(Level5Played, PanelA14OpensOnItsBirdUntilTaken) {
  start("main4");
  openPanel(14);
  g.wait(1000);
  // The panel stands at a2 although puzzle14 was never set, so this label does not depend on an
  // earlier step.
  EXPECT_EQ(at("panell.n14.mc14.mc14a")->currentLabel(), "a2");
  ASSERT_TRUE(at(inPanel(14, "bird"))->visible());
  tap(inPanel(14, "bird"), 1500);
  EXPECT_EQ(record("puzzle14"), 2);
  closePanel();
  EXPECT_FALSE(at("mov14")->visible()) << "the room's bird spot goes with the bird";
  g.releaseShell();
  // A fresh start with the counter already at 2 checks that the spot is also hidden when the room
  // is built from saved counters, not only just after the bird is taken.
  start("main4", {{"puzzle14", Value(2)}});
  EXPECT_FALSE(at("mov14")->visible());
}

// Panel a15's target answers a press with message 26 until panel a4's key is dropped on it;
// then its three pick-ups are taken in any order, each gone for good.
TEST_F(Level5Played, PanelA15SaysWhatItWantsAndThenGivesItsThreeInAnyOrder) {
  start("main4");
  openPanel(15);
  tap(inPanel(15, "hit"), 100);
  auto box = level->gameMc->findAs<MovieClip>("Mtxt");
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(box->currentFrame(), 26);
  // Pressing the locked target only shows the message; the counter must not move.
  EXPECT_EQ(record("puzzle15"), 0);
  g.releaseShell();
  // The counter at 1 stands for the key already dropped, so the pick-ups are tested without the
  // drag.
  start("main4", {{"puzzle15", Value(1)}});
  openPanel(15);
  g.wait(1000);
  EXPECT_EQ(at("panell.n15.mc15.mc15a")->currentLabel(), "a2");
  // The order runs c, a, b, so the pick-ups are shown not to depend on the order of their
  // counters.
  const std::pair<const char*, const char*> items[] = {{"brush", "puzzle15c"}, {"paint", "puzzle15a"}, {"rambam", "puzzle15b"}};
  for (const auto& [clip, counter] : items) {
    SCOPED_TRACE(clip);
    tap(inPanel(15, clip), 1500);
    EXPECT_EQ(record(counter), 1);
    EXPECT_FALSE(at(inPanel(15, clip))->visible());
    closePanel();
    // Once the room's spot is hidden the panel cannot be opened from it, so the loop ends. If the
    // spot went too early, say after the first pick-up, the sum below would be 1 instead of 3 and
    // the test would fail.
    if (!at("mov15")->visible()) break;
    openPanel(15);
    g.wait(1000);
    EXPECT_FALSE(at(inPanel(15, clip))->visible()) << "taken for good";
  }
  EXPECT_EQ(record("puzzle15a") + record("puzzle15b") + record("puzzle15c"), 3);
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// An item window's locked target answers a press with the message of the step it stands at.
TEST_F(Level5Played, EachItemWindowsLockedTargetSaysWhatItsStepWants) {
  using K = std::vector<std::pair<std::string, Value>>;
  struct Case {
    const char* name;
    const char* room;
    int kind;
    K keys;
    const char* window;
    const char* step;
    int message;
  };
  // The step label is one ahead of the window's counter: ipuzzle9 at 4 stands at a5, and an unset
  // counter at a1. Window iner5 shows that the message goes by step as well as by iner3: with
  // iner3 seen, a1 and a3 answer 22 while a2 answers 2.
  const Case cases[] = {
      {"iner1", "main1", 3, {}, "iner1", "a1", 13},
      {"iner4", "main3", 11, {}, "iner4", "a1", 21},
      {"iner5 before iner3", "main3", 18, {}, "iner5", "a1", 2},
      {"iner5 once iner3 is seen", "main3", 18, {{"ipuzzle3", Value(1)}}, "iner5", "a1", 22},
      {"iner5 second drop", "main3", 18, {{"ipuzzle3", Value(1)}, {"ipuzzle5", Value(1)}}, "iner5", "a2", 2},
      {"iner5 third drop", "main3", 18, {{"ipuzzle3", Value(1)}, {"ipuzzle5", Value(2)}}, "iner5", "a3", 22},
      {"iner5 fourth drop before iner3", "main3", 18, {{"ipuzzle5", Value(3)}}, "iner5", "a4", 2},
      {"iner6 before the scale", "main3", 10, {{"ipuzzle6", Value(1)}, {"puzzle11", Value(2)}}, "iner6", "a2", 2},
      {"iner9", "main4", 31, {}, "iner9", "a1", 19},
      {"iner9 last drop", "main4", 31, {{"ipuzzle9", Value(4)}}, "iner9", "a5", 19},
      {"iner10", "main4", 27, {}, "iner10", "a1", 27},
      {"iner10 second drop", "main4", 27, {{"ipuzzle10", Value(1)}}, "iner10", "a2", 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    K keys = c.keys;
    // Kind 39 fills slot 1, which puts the item under test in slot 2, the slot passed to
    // openItemWindow below.
    keys.emplace_back("invFrameHint", Value(std::make_shared<Array>(std::initializer_list<Value>{Value(39), Value(c.kind)})));
    start(c.room, keys);
    level->windows().openItemWindow(2, c.kind);
    g.wait(1000);
    ASSERT_EQ(at("panell")->currentLabel(), c.window);
    ASSERT_EQ(at("panell.mc")->currentLabel(), c.step);
    tap("panell.mc.hit", 100);
    auto box = level->gameMc->findAs<MovieClip>("Mtxt");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->currentFrame(), c.message);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// Window iner5 takes its first drop only once window iner3 has been seen, and then with its sound.
TEST_F(Level5Played, WindowIner5TakesItsDropsOnlyOnceIner3IsSeen) {
  // The loop value is both the setting and the expected result. At 0 the drop leaves ipuzzle5 at
  // 0, plays nothing and stays at a1; at 1 the counter becomes 1, the sound plays once and the
  // window moves to a2.
  for (int seen : {0, 1}) {
    SCOPED_TRACE(seen);
    start("main3", {{"ipuzzle3", Value(seen)},
                    {"invFrameHint", Value(std::make_shared<Array>(std::initializer_list<Value>{Value(39), Value(18), Value(21)}))}});
    level->windows().openItemWindow(2, 18);
    g.wait(1000);
    ASSERT_EQ(at("panell")->currentLabel(), "iner5");
    g.audio.clearLog();
    // Slot 3 holds kind 21, the third in the bag above; slot 2 holds the item whose window is
    // open.
    drag("mcContent.mcContainer.i3", "panell.mc", 1500);
    EXPECT_EQ(record("ipuzzle5"), seen);
    EXPECT_EQ(played("sound25_5"), seen);
    EXPECT_EQ(at("panell.mc")->currentLabel(), seen ? "a2" : "a1");
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
