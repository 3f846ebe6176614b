// The level hooks' bodies that are more than one line.
#include "level_engine/level_hooks.h"

namespace quorlin {

std::vector<std::pair<std::string, int>> LevelHooks::freshCounters(std::span<const std::string_view> names) {
  std::vector<std::pair<std::string, int>> out;
  // Copies each name, so the result outlives the viewed text; order and repeats are kept.
  for (std::string_view name : names) out.emplace_back(std::string(name), 0);
  return out;
}

// Calls stack: after `runFirst(a)` then `runFirst(b)`, an arrival runs b, a, then the step's own
// action.
void LevelHooks::StepScript::runFirst(std::function<void(const MovieClipPtr& clip)> first) {
  // The old `arm` moves into the closure before being overwritten; it may be empty, hence the
  // test.
  arm = [first, arm = std::move(arm)](const MovieClipPtr& clip, const std::string& counter) {
    first(clip);
    if (arm) arm(clip, counter);
  };
  done = [first, done = std::move(done)](const MovieClipPtr& clip) {
    first(clip);
    if (done) done(clip);
  };
}

}  // namespace quorlin
