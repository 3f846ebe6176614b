// The rules of a sliding-node puzzle, apart from any clip: nodes joined by links, each showing a
// piece (a frame) or the one empty frame; a tapped piece slides into the empty node when the empty
// node is among the tapped node's links. Links may run one way only (a node's list names the
// nodes its piece may slide into). The goal gives the frame each tested node must show; nodes the
// goal leaves at 0 are not tested. A level gives its nodes, links, start and goal as data.
#pragma once

#include <vector>

namespace quorlin::minigames {

class NodeSlide {
 public:
  // Node k (1 to n) starts on `start[k - 1]`; `links[k - 1]` lists where its piece may slide;
  // `goal[k - 1]` is the frame it must show (0: any).
  NodeSlide(std::vector<int> start, std::vector<std::vector<int>> links, std::vector<int> goal, int emptyFrame);

  // The frame node k shows; 0 for a number outside the puzzle.
  int frame(int k) const;
  int empty() const;
  // Whether the piece on node k may slide now.
  bool canMove(int k) const;
  // Slides the piece on node k into the empty node; false (nothing changed) when it may not.
  bool move(int k);
  bool solved() const;
  int size() const { return static_cast<int>(frames_.size()); }
  const std::vector<int>& frames() const { return frames_; }
  // The fewest moves from the current layout to the goal (-1 when it cannot be reached), and the
  // nodes tapped in one such solution, in order (empty when none).
  int shortestSolution() const;
  std::vector<int> solution() const;

 private:
  std::vector<int> frames_;
  std::vector<std::vector<int>> links_;
  std::vector<int> goal_;
  int emptyFrame_;
};

}  // namespace quorlin::minigames
