// Level 7's start: the three start items given while panel a28 still wants them, never twice;
// the medium-mode presets applied after the saved scene is entered, in memory only; and a game
// resumed on the puzzle-complete screen.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Level7Start : ::testing::Test, EveryLevelGame {
  std::vector<int> held() const {
    std::vector<int> kinds;
    for (int k = 1; k <= 34; ++k)
      if (int kind = level->bag().slotKind(k); kind != level->LastFNo()) kinds.push_back(kind);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
  }
};

TEST_F(Level7Start, StartItemsFollowPanelA28AndAreNeverGivenTwice) {
  struct Case {
    int placed;                 // puzzle28: items 31, 32, 33 placed in turn
    std::vector<int> saved;     // the bag as saved
    std::vector<int> expected;  // the bag after the start
  };
  const Case cases[] = {
      {0, {}, {31, 32, 33}},
      {0, {31}, {31, 32, 33}},
      {1, {}, {32, 33}},
      {2, {}, {33}},
      {3, {}, {}},
      {2, {5, 33}, {5, 33}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("puzzle28 " + std::to_string(c.placed) + ", " + std::to_string(c.saved.size()) + " saved");
    auto bag = std::make_shared<Array>();
    for (int kind : c.saved) bag->dense.push_back(Value(kind));
    start(7, "main1", 1, {{"puzzle38", Value(1)}, {"puzzle28", Value(c.placed)}, {"invFrameHint", Value(bag)}});
    EXPECT_EQ(held(), c.expected);
  }
}

TEST_F(Level7Start, MediumPresetsHoldInMemoryAndAreNotWritten) {
  ObjectPtr record = savedRecord({{"labelname", Value(std::string("main1"))}, {"_Mediummode", Value(true)},
                                  {"task1", Value(1)}, {"panel1", Value(1)}, {"puzzle38", Value(1)},
                                  {"ipuzzle2b", Value(1)}, {"puzzle14", Value(3)}});
  level = g.resume(7, record, true);
  ASSERT_TRUE(level);
  g.wait(500);
  struct Want {
    const char* counter;
    int value;
  };
  for (const Want& w : {Want{"puzzle14", 3}, Want{"puzzle51", 2}, Want{"puzzle72", 1}, Want{"puzzle13", 1},
                        Want{"puzzle18", 2}, Want{"puzzle18a", 1}, Want{"puzzle19", 2}, Want{"puzzle19a", 1},
                        Want{"puzzle23", 2}, Want{"puzzle29", 2}, Want{"puzzle32", 1}, Want{"puzzle33", 1},
                        Want{"puzzle30", 3}, Want{"puzzle34", 2}, Want{"puzzle31", 1}, Want{"puzzle73", 1},
                        Want{"puzzle75", 3}, Want{"puzzle26", 1}, Want{"ipuzzle9", 2}, Want{"ipuzzle2a", 1},
                        Want{"ipuzzle2b", 1}, Want{"ipuzzle2c", 1}}) {
    EXPECT_EQ(level->counter(w.counter), w.value) << w.counter;
  }
  EXPECT_FALSE(record->has("puzzle51"));
  EXPECT_FALSE(record->has("ipuzzle2a"));
  // The items the presets count as taken never reach the bag.
  EXPECT_EQ(held(), (std::vector<int>{31, 32, 33}));
}

TEST_F(Level7Start, HardModeTakesNoPreset) {
  start(7, "main1", 1, {{"puzzle38", Value(1)}});
  EXPECT_EQ(level->counter("puzzle51"), 0);
  EXPECT_EQ(level->counter("puzzle30"), 0);
  EXPECT_EQ(level->counter("ipuzzle2a"), 0);
}

TEST_F(Level7Start, AGameSavedOnThePuzzleCompleteScreenResumesThere) {
  start(7, "zoom58", 1, {{"puzzle38", Value(1)}});
  EXPECT_EQ(level->sceneLabel(), "zoom58");
}

// An intro not yet done follows the saved scene: with story page 1 unread the intro opens on it;
// once the page was read the intro only leads on to the hub, so the saved scene is kept instead.
TEST_F(Level7Start, AnIntroNotDoneFollowsTheSavedScene) {
  start(7, "main2", 0);
  EXPECT_EQ(level->sceneLabel(), "zoom1");
  start(7, "main2", 1);
  EXPECT_EQ(level->sceneLabel(), "main2");
}

}  // namespace
}  // namespace quorlin::testing
