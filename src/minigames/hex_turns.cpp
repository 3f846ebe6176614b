// Hexagon puzzle rules.
#include "minigames/hex_turns.h"

#include <utility>

namespace quorlin::minigames {

// Keeps an angle and a lock for each piece: a press turns the piece and its unlocked links, then
// locks those at their goal. Locks last until reset.
HexTurns::HexTurns(std::vector<Piece> pieces) : pieces_(std::move(pieces)) { reset(); }

// 120 gives 180, which is still in range; 180 gives 240 and wraps to -120.
int HexTurns::turned(int angle) { return angle + 60 > 180 ? angle + 60 - 360 : angle + 60; }

void HexTurns::reset() {
  angles_.clear();
  locked_.clear();
  for (const Piece& p : pieces_) {
    angles_.push_back(p.start);
    locked_.push_back(p.start == p.goal);
  }
}

std::vector<int> HexTurns::press(int p) {
  if (p < 1 || p > pieces() || locked(p)) return {};
  std::vector<int> turning{p};
  // Links go one level deep: a linked piece does not bring its own links along.
  for (int l : pieces_[static_cast<std::size_t>(p - 1)].links)
    if (l >= 1 && l <= pieces() && !locked(l)) turning.push_back(l);
  for (int t : turning) {
    const auto i = static_cast<std::size_t>(t - 1);
    angles_[i] = turned(angles_[i]);
  }
  // Every piece is evaluated once the turn is over: those at their goal lock.
  for (std::size_t i = 0; i < pieces_.size(); ++i)
    if (angles_[i] == pieces_[i].goal) locked_[i] = true;
  return turning;
}

// The 0 for a piece the puzzle lacks is also a valid angle, so it cannot serve as an existence
// test.
int HexTurns::angle(int p) const { return p >= 1 && p <= pieces() ? angles_[static_cast<std::size_t>(p - 1)] : 0; }

bool HexTurns::locked(int p) const { return p >= 1 && p <= pieces() && locked_[static_cast<std::size_t>(p - 1)]; }

bool HexTurns::solved() const {
  for (bool l : locked_)
    if (!l) return false;
  return true;
}

}  // namespace quorlin::minigames
