/*
 * Checks how a table of locked targets turns the open panel and its counters into a message
 * number. Each test passes a `value` callback that reads a local map, with 0 for an absent
 * counter, so a test changes the state by editing the map between calls. Lines are tried in table
 * order.
 */
#include "ui_library/locked_targets.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorlin {
namespace {

// Some of level 1's lines: panel a2 by `puzzle2`, a8 below 2, item window iner4 below 3.
constexpr LockedTarget kTable[] = {{"a2", "puzzle2", 0, 0, 30},
                                   {"a2", "puzzle2", 1, 4, 11},
                                   {"a8", "puzzle8", 0, 1, 1},
                                   {"iner4", "ipuzzle4", 0, 2, 29}};

TEST(LockedTargets, TheOpenViewAndItsCounterChooseTheMessage) {
  std::map<std::string, int, std::less<>> counters;
  auto value = [&](std::string_view name) {
    auto it = counters.find(name);
    return it == counters.end() ? 0 : it->second;
  };
  const std::tuple<const char*, const char*, int, std::optional<int>> cases[] = {
      {"a2", "puzzle2", 0, 30}, {"a2", "puzzle2", 4, 11}, {"a2", "puzzle2", 5, std::nullopt},
      {"a8", "puzzle8", 1, 1},  {"a8", "puzzle8", 2, std::nullopt}, {"iner4", "ipuzzle4", 2, 29},
      {"a5", "puzzle5", 0, std::nullopt}, {"", "puzzle2", 0, std::nullopt}};
  for (const auto& [panel, counter, v, message] : cases) {
    // Assigning the whole map drops the previous case's counter.
    counters = {{counter, v}};
    EXPECT_EQ(lockedTargetMessage(kTable, panel, value), message) << panel << " " << v;
  }
}

TEST(LockedTargets, ASecondCounterNarrowsALineAndAZeroMessageEndsTheSearch) {
  // Level 7's panel a27 after its rod: message 22 while a25 waits, nothing once it is done.
  constexpr LockedTarget table[] = {{"a27", "puzzle27", 3, 3, 22, {}, "puzzle25", 0, 0},
                                    {"a27", "puzzle27", 3, 3, 0},
                                    {"a27", "puzzle27", 0, 3, 4}};
  std::map<std::string, int, std::less<>> counters;
  auto value = [&](std::string_view name) {
    auto it = counters.find(name);
    return it == counters.end() ? 0 : it->second;
  };
  counters = {{"puzzle27", 3}};
  EXPECT_EQ(lockedTargetMessage(table, "a27", value), 22);
  // The first line now fails on `puzzle25`, and the second matches with 0. The third, 0 to 3,
  // would also match, so the order of the lines decides.
  counters["puzzle25"] = 1;
  EXPECT_EQ(lockedTargetMessage(table, "a27", value), 0);
  counters["puzzle27"] = 2;
  EXPECT_EQ(lockedTargetMessage(table, "a27", value), 4);
}

}  // namespace
}  // namespace quorlin
