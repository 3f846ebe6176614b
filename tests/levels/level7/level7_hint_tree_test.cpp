// Level 7's hint tree read row by row against the tree the level runs. The tree in
// data/level7_hint_tree.txt is the level's design in its own notation (keys, their rows in
// order, route groups, bag scans); its three rows after a # comment are where the level mends
// the design. For every row a state is built in which that row is the first to hold, each
// earlier row failing at its bound, and the level's leaf must be that row's; random states
// around every bound are compared with a small reader of the same rows.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "level_engine/hint_facts.h"
#include "levels/level7/vgamecontainer7.h"

namespace quorlin::level7 {
namespace {

using Kind = ReadHintLeaf::Kind;
using testing::Facts;


// One test of a row: `name` < value, `name` >= value, or "not medium mode" (name "medium").
struct Lit {
  std::string name;
  bool less = true;
  int value = 0;
};

struct Want {
  Kind kind = Kind::None;
  int value = 0, chargeId = 0, dragId = 0;
};

struct Row {
  std::vector<Lit> group;  // tests of the groups it stands in, all to hold
  std::vector<Lit> lits;
  bool any = false;  // the row's tests joined by "or"
  int scan = 0;      // the bag scan it belongs to (0 none)
  int kind = 0;      // a scan row's item kind
  Want want;
  int line = 0;
};

using Tree = std::map<std::string, std::vector<Row>>;

Lit readLit(const std::string& text) {
  std::istringstream in(text);
  std::string name, op;
  int value = 0;
  in >> name;
  if (name == "not") return {"medium", true, 0};
  in >> op >> value;
  return {name, op == "<", value};
}

std::vector<std::string> split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

Want readLeaf(const std::string& text) {
  std::istringstream in(text);
  std::string head;
  in >> head;
  Want w;
  const int n = head.size() > 1 ? std::stoi(head.substr(1)) : 0;
  for (std::string more; in >> more;) {
    if (more[0] == 'd') w.dragId = std::stoi(more.substr(1));
    if (more[0] == 'z') w.chargeId = std::stoi(more.substr(1));
  }
  w.value = n;
  switch (head[0]) {
    case 'H': w.kind = Kind::Hotspot, w.chargeId = n; break;
    case 'I': w.kind = Kind::Item; if (!w.chargeId) w.chargeId = 100 + n; break;
    case 'T': w.kind = Kind::Text; break;
    case 'P': w.kind = Kind::Pointer; break;
    default: w.kind = Kind::Back; break;
  }
  return w;
}

const Tree& designTree() {
  static const Tree tree = [] {
    Tree t;
    std::ifstream in(std::string(QUORLIN_TEST_DATA) + "/level7_hint_tree.txt");
    std::string key;
    // Open groups by indent: their tests, and whether a group is a bag scan.
    std::vector<std::pair<size_t, std::optional<Lit>>> groups;
    int scans = 0, scan = 0, number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      const size_t indent = line.find_first_not_of(' ');
      if (indent == std::string::npos || line[indent] == '#') continue;
      std::string text = line.substr(indent);
      if (indent == 0) {
        key = text, groups.clear(), scan = 0;
        continue;
      }
      while (!groups.empty() && groups.back().first >= indent) groups.pop_back();
      if (scan && (groups.empty() || groups.back().second)) scan = 0;
      if (text.back() == ':') {
        if (text == "bag scan:") {
          groups.push_back({indent, std::nullopt});
          scan = ++scans;
        } else {
          const size_t open = text.find('(');
          groups.push_back({indent, readLit(open == std::string::npos ? text.substr(0, text.size() - 1)
                                                                      : text.substr(open + 1))});
        }
        continue;
      }
      Row row;
      row.line = number;
      for (const auto& g : groups)
        if (g.second) row.group.push_back(*g.second);
      row.scan = scan;
      if (text.rfind("otherwise ", 0) == 0) {
        row.want = readLeaf(text.substr(10));
      } else {
        const size_t arrow = text.find(" -> ");
        std::string tests = text.substr(0, arrow);
        row.want = readLeaf(text.substr(arrow + 4));
        row.any = tests.find(" or ") != std::string::npos;
        for (const std::string& part : split(tests, row.any ? " or " : " and ")) {
          if (part.rfind("kind ", 0) == 0) {
            row.kind = std::stoi(part.substr(5));
            continue;
          }
          row.lits.push_back(readLit(part));
        }
      }
      t[key].push_back(row);
    }
    return t;
  }();
  return tree;
}

bool holds(const Lit& l, const Facts& f) {
  if (l.name == "medium") return !f.isMedium;
  const int v = f.counter(l.name);
  return l.less ? v < l.value : v >= l.value;
}

bool testsHold(const Row& r, const Facts& f) {
  for (const Lit& l : r.group)
    if (!holds(l, f)) return false;
  if (r.lits.empty()) return true;
  bool anyHeld = false, allHeld = true;
  for (const Lit& l : r.lits) {
    const bool h = holds(l, f);
    anyHeld = anyHeld || h;
    allHeld = allHeld && h;
  }
  return r.any ? anyHeld : allHeld;
}

// The first row that holds, the bag scans visiting the slots before their rows.
const Row* designChoice(const std::vector<Row>& rows, const Facts& f) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].scan) {
      if (testsHold(rows[i], f)) return &rows[i];
      continue;
    }
    size_t end = i;
    while (end < rows.size() && rows[end].scan == rows[i].scan) ++end;
    for (int slot = 1; slot <= 34; ++slot) {
      const int kind = f.bagKind(slot);
      if (!kind) continue;
      for (size_t r = i; r < end; ++r)
        if (rows[r].kind == kind && testsHold(rows[r], f)) return &rows[r];
    }
    i = end - 1;
  }
  return nullptr;
}

