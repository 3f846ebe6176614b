// Lamp board rules.
#include "minigames/lamp_board.h"

#include <utility>

namespace quorlin::minigames {

// Keeps each lamp's frame as a number from 1 and applies presses and resets to those numbers,
// leaving a caller to draw them and ask whether the target is met. A start whose size differs from
// the target's is replaced by all lamps on 1.
LampBoard::LampBoard(int lampFrames, std::vector<std::vector<int>> buttons, std::vector<std::vector<int>> rows,
                     std::vector<int> target, std::vector<int> start)
    : frames_(lampFrames < 1 ? 1 : lampFrames),
      buttons_(std::move(buttons)),
      rows_(std::move(rows)),
      target_(std::move(target)),
      lamps_(start.size() == target_.size() ? std::move(start) : std::vector<int>(target_.size(), 1)) {}

int LampBoard::lamp(int l) const { return l >= 1 && l <= lamps() ? lamps_[static_cast<std::size_t>(l - 1)] : 0; }

bool LampBoard::press(int b) {
  if (b < 1 || b > static_cast<int>(buttons_.size())) return false;
  for (int l : buttons_[static_cast<std::size_t>(b - 1)])
    if (l >= 1 && l <= lamps()) {
      int& f = lamps_[static_cast<std::size_t>(l - 1)];
      // With 3 frames a lamp runs 1, 2, 3, 1. A lamp listed twice for one button steps twice.
      f = f >= frames_ ? 1 : f + 1;
    }
  return true;
}

bool LampBoard::reset(int r) {
  if (r < 1 || r > static_cast<int>(rows_.size())) return false;
  for (int l : rows_[static_cast<std::size_t>(r - 1)])
    if (l >= 1 && l <= lamps()) lamps_[static_cast<std::size_t>(l - 1)] = 1;
  return true;
}

bool LampBoard::solved() const { return lamps_ == target_; }

}  // namespace quorlin::minigames
