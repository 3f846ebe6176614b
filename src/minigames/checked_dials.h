// The rules of a dial board with a check button, apart from any clip: a row of dials (DialRow)
// turned one state at a time; once the dials have shown the answer, a right flag is set and stays
// set until the next restart, even when dials are turned afterwards. A check with the flag set
// opens the board; a check without it restarts the board. A level gives the states, the start
// and the answer as data.
#pragma once

#include <vector>

#include "minigames/dial_row.h"

namespace quorlin::minigames {

class CheckedDials {
 public:
  CheckedDials(int states, std::vector<int> start, std::vector<int> answer);

  // Every dial back at its start, the flag cleared.
  void restart();
  // Turns dial d one state on; false for a dial the board lacks.
  bool turn(int d);
  // The check: true when the flag is set; otherwise the board restarts and false.
  bool check();
  bool right() const { return right_; }
  int dial(int d) const { return row_.dial(d); }

 private:
  int states_;
  std::vector<int> start_, answer_;
  DialRow row_;
  bool right_ = false;
};

}  // namespace quorlin::minigames
