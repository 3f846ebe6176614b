// The dial-and-lamps puzzle, a mini-game a level carries as a member made from its layout: a dial
// `r1` that two buttons `n1` (+step) and `n2` (-step) turn, tap spots `l<k>` that light lamps
// `s<k>` (frame 1 off, frame 2 lit) and decoy spots `j<k>` that only click. Each lamp lights when
// its spot is tapped while the dial stands at its angle and the lamps it needs are lit (and
// those it must not follow are not); when every lamp is lit the puzzle is solved.
// `DialLampsRules` is the dial and the lamp table as rules; `DialLamps` runs them on the clips:
// the 0.8 s turn with input held, the button's press look, and the solved step 150 ms after the
// last lamp. Where the puzzle clip has them, a text `dialtxt` shows the dial's angle in digits and
// a mark `nextmc` stands over the next lamp to light. Nothing is saved: every set-up starts with
// every lamp off.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

// One row of the lamp table: tapping spot `spot` at dial angle `angle` lights lamp `lamp` while
// every lamp of `need` is lit and no lamp of `notLit` is.
struct LampRow {
  int spot;
  int angle;
  std::vector<int> need;
  std::vector<int> notLit;
  int lamp;
};

struct DialLampsLayout {
  std::string clip;  // the puzzle clip on the stage clip
  int step;          // degrees per turn
  int lamps, spots, decoys;
  std::vector<LampRow> rows;
};

class DialLampsRules {
 public:
  explicit DialLampsRules(DialLampsLayout layout);

  // The angle `degrees` in the dial's range -180 to 180, where 180 and -180 are one position.
  static int normalised(int degrees);
  // Every lamp off; the dial at `angle`.
  void reset(int angle);
  // One turn by +step (`forward`) or -step.
  void turn(bool forward);
  int angle() const { return angle_; }
  // A tap on spot k: the lamp of the first row that matches lights (0: none matches).
  int tap(int spot);
  bool lit(int lamp) const { return lit_.at(static_cast<std::size_t>(lamp)); }
  bool solved() const;
  // The lamp of the first row not yet lit, which the player lights next (0: solved).
  int nextLamp() const;
  const DialLampsLayout& layout() const { return layout_; }

 private:
  DialLampsLayout layout_;
  int angle_ = 0;
  std::vector<bool> lit_;
};

class DialLamps {
 public:
  // `solved` runs 150 ms after the last lamp is lit.
  DialLamps(Vgamecontainer& level, DialLampsLayout layout, std::function<void()> solved);
  DialLamps(const DialLamps&) = delete;
  DialLamps& operator=(const DialLamps&) = delete;

  // The set-up (`imgrot`): every lamp off, the spots, decoys and buttons armed.
  void setUp();
  // A press on turn button k (1 forward, 2 back; `rot1m_fun`) and on spot k (`rot1m_fun1`).
  void turn(int k);
  void tap(int k);
  const DialLampsRules& rules() const { return rules_; }

 private:
  MovieClipPtr part(std::string_view name) const;
  void check();
  // The angle readout and the next lamp's mark.
  void showState();

  Vgamecontainer& level_;
  DialLampsRules rules_;
  std::function<void()> solved_;
  bool turning_ = false;
};

}  // namespace quorlin
