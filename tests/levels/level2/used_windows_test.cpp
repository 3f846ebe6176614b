// Level 2's openable items leave the bag on a room's entry once their windows are done, each at
// its own counters and not one step before; the star chart (kind 23) stays for panel a16.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

struct UsedWindows : Level2Game {};

TEST_F(UsedWindows, ARoomsEntryTakesOutTheItemsWhoseWindowsAreDone) {
  struct Case {
    int kind;
    std::vector<std::pair<const char*, Value>> counters;
    bool leaves;
  };
  const Case cases[] = {
      {1, {{"ipuzzle1", Value(2)}, {"ipuzzle1a", Value(1)}}, true},  {1, {{"ipuzzle1", Value(1)}, {"ipuzzle1a", Value(1)}}, false},
      {1, {{"ipuzzle1", Value(2)}, {"ipuzzle1a", Value(0)}}, false}, {2, {{"ipuzzle2", Value(2)}}, true},
      {2, {{"ipuzzle2", Value(1)}}, false},                          {7, {{"ipuzzle3", Value(4)}, {"ipuzzle3a", Value(1)}}, true},
      {7, {{"ipuzzle3", Value(3)}, {"ipuzzle3a", Value(1)}}, false}, {7, {{"ipuzzle3", Value(4)}, {"ipuzzle3a", Value(0)}}, false},
      {13, {{"ipuzzle4", Value(4)}}, true},                          {13, {{"ipuzzle4", Value(3)}}, false},
      {19, {{"ipuzzle5", Value(3)}}, true},                          {19, {{"ipuzzle5", Value(2)}}, false},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<const char*, Value>> keys = {
        {"invFrameHint", bag({c.kind, 23})}, {"panel5", Value(1)}, {"puzzle8a", Value(1)}, {"panell2", Value(1)}};
    std::string trace = std::to_string(c.kind);
    for (const auto& [name, value] : c.counters) {
      keys.emplace_back(name, value);
      trace += std::string(" ") + name + "=" + std::to_string(value.toInt());
    }
    SCOPED_TRACE(trace);
    start("main2", keys);
    EXPECT_EQ(holds(*level, c.kind), !c.leaves);
    EXPECT_TRUE(holds(*level, 23));
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
