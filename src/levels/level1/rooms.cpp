// Level 1's rooms on the engine's room table: each room's own step at its entry, the panel
// set-up of the overlay frame it owns, and the room refresh that rebuilds each room's view from
// the counters.
#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin::level1 {

// Copies the level's own table row by row into the engine's room type. Each label becomes a string
// of its own, so the result doesn't lean on the table's text.
std::vector<Vgamecontainer::Room> Vgamecontainer1::rooms() const {
  std::vector<Vgamecontainer::Room> out;
  for (const level1::Room& r : level1::rooms()) out.push_back({std::string(r.label), r.number, r.firstPanel, r.lastPanel});
  return out;
}

// Each room name is tested separately, and a room without a step falls through with no effect.
void Vgamecontainer1::roomStep(std::string_view room) {
  if (room == "main1" && task1 < 1) taskappearfun();
  if (room == "main4") HiddenBoxCheck();
}

// Turns the frame number into a view label, so 18 looks up "a18". A number with no view does
// nothing.
void Vgamecontainer1::panelSetup(int k) {
  if (const View* v = view("a" + std::to_string(k))) setUpView(*v);
}

// Besides the entry to main4, armFind calls this after each find, so the box opens whichever of
// the six conditions is met last.
void Vgamecontainer1::HiddenBoxCheck() {
  if (c("puzzle15") >= 1 && c("puzzle20") >= 1 && c("puzzle21a") >= 1 && c("ipuzzle3") >= 2 && c("ipuzzle8") >= 2 &&
      c("ipuzzle9") >= 2 && HidPuzvar < 2) {
    HidPuzvar = 2;
    // Written only on the change from below 2, so later checks cause no further writes.
    writeRecord("HidPuzvar", Value(2));
  }
}

// The counter decides whether obj can still be taken. With doneAt 4 and a counter of 3 the clip is
// shown and armed; at 4 it is hidden and no handler is added. A missing clip is skipped.
void Vgamecontainer1::armPickupIn(const MovieClipPtr& parent, std::string_view obj, int kind, std::string_view counterName,
                                  int slot, int doneAt) {
  auto clip = clipAt(parent, obj);
  if (!clip) return;
  // Read once, so that visibility, arming and the value handed to object_takenfun agree.
  const int value = c(counterName);
  clip->setVisible(value < doneAt);
  if (value < doneAt) object_takenfun(slot, clip, kind, std::string(counterName), value);
}

