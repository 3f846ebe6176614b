// The base of the level scripts of levels 1 to 6, which carry the same push board on their
// puzzle screen "zoom53": the standard layout with its exits and follow-up (no room of these
// levels leads to it), and the puzzle-complete screen "zoom58" in the level's form.
#pragma once

#include "level_engine/vgamecontainer.h"
#include "minigames/push_board.h"
#include "minigames/puzzle_complete.h"

namespace quorlin {

class BoardLevel : public Vgamecontainer {
 protected:
  PushBoard pushBoard_{*this, board::standardLayout()};
  PuzzleCompleteScreen completion_{*this};
};

}  // namespace quorlin
