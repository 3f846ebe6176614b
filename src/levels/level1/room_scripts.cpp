// Level 1's rooms: each room's own step at its entry, and the room refresh that rebuilds each
// room's view from the counters: the room view's rules in order (a later one overriding an
// earlier one on the same clip), then the room's own rules on the clips whose look takes more
// than a rule (the engine arms the rooms' pick-ups and toys of the tables between the two).
#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin::level1 {

// The task1 test keeps the first task from being announced again once task1 has reached 1.
// Entering main4 settles the hidden box from the counters as they stand at that moment.
void Vgamecontainer1::roomStep(std::string_view room) {
  if (room == "main1" && task1 < 1) tasks().taskappearfun();
  if (room == "main4") HiddenBoxCheck();
}

// All six counters must be far enough along: the three puzzle ones at 1 or more, the three ipuzzle
// ones at 2 or more. The test on HidPuzvar makes this a one-time change, so calling it again is
// harmless.
void Vgamecontainer1::HiddenBoxCheck() {
  if (c("puzzle15") >= 1 && c("puzzle20") >= 1 && c("puzzle21a") >= 1 && c("ipuzzle3") >= 2 && c("ipuzzle8") >= 2 &&
      c("ipuzzle9") >= 2 && HidPuzvar < 2) {
    // The member and the record must carry the same 2. The view rule for mov19 reads the member,
    // not the record.
    HidPuzvar = 2;
    record().writeRecord("HidPuzvar", Value(2));
  }
}

