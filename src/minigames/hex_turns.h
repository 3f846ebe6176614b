// The rules of a hexagon puzzle, apart from any clip: pieces that each stand at an angle of a
// sixth turn (-120, -60, 0, 60, 120 or 180 degrees) and turn by +60 when pressed, together with
// the pieces linked to them; a turn from 180 gives -120. A piece that has reached its goal angle
// is locked: a press on it turns nothing, and a turn of a piece it is linked to passes it by.
// Solved when every piece is locked. A level gives the start and goal angles and the links.
#pragma once

#include <vector>

namespace quorlin::minigames {

class HexTurns {
 public:
  struct Piece {
    int start, goal;         // degrees
    std::vector<int> links;  // the pieces (1-based) that turn with it
  };
  explicit HexTurns(std::vector<Piece> pieces);

  // Every piece back at its start angle; the pieces already at their goal are locked.
  void reset();
  // Presses piece p: the pieces that turn (p first, then its unlocked links), empty for a locked
  // piece or a piece the puzzle lacks. The pieces that reach their goal lock at once.
  std::vector<int> press(int p);
  int angle(int p) const;
  bool locked(int p) const;
  bool solved() const;
  int pieces() const { return static_cast<int>(pieces_.size()); }
  // An angle turned on by 60 degrees, kept in -120 .. 180.
  static int turned(int angle);

 private:
  std::vector<Piece> pieces_;
  std::vector<int> angles_;
  std::vector<bool> locked_;
};

}  // namespace quorlin::minigames
