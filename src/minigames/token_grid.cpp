// Token grid rules.
#include "minigames/token_grid.h"

#include <deque>
#include <set>
#include <utility>

namespace quorlin::minigames {

// Holds a square board as one frame number per cell, row by row, with cells numbered from 1. A
// first tap on a token lights the free cells beside it, and the next tap either moves it to a lit
// cell or drops the choice. Cells are lit only while a token is chosen, so both lit and free cells
// count as empty. A start list that is too short is filled with free cells, and one that is too
// long is cut.
TokenGrid::TokenGrid(int side, std::vector<int> start, std::map<int, int> goal, int freeFrame, int litFrame)
    : side_(side), cells_(std::move(start)), goal_(std::move(goal)), free_(freeFrame), lit_(litFrame) {
  cells_.resize(static_cast<std::size_t>(side_ * side_), free_);
}

int TokenGrid::frame(int cell) const {
  return cell >= 1 && cell <= static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(cell - 1)] : 0;
}

std::vector<int> TokenGrid::neighbours(int cell) const {
  const int row = (cell - 1) / side_, col = (cell - 1) % side_;
  std::vector<int> out;
  // On a board of side 4, cell 5 has row 1 and column 0, so its neighbours are 1, 9 and 6.
  if (row > 0) out.push_back(cell - side_);
  if (row < side_ - 1) out.push_back(cell + side_);
  if (col > 0) out.push_back(cell - 1);
  if (col < side_ - 1) out.push_back(cell + 1);
  return out;
}

void TokenGrid::clearLit() {
  for (int& f : cells_)
    if (f == lit_) f = free_;
}

TokenGrid::Tap TokenGrid::tap(int cell) {
  const int f = frame(cell);
  if (chosen_ == 0 && f != 0 && f != free_ && f != lit_) {
    chosen_ = cell;
    for (int n : neighbours(cell))
      if (frame(n) == free_) cells_[static_cast<std::size_t>(n - 1)] = lit_;
    return Tap::Chosen;
  }
  const int from = std::exchange(chosen_, 0);
  // The tapped cell's frame was read into f beforehand, since after this call a lit cell reads as
  // free.
  clearLit();
  // With a token chosen, a tap on another token also ends here: it drops the choice and does not
  // pick the new token.
  if (from == 0 || f != lit_) return Tap::Cleared;
  cells_[static_cast<std::size_t>(cell - 1)] = cells_[static_cast<std::size_t>(from - 1)];
  cells_[static_cast<std::size_t>(from - 1)] = free_;
  return Tap::Moved;
}

bool TokenGrid::solved() const {
  for (const auto& [cell, token] : goal_)
    if (frame(cell) != token) return false;
  return true;
}

// Searches breadth first, so the first solved layout taken from the queue has the fewest moves. It
// counts moves, each of which takes two taps, gives 0 for a solved board and -1 when no reachable
// layout meets the goal.
int TokenGrid::shortestSolution() const {
  // A layout is the cell of each token, in the order the tokens lie on the board now.
  std::vector<int> frames, cells;
  for (int c = 1; c <= static_cast<int>(cells_.size()); ++c)
    if (frame(c) != free_ && frame(c) != lit_) {
      frames.push_back(frame(c));
      cells.push_back(c);
    }
  auto solvedAt = [&](const std::vector<int>& at) {
    for (const auto& [cell, token] : goal_) {
      bool found = false;
      for (std::size_t t = 0; t < at.size(); ++t) found = found || (at[t] == cell && frames[t] == token);
      if (!found) return false;
    }
    return true;
  };
  auto taken = [](const std::vector<int>& at, int cell) {
    for (int c : at)
      if (c == cell) return true;
    return false;
  };
  std::set<std::vector<int>> seen{cells};
  std::deque<std::pair<std::vector<int>, int>> open{{cells, 0}};
  while (!open.empty()) {
    auto [at, depth] = std::move(open.front());
    open.pop_front();
    if (solvedAt(at)) return depth;
    for (std::size_t t = 0; t < at.size(); ++t)
      for (int n : neighbours(at[t])) {
        if (taken(at, n)) continue;
        std::vector<int> next = at;
        next[t] = n;
        if (seen.insert(next).second) open.emplace_back(std::move(next), depth + 1);
      }
  }
  return -1;
}

}  // namespace quorlin::minigames
