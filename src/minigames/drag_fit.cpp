// The drag-and-fit puzzle: its rule, and its pieces on their clips.
#include "minigames/drag_fit.h"

#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

// Records which pieces are fitted and runs the drag that fits them. A grab stores the piece's
// position and hooks the release and a per-frame check onto gameMc; the release unhooks both, asks
// drop for a fit, updates the clips and tests for the end. The lowest-numbered overlapping piece
// wins in drop, so the fitted piece need not be the one dragged.
int DragFitRules::drop(const std::function<bool(int)>& overlapsOwn) {
  for (int k = 1; k <= pieces(); ++k)
    if (overlapsOwn(k)) {
      fitted_[static_cast<std::size_t>(k - 1)] = true;
      return k;
    }
  return 0;
}

bool DragFitRules::solved() const {
  // True for zero pieces as well, since all_of holds on an empty list.
  return std::all_of(fitted_.begin(), fitted_.end(), [](bool f) { return f; });
}

MovieClipPtr DragFit::piece(int k) const { return clipAt(puzzle_.lock(), numbered("hit", k)); }

void DragFit::setUp(const MovieClipPtr& puzzle, std::function<void()> solved) {
  // A set-up in the middle of a drag would otherwise leave the pointer following and the gameMc
  // listeners running.
  endDrag();
  puzzle_ = puzzle;
  solved_ = std::move(solved);
  rules_ = DragFitRules(pieces_);
  for (int k = 1; k <= pieces_; ++k) {
    if (auto outline = clipAt(puzzle, numbered("h", k))) outline->setAlpha(0);
    if (auto p = piece(k)) {
      p->stop();
      p->setVisible(true);
      p->addEventListener(EventType::PointerDown, &level_, "numberpuz", [this, k](Event&) { grab(k); });
    }
  }
}

void DragFit::grab(int k) {
  auto p = piece(k);
  if (!p || !level_.gameMc) return;
  level_.playsoundk(sounds_.grab);
  dragged_ = k;
  // The cast drops the fraction, so a piece grabbed at 12.7 goes back to 12.
  startX_ = static_cast<int>(p->x());
  startY_ = static_cast<int>(p->y());
  level_.drag().followPointer(p, "numberpuz_drag");
  if (auto* parent = p->parent()) parent->bringToTop(*p);
  level_.gameMc->addEventListener(EventType::MouseUp, &level_, "numberpuzup", [this](Event&) { release(); });
  level_.gameMc->addEventListener(EventType::EnterFrame, &level_, "numberenter", [this](Event&) { dragCheck(); });
}

void DragFit::dragCheck() {
  auto p = piece(dragged_);
  if (!p || !level_.drag().overKeepOut(*p)) return;
  // The MouseUp listener stays, so letting go still runs release, now with the piece back at its
  // start.
  if (level_.gameMc) level_.gameMc->removeEventListener(EventType::EnterFrame, &level_, "numberenter");
  level_.drag().stopFollowing("numberpuz_drag");
  p->setPosition(startX_, startY_);
}

void DragFit::endDrag() {
  level_.drag().stopFollowing("numberpuz_drag");
  if (level_.gameMc) {
    level_.gameMc->removeEventListener(EventType::MouseUp, &level_, "numberpuzup");
    level_.gameMc->removeEventListener(EventType::EnterFrame, &level_, "numberenter");
  }
}

void DragFit::release() {
  // Done before the early return, so the listeners go even when the puzzle clip no longer exists.
  endDrag();
  auto puzzle = puzzle_.lock();
  auto dragged = piece(dragged_);
  if (!puzzle || !dragged) return;
  // Overlap is tested where the piece was let go, so the move back to the start has to come after
  // it.
  const int fit = rules_.drop([&](int k) {
    auto p = piece(k);
    auto outline = clipAt(puzzle, numbered("h", k));
    return p && outline && p->hitTestObject(*outline);
  });
  if (fit > 0) {
    level_.playsoundk(sounds_.fit);
    if (auto outline = clipAt(puzzle, numbered("h", fit))) outline->setAlpha(1);
    show(piece(fit), false);
  }
  dragged->setPosition(startX_, startY_);
  dragged_ = 0;
  if (rules_.solved() && solved_) solved_();
}

}  // namespace quorlin
