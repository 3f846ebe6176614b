// Level 6's room-object drops played from a saved game: each takes its kind at its step, raises
// its counter by one with its own sound (or none), and an item with another use still ahead comes
// back into the bag while the one whose last use it was is gone.
#include <string>
#include <utility>
#include <vector>

#include "level_engine/inventory_bar.h"
#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {
namespace {

struct DropCase {
  const char* what;
  const char* room;
  bool hot;
  std::vector<std::pair<std::string_view, Value>> keys;
  const char* target;
  int kind;
  const char* counter;
  int value;           // the counter while the target waits
  const char* sound;   // nullptr: the drop itself plays none
  bool backInBag;
};

struct Level6Drops : ::testing::Test, EveryLevelGame {
  int held(int kind) const {
    int n = 0;
    for (int k = 1; k <= InventoryBar::kInventorySlots; ++k) n += level->bag().placedAt(k) && level->bag().slotKind(k) == kind;
    return n;
  }
  int fixes() const {
    int n = 0;
    for (const std::string& line : g.audio.log()) n += line.rfind("play fix", 0) == 0;
    return n;
  }
};

TEST_F(Level6Drops, EachRoomObjectTakesItsKindAndGivesBackWhatIsStillNeeded) {
  const std::vector<DropCase> cases{
      {"stick, cold route, ice not yet had kind 1", "main1", false, {{"puzzle18", Value(1)}}, "stick", 1, "puzzle16", 0, nullptr, true},
      {"stick, cold route, ice had kind 1", "main1", false, {{"puzzle18", Value(2)}}, "stick", 1, "puzzle16", 0, nullptr, false},
      {"stick, hot route, before panel a6", "main1", true, {}, "stick", 1, "puzzle16", 0, nullptr, true},
      {"stick, hot route, after panel a6", "main1", true, {{"puzzle6", Value(1)}}, "stick", 1, "puzzle16", 0, nullptr, false},
      {"gun", "main1", false, {}, "gun", 18, "puzzle17", 0, "fix", false},
      {"ice, stuck not yet had kind 9", "main2", false, {}, "ice", 9, "puzzle18", 0, nullptr, true},
      {"ice, stuck had kind 9", "main2", false, {{"puzzle21", Value(1)}}, "ice", 9, "puzzle18", 0, nullptr, false},
      {"ice at a4, panel a6 not yet had kind 20", "main2", false, {{"puzzle31", Value(1)}}, "ice", 20, "puzzle18", 3, nullptr, true},
      {"ice at a4, panel a6 had kind 20", "main2", false, {{"puzzle31", Value(1)}, {"puzzle6", Value(1)}}, "ice", 20, "puzzle18", 3, nullptr, false},
      {"girl, kind 23", "main2", false, {}, "girl", 23, "puzzle19", 0, nullptr, false},
      {"girl at a2, kind 24", "main2", false, {{"puzzle19", Value(1)}}, "girl", 24, "puzzle19", 1, nullptr, false},
      {"girl at a2, kind 25", "main2", false, {{"puzzle19", Value(1)}}, "girl", 25, "puzzle19", 1, nullptr, false},
      {"stuck, cold route, ice not yet had kind 9", "main3", false, {}, "stuck", 9, "puzzle21", 0, nullptr, true},
      {"stuck, cold route, ice had kind 9", "main3", false, {{"puzzle18", Value(1)}}, "stuck", 9, "puzzle21", 0, nullptr, false},
      {"stuck, hot route", "main3", true, {}, "stuck", 9, "puzzle21", 0, nullptr, false},
      {"casket mc25", "main5", false, {}, "mc25", 25, "puzzle25", 0, "fix", false},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<std::string_view, Value>> keys{{"ipuzzle5a", Value(1)},
                                                         {"puzzle1c", Value(1)},
                                                         {"puzzle100", Value(c.hot ? 1 : 0)},
                                                         {"invFrameHint", bagOf({c.kind})}};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    keys.push_back({c.counter, Value(c.value)});
    start(6, c.room, 2, std::span(keys.data(), keys.size()));
    g.wait(1500);
    ASSERT_EQ(level->bag().slotKind(1), c.kind);
    g.audio.clearLog();
    g.drag(*level->bag().itemClip(1), *level->stageClip(c.target));
    // The drop's own sound plays at the release; the object's cue labels play theirs later, as
    // its animation passes them.
    EXPECT_EQ(fixes(), c.sound ? 1 : 0);
    g.wait(200);
    EXPECT_EQ(level->counter(c.counter), c.value + 1);
    EXPECT_EQ(held(c.kind), c.backInBag ? 1 : 0);
    g.releaseShell();
  }
}

// Panel a6 takes kind 1 or kind 20 at its first step; the item stays in the bag while its other
// target has not had it yet.
TEST_F(Level6Drops, TheChestTakesEitherKindAndKeepsItWhileItsOtherUseIsAhead) {
  struct Case {
    const char* what;
    bool hot;
    int kind;
    std::vector<std::pair<std::string_view, Value>> keys;
    bool backInBag;
  };
  const std::vector<Case> cases{
      {"kind 1, hot route, stick not yet had it", true, 1, {{"puzzle16", Value(0)}}, true},
      {"kind 1, hot route, stick had it", true, 1, {{"puzzle16", Value(1)}}, false},
      {"kind 1, cold route", false, 1, {{"puzzle16", Value(1)}}, true},
      {"kind 20, ice not yet had it", false, 20, {{"puzzle18", Value(3)}}, true},
      {"kind 20, ice had it", false, 20, {{"puzzle18", Value(4)}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<std::string_view, Value>> keys{
        {"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)},   {"puzzle100", Value(c.hot ? 1 : 0)},
        {"puzzle40", Value(1)},  {"tasvar1", Value(2)},    {"puzzle17", Value(1)},
        {"invFrameHint", bagOf({c.kind})}};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    start(6, "main1", 2, std::span(keys.data(), keys.size()));
    level->roomsPart().phitfun(6);
    g.wait(3000);
    ASSERT_EQ(level->stageClip("panell")->currentLabel(), "a6");
    g.drag(*level->bag().itemClip(1), *level->stageClip("panell.n6.mc6.mc6a"));
    g.wait(1000);
    EXPECT_EQ(level->counter("puzzle6"), 1);
    EXPECT_EQ(held(c.kind), c.backInBag ? 1 : 0);
    g.releaseShell();
  }
}

// An item released over an object that waits for another kind snaps back, and nothing changes.
TEST_F(Level6Drops, AnotherKindOverAnObjectSnapsBack) {
  std::vector<std::pair<std::string_view, Value>> keys{
      {"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"puzzle100", Value(0)}, {"invFrameHint", bagOf({24})}};
  start(6, "main2", 2, std::span(keys.data(), keys.size()));
  g.wait(1500);
  g.drag(*level->bag().itemClip(1), *level->stageClip("girl"));  // the girl first waits for kind 23
  g.wait(200);
  EXPECT_EQ(level->counter("puzzle19"), 0);
  EXPECT_EQ(held(24), 1);
}

}  // namespace
}  // namespace quorlin::testing
