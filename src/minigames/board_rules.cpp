/*
 * Works out pushes, block turns and the goal test on plain arrays. `push` and `turn` each return a
 * new board and leave their input alone; `push` does not turn the block itself, so a caller
 * applies both in order. `push` takes its cell order from `lines`, and `solved` tests a board
 * against a layout's goal.
 */
#include "minigames/board_rules.h"

namespace quorlin::board {

std::array<std::array<int, kSide>, kSide> lines(int button) {
  std::array<std::array<int, kSide>, kSide> out{};
  for (int j = 0; j < kSide; ++j)
    for (int i = 0; i < kSide; ++i) {
      int c = 0;
      switch (button) {
        case Up: c = 1 + j + kSide * i; break;
        case Right: c = kSide * (j + 1) - i; break;
        case Down: c = kCells - kSide + 1 + j - kSide * i; break;
        case Left: c = kSide * j + 1 + i; break;
        default: break;
      }
      out[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = c;
    }
  return out;
}

Cells push(const Cells& cells, int button) {
  if (button < Up || button > Left) return cells;
  Cells out = cells;
  for (const auto& line : lines(button)) {
    // The first gap among the first five cells closes; the trailing cell is not looked at.
    std::size_t gap = 0;
    while (gap < kSide - 1 && at(cells, line[gap]) != kEmpty) ++gap;
    if (gap == kSide - 1) continue;
    // A line of 1, 4, 2, 4, 4, 3 has its gap at entry 1 and becomes 1, 2, 4, 4, 3, 4: one push
    // closes one gap.
    for (std::size_t q = gap; q < kSide - 1; ++q) at(out, line[q]) = at(cells, line[q + 1]);
    at(out, line[kSide - 1]) = kEmpty;
  }
  return out;
}

Cells turn(const Cells& cells) {
  Cells out = cells;
  for (std::size_t k = 0; k < kBlock.size(); ++k) at(out, kBlock[k]) = at(cells, kBlock[(k + 1) % kBlock.size()]);
  return out;
}

Layout standardLayout() {
  Layout layout;
  layout.start.fill(kEmpty);
  at(layout.start, 18) = 1;
  at(layout.start, 24) = 2;
  at(layout.start, 30) = 3;
  layout.goal = {{7, 1}, {13, 3}, {19, 2}};
  return layout;
}

bool solved(const Cells& cells, const Layout& layout) {
  for (const auto& [cell, piece] : layout.goal)
    if (cell < 1 || cell > kCells || at(cells, cell) != piece) return false;
  // A layout without a goal never counts as solved.
  return !layout.goal.empty();
}

}  // namespace quorlin::board
