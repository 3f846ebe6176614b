// The rules of a row of dials, apart from any clip: each dial shows a frame from 1 to `frames`,
// a press steps it one frame on (from the last frame back to the first), and the row opens when
// every dial shows its answer frame. A level gives the frames, start and answer as data.
#pragma once

#include <vector>

namespace quorlin::minigames {

class DialRow {
 public:
  DialRow(int frames, std::vector<int> start, std::vector<int> answer);

  // Steps dial d (1-based); false for a dial the row lacks.
  bool step(int d);
  int dial(int d) const;
  bool open() const { return dials_ == answer_; }
  // Presses of each dial from the current frames to the answer.
  int pressesToOpen() const;

 private:
  int frames_;
  std::vector<int> dials_, answer_;
};

}  // namespace quorlin::minigames
