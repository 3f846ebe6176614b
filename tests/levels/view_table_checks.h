// Checks that hold for every level's view tables: each step and cue label a view binds stands on
// its step clip, the first step first and the steps in clip order; every glow, pointer and hand
// its hint tree gives has a place drawn, and none is drawn that no hint gives.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "level_engine/hint_rules.h"
#include "level_engine/level_tables.h"

namespace quorlin::testing {

inline void expectStepsOnTheirClips(std::span<const tables::View> views) {
  for (const tables::View& v : views) {
    SCOPED_TRACE(std::string(v.label));
    if (v.clipLabels.empty()) {
      EXPECT_TRUE(v.steps.empty());
      continue;
    }
    EXPECT_EQ(v.clipLabels.front(), "a1");
    std::ptrdiff_t last = -1;
    for (const tables::Step& s : v.steps) {
      auto at = std::find(v.clipLabels.begin(), v.clipLabels.end(), s.label);
      ASSERT_NE(at, v.clipLabels.end()) << s.label;
      EXPECT_GT(at - v.clipLabels.begin(), last) << "steps out of clip order at " << s.label;
      last = at - v.clipLabels.begin();
    }
    for (const tables::Cue& c : v.cues)
      EXPECT_NE(std::find(v.clipLabels.begin(), v.clipLabels.end(), c.label), v.clipLabels.end()) << c.label;
  }
}

// A glow, pointer or hand the tree gives with no place drawn would show the player nothing.
// `marks`: the level's mark places (each with `kind` and `frame`), one per kind and frame.
template <typename Mark>
void expectHintMarksPlaced(std::span<const Mark> marks, std::span<const HintRules> rules) {
  std::set<std::pair<char, int>> marked;
  for (const Mark& m : marks) EXPECT_TRUE(marked.insert({m.kind, m.frame}).second) << m.kind << m.frame;
  const std::regex leaf(R"((?:^|[ >,(])(H|P|D)(\d*)(?:/(\d+))?(?=$|[ ;)#]))");
  std::set<std::pair<char, int>> given;
  for (const HintRules& r : rules) {
    const std::string text(r.rules);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), leaf); it != std::sregex_iterator(); ++it) {
      const char kind = (*it)[1].str()[0];
      const int frame = std::stoi(kind == 'D' ? (*it)[3].str() : (*it)[2].str());
      given.insert({kind, frame});
      EXPECT_TRUE(marked.count({kind, frame})) << r.view << ": " << kind << frame << " has no place";
    }
  }
  for (const auto& [kind, frame] : marked) EXPECT_TRUE(given.count({kind, frame})) << kind << frame << " is never given";
}

}  // namespace quorlin::testing
