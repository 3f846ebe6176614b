// Sliding tiles played by selection, on their clips.
#include "minigames/sliding_tiles.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/filters.h"
#include "runtime/stage.h"

namespace quorlin {

namespace {

// Plays each move as a chain of callbacks: a tap selects a piece or starts a move, the glide to
// the waypoint ends in exchange, and the tweens of exchange end in settled. The rules hold which
// picture lies in which cell, and settled redraws the two cells from them. From the start of a
// move until settled, moving_ is set and taps are dropped. start comes before any tap, as it
// supplies the board, the rules and the home positions.
const GlowFilter kSelected{0xFFFFFF, 1, 20, 20, 2, 1, false, false};

}  // namespace

MovieClipPtr SlidingTiles::cell(int k) const { return clipAt(board_.lock(), numbered("q", k)); }

void SlidingTiles::clearGlows() {
  for (int k = 1; k <= rules_.size(); ++k)
    if (auto c = cell(k)) c->clearFilters();
}

void SlidingTiles::start(const MovieClipPtr& board, std::function<void()> solved) {
  board_ = board;
  solved_ = std::move(solved);
  rules_ = minigames::NodeSlide(setup_.start, setup_.links, setup_.goal, setup_.emptyFrame);
  selected_ = glidesDone_ = 0;
  moving_ = false;
  // One entry longer than the board, so that cell numbers, which begin at 1, index it directly;
  // entry 0 is unused.
  home_.assign(setup_.start.size() + 1, {0, 0});
  for (int k = 1; k <= rules_.size(); ++k) {
    auto c = cell(k);
    if (!c) continue;
    c->gotoAndStop(rules_.frame(k));
    c->clearFilters();
    c->setButtonMode(true);
    c->addEventListener(EventType::MouseDown, this, "puz1fun", [this, k](Event&) { tap(k); });
    // settled puts the cells back at these positions, so the clips must be at rest when start
    // runs.
    home_[static_cast<std::size_t>(k)] = {c->x(), c->y()};
  }
}

void SlidingTiles::tap(int k) {
  auto tapped = cell(k);
  if (!tapped || moving_ || !level_.parentContainer) return;
  if (!setup_.tapSound.empty()) level_.playsoundk(setup_.tapSound);
  if (rules_.frame(k) != setup_.emptyFrame) {
    clearGlows();
    selected_ = k;
    tapped->setFilters({kSelected});
    return;
  }
  if (!selected_) return;
  const int from = selected_;
  if (!rules_.canMove(from)) {
    selected_ = 0;
    clearGlows();
    return;
  }
  auto piece = cell(from);
  const std::string waypoint = setup_.waypoint(from, k);
  auto marker = waypoint.empty() ? nullptr : clipAt(board_.lock(), waypoint);
  // A waypoint that is named but has no clip ends the tap here, before input is turned off or
  // moving_ is set.
  if (!piece || (!waypoint.empty() && !marker)) return;
  tapped->setFilters({kSelected});
  level_.enablefalse();
  if (!setup_.moveSound.empty()) level_.playsoundk(setup_.moveSound);
  moving_ = true;
  glidesDone_ = 0;
  if (!marker) {
    exchange(from, k);
    return;
  }
  Tweener& tweens = level_.parentContainer->stage().tweens();
  for (const auto& c : {piece, tapped})
    tweens.to(c, setup_.glideSeconds, {{TweenProperty::X, marker->x()}, {TweenProperty::Y, marker->y()}},
              TweenOptions().owner(this).onComplete([this, from, k] {
                if (++glidesDone_ == 2) exchange(from, k);
              }));
}

void SlidingTiles::exchange(int from, int to) {
  glidesDone_ = 0;
  auto a = cell(from), b = cell(to);
  if (!a || !b || !level_.parentContainer) return;
  Tweener& tweens = level_.parentContainer->stage().tweens();
  // The place of a is copied before its own tween starts, because b glides to it.
  const double ax = a->x(), ay = a->y();
  auto end = [this, from, to] {
    if (++glidesDone_ == 2) settled(from, to);
  };
  tweens.to(a, setup_.settleSeconds, {{TweenProperty::X, b->x()}, {TweenProperty::Y, b->y()}},
            TweenOptions().owner(this).onComplete(end));
  tweens.to(b, setup_.settleSeconds, {{TweenProperty::X, ax}, {TweenProperty::Y, ay}},
            TweenOptions().owner(this).onComplete(end));
}

void SlidingTiles::settled(int from, int to) {
  glidesDone_ = 0;
  moving_ = false;
  rules_.move(from);
  for (int k : {from, to})
    if (auto c = cell(k)) {
      // Each clip returns to its own cell and only the pictures change places. When picture 3
      // moves from cell 2 to the empty cell 5, q2 ends at home on the empty frame and q5 at home
      // on frame 3.
      c->setPosition(home_[static_cast<std::size_t>(k)].first, home_[static_cast<std::size_t>(k)].second);
      c->gotoAndStop(rules_.frame(k));
    }
  selected_ = to;
  level_.enabletrue();
  if (rules_.solved() && solved_) solved_();
}

}  // namespace quorlin
