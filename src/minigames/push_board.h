// The push board on its puzzle screen "zoom53", a mini-game a level carries as a member made from
// its layout: the scene's entry, the set-up of the board clip `puz59` (cells `i1` .. `i36`, push
// buttons `n1` .. `n4`), a press with its push, the turn of the middle block as four tweens, the
// goal test and the follow-up of a solve or a skip. It owns the board's state while the screen is
// up: the pressed button, the cells of the three pieces, the cells' home positions and the two
// board copies. The frames the cells show are the board; nothing of it is saved, so every entry
// starts afresh.
#pragma once

#include <array>

#include "level_engine/puzzle_game.h"
#include "minigames/board_rules.h"

namespace quorlin {

class Vgamecontainer;

class PushBoard final : public PuzzleGame {
 public:
  // Registers the scene's handler "zoom53Handler" and the board with the level; a handler of
  // the same name that the level adds later takes the place of the board's.
  PushBoard(Vgamecontainer& level, board::Layout layout);
  PushBoard(const PushBoard&) = delete;
  PushBoard& operator=(const PushBoard&) = delete;

  // The scene's entry: the puzzle screen set up and the board laid out.
  void zoom53Handler();
  // Lays out the start layout, records the cells' home positions and arms the push buttons.
  void board();
  // A press on push button k (1 to 4).
  void cnn(int k);
  // The turn of the middle block and its end, then the goal test.
  void movefun2();
  void n1end2();
  void finalcheck53();
  // The follow-up, solved or skipped: its counter, a progress step, its room and, after the
  // wait, its item window.
  void followUp(double windowWaitMs);

  // The puzzle HUD's questions while the board shows: its rule card (its own frame per mode,
  // its text left-aligned in hard mode), its exit room and a skip, which ends as a solve does.
  std::string scene() const override { return "zoom53"; }
  RuleText ruleText() const override;
  std::string exitRoom() const override { return layout_.room; }
  void skipped() override { followUp(layout_.skipWindowWaitMs); }

  // The cells of pieces 1, 2 and 3 after the last turn.
  int st1() const { return st1_; }
  int st2() const { return st2_; }
  int st3() const { return st3_; }
  // The cells' home heights (entry c for cell c).
  const std::array<double, board::kCells + 1>& PosArry1() const { return PosArry1_; }

 private:
  Vgamecontainer& level_;
  const board::Layout layout_;
  int ssw_ = 0, st1_ = 0, st2_ = 0, st3_ = 0;
  std::array<double, board::kCells + 1> PosArrx1_{}, PosArry1_{};
  board::Cells pressSnapshot_{}, turnCopy_{};
};

}  // namespace quorlin
