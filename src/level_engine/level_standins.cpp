// Stand-ins for the level's message box and level effects until the level's texts and sounds
// land: a message shows the message box at its frame for 3000 ms; a level effect plays the
// level package's sound `<name>_<level>` through the shell's sounds.
#include "level_engine/vgamecontainer.h"
#include "shell/shell.h"

namespace quorlin {

void Vgamecontainer::MFuntxt(int n) {
  auto box = stageClip("Mtxt");
  if (!box) return;
  box->setVisible(true);
  box->gotoAndStop(n);
  if (auto* t = timers()) t->timeout(3000, [box] { box->setVisible(false); });
}

void Vgamecontainer::playsoundk(std::string_view name) {
  if (parentContainer) parentContainer->Playsound(std::string(name) + "_" + std::to_string(WalkThrough_url_no));
}

}  // namespace quorlin