// Only collects rules and moves no clip. The conditions are callables that capture this and read
// the counters when they are called, so the rules must not outlive this object.
std::vector<Vgamecontainer::Shown> Vgamecontainer1::roomView(std::string_view room) const {
  RoomViewRules view;
  auto at = [this](std::string counter, int value) { return roomsPart().atLeast(std::move(counter), value); };
  if (room == "main1") {
    view.hideWhen("mov1", at("puzzle1", 2));
    view.hideWhen("mov2", at("puzzle2", 5));
    view.hideWhen("mov3", at("puzzle3", 6));
    view.hideWhen("mov4", at("puzzle4", 1));
    view.hideWhen("obj4", at("puzzle4", 1));
    // mov5 needs dynamicgame on and mov6 needs it off, so their conditions can't both hold.
    view.showIff("mov5", [this] { return dynamicgame && c("puzzle5") == 0; });
    view.hideWhen("obj5", at("puzzle5", 1));
    view.showIff("mov6", [this] { return !dynamicgame && c("puzzle62") >= 1 && c("puzzle6") == 0; });
    view.hideWhen("obj6", at("puzzle6", 1));
    view.showIff("mov7", [this] { return c("ipuzzle6") >= 2 && c("puzzle8") < 2; });
    view.showIff("mov8", [this] { return !_Mediummode && c("puzzle44") >= 1 && c("puzzle8") < 3; });
    view.stageWhen("mc7", "a2", at("puzzle7", 1));
    // Several of these rules can hold at once and the last one wins. With puzzle2 at 3 the rules
    // for a2, a3 and a4 hold, so mc2 rests at a4.
    for (int v = 1; v <= 5; ++v) view.stageWhen("mc2", numbered("a", v + 1), at("puzzle2", v));
    // Must stay below the loop: puzzle2 at 5 also satisfies the rule for a6, which this one
    // overrides.
    view.stageWhen("mc2", "a7", [this] { return c("puzzle3") >= 2 && c("puzzle2") >= 5; });
    view.stageWhen("mc3", "a2", at("puzzle3", 1));
    view.stageWhen("mc3", "a3", at("puzzle3", 2));
    // Needs puzzle2 as well. With puzzle3 at 3 and puzzle2 at 4 the clip stays at a3. From puzzle3
    // at 4 on, the next rule applies whatever puzzle2 is.
    view.stageWhen("mc3", "a4", [this] { return c("puzzle3") >= 3 && c("puzzle2") >= 5; });
    view.stageWhen("mc3", "a5", at("puzzle3", 4));
    view.stageWhen("mc3", "a6", at("puzzle3", 5));
    view.hideWhen("mc3.obj3", at("puzzle3", 6));
    // Depends on puzzle45 instead of puzzle3, and comes last so that it beats every earlier label
    // of mc3.
    view.stageWhen("mc3", "a7", at("puzzle45", 2));
  } else if (room == "main2") {
    view.hideWhen("mov9", at("puzzle9", 2));
    view.hideWhen("mov10", at("puzzle11", 2));
    view.hideWhen("mov11", at("puzzle11", 3));
    view.hideWhen("mov12", at("puzzle12", 4));
    // The hatch goes once the attic is done in hard mode, once its key is taken in medium mode.
    view.hideWhen("mov13", [this] {
      // Medium mode is decided by this one counter alone; the list below is for hard mode.
      if (_Mediummode) return c("puzzle13a") >= 1;
      for (const char* n : {"puzzle29", "puzzle30", "puzzle31", "puzzle32", "puzzle33", "puzzle36"})
        if (c(n) < 2) return false;
      // These three have thresholds of their own, 5 for puzzle34 and 1 for the others, so they
      // can't join the loop that asks for 2.
      return c("puzzle34") >= 5 && c("puzzle59") >= 1 && c("puzzle60") >= 1;
    });
    // With puzzle12 at 1 or 2 the clip rests at a1; from 3 on the next rule moves it to a2.
    view.stageWhen("mc12", "a1", at("puzzle12", 1));
    view.stageWhen("mc12", "a2", at("puzzle12", 3));
  } else if (room == "main3") {
    view.showIff("main4", at("puzzle49", 1));
    view.showIff("main2", at("puzzle48", 1));
    view.hideWhen("mov14", at("puzzle14", 1));
  } else if (room == "main4") {
    view.hideWhen("mov15", at("puzzle15", 1));
    view.showIff("mov16", [this] { return c("puzzle6") >= 1 && !dynamicgame && c("puzzle16") == 0; });
    view.hideWhen("mov17", at("puzzle17", 1));
    // The two rules on mov18 add up: it can stay in view only in medium mode with dynamicgame off,
    // and then only until puzzle18 reaches 1.
    view.hideWhen("mov18", [this] { return !_Mediummode || dynamicgame; });
    view.hideWhen("mov18", at("puzzle18", 1));
    // Waits for HiddenBoxCheck to have set HidPuzvar to 2.
    view.showIff("mov19", [this] { return HidPuzvar >= 2 && c("puzzle19") == 0; });
    view.hideWhen("mov20", at("puzzle20", 1));
    view.hideWhen("obj20", at("puzzle20", 1));
    view.hideWhen("mov21", [this] { return c("puzzle21") >= 1 && c("puzzle21a") >= 1; });
    view.showIff("main5", [this] { return c("puzzle52") >= 1 && c("puzzle50") >= 1; });
    view.stageWhen("mc16", "a2", at("puzzle16", 1));
    view.hideWhen("mc16", at("puzzle22", 3));
    view.stageWhen("mc17", "a2", at("puzzle17", 1));
    view.stageWhen("mc18", "a2", at("puzzle17", 1));
    view.stageWhen("mc18", "a3", at("puzzle18", 1));
    view.stageWhen("mc19", "a2", at("puzzle19", 1));
  } else if (room == "main5") {
    view.stageWhen("mc24", "a2", at("puzzle24", 1));
    view.hideWhen("mc24.obj24", at("puzzle24", 2));
    view.hideWhen("mov24", at("puzzle24", 2));
    view.stageWhen("mc25", "a2", at("puzzle25", 2));
    view.hideWhen("mc25.obj25", at("puzzle25", 3));
    view.hideWhen("mov25", at("puzzle25", 3));
    view.hideWhen("mov26", at("puzzle26", 1));
    view.stageWhen("mc27", "a2", at("puzzle27", 1));
    view.hideWhen("mov27", at("puzzle27", 2));
    view.hideWhen("puppy1.paper1", at("puzzle56", 2));
  } else if (room == "main6") {
    // For k = 32, puzzle32 at 1 moves mc32 to a2, and at 2 both mc32.obj32 and mov32 go. For 29 to
    // 31 only the mov clip is hidden.
    for (int k : {29, 30, 31, 32, 33, 36}) {
      const std::string counter = numbered("puzzle", k);
      view.stageWhen(numbered("mc", k), "a2", at(counter, 1));
      // The things that lie in the coat, the lamp and the book go with them.
      if (k >= 32) view.hideWhen(numbered("mc", k) + numbered(".obj", k), at(counter, 2));
      view.hideWhen(numbered("mov", k), at(counter, 2));
    }
    // Values 1 to 4 of puzzle34 give a2 to a5; at 5 the label stays a5 and the two rules below
    // hide obj34 and mov34.
    for (int v = 1; v <= 4; ++v) view.stageWhen("mc34", numbered("a", v + 1), at("puzzle34", v));
    view.hideWhen("mc34.obj34", at("puzzle34", 5));
    view.hideWhen("mov34", at("puzzle34", 5));
    view.stageWhen("mc35", "a1", at("puzzle35", 1));
    view.hideWhen("mov35", at("puzzle30", 1));
  }
  return view.rules;
}

