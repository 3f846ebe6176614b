// The level selection's rules: the state a level button shows, the key cost of a locked level,
// the opened-level lists and the completion map they are read from.
#pragma once

#include "runtime/value.h"
#include "persistence/shell_state.h"

namespace quorlin {

// The frames of a level button's state clip `Mc`.
enum class LevelButtonState { Locked = 1, Opened = 2, LastEntered = 3, Completed = 4, Started = 5 };

inline constexpr int kLevelsPerPage = 25;

// The keys that open locked level n: 2 for levels 1-5, one more for every five levels after.
inline int requiredOpenLevelKeys(int n) { return 2 + (n - 1) / 5; }

// Whether list holds level n (a missing list holds nothing).
bool listHas(const ArrayPtr& list, int n);
// Adds level n once; makes the list when it is missing. Returns whether it was added.
bool addLevel(ArrayPtr& list, int n);

// The completion map `completed` (made when missing) and whether `Game<n>` is true in it.
ObjectPtr completionMap(ShellState& state);
bool levelCompleted(const ShellState& state, int n);

// Opened, then started, then completed, then last entered unless completed: a later rule wins.
LevelButtonState levelButtonState(const ShellState& state, int n);

}  // namespace quorlin
