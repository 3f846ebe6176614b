// Level 4's hint tree walked rule by rule: a second, plain reading of the tree (hint_tree.txt)
// decides what every request should give, and the level's tree must give the same at every rule
// of every view, with its counter one below its bound and at it, on both routes and in both
// modes, along a player's walk through the rules in order, with the dials at and off the answer,
// and with the bag holding each kind a scan asks for in slot 1 or behind another kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "level_engine/hint_facts.h"
#include "levels/level4/level4_tables.h"

namespace quorlin::level4 {
namespace {

using Facts = testing::Facts;

// --- the plain reading -------------------------------------------------------------------------

struct Test {
  // The bound is strict: with `below` 2 the test holds at 0 and 1 and stops holding at 2.
  std::string counter;
  int below = 0;
};
struct Cond {
  std::vector<Test> any;  // one of them holds
  // At most one extra demand, and it binds the whole of `any`: "a<1 or b<2 and route" reads as
  // (a<1 or b<2) and route.
  enum class Extra { None, NoRoute, Route, Hard, Dials } extra = Extra::None;
  // Filled only with Extra::Dials; the first entry is the frame wanted of dial 1.
  std::vector<int> dials;
};
struct Leaf {
  std::string text;  // as `show` writes the level's leaf
};
struct ScanItem {
  int kind = 0;
  // The number after the arrow; the level's leaf must carry the same one as its dragId.
  int path = 0;
  // The item counts only while this test holds, even when its kind is in the bag.
  Test flag;
};
struct Rule {
  Cond cond;
  bool always = false;  // the closing leaf
  Leaf leaf;
  bool scan = false;
  std::vector<ScanItem> items;
  // Asked once per scan, after slot 1 has given nothing and before slot 2 is looked at.
  std::vector<Rule> fallbacks;
  // When false, a scan that finds nothing ends the view with "none" and the rules below it are not
  // asked.
  bool scanFallsThrough = false;
};
struct View {
  std::string key;
  std::vector<Rule> rules;
};

// A string of spaces alone comes out empty: the first erase clears it, and npos + 1 wraps to 0 for
// the second.
std::string trim(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Splits at `sep` outside square brackets.
std::vector<std::string> split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  // A scan rule has "; " inside its brackets too. Counting the depth keeps that rule whole while a
  // view's line is cut into rules; readRule then strips the brackets and splits the inside.
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '[') ++depth;
    if (s[i] == ']') --depth;
    if (depth == 0 && s.compare(i, sep.size(), sep) == 0) {
      out.push_back(trim(s.substr(start, i - start)));
      start = i + sep.size();
    }
  }
  out.push_back(trim(s.substr(start)));
  return out;
}

// Which room owns each hotspot number.
std::string ownerRoom(int hotspot) {
  // These ranges are written out apart from the level's hotspotRoom, which the tree under test
  // uses. A hotspot moved to another room must be changed in both, or its leaves differ in their
  // "in main…" part.
  static const std::vector<std::pair<std::vector<std::pair<int, int>>, std::string>> rooms = {
      {{{1, 5}, {50, 50}}, "main1"},  {{{6, 12}}, "main2"},           {{{13, 20}}, "main3"},
      {{{21, 27}, {51, 51}}, "main4"}, {{{28, 32}, {52, 55}}, "main5"}, {{{33, 39}, {56, 56}}, "main6"}};
  for (const auto& [ranges, room] : rooms)
    for (auto [lo, hi] : ranges)
      if (hotspot >= lo && hotspot <= hi) return room;
  return "?";
}

