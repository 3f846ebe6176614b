// A sliding-node puzzle on its clips.
#include "minigames/node_slide_screen.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"

namespace quorlin {

namespace {

// Plays the rules' moves on the node clips. `press` makes the move in the rules at once and starts
// two glides; `slideEnd` runs at the end of each, and after the second puts the clips home and
// sets off the delayed goal test. `moving_` counts the glides still running, and `done_` shuts out
// presses from a passed test until the next `setUp`.
constexpr double kSlideSeconds = 0.5;

// Arming and disarming both ask here, so the listener is removed under the event it was added for.
std::string_view tapEvent(bool onClick) { return onClick ? EventType::Click : EventType::MouseDown; }

}  // namespace

MovieClipPtr NodeSlideScreen::node(int k) const { return clipAt(puzzle_.lock(), numbered(layout_.prefix, k)); }

void NodeSlideScreen::setUp(const MovieClipPtr& puzzle, std::function<void()> solved) {
  puzzle_ = puzzle;
  solved_ = std::move(solved);
  rules_ = minigames::NodeSlide(layout_.start, layout_.links, layout_.goal, layout_.emptyFrame);
  from_ = to_ = moving_ = 0;
  done_ = false;
  // One entry more than there are nodes, so node k's home is at index k; entry 0 is unused.
  homes_.assign(static_cast<std::size_t>(rules_.size() + 1), {0, 0});
  for (int k = 1; k <= rules_.size(); ++k)
    if (auto n = node(k)) {
      n->gotoAndStop(rules_.frame(k));
      n->clearFilters();
      n->setButtonMode(true);
      // The home is wherever the clip stands now, so a set-up needs the clips at rest.
      homes_[static_cast<std::size_t>(k)] = {n->x(), n->y()};
      n->addEventListener(tapEvent(layout_.onClick), &level_, "swap", [this, k](Event&) { press(k); });
    }
  if (!layout_.resetButton.empty())
    if (auto reset = clipAt(puzzle, layout_.resetButton)) {
      reset->setButtonMode(true);
      reset->addEventListener(EventType::Click, &level_, "reset_funbtn", [this, solved = solved_](Event&) {
        if (auto p = puzzle_.lock()) setUp(p, solved);
      });
    }
}

void NodeSlideScreen::press(int k) {
  if (done_ || moving_ > 0) return;
  level_.playsoundk(layout_.pressSound);
  // Read before the move, because afterwards the empty node is k.
  const int gap = rules_.empty();
  auto a = node(k), b = node(gap);
  Stage* stage = level_.stage();
  // The move comes last in the test: the rules change only when both clips and the stage are there
  // to show it. A refused tap also clears any glow.
  if (!a || !b || !stage || !rules_.move(k)) {
    for (int j = 1; j <= rules_.size(); ++j)
      if (auto n = node(j)) n->clearFilters();
    return;
  }
  from_ = k;
  to_ = gap;
  a->setFilters({layout_.glow});
  level_.enablefalse();
  moving_ = 2;
  const auto home = [this](int j) { return homes_[static_cast<std::size_t>(j)]; };
  for (auto [clip, to] : {std::pair{a, home(gap)}, std::pair{b, home(k)}})
    stage->tweens().to(clip, kSlideSeconds, {{TweenProperty::X, to.first}, {TweenProperty::Y, to.second}},
                       TweenOptions().ease(layout_.ease).owner(&level_).onComplete([this] { slideEnd(); }));
}

void NodeSlideScreen::slideEnd() {
  if (--moving_ > 0) return;
  for (int k : {from_, to_})
    if (auto n = node(k)) {
      // Clip k has to stay node k. When a piece slides from node 2 to an empty node 3, clip 2 ends
      // on 3's place; it returns to its own and shows the empty frame, while clip 3 shows the
      // piece, so the picture stays the same.
      n->setPosition(homes_[static_cast<std::size_t>(k)].first, homes_[static_cast<std::size_t>(k)].second);
      n->gotoAndStop(rules_.frame(k));
      n->clearFilters();
    }
  from_ = to_ = 0;
  level_.enabletrue();
  TimerScope* timers = level_.timers();
  if (!timers) return;
  // Input is already back during this wait, so another slide may start and leave a second test
  // pending. Each tests the rules as they are when it fires, and `done_` lets only one go on to
  // `solved_`.
  timers->timeout(layout_.testAfterMs, [this] {
    if (done_ || !rules_.solved()) return;
    done_ = true;
    disarm();
    if (TimerScope* t = level_.timers())
      t->timeout(layout_.solvedAfterMs, [this] {
        if (solved_) solved_();
      });
  });
}

void NodeSlideScreen::disarm() {
  for (int k = 1; k <= rules_.size(); ++k)
    if (auto n = node(k)) {
      n->removeEventListener(tapEvent(layout_.onClick), &level_, "swap");
      n->setButtonMode(false);
    }
}

}  // namespace quorlin
