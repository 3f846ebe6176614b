// A picture puzzle of tiles laid in a grid, where two presses swap the pictures of two tiles that
// are neighbours (a row above, below, left or right). The tiles are the clips `q1` .. `q<n>` (or
// the setup's prefix) of the puzzle clip, numbered row by row; a tile's frame is its picture.
// The puzzle is laid out from its start pictures at every set-up and solved once every tile
// shows its goal picture (two tiles may show the same picture). Nothing of it is saved: only the
// level's outcome of a solve.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/filters.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

namespace swap_rules {

// Whether tiles a and b (1-based, row by row in rows of `columns`) are neighbours.
bool neighbours(int columns, int count, int a, int b);
// Whether each tile shows its goal picture.
bool solved(const std::vector<int>& frames, const std::vector<int>& goal);

}  // namespace swap_rules

class NeighbourSwap {
 public:
  struct Setup {
    int columns;
    std::vector<int> start, goal;  // entry i - 1 for tile i
    std::string pressSound;        // a level effect at every press
    std::string swapSound;         // "" none
    double swapDelayMs;            // from the second press to the swap's start
    double solvedDelayMs;          // from the last swap to `solved`
    std::string tilePrefix = "q";  // tile k is the clip `<tilePrefix>k`
    // A part of the puzzle clip shown from the swap's start until input comes back, so that a
    // player sees why taps do nothing while the tiles glide ("" none).
    std::string movingSign = "";
    GlowFilter mark{0x00FFFF, 1, 20, 20, 2, 1, false, false};  // the mark of a chosen tile
    // A level effect at every second press, neighbour or not, before the swap is decided ("" none).
    std::string secondPressSound = "";
  };
  NeighbourSwap(Vgamecontainer& level, Setup setup) : level_(level), setup_(std::move(setup)) {}

  // Lays the tiles of `puzzle` out from their start pictures, arms them and clears the selection;
  // `solved` runs once they all show their goal.
  void start(const MovieClipPtr& puzzle, std::function<void()> solved);
  // A press on tile k.
  void press(int k);
  // The pictures the tiles show.
  std::vector<int> frames() const;

 private:
  MovieClipPtr tile(int k) const;
  void clearSelection();
  void showMoving(bool on);
  void swapEnd();
  Vgamecontainer& level_;
  Setup setup_;
  std::weak_ptr<MovieClip> puzzle_;
  std::function<void()> solved_;
  std::vector<std::pair<double, double>> home_;
  int first_ = 0, second_ = 0, tweensDone_ = 0;
};

}  // namespace quorlin
