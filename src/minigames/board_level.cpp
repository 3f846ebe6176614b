// The cellar and the tower (rooms main4 and main5) as levels share them: in medium mode the
// cellar's way back leads to main2, in hard mode to main3; each panel's hotspot goes once its
// panel is done and each picture shows its later stage.
#include "minigames/board_level.h"

namespace quorlin {

void BoardLevel::cellarAndTowerView(RoomViewRules& view, std::string_view room) const {
  if (room == "main4") {
    view.showIff("main2", [this] { return _Mediummode; });
    view.showIff("main3", [this] { return !_Mediummode; });
    for (const char* clip : {"mc19", "mov19"}) view.hideWhen(clip, roomsPart().atLeast("puzzle19", 1));
    for (const char* clip : {"mc20", "mov20"}) view.hideWhen(clip, roomsPart().atLeast("puzzle20", 1));
    view.stageWhen("mc21", "a2", roomsPart().atLeast("puzzle21", 1));
    view.hideWhen("mov21", roomsPart().atLeast("puzzle21", 2));
    view.stageWhen("mc22", "a2", roomsPart().atLeast("puzzle22", 1));
    for (const char* clip : {"mc22.obj25", "mov22"}) view.hideWhen(clip, roomsPart().atLeast("puzzle22", 2));
    view.hideWhen("mov23", roomsPart().atLeast("puzzle23", 2));
  } else if (room == "main5") {
    view.stageWhen("mc24", "a2", roomsPart().atLeast("puzzle24", 1));
    for (const char* clip : {"mc24.obj29", "mov24"}) view.hideWhen(clip, roomsPart().atLeast("puzzle24", 2));
  }
}

}  // namespace quorlin
