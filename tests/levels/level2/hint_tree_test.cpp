// Level 2's hint decision tree walked row by row at every state its tables name, not only those
// the hint-led games pass: each walk holds a counter one below its row's bound (the row still
// gives its leaf) and then at the bound (the next row takes over), so a bound one off shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "level_engine/hint_facts.h"
#include "level_engine/hint_rules.h"
#include "levels/level2/level2_tables.h"

namespace quorlin::level2 {
namespace {
namespace walks {

using Facts = testing::Facts;
using Kind = ReadHintLeaf::Kind;

// The tree is built on the first call and shared by the tests after it. It stays unchanged because
// it is const; the state that varies comes in through the Facts given to choose().
const HintRuleTree& tree() {
  static const HintRuleTree t = [] {
    HintSettings s;
    s.hotspotRoom = [](int hid) { return std::string(hotspotRoom(hid)); };
    // Where the code lock's dials are is the scene's; the tree reads dial d at this path + d.
    s.dialClips["a8"] = "dial";
    auto names = counters();
    // The predicate tells the tree which names are counters. It takes its own copy of the list, so
    // it stays valid however long the tree keeps it after this initializer has returned.
    return HintRuleTree(hintRules(), s, 34, [names](std::string_view name) {
      return std::find(names.begin(), names.end(), name) != names.end();
    });
  }();
  return t;
}

// What a leaf should hold, filled by position: {Kind::Item, 8, 11, 1099, "main1"} is kind 8
// dragged to target 11 under charge key 1099, after a move to main1. Trailing fields left out keep
// their defaults and, where expectLeaf compares them, are still checked.
struct Want {
  Kind kind;
  int value = 0;
  int dragId = 0;      // the hand's path frame (the target); 0 blinks the item's cell
  int chargeId = 0;    // 0: not charged
  const char* room = "";  // a hotspot's scene; for an item, the room it moves to first
};

// Chooses the view's leaf for these facts and compares it field by field. Value and drag id are
// compared for every kind, the charge and the room only for the kinds that use them.
void expectLeaf(std::string_view view, const Facts& f, const Want& w) {
  const ReadHintLeaf* l = tree().choose(view, f);
  // Guards the dereferences below. A failed ASSERT leaves only this helper, so the calling test
  // goes on to its next expectation.
  ASSERT_TRUE(l && l->kind != Kind::None) << view << ": no hint";
  EXPECT_EQ(l->kind, w.kind) << view;
  EXPECT_EQ(l->value, w.value) << view;
  EXPECT_EQ(l->dragId, w.dragId) << view;
  // For a Pointer or a Back the charge is not compared, so a charge key written in such a Want
  // would have no effect.
  if (w.kind == Kind::Hotspot || w.kind == Kind::Item || w.kind == Kind::Text) {
    EXPECT_EQ(l->chargeId, w.chargeId) << view;
  }
  if (w.kind == Kind::Hotspot) {
    EXPECT_EQ(l->room, w.room) << view;
  }
  // An item compares the room it moves to first, not the leaf's own room. A Want without a room
  // therefore demands that the hint stays in the current scene.
  if (w.kind == Kind::Item) {
    EXPECT_EQ(l->goRoom, w.room) << view;
  }
}

// Having no hint comes in two forms, no leaf at all or a leaf of kind None, and both are accepted.
void expectNone(std::string_view view, const Facts& f) {
  const ReadHintLeaf* l = tree().choose(view, f);
  EXPECT_TRUE(!l || l->kind == Kind::None) << view << " gives a hint";
}

// One row of a walk: while `counter` is below `bound` the view gives `want`.
struct Row {
  const char* counter;  // "" for the last row, which always holds
  int bound;
  Want want;
};

// Walks a view's rows in order from `f`: each row's counter one below its bound, then at it.
void walk(std::string_view view, Facts f, std::initializer_list<Row> rows) {
  // The facts are the walk's own copy: what one row raises stays raised for the rows after it,
  // while the caller's facts are untouched.
  for (const Row& r : rows) {
    if (!*r.counter) {
      SCOPED_TRACE("last row");
      expectLeaf(view, f, r.want);
      continue;
    }
    SCOPED_TRACE(std::string(r.counter) + " < " + std::to_string(r.bound));
    // Raises the counter to one below the bound but never lowers it. In the hall puzzle1 comes
    // twice: its first row tries it at 0 and leaves it at 1, and the later row with bound 4 lifts
    // it to 3 and leaves it at 4.
    f.counters[r.counter] = std::max(f.counter(r.counter), r.bound - 1);
    expectLeaf(view, f, r.want);
    // At the bound this row must give way, which the next row's expectation proves. A walk that
    // ends without a "" row leaves its last bound unproven, so the caller checks what follows it.
    f.counters[r.counter] = r.bound;
  }
}

// Facts with nothing done in medium mode. Plain Facts{} stand for hard mode in these tests.
Facts medium() {
  Facts f;
  f.isMedium = true;
  return f;
}

// Leaves that several views share. Hotspots are charged under their own number and these plain
// items under 100 plus their kind, so kind 7 gives 107.
const Want kH1{Kind::Hotspot, 1, 0, 1, "main1"}, kH2{Kind::Hotspot, 2, 0, 2, "main1"}, kH3{Kind::Hotspot, 3, 0, 3, "main1"};
const Want kP1{Kind::Pointer, 1}, kBack{Kind::Back};
const Want kI1{Kind::Item, 1, 0, 101}, kI2{Kind::Item, 2, 0, 102}, kI7{Kind::Item, 7, 0, 107};
// The knife has a charge key of its own, outside the 100 plus kind pattern. The room is empty here
// because the hall is already main1; from other views the same hint first moves there.
const Want kKnife{Kind::Item, 8, 11, 1099};  // kind 8 to target 11
Want main2(int h) { return {Kind::Hotspot, h, 0, h, "main2"}; }
Want main4(int h) { return {Kind::Hotspot, h, 0, h, "main4"}; }

TEST(Level2HintTree, EachHotspotGlowsInItsOwnScene) {
  for (int h : {1, 2, 3}) EXPECT_EQ(hotspotRoom(h), "main1") << h;
  for (int h = 4; h <= 8; ++h) EXPECT_EQ(hotspotRoom(h), "main2") << h;
  for (int h = 9; h <= 12; ++h) EXPECT_EQ(hotspotRoom(h), "main3") << h;
  for (int h : {13, 14, 15, 16, 17, 18, 51, 52, 53}) EXPECT_EQ(hotspotRoom(h), "main4") << h;
  for (int h = 41; h <= 45; ++h) EXPECT_EQ(hotspotRoom(h), "zoom3") << h;
  for (int h = 47; h <= 50; ++h) EXPECT_EQ(hotspotRoom(h), "zoom5") << h;
}

TEST(Level2HintTree, PuzzleScreensAlwaysGiveTheirTextHint) {
  Facts high;
  // 9 lies above the largest bound in the walks below, which is 5, so a screen whose hint hung on
  // one of those bounds would change its answer here.
  for (std::string_view name : counters()) high.counters[std::string(name)] = 9;
  for (const Facts& f : {Facts{}, high, medium()}) {
    expectLeaf("zoom51", f, {Kind::Text, 14, 0, 20067});
    expectLeaf("zoom52", f, {Kind::Text, 14, 0, 20068});
    expectLeaf("zoom53", f, {Kind::Text, 16, 0, 20069});
    expectLeaf("main5", f, {Kind::Pointer, 14});
  }
}

TEST(Level2HintTree, SearchesGlowTheFirstObjectNotFoundThenNothing) {
  walk("zoom3", {},
       {{"puzzle61", 1, {Kind::Hotspot, 41, 0, 41, "zoom3"}},
        {"puzzle62", 1, {Kind::Hotspot, 42, 0, 42, "zoom3"}},
        {"puzzle63", 1, {Kind::Hotspot, 43, 0, 43, "zoom3"}},
        {"puzzle64", 1, {Kind::Hotspot, 44, 0, 44, "zoom3"}},
        {"puzzle65", 1, {Kind::Hotspot, 45, 0, 45, "zoom3"}}});
  // Starts from new facts because the walk changed only its copy. With all five objects found no
  // row may hold, which also proves the bound of the walk's last row.
  Facts f;
  for (const char* c : {"puzzle61", "puzzle62", "puzzle63", "puzzle64", "puzzle65"}) f.counters[c] = 1;
  expectNone("zoom3", f);
  walk("zoom5", {},
       {{"puzzle52", 1, {Kind::Hotspot, 47, 0, 47, "zoom5"}},
        {"puzzle53", 1, {Kind::Hotspot, 48, 0, 48, "zoom5"}},
        {"puzzle54", 1, {Kind::Hotspot, 49, 0, 49, "zoom5"}},
        {"puzzle55", 1, {Kind::Hotspot, 50, 0, 50, "zoom5"}}});
  // The first object found first (the tile-swap screen solved) leaves the others to glow.
  Facts g;
  g.counters["puzzle52"] = 1;
  expectLeaf("zoom5", g, {Kind::Hotspot, 48, 0, 48, "zoom5"});
  for (const char* c : {"puzzle53", "puzzle54", "puzzle55"}) g.counters[c] = 1;
  expectNone("zoom5", g);
}

// Order is what this list and the hard one differ in: medium gives the four rows from puzzle2 to
// puzzle3 before puzzle9, hard only after puzzle10. In both, ipuzzle1 and ipuzzle1a are separate
// rows, so with ipuzzle1 at 2 and ipuzzle1a at 0 the item is still given.
TEST(Level2HintTree, TheHallWalksItsMediumList) {
  walk("main1", medium(),
       {{"puzzle1", 1, kH1},
        {"ipuzzle1", 2, kI1},
        {"ipuzzle1a", 1, kI1},
        {"puzzle2", 3, kH2},
        {"panel4", 1, kH3},
        {"HidPuzvar", 2, kH2},
        {"puzzle3", 3, kH3},
        {"puzzle9", 1, kP1},
        {"ipuzzle2", 2, kI2},
        {"puzzle1a", 1, kKnife},
        {"puzzle1", 4, kH1},
        {"panel3", 1, kH2},
        {"puzzle10", 1, kP1},
        {"puzzle12", 1, kP1},
        {"puzzle11", 1, kP1},
        {"ipuzzle3", 4, kI7},
        {"ipuzzle3a", 1, kI7},
        {"", 0, kP1}});
}

TEST(Level2HintTree, TheHallWalksItsHardList) {
  walk("main1", {},
       {{"puzzle1", 1, kH1},
        {"ipuzzle1", 2, kI1},
        {"ipuzzle1a", 1, kI1},
        {"puzzle9", 1, kP1},
        {"ipuzzle2", 2, kI2},
        {"puzzle1a", 1, kKnife},
        {"puzzle1", 4, kH1},
        {"panel3", 1, kH2},
        {"puzzle10", 1, kP1},
        {"puzzle2", 3, kH2},
        {"panel4", 1, kH3},
        {"HidPuzvar", 2, kH2},
        {"puzzle3", 3, kH3},
        {"puzzle12", 1, kP1},
        {"puzzle11", 1, kP1},
        {"ipuzzle3", 4, kI7},
        {"ipuzzle3a", 1, kI7},
        {"", 0, kP1}});
}

TEST(Level2HintTree, TheChestPanelWalksItsRows) {
  walk("a1", {},
       {{"puzzle1", 1, {Kind::Pointer, 11}},
        {"ipuzzle1", 2, kI1},
        {"puzzle4", 1, main2(4)},
        {"puzzle5", 1, main2(5)},
        {"puzzle6", 1, main2(6)},
        {"puzzle7", 1, main2(7)},
        {"puzzle8", 2, main2(8)},
        {"puzzle9", 1, {Kind::Hotspot, 9, 0, 9, "main3"}},
        {"ipuzzle2", 2, kI2},
        {"puzzle1a", 1, {Kind::Item, 8, 11, 1099, "main1"}},
        {"puzzle1", 4, {Kind::Pointer, 71}},
        {"", 0, kBack}});
  // Row 2 asks for both of the window's counters below their bounds: either one done passes it.
  Facts f;
  // ipuzzle1 is still 0, yet ipuzzle1a at its bound is enough to pass the row, and puzzle4 answers
  // with hotspot 4.
  f.counters = {{"puzzle1", 1}, {"ipuzzle1a", 1}};
  expectLeaf("a1", f, main2(4));
  // ipuzzle1 at 1 is below its bound of 2 and ipuzzle1a is still 0, so both tests hold and the
  // item is given again.
  f.counters = {{"puzzle1", 1}, {"ipuzzle1", 1}};
  expectLeaf("a1", f, kI1);
}

TEST(Level2HintTree, TheFourSidePanelsPointAtTheirOwnThenTheOthersThenTheLock) {
  const char* latches[] = {"puzzle4", "puzzle5", "puzzle6", "puzzle7"};
  struct Panel {
    const char* view;
    int own, pointer;
    int others[3];
  };
  // The field own is an index into latches, while others holds hotspot numbers in the order the
  // view must give them. Panel a7 asks for 4 last, so the order is not simply ascending.
  const Panel panels[] = {{"a4", 0, 6, {5, 6, 7}}, {"a5", 1, 7, {4, 6, 7}}, {"a6", 2, 8, {4, 5, 7}}, {"a7", 3, 9, {5, 6, 4}}};
  for (const Panel& p : panels) {
    SCOPED_TRACE(p.view);
    Facts f;
    expectLeaf(p.view, f, {Kind::Pointer, p.pointer});
    f.counters[latches[p.own]] = 1;
    for (int h : p.others) {
      expectLeaf(p.view, f, main2(h));
      // Hotspots 4 to 7 stand for puzzle4 to puzzle7, so h - 4 is the index: hotspot 6 sets
      // latches[2], which is puzzle6. Setting it makes the next hotspot in the list due.
      f.counters[latches[h - 4]] = 1;
    }
    expectLeaf(p.view, f, main2(8));
    f.counters["puzzle8"] = 2;  // the lock open: still the lock's hotspot
    expectLeaf(p.view, f, main2(8));
  }
}

TEST(Level2HintTree, TheCodeLockPointsAtItsButtonOnlyWithTheDialsAtTheAnswer) {
  const std::string dials = "dial";
  Facts f;
  walk("a8", f,
       {{"puzzle8", 1, {Kind::Pointer, 13}},
        {"puzzle5", 1, main2(5)},
        {"puzzle6", 1, main2(6)},
        {"puzzle7", 1, main2(7)},
        {"puzzle4", 1, main2(4)}});
  // Sets the state the walk ended in, since f itself is still empty: the four latches done and the
  // lock at 1, below the 2 that means open. From here only the dial frames decide.
  f.counters = {{"puzzle8", 1}, {"puzzle4", 1}, {"puzzle5", 1}, {"puzzle6", 1}, {"puzzle7", 1}};
  const Want text{Kind::Text, 1, 0, 801};
  expectLeaf("a8", f, text);  // the dials untouched
  // The answer has dial d on frame d + 1, so dials 1 to 5 stand on frames 2 to 6.
  for (int d = 1; d <= 5; ++d) f.frames[dials + std::to_string(d)] = d + 1;
  expectLeaf("a8", f, {Kind::Pointer, 89});
  for (int d = 1; d <= 5; ++d) {
    SCOPED_TRACE("dial " + std::to_string(d) + " one off");
    // Each round turns one dial of a fresh copy, leaving the other four at the answer. This shows
    // that every dial is tested, not just some of them.
    Facts off = f;
    off.frames[dials + std::to_string(d)] = d + 2;
    expectLeaf("a8", off, text);
  }
  // The dials still stand at the answer, so the open lock must win over the button's pointer.
  f.counters["puzzle8"] = 2;
  expectLeaf("a8", f, kBack);
}

TEST(Level2HintTree, TheWorkbenchWalksBothHalves) {
  // The first half, with the bag empty: no row without a test, so it ends in nothing.
  Facts f;
  walk("a15", f,
       {{"puzzle1d", 1, main4(52)},
        {"puzzle13", 2, main4(13)},
        {"puzzle14", 1, main4(14)},
        {"puzzle15", 1, {Kind::Item, 12, 15, 112}},
        {"puzzle15", 2, {Kind::Pointer, 24}},
        {"ipuzzle3a", 1, kI7},
        {"puzzle1c", 1, main4(51)},
        {"HidPuzvar1", 2, main4(18)},
        {"ipuzzle4", 4, {Kind::Item, 13, 0, 113}}});
  // The walk's end state, written out: puzzle15 at 2 is still the first half, and no row is left
  // to hold.
  f.counters = {{"puzzle1d", 1}, {"puzzle13", 2}, {"puzzle14", 1},  {"puzzle15", 2},
                {"ipuzzle3a", 1}, {"puzzle1c", 1}, {"HidPuzvar1", 2}, {"ipuzzle4", 4}};
  expectNone("a15", f);
  // The second half: none of the first half's rows, whatever their counters.
  Facts g;
  // puzzle15 at 3 selects the second half. The counters ipuzzle3a, puzzle1c, HidPuzvar1 and
  // ipuzzle4 stay at 0 on purpose, since in the first half they would each give a hint.
  g.counters = {{"puzzle1d", 1}, {"puzzle13", 2}, {"puzzle14", 1}, {"puzzle15", 3}};
  // Both parts are in the bag and neither is marked as placed, which in the first half would give
  // an item hint; here it must not.
  g.bag = {{1, 17}, {2, 16}};
  walk("a15", g,
       {{"ipuzzle5", 3, {Kind::Item, 19, 0, 119}},
        {"puzzle17", 2, main4(17)},
        {"ipuzzle6", 3, {Kind::Item, 23, 0, 123}},
        {"puzzle16", 3, main4(16)},
        {"puzzle15", 4, {Kind::Item, 24, 17, 124}},
        {"puzzle15", 5, {Kind::Pointer, 72}},
        {"", 0, kBack}});
}

TEST(Level2HintTree, TheWorkbenchPointsAtThePartThatArrivedLast) {
  Facts f;
  // Every row before the two parts is passed and puzzle15 is at 2, so the bag and the two placed
  // marks decide the leaf.
  f.counters = {{"puzzle1d", 1}, {"puzzle13", 2}, {"puzzle14", 1}, {"puzzle15", 2}};
  const Want seventeen{Kind::Item, 17, 16, 117}, sixteen{Kind::Item, 16, 27, 1024};
  // The bag maps a slot to the kind it holds. The lowest slot holding a part not yet placed wins;
  // doneA rules out kind 17 and doneB kind 16.
  struct Case {
    std::map<int, int> bag;
    int doneA, doneB;
    Want want;
  };
  const Case cases[] = {
      {{{1, 17}, {2, 16}}, 0, 0, seventeen},
      {{{1, 16}, {2, 17}}, 0, 0, sixteen},
      {{{2, 17}}, 0, 0, seventeen},            // an empty slot before it is passed over
      {{{1, 17}, {3, 16}}, 1, 0, sixteen},     // 17 placed already: the other part
      {{{1, 16}, {2, 17}}, 0, 1, seventeen},   // 16 placed already
      {{{34, 16}}, 0, 0, sixteen},             // the last slot is scanned too
  };
  for (const Case& c : cases) {
    Facts g = f;
    g.bag = c.bag;
    g.counters["puzzle15a"] = c.doneA;
    g.counters["puzzle15b"] = c.doneB;
    expectLeaf("a15", g, c.want);
  }
  // Both parts placed, or neither held: row 8 on.
  f.counters["puzzle15a"] = f.counters["puzzle15b"] = 1;
  // Both parts stay in the bag, so it must be the placed marks that pass their rows. ipuzzle3a is
  // still 0, so its item comes next.
  f.bag = {{1, 17}, {2, 16}};
  expectLeaf("a15", f, kI7);
}

TEST(Level2HintTree, TheMachinePanelWalksItsRows) {
  // puzzle16 stays at 1 while the four rows between its first and second bound are worked through.
  // Only then does the text hint come, and at 2 the pointer to 26.
  walk("a16", {},
       {{"puzzle16", 1, {Kind::Pointer, 25}},
        {"HidPuzvar1", 2, main4(18)},
        {"ipuzzle5", 3, {Kind::Item, 19, 0, 119}},
        {"puzzle17", 2, main4(17)},
        {"ipuzzle6", 3, {Kind::Item, 23, 0, 123}},
        {"puzzle16", 2, {Kind::Text, 2, 0, 802}},
        {"puzzle16", 3, {Kind::Pointer, 26}},
        {"", 0, kBack}});
}

TEST(Level2HintTree, TheToolboxWindowWalksItsRows) {
  // ipuzzle4 climbs from 0 to 4 with hotspot rows in between. Each of the three items goes to the
  // same target, 20, and the next one is offered only once the hotspot row before it is passed.
  walk("iner4", {},
       {{"puzzle13", 1, main4(13)},
        {"ipuzzle4", 1, {Kind::Item, 11, 20, 111}},
        {"puzzle1e", 1, main4(53)},
        {"ipuzzle4", 2, {Kind::Item, 15, 20, 1056}},
        {"HidPuzvar1", 2, main4(18)},
        {"ipuzzle4", 3, {Kind::Item, 18, 20, 1057}},
        {"ipuzzle4", 4, {Kind::Pointer, 30}},
        {"", 0, {Kind::Pointer, 90}}});
}

// Every rule of the tree with the mode its list belongs to ('M', 'H' or ' ' for both).
std::vector<std::tuple<std::string, char, const HintRuleTree::Rule*>> everyRule() {
  // The pointers lead into the shared static tree, so they remain valid after this function
  // returns.
  std::vector<std::tuple<std::string, char, const HintRuleTree::Rule*>> out;
  for (const HintRules& r : hintRules())
    for (const HintRuleTree::Rule& rule : *tree().rules(r.view)) {
      // A rule that tests neither mode keeps the blank and counts for both.
      char mode = ' ';
      for (const HintCond& c : rule.all) {
        if (c.kind == HintCond::Kind::Medium) mode = 'M';
        if (c.kind == HintCond::Kind::Hard) mode = 'H';
      }
      out.emplace_back(std::string(r.view), mode, &rule);
    }
  return out;
}

TEST(Level2HintTree, NineItemRowsMoveToTheirRoomFirst) {
  std::set<std::string> moves;
  for (const auto& [view, mode, rule] : everyRule()) {
    const ReadHintLeaf& l = rule->leaf;
    if (l.goRoom.empty()) continue;
    EXPECT_EQ(l.kind, Kind::Item) << view;
    // Makes entries such as "a2 H: 1099 main1", or "a1: 1099 main1" for a rule of both modes. The
    // whole sets are compared, so a rule that gains a move fails the test just as one that loses
    // it does.
    moves.insert(view + (mode == ' ' ? "" : std::string(" ") + mode) + ": " + std::to_string(l.chargeId) + " " +
                 l.goRoom);
  }
  const std::set<std::string> want = {"a1: 1099 main1",    "a10: 1099 main1",  "a12: 1099 main1", "a2 H: 1099 main1",
                                      "a3 H: 1099 main1",  "a10: 125 main3",   "a12: 125 main3",  "a2 H: 125 main3",
                                      "a3 H: 125 main3"};
  EXPECT_EQ(moves, want);
}

TEST(Level2HintTree, OnePaymentCoversTheMatchKindsInMediumModeOnly) {
  std::set<std::string> found;
  for (const auto& [view, mode, rule] : everyRule()) {
    const ReadHintLeaf& l = rule->leaf;
    if (l.kind != Kind::Item) continue;
    // The mode is always written into the entry, so these rows must sit in separate medium and
    // hard lists. In medium both kinds share key 1022; in hard kind 26 has key 126.
    if ((view == "a2" && l.value == 3) || (view == "a3" && l.value == 26))
      found.insert(view + " " + mode + ": " + std::to_string(l.value) + "/" + std::to_string(l.dragId) + " " +
                   std::to_string(l.chargeId));
  }
  const std::set<std::string> want = {"a2 M: 3/12 1022", "a2 H: 3/12 1022", "a3 M: 26/31 1022", "a3 H: 26/31 126"};
  EXPECT_EQ(found, want);
}

// Whether a rule can ever hold in medium mode, whose start sets these counters at least so high.
bool heldInMedium(const HintRuleTree::Rule& rule) {
  const std::map<std::string, int> presets = {{"puzzle1d", 1}, {"puzzle10", 1}, {"puzzle14", 1}, {"HidPuzvar1", 2},
                                              {"ipuzzle5", 3}, {"puzzle15", 1}, {"puzzle17", 1}};
  for (const HintCond& c : rule.all) {
    if (c.kind == HintCond::Kind::Hard) return false;
    // A "less than" test whose bound the start value already reaches can no longer hold, taking
    // counters as never going down. With puzzle15 starting at 1, a rule asking for less than 1 is
    // out, while one asking for less than 2 remains. Other kinds of condition are not weighed, so
    // true means only that nothing here rules the rule out.
    if (c.kind == HintCond::Kind::Less && presets.count(c.name) && presets.at(c.name) >= c.value) return false;
  }
  return true;
}

TEST(Level2HintTree, MediumModeNeverGivesTheHintsItsStartMadeNeedless) {
  auto name = [](const ReadHintLeaf& l) {
    switch (l.kind) {
      case Kind::Hotspot: return "H" + std::to_string(l.value);
      case Kind::Pointer: return "P" + std::to_string(l.value);
      case Kind::Item:
        return (l.dragId ? "D" : "I") + std::to_string(l.value) + (l.dragId ? "/" + std::to_string(l.dragId) : "");
      default: return std::string("other");
    }
  };
  std::set<std::string> medium, hard;
  for (const auto& [view, mode, rule] : everyRule()) {
    // Rules for both modes count as hard ones too; only those of the medium list are left out.
    if (mode != 'M') hard.insert(name(rule->leaf));
    if (heldInMedium(*rule)) medium.insert(name(rule->leaf));
  }
  for (const char* leaf : {"H10", "H14", "H18", "H52", "P18", "P23", "P31", "I19", "D5/12", "D12/15", "D18/21", "D20/21",
                           "D22/18"}) {
    // Requiring the leaf in hard mode keeps the next check meaningful: a mistyped name would be
    // absent from the medium set as well and pass unnoticed.
    EXPECT_TRUE(hard.count(leaf)) << leaf << " is never given in hard mode";
    EXPECT_FALSE(medium.count(leaf)) << leaf << " can be given in medium mode";
  }
}

}  // namespace walks
}  // namespace
}  // namespace quorlin::level2
