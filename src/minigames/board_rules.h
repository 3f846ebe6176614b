// The push board's rules, apart from any clip, over the cells of a level's board layout
// (minigames/board_layout.h). A push moves, in every line along its direction, the pieces
// behind the first gap one cell towards the edge; the 2x2 block in the middle then turns by one
// position. A level that carries the board gives its layout as data.
#pragma once

#include <array>

#include "minigames/board_layout.h"

namespace quorlin::board {

// The push buttons `n1` .. `n4`.
enum Push { Up = 1, Right = 2, Down = 3, Left = 4 };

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

// The board of levels 1 to 6: pieces 1, 2, 3 in cells 18, 24, 30 of the right column, to be
// brought to cells 7, 19, 13 of the left column.
Layout standardLayout();
bool solved(const Cells& cells, const Layout& layout);

}  // namespace quorlin::board
