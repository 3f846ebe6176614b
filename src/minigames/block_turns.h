// A picture puzzle of cells in a grid, where each button turns the pictures of one block of 2 x 2
// cells a quarter round: the cells are the clips `q1` .. `q<n>` of the puzzle clip, numbered row
// by row, each showing a plain (frame 1) or marked (frame 2) picture; button `n<k>` turns the
// block whose top-left cell is the k-th block corner, counted row by row. Blocks with their corner
// in an odd column turn one way, in an even column the other. The puzzle is solved once every
// goal cell is marked. It is laid out afresh at every set-up; nothing of it is saved.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

namespace block_rules {

// The four cells button k turns, in the order the pictures move: the picture of entry i goes to
// entry i + 1, the last one's to the first.
std::array<int, 4> cycle(int columns, int button);
// The pictures after button k's turn (entry c - 1 for cell c).
std::vector<int> turned(const std::vector<int>& frames, int columns, int button);

}  // namespace block_rules

class BlockTurns {
 public:
  struct Setup {
    int columns, rows;
    std::vector<int> marked;  // the cells marked at the start
    std::vector<int> goal;    // the cells that must be marked
  };
  BlockTurns(Vgamecontainer& level, Setup setup) : level_(level), setup_(std::move(setup)) {}

  // Lays the cells of `puzzle` out, arms its buttons; `solved` runs 150 ms after the goal is met.
  void start(const MovieClipPtr& puzzle, std::function<void()> solved);
  // A press on button k.
  void turn(int k);
  std::vector<int> frames() const;
  int buttons() const { return (setup_.columns - 1) * (setup_.rows - 1); }

 private:
  MovieClipPtr part(const std::string& name) const;
  void turnEnd();
  Vgamecontainer& level_;
  Setup setup_;
  std::weak_ptr<MovieClip> puzzle_;
  std::function<void()> solved_;
  std::vector<std::pair<double, double>> home_;
  int turning_ = 0, tweensDone_ = 0;
};

}  // namespace quorlin
