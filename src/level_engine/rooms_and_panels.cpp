// Rooms and close-up panels: entering a room, its refresh from the progress counters, opening a
// close-up panel from the room's hotspot `mov<k>` and closing it back into the room. A panel is
// frame k of the overlay `panell` (clip `n<k>`, animation clip `n<k>.mc<k>`); each belongs to
// the one room whose panel range holds k.
#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

std::optional<Vgamecontainer::Room> Vgamecontainer::roomOf(std::string_view label) const {
  for (Room& r : rooms())
    if (r.label == label) return std::move(r);
  return std::nullopt;
}

std::function<bool()> Vgamecontainer::atLeast(std::string name, int value) const {
  return [this, name = std::move(name), value] { return counter(name) >= value; };
}

std::function<bool()> Vgamecontainer::below(std::string name, int value) const {
  return [this, name = std::move(name), value] { return counter(name) < value; };
}

void Vgamecontainer::enterRoom(std::string_view label) {
  const std::optional<Room> room = roomOf(label);
  hintLabelAlpha(1);
  recordScene(label);
  show(stageClip("panell"), false);
  show(stageClip("taskcompl"), false);
  if (room) {
    labclose = room->number;
    writeRecord("labclose", Value(labclose));
  }
  gamesound();
  windows().inerwindowfun();
  puzzleHud().showGameHud(true);
  show(stageClip("Mtxt"), false);
  // A room that shows the bag clip `bag` says, at a press, what the bag is for.
  if (auto bag = stageClip("bag"); bag && bagMessage())
    bag->addEventListener(EventType::MouseDown, this, "bagfuntxt", [this](Event&) { pickups().bagfuntxt(); });
  if (auto fail = stageClip("failpanel")) {
    fail->setVisible(false);
    fail->gotoAndStop(1);
  }
  if (StoryBox* story = texts().storyBox()) story->reset();
  const std::optional<RoutePrompt> route = routePrompt();
  if (!route || route->hiddenByRooms.empty() ||
      std::find(route->hiddenByRooms.begin(), route->hiddenByRooms.end(), label) != route->hiddenByRooms.end())
    show(stageClip("atxt"), false);
  roomStep(label);
  moviefun();
  updatecheckFun();
  NProgresscheck1();
  roomEntered(label);
  storeOnRoomEntry();
}

void Vgamecontainer::updatecheckFun() {
  const std::string scene = sceneLabel();
  if (const std::optional<Room> room = roomOf(scene))
    for (int k = room->firstPanel; k <= room->lastPanel; ++k)
      if (auto spot = stageClip(numbered("mov", k)))
        spot->addEventListener(EventType::MouseDown, this, "phitfun", [this, k](Event&) { phitfun(k); });
  for (const Shown& s : roomView(scene)) {
    auto clip = stageClip(s.path);
    const bool holds = s.when && s.when();
    if (s.rule == Shown::Rule::Show)
      show(clip, holds);
    else if (clip && holds && s.rule == Shown::Rule::Hide)
      clip->setVisible(false);
    else if (clip && holds)
      clip->gotoAndStop(std::string_view(s.label));
  }
  armRoomPickups();
  bindToys(scene);
  // The room shows again: the hint label is no longer dimmed by a view.
  hintLabelAlpha(1);
  roomRefresh(scene);
}

void Vgamecontainer::armRoomPickups() {
  if (const tables::Room* room = tables::findRoom(levelTables().rooms, sceneLabel()))
    for (const tables::RoomPickup& p : room->pickups) armPickupIn(gameMc, p.clip, p.kind, p.counter, p.slot, p.doneAt);
}

MovieClipPtr Vgamecontainer::panelClip(int k) const { return stageClip("panell." + numbered("n", k)); }

MovieClipPtr Vgamecontainer::panelContent(int k) const {
  return clipAt(panelClip(k), numbered("mc", k));
}

void Vgamecontainer::mountPanelFrame(const MovieClipPtr& holder, bool withOverlay) {
  auto slot = clipAt(holder, "zoomUI2");
  if (!slot) return;
  if (withOverlay && zoomUI1) slot->addChild(zoomUI1);
  slot->setMouseEnabled(false);
  slot->setMouseChildren(false);
}

void Vgamecontainer::showPanelFrame(int k) {
  auto panell = stageClip("panell");
  if (!panell) return;
  str = std::to_string(k);
  panell->setVisible(true);
  panell->gotoAndStop(k);
  show(clipAt(panell, "setx"), false);
  if (auto but = clipAt(panell, "but")) {
    but->setVisible(true);
    but->addEventListener(EventType::MouseDown, this, "closezoom", [this](Event&) { closezoom(); });
  }
}

void Vgamecontainer::phitfun(int k) {
  hintLabelAlpha(0.5);
  GlowVisFalseFun();
  playsound("panel");
  if (!stageClip("panell")) return;
  showPanelFrame(k);
  moviefun();
  enabletrue();
  show(stageClip("ss"), false);
  moviefun();
}

void Vgamecontainer::moviefun() {
  auto panell = stageClip("panell");
  if (!panell) return;
  panell->stop();
  const int frame = panell->currentFrame();
  if (const std::optional<Room> room = roomOf(sceneLabel()); room && room->owns(frame)) panelSetup(frame);
}

void Vgamecontainer::hintLabelAlpha(double alpha) {
  if (auto label = mcGamePlayUI ? mcGamePlayUI->find("s_hint") : nullptr) label->setAlpha(alpha);
}

void Vgamecontainer::closeOverlay() {
  if (auto panell = stageClip("panell")) {
    panell->setVisible(false);
    panell->gotoAndStop(1);
  }
}

void Vgamecontainer::closezoom() {
  if (sounds().mySoundChanelk) sounds().mySoundChanelk->stop();
  bag().NewClickFun();
  hintLabelAlpha(1);
  auto panell = stageClip("panell");
  auto forget = [this] {
    reomvFin = false;
    GlowVisFalseFun();
    drag_.CFrameL = 0;
  };
  const std::optional<Room> room = roomOf(sceneLabel());
  if (room && panell && room->owns(panell->currentFrame())) {
    show(clipAt(panell, "but"), false);
    enablefalse();
    show(stageClip("ss"), true);
    // The panel's end: the shield off, the overlay away, input on and the room refreshed.
    show(stageClip("ss"), false);
    closeOverlay();
    enabletrue();
    updatecheckFun();
    forget();
    updatecheckFun();
    toScene(room->label);
  } else {
    closeOverlay();
    forget();
  }
  show(stageClip("mcHintContainer"), false);
  playsound("Mclosebtn");
}

}  // namespace quorlin
