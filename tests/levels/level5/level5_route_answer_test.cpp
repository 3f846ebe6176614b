// Level 5's route question answered no when some of its steps were already done.

#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

// The answer no raises each step it completes to its value and lowers none: a counter already
// past its value keeps it.
TEST_F(Level5Played, TheAnswerNoRaisesItsStepsAndLowersNone) {
  start("main1", {{"puzzle8", Value(1)}, {"puzzle9", Value(2)}, {"ipuzzle3", Value(2)}});
  tap("rope", 900);
  openPanel(2);
  g.wait(700);
  ASSERT_TRUE(at("atxt")->visible());
  g.audio.clearLog();
  tap("atxt.no", 600);
  EXPECT_EQ(played("sound29_5"), 1);
  EXPECT_FALSE(at("atxt")->visible());
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_TRUE(at("redwheel")->visible());
  EXPECT_FALSE(at("mc2")->visible());
  EXPECT_TRUE(at("main2")->visible()) << "the way to the next room is open";
  EXPECT_EQ(record("puzzle59"), 1);
  EXPECT_TRUE(level->recordData()->get("dynamicgame").toBoolean());
  const std::vector<std::pair<const char*, int>> raised = {
      {"puzzle37", 1}, {"puzzle38", 1}, {"puzzle39", 1}, {"ipuzzle3", 2}, {"ipuzzle4", 1},
      {"ipuzzle4a", 1}, {"ipuzzle4b", 1}, {"ipuzzle5", 5}, {"puzzle9", 3}, {"puzzle8", 1},
      {"puzzle8a", 1}, {"puzzle8b", 1}, {"puzzle8c", 1}, {"ipuzzle1", 2}};
  for (const auto& [key, value] : raised) EXPECT_EQ(record(key), value) << key;
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The shell's walkthrough link for the level follows the record's mode and route: the hard
// static route's at a hard start, the hard dynamic route's from the answer no on, and the medium
// mode's in medium mode whatever the route.
TEST_F(Level5Played, TheShellsWalkthroughLinkFollowsTheModeAndTheAnswer) {
  const std::string base = "https://quorlin.example/videos/level5/";
  auto link = [this] { return g.shell->state().arrWalkthroughUrl->get(5).toString(); };
  start("main1");
  EXPECT_EQ(link(), base + "hard-static");
  tap("rope", 900);
  openPanel(2);
  g.wait(700);
  tap("atxt.no", 600);
  EXPECT_EQ(link(), base + "hard-dynamic");
  g.releaseShell();
  start("main1", {}, true);
  EXPECT_EQ(link(), base + "medium");
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// In hard mode the dynamic route's presets are written at each refresh of their room, each
// under its own key (the sink's once its fire is taken), and the static route gets none of them.
TEST_F(Level5Played, TheDynamicRoutesPresetsComeWithTheirRoomsRefresh) {
  const std::vector<std::pair<const char*, int>> hall = {{"puzzle2a", 1}, {"ipuzzle1", 2}};
  const std::vector<std::pair<const char*, int>> kitchen = {
      {"puzzle37", 1}, {"puzzle38", 1}, {"puzzle39", 1}, {"ipuzzle3", 1}, {"ipuzzle4", 1}, {"ipuzzle4a", 1},
      {"ipuzzle4b", 1}, {"puzzle8", 1}, {"puzzle8a", 1}, {"puzzle8b", 1}, {"puzzle8c", 1}, {"ipuzzle5", 5},
      {"puzzle9", 3}, {"puzzle10", 4}};
  for (bool dynamic : {true, false}) {
    SCOPED_TRACE(dynamic ? "dynamic" : "static");
    for (const auto& [room, presets] : {std::pair{"main1", hall}, std::pair{"main3", kitchen}}) {
      start(room, {{"puzzle59", Value(1)}, {"dynamicgame", Value(dynamic)}, {"puzzle55", Value(1)}, {"puzzle10a", Value(1)}});
      for (const auto& [key, value] : presets) {
        EXPECT_EQ(level->recordData()->get(key).toInt(), dynamic ? value : 0) << room << " " << key;
        EXPECT_EQ(level->counter(key), dynamic ? value : 0) << room << " " << key;
      }
      g.releaseShell();
    }
  }
  // The sink's last step waits for its fire to be taken.
  start("main3", {{"puzzle59", Value(1)}, {"dynamicgame", Value(true)}, {"puzzle55", Value(1)}});
  EXPECT_EQ(level->counter("puzzle10"), 0);
  EXPECT_EQ(level->counter("puzzle9"), 3);
}

}  // namespace
}  // namespace quorlin::testing