const std::set<std::string_view>& known() {
  static const std::set<std::string_view> names(counters().begin(), counters().end());
  return names;
}

const HintRuleTree& levelTree() {
  static const HintRuleTree t(hintRules(), HintSettings{[](int hid) { return std::string(hotspotRoom(hid)); }, {}},
                              Vgamecontainer::kInventorySlots,
                              [](std::string_view name) { return known().count(name) > 0; });
  return t;
}

// The room of each hotspot glow.
std::string glowRoom(int hid) {
  const std::pair<const char*, std::vector<std::pair<int, int>>> rooms[] = {
      {"main1", {{1, 8}, {40, 41}, {50, 51}}}, {"main2", {{9, 10}, {12, 17}, {42, 42}}},
      {"main3", {{18, 19}, {21, 24}}},         {"main4", {{25, 28}, {44, 45}}},
      {"main5", {{29, 34}, {46, 46}}}};
  for (const auto& [room, ranges] : rooms)
    for (auto [from, to] : ranges)
      if (hid >= from && hid <= to) return room;
  return "";
}

std::string describe(const ReadHintLeaf* l) {
  if (!l) return "nothing";
  std::ostringstream o;
  o << "kind " << int(l->kind) << " value " << l->value << " charge " << l->chargeId << " drag " << l->dragId
    << " room " << l->room;
  return o.str();
}

std::string describe(const Facts& f) {
  std::ostringstream o;
  for (const auto& [name, value] : f.counters) o << name << "=" << value << " ";
  for (const auto& [slot, kind] : f.bag) o << "slot" << slot << ":" << kind << " ";
  if (f.isMedium) o << "medium";
  return o.str();
}

void expectSame(const Want& want, const ReadHintLeaf* got) {
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->kind, want.kind) << describe(got);
  EXPECT_EQ(got->value, want.value) << describe(got);
  if (want.kind == Kind::Hotspot || want.kind == Kind::Item || want.kind == Kind::Text) {
    EXPECT_EQ(got->chargeId, want.chargeId) << describe(got);
  }
  if (want.kind == Kind::Item) {
    EXPECT_EQ(got->dragId, want.dragId) << describe(got);
  }
  if (want.kind == Kind::Hotspot) {
    EXPECT_EQ(got->room, glowRoom(want.value)) << describe(got);
  }
}

// Builds a state in which row `target` is the first to hold: each counter kept in a range, the
// earliest value of its range chosen, so that a row failing before it fails at its bound.
class Witness {
 public:
  Witness(const std::vector<Row>& rows, size_t target) : rows_(rows), target_(target) {}

  // Two such states: each counter at the low end of its range, and at its high end (one past
  // the bound where the range is open).
  std::vector<Facts> find() {
    if (!solve(0)) return {};
    std::vector<Facts> states(2);
    for (int high = 0; high < 2; ++high) {
      Facts& f = states[high];
      for (const auto& [name, range] : ranges_)
        if (name != "medium")
          f.counters[name] = !high                      ? range.first
                             : range.second == INT_MAX ? range.first + 1
                                                       : range.second;
      f.isMedium = ranges_.count("medium") && ranges_["medium"].second == 0;  // "not medium" failing
      if (rows_[target_].scan) f.bag[1] = rows_[target_].kind;
    }
    return states;
  }

 private:
  using Ranges = std::map<std::string, std::pair<int, int>>;

  static bool narrow(Ranges& r, const Lit& l, bool want) {
    auto& [lo, hi] = r.try_emplace(l.name, 0, l.name == "medium" ? 1 : INT_MAX).first->second;
    if (l.name == "medium") {
      // Held: not medium (range 1..1); failing: medium (0..0).
      (want ? lo : hi) = want ? 1 : 0;
      return lo <= hi;
    }
    const bool less = want ? l.less : !l.less;
    if (less)
      hi = std::min(hi, l.value - 1);
    else
      lo = std::max(lo, l.value);
    return lo <= hi;
  }

