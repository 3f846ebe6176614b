// The rules of a lamp board, apart from any clip: lamps that each step through their frames (the
// last frame back to the first), pair buttons that step the lamps they name, and row resets that
// put a row's lamps back on frame 1. Solved when every lamp shows its target frame. A level gives
// its buttons, rows and target as data.
#pragma once

#include <vector>

namespace quorlin::minigames {

class LampBoard {
 public:
  // `buttons[b - 1]` lists the lamps (1-based) button b steps; `rows[r - 1]` the lamps reset r
  // turns off; `target[l - 1]` the frame lamp l must show. Every lamp starts on frame 1, or on
  // `start[l - 1]` when a start is given.
  LampBoard(int lampFrames, std::vector<std::vector<int>> buttons, std::vector<std::vector<int>> rows,
            std::vector<int> target, std::vector<int> start = {});

  int lamp(int l) const;
  // Steps the lamps of button b; false for a button the board lacks.
  bool press(int b);
  // Puts the lamps of row r on frame 1; false for a row the board lacks.
  bool reset(int r);
  bool solved() const;
  // The lamps that button b steps (none for a button the board lacks).
  std::vector<int> stepped(int b) const {
    return b >= 1 && b <= static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(b - 1)] : std::vector<int>{};
  }
  int lamps() const { return static_cast<int>(lamps_.size()); }

 private:
  int frames_;
  std::vector<std::vector<int>> buttons_, rows_;
  std::vector<int> target_, lamps_;
};

}  // namespace quorlin::minigames
