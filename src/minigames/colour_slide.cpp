// The colour sliding puzzle's rules and its scene.
#include "minigames/colour_slide.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/filters.h"

namespace quorlin {

namespace {

// Holds the puzzle's colours as plain numbers and plays a slide on the clips as a chain of
// timeouts. A pick selects a cell and arms the direction buttons, a push starts the chain, and
// moveOn takes one step per timeout until a step fails, then tests the goal. The moving_ flag
// refuses input while the chain runs, and round_ turns a timeout left over from before a set-up
// into a no-op.
constexpr double kStepMs = 300;
const GlowFilter kSelectedGlow{0xFF0000, 1, 6, 6, 2};

}  // namespace

ColourSlideRules::ColourSlideRules(ColourSlideLayout layout) : layout_(std::move(layout)) { reset(); }

void ColourSlideRules::reset() { colours_ = layout_.start; }

int ColourSlideRules::neighbour(int cell, int d) const {
  if (cell < 1 || cell > cells()) return 0;
  auto [row, column] = layout_.places.at(static_cast<std::size_t>(cell - 1));
  if (d == Up) --row;
  if (d == Down) ++row;
  if (d == Left) --column;
  if (d == Right) ++column;
  // Places may have gaps, so the target is searched for. With cell 1 at (0, 0) and cell 2 at (0,
  // 1), Right from 1 finds 2, while Left looks for column -1 and gives 0.
  for (int c = 1; c <= cells(); ++c)
    if (layout_.places[static_cast<std::size_t>(c - 1)] == std::pair{row, column}) return c;
  return 0;
}

std::optional<int> ColourSlideRules::step(int cell, int d) {
  const int next = neighbour(cell, d);
  // The test for 0 has to come first: colour(0) would index out of range and throw.
  if (next == 0 || colour(cell) == 0 || colour(next) != 0) return std::nullopt;
  colours_[static_cast<std::size_t>(next - 1)] = colour(cell);
  colours_[static_cast<std::size_t>(cell - 1)] = 0;
  return next;
}

int ColourSlideRules::slide(int cell, int d) {
  while (auto next = step(cell, d)) cell = *next;
  return cell;
}

bool ColourSlideRules::solved() const {
  // A goal of 0 accepts whatever the cell holds. The goal list needs an entry for each cell, as it
  // is indexed without a bounds check.
  for (std::size_t i = 0; i < colours_.size(); ++i)
    if (layout_.goal[i] != 0 && colours_[i] != layout_.goal[i]) return false;
  return true;
}

ColourSlide::ColourSlide(Vgamecontainer& level, ColourSlideLayout layout, std::function<void()> solved)
    : level_(level), rules_(std::move(layout)), solved_(std::move(solved)) {}

MovieClipPtr ColourSlide::board() const { return level_.stageClip(rules_.layout().board); }

MovieClipPtr ColourSlide::cell(int c) const { return clipAt(board(), numbered("a", c)); }

// Cells count from 1, so glow(0) clears every cell's glow.
void ColourSlide::glow(int c) {
  for (int k = 1; k <= rules_.cells(); ++k)
    if (auto clip = cell(k)) {
      if (k == c)
        clip->setFilters({kSelectedGlow});
      else
        clip->clearFilters();
    }
}

void ColourSlide::setUp() {
  ++round_;
  rules_.reset();
  selected_ = 0;
  moving_ = false;
  if (auto b = board()) {
    b->gotoAndStop(1);
    // A restart in the middle of a slide finds the board's mouse input switched off by moveOn.
    b->setMouseChildren(true);
  }
  for (int c = 1; c <= rules_.cells(); ++c)
    if (auto clip = cell(c)) {
      clip->clearFilters();
      const int colour = rules_.colour(c);
      clip->gotoAndStop(colour ? colour : ColourSlideRules::kEmptyFrame);
      clip->setButtonMode(true);
      clip->addEventListener(EventType::MouseDown, &level_, "strfun", [this, c](Event&) { pick(c); });
    }
  for (int d = 1; d <= 4; ++d)
    if (auto button = clipAt(board(), numbered("h", d))) button->gotoAndStop(1);
}

void ColourSlide::pick(int c) {
  if (moving_) return;
  level_.playsoundk("sound29");
  glow(0);
  if (rules_.colour(c) != 0) {
    selected_ = c;
    glow(c);
  }
  for (int d = 1; d <= 4; ++d)
    if (auto button = clipAt(board(), numbered("h", d))) {
      button->setButtonMode(true);
      button->addEventListener(EventType::MouseDown, &level_, "navfun", [this, d](Event&) { push(d); });
    }
}

void ColourSlide::push(int d) {
  if (selected_ == 0 || moving_) return;
  moving_ = true;
  if (auto* t = level_.timers()) t->timeout(kStepMs, [this, d, round = round_] {
      if (round == round_) moveOn(d);
    });
}

void ColourSlide::moveOn(int d) {
  const int from = selected_;
  // The rules move the piece before the clips are drawn, so the colour is read from the new cell.
  // With two empty cells ahead, the steps come 300 and 600 ms after the press, and the failed step
  // at 900 ms ends the slide.
  if (auto to = rules_.step(from, d)) {
    if (auto b = board()) b->setMouseChildren(false);
    if (auto clip = cell(*to)) clip->gotoAndStop(rules_.colour(*to));
    if (auto clip = cell(from)) clip->gotoAndStop(ColourSlideRules::kEmptyFrame);
    selected_ = *to;
    glow(0);
    if (auto* t = level_.timers()) t->timeout(kStepMs, [this, d, round = round_] {
        if (round == round_) moveOn(d);
      });
    return;
  }
  // Reached when the piece can go no further, even if it never moved. The goal is tested only
  // here, so a piece passing over its goal cell does not solve the puzzle.
  moving_ = false;
  glow(selected_);
  if (auto b = board()) b->setMouseChildren(true);
  if (rules_.solved() && solved_) solved_();
}

}  // namespace quorlin
