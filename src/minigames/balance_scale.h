// The balance-scale weights puzzle, a mini-game a level carries as a member made from its
// layout. Left weights of given values are weighed one at a time against any set of right
// weights: a left weight dragged onto the left pan lies in it (one at a time), right weights
// dragged onto the right pan add up. When the right side equals the left weight the weighing is
// balanced: the left weight is used up and the right pan empties again. Every left weight
// balanced once solves the puzzle. `BalanceScaleRules` is the weighing as rules;
// `BalanceScale` runs them on the clips of the scale's group: the weights `a<k>` (left) and
// `b<k>` (right), the pans `c` and `b` with a picture `h<k>` of each weight lying in them, the
// zones `v1`..`v4` that send a dragged weight home, and the button `retry`, which empties the
// right pan. The pans sink by the layout's heights. Where the art has them, the pans' text fields
// `total` say what lies in each pan and how the right side weighs against the left, and the
// group's `weighed` says which left weights are balanced so far. Nothing of the scale is saved.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

struct BalanceScaleLayout {
  std::string group;                 // the scale's group on the stage clip
  std::vector<int> left;             // entry k - 1: left weight k's value
  std::vector<int> right;            // entry k - 1: right weight k's value
  std::vector<double> leftHeight;    // entry k - 1: the left pan's height with left weight k
  std::vector<double> balanced;      // entry k - 1: the right pan's height when k is balanced
  std::vector<double> sink;          // entry k - 1: the right pan's drop per heavier update
  double rightStart = 0;             // the right pan's height when empty
};

class BalanceScaleRules {
 public:
  explicit BalanceScaleRules(BalanceScaleLayout layout);

  enum class Weighing { NoLeft, Lighter, Heavier, Balanced };
  // Every weight back in its place, nothing weighed.
  void restart();
  // Left weight k onto the left pan: refused (false) when a left weight lies there already or k
  // is used up. Right weight k onto the right pan: refused when it lies there already.
  bool dropLeft(int k);
  bool dropRight(int k);
  // The weighing of what lies in the pans; a balanced one uses the left weight up, counts it and
  // empties both pans.
  Weighing weigh();
  // The right pan emptied; a left weight lying in the left pan goes back to its place.
  void retry();

  int inLeft() const { return inLeft_; }  // the left weight in the pan, 0 none
  bool inRight(int k) const { return inRight_.at(static_cast<std::size_t>(k - 1)); }
  bool used(int k) const { return used_.at(static_cast<std::size_t>(k - 1)); }
  int rightSum() const;
  int balancedCount() const { return balanced_; }
  bool solved() const { return balanced_ == static_cast<int>(layout_.left.size()); }
  const BalanceScaleLayout& layout() const { return layout_; }

 private:
  BalanceScaleLayout layout_;
  int inLeft_ = 0;
  std::vector<bool> inRight_, used_;
  int balanced_ = 0;
};

class BalanceScale {
 public:
  // `solved` runs once, at the weighing that balances the last left weight.
  BalanceScale(Vgamecontainer& level, BalanceScaleLayout layout, std::function<void()> solved);
  BalanceScale(const BalanceScale&) = delete;
  BalanceScale& operator=(const BalanceScale&) = delete;

  // The set-up and the restart (`imgrot`): every weight shown and armed, the pans empty.
  void setUp();
  // Ends the scale: no weight takes a press any more.
  void disarm();
  // A press on a weight (`numberpuz1ff`, `side` 'a' left or 'b' right), its drag and its release.
  void press(char side, int k);
  void release();
  void retry();
  const BalanceScaleRules& rules() const { return rules_; }

 private:
  MovieClipPtr part(const std::string& name) const;
  void showPans();
  void showReadouts();
  void settle(BalanceScaleRules::Weighing w, int left);
  // The right weights shown and armed, or hidden and disarmed.
  void armRight(bool on);
  void endDrag();

  Vgamecontainer& level_;
  BalanceScaleRules rules_;
  std::function<void()> solved_;
  MovieClipPtr dragged_;
  char draggedSide_ = 0;
  int draggedK_ = 0;
  double homeX_ = 0, homeY_ = 0;
  bool done_ = false;
};

}  // namespace quorlin
