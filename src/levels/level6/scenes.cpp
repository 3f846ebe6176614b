// Level 6's cutscenes: neither plays an animation of its own. The intro "zoom1" records itself,
// goes straight back to the hall and puts the route question 2500 ms later; the ending "zoom2"
// records itself, marks the level ended and goes on to the level end "cong".
#include "level_engine/clip_helpers.h"
#include "levels/level6/vgamecontainer6.h"

namespace quorlin::level6 {

namespace {

constexpr double kRouteQuestionMs = 2500;

}  // namespace

void Vgamecontainer6::zoom1Handler() {
  puzzleHud().enterCutscene("zoom1", "main1");
  setCounter("ipuzzle5a", 1);
  toScene("main1");
  roomsPart().updatecheckFun();
  later(kRouteQuestionMs, [this] { route().showRoutePrompt(); });
}

void Vgamecontainer6::zoom2Handler() {
  puzzleHud().enterCutscene("zoom2", "main2");
  setCounter("ipuzzle5b", 1);
  toScene("cong");
}

}  // namespace quorlin::level6
