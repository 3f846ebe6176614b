// The colour sliding puzzle, a mini-game a level carries as a member made from its layout: the
// cells `a1`..`a<n>` of a board clip each show a colour (frames 1 to 4) or nothing (frame 5).
// The player picks a coloured cell and presses one of the direction buttons `h1`..`h4`; the
// piece slides one cell every 300 ms for as long as the next cell that way is empty. The puzzle
// is solved once every goal cell shows its colour. Where the cells lie is the layout's: each
// cell has a place (row, column) in a grid, and the neighbour of a cell in a direction is the
// cell at the next place that way (none past the grid or at a place without a cell).
// `ColourSlideRules` is the board as rules; `ColourSlide` runs them on the clips. Nothing of the
// board is saved: every set-up starts from the start layout.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

struct ColourSlideLayout {
  std::string board;                        // the board clip on the stage clip
  std::vector<std::pair<int, int>> places;  // entry c - 1: cell c's row and column
  std::vector<int> start;                   // entry c - 1: cell c's colour at the start, 0 empty
  std::vector<int> goal;                    // entry c - 1: the colour cell c must show, 0 any
};

class ColourSlideRules {
 public:
  static constexpr int kEmptyFrame = 5;
  // The directions of the buttons h1 .. h4.
  enum Direction { Up = 1, Down = 2, Left = 3, Right = 4 };

  explicit ColourSlideRules(ColourSlideLayout layout);
  void reset();
  // The cell next to `cell` in direction `d`; 0 none.
  int neighbour(int cell, int d) const;
  // One slide step of the piece on `cell`: the empty cell it moves to, or nullopt when the next
  // cell that way is taken or missing (or `cell` is empty).
  std::optional<int> step(int cell, int d);
  // The whole slide: the cell the piece comes to rest on (`cell` itself when it cannot move).
  int slide(int cell, int d);
  int colour(int cell) const { return colours_.at(static_cast<std::size_t>(cell - 1)); }
  int cells() const { return static_cast<int>(colours_.size()); }
  bool solved() const;
  const std::vector<int>& colours() const { return colours_; }
  const ColourSlideLayout& layout() const { return layout_; }

 private:
  ColourSlideLayout layout_;
  std::vector<int> colours_;
};

class ColourSlide {
 public:
  // `solved` runs at the goal test that finds the goal met.
  ColourSlide(Vgamecontainer& level, ColourSlideLayout layout, std::function<void()> solved);
  ColourSlide(const ColourSlide&) = delete;
  ColourSlide& operator=(const ColourSlide&) = delete;

  // The set-up and restart (`puz49_fun`): the start layout, nothing selected, the cells armed.
  void setUp();
  // A press on cell c (`strfun`) and on direction button d (`navfun`).
  void pick(int c);
  void push(int d);
  int selected() const { return selected_; }
  const ColourSlideRules& rules() const { return rules_; }

 private:
  MovieClipPtr cell(int c) const;
  MovieClipPtr board() const;
  void glow(int c);
  void moveOn(int d);

  Vgamecontainer& level_;
  ColourSlideRules rules_;
  std::function<void()> solved_;
  int selected_ = 0;
  bool moving_ = false;
  // Each set-up starts a new round; a slide step of an earlier round does nothing.
  int round_ = 0;
};

}  // namespace quorlin
