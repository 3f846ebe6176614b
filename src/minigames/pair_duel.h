// The pair duel, a mini-game a level carries on a puzzle screen of its own: pieces `i1` .. `i<n>`
// of a board, rounds of pairs shown as symbols `s1` .. `s3` with their slots `b1` .. `b3` on the
// round panel's frame, and two life bars. Round r's pair j is pieces 6(r - 1) + 2j - 1 and
// 6(r - 1) + 2j, in either order. A found pair hides its symbol and moves the opponent's bar one
// frame on (300 ms later, input off meanwhile); a cleared round shows the next; clearing the last
// wins. A wrong pair moves the player's bar one frame on, in the last round only when the first
// piece chosen is one of the layout's counted pieces; the bar reaching its defeat frame shows the
// restart panel and puts everything back at round 1. `PairDuelRules` is this as rules.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "runtime/movie_clip.h"

namespace quorlin {

class Vgamecontainer;

class PairDuelRules {
 public:
  static constexpr int kRounds = 3, kPairs = 3;
  enum class Tap { Chosen, Found, Miss, Won, Defeat };
  // `defeatFrame`: the player's bar frame that loses; `lastRoundCounted`: the first pieces whose
  // misses count in the last round.
  PairDuelRules(int defeatFrame, std::vector<int> lastRoundCounted)
      : defeatFrame_(defeatFrame), lastRoundCounted_(std::move(lastRoundCounted)) {}

  // Round 1, every symbol shown, both bars on frame 1, nothing chosen.
  void reset();
  // A tap on piece p.
  Tap tap(int piece);
  int round() const { return round_; }
  int chosen() const { return first_; }
  // The pair j (1 to 3) of the round that the last found pair was; the round it was found in.
  int lastPair() const { return lastPair_; }
  int lastPairRound() const { return lastRound_; }
  bool symbolShown(int j) const { return !found_.at(static_cast<std::size_t>(j - 1)); }
  int opponentBar() const { return lion_; }
  int playerBar() const { return man_; }
  bool won() const { return round_ > kRounds; }
  // The pair j of round r that pieces a and b make (0: none).
  static int pairOf(int round, int a, int b);

 private:
  int defeatFrame_;
  std::vector<int> lastRoundCounted_;
  int round_ = 1, first_ = 0, lion_ = 1, man_ = 1, lastPair_ = 0, lastRound_ = 0;
  std::array<bool, kPairs> found_{};
};

class PairDuel {
 public:
  PairDuel(Vgamecontainer& level, std::string clip, PairDuelRules rules, std::string tapSound)
      : level_(level), clip_(std::move(clip)), rules_(std::move(rules)), tapSound_(std::move(tapSound)) {}
  PairDuel(const PairDuel&) = delete;
  PairDuel& operator=(const PairDuel&) = delete;

  // The set-up and restart (`swwappuz`): the restart panel hidden, the board's opening played,
  // round 1, both bars full, the pieces armed; `won` runs when the last round is cleared.
  void setUp(std::function<void()> won);
  void press(int piece);
  const PairDuelRules& rules() const { return rules_; }
  static constexpr int kPieces = 18;

 private:
  MovieClipPtr at(std::string_view path) const;
  MovieClipPtr pieceClip(int k) const;
  void glow(const MovieClipPtr& c, bool on);
  void showRound();
  void foundShown(int a, int b);
  void defeat();
  Vgamecontainer& level_;
  std::string clip_;
  PairDuelRules rules_;
  std::string tapSound_;
  std::function<void()> won_;
};

}  // namespace quorlin
