// The solve bar of the in-panel puzzles: the shared clip `solveUI` with its free tip, restart and
// skip buttons, mounted into a puzzle's view by its step (solve_bar.cpp). The level's bars are its
// hook `solveBars()`.
#pragma once

#include <string>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

class SolveBar {
 public:
  explicit SolveBar(Vgamecontainer& level) : level_(level) {}

  // Puts the shared solve bar into the slot `solveUI2` of `holder` and arms it for this level;
  // takes it out again.
  void mountSolveBar(const MovieClipPtr& holder);
  void removeSolveBar();
  // A press on the bar's button `n1`, `n2` or `n3` in the open view.
  void solveBarPress(const std::string& button);

 private:
  Vgamecontainer& level_;
};

}  // namespace quorlin
