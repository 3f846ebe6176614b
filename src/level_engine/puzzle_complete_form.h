// How a level's puzzle-complete screen differs from the common one: the replay guard that sends
// the completion clip straight to its end (none: no guard and no animation flag), whether the
// screen records itself as the resume scene, the frame the animation plays on from, and the end
// step that moves the level on.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorlin {

struct PuzzleCompleteForm {
  enum class EndStep {
    // The clip taken down, input off, the flags saved and the follow-up of `currentlabel`.
    Unmount,
    // The clip left mounted, input on, the flags saved and, 200 ms later, the follow-up of
    // `currentlabel`.
    KeptDelayed,
    // The first puzzle whose counter stands at 1 is set to 2 and its follow-up runs.
    ByCounter,
  };
  // Set to 1 by the level's end step, cleared in memory on entry; while it is set the clip's
  // first step goes to its end without the animation. With a guard the first step also sets
  // `puzzle75a` for the animation's length.
  std::string guard = "puzzle78";
  bool recordsScene = false;
  int playFrom = 2;
  EndStep endStep = EndStep::Unmount;
  // ByCounter: each puzzle's counter and its scene, in the order they are tried.
  std::vector<std::pair<std::string, std::string>> solvedBy;

  // Level 1's form is the default; levels 2 and 3 keep the clip and wait; levels 4 to 7 tell
  // the puzzle by its counter.
  static PuzzleCompleteForm kept() { return {"puzzle75", false, 1, EndStep::KeptDelayed, {}}; }
  static PuzzleCompleteForm byCounter(std::vector<std::pair<std::string, std::string>> puzzles) {
    return {"", true, 1, EndStep::ByCounter, std::move(puzzles)};
  }
};

}  // namespace quorlin
