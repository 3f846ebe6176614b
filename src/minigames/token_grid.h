// The rules of a token grid, apart from any clip: a square board of cells, some holding tokens
// (frames below `free`), the rest free. A first tap on a token chooses it and lights its free
// orthogonal neighbours (frame `lit`); a second tap on a lit cell moves the token there; any
// other tap clears the choice and the lit cells. Solved when each goal cell shows its token.
#pragma once

#include <map>
#include <vector>

namespace quorlin::minigames {

class TokenGrid {
 public:
  enum class Tap { Chosen, Moved, Cleared };

  // A side by side board; cell n (1-based, row by row) starts on `start[n - 1]`; `goal` maps a
  // cell to the token frame it must show.
  TokenGrid(int side, std::vector<int> start, std::map<int, int> goal, int freeFrame, int litFrame);

  Tap tap(int cell);
  int frame(int cell) const;
  int chosen() const { return chosen_; }
  // The orthogonal neighbours of a cell on the board.
  std::vector<int> neighbours(int cell) const;
  bool solved() const;
  // The fewest moves from the current layout to the goal (-1 when it cannot be reached).
  int shortestSolution() const;

 private:
  void clearLit();
  int side_;
  std::vector<int> cells_;
  std::map<int, int> goal_;
  int free_, lit_;
  int chosen_ = 0;
};

}  // namespace quorlin::minigames
