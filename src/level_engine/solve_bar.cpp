// The solve bar answers for the level whose view is open: in a view of the level's bars while its
// counter is below the bar's `solvedAt`.
#include "level_engine/solve_bar.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

void SolveBar::mountSolveBar(const MovieClipPtr& holder) {
  const MovieClipPtr& bar = level_.solveUI1;
  auto slot = clipAt(holder, "solveUI2");
  if (!slot || !bar) return;
  slot->addChild(bar);
  show(bar->find("txt"), false);
  // The skip's price label: what the shell charges for it here, hidden once paid in this mode.
  const std::string open = level_.windows().CFrameLabel();
  for (const Vgamecontainer::SolveBar& b : level_.solveBars()) {
    if (b.view != open) continue;
    level_.puzzleHud().showSkipPrice(clipAt(bar, "n3.txt"), b.skipId);
  }
  // The bar is the shell's cached clip and outlives the level: its press reaches this level only
  // while the level is alive.
  std::weak_ptr<DisplayObject> alive = level_.self();
  bar->addEventListener(EventType::MouseDown, &level_, "solvefun", [this, alive](Event& e) {
    if (alive.expired()) return;
    auto* pressed = dynamic_cast<DisplayObject*>(e.target);
    solveBarPress(pressed ? pressed->name() : "");
  });
}

void SolveBar::removeSolveBar() {
  const MovieClipPtr& bar = level_.solveUI1;
  if (!bar) return;
  bar->removeEventListener(EventType::MouseDown, &level_, "solvefun");
  bar->removeFromParent();
}

void SolveBar::solveBarPress(const std::string& button) {
  level_.GlowVisFalseFun();
  const std::string open = level_.windows().CFrameLabel();
  for (const Vgamecontainer::SolveBar& bar : level_.solveBars()) {
    if (bar.view != open || level_.counter(bar.counter) >= bar.solvedAt) continue;
    if (button == "n1") {
      level_.hints().ComeId = 4;
      level_.hintId = bar.tipPage;
      level_.hintDisplay().showHint();
    } else if (button == "n2") {
      level_.playsoundk(bar.resetSound);
      level_.runHandler(bar.reset);
    } else if (button == "n3") {
      level_.videoID1 = bar.skipId;
      level_.puzzleHud().yes_skip();
    }
    return;
  }
}

}  // namespace quorlin
