// A token grid on its clips.
#include "minigames/token_grid_screen.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"

namespace quorlin {

namespace {

constexpr double kSlideSeconds = 0.5;

}  // namespace

MovieClipPtr TokenGridScreen::cell(int n) const { return clipAt(grid_.lock(), numbered("q", n)); }

void TokenGridScreen::setUp(const MovieClipPtr& grid, std::function<void()> solved) {
  grid_ = grid;
  solved_ = std::move(solved);
  rules_ = minigames::TokenGrid(layout_.side, layout_.start, layout_.goal, layout_.freeFrame, layout_.litFrame);
  from_ = to_ = moving_ = 0;
  const int cells = layout_.side * layout_.side;
  // Entry 0 stays unused so that cell numbers index directly: a side of 3 gives 10 entries.
  homes_.assign(static_cast<std::size_t>(cells + 1), {0, 0});
  for (int n = 1; n <= cells; ++n)
    if (auto c = cell(n)) {
      c->setButtonMode(true);
      homes_[static_cast<std::size_t>(n)] = {c->x(), c->y()};
      c->addEventListener(EventType::MouseDown, &level_, "funz21", [this, n](Event&) { press(n); });
    }
  showCells();
}

// Cells are numbered from 1, so the default 0 leaves out none.
void TokenGridScreen::showCells(int except1, int except2) {
  for (int n = 1; n <= layout_.side * layout_.side; ++n)
    if (auto c = cell(n); c && n != except1 && n != except2) c->gotoAndStop(rules_.frame(n));
}

void TokenGridScreen::press(int n) {
  // A tap during a slide is dropped before the rules see it, so they stay in step with the clips.
  if (moving_ > 0) return;
  level_.playsoundk(layout_.tapSound);
  // Read before the tap, which can change the choice; a slide needs the cell it starts from.
  const int from = rules_.chosen();
  if (rules_.tap(n) != minigames::TokenGrid::Tap::Moved) {
    showCells();
    return;
  }
  // The lit cells go out at once; the two cells of the slide change frames when it ends.
  showCells(from, n);
  auto a = cell(from), b = cell(n);
  Stage* stage = level_.stage();
  // The rules have already made the move, so without a slide the cells show its result at once.
  if (!a || !b || !stage) {
    showCells();
    return;
  }
  from_ = from;
  to_ = n;
  // The target was skipped above and would otherwise glide while still lit.
  b->gotoAndStop(layout_.freeFrame);
  level_.enablefalse();
  level_.playsoundk(layout_.slideSound);
  // One count for each tween below; input returns when both have ended.
  moving_ = 2;
  const auto home = [this](int j) { return homes_[static_cast<std::size_t>(j)]; };
  for (auto [clip, to] : {std::pair{b, home(from)}, std::pair{a, home(n)}})
    stage->tweens().to(clip, kSlideSeconds, {{TweenProperty::X, to.first}, {TweenProperty::Y, to.second}},
                       TweenOptions().owner(&level_).onComplete([this] { slideEnd(); }));
}

void TokenGridScreen::slideEnd() {
  if (--moving_ > 0) return;
  // Moving 5 to 6 leaves q5 at q6's place: both clips go home, and the new frames then keep the
  // picture unchanged.
  for (int n : {from_, to_})
    if (auto c = cell(n)) {
      c->setPosition(homes_[static_cast<std::size_t>(n)].first, homes_[static_cast<std::size_t>(n)].second);
      c->clearFilters();
    }
  from_ = to_ = 0;
  showCells();
  level_.enabletrue();
  if (rules_.solved() && solved_) solved_();
}

}  // namespace quorlin
