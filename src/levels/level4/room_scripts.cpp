// Level 4's rooms as scripts: the room refresh as rules of the room view (which hotspots and
// exits show and at which stage each room clip stands, by the counters), the room objects bound
// at every refresh, and the rooms' entry steps. The room pictures follow their panels: each goes
// to its stage, or frame, as its panel's counter passes it, and what it holds hides once taken.
#include "level_engine/clip_helpers.h"
#include "levels/level4/level4_tables.h"
#include "levels/level4/vgamecontainer4.h"

namespace quorlin::level4 {

std::vector<Vgamecontainer::Shown> Vgamecontainer4::roomView(std::string_view room) const {
  using S = Shown;
  auto at = [this](std::string counter, int value) { return roomsPart().atLeast(std::move(counter), value); };
  auto both = [this](std::string a, int va, std::string b, int vb) {
    return [this, a, va, b, vb] { return c(a) >= va && c(b) >= vb; };
  };
  // Shown while `open` is still below `value` once `after` has been reached.
  auto between = [this](std::string after, std::string open, int value) {
    return [this, after, open, value] { return c(after) >= 1 && c(open) < value; };
  };
  // A room picture at `label` once `counter` has reached `value`.
  auto stage = [&at](std::string clip, std::string label, std::string counter, int value) {
    return S::stageWhen(std::move(clip), std::move(label), at(std::move(counter), value));
  };
  if (room == "main1")
    return {S::showIff("obj1", [this] { return !_Mediummode && c("puzzle60") < 1; }),
            S::showIff("obj3", [this] { return _Mediummode && c("puzzle60") < 1; }),
            S::showIff("main3", at("puzzle5", 1)),
            stage("mc1", "a2", "puzzle1", 1),
            S::hideWhen("mc1.obj4", at("puzzle1", 2)),
            S::hideWhen("mov1", at("puzzle1", 2)),
            stage("mc2", "a2", "puzzle2", 1),
            // The chest's picture takes no taps at any stage: the hotspot below it opens the panel.
            S::hideWhen("mc2.obj6", at("puzzle2", 2)),
            S::hideWhen("mov2", at("puzzle2", 2)),
            stage("mc3", "a2", "puzzle3", 1),
            S::hideWhen("mov3", both("puzzle3", 2, "puzzle5", 1)),
            S::frameWhen("mc4", 2, at("puzzle4", 1)),
            S::hideWhen("mov4", at("puzzle4", 1)),
            S::hideWhen("mov5", at("puzzle5", 1))};
  if (room == "main2") {
    std::vector<Shown> rules{S::showIff("main1", at("puzzle8", 4)), S::hideWhen("mov6", both("puzzle6", 1, "puzzle7", 3))};
    for (const char* k : {"7", "8"}) {
      const std::string clip = std::string("mc") + k, counter = std::string("puzzle") + k;
      rules.insert(rules.end(), {stage(clip, "a2", counter, 1), stage(clip, "a4", counter, 3),
                                 S::hideWhen(clip + ".obj" + k, at(counter, 4)),
                                 S::hideWhen(std::string("mov") + k, at(counter, 4))});
    }
    for (int k = 9; k <= 12; ++k) rules.push_back(S::hideWhen("mov" + std::to_string(k), at("puzzle8", 3)));
    return rules;
  }
  if (room == "main3")
    return {S::stageWhen("mc15", "a2", [this] { return dynamicgame; }),
            S::hideWhen("mov13", at("puzzle13", 3)),
            S::hideWhen("mov14", at("puzzle14", 1)),
            S::hideWhen("mov15", at("puzzle15", 1)),
            S::hideWhen("obj12", at("puzzle16", 1)),
            S::hideWhen("mov16", at("puzzle16", 1)),
            S::frameWhen("mc17", 2, at("puzzle17", 1)),
            stage("mc18", "a3", "puzzle18", 2),
            stage("mc19", "a2", "puzzle19", 1),
            S::hideWhen("mc19.obj13", at("puzzle19", 2)),
            stage("mc20", "a2", "puzzle20", 1),
            stage("mc20", "a3", "puzzle20", 2),
            stage("mc20", "a4", "puzzle20", 3),
            S::hideWhen("mov17", both("puzzle17", 1, "puzzle18", 2)),
            S::hideWhen("mov18", both("puzzle18a", 1, "puzzle18", 3)),
            S::showIff("mov19", between("puzzle15", "puzzle19", 2)),
            S::hideWhen("mov20", at("puzzle40", 2))};
  if (room == "main4")
    // The door lock is done with once its three items are in: the door stands broken open.
    return {S::hideWhen("obj17", at("puzzle21", 1)),
            S::hideWhen("mov21", at("puzzle21", 1)),
            S::hideWhen("mov22", at("puzzle22", 3)),
            S::hideWhen("obj21", at("puzzle27", 1)),
            S::hideWhen("mov27", at("puzzle27", 1)),
            S::hideWhen("mov23", at("puzzle23", 2)),
            S::frameWhen("x1", 2, at("puzzle23", 2)),
            S::frameWhen("x2", 2, at("puzzle23", 2)),
            S::showIff("mov24", between("puzzle23a", "puzzle24", 1)),
            S::showIff("mov25", between("puzzle25a", "puzzle25", 1)),
            S::showIff("mov26", between("puzzle24a", "puzzle26", 1)),
            S::hideWhen("main6", at("ipuzzle7", 3)),
            S::hideWhen("main5", both("puzzle31", 4, "puzzle31a", 1)),
            S::stageWhen("mc24", "a3", at("puzzle24", 1)),
            S::stageWhen("mc25", "a3", at("puzzle25", 1)),
            S::hideWhen("mc22.obj26", [this] { return c("puzzle22a") < 1 || c("puzzle22b") >= 1; })};
  if (room == "main5")
    return {stage("mc28", "a2", "puzzle28", 1),
            stage("mc28", "a3", "puzzle28", 2),
            S::hideWhen("mov28", at("puzzle28", 2)),
            stage("mc29", "a2", "puzzle29", 1),
            S::hideWhen("mov29", at("puzzle29", 1)),
            S::hideWhen("mov31", both("puzzle31a", 1, "puzzle31", 4)),
            stage("mc32", "a2", "puzzle32a", 1),
            S::hideWhen("mc32.obj27", at("puzzle32", 2)),
            S::showIff("mov32", between("puzzle32a", "puzzle32", 2)),
            S::showIff("mov30", between("puzzle28a", "puzzle30", 3)),
            // The duel's hotspot comes into view only once the guard's table has played its
            // animation (`puzzle36a`): the table's picture holds it at every stage, and at rest
            // before panel 30's parts are fitted it would let the duel, and panel 32's item that
            // winning it gives, come before panel 30.
            S::showIff("oc2.zoom4", [this] { return !_Mediummode && c("puzzle36a") >= 1 && c("puzzle32a") < 1; })};
  if (room == "main6")
    return {S::hideWhen("obj31", at("puzzle33", 1)),
            S::hideWhen("mov33", at("puzzle33", 1)),
            stage("mc34", "a2", "puzzle34", 1),
            S::hideWhen("mov34", at("puzzle34", 2)),
            stage("mc35", "a3", "puzzle35", 2),
            S::hideWhen("mc35.obj32", at("puzzle35", 3)),
            S::hideWhen("mov35", at("puzzle35", 3)),
            S::hideWhen("obj33", at("puzzle36", 1)),
            S::hideWhen("mov36", at("puzzle36", 1)),
            stage("mc37", "a2", "puzzle37", 1),
            stage("mc38", "a3", "puzzle38", 2),
            S::hideWhen("mov37", at("puzzle38", 2)),
            S::hideWhen("mov38", at("puzzle38", 3)),
            S::hideWhen("mov39", both("puzzle39", 1, "ipuzzle7", 3))};
  return {};
}

void Vgamecontainer4::roomRefresh(std::string_view room) {
  // The room's pictures stand still where the room view left them; the room objects and the
  // cutscenes are stopped by their own steps.
  if (const tables::Room* here = tables::findRoom(levelTables().rooms, room))
    for (const tables::RoomThing& t : here->things)
      if (!t.labels.empty() && !roomObjects.find(t.name))
        if (auto clip = stageClip(t.name)) clip->stop();
  if (room == "main1") {
    // The room's pick-up: the sealed box in hard mode, the cabinet key itself in medium mode.
    viewSteps().armPickupIn(gameMc, _Mediummode ? "obj3" : "obj1", _Mediummode ? 3 : 1, "puzzle60", 1, 1);
  }
  if (room == "main4")
    if (auto coil = stageClip("mc26"))
      coil->addEventListener(EventType::MouseDown, this, "tesla1", [this](Event&) {
        if (c("puzzle24a") < 1) texts().MFuntxt(27);
      });
  roomObjects.bind(room);
  bindCutscenes(room);
}

std::vector<RoomObject> Vgamecontainer4::roomObjectList() {
  // The two stones' step "a2" and the altar cover's: the hotspots of panels 24 and 25 by their
  // counters, as the room view sets them.
  auto stands = [this](const MovieClipPtr&) {
    show(stageClip("mov24"), c("puzzle23a") >= 1 && c("puzzle24") < 1);
    show(stageClip("mov25"), c("puzzle25a") >= 1 && c("puzzle25") < 1);
  };
  auto shieldOff = [this] { show(stageClip("ss"), false); };
  return {
      {"main1", "mc5", {{"puzzle5", 1}}, "puzzle5a", {}, 0, {}, false,
       [this](const MovieClipPtr&) {
         if (c("puzzle5a") >= 1) tasks().raiseTask(1);
       }},
      {"main3", "mc15", {{"puzzle15", 1}}, "puzzle15a", "metalslide"},
      {"main4", "mc22", {{"puzzle22", 3}}, "puzzle22a", "doorbreak", 0, {}, false,
       [this](const MovieClipPtr& clip) { viewSteps().armPickupIn(clip, "obj26", 26, "puzzle22b", 1); }},
      {"main4", "mc24", {{"puzzle23", 2}}, "puzzle23a", "rock", 100, {}, false, stands, "a3",
       [this] { return c("puzzle24") >= 1; }},
      {"main4", "mc25", {{"puzzle23", 2}}, "puzzle25a", "StonesLI", 100, {}, false, stands, "a3",
       [this] { return c("puzzle25") >= 1; }},
      {"main4", "oc1", {{"puzzle47", 1}}, "puzzle24a", "StonesLI", 0, {}, false,
       [this, shieldOff](const MovieClipPtr&) {
         shieldOff();
         show(stageClip("mov26"), c("puzzle24a") >= 1 && c("puzzle26") < 1);
         if (auto mc25 = stageClip("mc25"); mc25 && c("puzzle25") >= 1) mc25->gotoAndStop("a3");
       }},
      {"main5", "mc30", {{"puzzle29", 1}, {"puzzle28", 2}}, "puzzle28a", {}, 0, {{"q1", "StonesLI"}, {"q2", "rock"}},
       false,
       [this, shieldOff](const MovieClipPtr&) {
         shieldOff();
         show(stageClip("mov30"), c("puzzle28a") >= 1 && c("puzzle30") < 3);
       }},
      {"main5", "oc2", {{"puzzle30", 3}}, "puzzle36a", "Lighg", 0, {}, true,
       [this, shieldOff](const MovieClipPtr&) {
         shieldOff();
         show(stageClip("oc2.zoom4"), !_Mediummode && c("puzzle36a") >= 1 && c("puzzle32a") < 1);
       }},
  };
}

void Vgamecontainer4::roomStep(std::string_view room) {
  bookUsedUp();
  // The HUD takes input again after the duel, and the task banner, hidden by the entry, shows
  // again there.
  if (room == "main5") {
    if (auto holder = stageClip("gamebtn")) holder->setMouseChildren(true);
    show(stageClip("taskcompl"), true);
  }
  if (room == "main2" && c("panel4") < 1)
    if (StoryBox* story = texts().storyBox()) story->open(6);
  if (room == "main4" && c("puzzle26") >= 1) tasks().raiseTask(4);
  // The yes route's presets come before the cellar is first shown: its done panels' hotspots
  // are hidden from the start.
  if (room == "main3" && dynamicgame) levelPresets();
}

void Vgamecontainer4::roomEntered(std::string_view room) {
  // A medium game left as the socket's puzzle was solved, before its panel opened the prize case:
  // the socket's hotspot is gone for good, so the workshop opens the case itself.
  if (room == "main5" && _Mediummode && c("puzzle30") >= 3 && c("puzzle32a") < 1) openPrizeCase();
  if (room != "main1") return;
  show(stageClip("atxt"), false);
  setCounter("puzzle38a", 1);
  auto story = stageClip("stxt");
  const bool storyHidden = !story || !story->visible();
  if (task1 < 1 && storyHidden &&
      ((dynamicgame && c("puzzle8c") >= 1) || (!dynamicgame && c("puzzle50a") >= 1)))
    tasks().taskappearfun();
  if (task1 < 1 && _Mediummode) tasks().taskappearfun();
  if (c("puzzle5a") >= 1) tasks().raiseTask(1);
}

}  // namespace quorlin::level4
