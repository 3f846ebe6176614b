// Level 1's hint tree walked at states the hint-led games never ask in: the tile lock with the
// drawer out or its solving tile in, the broken key with a part in the bag but not its own, and
// the item windows at each of their steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "level_engine/hint_facts.h"
#include "level_engine/hint_rules.h"
#include "levels/level1/level1_tables.h"

namespace quorlin::level1 {
namespace {

using Facts = testing::Facts;
using Kind = ReadHintLeaf::Kind;

const HintRuleTree& tree() {
  static const HintRuleTree t = [] {
    HintSettings s;
    s.hotspotRoom = [](int hid) { return std::string(hotspotRoom(hid)); };
    // The code locks' dials, where the tree compares their frames.
    for (const Lock& lock : locks()) {
      const std::string k(lock.view.substr(1));
      s.dialClips[std::string(lock.view)] = "panell.n" + k + ".mc" + k + "." + std::string(lock.dialPrefix);
    }
    auto names = counters();
    return HintRuleTree(hintRules(), s, 34, [names](std::string_view name) {
      return std::find(names.begin(), names.end(), name) != names.end();
    });
  }();
  return t;
}

// Every counter of the level at `value`.
Facts allAt(int value) {
  Facts f;
  for (std::string_view name : counters()) f.counters[std::string(name)] = value;
  return f;
}

struct Want {
  Kind kind;
  int value = 0, dragId = 0, chargeId = 0;
};
void expectLeaf(std::string_view view, const Facts& f, const Want& w) {
  const ReadHintLeaf* l = tree().choose(view, f);
  ASSERT_TRUE(l) << view;
  EXPECT_EQ(l->kind, w.kind) << view;
  EXPECT_EQ(l->value, w.value) << view;
  EXPECT_EQ(l->dragId, w.dragId) << view;
  if (w.chargeId) {
    EXPECT_EQ(l->chargeId, w.chargeId) << view;
  }
}

// A walk through a view's states: each row sets one counter and gives the leaf it leads to.
struct Row {
  const char* counter;
  int value;
  Want want;
};
void walk(std::string_view view, Facts f, std::initializer_list<Row> rows) {
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.counter) + " " + std::to_string(r.value));
    f.counters[r.counter] = r.value;
    expectLeaf(view, f, r.want);
  }
}

TEST(Level1HintTree, TheTileLockPointsAtTheDrawerThenAtTheTileAndThenBack) {
  Facts f = allAt(0);
  f.drawer = true;
  expectLeaf("a19", f, {Kind::Hand});
  f.drawer = false;  // the drawer slid out beside the panel
  expectLeaf("a19", f, {Kind::Item, 0, 51, 906});
  f.counters["puzzle75"] = 1;
  f.drawer = true;
  expectLeaf("a19", f, {Kind::Back});
}

TEST(Level1HintTree, TheBrokenKeyAsksForEachPartOnlyWhileItIsMissing) {
  Facts f = allAt(9);
  f.counters["ipuzzle7"] = 0;
  for (const char* part : {"ipuzzle7a", "ipuzzle7b", "ipuzzle7c", "ipuzzle7d", "ipuzzle7e", "ipuzzle7f"})
    f.counters[part] = 1;
  f.bag = {{1, 17}};  // part a's item, with part a placed already
  const ReadHintLeaf* none = tree().choose("iner7", f);
  EXPECT_TRUE(!none || none->kind == Kind::None);
  f.counters["ipuzzle7a"] = 0;
  expectLeaf("iner7", f, {Kind::Item, 17, 27, 919});
  f.counters["ipuzzle7a"] = 1;
  f.counters["ipuzzle7f"] = 0;
  f.bag = {{1, 17}, {2, 21}};
  expectLeaf("iner7", f, {Kind::Item, 21, 27, 924});
  // Whole: the glue first (the lamp's shank taken), then the key to take, then nothing more.
  walk("iner7", f,
       {{"ipuzzle7", 1, {Kind::Item, 44, 27}},
        {"ipuzzle7", 2, {Kind::Pointer, 62}},
        {"ipuzzle7", 3, {Kind::Pointer, 90}},
        {"ipuzzle7", 1, {Kind::Item, 44, 27}},
        {"puzzle59", 0, {Kind::Hotspot, 42}}});
}

TEST(Level1HintTree, TheItemWindowsPointAtEachOfTheirSteps) {
  walk("iner4", allAt(9),
       {{"ipuzzle4", 0, {Kind::Pointer, 58}},
        {"ipuzzle4", 1, {Kind::Item, 48, 26}},
        {"ipuzzle4", 2, {Kind::Item, 37, 26}},
        {"ipuzzle4", 3, {Kind::Pointer, 59}},
        {"ipuzzle4", 4, {Kind::Pointer, 90}}});
  walk("iner9", allAt(9),
       {{"ipuzzle9", 0, {Kind::Item, 9, 29}}, {"ipuzzle9", 1, {Kind::Pointer, 64}}, {"ipuzzle9", 2, {Kind::Pointer, 90}}});
}

}  // namespace
}  // namespace quorlin::level1