// Turns the file's notation into the exact text `shown` builds, since the two are compared as
// strings. "⇒main3 H14" becomes "go main3, H14 #14 in main3"; any change of wording here needs the
// same change in `shown` and in the scan text of `expected`.
Leaf readLeaf(std::string s) {
  std::string prefix;
  if (s.rfind("⇒", 0) == 0) {
    s = s.substr(std::string("⇒").size());
    prefix = "go " + s.substr(0, s.find(' ')) + ", ";
    s = s.substr(s.find(' ') + 1);
  }
  if (s == "B") return {prefix + "B"};
  if (s == "nothing") return {prefix + "none"};
  // stoi stops at the first character that is no digit, so the slash of "T4/2" and the arrow of
  // "I7→31" may follow the number directly.
  const int n = std::stoi(s.substr(1));
  switch (s[0]) {
    case 'H': return {prefix + "H" + std::to_string(n) + " #" + std::to_string(n) + " in " + ownerRoom(n)};
    case 'P': return {prefix + "P" + std::to_string(n)};
    // A text hint's charge is spelled out after the slash, because several texts may share one:
    // "T4/2" gives "T4 #2".
    case 'T': return {prefix + "T" + std::to_string(n) + " #" + s.substr(s.find('/') + 1)};
    case 'I': {
      const size_t arrow = s.find("→");
      std::string out = "I" + std::to_string(n);
      if (arrow != std::string::npos) out += "→" + s.substr(arrow + std::string("→").size());
      // An item is charged under 100 plus its kind: "I7→31" gives "I7→31 #107", and "I7" alone
      // gives "I7 #107".
      return {prefix + out + " #" + std::to_string(100 + n)};
    }
  }
  // A letter with a number but no case above fails the test that is running, and reading goes on
  // with an empty leaf.
  ADD_FAILURE() << "leaf " << s;
  return {};
}

Test readTest(const std::string& s) {
  const size_t lt = s.find('<');
  return {trim(s.substr(0, lt)), std::stoi(s.substr(lt + 1))};
}

// The extra is cut off before the split at " or ", so that it does not end up in the last test.
// What is none of the three fixed words is read as dials: "dials 1-3-2-1" gives {1, 3, 2, 1}.
Cond readCond(std::string s) {
  Cond c;
  const size_t andAt = s.find(" and ");
  if (andAt != std::string::npos) {
    const std::string extra = s.substr(andAt + 5);
    s = s.substr(0, andAt);
    if (extra == "no route") c.extra = Cond::Extra::NoRoute;
    else if (extra == "route") c.extra = Cond::Extra::Route;
    else if (extra == "hard mode") c.extra = Cond::Extra::Hard;
    else {
      c.extra = Cond::Extra::Dials;
      for (const std::string& d : split(extra.substr(std::string("dials ").size()), "-")) c.dials.push_back(std::stoi(d));
    }
  }
  for (const std::string& t : split(s, " or ")) c.any.push_back(readTest(t));
  return c;
}

// Reads one of three forms: "else leaf", "condition: leaf", or "condition: bag scan […]". The
// bracket holds three parts in fixed order: the items, the fallbacks, and what happens when the
// scan finds nothing.
Rule readRule(const std::string& s) {
  Rule r;
  if (s.rfind("else ", 0) == 0) {
    r.always = true;
    r.leaf = readLeaf(s.substr(5));
    return r;
  }
  const size_t colon = s.find(": ");
  r.cond = readCond(s.substr(0, colon));
  const std::string rest = s.substr(colon + 2);
  if (rest.rfind("bag scan [", 0) != 0) {
    r.leaf = readLeaf(rest);
    return r;
  }
  r.scan = true;
  // 10 is the length of "bag scan [", and 11 takes off the closing bracket as well.
  const std::vector<std::string> parts = split(rest.substr(10, rest.size() - 11), "; ");
  for (const std::string& item : split(parts[0], ", ")) {
    const size_t arrow = item.find("→"), w = item.find(" while ");
    r.items.push_back({std::stoi(item.substr(0, arrow)), std::stoi(item.substr(arrow + std::string("→").size())),
                       readTest(item.substr(w + 7))});
  }
  // Each fallback is itself a "condition: leaf" rule. It needs a real condition: an "else" would
  // leave `any` empty, which `holds` takes as false.
  for (const std::string& fb : split(parts[1].substr(std::string("fallbacks ").size()), ", ")) r.fallbacks.push_back(readRule(fb));
  r.scanFallsThrough = parts[2] == "scan without leaf: next rule";
  return r;
}

