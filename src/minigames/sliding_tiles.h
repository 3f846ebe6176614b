// Sliding tiles on a small board inside a panel, played by selection: a tap (a press and its
// release on the same cell) on a piece selects it (it glows), a tap on the empty cell moves the
// selected piece there when the two are linked, and drops the selection when they are not. A move
// lights the empty cell too, glides both tiles to the link's waypoint (a link with none goes
// straight on), then settles them, and the two cells exchange their pictures; the moved piece
// stays selected, so a further tap on a linked empty cell moves it on. Both cells of a move keep
// their glow until another piece is selected or the selection is dropped. The rules are those of
// `minigames::NodeSlide`: the board's cells, links, start, goal and empty frame are the level's
// data.
//
// The clips: the cells `q1` .. `q<n>` of the board (a cell's frame is its picture, the empty
// frame the empty cell) and the waypoint clips the level names, of which only the positions are
// used. Nothing of it is saved.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "minigames/node_slide.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

class SlidingTiles {
 public:
  struct Setup {
    std::vector<int> start;               // entry k - 1 for cell k
    std::vector<std::vector<int>> links;  // where the piece of cell k may move
    std::vector<int> goal;                // 0: not tested
    int emptyFrame;
    // The waypoint clip of a move from cell `from` into the empty cell `to` ("" none).
    std::function<std::string(int from, int to)> waypoint;
    std::string tapSound, moveSound;  // "" none
    double glideSeconds, settleSeconds;
  };
  SlidingTiles(Vgamecontainer& level, Setup setup) : level_(level), setup_(std::move(setup)) {}

  // Lays the board out from the start, selection empty; `solved` runs after the move that meets
  // the goal.
  void start(const MovieClipPtr& board, std::function<void()> solved);
  // A tap on cell k.
  void tap(int k);
  const std::vector<int>& frames() const { return rules_.frames(); }
  int selected() const { return selected_; }

 private:
  MovieClipPtr cell(int k) const;
  void clearGlows();
  void exchange(int from, int to);
  void settled(int from, int to);
  Vgamecontainer& level_;
  Setup setup_;
  minigames::NodeSlide rules_{{}, {}, {}, 0};
  std::weak_ptr<MovieClip> board_;
  std::function<void()> solved_;
  std::vector<std::pair<double, double>> home_;
  int selected_ = 0, glidesDone_ = 0;
  bool moving_ = false;
};

}  // namespace quorlin
