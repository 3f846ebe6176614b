// Linked dial rules.
#include "minigames/linked_dials.h"

#include <utility>

namespace quorlin::minigames {

// Holds the dials as numbers apart from the start they came from, so a reset can restore them; a
// tap moves two dials in opposite directions and the goal test compares every dial with one state.
LinkedDials::LinkedDials(int states, std::vector<int> start, std::vector<int> links, int goal)
    : states_(states < 1 ? 1 : states), goal_(goal), start_(std::move(start)), links_(std::move(links)) {
  reset();
}

void LinkedDials::reset() { dials_ = start_; }

bool LinkedDials::tap(int k) {
  const int n = static_cast<int>(dials_.size());
  if (k < 1 || k > n) return false;
  const int linked = links_.at(static_cast<std::size_t>(k - 1));
  // A link outside the set moves only the tapped dial. A dial linked to itself steps back, then
  // on, and ends unchanged.
  if (linked >= 1 && linked <= n) {
    int& back = dials_[static_cast<std::size_t>(linked - 1)];
    back = back <= 1 ? states_ : back - 1;
  }
  int& on = dials_[static_cast<std::size_t>(k - 1)];
  on = on >= states_ ? 1 : on + 1;
  return true;
}

int LinkedDials::dial(int k) const {
  return k >= 1 && k <= static_cast<int>(dials_.size()) ? dials_[static_cast<std::size_t>(k - 1)] : 0;
}

bool LinkedDials::solved() const {
  for (int d : dials_)
    if (d != goal_) return false;
  return true;
}

}  // namespace quorlin::minigames
