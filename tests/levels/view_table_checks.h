// Checks that hold for every level's view tables: each step and cue label a view binds stands on
// its step clip, the first step first and the steps in clip order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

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

}  // namespace quorlin::testing
