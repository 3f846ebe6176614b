// Level 1's ring wheel, scene "zoom51": two rings of eight pieces are turned, and one piece of
// each ring swapped with its side slot, until both rings read 1 to 8. Also the puzzle screens'
// outcomes: the skip and the way out after the puzzle-complete screen, for both puzzle screens,
// the sliding tiles of panel a25 and the intro.
#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"
#include "runtime/stage.h"

namespace quorlin::level1 {

namespace {

// Index k is the starting frame of piece qk, and index 0 is a filler. The rings are q1 to q8 and
// q17 to q24, and q33 and q34 are their side slots. Each ring starts with a 9 in place of one
// number: the left lacks 7, which waits in q33, and the right lacks 1, which waits in q34. No ring
// piece starts on its right number.
constexpr int kStartFaces[35] = {0, 8, 6, 4, 9, 3, 1, 5, 2, 1, 2, 3, 4, 5, 6, 7, 8,
                                 6, 9, 7, 8, 4, 5, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 7, 1};
constexpr double kSlideSeconds = 0.5;
const GlowFilter kRightPiece{0xFFCC00, 1, 30, 40, 2, 1, false};

// The ring order a turn button moves: n1 order 1, n2 order 0, n3 order 3, n4 order 2.
std::vector<int> ringOrder(int button) {
  // Each piece moves to the next place in this list, and the last one to the first. Button 2 gives
  // q1 to q8, so q1 moves to q2; button 1 gives the reverse, so q8 moves to q7.
  std::vector<int> order;
  const int first = button <= 2 ? 1 : 17;
  for (int i = 0; i < 8; ++i) order.push_back(first + i);
  if (button == 1 || button == 3) std::reverse(order.begin(), order.end());
  return order;
}

}  // namespace

// A button's pressed look for 120 ms, with input off until the move it starts has ended.
void Vgamecontainer1::pressLook(const MovieClipPtr& button) {
  if (!button) return;
  button->gotoAndStop(2);
  // The timer holds the button weakly, so a button that is gone after 120 ms is passed over.
  std::weak_ptr<MovieClip> held = button;
  enablefalse();
  if (auto* t = timers())
    t->timeout(120, [held] {
      if (auto b = held.lock()) b->gotoAndStop(1);
    });
}

void Vgamecontainer1::puz42y() {
  auto puz = stageClip("puz42");
  if (!puz) return;
  for (int k = 1; k <= 34; ++k)
    if (auto q = puz->findAs<MovieClip>("q" + std::to_string(k))) {
      q->gotoAndStop(kStartFaces[k]);
      q->clearFilters();
      q->setButtonMode(false);
    }
  armNumberedButtons(puz, "a", 1, 2, this, "puz42_fun", [this](int b) { puz42_fun(b); });
  armNumberedButtons(puz, "n", 1, 4, this, "carwheelfun", [this](int b) { carwheelfun(b); });
}

MovieClipPtr Vgamecontainer1::ringPress(const std::string& button, std::string_view sound) {
  auto puz = stageClip("puz42");
  if (!puz || !stage()) return nullptr;
  playsoundk(sound);
  pressLook(puz->findAs<MovieClip>(button));
  return puz;
}

void Vgamecontainer1::carwheelfun(int button) {
  auto puz = ringPress(numbered("n", button), "woodrotate");
  if (!puz) return;
  Stage* s = stage();
  std::vector<MovieClipPtr> order;
  for (int k : ringOrder(button)) order.push_back(puz->findAs<MovieClip>("q" + std::to_string(k)));
  for (const auto& q : order)
    if (!q) return;
  // The last face is saved now because ringWheelTurnEnd overwrites that piece first.
  const int savedFace = order[7]->currentFrame();
  // The eight callbacks share this count and outlive the call, so it lives on the heap.
  auto finished = std::make_shared<int>(0);
  for (std::size_t i = 0; i < 8; ++i) {
    const auto& to = order[(i + 1) % 8];
    const double homeX = order[i]->x(), homeY = order[i]->y();
    std::weak_ptr<MovieClip> piece = order[i];
    s->tweens().to(order[i], kSlideSeconds, {{TweenProperty::X, to->x()}, {TweenProperty::Y, to->y()}},
                   TweenOptions().owner(this).onComplete([this, piece, homeX, homeY, finished, order, savedFace] {
                     // The slide is only for show: the piece jumps back home and the faces move on
                     // instead, so qk always marks the same place for puz42_check.
                     if (auto p = piece.lock()) p->setPosition(homeX, homeY);
                     enabletrue();
                     if (++*finished == 8) ringWheelTurnEnd(order, savedFace);
                   }));
  }
}

void Vgamecontainer1::ringWheelTurnEnd(const std::vector<MovieClipPtr>& order, int savedFace) {
  // Going from the end down reads each face before it is overwritten. With button 2, the starting
  // left ring 8 6 4 9 3 1 5 2 becomes 2 8 6 4 9 3 1 5.
  for (std::size_t i = 7; i >= 1; --i) order[i]->gotoAndStop(order[i - 1]->currentFrame());
  order[0]->gotoAndStop(savedFace);
  puz42_check();
}

void Vgamecontainer1::puz42_fun(int button) {
  auto puz = ringPress(numbered("a", button), "swap");
  if (!puz) return;
  Stage* s = stage();
  // The swap works at fixed places, q7 and q19, so the 9 must first be turned there: three presses
  // of n2 bring it from q4 to q7, and one press of n4 from q18 to q19.
  auto one = puz->findAs<MovieClip>(button == 1 ? "q7" : "q19");
  auto two = puz->findAs<MovieClip>(button == 1 ? "q33" : "q34");
  if (!one || !two) return;
  auto finished = std::make_shared<int>(0);
  const double x1 = one->x(), y1 = one->y(), x2 = two->x(), y2 = two->y();
  auto done = [this, one, two, x1, y1, x2, y2, finished] {
    // Both slides call this, and the faces are exchanged once, after the second has ended.
    if (++*finished < 2) return;
    one->setPosition(x1, y1);
    two->setPosition(x2, y2);
    const int face = one->currentFrame();
    one->gotoAndStop(two->currentFrame());
    two->gotoAndStop(face);
    if (auto p = stageClip("puz42"))
      for (int k = 1; k <= 34; ++k)
        if (auto q = p->find("q" + std::to_string(k))) q->clearFilters();
    enabletrue();
    puz42_check();
  };
  s->tweens().to(one, kSlideSeconds, {{TweenProperty::X, x2}, {TweenProperty::Y, y2}}, TweenOptions().owner(this).onComplete(done));
  s->tweens().to(two, kSlideSeconds, {{TweenProperty::X, x1}, {TweenProperty::Y, y1}}, TweenOptions().owner(this).onComplete(done));
}

// The loop does not stop at the first wrong piece, because each piece has its glow set or cleared
// even while the wheel is unsolved. Offsets 0 and 16 select q1 to q8 and q17 to q24; a piece that
// is not found is passed over and does not block the solution.
bool Vgamecontainer1::puz42_check() {
  auto puz = stageClip("puz42");
  if (!puz) return false;
  bool all = true;
  for (int ring : {0, 16})
    for (int k = 1; k <= 8; ++k) {
      auto q = puz->findAs<MovieClip>("q" + std::to_string(ring + k));
      if (!q) continue;
      const bool right = q->currentFrame() == k;
      if (right)
        q->setFilters({kRightPiece});
      else
        q->clearFilters();
      all = all && right;
    }
  if (all)
    if (auto* t = timers()) t->timeout(150, [this] { toScene("zoom58"); });
  return all;
}

void Vgamecontainer1::ringWheelExit() {
  puzzleHud().showGameHud(true);
  viewSteps().raise("puzzle51", 1);
  // Panel a12, the clock that holds this puzzle, belongs to room main2, so the room is entered
  // before the panel is shown.
  toScene("main2");
  roomsPart().showPanelFrame(12);
  panelSetup(12);
}

void Vgamecontainer1::skipOutcome() {
  const std::string scene = sceneLabel();
  if (scene == "zoom1") {
    enabletrue();
    stopVoice();
    toScene("main1");
  } else if (scene == "zoom51" || scene == "zoom52") {
    // A skipped wheel counts as solved and, a moment later, leaves as a solved one does.
    setCounter(scene == "zoom51" ? "puzzle51" : "puzzle52", 1);
    // The lambda keeps its own copy of the scene name, since the local string is gone when the
    // timer fires.
    if (auto* t = timers()) t->timeout(200, [this, scene] { solvedPuzzleExit(scene); });
  } else if (windows().CFrameLabel() == "a25" && c("puzzle25") < 2) {
    // The value 2 stops short of step 3 in a25, the pickup, so the toy chest still has to be
    // taken. The test above keeps a skip from lowering a counter that is already further on.
    setCounter("puzzle25", 2);
    clock().NProgresscheck();
    enablefalse();
    solveBar().removeSolveBar();
    show(stageClip("panell.n25.slide3"), false);
    if (auto mc25 = stageClip("panell.n25.mc25")) mc25->play();
  }
}

void Vgamecontainer1::solvedPuzzleExit(std::string_view puzzle) {
  if (puzzle == "zoom51") {
    ringWheelExit();
  } else if (puzzle == "zoom52") {
    puzzleHud().showGameHud(true);
    viewSteps().raise("puzzle52", 1);
    connectorExit();
  }
}

}  // namespace quorlin::level1