// An unknown room name still closes the drawer, but nothing else happens. The main4 part reads a
// label that the view rules set, so those have to be applied first.
void Vgamecontainer1::roomRefresh(std::string_view sceneView) {
  if (drawer().drawerOut()) drawer().slideDrawerIn();
  const std::string scene(sceneView);
  const level1::Room* room = level1::room(scene);
  if (!room) return;
  auto at = [this](std::string_view name) { return stageClip(name); };
  // Hides only. A false condition leaves the clip as it is, so it can't undo what an earlier line
  // decided.
  auto hideOnce = [&](std::string_view name, bool cond) {
    if (cond) show(at(name), false);
  };
  const bool hard = !_Mediummode;
  const bool dyn = dynamicgame;
  // Clips with labels are held on their frame, otherwise they could play on past the label that
  // shows their state.
  for (const RoomThing& t : room->things)
    if (!t.labels.empty())
      if (auto clip = at(t.name)) clip->stop();

  if (scene == "main4") {
    // The cat's corner and the mouse hole: one for each route, either shown only once the box
    // has fallen.
    if (hard)
      show(at("mov22"), !dyn && c("puzzle17") >= 1 && c("puzzle22") < 4);
    else if (dyn)
      show(at("mov22"), false);
    // In medium mode with dynamicgame off neither branch above touches mov22, so this is the one
    // line here that decides about it. The same goes for mov23 below.
    hideOnce("mov22", c("puzzle22") >= 4);
    if (dyn)
      show(at("mov23"), c("puzzle17") >= 1 && c("puzzle23") < 2);
    else if (hard)
      show(at("mov23"), false);
    hideOnce("mov23", c("puzzle23") >= 2);
    show(at("rat"), c("puzzle18") >= 1);
    // Frame 2 is seen only while puzzle22 is exactly 1 and puzzle23 is 0, because the next line
    // hides the rat after that.
    if (auto rat = at("rat"); rat && c("puzzle22") >= 1) rat->gotoAndStop(2);
    hideOnce("rat", c("puzzle22") >= 2 || c("puzzle23") >= 1);
    show(at("cat"), c("puzzle22") >= 3);
    hideOnce("cat.obj22a", c("puzzle22") >= 4);
    show(at("ratfood"), c("puzzle23") >= 1);
    hideOnce("ratfood.obj23", c("puzzle23") >= 2);
    // The paper can be taken only when mc19 already rests at a2, which the view rule for puzzle19
    // brings about. On another label it is hidden.
    auto mc19 = at("mc19");
    if (mc19 && mc19->currentLabel() == "a2")
      viewSteps().armPickupIn(mc19, "paper", 38, "puzzle19a", 8);
    else
      show(clipAt(mc19, "paper"), false);
  } else if (scene == "main5") {
    // The map shows the pieces laid in it until it is whole.
    if (auto mc26 = at("mc26"); mc26 && mc26->currentLabel() == "a1")
      for (int k = 1; k <= 7; ++k)
        show(mc26->find(numbered("r", k)), c(std::string("puzzle26") + static_cast<char>('a' + k - 1)) >= 1);
    // Comes after the pieces, which are set only while the clip is still at a1.
    if (auto mc26 = at("mc26"); mc26 && c("puzzle26") >= 1) mc26->gotoAndStop("a2");
  }
  roomObjects(scene);
  // Covers a player who has begun the intro (puzzle38 at 1 or more) but has no first task yet.
  // Input goes off before the task appears.
  if (scene == "main1" && task1 < 1 && c("puzzle38") >= 1) {
    enablefalse();
    tasks().taskappearfun();
  }
}

}  // namespace quorlin::level1
