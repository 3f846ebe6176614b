// Every level's hint tree against its key table: the leaves of each view by kind (hotspot, item,
// text, pointer, back), as the level writes its rows, and the charge ids its charged leaves use.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "level_engine/hint_rules.h"
#include "levels/level2/level2_tables.h"
#include "levels/level3/level3_tables.h"
#include "levels/level4/level4_tables.h"
#include "levels/level6/level6_tables.h"
#include "levels/level7/level7_tables.h"

namespace quorlin {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The rules of a list, split at the semicolons outside brackets.
std::vector<std::string_view> pieces(std::string_view s) {
  std::vector<std::string_view> out;
  int depth = 0;
  std::size_t from = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    if (s[i] == ')') --depth;
    if (s[i] == ';' && depth == 0) {
      out.push_back(trim(s.substr(from, i - from)));
      from = i + 1;
    }
  }
  if (!trim(s.substr(from)).empty()) out.push_back(trim(s.substr(from)));
  return out;
}

// The position of a rule's arrow outside brackets.
std::size_t arrow(std::string_view rule) {
  int depth = 0;
  for (std::size_t i = 0; i + 1 < rule.size(); ++i) {
    if (rule[i] == '(') ++depth;
    if (rule[i] == ')') --depth;
    if (depth == 0 && rule.substr(i, 2) == "->") return i;
  }
  return std::string_view::npos;
}

std::string_view bracketed(std::string_view s) { return s.substr(s.find('(') + 1, s.rfind(')') - s.find('(') - 1); }

// A key's leaves by kind; `plain` and `drag` split the items.
struct Leaves {
  int h = 0, i = 0, t = 0, p = 0, b = 0, plain = 0, drag = 0;
  std::set<std::string> scanned;  // a bag scan's leaves, counted once however often scanned
  std::string text() const {
    return std::to_string(h) + "/" + std::to_string(i) + "/" + std::to_string(t) + "/" + std::to_string(p) + "/" +
           std::to_string(b);
  }
};

void countLeaf(std::string_view leaf, Leaves& n) {
  // Steps before the leaf ("go main1, D8/11") are not leaves.
  if (const std::size_t comma = leaf.rfind(','); comma != std::string_view::npos) leaf = trim(leaf.substr(comma + 1));
  if (leaf.starts_with("none") || leaf.starts_with("hand")) return;
  switch (leaf.front()) {
    case 'H': ++n.h; break;
    case 'I': ++n.i, ++n.plain; break;
    case 'D': ++n.i, ++n.drag; break;
    case 'T': ++n.t; break;
    case 'P': ++n.p; break;
    case 'B': ++n.b; break;
    default: ADD_FAILURE() << "unknown leaf " << leaf;
  }
}

void count(std::string_view rules, Leaves& n) {
  for (std::string_view rule : pieces(rules)) {
    if (rule.starts_with("bag scan")) {
      for (std::string_view entry : pieces(bracketed(rule))) {
        const std::string_view leaf = trim(entry.substr(arrow(entry) + 2));
        if (n.scanned.insert(std::string(leaf)).second) countLeaf(leaf, n);
      }
      continue;
    }
    const std::string_view leaf = trim(rule.substr(arrow(rule) + 2));
    if (leaf.starts_with("(")) count(bracketed(leaf), n);
    else countLeaf(leaf, n);
  }
}

// Each key's leaves; a key whose list splits by mode ("[M] -> (...); [H] -> (...)") counts
// each mode's list under "<key> [M]" and "<key> [H]".
std::map<std::string, Leaves> leavesByKey(std::span<const HintRules> tree) {
  std::map<std::string, Leaves> out;
  for (const HintRules& r : tree)
    for (std::string_view rule : pieces(r.rules)) {
      const std::string_view tests = trim(rule.substr(0, arrow(rule)));
      const std::string key = std::string(r.view) + (tests == "[M]" || tests == "[H]" ? " " + std::string(tests) : "");
      count(rule, out[key]);
    }
  return out;
}

struct KeyTable {
  int level;
  std::span<const HintRules> (*rules)();
  std::vector<std::pair<std::string, std::string>> keys;  // key, H/I/T/P/B
  int plain, drag;                                        // the items of the whole tree
};

void PrintTo(const KeyTable& t, std::ostream* out) { *out << "level" << t.level; }

