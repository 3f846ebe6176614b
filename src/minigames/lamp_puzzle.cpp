// The lamp puzzle on its clips.
#include "minigames/lamp_puzzle.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

namespace {

// Joins the lamp rules to their clips: setUp builds the board and arms the buttons, and each press
// or reset changes the board first and then redraws the lamps from it. The puzzle clip is held
// weakly, so later lookups must allow for its being gone.
constexpr double kPressedMs = 100;

}  // namespace

void LampPuzzle::setUp(const MovieClipPtr& puzzle, std::function<void()> solved) {
  puzzle_ = puzzle;
  solved_ = std::move(solved);
  // No start is passed, so a fresh board puts every lamp on frame 1 and drops earlier play.
  board_ = minigames::LampBoard(layout_.lampFrames, layout_.buttons, layout_.rows, layout_.target);
  showLamps();
  for (int b = 1; b <= static_cast<int>(layout_.buttons.size()); ++b)
    if (auto button = clipAt(puzzle, numbered("n", b))) {
      const std::size_t i = static_cast<std::size_t>(b - 1);
      button->gotoAndStop(i < layout_.buttonStart.size() ? layout_.buttonStart[i] : 1);
      button->setButtonMode(true);
      button->addEventListener(EventType::MouseDown, &level_, "peaky", [this, b](Event&) { press(b); });
    }
  for (int r = 1; r <= static_cast<int>(layout_.rows.size()); ++r)
    if (auto button = clipAt(puzzle, numbered("r", r))) {
      button->setButtonMode(true);
      button->addEventListener(EventType::MouseDown, &level_, "peaky10", [this, r](Event&) { reset(r); });
    }
}

void LampPuzzle::showLamps() {
  auto puzzle = puzzle_.lock();
  for (int l = 1; l <= board_.lamps(); ++l)
    if (auto lamp = clipAt(puzzle, numbered("a", l))) lamp->gotoAndStop(board_.lamp(l));
}

void LampPuzzle::press(int b) {
  auto button = clipAt(puzzle_.lock(), numbered("n", b));
  if (!button || !board_.press(b)) return;
  level_.playsoundk(layout_.pressSound);
  button->gotoAndStop(2);
  // The timer may fire after the clip is gone, so it holds a weak reference.
  std::weak_ptr<MovieClip> held = button;
  if (TimerScope* t = level_.timers())
    t->timeout(kPressedMs, [held] {
      if (auto up = held.lock()) up->gotoAndStop(1);
    });
  showLamps();
  // Tested after the redraw, so the winning lamps are already set when the callback runs.
  if (board_.solved() && solved_) solved_();
}

void LampPuzzle::reset(int r) {
  if (!board_.reset(r)) return;
  level_.playsoundk(layout_.resetSound);
  showLamps();
}

}  // namespace quorlin
