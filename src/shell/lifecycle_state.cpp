/*
 * The transition rules of the pause states: the answer depends on the arguments alone, storing it
 * is left to the caller, and Ended is never left again.
 */
#include "shell/lifecycle_state.h"

namespace quorlin {

PauseState nextPauseState(PauseState state, LifecycleEvent event, int shellFrame) {
  if (state == PauseState::Ended) return state;
  switch (event) {
    case LifecycleEvent::Deactivate:
      return deactivationEndsApp(shellFrame) ? PauseState::Ended : PauseState::Covered;
    case LifecycleEvent::Activate:
      return state;
    case LifecycleEvent::PauseButton:
      return PauseState::Paused;
    case LifecycleEvent::Continue:
      return shellFrame >= 3 ? PauseState::Running : state;
  }
  return state;
}

}  // namespace quorlin
