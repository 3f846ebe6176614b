// The level end: the scene "cong" with the level-complete panel, the play time rated with stars
// and a score for the shell's level completion, and a fresh level (level_end.cpp).
#pragma once

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

class LevelEnd {
 public:
  // The par time of a level, in seconds.
  static constexpr int OverAllTime = 600;
  struct LevelResult {
    int stars;
    int score;
  };

  explicit LevelEnd(Vgamecontainer& level) : level_(level) {}

  // Stars and score of a play time in seconds against the par time.
  static LevelResult levelResult(int playSeconds);
  // The scene "cong": the level-complete panel, the result handed to the shell, a fresh level.
  void congHandler();
  double scoreValue = 0;
  MovieClipPtr mcGameCong;

 private:
  Vgamecontainer& level_;
};

}  // namespace quorlin
