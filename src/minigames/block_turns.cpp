// The block-turning picture puzzle: its rules, and its cells and buttons on their clips.
#include "minigames/block_turns.h"

#include <algorithm>

#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"

namespace quorlin {

namespace block_rules {

// With 4 columns, button 5 gives r = 1 and c = 1, so the corners are 6, 7, 10 and 11 and the
// result is {6, 7, 11, 10}. At least 2 columns are needed, or the division is by zero.
std::array<int, 4> cycle(int columns, int button) {
  const int blocksPerRow = columns - 1;
  const int r = (button - 1) / blocksPerRow, c = (button - 1) % blocksPerRow;
  const int tl = r * columns + c + 1, tr = tl + 1, bl = tl + columns, br = bl + 1;
  // Corners in odd columns (c even, counted from 0) turn against the clock, the others with it.
  if (c % 2 == 0) return {br, tr, tl, bl};
  return {tl, tr, br, bl};
}

std::vector<int> turned(const std::vector<int>& frames, int columns, int button) {
  std::vector<int> out = frames;
  const std::array<int, 4> l = cycle(columns, button);
  // Reading from `frames` while writing to `out` keeps a picture from being overwritten before it
  // is passed on. In the cycle {6, 7, 11, 10}, cell 7 gets what cell 6 showed and cell 6 what cell
  // 10 showed.
  for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(l[(i + 1) % 4] - 1)] = frames[static_cast<std::size_t>(l[i] - 1)];
  return out;
}

}  // namespace block_rules

// The puzzle clip is held weakly, so this gives null once the clip is gone, and callers test each
// part.
MovieClipPtr BlockTurns::part(const std::string& name) const {
  auto puzzle = puzzle_.lock();
  return puzzle ? puzzle->findAs<MovieClip>(name) : nullptr;
}

std::vector<int> BlockTurns::frames() const {
  std::vector<int> out;
  for (int k = 1; k <= setup_.columns * setup_.rows; ++k) {
    auto cell = part("q" + std::to_string(k));
    // A missing cell still takes an entry, so entry k - 1 stays cell k. Its 0 can never meet a
    // goal, which asks for frame 2.
    out.push_back(cell ? cell->currentFrame() : 0);
  }
  return out;
}

void BlockTurns::start(const MovieClipPtr& puzzle, std::function<void()> solved) {
  puzzle_ = puzzle;
  solved_ = std::move(solved);
  turning_ = tweensDone_ = 0;
  const int cells = setup_.columns * setup_.rows;
  // One entry more than there are cells, so that `home_` is indexed by the cell number itself;
  // entry 0 is unused.
  home_.assign(static_cast<std::size_t>(cells + 1), {0, 0});
  for (int k = 1; k <= cells; ++k)
    if (auto cell = part("q" + std::to_string(k))) {
      const bool marked = std::find(setup_.marked.begin(), setup_.marked.end(), k) != setup_.marked.end();
      cell->gotoAndStop(marked ? 2 : 1);
      home_[static_cast<std::size_t>(k)] = {cell->x(), cell->y()};
    }
  for (int k = 1; k <= buttons(); ++k)
    if (auto button = part("n" + std::to_string(k))) {
      button->setButtonMode(true);
      button->addEventListener(EventType::Click, this, "rotatefun", [this, k](Event&) { turn(k); });
    }
}

void BlockTurns::turn(int k) {
  // `turning_` is both the button being turned and the busy flag: a press during a turn is dropped
  // until `turnEnd` sets it back to 0.
  if (!level_.parentContainer || turning_) return;
  level_.enablefalse();
  level_.playsoundk("sound59");
  level_.playsoundk("swaping");
  turning_ = k;
  tweensDone_ = 0;
  const std::array<int, 4> l = block_rules::cycle(setup_.columns, k);
  Tweener& tweens = level_.parentContainer->stage().tweens();
  for (int i = 0; i < 4; ++i) {
    auto cell = part("q" + std::to_string(l[i]));
    const auto& to = home_[static_cast<std::size_t>(l[(i + 1) % 4])];
    if (cell)
      tweens.to(cell, 0.5, {{TweenProperty::X, to.first}, {TweenProperty::Y, to.second}},
                TweenOptions().owner(this).onComplete([this] { turnEnd(); }));
  }
}

void BlockTurns::turnEnd() {
  if (++tweensDone_ < 4) return;
  // Runs at the fourth finished tween. The new pictures are worked out before any cell changes its
  // frame and while `turning_` still names the button.
  const std::vector<int> after = block_rules::turned(frames(), setup_.columns, turning_);
  turning_ = tweensDone_ = 0;
  for (int k = 1; k <= setup_.columns * setup_.rows; ++k)
    if (auto cell = part("q" + std::to_string(k))) {
      // The slide was only for show: each clip returns to its own home and takes the new picture
      // instead, so `q<k>` stands for cell k at every turn.
      cell->setPosition(home_[static_cast<std::size_t>(k)].first, home_[static_cast<std::size_t>(k)].second);
      cell->gotoAndStop(after[static_cast<std::size_t>(k - 1)]);
    }
  level_.enabletrue();
  for (int g : setup_.goal)
    if (after[static_cast<std::size_t>(g - 1)] != 2) return;
  // The buttons are disarmed before the wait, so no further turn can undo the solved picture
  // before `solved_` runs.
  for (int k = 1; k <= buttons(); ++k)
    if (auto button = part("n" + std::to_string(k))) {
      button->removeEventListener(EventType::Click, this, "rotatefun");
      button->setButtonMode(false);
    }
  if (TimerScope* t = level_.timers())
    t->timeout(150, [this] {
      if (solved_) solved_();
    });
}

}  // namespace quorlin