const std::vector<View>& reading() {
  // The file is read once, by whichever test asks first, and the views are shared by all tests
  // afterwards.
  static const std::vector<View> views = [] {
    std::vector<View> out;
    std::ifstream in(std::string(QUORLIN_SOURCE_DIR) + "/tests/levels/level4/hint_tree.txt");
    EXPECT_TRUE(in) << "hint_tree.txt";
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line[0] == '#') continue;
      const size_t bar = line.find(" | ");
      View v{line.substr(0, bar), {}};
      for (const std::string& r : split(line.substr(bar + 3), "; ")) v.rules.push_back(readRule(r));
      out.push_back(std::move(v));
    }
    return out;
  }();
  return views;
}

std::string dialClip(const std::string& view) {
  // Only views with a dials condition have an entry; at() throws for another one. The dial's
  // number, from 1, is appended to the path. The level takes its own paths from dialLocks(), so a
  // path changed on one side alone makes the two readings look at different clips.
  static const std::map<std::string, std::string> clips = {
      {"a5", "panell.n5.mc5.a"}, {"a18", "panell.n18.mc18.leo.a"}, {"a38", "panell.n38.mc38.master.a"}};
  return clips.at(view);
}

bool holds(const std::string& view, const Cond& c, const Facts& f) {
  // An empty list gives false, so `expected` has to deal with the closing leaf before it calls
  // this.
  const bool any = std::any_of(c.any.begin(), c.any.end(), [&](const Test& t) { return f.counter(t.counter) < t.below; });
  if (!any) return false;
  switch (c.extra) {
    case Cond::Extra::None: return true;
    case Cond::Extra::NoRoute: return !f.yes;
    case Cond::Extra::Route: return f.yes;
    case Cond::Extra::Hard: return !f.isMedium;
    case Cond::Extra::Dials:
      for (size_t d = 0; d < c.dials.size(); ++d)
        if (f.frameOf(dialClip(view) + std::to_string(d + 1)) != c.dials[d]) return false;
      return true;
  }
  return false;
}

// What the plain reading gives; "next" where a scan found nothing and goes on.
std::string expected(const View& v, const Facts& f) {
  for (const Rule& r : v.rules) {
    if (r.always) return r.leaf.text;
    if (!holds(v.key, r.cond, f)) continue;
    if (!r.scan) return r.leaf.text;
    // The lowest slot wins, and within a slot the first item listed. Empty slots do not end the
    // scan, so the fallbacks are asked even when slot 1 is empty. With an item of the scan in slot
    // 2, a fallback that holds is given instead of it.
    for (int slot = 1; slot <= 34; ++slot) {
      const int kind = f.bagKind(slot);
      for (const ScanItem& item : r.items)
        if (kind != 0 && kind == item.kind && f.counter(item.flag.counter) < item.flag.below)
          return "I" + std::to_string(kind) + "→" + std::to_string(item.path) + " #" + std::to_string(100 + kind);
      if (slot == 1)
        for (const Rule& fb : r.fallbacks)
          if (holds(v.key, fb.cond, f)) return fb.leaf.text;
    }
    // Falling through goes on with the next rule of the view, as if this one had not held.
    if (!r.scanFallsThrough) return "none";
  }
  return "none";
}

// --- the level's tree --------------------------------------------------------------------------

const HintRuleTree& tree() {
  static const HintRuleTree t = [] {
    HintSettings s;
    s.hotspotRoom = [](int hid) { return std::string(hotspotRoom(hid)); };
    for (const DialLock& lock : dialLocks()) s.dialClips[std::string(lock.view)] = std::string(lock.dials);
    return HintRuleTree(hintRules(), s, 34);
  }();
  return t;
}

