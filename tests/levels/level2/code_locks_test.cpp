// Level 2's two code locks played by taps: the lodge's five dials and lock button, and the cellar's
// four wheels turned forward or back by their buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

// Either lock moves one step for one tap, so a setting is reached by repeating the tap on its dial
// or button.
struct Level2CodeLocks : Level2Game {
  void tapTimes(const std::string& path, int times, double ms) {
    for (int i = 0; i < times; ++i) tap(path, ms);
  }
};

constexpr const char* kDials = "panell.n8.mc8.mc8a.";
constexpr const char* kWheels = "panell.n16.mc16.mc16a.juno12.";

TEST_F(Level2CodeLocks, TheDialLockRefusesItsStartSettingsAndOpensAtItsAnswer) {
  RecordKeys keys = everyStoryRead();
  for (const char* done : {"puzzle8", "puzzle4a", "puzzle8a"}) keys.emplace_back(done, Value(1));
  start("main2", keys);
  level->roomsPart().phitfun(8);
  g.wait(1000);
  const std::string d = kDials;
  ASSERT_TRUE(shown(d + "lock1"));
  // Each call hands back what was heard since the call before, so this one only drops the sounds
  // of opening the panel.
  sounds();
  tap(d + "lock1");
  EXPECT_EQ(sounds(), std::vector<std::string>{});  // the message only
  ASSERT_TRUE(shown("Mtxt"));
  EXPECT_EQ(at("Mtxt")->currentFrame(), 18);
  EXPECT_EQ(level->counter("puzzle8"), 1);
  g.wait(3000);
  const int turns[] = {1, 2, 3, 4, 3};  // from 1, 1, 1, 1, 3 to 2, 3, 4, 5, 6
  for (int k = 1; k <= 5; ++k) tapTimes(d + "n" + std::to_string(k), turns[k - 1], 60);
  // 1 + 2 + 3 + 4 + 3 = 13 taps, and the list must hold nothing else: reaching the answer does not
  // open the lock until its button is pressed.
  EXPECT_EQ(sounds(), std::vector<std::string>(13, "btnclick_2"));  // one click a turn
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(at(d + "n" + std::to_string(k))->currentFrame(), k + 1) << k;
  tap(d + "lock1", 200);
  EXPECT_EQ(sounds(), std::vector<std::string>{"lockopen_2"});
  EXPECT_EQ(level->counter("puzzle8"), 2);
  EXPECT_EQ(level->bbj->get("puzzle8").toInt(), 2);
}

TEST_F(Level2CodeLocks, TheWheelLockOpensTurningForwardOrBackAndWrapsAtBothEnds) {
  struct Case {
    const char* name;
    int first;  // button of wheel 1's forward turn (1) or its back turn (2)
    int clicks[4];
  };
  // Both rows end on the same frames, 5, 3, 5 and 4. A wheel has ten frames, so 4 steps forward
  // from 1 or 6 steps back through 10 both stop at 5, and the two counts for a wheel add up to 10.
  for (const Case& c : {Case{"forward", 1, {4, 2, 4, 3}}, Case{"back", 2, {6, 8, 6, 7}}}) {
    SCOPED_TRACE(c.name);
    start("main4", {{"puzzle16", Value(1)}, {"ipuzzle6", Value(1)}});
    level->roomsPart().phitfun(16);
    g.wait(200);
    const std::string w = kWheels;
    ASSERT_TRUE(shown(w + "z1"));
    for (int k = 1; k <= 4; ++k) ASSERT_EQ(at(w + "i" + std::to_string(k))->currentFrame(), 1);
    // One step back from 1 wraps to 10 and one forward wraps to 1 again, which leaves the wheel
    // where the click counts below expect it.
    if (c.first == 2) {
      tap(w + "z2", 200);
      EXPECT_EQ(at(w + "i1")->currentFrame(), 10);
      tap(w + "z1", 200);
      EXPECT_EQ(at(w + "i1")->currentFrame(), 1);
    }
    sounds();
    int total = 0;
    for (int k = 0; k < 4; ++k) {
      // Each wheel owns two neighbouring buttons, forward then back: wheel 3 (k = 2) has z5 and
      // z6.
      tapTimes(w + "z" + std::to_string(2 * k + c.first), c.clicks[k], 200);
      total += c.clicks[k];
    }
    g.wait(200);
    EXPECT_EQ(sounds(), std::vector<std::string>(static_cast<std::size_t>(total), "btnclick_2"));  // no opening sound
    EXPECT_EQ(level->counter("puzzle16"), 2);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
