// The puzzle-complete screen "zoom58", on which a level's solved puzzle screens end; a level
// carries it as a member. Its entry hides the level's HUDs and mounts the UI library's completion
// clip `puzzlecomplete` (kept in the shell's clip cache); the clip's step "a1" plays the animation
// with a sound, and its step "a2" hands over to the level's end step `puzzlefun2`, which moves
// the level on. How a level's screen differs from the common one is its `puzzleCompleteForm`.
#pragma once

namespace quorlin {

class Vgamecontainer;

class PuzzleCompleteScreen {
 public:
  // Registers the scene's handler "zoom58Handler" with the level; a handler of the same name
  // that the level adds later takes the place of the screen's.
  explicit PuzzleCompleteScreen(Vgamecontainer& level);
  PuzzleCompleteScreen(const PuzzleCompleteScreen&) = delete;
  PuzzleCompleteScreen& operator=(const PuzzleCompleteScreen&) = delete;

  void zoom58Handler();
  // The completion clip's first step.
  void puzzlefun1();

 private:
  Vgamecontainer& level_;
};

}  // namespace quorlin