// The order matters: labelled clips are stopped, the room's looks are set from the counters, the
// pick-ups are armed, and roomObjects runs last before the task check. An unknown scene leaves
// after the drawer is closed.
void Vgamecontainer1::roomRefresh(std::string_view sceneView) {
  hintLabelAlpha(1);
  if (drawerOut()) slideDrawerIn();
  const std::string scene(sceneView);
  const level1::Room* room = level1::room(scene);
  if (!room) return;
  auto at = [this](std::string_view name) { return stageClip(name); };
  // Acts only on a true condition, so a line that may need to bring a clip back has to use showIf
  // instead.
  auto hideOnce = [&](std::string_view name, bool cond) {
    if (cond) show(at(name), false);
  };
  auto showIf = [&](std::string_view name, bool cond) { show(at(name), cond); };
  // A false condition doesn't rewind the clip. Calls for one clip therefore run from the lowest
  // state to the highest, and the last true one decides the label.
  auto stage = [&](std::string_view name, std::string_view label, bool cond) {
    if (auto clip = at(name); clip && cond) clip->gotoAndStop(label);
  };
  const bool hard = !_Mediummode;
  const bool dyn = dynamicgame;
  for (const RoomThing& t : room->things)
    if (!t.labels.empty())
      if (auto clip = at(t.name)) clip->stop();

  if (scene == "main1") {
    hideOnce("mov1", c("puzzle1") >= 2);
    hideOnce("mov2", c("puzzle2") >= 5);
    hideOnce("mov3", c("puzzle3") >= 6);
    hideOnce("mov4", c("puzzle4") >= 1);
    hideOnce("obj4", c("puzzle4") >= 1);
    showIf("mov5", dyn && c("puzzle5") == 0);
    hideOnce("obj5", c("puzzle5") >= 1);
    showIf("mov6", !dyn && c("puzzle62") >= 1 && c("puzzle6") == 0);
    hideOnce("obj6", c("puzzle6") >= 1);
    showIf("mov7", c("ipuzzle6") >= 2 && c("puzzle8") < 2);
    showIf("mov8", hard && c("puzzle44") >= 1 && c("puzzle8") < 3);
    stage("mc7", "a2", c("puzzle7") >= 1);
    // With puzzle2 at 3 the clip jumps to a2, a3 and then a4, where it stays.
    for (int v = 1; v <= 5; ++v) stage("mc2", "a" + std::to_string(v + 1), c("puzzle2") >= v);
    // Has to follow the loop, which would otherwise put mc2 back to a6 when puzzle2 is 5.
    stage("mc2", "a7", c("puzzle3") >= 2 && c("puzzle2") >= 5);
    stage("mc3", "a2", c("puzzle3") >= 1);
    stage("mc3", "a3", c("puzzle3") >= 2);
    stage("mc3", "a4", c("puzzle3") >= 3 && c("puzzle2") >= 5);
    stage("mc3", "a5", c("puzzle3") >= 4);
    stage("mc3", "a6", c("puzzle3") >= 5);
    hideOnce("mc3.obj3", c("puzzle3") >= 6);
    // Last of the mc3 calls, so puzzle45 at 2 beats any label chosen from puzzle3.
    stage("mc3", "a7", c("puzzle45") >= 2);
  } else if (scene == "main2") {
    hideOnce("mov9", c("puzzle9") >= 2);
    hideOnce("mov10", c("puzzle11") >= 2);
    hideOnce("mov11", c("puzzle11") >= 3);
    hideOnce("mov12", c("puzzle12") >= 4);
    // Hard mode asks for all nine counters, medium mode for puzzle13a alone.
    if (hard)
      hideOnce("mov13", c("puzzle29") >= 2 && c("puzzle30") >= 2 && c("puzzle31") >= 2 && c("puzzle32") >= 2 &&
                            c("puzzle33") >= 2 && c("puzzle36") >= 2 && c("puzzle34") >= 5 && c("puzzle59") >= 1 &&
                            c("puzzle60") >= 1);
    else
      hideOnce("mov13", c("puzzle13a") >= 1);
    stage("mc12", "a1", c("puzzle12") >= 1);
    stage("mc12", "a2", c("puzzle12") >= 3);
  } else if (scene == "main3") {
    // main4 and main2 are clips inside main3 here, not the scene being refreshed. Each is shown or
    // hidden outright by its counter.
    showIf("main4", c("puzzle49") >= 1);
    showIf("main2", c("puzzle48") >= 1);
    hideOnce("mov14", c("puzzle14") >= 1);
  } else if (scene == "main4") {
    // The three start hidden because the lines further down show them only when their counter is
    // reached.
    for (const char* name : {"rat", "ratfood", "cat"}) show(at(name), false);
    hideOnce("mov15", c("puzzle15") >= 1);
    showIf("mov16", c("puzzle6") >= 1 && !dyn && c("puzzle16") == 0);
    hideOnce("mov17", c("puzzle17") >= 1);
    if (hard || dyn) show(at("mov18"), false);
    hideOnce("mov18", c("puzzle18") >= 1);
    showIf("mov19", HidPuzvar >= 2 && c("puzzle19") == 0);
    hideOnce("mov20", c("puzzle20") >= 1);
    hideOnce("obj20", c("puzzle20") >= 1);
    hideOnce("mov21", c("puzzle21") >= 1 && c("puzzle21a") >= 1);
    // Hard mode and dynamicgame each settle mov22 here. In medium mode with dynamicgame off it is
    // left as it stands, apart from the hiding at puzzle22 of 4.
    if (hard)
      showIf("mov22", !dyn && c("puzzle17") >= 1 && c("puzzle22") < 4);
    else if (dyn)
      show(at("mov22"), false);
    hideOnce("mov22", c("puzzle22") >= 4);
    // The mirror of mov22: shown on the dynamicgame route, hidden in hard mode without it, and
    // otherwise untouched until puzzle23 reaches 2.
    if (dyn)
      showIf("mov23", c("puzzle17") >= 1 && c("puzzle23") < 2);
    else if (hard)
      show(at("mov23"), false);
    hideOnce("mov23", c("puzzle23") >= 2);
    showIf("main5", c("puzzle52") >= 1 && c("puzzle50") >= 1);
    // The wheel lock of the back door is there to play until the door is open.
    showIf("zoom52", c("puzzle52") < 1);
    stage("mc16", "a2", c("puzzle16") >= 1);
    hideOnce("mc16", c("puzzle22") >= 3);
    stage("mc17", "a2", c("puzzle17") >= 1);
    stage("mc18", "a2", c("puzzle17") >= 1);
    // Must follow the a2 call, since both conditions can be true and a3 is the later state.
    stage("mc18", "a3", c("puzzle18") >= 1);
    stage("mc19", "a2", c("puzzle19") >= 1);
    if (c("puzzle18") >= 1) show(at("rat"), true);
    if (auto rat = at("rat"); rat && c("puzzle22") >= 1) rat->gotoAndStop(2);
    // Overrides the showing above: the rat goes once puzzle22 is 2 or puzzle23 is 1.
    hideOnce("rat", c("puzzle22") >= 2 || c("puzzle23") >= 1);
    if (c("puzzle22") >= 3) show(at("cat"), true);
    hideOnce("cat.obj22a", c("puzzle22") >= 4);
    if (c("puzzle23") >= 1) show(at("ratfood"), true);
    hideOnce("ratfood.obj23", c("puzzle23") >= 2);
    // Reads the label that the stage call for mc19 set a few lines up, so it can't move above that
    // call.
    auto mc19 = at("mc19");
    if (mc19 && mc19->currentLabel() == "a2")
      armPickupIn(mc19, "paper", 38, "puzzle19a", 8);
    else
      show(clipAt(mc19, "paper"), false);
  } else if (scene == "main5") {
    stage("mc24", "a2", c("puzzle24") >= 1);
    hideOnce("mc24.obj24", c("puzzle24") >= 2);
    hideOnce("mov24", c("puzzle24") >= 2);
    stage("mc25", "a2", c("puzzle25") >= 2);
    hideOnce("mc25.obj25", c("puzzle25") >= 3);
    hideOnce("mov25", c("puzzle25") >= 3);
    // Clips r1 to r7 pair with puzzle26a to puzzle26g; k = 3 gives r3 and puzzle26c.
    if (auto mc26 = at("mc26"); mc26 && mc26->currentLabel() == "a1")
      for (int k = 1; k <= 7; ++k)
        show(mc26->find("r" + std::to_string(k)), c(std::string("puzzle26") + static_cast<char>('a' + k - 1)) >= 1);
    stage("mc26", "a2", c("puzzle26") >= 1);
    hideOnce("mov26", c("puzzle26") >= 1);
    stage("mc27", "a2", c("puzzle27") >= 1);
    hideOnce("mov27", c("puzzle27") >= 2);
    hideOnce("puppy1.paper1", c("puzzle56") >= 2);
  } else if (scene == "main6") {
    for (int k : {29, 30, 31}) {
      std::string n = std::to_string(k);
      stage("mc" + n, "a2", c("puzzle" + n) >= 1);
      hideOnce("mov" + n, c("puzzle" + n) >= 2);
    }
    // These three also hide an obj clip inside their mc clip, which 29 to 31 above don't do.
    for (int k : {32, 33, 36}) {
      std::string n = std::to_string(k);
      stage("mc" + n, "a2", c("puzzle" + n) >= 1);
      hideOnce("mc" + n + ".obj" + n, c("puzzle" + n) >= 2);
      hideOnce("mov" + n, c("puzzle" + n) >= 2);
    }
    for (int v = 1; v <= 4; ++v) stage("mc34", "a" + std::to_string(v + 1), c("puzzle34") >= v);
    hideOnce("mc34.obj34", c("puzzle34") >= 5);
    hideOnce("mov34", c("puzzle34") >= 5);
    stage("mc35", "a1", c("puzzle35") >= 1);
    hideOnce("mov35", c("puzzle30") >= 1);
  }
  // Runs after the looks are set, because armPickupIn sets visibility itself and so has the last
  // word on a pick-up's clip. The clip names are resolved from gameMc.
  for (const RoomPickup& p : roomPickups(scene))
    armPickupIn(gameMc, p.clip, p.kind, p.counter, p.slot);
  roomObjects(scene);
  // Starts the first task for a player who has begun the intro but still has task1 below 1.
  if (scene == "main1" && task1 < 1 && c("puzzle38") >= 1) {
    enablefalse();
    taskappearfun();
  }
}

}  // namespace quorlin::level1
