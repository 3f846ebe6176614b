// Level 3's hint tree at every state: each view's chain is written out below as the level's hint
// rules give it, entry by entry, and the tree read from the level's rule text must choose the
// same leaf as that chain at every state drawn, so every entry is met both holding and failing
// at the bounds of its counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "level_engine/hint_facts.h"
#include "levels/level3/level3_tables.h"

namespace quorlin::level3 {
namespace {

using testing::Facts;
using Kind = ReadHintLeaf::Kind;

// The tree is built from the rule text on the first call and kept for the whole run, so the tests
// share one parse and the leaf pointers that choose() returns stay valid between calls.
const HintRuleTree& tree() {
  static const HintRuleTree t(hintRules(), hintSettings(), 34, [](std::string_view name) {
    // Tells the rule reader whether a name is one of the level's counters, by a linear search that
    // runs only while the tree is being built.
    return std::find(counters().begin(), counters().end(), name) != counters().end();
  });
  return t;
}

// A leaf as the chains below name it; `kind` None is "nothing".
struct Leaf {
  // The defaults make an empty Leaf equal to nothing(), so a chain that ends with nothing to offer
  // needs no special case in the comparison.
  Kind kind = Kind::None;
  int value = 0, chargeId = 0, dragId = 0;
  std::string room;
  // Compares all five fields, so a field that a kind does not use must stay 0 or empty both in the
  // builders below and in chosen(); a stray value there would count as a mismatch.
  bool operator==(const Leaf&) const = default;
};
std::string describe(const Leaf& l) {
  // Indexed by the integer value of the kind, so the names must stay in the enumerators' order and
  // a new kind needs its own entry here.
  static const char* names[] = {"spot", "item", "text", "point", "back", "hand", "nothing"};
  std::ostringstream s;
  s << names[static_cast<int>(l.kind)] << ' ' << l.value << " #" << l.chargeId << " path " << l.dragId << ' '
    << l.room;
  return s.str();
}
// A hotspot is charged under its own number: spot(18, "main1") has value 18 and charge id 18.
Leaf spot(int n, std::string room) { return {Kind::Hotspot, n, n, 0, std::move(room)}; }
// An item's charge id is 100 plus its kind, so tap(4) expects 104; path 0 is what tells a tap from
// a drag.
Leaf tap(int k) { return {Kind::Item, k, 100 + k, 0, ""}; }
// An id of 0 means the item's usual charge id: drag(3, 11) expects 103, while drag(18, 15, 1007)
// expects 1007. Several drags share 1007, so there only the item and the path tell the leaves
// apart.
Leaf drag(int k, int path, int id = 0) { return {Kind::Item, k, id ? id : 100 + k, path, ""}; }
// The id is given each time because it does not follow from the page: pages 1 and 2 both use 801.
Leaf text(int h, int id) { return {Kind::Text, h, id, 0, ""}; }
// Carries no charge id, and chosen() leaves it at 0 for pointers as well, so a pointer's charge is
// not compared by these tests.
Leaf point(int p) { return {Kind::Pointer, p, 0, 0, ""}; }
Leaf back() { return {Kind::Back, 0, 0, 0, ""}; }
Leaf nothing() { return {}; }

// The tree's choice in the same terms.
Leaf chosen(std::string_view view, const Facts& f) {
  // A view that yields no leaf at all and a leaf of kind None come out the same, so the tests do
  // not tell these two cases apart.
  const ReadHintLeaf* r = tree().choose(view, f);
  if (!r || r->kind == Kind::None) return nothing();
  // The value is copied for each remaining kind, so a Back leaf has to carry 0 to equal back().
  // The other fields are filled below just for the kinds whose builders set them.
  Leaf l{r->kind, r->value, 0, 0, ""};
  if (r->kind == Kind::Hotspot) {
    l.chargeId = r->chargeId;
    l.room = r->room;
  } else if (r->kind == Kind::Item) {
    l.chargeId = r->chargeId;
    l.dragId = r->dragId;
  } else if (r->kind == Kind::Text) {
    l.chargeId = r->chargeId;
  }
  return l;
}

// The state a chain reads.
struct State {
  // Held by reference: a State is a view for the length of one chain call and must not outlive the
  // Facts it reads.
  const Facts& f;
  int operator()(const char* counter) const { return f.counter(counter); }
  bool hard() const { return !f.isMedium; }
  bool dyn() const { return f.yes; }
  bool dials(int panel, std::initializer_list<int> frames) const {
    const std::string k = std::to_string(panel);
    // The frames are matched to the dials in order, starting from a1. For panel 3 the first path
    // is panell.n3.mc3.mc3a.a1, and the first dial that differs ends the check with false.
    int d = 1;
    for (int frame : frames)
      if (f.frameOf("panell.n" + k + ".mc" + k + ".mc" + k + "a.a" + std::to_string(d++)) != frame) return false;
    return true;
  }
};

using Chain = std::function<Leaf(const State&)>;

// The first room's first entries, which its panels a1, a2 and a4 begin with too.
std::optional<Leaf> firstRoomFirst(const State& s) {
  // The first entry that holds wins, so the order is part of the rule: with puzzle1a at 1 and both
  // puzzle5 and puzzle3 at 0, the answer is hotspot 5, not 3. An empty result tells the caller to
  // go on with its own entries.
  if (s("puzzle1a") < 1) return spot(18, "main1");
  if (s("puzzle5") < 1) return spot(5, "main1");
  if (s("puzzle3") < 3) return spot(3, "main1");
  if (s("ipuzzle1") < 3) return tap(4);
  return std::nullopt;
}
// What the hall offers first, in the hall and in its panels a6 (hard mode) and a7.
std::optional<Leaf> hallFirst(const State& s) {
  // Two counters share this hotspot, so puzzle13 at 2 with puzzle13a still at 0 keeps pointing at
  // 13.
  if (s("puzzle13") < 2 || s("puzzle13a") < 1) return spot(13, "main2");
  if (s("puzzle8") < 1) return spot(8, "main2");
  if (s("puzzle11") < 3) return spot(11, "main2");
  if (s("ipuzzle2") < 1) return tap(11);
  if (s("ipuzzle4") < 2) return tap(12);
  if (s("puzzle9") < 3) return spot(9, "main2");
  if (s("puzzle10") < 1) return spot(10, "main2");
  if (s("ipuzzle3") < 2) return tap(9);
  if (s("puzzle12") < 2) return spot(12, "main2");
  return std::nullopt;
}

// The chains, in order, one per view.
const std::map<std::string, Chain>& chains() {
  // Keyed by view name, and the keys also become the test parameters, so adding a view here is
  // enough to have it tested. The map lives until exit, which lets the test keep a reference to a
  // chain.
  static const std::map<std::string, Chain> c = {
      {"zoom51", [](const State&) { return text(14, 20067); }},
      {"zoom52", [](const State&) { return text(16, 20068); }},
      {"zoom53", [](const State&) { return text(16, 20069); }},
      {"main1",
       [](const State& s) {
         if (auto l = firstRoomFirst(s)) return *l;
         if (s("puzzle2") < 2) return spot(2, "main1");
         if (s("puzzle4") < 3) return spot(4, "main1");
         if (s("puzzle1") < 1) return spot(1, "main1");
         return point(40);
       }},
      {"main2",
       [](const State& s) {
         // In hard mode this comes ahead of the shared hall entries; panels a6 and a7 use the same
         // hall entries without it.
         if (s.hard() && s("puzzle1c") < 1) return spot(21, "main2");
         if (auto l = hallFirst(s)) return *l;
         // Pointer 41 is also the closing entry below. Here it is given earlier, so in hard mode
         // puzzle19 at 0 wins over hotspots 6 and 7.
         if (s.hard() && s("puzzle19") < 1) return point(41);
         if (s("puzzle6") < 3) return spot(6, "main2");
         if (s.dyn() && s("puzzle7") < 2) return spot(7, "main2");
         return point(41);
       }},
      {"main3",
       [](const State& s) {
         if (s.hard() && s("puzzle19") < 1) return spot(19, "main3");
         if (s.dyn() && s("puzzle18") < 1) return spot(20, "main3");
         if (s.dyn() && s("puzzle18") >= 1 && s("ipuzzle5") < 2) return tap(17);
         // Item 14 is wanted for two counters: with ipuzzle6 at 2 and ipuzzle6a at 0, this entry
         // fails and the next one still gives the tap.
         if (s.dyn() && s("ipuzzle5") >= 2 && s("ipuzzle6") < 2) return tap(14);
         if (s.dyn() && s("ipuzzle5") >= 2 && s("ipuzzle6a") < 1) return tap(14);
         if (s("puzzle14") < 1) return spot(14, "main3");
         if (s("puzzle15") < 2) return spot(15, "main3");
         if (s("puzzle16") < 1) return spot(16, "main3");
         // With the route flag set, hotspot 17 waits for puzzle7 to reach 2. At puzzle7 = 1 and
         // puzzle17 = 0 this entry is passed over and the next one gives pointer 49; without the
         // flag the same counters give hotspot 17.
         if (s("puzzle17") < 3 && (!s.dyn() || s("puzzle7") >= 2)) return spot(17, "main3");
         if (s.dyn() && s("puzzle7") < 2) return point(49);
         return nothing();
       }},
      {"main4",
       [](const State& s) {
         // The spice shelf counts on its own counter besides the red button's.
         if (s("puzzle19") < 1 && s("puzzle19a") < 1) return spot(19, "main4");
         if (s("puzzle20") < 1) return spot(20, "main4");
         if (s("puzzle1e") < 1) return spot(56, "main4");
         if (s("puzzle21") < 2) return spot(21, "main4");
         if (s("puzzle22") < 2) return spot(22, "main4");
         if (s("puzzle11") < 2 || s("puzzle14") < 1) return point(12);
         if (s("ipuzzle4") < 2) return tap(16);
         if (s("ipuzzle6") < 1) return tap(20);
         if (s("puzzle24") < 2) return point(13);
         if (s("puzzle23") < 2) return spot(23, "main4");
         // No paid hint on the sealed letter (kind 24): it opens nothing and fits nowhere.
         if (s("ipuzzle7") < 5) return tap(28);
         return nothing();
       }},
      {"main5",
       [](const State& s) {
         // The same two counters as in main4, but tested first here, and answered with pointer 14
         // instead of 12.
         if (s("puzzle11") < 2 || s("puzzle14") < 1) return point(14);
         if (s("ipuzzle4") < 2) return tap(16);
         if (s("ipuzzle6") < 1) return tap(20);
         if (s("puzzle22") < 2) return point(14);
         if (s("puzzle25") < 1) return drag(25, 15);
         if (s("puzzle24") < 2) return spot(24, "main5");
         // Gathers what main4 still has open into one pointer. Either puzzle19 or puzzle19a at 1
         // satisfies the first pair, so only both at 0 make it hold.
         if ((s("puzzle19") < 1 && s("puzzle19a") < 1) || s("puzzle20") < 1 || s("puzzle21") < 2 || s("puzzle1e") < 1 || s("puzzle23") < 2)
           return point(14);
         // No paid hint on the sealed letter (kind 24): it opens nothing and fits nowhere.
         if (s("ipuzzle7") < 5) return tap(28);
         return nothing();
       }},
      {"a1",
       [](const State& s) {
         if (auto l = firstRoomFirst(s)) return *l;
         if (s("puzzle2") < 2) return spot(2, "main1");
         if (s("puzzle4") < 3) return spot(4, "main1");
         // The one step that differs in kind from main1: there puzzle1 gives hotspot 1 with charge
         // id 1, here it is a drag of item 3 with charge id 103.
         if (s("puzzle1") < 1) return drag(3, 11);
         return point(1);
       }},
      {"a2",
       [](const State& s) {
         if (auto l = firstRoomFirst(s)) return *l;
         if (s("puzzle2") < 1) return drag(5, 12);
         if (s("puzzle2") < 2) return point(2);
         return back();
       }},
      {"a3",
       [](const State& s) {
         // The panel's own counter climbs through the chain: 0 gives pointer 3, 1 gives the dial
         // entries once puzzle5 is done, 2 gives pointer 4 and 3 gives back.
         if (s("puzzle3") < 1) return point(3);
         if (s("puzzle5") < 1) return spot(5, "main1");
         // Has to stand before the text entry, which tests the same bound and would otherwise hide
         // it. Dials at 5, 3, 2, 4 give pointer 45; with one of them off, the text page is given.
         if (s("puzzle3") < 2 && s.dials(3, {5, 3, 2, 4})) return point(45);
         if (s("puzzle3") < 2) return text(1, 801);
         if (s("puzzle3") < 3) return point(4);
         return back();
       }},
      {"a4",
       [](const State& s) {
         // Stands ahead of the shared entries, so puzzle4 at 0 gives pointer 5 even when the
         // room's first hotspots are still open.
         if (s("puzzle4") < 1) return point(5);
         if (auto l = firstRoomFirst(s)) return *l;
         if (s("puzzle2") < 2) return spot(2, "main1");
         if (s("puzzle4") < 2) return drag(1, 13);
         if (s("puzzle4") < 3) return point(6);
         return back();
       }},
      {"a5",
       [](const State& s) {
         // When its one entry fails this panel offers nothing, where most lock and item panels end
         // with back.
         if (s("puzzle3") < 2) return spot(3, "main1");
         return nothing();
       }},
      {"a6",
       [](const State& s) {
         // Outside hard mode the whole block is skipped, the drag included: puzzle6 at 0 then
         // gives pointer 8 straight away, while in hard mode it gives the drag once the hall
         // entries and puzzle19 are done.
         if (s.hard()) {
           if (auto l = hallFirst(s)) return *l;
           if (s("puzzle19") < 1) return spot(19, "main3");
           if (s("puzzle6") < 1) return drag(18, 15, 1007);
         }
         if (s("puzzle6") < 2) return point(8);
         if (s("puzzle6") < 3) return point(9);
         return back();
       }},
      {"a7",
       [](const State& s) {
         if (auto l = hallFirst(s)) return *l;
         // Unlike main3, these entries do not test the route flag, so they hold in either route.
         if (s("puzzle18") < 1) return spot(20, "main3");
         if (s("ipuzzle5") < 2) return tap(17);
         if (s("ipuzzle6") < 2 || s("ipuzzle6a") < 1) return tap(14);
         if (s("puzzle7") < 1) return drag(16, 16, 1007);
         if (s("puzzle7") < 2) return drag(15, 16, 1007);
         return back();
       }},
      {"a8",
       [](const State& s) {
         if (s("puzzle13") < 2) return spot(13, "main2");
         if (s("ipuzzle2") < 1) return tap(11);
         if (s("puzzle11") < 2) return spot(11, "main2");
         return back();
       }},
      {"a9",
       [](const State& s) {
         if (s("puzzle13a") < 1) return spot(13, "main2");
         if (s("ipuzzle4") < 2) return tap(12);
         // The puzzle9 steps are spread among other entries: 0 gives item 8 on path 17, 1 gives
         // item 10 on path 18 only after puzzle13, ipuzzle2 and puzzle11 are done, and 2 gives
         // pointer 65.
         if (s("puzzle9") < 1) return drag(8, 17, 1007);
         if (s("puzzle13") < 2) return spot(13, "main2");
         if (s("ipuzzle2") < 1) return tap(11);
         if (s("puzzle11") < 3) return spot(11, "main2");
         if (s("puzzle9") < 2) return drag(10, 18, 1007);
         if (s("puzzle9") < 3) return point(65);
         return back();
       }},
      {"a10",
       [](const State& s) {
         if (s("puzzle10") < 1) return point(10);
         return back();
       }},
      {"a11",
       [](const State& s) {
         if (s("puzzle11") < 1) return point(11);
         if (s("puzzle8") < 1) return spot(8, "main2");
         if (s("puzzle13") < 2) return spot(13, "main2");
         if (s("ipuzzle2") < 1) return tap(11);
         if (s("puzzle11") < 2 && s.dials(11, {2, 16, 15, 8})) return point(46);
         if (s("puzzle11") < 2) return text(2, 801);
         if (s("puzzle11") < 3) return point(12);
         return back();
       }},
      {"a12",
       [](const State& s) {
         // Not the hall's order, so hallFirst() cannot stand in here: with puzzle13 at 0,
         // puzzle13a at 1 and ipuzzle4 at 0, the hall gives hotspot 13 but this panel gives item
         // 12.
         if (s("puzzle13a") < 1) return spot(13, "main2");
         if (s("ipuzzle4") < 2) return tap(12);
         if (s("puzzle13") < 2) return spot(13, "main2");
         if (s("ipuzzle2") < 1) return tap(11);
         if (s("puzzle11") < 3) return spot(11, "main2");
         if (s("puzzle9") < 3) return spot(9, "main2");
         if (s("puzzle10") < 1) return spot(10, "main2");
         if (s("ipuzzle3") < 2) return tap(9);
         if (s("puzzle12") < 1) return drag(7, 19, 1007);
         if (s("puzzle12") < 2) return text(7, 801);
         return back();
       }},
      {"a13",
       [](const State& s) {
         if (s("puzzle13") < 1) return point(13);
         if (s("puzzle13") < 2) return point(14);
         if (s("puzzle13a") < 1) return point(15);
         return back();
       }},
      {"a14",
       [](const State& s) {
         if (s("puzzle15") < 1) return spot(15, "main3");
         return back();
       }},
      {"a15",
       [](const State& s) {
         if (s("puzzle14") < 1) return spot(14, "main3");
         // As in a3 and a11, the dial check precedes the text entry with the same bound.
         if (s("puzzle15") < 1 && s.dials(15, {3, 2, 5, 4})) return point(47);
         if (s("puzzle15") < 1) return text(3, 801);
         if (s("puzzle15") < 2) return point(20);
         return back();
       }},
      {"a16",
       [](const State& s) {
         if (s("puzzle16") < 1) return point(21);
         if (s.hard() && s("puzzle19") < 1) return spot(19, "main3");
         if (s("puzzle6") < 3) return spot(6, "main2");
         if (s("puzzle14") < 1) return spot(14, "main3");
         if (s("puzzle15") < 2) return spot(15, "main3");
         // Hotspot 7 is expected in main3 here but in main2 from the hall; the room is part of the
         // comparison, so the two are different leaves.
         if (s.dyn() && s("puzzle7") < 2) return spot(7, "main3");
         // The bound is 2, not main3's 3: at puzzle17 = 2 this panel gives back while main3 still
         // gives hotspot 17.
         if (s("puzzle17") < 2) return spot(17, "main3");
         return back();
       }},
      {"a17",
       [](const State& s) {
         // From 1 upward each path in this block returns, so the bag is searched only while
         // puzzle17 is 0.
         if (s("puzzle17") >= 1) {
           if (s("puzzle16") < 1) return spot(16, "main3");
           if (s("puzzle17") < 2) return text(4, 801);
           if (s("puzzle17") < 3) return text(5, 801);
           return back();
         }
         // The lowest slot with a usable item decides, not the order of the three tests: kind 6 in
         // slot 5 beats kind 13 in slot 9. An item whose own counter is already at 1 is passed
         // over and the search goes on.
         for (int slot = 1; slot <= 34; ++slot) {
           const int kind = s.f.bagKind(slot);
           if (kind == 13 && s("puzzle17a") < 1) return drag(13, 20, 113);
           if (kind == 6 && s("puzzle17b") < 1) return drag(6, 20, 1024);
           if (kind == 19 && s("puzzle17c") < 1) return drag(19, 20, 1024);
         }
         // Reached only when no slot held an item that is still wanted.
         if (s.hard() && s("puzzle19") < 1) return spot(19, "main3");
         if (s("puzzle6") < 3) return spot(6, "main2");
         if (s("puzzle14") < 1) return spot(14, "main3");
         if (s("puzzle15") < 2) return spot(15, "main3");
         return back();
       }},
      {"iner1",
       [](const State& s) {
         if (s("ipuzzle1") < 1) return point(7);
         if (s("puzzle5") < 1) return spot(5, "main1");
         if (s("puzzle3") < 3) return spot(3, "main1");
         // The drag is offered at ipuzzle1 = 1, once puzzle5 and puzzle3 are done; pointer 7
         // serves both the step before it and the step after it.
         if (s("ipuzzle1") < 2) return drag(2, 14);
         if (s("ipuzzle1") < 3) return point(7);
         return point(90);
       }},
      {"iner2",
       [](const State& s) {
         if (s("ipuzzle2") < 1) return point(16);
         if (s("puzzle8") < 1) return spot(8, "main2");
         if (s("puzzle11") < 2) return spot(11, "main2");
         return point(90);
       }},
      {"iner3",
       [](const State& s) {
         if (s("ipuzzle3") < 1) return point(17);
         if (s("ipuzzle3") < 2) return point(18);
         return point(90);
       }},
      {"iner4",
       [](const State& s) {
         if (s("ipuzzle4") < 2) return point(19);
         return point(90);
       }},
      {"iner5",
       [](const State& s) {
         // The default charge id applies here, so item 8 expects 108, whereas a9's drag of the
         // same item expects 1007.
         if (s("ipuzzle5") < 1) return drag(8, 21);
         if (s("ipuzzle5") < 2) return point(22);
         return point(90);
       }},
      {"iner6",
       [](const State& s) {
         if (s("ipuzzle6") < 1) return point(23);
         if (s("ipuzzle6") < 2) return point(24);
         if (s("ipuzzle6a") < 1) return point(25);
         return point(90);
       }},
  };
  return c;
}

// Every counter a chain reads.
constexpr const char* kRead[] = {"puzzle1",  "puzzle2",  "puzzle3",   "puzzle4",   "puzzle5",   "puzzle6",
                                 "puzzle7",  "puzzle8",  "puzzle9",   "puzzle10",  "puzzle11",  "puzzle12",
                                 "puzzle13", "puzzle14", "puzzle15",  "puzzle16",  "puzzle17",  "puzzle18",
                                 "puzzle19", "puzzle20", "puzzle21",  "puzzle22",  "puzzle23",  "puzzle24",
                                 "puzzle25", "puzzle19a", "puzzle1a", "puzzle1c",  "puzzle1e",  "puzzle13a", "puzzle17a",
                                 "puzzle17b", "puzzle17c", "ipuzzle1", "ipuzzle2", "ipuzzle3",  "ipuzzle4",
                                 "ipuzzle5", "ipuzzle6", "ipuzzle6a", "ipuzzle7", "ipuzzle8"};

// A state drawn near the bounds the chains test: each counter 0 to 3 (the board window's 0 to
// 6), either mode and route, each lock's dials at its answer or one dial off, and a few bag
// slots holding the bells or other items.
Facts drawn(std::mt19937& rng) {
  // Both ends are included, so pick(0, 3) can give any of four values.
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Facts f;
  // ipuzzle7 gets the wider range because the chains test it against 5: drawn from 0 to 3, that
  // entry could never fail.
  for (const char* c : kRead) f.counters[c] = pick(0, std::string_view(c) == "ipuzzle7" ? 6 : 3);
  f.isMedium = pick(0, 1) == 1;
  f.yes = pick(0, 1) == 1;
  const std::pair<int, std::array<int, 4>> locks[] = {{3, {5, 3, 2, 4}}, {11, {2, 16, 15, 8}}, {15, {3, 2, 5, 4}}};
  for (const auto& [panel, answer] : locks) {
    const std::string k = std::to_string(panel);
    // A value from 1 to 4 turns that one dial a frame past its answer: for panel 3, 2 gives 5, 4,
    // 2, 4. About one draw in five leaves the lock at its answer, so both dial outcomes come up
    // often.
    const int off = pick(0, 4);  // 0: at the answer
    for (int d = 1; d <= 4; ++d)
      f.frames["panell.n" + k + ".mc" + k + ".mc" + k + "a.a" + std::to_string(d)] = answer[d - 1] + (d == off ? 1 : 0);
  }
  const int kinds[] = {13, 6, 19, 3, 24};
  // Two draws may hit the same slot, where the later kind replaces the earlier, so the bag holds
  // zero to four items. Kinds 3 and 24 match none of a17's tests and check that its search passes
  // over them.
  for (int n = pick(0, 4); n > 0; --n) f.bag[pick(1, 34)] = kinds[pick(0, 4)];
  return f;
}

std::string stateOf(const Facts& f) {
  // Prints each fact that was drawn, so a failing state can be rebuilt by hand from the message
  // alone.
  std::ostringstream s;
  s << (f.isMedium ? "medium" : "hard") << (f.yes ? " hot" : " cold");
  for (const auto& [c, v] : f.counters) s << ' ' << c << '=' << v;
  for (const auto& [slot, kind] : f.bag) s << " slot" << slot << '=' << kind;
  for (const auto& [clip, frame] : f.frames) s << ' ' << clip << '=' << frame;
  return s.str();
}

// The parameter is the name of a view, a key of chains().
class HintChain : public ::testing::TestWithParam<std::string> {};

TEST_P(HintChain, ChoosesTheChainsLeafAtEveryState) {
  const Chain& chain = chains().at(GetParam());
  // The fixed seed gives each view the same run of states, so a failure comes back on the next run
  // with the same standard library.
  std::mt19937 rng(3);
  int wrong = 0;
  // Stops at the third mismatch, since one wrong rule tends to fail at many states and would flood
  // the report.
  for (int n = 0; n < 20000 && wrong < 3; ++n) {
    const Facts f = drawn(rng);
    const Leaf want = chain(State{f});
    const Leaf got = chosen(GetParam(), f);
    if (got == want) continue;
    ++wrong;
    // Records the failure without leaving the test, so the loop can go on to further mismatches.
    ADD_FAILURE() << "wants " << describe(want) << ", gives " << describe(got) << "\n  at " << stateOf(f);
  }
}

// One test per key of the map. The key is used as the test's name too, so it may hold only
// letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Level3, HintChain, ::testing::ValuesIn([] {
                           std::vector<std::string> views;
                           for (const auto& [v, c] : chains()) views.push_back(v);
                           return views;
                         }()),
                         [](const auto& info) { return info.param; });

// Views without a chain: the cutscenes, panels a18 to a25, the windows iner7 and iner8.
TEST(HintChain, ViewsWithoutAChainGiveNothingAtAnyState) {
  std::mt19937 rng(5);
  for (int n = 0; n < 200; ++n) {
    // One state is shared by all the views in the list, and the message names both the view and
    // the state when a leaf turns up.
    const Facts f = drawn(rng);
    for (const char* v : {"zoom1", "zoom2", "zoom3", "a18", "a19", "a20", "a21", "a22", "a23", "a24", "a25", "iner7",
                          "iner8"})
      EXPECT_EQ(chosen(v, f), nothing()) << v << " at " << stateOf(f);
  }
}

}  // namespace
}  // namespace quorlin::level3
