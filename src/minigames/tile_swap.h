// The tile-swap puzzle, a mini-game a level carries as a member made from its layout: picture
// tiles `q1` .. `q<n>` of a puzzle clip stand on fixed places; the player taps a first tile and
// then a second one from the first one's partner list, and the two exchange their pictures (each
// tile glides to the other's place and back home with the other's picture). When every place
// shows its goal picture the puzzle is solved. `TileSwapRules` is the choice and the goal as
// rules; `TileSwap` runs them on the clips: the choosing marks, the input held from the second
// choice until after the swap (with the layout's moving sign shown meanwhile), and the solved
// step 150 ms after the solving swap. Nothing of the
// puzzle is saved: every set-up starts from the start pictures.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/filters.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

struct TileSwapLayout {
  std::string clip;                        // the puzzle clip on the stage clip
  std::vector<int> start;                  // entry k - 1: place k's start picture
  std::vector<int> goal;                   // entry k - 1: place k's goal picture
  std::vector<std::vector<int>> partners;  // entry k - 1: the places a first choice k may swap with
  // The tiles' names `<tilePrefix><k>`, the wait from the second choice to the glide, the wait
  // from the solving swap's end to `solved`, and the level effects of a press and of a swap
  // ("" none).
  std::string tilePrefix = "q";
  double swapWaitMs = 200;
  double solvedWaitMs = 150;
  std::string pressSound = "", swapSound = "";
  // A part of the puzzle clip shown from the second choice until input comes back, so that a
  // player sees why taps do nothing while the tiles glide ("" none).
  std::string movingSign = "";
  // The mark of a chosen tile.
  GlowFilter mark{0xFFFF00, 1, 12, 12, 3};
  // Whether a pressed tile is drawn above the other tiles (so that it glides over them).
  bool pressedOnTop = false;
  // The name the tiles' press handler is registered under.
  std::string pressHandler = "puz44_fun";
};

class TileSwapRules {
 public:
  explicit TileSwapRules(TileSwapLayout layout);

  enum class Choice { First, Refused, Swap };
  // Start pictures, nothing chosen.
  void reset();
  // A tap on place p: the first choice, a refused second one (the same place, or one not in the
  // first one's list), or a swap of the two, whose pictures are exchanged at once (the scene
  // shows it after the glide). After a second choice nothing is chosen.
  Choice choose(int place);
  // The chosen place (0: none), and the two places of the last swap.
  int first() const { return first_; }
  std::pair<int, int> lastSwap() const { return lastSwap_; }
  int picture(int place) const { return pictures_.at(static_cast<std::size_t>(place - 1)); }
  int places() const { return static_cast<int>(pictures_.size()); }
  bool solved() const { return pictures_ == layout_.goal; }
  const TileSwapLayout& layout() const { return layout_; }

 private:
  TileSwapLayout layout_;
  std::vector<int> pictures_;
  int first_ = 0;
  std::pair<int, int> lastSwap_{0, 0};
};

class TileSwap {
 public:
  // `solved` runs 150 ms after the solving swap.
  TileSwap(Vgamecontainer& level, TileSwapLayout layout, std::function<void()> solved);
  virtual ~TileSwap() = default;
  TileSwap(const TileSwap&) = delete;
  TileSwap& operator=(const TileSwap&) = delete;

  // The set-up (`funz421`): the start pictures, the tiles armed, their homes remembered.
  virtual void setUp();
  // A press on tile k (`puz44_fun`): the press sound, then a first choice marks its tile and a
  // second one ends the pair.
  void press(int k);
  const TileSwapRules& rules() const { return rules_; }

 protected:
  // Whether a press is taken now: not once solved, nor while tiles glide.
  virtual bool takesPresses() const;
  // The second choice of a pair, `from` then `k`, as the rules took it (refused, or the pictures
  // swapped): a refused pair loses its marks; a swapped one glides each tile to the other's place
  // and back home with the other's picture, input held meanwhile.
  virtual void secondChoice(int from, int k, TileSwapRules::Choice choice);
  MovieClipPtr tile(int k) const;

  Vgamecontainer& level_;
  TileSwapRules rules_;
  std::function<void()> solved_;
  std::vector<std::pair<double, double>> homes_;

 private:
  void mark(int k, bool on);
  void showMoving(bool on);
  void swapEnd();

  int moving_ = 0;
};

}  // namespace quorlin
