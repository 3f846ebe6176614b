// The puzzle HUD of a puzzle screen, a cutscene's entry, the puzzle skip and the way out of a
// puzzle, and the mini-games a level carries on its puzzle screens (puzzle_hud.cpp).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level_engine/puzzle_game.h"
#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

class PuzzleHud {
 public:
  explicit PuzzleHud(Vgamecontainer& level) : level_(level) {}

  // A puzzle screen's entry: the scene recorded, the room to go back to, the text box hidden and
  // (with `resetPanel`) the rule panel closed, the close button armed, the game HUD hidden, and
  // the puzzle's hint charge id and rule page.
  void enterPuzzleScreen(const std::string& scene, const std::string& room, int chargeId, int textPage,
                         bool resetPanel = true);
  // A cutscene's entry: the scene recorded, its music, the room its back button leads to, the
  // task banner hidden and the overlay closed.
  void enterCutscene(const std::string& scene, const std::string& room);
  // Arms the puzzle HUD of a puzzle screen; the screen runs its set-up `setup` itself.
  void startpuzzz(int skipId, std::string setup);
  // A puzzle screen's whole entry: the screen entered as above; with a follow-up, entered while
  // `puzzle75a` is set (the level was left during the completion animation), the follow-up in
  // place of the puzzle, and the rule panel left as it is; else the puzzle HUD armed with the
  // skip id and the set-up `setupName` run.
  struct PuzzleScreen {
    std::string scene, room;
    int chargeId, textPage, skipId;
    std::string setupName;
  };
  void enterPuzzle(const PuzzleScreen& screen, const std::function<void()>& setup, std::function<void()> followUp);
  void add_skipfun();
  void yes_skip();
  // The shell's answer to a skip request; also the intro's skip button (always granted).
  void funskip1Puzzle(bool granted);
  void resetbtfun();
  void identyFun1();
  void closezoomfun51();
  // The way out of a solved puzzle, at the end of the puzzle-complete animation.
  void puzzlefun2();
  // The puzzle HUD's coin text; the bag and its scroll bar hidden.
  void updateCoinsPuzzle();
  // A negative legacy coin balance of the shell becomes 0.
  void countValue1();
  // The game HUD, the bag and its scroll bar shown (or hidden), the puzzle HUD the other way; a
  // puzzle HUD shown names on its Back button the room the button returns to.
  void showGameHud(bool shown);
  void nameWayBack();
  // The paid-once keys: the level number followed by the skip id `videoID1` or the hint id
  // `zoomID`, and whether the level's mode has paid them (a skip also by another skip id).
  std::string skipChargeKey() const;
  std::string skipChargeKey(int skipId) const;
  std::string hintChargeKey() const;
  bool skipPaid() const;
  bool skipPaid(int skipId) const;
  bool hintPaid() const;
  // A skip button's price label `label` (its text field `txt`): what the shell charges for a skip
  // on the scene shown, hidden once the skip `skipId` is paid in the level's mode.
  void showSkipPrice(const MovieClipPtr& label, int skipId) const;
  int zoomID = 0;
  std::string funSuccess;
  MovieClipPtr puzzlecompleted;

  // A mini-game the level carries on a puzzle screen of its own; it must outlive the level's
  // handlers, as a member of the level does.
  void addPuzzleGame(PuzzleGame& game) { puzzleGames_.push_back(&game); }
  // A puzzle scene entered while `puzzle75a` is set (the level was left during its completion
  // animation): the flag cleared, the game HUD back and, 50 ms later, the puzzle's follow-up in
  // place of the puzzle. False, and nothing done, when the flag is clear.
  bool finishInterruptedCompletion(std::function<void()> followUp);
  // The mini-game whose scene shows; null when none.
  PuzzleGame* puzzleGameShown() const;

 private:
  Vgamecontainer& level_;
  // The mini-games the level carries, owned by the level's own members.
  std::vector<PuzzleGame*> puzzleGames_;
};

}  // namespace quorlin
