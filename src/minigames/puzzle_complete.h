// How a level's puzzle-complete screen differs from the common one: the replay guard that sends
// the completion clip straight to its end (none: no guard and no animation flag), whether the
// screen records itself as the resume scene, and the frame the animation plays on from.
#pragma once

#include <string>

namespace quorlin {

struct PuzzleCompleteForm {
  // Set to 1 by the level's end step, cleared in memory on entry; while it is set the clip's
  // first step goes to its end without the animation. With a guard the first step also sets
  // `puzzle75a` for the animation's length.
  std::string guard = "puzzle78";
  bool recordsScene = false;
  int playFrom = 2;
};

}  // namespace quorlin
