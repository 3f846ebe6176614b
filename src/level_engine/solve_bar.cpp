// The solve bar of the in-panel puzzles: the shared clip `solveUI` with its free tip, restart and
// skip buttons, mounted into a puzzle's view by its step and answering for the level whose view
// is open.
#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

void Vgamecontainer::mountSolveBar(const MovieClipPtr& holder) {
  auto slot = clipAt(holder, "solveUI2");
  if (!slot || !solveUI1) return;
  slot->addChild(solveUI1);
  show(solveUI1->find("txt"), false);
  // The bar is the shell's cached clip and outlives the level: its press reaches this level only
  // while the level is alive.
  std::weak_ptr<DisplayObject> alive = self();
  solveUI1->addEventListener(EventType::MouseDown, this, "solvefun", [this, alive](Event& e) {
    if (alive.expired()) return;
    auto* pressed = dynamic_cast<DisplayObject*>(e.target);
    solveBarPress(pressed ? pressed->name() : "");
  });
}

void Vgamecontainer::removeSolveBar() {
  if (!solveUI1) return;
  solveUI1->removeEventListener(EventType::MouseDown, this, "solvefun");
  solveUI1->removeFromParent();
}

void Vgamecontainer::solveBarPress(const std::string& button) {
  GlowVisFalseFun();
  const std::string open = CFrameLabel();
  for (const SolveBar& bar : solveBars()) {
    if (bar.view != open || counter(bar.counter) >= bar.solvedAt) continue;
    if (button == "n1") {
      hints().ComeId = 4;
      hintId = bar.tipPage;
      hintDisplay().showHint();
    } else if (button == "n2") {
      playsoundk(bar.resetSound);
      runHandler(bar.reset);
    } else if (button == "n3") {
      videoID1 = bar.skipId;
      yes_skip();
    }
    return;
  }
}

}  // namespace quorlin
