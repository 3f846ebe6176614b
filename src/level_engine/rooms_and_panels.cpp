// Rooms and close-up panels: entry, refresh, opening and closing a panel.
#include "level_engine/rooms_and_panels.h"

#include <algorithm>

#include "level_engine/clip_helpers.h"
#include "level_engine/view_steps.h"

namespace quorlin {

std::optional<Vgamecontainer::Room> RoomsAndPanels::roomOf(std::string_view label) const {
  // The first row with the label wins, so if two rooms shared a label only the earlier one would
  // ever be found. An unknown label gives nullopt, which callers take as "not a room of the
  // table".
  for (Vgamecontainer::Room& r : level_.rooms())
    if (r.label == label) return std::move(r);
  return std::nullopt;
}

// The counter is read when the condition is called, not when it is built, so a view rule made once
// follows later progress. The closure keeps `this` and must not outlive this part.
std::function<bool()> RoomsAndPanels::atLeast(std::string name, int value) const {
  return [this, name = std::move(name), value] { return level_.counter(name) >= value; };
}

std::function<bool()> RoomsAndPanels::below(std::string name, int value) const {
  return [this, name = std::move(name), value] { return level_.counter(name) < value; };
}

// A label outside the room table still goes through the whole entry; only `labclose` then keeps
// its former value.
void RoomsAndPanels::enterRoom(std::string_view label) {
  Vgamecontainer& l = level_;
  const std::optional<Vgamecontainer::Room> room = roomOf(label);
  hintLabelAlpha(1);
  l.record().recordScene(label);
  show(l.stageClip("panell"), false);
  show(l.stageClip("taskcompl"), false);
  if (room) {
    l.labclose = room->number;
    l.record().writeRecord("labclose", Value(l.labclose));
  }
  l.gamesound();
  l.windows().inerwindowfun();
  l.puzzleHud().showGameHud(true);
  show(l.stageClip("Mtxt"), false);
  // A room that shows the bag clip `bag` says, at a press, what the bag is for.
  if (auto bag = l.stageClip("bag"); bag && l.bagMessage())
    bag->addEventListener(EventType::MouseDown, &l, "bagfuntxt", [&l](Event&) { l.pickups().bagfuntxt(); });
  if (auto fail = l.stageClip("failpanel")) {
    fail->setVisible(false);
    fail->gotoAndStop(1);
  }
  if (StoryBox* story = l.texts().storyBox()) story->reset();
  // The prompt keeps its state only in a room missing from a non-empty `hiddenByRooms`. With the
  // list {main1}, entering main1 hides it and entering main2 leaves it as it was; an empty list
  // hides it everywhere.
  const std::optional<Vgamecontainer::RoutePrompt> route = l.routePrompt();
  if (!route || route->hiddenByRooms.empty() ||
      std::find(route->hiddenByRooms.begin(), route->hiddenByRooms.end(), label) != route->hiddenByRooms.end())
    show(l.stageClip("atxt"), false);
  l.roomStep(label);
  // The overlay was hidden above but not moved, so this sets up the panel whose frame it still
  // stands on, if the current scene's room owns it.
  moviefun();
  updatecheckFun();
  l.clock().NProgresscheck1();
  l.roomEntered(label);
  // Storing comes last, after the room's step, the refresh and the entry hook have had their
  // chance to change progress.
  l.record().storeOnRoomEntry();
}

void RoomsAndPanels::updatecheckFun() {
  const std::string scene = level_.sceneLabel();
  if (const std::optional<Vgamecontainer::Room> room = roomOf(scene))
    for (int k = room->firstPanel; k <= room->lastPanel; ++k)
      if (auto spot = level_.stageClip(numbered("mov", k)))
        spot->addEventListener(EventType::MouseDown, &level_, "phitfun", [this, k](Event&) { phitfun(k); });
  applyRoomView();
  level_.viewSteps().armRoomPickups();
  level_.viewSteps().bindToys(scene);
  // The room shows again: the hint label is no longer dimmed by a view.
  hintLabelAlpha(1);
  level_.roomRefresh(scene);
}

void RoomsAndPanels::applyRoomView() {
  using Shown = Vgamecontainer::Shown;
  // Rules run in list order, so a later rule for the same clip overrides an earlier one.
  for (const Shown& s : level_.roomView(level_.sceneLabel())) {
    auto clip = level_.stageClip(s.path);
    // A rule without a condition counts as not holding. Show acts both ways and then hides its
    // clip; the other rules act only when they hold and otherwise leave the clip as it stands.
    const bool holds = s.when && s.when();
    if (s.rule == Shown::Rule::Show)
      show(clip, holds);
    else if (clip && holds && s.rule == Shown::Rule::Hide)
      clip->setVisible(false);
    else if (clip && holds && s.rule == Shown::Rule::Frame)
      clip->gotoAndStop(s.frame);
    else if (clip && holds)
      clip->gotoAndStop(std::string_view(s.label));
  }
}

MovieClipPtr RoomsAndPanels::panelClip(int k) const { return level_.stageClip("panell." + numbered("n", k)); }

MovieClipPtr RoomsAndPanels::panelContent(int k) const { return clipAt(panelClip(k), numbered("mc", k)); }

void RoomsAndPanels::mountPanelFrame(const MovieClipPtr& holder, bool withOverlay) {
  auto slot = clipAt(holder, "zoomUI2");
  if (!slot) return;
  if (withOverlay && level_.zoomUI1) slot->addChild(level_.zoomUI1);
  slot->setMouseEnabled(false);
  slot->setMouseChildren(false);
}

void RoomsAndPanels::showPanelFrame(int k) {
  auto panell = level_.stageClip("panell");
  if (!panell) return;
  str = std::to_string(k);
  panell->setVisible(true);
  panell->gotoAndStop(k);
  show(clipAt(panell, "setx"), false);
  if (auto but = clipAt(panell, "but")) {
    but->setVisible(true);
    but->addEventListener(EventType::MouseDown, &level_, "closezoom", [this](Event&) { closezoom(); });
  }
}

void RoomsAndPanels::phitfun(int k) {
  hintLabelAlpha(0.5);
  level_.GlowVisFalseFun();
  level_.playsound("panel");
  // Without an overlay clip the press has still dimmed the label, cleared the marks and played its
  // sound, but no panel opens.
  if (!level_.stageClip("panell")) return;
  showPanelFrame(k);
  // The set-up runs here and again after input is back on, so a level's `panelSetup` has to bear
  // being run twice per opening.
  moviefun();
  level_.enabletrue();
  show(level_.stageClip("ss"), false);
  moviefun();
}

void RoomsAndPanels::moviefun() {
  auto panell = level_.stageClip("panell");
  if (!panell) return;
  panell->stop();
  // The overlay's frame number is the panel number. Frame 1 is also where a closed overlay rests,
  // so a room that owns panel 1 gets that set-up while the overlay is hidden.
  const int frame = panell->currentFrame();
  if (const std::optional<Vgamecontainer::Room> room = roomOf(level_.sceneLabel()); room && room->owns(frame))
    level_.panelSetup(frame);
}

void RoomsAndPanels::hintLabelAlpha(double alpha) {
  if (auto label = level_.mcGamePlayUI ? level_.mcGamePlayUI->find("s_hint") : nullptr) label->setAlpha(alpha);
}

void RoomsAndPanels::closeOverlay() {
  if (auto panell = level_.stageClip("panell")) {
    panell->setVisible(false);
    panell->gotoAndStop(1);
  }
}

void RoomsAndPanels::closezoom() {
  Vgamecontainer& l = level_;
  if (l.sounds().mySoundChanelk) l.sounds().mySoundChanelk->stop();
  l.bag().NewClickFun();
  hintLabelAlpha(1);
  auto panell = l.stageClip("panell");
  auto forget = [&l] {
    l.reomvFin = false;
    l.GlowVisFalseFun();
    l.drag().CFrameL = 0;
  };
  const std::optional<Vgamecontainer::Room> room = roomOf(l.sceneLabel());
  // Ownership is tested before `closeOverlay`, which sends the overlay to frame 1; tested
  // afterwards, it would ask about panel 1 instead of the one being closed.
  if (room && panell && room->owns(panell->currentFrame())) {
    show(clipAt(panell, "but"), false);
    l.enablefalse();
    show(l.stageClip("ss"), true);
    // The panel's end: the shield off, the overlay away, input on and the room refreshed.
    show(l.stageClip("ss"), false);
    closeOverlay();
    l.enabletrue();
    // This first refresh still sees `reomvFin` and `CFrameL` as the panel left them; the second,
    // after `forget`, shows the room with both cleared.
    updatecheckFun();
    forget();
    updatecheckFun();
    l.toScene(room->label);
  } else {
    // A view the room does not own, such as an item window, closes without a room refresh or a
    // scene change.
    closeOverlay();
    forget();
  }
  show(l.stageClip("mcHintContainer"), false);
  l.playsound("Mclosebtn");
}

}  // namespace quorlin
