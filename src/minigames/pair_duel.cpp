// The pair duel: its rules, and its board on the duel clip.
#include "minigames/pair_duel.h"

#include <algorithm>
#include <utility>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/filters.h"

namespace quorlin {

namespace {

// Splits the duel into counting and drawing. `press` hands the piece to `tap`, which changes the
// round, the bars and the choice and returns one outcome; the board then redraws from the rules. A
// found pair is left glowing for a moment before that redraw, and a defeat has already reset the
// rules by the time the board draws it.
constexpr double kFoundMs = 300;
const GlowFilter kChosen{0xFFFF00, 1, 20, 20, 2, 1, false, false};

}  // namespace

void PairDuelRules::reset() {
  round_ = 1;
  first_ = 0;
  lion_ = man_ = 1;
  lastPair_ = lastRound_ = 0;
  found_.fill(false);
}

// Each round owns six pieces in a row: round 2's pair 3 is 6 * 1 + 2 * 3 - 1 = 11 and 12. Pieces
// of another round make no pair. The 6 is twice `kPairs`, so the two must change together.
int PairDuelRules::pairOf(int round, int a, int b) {
  for (int j = 1; j <= kPairs; ++j) {
    const int one = 6 * (round - 1) + 2 * j - 1, two = one + 1;
    if ((a == one && b == two) || (a == two && b == one)) return j;
  }
  return 0;
}

PairDuelRules::Tap PairDuelRules::tap(int piece) {
  if (won()) return Tap::Won;
  if (first_ == 0) {
    first_ = piece;
    return Tap::Chosen;
  }
  // The choice is dropped whatever the outcome, so the next tap starts a new pair. Tapping the
  // same piece twice makes no pair and is a miss.
  const int first = std::exchange(first_, 0);
  if (const int j = pairOf(round_, first, piece)) {
    // Noted before the round may step on below, so that the pair stays tied to the round it was
    // found in.
    lastPair_ = j;
    lastRound_ = round_;
    found_[static_cast<std::size_t>(j - 1)] = true;
    ++lion_;
    // Also runs after the last round: `round_` then becomes 4, which is what `won()` tests.
    if (std::all_of(found_.begin(), found_.end(), [](bool f) { return f; })) {
      ++round_;
      found_.fill(false);
    }
    return won() ? Tap::Won : Tap::Found;
  }
  // In the last round the order of the two taps matters: the same wrong pair may cost a frame one
  // way round and nothing the other.
  const bool counted = round_ < kRounds ||
                       std::find(lastRoundCounted_.begin(), lastRoundCounted_.end(), first) != lastRoundCounted_.end();
  if (counted) ++man_;
  // The bar starts on frame 1, so a defeat frame of 5 allows three counted misses and loses on the
  // fourth.
  if (man_ < defeatFrame_) return Tap::Miss;
  reset();
  return Tap::Defeat;
}

MovieClipPtr PairDuel::at(std::string_view path) const {
  auto duel = level_.stageClip(clip_);
  return path.empty() ? duel : clipAt(duel, path);
}

MovieClipPtr PairDuel::pieceClip(int k) const { return at(numbered("piece.piece1.i", k)); }

void PairDuel::glow(const MovieClipPtr& c, bool on) {
  if (c) c->setFilters(on ? std::vector<GlowFilter>{kChosen} : std::vector<GlowFilter>{});
}

void PairDuel::setUp(std::function<void()> won) {
  won_ = std::move(won);
  rules_.reset();
  show(at("reset"), false);
  if (auto rsst = at("reset.rsst")) {
    rsst->setButtonMode(true);
    // `setUp` takes its argument by value, so `won_` is copied before it is assigned anew.
    rsst->addEventListener(EventType::MouseDown, &level_, "rstfun", [this](Event&) { setUp(won_); });
  }
  if (auto board = at("piece")) board->gotoAndPlay(2);
  for (int k = 1; k <= kPieces; ++k)
    if (auto p = pieceClip(k)) {
      p->gotoAndStop(1);
      p->setVisible(true);
      p->setButtonMode(true);
      glow(p, false);
      p->addEventListener(EventType::MouseDown, &level_, "onne", [this, k](Event&) { press(k); });
    }
  showRound();
}

void PairDuel::showRound() {
  if (auto sym = at("sym")) sym->gotoAndStop(std::min(rules_.round(), PairDuelRules::kRounds));
  for (int j = 1; j <= PairDuelRules::kPairs; ++j) {
    show(at(numbered("sym.s", j)), rules_.symbolShown(j));
    // The slot is the symbol's opposite: it glows once its pair is found and the symbol hidden.
    glow(at(numbered("sym.b", j)), !rules_.symbolShown(j));
  }
  if (auto bar = at("lionlife")) bar->gotoAndStop(rules_.opponentBar());
  if (auto bar = at("manlife")) bar->gotoAndStop(rules_.playerBar());
}

void PairDuel::press(int k) {
  level_.playsoundk(tapSound_);
  // Asked before `tap`, which clears it; a found pair needs both numbers for its glow.
  const int first = rules_.chosen();
  switch (rules_.tap(k)) {
    case PairDuelRules::Tap::Chosen:
      glow(pieceClip(k), true);
      return;
    case PairDuelRules::Tap::Found:
    case PairDuelRules::Tap::Won:
      foundShown(first, k);
      return;
    case PairDuelRules::Tap::Miss:
      for (int j = 1; j <= kPieces; ++j) glow(pieceClip(j), false);
      showRound();
      return;
    case PairDuelRules::Tap::Defeat:
      defeat();
      return;
  }
}

void PairDuel::foundShown(int a, int b) {
  level_.enablefalse();
  glow(pieceClip(a), true);
  glow(pieceClip(b), true);
  TimerScope* timers = level_.timers();
  if (!timers) return;
  timers->timeout(kFoundMs, [this, a, b] {
    level_.enabletrue();
    glow(pieceClip(a), false);
    glow(pieceClip(b), false);
    // A win moves only the opponent's bar. `showRound` would bring the last round's symbols back,
    // since the found marks were cleared with that round.
    if (rules_.won()) {
      if (auto bar = at("lionlife")) bar->gotoAndStop(rules_.opponentBar());
      if (won_) won_();
      return;
    }
    showRound();
  });
}

// `tap` has already reset the rules, so `showRound` draws round 1 with both bars at their start.
// The restart panel stays up until its button runs `setUp`.
void PairDuel::defeat() {
  show(at("reset"), true);
  for (std::string_view c : {"piece", "sym", "lion", "lionlife", "manlife"})
    if (auto clip = at(c)) clip->gotoAndStop(1);
  for (int j = 1; j <= kPieces; ++j) glow(pieceClip(j), false);
  showRound();
}

}  // namespace quorlin
