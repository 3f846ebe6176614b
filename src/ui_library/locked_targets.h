// The locked-target messages (`needobjtext`): which message a press on a target that cannot be
// used yet shows, by the open close-up panel or item window (`gameMc.panell`'s label; the scene's
// label for a room target tapped with no view open) and that view's progress counter.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace quorlin {

struct LockedTarget {
  std::string_view panel;    // the label `panell` shows
  std::string_view counter;  // the view's progress counter
  int from;                  // the counter's range, both ends included
  int to;
  int message;  // 0: the line ends the search and shows nothing
  // Further counters that must all still be below 1 for the line to match (none by default).
  std::span<const std::string_view> allBelowOne = {};
  // A second counter the line also needs in its range, both ends included ("" none).
  std::string_view also = {};
  int alsoFrom = 0;
  int alsoTo = 0;
};

// The message of the first line that matches; nullopt when none does.
std::optional<int> lockedTargetMessage(std::span<const LockedTarget> table, std::string_view panel,
                                       const std::function<int(std::string_view counter)>& counterValue);

}  // namespace quorlin
