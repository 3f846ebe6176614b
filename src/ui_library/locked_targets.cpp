/*
 * Searches the table in order and returns the first fitting line's message, so narrower lines must
 * precede broader ones for the same panel.
 */
#include "ui_library/locked_targets.h"

namespace quorlin {

std::optional<int> lockedTargetMessage(std::span<const LockedTarget> table, std::string_view panel,
                                       const std::function<int(std::string_view counter)>& counterValue) {
  for (const LockedTarget& line : table) {
    if (line.panel != panel) continue;
    int v = counterValue(line.counter);
    // With from 1 and to 3, a counter at 3 passes and 4 moves on to the next line.
    if (v < line.from || v > line.to) continue;
    bool open = true;
    for (std::string_view other : line.allBelowOne) open = open && counterValue(other) < 1;
    if (!open) continue;
    if (!line.also.empty()) {
      int a = counterValue(line.also);
      if (a < line.alsoFrom || a > line.alsoTo) continue;
    }
    return line.message;
  }
  return std::nullopt;
}

}  // namespace quorlin
