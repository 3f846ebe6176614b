// A grid puzzle of tiles in rows and columns, where each button shifts one row or column
// cyclically by one place: the pictures move one place along the line and the last comes back in
// at the first. It is played in stages: each stage lays the grid out from its own start pictures
// and is met once every cell of its goal shows its goal picture; meeting a stage's goal lays out
// the next stage, and meeting the last stage's goal solves the puzzle.
//
// The clips: the tiles `q1` .. `q<n>` of the puzzle clip, numbered row by row, a tile's frame
// its picture; the shift buttons `n1` .. `n<lines>`, on frame 2 while their shift runs; and a
// stage card `stage` whose frame is the stage shown. Nothing of it is saved.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

namespace shift_rules {

// Shifts `line` (tile numbers, 1-based, in line order) of the pictures (entry k - 1 for tile k).
void shift(std::vector<int>& pictures, const std::vector<int>& line);
// Whether every tile of `cells` shows `picture`.
bool met(const std::vector<int>& pictures, const std::vector<int>& cells, int picture);
// The fewest shifts from `pictures` until every tile of `cells` shows `picture`; -1 when none
// reach it. Only where the tiles of that picture stand matters, so at most 64 tiles.
int fewestShifts(const std::vector<int>& pictures, const std::vector<std::vector<int>>& lines,
                 const std::vector<int>& cells, int picture);

}  // namespace shift_rules

class LineShift {
 public:
  struct Stage {
    std::vector<int> start;  // entry k - 1 for tile k
    std::vector<int> cells;  // the goal's tiles
    int picture;             // the picture they must all show
  };
  struct Setup {
    std::vector<std::vector<int>> lines;  // button k shifts line k - 1
    std::vector<Stage> stages;
    std::string shiftSound;
    double shiftSeconds;
  };
  LineShift(Vgamecontainer& level, Setup setup) : level_(level), setup_(std::move(setup)) {}

  // Lays the first stage out on `puzzle`; `solved` runs as soon as a shift meets the last stage's goal.
  void start(const MovieClipPtr& puzzle, std::function<void()> solved);
  // A press on shift button k.
  void press(int k);
  int stage() const { return stage_; }
  const std::vector<int>& pictures() const { return pictures_; }

 private:
  MovieClipPtr at(const std::string& name) const;
  void layOut();
  void shiftEnd();
  Vgamecontainer& level_;
  Setup setup_;
  std::weak_ptr<MovieClip> puzzle_;
  std::function<void()> solved_;
  std::vector<int> pictures_;
  std::vector<std::pair<double, double>> home_;
  int stage_ = 0, shifting_ = 0, glidesDone_ = 0;
};

}  // namespace quorlin
