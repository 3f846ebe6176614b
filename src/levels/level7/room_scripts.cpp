// Level 7's rooms: the task and outro rules of main4's entry, main1's route follow-ups at the end
// of its entry, and the room refresh that rebuilds each room from the counters (the room view's
// rules in order, then the room objects bound to their stages: main2's gate and parcel, main4's
// door, girl and pillars, main5's wall).
#include "level_engine/clip_helpers.h"
#include "levels/level7/vgamecontainer7.h"

namespace quorlin::level7 {

void Vgamecontainer7::roomStep(std::string_view room) {
  if (room != "main4") return;
  // Reaching the garden completes task 2; a game that comes back with the lamp stand done owes
  // task 3 and the outro.
  tasks().raiseTask(2);
  if (c("puzzle28") >= 3 && tasvar[3] < 2) {
    if (tasvar[3] < 1)
      tasks().raiseTask(3);
    else
      tasks().taskappearfun();
  }
  if (tasvar[3] >= 1) toScene("zoom2");
}

void Vgamecontainer7::roomEntered(std::string_view room) {
  // On the second route the box and the four items it held are of no more use: every room's
  // entry takes them out of the bag.
  if (c("puzzle100") >= 1)
    for (int kind : {10, 11, 12, 13, 5}) bag().visiblefalse(kind);
  if (room == "main1" && task1 < 1 && c("panel1") >= 1) tasks().taskappearfun();
}

std::vector<Vgamecontainer::Shown> Vgamecontainer7::roomView(std::string_view room) const {
  RoomViewRules view;
  auto at = [this](std::string counter, int value) { return roomsPart().atLeast(std::move(counter), value); };
  auto always = [] { return true; };
  // A room picture on "a2" from one counter value, its item part and hotspot hidden from another.
  auto picture = [&](int k, std::string counter, int shown, int taken, const char* part) {
    view.stageWhen(numbered("mc", k), "a2", at(counter, shown));
    if (part) view.hideWhen(numbered("mc", k) + "." + part, at(counter, taken));
    view.hideWhen(numbered("mov", k), at(counter, taken));
  };
  if (room == "main1") {
    view.showIff("main2", at("puzzle4", 1));
    view.showIff("main3", at("puzzle7", 1));
    view.showIff("mov3", [this] { return c("puzzle100") >= 1 && c("puzzle3") < 2; });
    view.showIff("mov5", [this] { return c("puzzle100") >= 1 && c("puzzle5") < 2; });
    // The fish on the steps is taken on the route of the other three slots; before the route
    // is chosen, and on the first slot's route, it lies as drawn.
    view.hideWhen("fish", [this] { return c("puzzle100") >= 1 && c("puzzle71") >= 1; });
    view.hideWhen("mov8", at("puzzle100", 1));
    view.hideWhen("mov8", at("puzzle8dd", 1));
    picture(1, "puzzle1", 1, 2, "oc1");
    picture(2, "puzzle2", 1, 2, "oc2");
    picture(4, "puzzle4", 1, 1, nullptr);
    for (const char* clip : {"oc6", "mov6"}) view.hideWhen(clip, at("puzzle6", 1));
    picture(7, "puzzle7", 1, 1, nullptr);
  } else if (room == "main2") {
    view.hideWhen("main4", always);
    for (int k = 1; k <= 4; ++k)
      view.showIff("mc15a.t" + std::to_string(k), at(std::string("puzzle15") + static_cast<char>('a' + k - 1), 1));
    view.hideWhen("mov17", [this] { return c("puzzle17") >= 2 && c("puzzle17a") >= 1; });
    for (const char* clip : {"mc15a", "mov15"}) view.hideWhen(clip, at("puzzle15", 1));
    view.stageWhen("mc16", "a2", at("puzzle16", 1));
    for (const char* clip : {"mov10", "mov11", "mov16"}) view.hideWhen(clip, at("puzzle16", 1));
    for (const char* clip : {"oc9a", "mov9"}) view.hideWhen(clip, at("puzzle9a", 1));
    for (const char* tin : {"puzzle10", "puzzle10a", "puzzle10b", "puzzle10c"})
      view.hideWhen("oc" + std::string(tin).substr(6), at(tin, 1));
    view.hideWhen("mov10", at("puzzle10c", 1));
    picture(14, "puzzle14", 2, 3, "oc14");
    view.stageWhen("mc12", "a2", at("puzzle16a", 1));
    view.hideWhen("mov12", at("puzzle12", 2));
    picture(13, "puzzle13", 1, 2, "oc13");
  } else if (room == "main3") {
    for (const char* clip : {"oc24", "mov24"}) view.hideWhen(clip, at("puzzle24", 1));
    view.hideWhen("mov21", at("puzzle21", 1));
    view.stageWhen("mc18", "a2", at("puzzle18", 1));
    view.hideWhen("mc18.oc18", at("puzzle18", 1));
    view.hideWhen("mc18.oc18a", at("puzzle18a", 1));
    view.hideWhen("mov18", [this] { return c("puzzle18a") >= 1 && c("puzzle18") >= 2; });
    view.hideWhen("mov19", [this] { return c("puzzle19") >= 2 && c("puzzle19a") >= 1; });
    picture(22, "puzzle22", 3, 4, "oc22");
    picture(23, "puzzle23", 1, 4, "oc23");
    view.stageWhen("mc23", "a3", at("puzzle23", 3));
  } else if (room == "main4") {
    view.showIff("main5", [this] { return c("puzzle73") >= 1 && !_Mediummode; });
    view.hideWhen("mov28", always);
    // The pillar's parts show as placed, as its first step shows them at each entry: a refresh
    // after the pillar has risen would otherwise take them away until the room is entered again.
    view.showIff("piller.s2", at("puzzle25", 1));
    view.showIff("piller.s1", at("puzzle26", 1));
    view.hideWhen("mov25", at("puzzle25", 1));
    view.hideWhen("mov26", at("puzzle26", 1));
    view.hideWhen("mov27", [this] { return c("puzzle27") >= 4 && c("puzzle99") >= 2; });
  } else if (room == "main5") {
    view.hideWhen("mov34", always);
    view.showIff("r1", at("puzzle31a", 1));
    view.showIff("r2", at("puzzle31b", 1));
    view.hideWhen("mov31", at("puzzle31", 1));
    picture(30, "puzzle30", 2, 3, "oc30");
    picture(29, "puzzle29", 1, 2, "oc29");
    picture(34, "puzzle34", 1, 2, nullptr);
    for (const char* clip : {"oc32", "mov32"}) view.hideWhen(clip, at("puzzle32", 1));
    for (const char* clip : {"oc33", "mov33"}) view.hideWhen(clip, at("puzzle33", 1));
  }
  return view.rules;
}

void Vgamecontainer7::roomRefresh(std::string_view sceneView) {
  roomsPart().hintLabelAlpha(1);
  const std::string scene(sceneView);
  const tables::Room* room = level7::room(scene);
  if (!room) return;
  // Room pictures stay on the stage their rule gave them; room objects are stopped by their steps.
  for (const tables::RoomThing& t : room->things)
    if (!t.labels.empty() && !t.takesTaps)
      if (auto clip = stageClip(t.name)) clip->stop();
  if (scene == "main1" && c("puzzle100") >= 1) {
    if (StoryBox* story = texts().storyBox(); story && c("panel12") < 1) story->open(12);
    viewSteps().armPickupIn(gameMc, "fish", 6, "puzzle71", 2);
  }
  if (scene == "main2") {
    bindObject("mc15", {{"a1", [this] { mc15fun1(); }}, {"a2", [this] { mc15fun2(); }}}, {{"d1", "wdoor"}});
    bindObject("gift", {{"a1", [this] { giftfun1(); }}, {"a2", [this] { giftfun2(); }}}, {});
    if (auto gift = stageClip("gift")) {
      gift->setButtonMode(true);
      gift->addEventListener(EventType::MouseDown, this, "giftfun", [this](Event&) { giftfun(); });
    }
  } else if (scene == "main4") {
    bindObject("door", {{"a1", [this] { doorfun1(); }}, {"a2", [this] { doorfun2(); }}}, {{"d", "wdoor"}});
    bindObject("girl",
               {{"a1", [this] { girlfun1(); }}, {"a2", [this] { girlfun2(); }}, {"a3", [this] { girlfun3(); }},
                {"a4", [this] { girlfun4(); }}},
               {{"s1", "bar"}, {"s1a", "glass"}});
    bindObject("piller", {{"a1", [this] { pillerfun1(); }}, {"a2", [this] { pillerfun2(); }}},
               {{"li", "line"}, {"up", "rock"}, {"ch", "ch"}});
  } else if (scene == "main5") {
    bindObject("wall", {{"a1", [this] { wallfun1(); }}, {"a2", [this] { wallfun2(); }}, {"a3", [this] { wallfun3(); }}},
               {{"li", "line"}, {"s1", "slide"}, {"s2", "rock"}});
  }
}

void Vgamecontainer7::armFishPickups() {
  const std::string scene = sceneLabel();
  if (scene == "main1" && c("puzzle100") >= 1) viewSteps().armPickupIn(gameMc, "fish", 6, "puzzle71", 2);
  if (auto wall = stageClip("wall"); wall && scene == "main5" && wall->currentLabel() == "a3")
    viewSteps().armPickupIn(wall, "fish2", 43, "puzzle75", 1, 3);
}

void Vgamecontainer7::bindObject(std::string_view name, std::vector<std::pair<std::string, std::function<void()>>> steps,
                                 std::vector<tables::Cue> cues) {
  auto clip = stageClip(name);
  if (!clip) return;
  for (auto& [label, fn] : steps) clip->addFrameScript(label, std::move(fn));
  for (const tables::Cue& cue : cues) viewSteps().bindCue(clip, cue.label, std::string(cue.sound));
}

// ---- The room objects' stages ----

void Vgamecontainer7::playOrJump(const MovieClipPtr& clip, bool played, const char* next) {
  if (played) {
    clip->gotoAndStop(next);
    return;
  }
  enablefalse();
  clip->play();
}

void Vgamecontainer7::mc15fun1() {
  auto gate = stageClip("mc15");
  if (!gate) return;
  gate->stop();
  enabletrue();
  if (c("puzzle15") < 1) return;
  if (c("puzzle15aa") < 1)
    gate->play();
  else
    gate->gotoAndStop("a2");
}

void Vgamecontainer7::mc15fun2() {
  auto gate = stageClip("mc15");
  if (!gate) return;
  gate->stop();
  enabletrue();
  if (gate->currentLabel() == "a2") viewSteps().raise("puzzle15aa", 1);
  if (c("puzzle15aa") < 1) return;
  show(stageClip("mc15a"), false);
  show(stageClip("main4"), true);
}

void Vgamecontainer7::giftfun() {
  auto gift = stageClip("gift");
  if (!gift) return;
  gift->stop();
  if (c("gift1") >= 1) return;
  gift->gotoAndPlay("a1");
  playsoundk("extra");
}

void Vgamecontainer7::giftfun1() {
  auto gift = stageClip("gift");
  if (!gift) return;
  gift->stop();
  if (c("gift1") >= 1) gift->gotoAndStop("a2");
}

void Vgamecontainer7::giftfun2() {
  if (auto gift = stageClip("gift")) gift->stop();
  enabletrue();
  viewSteps().raise("gift1", 1);
}

void Vgamecontainer7::doorfun1() {
  auto door = stageClip("door");
  if (!door) return;
  door->stop();
  enabletrue();
  if (c("puzzle73") >= 1) {
    if (!_Mediummode) door->gotoAndStop("a2");
  } else if (!_Mediummode) {
    clickSteps().Click_Movefun(door, door, "puzzle73", "a1", "", c("puzzle73"));
  }
}

void Vgamecontainer7::doorfun2() {
  if (auto door = stageClip("door")) door->stop();
  enabletrue();
  if (c("puzzle73") >= 1) show(stageClip("main5"), !_Mediummode);
}

void Vgamecontainer7::pillerfun1() {
  auto pillar = stageClip("piller");
  if (!pillar) return;
  pillar->stop();
  if (c("puzzle25") >= 1) show(clipAt(pillar, "s2"), true);
  if (c("puzzle26") >= 1) show(clipAt(pillar, "s1"), true);
  if (c("puzzle25") < 1 || c("puzzle26") < 1) return;
  playOrJump(pillar, c("puzzle74") >= 1, "a2");
}

void Vgamecontainer7::pillerfun2() {
  auto pillar = stageClip("piller");
  if (!pillar) return;
  pillar->stop();
  enabletrue();
  if (c("puzzle25") >= 1) show(stageClip("mov25"), false);
  if (c("puzzle26") >= 1) show(stageClip("mov26"), false);
  if (pillar->currentLabel() == "a2") viewSteps().raise("puzzle74", 1);
}

void Vgamecontainer7::girlfun1() {
  auto girl = stageClip("girl");
  if (!girl) return;
  girl->stop();
  enabletrue();
  if (c("puzzle27") < 3) return;
  playOrJump(girl, c("puzzle99") >= 1, "a2");
}

void Vgamecontainer7::girlfun2() {
  auto girl = stageClip("girl");
  if (!girl) return;
  girl->stop();
  enabletrue();
  if (girl->currentLabel() == "a2") viewSteps().raise("puzzle99", 1);
  if (c("puzzle27") < 4) return;
  playOrJump(girl, c("puzzle99") >= 2, "a3");
}

void Vgamecontainer7::girlfun3() {
  auto girl = stageClip("girl");
  if (!girl) return;
  girl->stop();
  enabletrue();
  if (girl->currentLabel() == "a3") viewSteps().raise("puzzle99", 2);
  // Panel a27 closed itself before her walk: its hotspot goes once she is through, as the
  // room's refresh takes it away at the next entry.
  if (c("puzzle27") >= 4 && c("puzzle99") >= 2) show(stageClip("mov27"), false);
  if (c("puzzle99") >= 3)
    girl->gotoAndStop("a4");
  else
    clickSteps().Click_Movefun(girl, girl, "puzzle99", "a3", "", c("puzzle99"));
}

void Vgamecontainer7::girlfun4() {
  if (auto girl = stageClip("girl")) girl->stop();
  enabletrue();
  if (c("puzzle99") >= 3 && c("puzzle28") < 3) show(stageClip("mov28"), true);
}

void Vgamecontainer7::wallfun1() {
  auto wall = stageClip("wall");
  if (!wall) return;
  wall->stop();
  if (c("puzzle31") < 1) return;
  show(stageClip("mov31"), false);
  playOrJump(wall, c("puzzle75") >= 1, "a2");
}

void Vgamecontainer7::wallfun2() {
  auto wall = stageClip("wall");
  if (!wall) return;
  wall->stop();
  enabletrue();
  viewSteps().raise("puzzle75", 1);
  if (c("puzzle34") < 2) show(stageClip("mov34"), true);
  if (c("puzzle75") >= 2 && c("puzzle34") >= 2) {
    wall->gotoAndStop("a3");
  } else if (c("puzzle34") >= 2) {
    enablefalse();
    wall->play();
  } else if (auto hit = clipAt(wall, "hit")) {
    hit->addEventListener(EventType::MouseDown, this, "needobjtext", [this](Event&) { texts().needobjtext(); });
  }
}

void Vgamecontainer7::wallfun3() {
  auto wall = stageClip("wall");
  if (!wall) return;
  wall->stop();
  enabletrue();
  viewSteps().raise("puzzle75", 2);
  viewSteps().armPickupIn(wall, "fish2", 43, "puzzle75", 1, 3);
}

}  // namespace quorlin::level7
