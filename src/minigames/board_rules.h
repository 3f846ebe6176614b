// The push board's rules, apart from any clip: a 6x6 board of cells numbered row by row from the
// top left (cell c in row (c-1)/6 + 1, column (c-1)%6 + 1), each showing a piece 1, 2 or 3 or
// the empty frame 4. A push moves, in every line along its direction, the pieces behind the first
// gap one cell towards the edge; the 2x2 block in the middle then turns by one position. A level
// that carries the board gives its layout as data.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace quorlin::board {

constexpr int kSide = 6;
constexpr int kCells = kSide * kSide;
constexpr int kEmpty = 4;
// The push buttons `n1` .. `n4`.
enum Push { Up = 1, Right = 2, Down = 3, Left = 4 };

// The frame each cell shows: entry c - 1 for cell c.
using Cells = std::array<int, kCells>;

// The frame of cell c (1 to 36).
inline int& at(Cells& cells, int c) { return cells[static_cast<std::size_t>(c - 1)]; }
inline int at(const Cells& cells, int c) { return cells[static_cast<std::size_t>(c - 1)]; }

// The six lines of a push, each from its leading end (the edge the pieces move towards).
std::array<std::array<int, kSide>, kSide> lines(int button);
// The board after the push of button 1 to 4 (an unknown button changes nothing).
Cells push(const Cells& cells, int button);
// The middle block's cells in turning order: each takes the frame of the next one.
constexpr std::array<int, 4> kBlock = {15, 16, 22, 21};
// The board after the middle block turned one position counter-clockwise as seen on screen.
Cells turn(const Cells& cells);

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

// The board of levels 1 to 6: pieces 1, 2, 3 in cells 18, 24, 30 of the right column, to be
// brought to cells 7, 19, 13 of the left column.
Layout standardLayout();
bool solved(const Cells& cells, const Layout& layout);

}  // namespace quorlin::board