// Writes the level's choice in the words of readLeaf. No leaf at all and a leaf of kind None
// without a room both read "none".
std::string shown(std::string_view view, const Facts& f) {
  const ReadHintLeaf* l = tree().choose(view, f);
  if (!l) return "none";
  std::string out = l->goRoom.empty() ? "" : "go " + l->goRoom + ", ";
  // readLeaf has no word for this, so a leaf with `close` set shows up as a mismatch.
  if (l->close) out += "close, ";
  switch (l->kind) {
    case ReadHintLeaf::Kind::Hotspot:
      return out + "H" + std::to_string(l->value) + " #" + std::to_string(l->chargeId) + " in " + l->room;
    case ReadHintLeaf::Kind::Item:
      return out + "I" + std::to_string(l->value) + (l->dragId ? "→" + std::to_string(l->dragId) : "") + " #" +
             std::to_string(l->chargeId);
    case ReadHintLeaf::Kind::Text: return out + "T" + std::to_string(l->value) + " #" + std::to_string(l->chargeId);
    // Pointers and back steps are written without a charge, so the walk does not compare a
    // chargeId on them.
    case ReadHintLeaf::Kind::Pointer: return out + "P" + std::to_string(l->value);
    case ReadHintLeaf::Kind::Back: return out + "B";
    case ReadHintLeaf::Kind::None: return out + "none";
    default: return out + "other";
  }
}

// --- the states walked -------------------------------------------------------------------------

std::set<std::string> countersOf(const Rule& r) {
  std::set<std::string> out;
  for (const Test& t : r.cond.any) out.insert(t.counter);
  for (const ScanItem& i : r.items) out.insert(i.flag.counter);
  // Fallback counters belong to the rule too; left out, everyCounterAt would not set one that is
  // named nowhere else.
  for (const Rule& fb : r.fallbacks)
    for (const std::string& c : countersOf(fb)) out.insert(c);
  return out;
}

Facts everyCounterAt(int value) {
  Facts f;
  for (std::string_view name : counters()) f.counters[std::string(name)] = value;
  // Counters named only in the text file are set as well, beside those the level lists.
  for (const View& v : reading())
    for (const Rule& r : v.rules)
      for (const std::string& c : countersOf(r)) f.counters[c] = value;
  return f;
}

// The states of one view: everything open, everything done, each test of each rule one below its
// bound and at it with everything else done, and a walk that finishes the rules in order.
std::vector<Facts> statesOf(const View& v) {
  // 9 stands for done here, which works only while no bound in the file is above 9.
  std::vector<Facts> out = {everyCounterAt(0), everyCounterAt(9)};
  Facts walk = everyCounterAt(0);
  for (const Rule& r : v.rules) {
    std::vector<Test> tests = r.cond.any;
    for (const ScanItem& i : r.items) tests.push_back(i.flag);
    for (const Rule& fb : r.fallbacks) tests.insert(tests.end(), fb.cond.any.begin(), fb.cond.any.end());
    for (const Test& t : tests) {
      // For "x<2" this gives x=1, where the test holds, and x=2, where it no longer does.
      for (int value : {t.below - 1, t.below}) {
        Facts f = everyCounterAt(9);
        f.counters[t.counter] = value;
        out.push_back(f);
      }
    }
    out.push_back(walk);
    // The state is stored before the rule's counters are raised, so it shows the rule still open
    // with the earlier ones finished. max keeps a counter from falling back: after "x<2" has
    // raised x to 2, a later "x<1" leaves it there.
    for (const Test& t : tests) walk.counters[t.counter] = std::max(walk.counters[t.counter], t.below);
  }
  out.push_back(walk);
  return out;
}

