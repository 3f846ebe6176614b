// The base of the level scripts of levels 1 to 6, which carry the same push board on their
// puzzle screen "zoom53": the standard layout with its exits and follow-up (a level whose rooms
// have no way in leaves it unplayed), the puzzle-complete screen "zoom58" in the level's form,
// and the view of the cellar and tower rooms that levels 3 and 6 share.
#pragma once

#include <utility>

#include "level_engine/vgamecontainer.h"
#include "minigames/push_board.h"
#include "minigames/puzzle_complete.h"

namespace quorlin {

class BoardLevel : public Vgamecontainer {
 protected:
  BoardLevel() : BoardLevel(board::standardLayout()) {}
  // A level whose board differs from the standard layout in what it shows around the board.
  explicit BoardLevel(board::Layout layout) : pushBoard_{*this, std::move(layout)} {}

  // The view of the cellar and tower rooms main4 and main5 that levels share (panels a19 to
  // a24): the way back by mode, each hotspot and picture as its panel's counter rises.
  void cellarAndTowerView(RoomViewRules& view, std::string_view room) const;

  PushBoard pushBoard_;
  PuzzleCompleteScreen completion_{*this};
};

}  // namespace quorlin
