// Level 4's drops played through real drags from the bag: the right kind on its target at its
// step is taken and moves its counter, anything else goes back to its slot and moves nothing.
#include <gtest/gtest.h>

#include <string>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

using Level4Drops = Level4Game;

struct DropCase {
  const char* what;
  const char* room;
  int panel;  // 0: the item window of the bag's first item
  RecordKeys keys;
  int kind;          // dragged, from the bag's second slot
  const char* onto;  // the target, below the overlay
  const char* counter;
  int value;  // the counter after the drop
  bool taken;
};

TEST_F(Level4Drops, OnlyTheRightKindOnItsTargetAtItsStepIsTaken) {
  const DropCase cases[] = {
      {"the first part of the power box", "main3", 20, {{"puzzle17", Value(1)}}, 15, "n20.mc20", "puzzle20", 1, true},
      {"the second part before the first", "main3", 20, {{"puzzle17", Value(1)}}, 16, "n20.mc20", "puzzle20", 0, false},
      {"the second part after the first", "main3", 20, {{"puzzle17", Value(1)}, {"puzzle20", Value(1)}}, 16, "n20.mc20",
       "puzzle20", 2, true},
      {"the pendant in the music box", "main6", 0, {}, 8, "mc", "ipuzzle4", 1, true},
      {"the key in the music box", "main2", 0, {}, 13, "mc", "ipuzzle4", 1, true},
      {"a plain item in the music box", "main2", 0, {}, 7, "mc", "ipuzzle4", 0, false},
      {"the shelf key on the shelf", "main1", 1, {{"puzzle60", Value(1)}, {"ipuzzle1", Value(3)}, {"ipuzzle2", Value(3)}},
       3, "n1.mc1.hit", "puzzle1", 1, true},
      {"the handle in the machine", "main5", 28, {}, 21, "n28.mc28", "puzzle28", 1, true},
      {"another item in the machine", "main5", 28, {}, 22, "n28.mc28", "puzzle28", 0, false},
      {"a socket part before the socket opened", "main5", 30, {{"puzzle28a", Value(1)}}, 22, "n30.mc30", "puzzle30a", 0, false},
      {"a socket part in the socket", "main5", 30, {{"puzzle28a", Value(1)}, {"puzzle30", Value(1)}}, 24, "n30.mc30",
       "puzzle30c", 1, true},
      {"the second stone first in the console", "main5", 31, {}, 40, "n31.mc31", "puzzle31", 0, false},
      {"the first stone in the console", "main5", 31, {}, 36, "n31.mc31", "puzzle31", 1, true},
      {"the first stone again at the second step", "main5", 31, {{"puzzle31", Value(2)}}, 36, "n31.mc31", "puzzle31", 2, false},
      {"the second stone in the console", "main5", 31, {{"puzzle31", Value(2)}}, 40, "n31.mc31", "puzzle31", 3, true},
      {"the match box in the fireplace", "main6", 37, {}, 30, "n37.mc37", "puzzle37", 1, true},
      {"the match box in the safe", "main6", 38, {{"puzzle38", Value(1)}}, 30, "n38.mc38", "puzzle38", 1, false},
  };
  for (const DropCase& c : cases) {
    RecordKeys keys = c.keys;
    // The music box (kind 14) opens its window from the first slot.
    keys.push_back({"invFrameHint", c.panel ? bag({38, c.kind}) : bag({14, c.kind})});
    start(c.room, keys);
    if (c.panel) {
      openPanel(c.panel);
    } else {
      tap("mcContent.mcContainer.i1", 600);
      ASSERT_EQ(at("panell")->currentLabel(), "iner4") << c.what;
    }
    g.wait(600);
    g.drag(*level->gameMc->find("mcContent.mcContainer.i2"),
           *at(std::string("panell.") + c.onto));
    g.wait(200);
    EXPECT_EQ(record(c.counter), c.value) << c.what;
    EXPECT_EQ(inBag(c.kind), !c.taken) << c.what;
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