// Each state on both routes, in both modes, and for the views that read them, with the dials at
// the answer and beside it and the bag holding what a scan asks for.
std::vector<Facts> variantsOf(const View& v, const Facts& base) {
  std::vector<Facts> out;
  for (bool yes : {false, true})
    for (bool medium : {false, true}) {
      Facts f = base;
      f.yes = yes;
      f.isMedium = medium;
      out.push_back(f);
    }
  for (const Rule& r : v.rules) {
    if (r.cond.extra == Cond::Extra::Dials)
      for (int off : {0, 1}) {
        Facts f = base;
        // Only the fourth dial is moved: for 1-3-2-1 the second variant shows 1-3-2-2, so a tree
        // that ignored the last dial would be caught.
        for (size_t d = 0; d < r.cond.dials.size(); ++d)
          f.frames[dialClip(v.key) + std::to_string(d + 1)] = r.cond.dials[d] + (d == 3 ? off : 0);
        out.push_back(f);
      }
    for (const ScanItem& item : r.items) {
      // Slot 1 is found before the fallbacks are asked, slot 2 only after them, and slot 34 is the
      // last one `expected` looks at. For kind 7 itself all three are found in slot 1.
      Facts first = base, behind = base, last = base;
      first.bag = {{1, item.kind}};
      behind.bag = {{1, 7}, {2, item.kind}};
      last.bag = {{1, 7}, {34, item.kind}};
      out.insert(out.end(), {first, behind, last});
    }
  }
  return out;
}

std::string describe(const Facts& f) {
  std::ostringstream s;
  for (const auto& [name, value] : f.counters)
    if (value != 9) s << name << "=" << value << " ";
  s << (f.yes ? "route " : "") << (f.isMedium ? "medium " : "");
  for (const auto& [slot, kind] : f.bag) s << "slot" << slot << ":" << kind << " ";
  for (const auto& [clip, frame] : f.frames) s << clip << "@" << frame << " ";
  return s.str();
}

TEST(Level4HintWalk, TheReadingCoversEveryViewOfTheTreeAndItsLeafCount) {
  std::set<std::string> read;
  for (const View& v : reading()) read.insert(v.key);
  std::set<std::string> level;
  for (const HintRules& r : hintRules()) level.insert(std::string(r.view));
  EXPECT_EQ(read, level);
  // The fixed count catches a view dropped from both sides, which the comparison of the sets would
  // pass. It also fails when the text file gave no views, where the loops of the other two tests
  // would run over nothing.
  EXPECT_EQ(read.size(), 57u);
}

TEST(Level4HintWalk, EveryRuleOfEveryViewGivesItsLeafAtEachState) {
  for (const View& v : reading()) {
    int mismatches = 0;
    for (const Facts& base : statesOf(v))
      for (const Facts& f : variantsOf(v, base)) {
        const std::string want = expected(v, f), got = shown(v.key, f);
        // The count goes up only on a mismatch, and three per view are printed in full; the total
        // is reported after the view's states are through.
        if (want != got && ++mismatches <= 3) ADD_FAILURE() << v.key << ": " << describe(f) << "\n  want " << want << "\n  got  " << got;
      }
    EXPECT_EQ(mismatches, 0) << v.key;
  }
}

// Each rule of each view is the first that holds in at least one of the states walked, so no rule
// is left unasked by the walk above.
TEST(Level4HintWalk, TheWalkReachesEveryRule) {
  for (const View& v : reading()) {
    // Only the plain reading is asked here: this checks that the states are wide enough, not that
    // the level agrees.
    std::set<std::string> seen;
    for (const Facts& base : statesOf(v))
      for (const Facts& f : variantsOf(v, base)) seen.insert(expected(v, f));
    for (const Rule& r : v.rules) {
      // A scan rule keeps an empty leaf, as its answers come from its items and fallbacks, so
      // there is no text to look for.
      if (r.scan) continue;
      EXPECT_TRUE(seen.count(r.leaf.text)) << v.key << " never gives " << r.leaf.text;
    }
  }
}

}  // namespace
}  // namespace quorlin::level4
