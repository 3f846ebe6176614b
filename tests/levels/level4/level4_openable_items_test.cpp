// Level 4's openable items in the bag: which window each opens at a press, the marker its cell
// carries, and when a finished one leaves the bag, played on restored games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

using Level4Openables = Level4Game;

struct Leaving {
  int kind;
  RecordKeys counters;
  bool leaves;
};

// A finished openable item leaves the bag at the next room entry; one short of its window's
// condition stays.
TEST_F(Level4Openables, AFinishedOpenableItemLeavesTheBagAtTheNextRoomEntry) {
  const Leaving cases[] = {
      {1, {{"ipuzzle1", Value(1)}}, false},
      {1, {{"ipuzzle1", Value(2)}}, true},
      {2, {{"ipuzzle2", Value(2)}}, true},
      {9, {{"ipuzzle3", Value(1)}}, false},
      {9, {{"ipuzzle3", Value(2)}}, true},
      {14, {{"ipuzzle4", Value(2)}}, true},
      {17, {{"ipuzzle5", Value(2)}}, false},
      {17, {{"ipuzzle5a", Value(1)}, {"ipuzzle5", Value(1)}}, false},
      {17, {{"ipuzzle5", Value(2)}, {"ipuzzle5a", Value(1)}}, true},
      {31, {{"ipuzzle6", Value(1)}, {"puzzle35", Value(1)}}, false},
      {31, {{"ipuzzle6", Value(1)}, {"puzzle35", Value(2)}}, true},
      {35, {{"ipuzzle7", Value(4)}}, false},
      {35, {{"ipuzzle7", Value(3)}, {"ipuzzle7d", Value(1)}}, false},
      {35, {{"ipuzzle7", Value(4)}, {"ipuzzle7d", Value(1)}}, true},
      {26, {{"ipuzzle8", Value(1)}}, false},
      {26, {{"ipuzzle8", Value(2)}}, true},
      {37, {{"ipuzzle9", Value(2)}}, true},
  };
  for (const Leaving& c : cases) {
    RecordKeys keys = c.counters;
    keys.push_back({"invFrameHint", bag({c.kind, 38})});
    start("main2", keys);
    level->toScene("main3");
    EXPECT_EQ(inBag(c.kind), !c.leaves) << "kind " << c.kind << " " << c.counters.front().first;
    EXPECT_TRUE(inBag(38));
    g.releaseShell();
  }
}

// A press on an openable item opens its own window and dims the hint sign; its cell carries the
// openable marker, a plain item's does not; the window's close button gives the item back.
TEST_F(Level4Openables, EachOpenableItemOpensItsOwnWindowAndCarriesTheMarker) {
  const std::pair<int, const char*> windows[] = {{1, "iner1"},  {2, "iner2"},  {9, "iner3"},
                                                 {14, "iner4"}, {17, "iner5"}, {31, "iner6"},
                                                 {35, "iner7"}, {26, "iner8"}, {37, "iner9"}};
  for (const auto& [kind, window] : windows) {
    start("main2", {{"invFrameHint", bag({kind, 7})}});
    MovieClipPtr opens = level->bag().cellClip(1), plain = level->bag().cellClip(2);
    ASSERT_TRUE(opens && plain && opens->find("mc") && plain->find("mc"));
    EXPECT_TRUE(opens->find("mc")->visible()) << kind;
    EXPECT_FALSE(plain->find("mc")->visible()) << "a plain item beside " << kind;
    tap("mcContent.mcContainer.i1", 600);
    EXPECT_TRUE(at("panell")->visible()) << kind;
    EXPECT_EQ(at("panell")->currentLabel(), window) << kind;
    EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5) << kind;
    // Its close button leaves it as it stands, the item back in the bag.
    tap("panell.closeBtn", 300);
    EXPECT_FALSE(at("panell")->visible()) << kind;
    EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1) << kind;
    EXPECT_TRUE(inBag(kind)) << kind;
    EXPECT_TRUE(level->gameMc->find("mcContent.mcContainer.i1")->visible()) << kind;
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
