// Dial row rules.
#include "minigames/dial_row.h"

#include <utility>

namespace quorlin::minigames {

// Steps dials through frames 1 to frames_ and compares them with the answer; a count below 1 is
// raised to 1, so the remainder in pressesToOpen never divides by zero.
DialRow::DialRow(int frames, std::vector<int> start, std::vector<int> answer)
    : frames_(frames < 1 ? 1 : frames), dials_(std::move(start)), answer_(std::move(answer)) {}

bool DialRow::step(int d) {
  if (d < 1 || d > static_cast<int>(dials_.size())) return false;
  int& f = dials_[static_cast<std::size_t>(d - 1)];
  f = f >= frames_ ? 1 : f + 1;
  return true;
}

int DialRow::dial(int d) const {
  return d >= 1 && d <= static_cast<int>(dials_.size()) ? dials_[static_cast<std::size_t>(d - 1)] : 0;
}

int DialRow::pressesToOpen() const {
  int presses = 0;
  // With 5 frames, a dial at 4 and answer 2, (2 - 4 + 5) % 5 gives 3 presses: 5, 1, 2.
  for (std::size_t i = 0; i < dials_.size() && i < answer_.size(); ++i)
    presses += (answer_[i] - dials_[i] + frames_) % frames_;
  return presses;
}

}  // namespace quorlin::minigames
