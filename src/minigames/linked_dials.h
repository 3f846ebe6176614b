// The rules of a set of linked dials, apart from any clip: each dial shows a state from 1 to
// `states`; a tap on dial k steps it one state on (the last state back to 1) and steps its linked
// dial one state back (state 1 to the last). Solved when every dial shows the goal state. A
// level gives the states, the start, the links and the goal as data.
#pragma once

#include <vector>

namespace quorlin::minigames {

class LinkedDials {
 public:
  // `links[k - 1]` is the dial that a tap on dial k moves back.
  LinkedDials(int states, std::vector<int> start, std::vector<int> links, int goal);

  void reset();
  // Taps dial k; false for a dial the set lacks.
  bool tap(int k);
  int dial(int k) const;
  bool solved() const;
  // The dial that a tap on dial k moves back (0 for a dial the set lacks).
  int link(int k) const { return k >= 1 && k <= static_cast<int>(links_.size()) ? links_[static_cast<std::size_t>(k - 1)] : 0; }

 private:
  int states_, goal_;
  std::vector<int> start_, links_, dials_;
};

}  // namespace quorlin::minigames
