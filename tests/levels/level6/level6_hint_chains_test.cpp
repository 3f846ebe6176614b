// Level 6's hint tree against its chains written out rule by rule: for every view, many progress
// states (most counters done, a few not, on both routes and in both modes) must give the leaf of
// the chain's first test that holds, with its hint, charge id, hand target, room and whether
// main1 is entered first; and every rule of every chain must be the one that answers in some of
// those states, so no rule goes unchecked.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "level_engine/hint_facts.h"
#include "levels/level6/vgamecontainer6.h"

namespace quorlin::level6 {
namespace {

using Kind = ReadHintLeaf::Kind;
using Counters = std::map<std::string, int, std::less<>>;

// The part of a leaf that is compared with what the tree chooses. A field left at its default is
// still checked: a want with charge 0 fails against a leaf that carries a charge. The exceptions
// are the value of a Back leaf and the room of any leaf that is not a Hotspot.
struct Want {
  Kind kind = Kind::None;
  // Read by kind: the hotspot's id, the item's kind, or the frame of a text or pointer.
  int value = 0;
  int charge = 0;
  int drag = 0;
  std::string room;    // a hotspot's room
  bool main1 = false;  // the overlay closes and main1 is entered before the hint
};

// One rule of a chain. Its place in the vector is its priority, so moving a row changes which
// states it answers.
struct Row {
  std::function<bool(const Counters&)> test;
  Want want;
};

// A counter absent from the map reads as 0, so lt(name, 1) holds for it and ge(name, 1) does not.
int at(const Counters& c, const char* name) {
  auto it = c.find(name);
  return it == c.end() ? 0 : it->second;
}

// The id is both value and charge: H(15, "main1") wants value 15 and charge 15.
Want H(int hid, const char* room) { return {Kind::Hotspot, hid, hid, 0, room, false}; }
// A charge of 0 means the usual one, 100 plus the kind: I(12) wants charge 112, while I(15, 17,
// 1007) wants 1007 in place of 115. An item leaf with charge 0 can't be written this way.
Want I(int kind, int target = 0, int charge = 0) { return {Kind::Item, kind, charge ? charge : 100 + kind, target, "", false}; }
// Needed when the target stands in main1 but the view is elsewhere: the main1 chain wants I(1,
// 16), the hot rows of main2 want I1(1, 16).
Want I1(int kind, int target) {  // main1 first
  Want w = I(kind, target);
  w.main1 = true;
  return w;
}
Want T(int frame, int charge) { return {Kind::Text, frame, charge, 0, "", false}; }
// Charge 0 is compared too, so a pointer leaf that carried a charge would fail.
Want P(int frame) { return {Kind::Pointer, frame, 0, 0, "", false}; }
const Want B{Kind::Back, 0, 0, 0, "", false};
const Want None{};

using Test = std::function<bool(const Counters&)>;
// The lambda keeps the pointer, not a copy of the name, so the name must outlive the test. The
// string literals used below do.
Test lt(const char* n, int v) {
  return [n, v](const Counters& c) { return at(c, n) < v; };
}
Test ge(const char* n, int v) {
  return [n, v](const Counters& c) { return at(c, n) >= v; };
}
// Holds its own copies of the tests, so temporaries may be passed in. An empty list gives true,
// and an empty list in any() gives false.
Test all(std::vector<Test> ts) {
  return [ts](const Counters& c) {
    for (const Test& t : ts)
      if (!t(c)) return false;
    return true;
  };
}
Test any(std::vector<Test> ts) {
  return [ts](const Counters& c) {
    for (const Test& t : ts)
      if (t(c)) return true;
    return false;
  };
}
const Test always = [](const Counters&) { return true; };
// hot and cold are exact opposites around puzzle100 = 1, so one of them holds in every state and
// rows guarded by the two can't compete.
const Test hot = ge("puzzle100", 1);
const Test cold = lt("puzzle100", 1);

// The open-item tests: a kind whose window is not used up.
Row O(int k) {
  // k is the number in the window's counter, not the item's kind: O(1) reads ipuzzle1 and hints at
  // kind 12. With ipuzzle1 at 1, puzzle12a at 1 and puzzle4a at 1 it wants value 12, charge 112;
  // once ipuzzle1 reaches 2 it no longer answers. Cases 6 and 7 carry the route in their own
  // tests, 6 hot and 7 cold, which is why the cold rows of main2 leave out O(6) and the hot ones
  // O(7). Any number outside 1 to 6 gives the row for 7.
  switch (k) {
    case 1: return {all({lt("ipuzzle1", 2), ge("puzzle12a", 1), ge("puzzle4a", 1)}), I(12)};
    case 2: return {all({lt("ipuzzle2", 3), ge("puzzle10", 3), ge("puzzle2b", 1)}), I(10)};
    case 3: return {all({lt("ipuzzle3", 3), ge("puzzle8", 2)}), I(7)};
    case 4: return {all({lt("ipuzzle4", 2), ge("puzzle20", 2)}), I(26)};
    case 5: return {all({lt("ipuzzle5", 2), ge("puzzle18", 3), ge("puzzle4b", 1)}), I(21)};
    case 6: return {all({lt("ipuzzle6", 2), ge("puzzle5", 3), ge("puzzle100", 1), ge("puzzle6", 2)}), I(5)};
    default: return {all({lt("ipuzzle7", 2), ge("puzzle18", 5), lt("puzzle100", 1), ge("puzzle6", 2)}), I(22)};
  }
}
// Puts one more condition on a row and leaves its want alone. Chain a6 uses it with the ice tests
// instead of the route.
Row only(const Test& route, Row r) { return {all({route, r.test}), r.want}; }

// Views map to their rows in order of priority. A chain that ends in an always row answers in
// every state; main2, main4 and main5 have none, so past their last row the tree must give no leaf
// at all.
std::map<std::string, std::vector<Row>> chains() {
  std::map<std::string, std::vector<Row>> c;
  c["zoom51"] = {{always, T(13, 20067)}};
  c["zoom52"] = {{always, T(15, 20068)}};
  c["zoom53"] = {{always, T(16, 20069)}};
  c["main1"] = {{lt("puzzle1", 1), H(1, "main1")},
                {lt("puzzle16", 1), I(1, 16)},
                {lt("puzzle4a", 1), H(15, "main1")},
                {all({lt("puzzle4b", 1), cold, ge("puzzle18", 2)}), H(15, "main1")},
                {lt("puzzle2", 3), H(2, "main1")},
                {any({lt("puzzle2a", 1), lt("puzzle2b", 1)}), H(3, "main1")},
                {lt("puzzle4", 1), H(4, "main1")},
                {all({hot, lt("puzzle8", 2)}), P(31)},
                only(hot, O(3)),
                {all({hot, lt("puzzle5", 3)}), H(5, "main1")},
                O(1),
                O(2),
                {all({lt("puzzle17", 1), ge("ipuzzle2", 3)}), I(18, 19)},
                {all({lt("puzzle6", 2), ge("puzzle17", 1)}), H(6, "main1")},
                {lt("puzzle12a", 1), P(31)},
                {lt("puzzle7", 2), H(7, "main1")},
                O(4),
                O(5),
                O(6),
                O(7),
                {always, P(31)}};
  // The rows on puzzle18 rise one step at a time, with puzzle4b between steps 3 and 4. If no
  // earlier row holds, puzzle18 at 3 wants pointer 32 while puzzle4b is 0, and kind 20 on target
  // 29 once puzzle4b is 1.
  const std::vector<Row> main2Cold = {O(1),
                                      O(2),
                                      O(3),
                                      O(4),
                                      O(5),
                                      O(7),
                                      {lt("puzzle12a", 1), P(33)},
                                      {lt("puzzle7", 2), P(32)},
                                      {lt("puzzle18", 1), I(9, 29)},
                                      {lt("puzzle18", 2), I(1, 29)},
                                      {lt("puzzle18", 3), H(16, "main2")},
                                      {lt("puzzle4b", 1), P(32)},
                                      {lt("puzzle18", 4), I(20, 29)},
                                      {lt("puzzle18", 5), H(14, "main2")},
                                      {lt("puzzle21", 1), P(33)},
                                      {lt("puzzle12", 5), P(33)},
                                      {lt("puzzle19", 1), I(23, 22)},
                                      {lt("puzzle10", 3), P(33)},
                                      {lt("puzzle2b", 1), P(32)},
                                      {lt("puzzle6", 2), P(32)},
                                      {lt("puzzle19", 2), I(25, 22)},
                                      {lt("puzzle20", 2), H(17, "main2")}};
  // By the row for kind 24, puzzle5 is at least 3 and puzzle6 at least 2, or the row before would
  // have answered. O(6) would then have answered with ipuzzle6 below 2, so its test on ipuzzle6 is
  // already met there.
  const std::vector<Row> main2Hot = {{lt("puzzle8", 2), H(8, "main2")},
                                     O(3),
                                     O(1),
                                     O(2),
                                     O(4),
                                     O(5),
                                     O(6),
                                     {lt("puzzle12a", 1), P(33)},
                                     {any({lt("puzzle5", 2), lt("puzzle7", 2)}), P(32)},
                                     {any({lt("puzzle12", 5), lt("puzzle21", 1)}), P(33)},
                                     {lt("puzzle19", 1), I(23, 22)},
                                     {lt("puzzle2b", 1), P(32)},
                                     {lt("puzzle10", 3), P(33)},
                                     {lt("puzzle16", 1), I1(1, 16)},
                                     {any({lt("puzzle6", 2), lt("puzzle5", 3)}), P(32)},
                                     {all({lt("puzzle19", 2), ge("ipuzzle6", 2)}), I(24, 22)},
                                     {lt("puzzle20", 2), H(17, "main2")}};
  // This row is shared by both routes and must stay ahead of them.
  c["main2"] = {{lt("puzzle9", 2), H(9, "main2")}};
  // Cold rows come before hot ones, but only the order inside each group matters, as the routes
  // exclude each other. In a failure message rule 1 is the shared row, 2 to 23 are cold and 24
  // onwards are hot.
  for (const Row& r : main2Cold) c["main2"].push_back(only(cold, r));
  for (const Row& r : main2Hot) c["main2"].push_back(only(hot, r));
  // puzzle12 is split around puzzle11: at puzzle12 = 3 the hint goes to hotspot 11 until puzzle11
  // is 2, and only then back to hotspot 12.
  c["main3"] = {{lt("puzzle10", 3), H(10, "main3")},
                {lt("puzzle12", 3), H(12, "main3")},
                {lt("puzzle11", 2), H(11, "main3")},
                {any({lt("puzzle12", 5), lt("puzzle12a", 1)}), H(12, "main3")},
                O(1),
                O(2),
                O(3),
                O(4),
                O(5),
                O(6),
                O(7),
                {lt("puzzle7", 2), P(34)},
                {lt("puzzle21", 1), I(9, 21)},
                {always, P(34)}};
  // The cellar and the attic read neither panel a14's counter nor the rows past their last
  // steps: nothing raises that counter, nor window iner8's, nor window iner7's to 5, nor puzzle25
  // to 2, so those tests would hold for good and keep the hint on one place or an unused kind.
  c["main4"] = {{lt("puzzle19", 1), H(19, "main4")},
                {lt("puzzle18", 1), H(20, "main4")},
                {lt("puzzle1e", 1), H(56, "main4")},
                {lt("puzzle21", 2), H(21, "main4")},
                {lt("puzzle22", 2), H(22, "main4")},
                {lt("puzzle11", 2), P(12)},
                {lt("ipuzzle4", 2), I(16)},
                {lt("ipuzzle6", 1), I(20)},
                {lt("puzzle24", 2), P(13)},
                {lt("puzzle23", 2), H(23, "main4")},
                O(1),
                O(2),
                O(3),
                O(5),
                O(6)};
  // The last row gathers counters that main4 still has work on into one pointer.
  c["main5"] = {{lt("puzzle11", 2), P(14)},
                {lt("ipuzzle4", 2), I(16)},
                {lt("ipuzzle6", 1), I(20)},
                {lt("puzzle22", 2), P(14)},
                {lt("puzzle25", 1), I(25, 15)},
                {lt("puzzle24", 2), H(24, "main5")},
                {any({lt("puzzle19", 1), lt("puzzle20", 1), lt("puzzle21", 2), lt("puzzle1e", 1), lt("puzzle23", 2)}), P(14)}};
  c["a1"] = {{lt("puzzle1", 1), P(1)}, {always, B}};
  // One pointer for each step: puzzle2 at 0, 1 and 2 wants frames 2, 3 and 4, and from 3 on the
  // hint is Back.
  c["a2"] = {{lt("puzzle2", 1), P(2)}, {lt("puzzle2", 2), P(3)}, {lt("puzzle2", 3), P(4)}, {always, B}};
  c["a3"] = {{lt("puzzle2", 3), H(2, "main1")},
             {lt("puzzle3", 1), I(2, 13)},
             {lt("puzzle2a", 1), P(5)},
             {lt("puzzle2b", 1), P(6)},
             {always, B}};
  // Ends on a pointer and not on Back, so a finished a4 still wants frame 7.
  c["a4"] = {{lt("puzzle2", 3), H(2, "main1")}, {lt("puzzle2a", 1), H(3, "main1")}, {lt("puzzle4", 1), I(3, 26)}, {always, P(7)}};
  c["a5"] = {{lt("puzzle2", 3), H(2, "main1")},
             {lt("puzzle2a", 1), H(3, "main1")},
             {lt("puzzle4", 1), H(4, "main1")},
             {lt("puzzle8", 2), H(8, "main2")},
             O(3),
             {lt("puzzle5", 1), I(6, 17)},
             {lt("puzzle5", 2), P(36)},
             {lt("puzzle5", 3), P(8)},
             {always, B}};
  // Splits a6 at puzzle18 = 2: below it the chain wants kind 1 on target 34, from it on kind 20 on
  // target 14.
  const Test ice = ge("puzzle18", 2);
  const Test noIce = lt("puzzle18", 2);
  // With puzzle18 at 2 the answer is hotspot 16. At 3 with puzzle4b at 0 it is hotspot 15; with
  // puzzle4b at 1, ipuzzle5 at 2 and puzzle6 at 0 it is kind 20, charge 120.
  c["a6"] = {only(noIce, {lt("puzzle1", 1), H(1, "main1")}),
             only(noIce, {lt("puzzle6", 1), I(1, 34)}),
             only(noIce, {lt("puzzle6", 2), P(9)}),
             only(noIce, {always, B}),
             only(ice, {lt("puzzle18", 3), H(16, "main2")}),
             only(ice, {lt("puzzle4b", 1), H(15, "main1")}),
             only(ice, {all({lt("ipuzzle5", 2), ge("puzzle18", 3)}), I(21)}),
             only(ice, {lt("puzzle6", 1), I(20, 14)}),
             only(ice, {lt("puzzle6", 2), P(9)}),
             only(ice, {always, B})};
  c["a7"] = {{lt("puzzle1", 1), H(1, "main1")},
             {lt("puzzle16", 1), I1(1, 16)},
             {lt("puzzle4a", 1), H(15, "main1")},
             {all({lt("puzzle4b", 1), cold, ge("puzzle18", 2)}), H(15, "main1")},
             {lt("puzzle2", 3), H(2, "main1")},
             {lt("puzzle2a", 1), H(3, "main1")},
             {lt("puzzle4", 1), H(4, "main1")},
             {lt("puzzle12a", 1), H(12, "main3")},
             O(1),
             {lt("puzzle7", 1), I(15, 17, 1007)},
             {lt("puzzle7", 2), P(10)},
             {always, B}};
  c["a8"] = {{lt("puzzle8", 1), P(11)}, {lt("puzzle8", 2), P(12)}, {always, B}};
  c["a9"] = {{lt("puzzle9", 1), P(13)}, {lt("puzzle9", 2), P(14)}, {always, B}};
  // Charge 801 is shared by the text hints of a10, a12 and iner3, so only the frame, 1, 2 or 3,
  // tells them apart.
  c["a10"] = {{lt("puzzle10", 1), P(15)}, {lt("puzzle10", 2), T(1, 801)}, {lt("puzzle10", 3), P(16)}, {always, B}};
  c["a11"] = {{lt("puzzle12", 3), H(12, "main3")}, {lt("puzzle11", 1), I(17, 24, 10070)}, {lt("puzzle11", 2), P(17)}, {always, B}};
  c["a12"] = {{lt("puzzle12", 1), P(18)},   {lt("puzzle12", 2), T(2, 801)},     {lt("puzzle12", 3), P(19)},
              {lt("puzzle12a", 1), P(20)},  {lt("puzzle11", 2), H(11, "main3")}, {lt("puzzle12", 4), I(11, 25)},
              {lt("puzzle12", 5), P(21)},   {always, B}};
  c["iner1"] = {{lt("puzzle2", 3), H(2, "main1")},   {lt("puzzle2a", 1), H(3, "main1")}, {lt("puzzle4", 1), H(4, "main1")},
                {lt("puzzle12a", 1), H(12, "main3")}, {lt("ipuzzle1", 1), I(16, 20)},     {lt("ipuzzle1", 2), P(22)},
                {always, P(90)}};
  c["iner2"] = {{lt("ipuzzle2", 1), P(30)},
                {lt("puzzle2b", 1), H(3, "main1")},
                {lt("ipuzzle2", 2), I(4, 18)},
                {lt("ipuzzle2", 3), P(23)},
                {always, P(90)}};
  c["iner3"] = {{lt("ipuzzle3", 1), P(24)}, {lt("ipuzzle3", 2), T(3, 801)}, {lt("ipuzzle3", 3), P(25)}, {always, P(90)}};
  c["iner4"] = {{lt("puzzle9", 2), H(9, "main2")}, {lt("ipuzzle4", 1), I(8, 23)}, {lt("ipuzzle4", 2), P(26)}, {always, P(90)}};
  c["iner5"] = {{all({lt("puzzle4b", 1), cold}), H(15, "main1")},
                {lt("ipuzzle5", 1), I(13, 30)},
                {lt("ipuzzle5", 2), P(27)},
                {always, P(90)}};
  // Both windows share one chain but for the counter, the pointer frame and the puzzle16 test. The
  // extra puzzle1 condition for window 6 changes no answer, since the row above has already taken
  // every state with puzzle1 below 1.
  for (int w : {6, 7}) {
    const char* counter = w == 6 ? "ipuzzle6" : "ipuzzle7";
    c["iner" + std::to_string(w)] = {
        {lt("puzzle2b", 1), H(3, "main1")},
        {lt("puzzle10", 3), H(10, "main3")},
        O(2),
        {lt("puzzle1", 1), H(1, "main1")},
        {w == 6 ? all({lt("puzzle16", 1), ge("puzzle1", 1)}) : lt("puzzle16", 1), I1(1, 16)},
        {all({lt("puzzle17", 1), ge("ipuzzle2", 3)}), I1(18, 19)},
        {lt("puzzle6", 2), H(6, "main1")},
        {lt(counter, 1), I(14, 28)},
        {lt(counter, 2), P(w == 6 ? 28 : 29)},
        {always, P(90)}};
  }
  return c;
}

// Every counter a chain reads.
constexpr const char* kRead[] = {
    "puzzle1",  "puzzle2",  "puzzle2a", "puzzle2b", "puzzle3",  "puzzle4",  "puzzle4a", "puzzle4b", "puzzle5",
    "puzzle6",  "puzzle7",  "puzzle8",  "puzzle9",  "puzzle10", "puzzle11", "puzzle12", "puzzle12a", "puzzle14",
    "puzzle16", "puzzle17", "puzzle18", "puzzle19", "puzzle20", "puzzle21", "puzzle22", "puzzle23", "puzzle24",
    "puzzle25", "puzzle1e", "ipuzzle1", "ipuzzle2", "ipuzzle3", "ipuzzle4", "ipuzzle5", "ipuzzle6", "ipuzzle7",
    "ipuzzle8"};

std::string describe(const Counters& c) {
  std::string s;
  for (const auto& [k, v] : c) s += k + "=" + std::to_string(v) + " ";
  return s;
}

// For each view, random states go through both the rows above and the tree, and the two answers
// are compared. Neither side is derived from the other, so a rule changed on purpose in the tree
// must be changed in chains() as well.
TEST(Level6HintChains, EveryRuleOfEveryViewAnswersWhereItsChainSaysAndNowhereElse) {
  HintSettings settings;
  settings.hotspotRoom = [](int hid) { return std::string(hotspotRoom(hid)); };
  const std::set<std::string_view> known(counters().begin(), counters().end());
  // The lambda captures its own copy of the set, so the lookup doesn't depend on the local one.
  const HintRuleTree tree(hintRules(), settings, Vgamecontainer::kInventorySlots,
                          [known](std::string_view c) { return known.count(c) > 0; });
  // A fixed seed repeats the same states on every run. One generator serves all views in map
  // order, so adding a view or a counter to kRead shifts the states that later views get.
  std::mt19937 random(6);
  for (const auto& [view, rows] : chains()) {
    SCOPED_TRACE(view);
    ASSERT_TRUE(tree.rules(view));
    std::vector<int> answered(rows.size(), 0);
    int failures = 0;
    for (int n = 0; n < 6000; ++n) {
      testing::Facts f;
      // Most counters done, a few at a value below; the route and the mode both ways.
      for (const char* name : kRead) f.counters[name] = random() % 100 < 80 ? 6 : int(random() % 6);
      // Set apart from the other counters so that each route gets about half the states, instead
      // of mostly the hot one.
      f.counters["puzzle100"] = int(random() % 2);
      // Kept in step with puzzle100, so the facts never name two different routes.
      f.yes = f.counters["puzzle100"] == 1;
      // No row reads the mode, so a tree that answers differently by mode shows up as a mismatch.
      f.isMedium = random() % 2 == 0;
      std::size_t first = 0;
      while (first < rows.size() && !rows[first].test(f.counters)) ++first;
      const ReadHintLeaf* got = tree.choose(view, f);
      if (first == rows.size()) {
        // All mismatches are counted, but only the first five of a view are printed.
        if (got && ++failures <= 5) {
          ADD_FAILURE() << "nothing wanted, got kind " << int(got->kind) << " " << got->value << " at " << describe(f.counters);
        }
        // Without this, first would index one past the end of answered and rows.
        continue;
      }
      // Counts the row whose turn it is, even if the tree then gives a different leaf.
      ++answered[first];
      const Want& w = rows[first].want;
      // A null leaf fails here before any field is read. The goRoom test is two-way: a leaf that
      // enters main1 unasked fails just like one that should and doesn't.
      const bool same = got && got->kind == w.kind && (w.kind == Kind::Back || got->value == w.value) &&
                        got->chargeId == w.charge && got->dragId == w.drag &&
                        (w.kind != Kind::Hotspot || got->room == w.room) && (got->goRoom == "main1") == w.main1;
      if (!same && ++failures <= 5) {
        ADD_FAILURE() << "rule " << first + 1 << " wants kind " << int(w.kind) << " " << w.value << " charge " << w.charge
                      << " hand " << w.drag << " room " << w.room << (w.main1 ? " main1 first" : "") << "; got "
                      << (got ? "kind " + std::to_string(int(got->kind)) + " " + std::to_string(got->value) + " charge " +
                                    std::to_string(got->chargeId) + " hand " + std::to_string(got->dragId) + " room " +
                                    got->room + " go " + got->goRoom
                              : std::string("nothing"))
                      << " at " << describe(f.counters) << (f.isMedium ? " medium" : " hard");
      }
    }
    EXPECT_EQ(failures, 0);
    // A row that earlier rows fully cover fails here, as does one whose state is too rare to turn
    // up in 6000 draws.
    for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_GT(answered[r], 0) << "rule " << r + 1 << " never answered";
  }
}

}  // namespace
}  // namespace quorlin::level6
