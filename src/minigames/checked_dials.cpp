// Dial board with a check button.
#include "minigames/checked_dials.h"

#include <utility>

namespace quorlin::minigames {

// Keeps a DialRow and a flag that turn sets when the row matches the answer and restart clears.
// The row copies start_ and answer_, so it must be declared after them.
CheckedDials::CheckedDials(int states, std::vector<int> start, std::vector<int> answer)
    : states_(states), start_(std::move(start)), answer_(std::move(answer)), row_(states_, start_, answer_) {}

void CheckedDials::restart() {
  row_ = DialRow(states_, start_, answer_);
  right_ = false;
}

bool CheckedDials::turn(int d) {
  if (!row_.step(d)) return false;
  if (row_.open()) right_ = true;
  return true;
}

bool CheckedDials::check() {
  if (right_) return true;
  restart();
  return false;
}

}  // namespace quorlin::minigames
