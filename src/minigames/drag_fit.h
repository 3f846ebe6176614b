// The drag-and-fit puzzle, a mini-game a level carries as a member: loose pieces `hit1` ..
// `hit<n>` of a puzzle clip are dragged onto their outlines `h1` .. `h<n>` (piece k belongs to
// outline k only). A grab plays the grab sound and the piece follows the pointer; a drag that
// touches one of the HUD's keep-out zones ends at once with the piece back at its start. At the
// release the pieces are tested in order and the first whose box overlaps its own outline's box
// fits: its outline turns opaque and the piece is hidden; the released piece goes back to its
// start either way. Once every piece is hidden `solved` runs. The fitted pieces live only in the
// pieces' visibility: every set-up starts with none fitted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

// The fit rule, apart from any clip.
class DragFitRules {
 public:
  explicit DragFitRules(int pieces) : fitted_(static_cast<std::size_t>(pieces), false) {}
  // A release: `overlapsOwn(k)` tells whether piece k's box overlaps outline k's; the first k
  // (1 upward) that does is fitted and returned, else 0.
  int drop(const std::function<bool(int)>& overlapsOwn);
  bool fitted(int k) const { return k >= 1 && k <= pieces() && fitted_[static_cast<std::size_t>(k - 1)]; }
  bool solved() const;
  int pieces() const { return static_cast<int>(fitted_.size()); }

 private:
  std::vector<bool> fitted_;
};

class DragFit {
 public:
  struct Sounds {
    std::string grab, fit;
  };
  DragFit(Vgamecontainer& level, int pieces, Sounds sounds)
      : level_(level), pieces_(pieces), sounds_(std::move(sounds)) {}
  DragFit(const DragFit&) = delete;
  DragFit& operator=(const DragFit&) = delete;

  void setUp(const MovieClipPtr& puzzle, std::function<void()> solved);
  // The grab of piece k, the check of every frame while it is dragged, and the release.
  void grab(int k);
  void dragCheck();
  void release();
  const DragFitRules& rules() const { return rules_; }

 private:
  MovieClipPtr piece(int k) const;
  void endDrag();
  Vgamecontainer& level_;
  int pieces_;
  Sounds sounds_;
  DragFitRules rules_{0};
  std::weak_ptr<MovieClip> puzzle_;
  std::function<void()> solved_;
  int dragged_ = 0, startX_ = 0, startY_ = 0;
};

}  // namespace quorlin
