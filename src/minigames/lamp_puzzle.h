// The lamp puzzle on its clips, a mini-game a level carries as a member made from its layout: the
// lamps `a1` .. `a<n>` of a puzzle clip show their frames, the pair buttons `n1` .. `n<b>` step
// the lamps the layout names (each showing its pressed look for 100 ms), and the row resets `r1`,
// `r2`, ... turn their rows off. The rules are `LampBoard`'s. After every pair-button press the
// target is tested and, when every lamp shows its target frame, `solved` runs; a reset never
// tests it. Nothing of the puzzle is saved: every set-up starts with all lamps off.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/lamp_board.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

struct LampLayout {
  int lampFrames;
  std::vector<std::vector<int>> buttons, rows;  // the lamps each pair button steps, each reset turns off
  std::vector<int> target;                      // entry l - 1: lamp l's target frame
  std::vector<int> buttonStart;                 // entry b - 1: the frame button b starts on
  std::string pressSound, resetSound;           // level effects
};

class LampPuzzle {
 public:
  LampPuzzle(Vgamecontainer& level, LampLayout layout) : level_(level), layout_(std::move(layout)) {}
  LampPuzzle(const LampPuzzle&) = delete;
  LampPuzzle& operator=(const LampPuzzle&) = delete;

  // The set-up on the puzzle clip: every lamp off, the buttons on their start frames and armed.
  void setUp(const MovieClipPtr& puzzle, std::function<void()> solved);
  // A press on pair button b, and on reset r.
  void press(int button);
  void reset(int row);
  const minigames::LampBoard& board() const { return board_; }

 private:
  void showLamps();
  Vgamecontainer& level_;
  LampLayout layout_;
  minigames::LampBoard board_{1, {}, {}, {}};
  std::weak_ptr<MovieClip> puzzle_;
  std::function<void()> solved_;
};

}  // namespace quorlin
