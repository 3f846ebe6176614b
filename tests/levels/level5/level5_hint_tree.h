// Level 5's hint tree read whole by the engine's rule language, refusing any counter the level
// does not have: what the tests of its rules walk with counters set by hand.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "level_engine/hint_facts.h"
#include "levels/level5/level5_tables.h"

namespace quorlin::level5 {

inline const HintRuleTree& hintTree() {
  static const HintRuleTree t = [] {
    std::set<std::string, std::less<>> known(counters().begin(), counters().end());
    known.insert(startCounters().begin(), startCounters().end());
    known.insert("HidPuzvar");
    return HintRuleTree(hintRules(), HintSettings{}, 34, [&known](std::string_view n) { return known.count(n) > 0; });
  }();
  return t;
}

}  // namespace quorlin::level5