const KeyTable kKeyTables[] = {
    {2,
     level2::hintRules,
     {{"zoom51", "0/0/1/0/0"},  {"zoom52", "0/0/1/0/0"},     {"zoom53", "0/0/1/0/0"}, {"zoom3", "5/0/0/0/0"},
      {"zoom5", "4/0/0/0/0"},   {"main1 [M]", "7/4/0/4/0"},  {"main1 [H]", "7/4/0/4/0"}, {"main2", "5/3/0/6/0"},
      {"main3", "4/6/0/4/0"},   {"main4", "10/4/0/1/0"},     {"main5", "0/0/0/1/0"},  {"a1", "6/3/0/2/1"},
      {"a2 [M]", "2/2/0/2/1"},  {"a2 [H]", "10/7/0/2/1"},    {"a3 [M]", "2/2/0/0/1"}, {"a3 [H]", "10/5/0/0/1"},
      {"a4", "4/0/0/1/0"},      {"a5", "4/0/0/1/0"},         {"a6", "4/0/0/1/0"},     {"a7", "4/0/0/1/0"},
      {"a8", "4/0/1/2/1"},      {"iner1", "0/0/0/4/0"},      {"a9", "0/0/0/1/1"},     {"a10", "3/4/0/1/1"},
      {"a11", "0/0/0/1/1"},     {"a12", "3/4/0/1/1"},        {"iner2", "6/1/0/2/0"},  {"a13", "1/1/0/1/1"},
      {"a14", "0/0/0/1/1"},     {"a15", "7/8/0/2/1"},        {"a16", "2/2/1/2/1"},    {"a17", "1/2/0/1/1"},
      {"iner3", "6/2/0/4/0"},   {"iner4", "3/3/0/2/0"},      {"iner5", "0/2/0/2/0"},  {"iner6", "1/0/0/2/0"}},
     37,
     32},
    {4,
     level4::hintRules,
     {{"zoom51", "0/0/1/0/0"}, {"zoom52", "0/0/1/0/0"}, {"zoom4", "0/0/1/0/0"},  {"main1", "6/2/0/1/0"},
      {"main2", "7/0/0/1/0"},  {"main3", "8/2/0/1/0"},  {"main4", "8/4/0/5/0"},  {"main6", "8/2/0/1/0"},
      // Room main5 points, in hard mode, at the pair duel of panel a32 (pointer 87, as the panels
      // do) before the prize case, whose hotspot shows only once the duel is won.
      {"main5", "9/2/0/3/0"},  {"a1", "1/3/0/1/1"},     {"a2", "2/3/0/1/1"},     {"a3", "5/4/0/0/1"},
      {"a4", "0/0/0/1/1"},     {"a5", "5/2/1/1/0"},     {"iner1", "0/0/0/3/0"},  {"iner2", "0/0/0/3/0"},
      {"a6", "1/0/0/1/1"},     {"a7", "1/0/1/3/1"},     {"a8", "6/1/1/2/1"},     {"a9", "4/0/0/1/1"},
      {"a10", "4/0/0/1/1"},    {"a11", "4/0/0/1/1"},    {"a12", "4/0/0/1/1"},    {"a13", "0/0/0/3/1"},
      {"a14", "0/0/0/1/1"},    {"a15", "2/2/0/0/1"},    {"a16", "0/0/0/1/1"},    {"a17", "1/0/0/1/1"},
      {"a18", "1/0/1/4/1"},    {"a19", "1/1/0/1/1"},    {"a20", "8/4/0/1/1"},    {"iner3", "1/1/0/2/0"},
      {"iner4", "5/3/0/2/0"},  {"a21", "0/0/0/1/1"},    {"a22", "2/5/0/0/1"},    {"a23", "3/3/0/2/1"},
      {"a24", "20/4/0/1/1"},   {"a25", "20/4/0/1/1"},   {"a26", "0/0/0/1/1"},    {"a27", "0/0/0/1/1"},
      {"a28", "2/1/0/1/1"},    {"a29", "2/0/0/1/1"},    {"a30", "4/4/1/1/1"},    {"a31", "17/5/0/4/1"},
      {"a32", "0/0/0/1/1"},    {"a33", "0/0/0/1/1"},    {"a34", "0/0/0/2/1"},    {"a35", "1/1/1/2/1"},
      {"a36", "0/0/0/1/1"},    {"a37", "2/1/0/0/1"},    {"a38", "2/0/1/3/1"},    {"a39", "8/2/0/0/1"},
      {"iner5", "0/0/0/4/0"},  {"iner6", "1/0/0/2/0"},  {"iner7", "8/4/1/4/0"},  {"iner8", "0/0/0/3/0"},
      {"iner9", "9/1/0/3/0"}},
     41,
     30},
};

class HintKeyTable : public ::testing::TestWithParam<KeyTable> {};

TEST_P(HintKeyTable, EachKeyHasItsLeavesByKind) {
  const KeyTable& t = GetParam();
  std::map<std::string, Leaves> found = leavesByKey(t.rules());
  int plain = 0, drag = 0;
  for (const auto& [key, leaves] : found) plain += leaves.plain, drag += leaves.drag;
  for (const auto& [key, counts] : t.keys) {
    EXPECT_TRUE(found.count(key)) << key << " has no rows";
    EXPECT_EQ(found[key].text(), counts) << key;
    found.erase(key);
  }
  for (const auto& [key, leaves] : found) ADD_FAILURE() << key << " is not a key of the table: " << leaves.text();
  EXPECT_EQ(plain, t.plain) << "plain item hints";
  EXPECT_EQ(drag, t.drag) << "item hints with a hand";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, HintKeyTable, ::testing::ValuesIn(kKeyTables));