  // Each way a row can be made to hold (want) or to fail, as sets of tests with their outcome.
  std::vector<std::vector<std::pair<Lit, bool>>> ways(const Row& r, bool want) const {
    std::vector<std::vector<std::pair<Lit, bool>>> out;
    std::vector<std::pair<Lit, bool>> group;
    for (const Lit& l : r.group) group.push_back({l, true});
    if (want) {
      if (r.any) {
        for (const Lit& l : r.lits) {
          auto w = group;
          w.push_back({l, true});
          out.push_back(w);
        }
      } else {
        auto w = group;
        for (const Lit& l : r.lits) w.push_back({l, true});
        out.push_back(w);
      }
      return out;
    }
    for (const Lit& l : r.group) out.push_back({{l, false}});
    if (r.any) {
      std::vector<std::pair<Lit, bool>> w;
      for (const Lit& l : r.lits) w.push_back({l, false});
      if (!w.empty()) out.push_back(w);
    } else {
      for (const Lit& l : r.lits) out.push_back({{l, false}});
    }
    return out;
  }

  bool solve(size_t i) {
    if (i > target_) return true;
    const Row& r = rows_[i];
    const Row& t = rows_[target_];
    // A scan row needs its kind in the bag: only the target's kind is there, in slot 1.
    if (i < target_ && r.scan && !(t.scan == r.scan && r.kind == t.kind)) return solve(i + 1);
    const bool want = i == target_;
    for (const auto& way : ways(r, want)) {
      Ranges saved = ranges_;
      bool ok = true;
      for (const auto& [lit, outcome] : way) ok = ok && narrow(ranges_, lit, outcome);
      if (ok && solve(i + 1)) return true;
      ranges_ = saved;
    }
    return false;
  }

  const std::vector<Row>& rows_;
  size_t target_;
  Ranges ranges_;
};

TEST(Level7HintTree, TheDesignTreeIsReadWhole) {
  size_t rows = 0;
  std::map<Kind, int> kinds;
  int hands = 0;
  for (const auto& [key, list] : designTree()) {
    rows += list.size();
    for (const Row& r : list) {
      ++kinds[r.want.kind];
      hands += r.want.kind == Kind::Item && r.want.dragId;
    }
  }
  EXPECT_EQ(designTree().size(), 48u);
  // The design's 350 rows: main2 gains its closing pointer and main4 its girl's, a7 loses one.
  EXPECT_EQ(rows, 351u);
  EXPECT_EQ(kinds[Kind::Hotspot], 181);
  EXPECT_EQ(kinds[Kind::Item], 65);
  EXPECT_EQ(hands, 34);
  EXPECT_EQ(kinds[Kind::Text], 4);
  EXPECT_EQ(kinds[Kind::Pointer], 68);
  EXPECT_EQ(kinds[Kind::Back], 33);
}

TEST(Level7HintTree, EveryRowIsTheLevelsLeafWhereItIsTheFirstToHold) {
  ASSERT_EQ(designTree().size(), 48u);
  int reached = 0;
  std::vector<std::string> unreachable;
  for (const auto& [key, rows] : designTree())
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::vector<Facts> states = Witness(rows, i).find();
      if (states.empty()) unreachable.push_back(key + " row " + std::to_string(i + 1));
      reached += !states.empty();
      for (const Facts& f : states) {
        SCOPED_TRACE(key + " row " + std::to_string(i + 1) + ": " + describe(f));
        ASSERT_EQ(designChoice(rows, f), &rows[i]);
        expectSame(rows[i].want, levelTree().choose(key, f));
      }
    }
  // Rows that no state reaches: a row after another with the same or a wider test.
  EXPECT_EQ(unreachable, (std::vector<std::string>{})) << reached;
}

TEST(Level7HintTree, RandomStatesAroundEveryBoundGiveTheDesignsLeaf) {
  ASSERT_EQ(designTree().size(), 48u);
  std::mt19937 random(7);
  for (const auto& [key, rows] : designTree()) {
    std::map<std::string, std::set<int>> values;
    std::set<int> scanKinds;
    for (const Row& r : rows) {
      for (const auto* lits : {&r.group, &r.lits})
        for (const Lit& l : *lits) values[l.name].insert({0, l.value - 1, l.value, l.value + 1});
      if (r.kind) scanKinds.insert(r.kind);
    }
    for (int n = 0; n < 400; ++n) {
      Facts f;
      for (const auto& [name, choices] : values) {
        std::vector<int> v(choices.begin(), choices.end());
        int pick = v[random() % v.size()];
        if (name == "medium")
          f.isMedium = random() % 2;
        else
          f.counters[name] = std::max(0, pick);
      }
      for (int kind : scanKinds)
        if (random() % 2) f.bag[1 + random() % 5] = kind;
      SCOPED_TRACE(key + ": " + describe(f));
      const Row* row = designChoice(rows, f);
      const ReadHintLeaf* got = levelTree().choose(key, f);
      if (row) {
        expectSame(row->want, got);
      } else if (got) {
        // Where every row of a key is met the level may close with a free leaf, never a paid one.
        EXPECT_TRUE(got->kind == Kind::Pointer || got->kind == Kind::Back) << describe(got);
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace quorlin::level7
