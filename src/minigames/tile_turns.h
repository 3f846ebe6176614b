// A picture puzzle of tiles that turn and swap: a tap on a tile turns it a quarter turn
// clockwise, and each swap button exchanges the pictures of one fixed pair of tiles, their turns
// included. It is solved once every tile shows its goal picture at its goal turn. A clue sheet
// slides into view on a tap, stays a moment and slides back.
//
// The clips: the tiles `q1` .. `q<n>` of the puzzle clip (a tile's frame is its picture, its
// rotation its turn: 0, 90, 180 or -90; a part `pic` of a tile, drawn about its middle, is
// turned back so it stands upright once the tile rests), the swap buttons `s1` .. `s<pairs>`, and the clue sheet
// `sheet`. Nothing of it is saved.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

namespace turn_rules {

struct Tile {
  int picture;
  int rotation;  // 0, 90, 180 or -90
  bool operator==(const Tile&) const = default;
};
// Tile k turned a quarter turn clockwise (1-based).
void turn(std::vector<Tile>& tiles, int k);
// The two tiles of a pair exchange picture and turn.
void swap(std::vector<Tile>& tiles, std::pair<int, int> pair);
bool solved(const std::vector<Tile>& tiles, const std::vector<Tile>& goal);
// A sequence of presses that takes `tiles` to `goal`, where the pairs join every tile (as a
// tree): a press is a swap button (1-based) or, written negative, a tap on tile -press. Empty
// when the pictures cannot be brought to the goal by the pairs.
std::vector<int> solution(std::vector<Tile> tiles, const std::vector<Tile>& goal,
                          const std::vector<std::pair<int, int>>& pairs);

}  // namespace turn_rules

class TileTurns {
 public:
  struct Sheet {
    double outX, backX;  // where it slides to, and where it rests
    double slideSeconds, holdMs;
  };
  struct Setup {
    std::vector<turn_rules::Tile> start, goal;  // entry k - 1 for tile k
    std::vector<std::pair<int, int>> pairs;     // button k swaps pair k - 1
    std::string turnSound, swapSound, sheetSound;
    double turnSeconds, swapSeconds;
    Sheet sheet;
  };
  TileTurns(Vgamecontainer& level, Setup setup) : level_(level), setup_(std::move(setup)) {}

  // Lays the tiles of `puzzle` out from the start; `solved` runs once they all match the goal.
  void start(const MovieClipPtr& puzzle, std::function<void()> solved);
  void turn(int k);
  void swap(int button);
  void showSheet();
  const std::vector<turn_rules::Tile>& tiles() const { return tiles_; }

 private:
  MovieClipPtr at(const std::string& name) const;
  void show(int k);
  void check();
  void swapEnd();
  Vgamecontainer& level_;
  Setup setup_;
  std::weak_ptr<MovieClip> puzzle_;
  std::function<void()> solved_;
  std::vector<turn_rules::Tile> tiles_;
  std::vector<std::pair<double, double>> home_;
  int swapping_ = 0, glidesDone_ = 0;
};

}  // namespace quorlin
