// Panel a25's sliding tiles: nine cells in two rings that share the middle cell, eight pictures
// and one empty cell; a selected picture moves along a link into the empty cell. Under the board
// the solve bar offers a free rule text, a restart and a paid skip.
#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"
#include "runtime/stage.h"

namespace quorlin::level1 {

namespace {

constexpr int kEmpty = 9;
constexpr int kStart[10] = {0, 1, 2, 3, 4, 9, 5, 7, 8, 6};
constexpr int kGoal[10] = {0, 3, 1, 4, 2, 9, 6, 8, 7, 5};
const std::vector<int> kLinks[10] = {{}, {3, 5}, {4, 5}, {1, 4}, {3, 2}, {1, 2, 8, 9}, {7, 8}, {9, 6}, {5, 6}, {7, 5}};
const GlowFilter kSelected{0xFFFFFF, 1, 20, 20, 2, 1, false};

// The waypoint of a link through the middle cell; 0 for a direct link.
int waypoint(int a, int b) {
  if (a != 5 && b != 5) return 0;
  const int other = a == 5 ? b : a;
  return other == 8 ? 1 : other == 9 ? 2 : other == 2 ? 3 : other == 1 ? 4 : 0;
}

}  // namespace

void Vgamecontainer1::fun22() {
  auto board = stageClip("panell.n25.mc25.puz41");
  if (!board) return;
  tileSelection.clear();
  moving = false;
  for (int k = 1; k <= 9; ++k) {
    auto cell = board->findAs<MovieClip>("q" + std::to_string(k));
    if (!cell) continue;
    cell->gotoAndStop(kStart[k]);
    cell->clearFilters();
    cell->setButtonMode(true);
    cell->addEventListener(EventType::Click, this, "puz41fun", [this, k](Event&) { puz41fun(k); });
  }
}

void Vgamecontainer1::puz41fun(int k) {
  auto board = stageClip("panell.n25.mc25.puz41");
  Stage* s = stage();
  if (!board || !s || moving) return;
  auto cell = [&board](int n) { return board->findAs<MovieClip>("q" + std::to_string(n)); };
  auto clearGlows = [&] {
    for (int n = 1; n <= 9; ++n)
      if (auto q = cell(n)) q->clearFilters();
  };
  playsoundk("swap");
  auto tapped = cell(k);
  if (!tapped) return;
  const bool empty = tapped->currentFrame() == kEmpty;
  if (!empty) {
    clearGlows();
    tileSelection = {k};
    tapped->setFilters({kSelected});
    enabletrue();
    tilesSolved();
    return;
  }
  if (tileSelection.empty()) {
    enabletrue();
    return;
  }
  const int from = tileSelection.front();
  const auto& links = kLinks[from];
  if (std::find(links.begin(), links.end(), k) == links.end()) {
    tileSelection.clear();
    clearGlows();
    enabletrue();
    tilesSolved();
    return;
  }
  // The move: both clips glide to the link's waypoint (links through the middle), then swap places.
  tileSelection = {from, k};
  tapped->setFilters({kSelected});
  enablefalse();
  moving = true;
  auto a = cell(from), b = tapped;
  const double ax = a->x(), ay = a->y(), bx = b->x(), by = b->y();
  auto exchange = [this, s, a, b, ax, ay, bx, by, k] {
    auto finished = std::make_shared<int>(0);
    auto end = [this, a, b, ax, ay, bx, by, k, finished] {
      enabletrue();
      if (++*finished < 2) return;
      a->setPosition(ax, ay);
      b->setPosition(bx, by);
      b->gotoAndStop(a->currentFrame());
      a->gotoAndStop(kEmpty);
      moving = false;
      tileSelection = {k};
      tilesSolved();
    };
    s->tweens().to(a, 0.1, {{TweenProperty::X, b->x()}, {TweenProperty::Y, b->y()}}, TweenOptions().owner(this).onComplete(end));
    s->tweens().to(b, 0.1, {{TweenProperty::X, a->x()}, {TweenProperty::Y, a->y()}}, TweenOptions().owner(this).onComplete(end));
  };
  if (int w = waypoint(from, k)) {
    auto marker = board->find("b" + std::to_string(w));
    auto together = std::make_shared<int>(0);
    auto arrived = [together, exchange] {
      if (++*together == 2) exchange();
    };
    s->tweens().to(a, 0.9, {{TweenProperty::X, marker->x()}, {TweenProperty::Y, marker->y()}}, TweenOptions().owner(this).onComplete(arrived));
    s->tweens().to(b, 0.9, {{TweenProperty::X, marker->x()}, {TweenProperty::Y, marker->y()}}, TweenOptions().owner(this).onComplete(arrived));
  } else {
    exchange();
  }
}

bool Vgamecontainer1::tilesSolved() {
  auto board = stageClip("panell.n25.mc25.puz41");
  if (!board) return false;
  for (int k = 1; k <= 9; ++k) {
    auto q = board->findAs<MovieClip>("q" + std::to_string(k));
    if (!q || q->currentFrame() != kGoal[k]) return false;
  }
  if (c("puzzle25") >= 2) return true;
  setCounter("puzzle25", 2);
  if (auto mc25 = stageClip("panell.n25.mc25")) mc25->play();
  playsoundk("woodopen");
  show(stageClip("panell.n25.slide3"), false);
  removeSolveBar();
  return true;
}

}  // namespace quorlin::level1
