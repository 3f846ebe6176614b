// A level's push board as data: a 6x6 board of cells numbered row by row from the top left (cell
// c in row (c-1)/6 + 1, column (c-1)%6 + 1), each showing a piece 1, 2 or 3 or the empty frame 4,
// with its start, its goal and what the level does around it (its rule card, skip and exits, which
// the puzzle HUD asks the board for). The rules over it are in minigames/board_rules.h.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace quorlin::board {

constexpr int kSide = 6;
constexpr int kCells = kSide * kSide;
constexpr int kEmpty = 4;

// The frame each cell shows: entry c - 1 for cell c.
using Cells = std::array<int, kCells>;

// A level's board.
struct Layout {
  Cells start{};
  // The goal: each (cell, piece) must hold; other cells do not matter.
  std::vector<std::pair<int, int>> goal;
  int skipId = 3;
  int zoomID = 20069;  // the hint charge id of the board's text hint
  int hintId = 16;
  std::string backFrame = "main5";  // the back button's room
  std::string pressSound = "puz3";  // the level's sound class, "_" and the level number
  // The rule card: the hint box's frame per mode, and the text written in hard mode.
  int ruleFrameHard = 15, ruleFrameMedium = 22;
  std::string ruleKey = "txt54";
  // The follow-up of a solve or skip: the counter set, the room entered (also the room the exit
  // button leads to), then the item window opened on its label with its clip played from its
  // step, after the wait.
  std::string counter = "ipuzzle7";
  int counterValue = 3;
  std::string room = "main4";
  std::string window = "iner7";
  std::string windowStep = "a3";
  double windowWaitMs = 150;
  double skipWindowWaitMs = 150;
};

}  // namespace quorlin::board
