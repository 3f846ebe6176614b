// Every paid text hint a player can buy in levels 1 to 5 shows words: each page the hint tree
// gives in a view or puzzle screen the level draws is a drawn page of the hint box, or one the
// level fills from its text table. A page with neither opened as an empty box.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "levels/level1/level1_tables.h"
#include "levels/level2/level2_tables.h"
#include "levels/level3/level3_tables.h"
#include "levels/level4/level4_tables.h"
#include "levels/level5/level5_tables.h"
#include "tools/level_package/package_layout.h"

namespace quorlin::package {
namespace {

struct LevelPages {
  int level;
  LevelArt (*art)();
  std::span<const HintRules> (*rules)();
  std::set<int> filled;  // the pages the level fills from its text table
};

TEST(PaidHintPages, EveryPaidTextHintOfLevels1To5ShowsWords) {
  const LevelPages levels[] = {{1, level1Art, level1::hintRules, {}},
                               {2, level2Art, level2::hintRules, {1, 2, 14, 16}},
                               {3, level3Art, level3::hintRules, {1, 7}},
                               {4, level4Art, level4::hintRules, {}},
                               {5, level5Art, level5::hintRules, {}}};
  const std::regex textHint(R"(\bT(\d+))");
  for (const LevelPages& l : levels) {
    SCOPED_TRACE("level " + std::to_string(l.level));
    const LevelArt art = l.art();
    std::set<std::string, std::less<>> drawnViews;
    for (const tables::View& v : art.tables.views) drawnViews.insert(std::string(v.label));
    for (const Scene& s : art.scenes) drawnViews.insert(s.label);
    const json movie = levelMovie(art);
    std::set<int> drawn;
    for (const json& s : movie["symbols"])
      if (s["class"] == "L" + std::to_string(l.level) + "_hintBox")
        for (const json& c : s["children"]) {
          const std::string name = c.value("name", "");
          if (name.starts_with("drawn") && !c.value("text", "").empty()) drawn.insert(std::stoi(name.substr(5)));
        }
    int paid = 0;
    for (const HintRules& r : l.rules()) {
      if (!drawnViews.contains(r.view)) continue;
      const std::string rules(r.rules);
      for (std::sregex_iterator m(rules.begin(), rules.end(), textHint), end; m != end; ++m) {
        const int page = std::stoi((*m)[1]);
        ++paid;
        EXPECT_TRUE(drawn.contains(page) || l.filled.contains(page)) << "page " << page << " of " << r.view;
      }
    }
    EXPECT_GT(paid, 0);
  }
}

}  // namespace
}  // namespace quorlin::package