std::set<int> range(int from, int to) {
  std::set<int> out;
  for (int k = from; k <= to; ++k) out.insert(k);
  return out;
}

std::set<int> unite(std::initializer_list<std::set<int>> sets) {
  std::set<int> out;
  for (const std::set<int>& s : sets) out.insert(s.begin(), s.end());
  return out;
}

struct ChargeIds {
  int level;
  std::span<const HintRules> (*rules)();
  std::set<int> hotspots, texts;
  // The item ids of their own, each used; an item id not among them is 100 + kind of a kind in
  // `kinds`.
  std::set<int> items, kinds;
};

void PrintTo(const ChargeIds& t, std::ostream* out) { *out << "level" << t.level; }

const ChargeIds kChargeIds[] = {
    {2,
     level2::hintRules,
     unite({range(1, 18), range(41, 45), range(47, 53)}),
     {801, 802, 20067, 20068, 20069},
     {101, 102, 104, 105, 107, 109, 111, 112, 113, 114, 117, 119, 120, 122, 123, 124, 125, 126, 1022, 1024, 1026,
      1055, 1056, 1057, 1069, 1099},
     {}},
    {3,
     level3::hintRules,
     unite({range(1, 24), {56}}),
     {801, 20067, 20068, 20069},
     // Kind 24 is hinted no more: the sealed letter opens nothing and fits nowhere.
     {101, 102, 103, 104, 105, 108, 109, 111, 112, 113, 114, 116, 117, 120, 125, 128, 1007, 1024},
     {}},
    {4, level4::hintRules, unite({range(1, 39), range(50, 56)}), {801, 2099, 20067, 20068}, {}, range(1, 40)},
    {6,
     level6::hintRules,
     unite({range(1, 12), range(14, 17), range(19, 24), {56}}),
     {801, 20067, 20068, 20069},
     // Kinds 28 and 30 are hinted no more: the rooms' rows that gave them held for good or never.
     unite({range(101, 114), {116, 118}, range(120, 126), {1007, 10070}}),
     {}},
    {7,
     level7::hintRules,
     unite({range(1, 8), {40, 41, 50, 51}, {9, 10}, range(12, 17), {42}, {18, 19}, range(21, 24), range(25, 28), {44, 45},
            range(29, 34), {46}}),
     {20067, 20068, 20069, 20070},
     unite({{192, 1007, 1010, 1011}, range(1015, 1024), range(1026, 1031), range(1036, 1043)}),
     unite({range(1, 10), range(18, 35), range(39, 44)})},
};

class HintChargeIds : public ::testing::TestWithParam<ChargeIds> {};

TEST_P(HintChargeIds, EachChargedLeafUsesAnIdOfTheLevelsList) {
  const ChargeIds& t = GetParam();
  // The rooms of hotspots and the dial clips are the art's; any will do to read the leaves.
  HintSettings settings{[](int) { return std::string("room"); }, {}};
  for (const HintRules& r : t.rules()) settings.dialClips[std::string(r.view)] = "dial";
  const HintRuleTree tree(t.rules(), settings, 34);
  std::set<int> hotspots, texts, items;
  for (const HintRules& r : t.rules())
    for (const HintRuleTree::Rule& rule : *tree.rules(r.view)) {
      const ReadHintLeaf& l = rule.leaf;
      if (l.kind == ReadHintLeaf::Kind::Hotspot) hotspots.insert(l.chargeId);
      if (l.kind == ReadHintLeaf::Kind::Text) texts.insert(l.chargeId);
      if (l.kind != ReadHintLeaf::Kind::Item) continue;
      items.insert(l.chargeId);
      EXPECT_TRUE(t.items.count(l.chargeId) || (l.chargeId == 100 + l.value && t.kinds.count(l.value)))
          << r.view << ": item " << l.value << " charged as " << l.chargeId;
    }
  std::vector<int> unlisted, unused;
  std::set_difference(hotspots.begin(), hotspots.end(), t.hotspots.begin(), t.hotspots.end(), std::back_inserter(unlisted));
  std::set_difference(t.hotspots.begin(), t.hotspots.end(), hotspots.begin(), hotspots.end(), std::back_inserter(unused));
  EXPECT_EQ(unlisted, std::vector<int>{}) << "hotspots not in the list";
  EXPECT_EQ(unused, std::vector<int>{}) << "hotspots of the list never given";
  EXPECT_EQ(texts, t.texts);
  for (int id : t.items) EXPECT_TRUE(items.count(id)) << id << " is never charged";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, HintChargeIds, ::testing::ValuesIn(kChargeIds));

}  // namespace
}  // namespace quorlin
