// A token grid on its clips (`TokenGrid`'s rules): the cells `q1` .. `q<n>` of a puzzle clip show
// their tokens, free and lit cells as frames. A tap on a token lights its free neighbours; a tap
// on a lit cell slides the token there (the two clips glide to each other's places over 0.5 s
// with input off, then jump home with their frames exchanged); any other tap clears the choice.
// After every slide the goal is tested and, once it holds, `solved` runs. Nothing of the layout
// is saved: every set-up starts from the start layout with nothing chosen.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "minigames/token_grid.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

struct TokenGridLayout {
  int side;
  std::vector<int> start;  // entry n - 1: cell n's frame
  std::map<int, int> goal;
  int freeFrame, litFrame;
  std::string tapSound, slideSound;
};

class TokenGridScreen {
 public:
  TokenGridScreen(Vgamecontainer& level, TokenGridLayout layout) : level_(level), layout_(std::move(layout)) {}
  TokenGridScreen(const TokenGridScreen&) = delete;
  TokenGridScreen& operator=(const TokenGridScreen&) = delete;

  void setUp(const MovieClipPtr& grid, std::function<void()> solved);
  // A tap on cell n.
  void press(int cell);
  const minigames::TokenGrid& rules() const { return rules_; }

 private:
  MovieClipPtr cell(int n) const;
  void showCells(int except1 = 0, int except2 = 0);
  void slideEnd();
  Vgamecontainer& level_;
  TokenGridLayout layout_;
  minigames::TokenGrid rules_{1, {}, {}, 0, 0};
  std::weak_ptr<MovieClip> grid_;
  std::function<void()> solved_;
  std::vector<std::pair<double, double>> homes_;
  int from_ = 0, to_ = 0, moving_ = 0;
};

}  // namespace quorlin
