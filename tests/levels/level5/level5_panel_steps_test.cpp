// Level 5's close-up panels opened in their rooms: each click step's sound and counter, the
// steps that wait on another panel, and the panels that close themselves once finished.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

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
  const std::string step = "panell.n" + std::to_string(c.panel) + ".mc" + std::to_string(c.panel) + ".mc" +
                           std::to_string(c.panel) + "a.t1";
  g.audio.clearLog();
  tap(step, 3000);
  EXPECT_EQ(record(c.counter), c.after);
  EXPECT_EQ(played(c.sound), 1);
}

using K = std::vector<std::pair<std::string, Value>>;

INSTANTIATE_TEST_SUITE_P(
    Level5, PanelClick,
    ::testing::Values(ClickCase{"A4Lid", "main2", K{{"puzzle48", Value(1)}, {"tasvar2", Value(2)}}, 4, "sound19_5", "puzzle4", 1},
                      ClickCase{"A7Door", "main3", K{{"puzzle55", Value(1)}}, 7, "sound19_5", "puzzle7", 1},
                      ClickCase{"A8Drawer", "main3", K{}, 8, "sound16_5", "puzzle8", 1},
                      ClickCase{"A9OnceA3IsDone", "main3", K{{"puzzle9", Value(1)}, {"puzzle3", Value(1)}}, 9, "sound10_5",
                                "puzzle9", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Level5Played, PanelA9BeforePanelA3ShowsItsMessageAndWaits) {
  start("main3", {{"puzzle9", Value(1)}});
  openPanel(9);
  ASSERT_TRUE(at("Mtxt")->visible());
  EXPECT_EQ(at("Mtxt")->currentFrame(), 3);
  EXPECT_EQ(record("puzzle9"), 1);
}

TEST_F(Level5Played, AFinishedPanelA6ClosesItselfAndHidesTheLoungesHotspots) {
  start("main2", {{"puzzle6", Value(6)}, {"puzzle6a", Value(1)}, {"puzzle3", Value(1)}});
  tap("mov6", 1000);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_EQ(at("panell")->currentFrame(), 1);
  EXPECT_FALSE(at("mov5")->visible());
  EXPECT_FALSE(at("mov3")->visible());
}

}  // namespace
}  // namespace quorlin::testing
