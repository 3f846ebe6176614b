// A mini-game that a level carries on a puzzle screen of its own, as the push board on "zoom53".
// The mini-game lives as long as its level, registers its scene's handler with it and registers
// itself (`PuzzleHud::addPuzzleGame`). While its scene shows, the puzzle HUD asks it, in
// place of the level's own hooks, for the rule card, the room the exit button leads to and the
// outcome of a paid skip.
#pragma once

#include <string>

namespace quorlin {

// The rule card of a puzzle screen: the hint box's frame (none below 1), the text key written
// into it ("" keeps the frame's own text) and whether the text is centred.
struct RuleText {
  int frame = 0;
  std::string key;
  bool centred = true;
};

class PuzzleGame {
 public:
  // The scene label it is played on.
  virtual std::string scene() const = 0;
  virtual RuleText ruleText() const = 0;
  virtual std::string exitRoom() const = 0;
  // A granted skip: the game ends as if solved.
  virtual void skipped() = 0;

 protected:
  ~PuzzleGame() = default;
};

}  // namespace quorlin
