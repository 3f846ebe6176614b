// What the level scripts call on the shell: the per-level spend counters, the in-level
// language button and the start of the level-complete panel.
#include "runtime/trace.h"
#include "shell/shell.h"

namespace quorlin {

namespace {

// Entry `ssst` of a per-level counter += n; a level number outside 1..50 counts nowhere.
void addSpent(ArrayPtr& list, int level, int n) {
  if (!list || level < 1 || level > ShellState::kLevels) return;
  auto at = static_cast<std::size_t>(level);
  list->set(at, Value(list->get(at).toInt() + n));
}

}  // namespace

void Shell::CalculateHintSpent(int n) {
  addSpent(state_.SpentCount, state_.ssst, n);
  save_.store("SpentCount");
}

void Shell::CalculateSkipSpent(int n) {
  addSpent(state_.SpentCount_Skip, state_.ssst, n);
  save_.store("SpentCount_Skip");
}

void Shell::langfun() {
  main_langfun();
  ClickSound();
}

}  // namespace quorlin
