// The press dispatcher of the stage clip, and the level's take-down and re-arming that the shell
// uses when it pauses and resumes play.
#include <algorithm>

#include "level_engine/vgamecontainer.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace quorlin {

namespace {

void hide(const DisplayObjectPtr& o) {
  if (o) o->setVisible(false);
}

}  // namespace

void Vgamecontainer::stopTimers() {
  if (timers_) timers_->cancelAll();
  // The clock's timer has just been cancelled with the rest, so its id must not go on naming it.
  clock_.id = 0;
  texts_.endMessages();  // a message's timeout ends with the level too
}

// `removel` takes this listener off by the same owner and the name "zoomFun"; the two must stay in
// step.
void Vgamecontainer::armZoomFun() {
  if (!gameMc) return;
  gameMc->addEventListener(EventType::MouseDown, this, "zoomFun",
                           [this](Event& e) { zoomFun(e.targetObject()); });
}

void Vgamecontainer::zoomFun(DisplayObject* pressed) {
  // A press without a target gives an empty name, which matches none of the button names below.
  const std::string name = pressed ? pressed->name() : "";
  // This test stands outside the chain, so the name "cong" is still checked against the branches
  // that follow.
  if (name == "cong") toScene("cong");
  auto zoomList = main2Arr();
  auto hideHintBox = [this] { hide(stageClip("mcHintContainer")); };
  if (name == "downbtn") {
    for (const char* shown : {"mcContent", "_mcScrollbar"})
      if (auto o = stageClip(shown)) o->setVisible(true);
    if (mcGamePlayUI) mcGamePlayUI->setVisible(true);
    hide(puzzle_design);
    reomvFin = false;
    GlowVisFalseFun();
    hide(stageClip("Mtxt"));
    toScene(backFrame);
    bag().NewClickFun();
    bag().Groupinerfun();
    hints().hintfuncom();
    playsound("Mclosebtn");
    bag().resetSlotHighlights();
    hideHintBox();
  } else if (name == "closeBtn") {
    reomvFin = false;
    GlowVisFalseFun();
    bag().GetLastBox();
    playsound("Mclosebtn");
    // An empty `lastobj` would leave a path ending in a dot with no item to show, hence the second
    // test.
    if (closeShowsItem(lastFrame) && !lastobj.empty())
      if (auto item = stageClip("mcContent.mcContainer." + lastobj)) item->setVisible(true);
    roomsPart().closeOverlay();
    for (int k = 1; k <= kInventorySlots; ++k)
      if (auto cell = invUI_mc ? invUI_mc->findAs<MovieClip>("cell" + std::to_string(k)) : nullptr)
        cell->gotoAndStop(1);
    bag().GroupObjFun();
    bag().Groupinerfun();
    bag().NewClickFun();
    hints().hintfuncom();
    // Closing stays in the same scene, so the room is refreshed directly here, after the overlay
    // is away.
    roomsPart().updatecheckFun();
    bag().resetSlotHighlights();
    hideHintBox();
    roomsPart().hintLabelAlpha(1);
  } else if (roomsPart().roomOf(name)) {
    // Rooms are matched before the "zoom" names, so a room label containing "zoom" is handled
    // here.
    GlowVisFalseFun();
    if (name == "main1" || name == "main2") bag().NewClickFun();
    toScene(name);
    // Stopping after `toScene` also ends music the scene change may already have started; the
    // timeout below starts it again, unless `stopTimers` cancels it first.
    sounds().stopMusic();
    if (std::string sound = roomChangeSound(); !sound.empty()) playsound(sound);
    if (timers_) timers_->timeout(roomMusicDelayMs(), [this] { gamesound(); });
  } else if (name.find("zoom") != std::string::npos && name.front() != 'f') {
    // The search for "zoom" comes first in the condition, which keeps `front()` from being called
    // on an empty name. A name such as "fzoom1" is left alone.
    GlowVisFalseFun();
    if (auto at = std::find(zoomList.begin(), zoomList.end(), name); at != zoomList.end())
      HID = static_cast<int>(at - zoomList.begin()) + 1;
    reomvFin = false;
    playsound("Marrowsnd");
    roomsPart().closeOverlay();
    toScene(name);
  }
}

std::string Vgamecontainer::progressText() const {
  auto text = mcGamePlayUI ? mcGamePlayUI->findAs<TextField>("progressbar.Txt") : nullptr;
  return text ? text->text() : "";
}

void Vgamecontainer::pauseMcToFirstFrame() {
  if (pauseMc) pauseMc->gotoAndStop(1);
}

void Vgamecontainer::removel() {
  if (parentContainer) parentContainer->stopAllSounds();
  clearClock();
  drag_.endItemDrag();
  for (int k = 1; k <= kInventorySlots; ++k)
    if (auto slot = stageClip("mcContent.mcContainer.i" + std::to_string(k)))
      slot->removeEventListener(EventType::PointerDown, this, "downFun");
  if (!gameMc) return;
  // The stage is reached through the clip, so this listener goes only while `gameMc` is still on
  // the stage.
  if (Stage* stage = gameMc->stage()) stage->removeEventListener(EventType::MouseLeave, this, "upFun1");
  gameMc->removeEventListener(EventType::MouseUp, this, "upFun");
  gameMc->removeEventListener(EventType::MouseDown, this, "zoomFun");
}

// Puts back the press dispatcher that `removel` removed; without it no room, zoom or close button
// would respond.
void Vgamecontainer::rearm() {
  bag().armInventoryInput();
  interaction();
  armZoomFun();
}

}  // namespace quorlin
