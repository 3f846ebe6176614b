// The solve bar: the UI library's bar of three buttons (hint, restart, skip) that a panel shows
// in its holder `solveUI2` while its puzzle is unsolved.
#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

void Vgamecontainer::mountSolveBar(const MovieClipPtr& holder, std::function<void(const std::string&)> press) {
  if (!holder || !solveUI1) return;
  holder->addChild(solveUI1);
  solveUI1->setVisible(true);
  show(solveUI1->find("txt"), false);
  // The bar is the shell's cached clip and outlives the level: its press reaches this level only
  // while the level is alive.
  std::weak_ptr<DisplayObject> alive = self();
  solveUI1->addEventListener(EventType::MouseDown, this, "solvefun", [this, alive, press](Event& e) {
    if (alive.expired()) return;
    DisplayObject* pressed = e.targetObject();
    while (pressed && pressed->parent() && pressed->parent() != solveUI1.get()) pressed = pressed->parent();
    press(pressed ? pressed->name() : "");
  });
}

void Vgamecontainer::unmountSolveBar() {
  if (!solveUI1) return;
  solveUI1->removeEventListener(EventType::MouseDown, this, "solvefun");
  solveUI1->removeFromParent();
}

}  // namespace quorlin
