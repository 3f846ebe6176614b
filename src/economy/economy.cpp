/*
 * Holds the steps that the spend panels share: reaching shell clips, saving, picking the paid-once
 * list of the current mode, deciding whether a charge needs confirming, and hit tests. State,
 * clips and the save are reached through the host, so the panels all work on one shell state.
 * Storing a field and writing the file are separate calls, in that order.
 */
#include "economy/economy.h"

#include "persistence/main_save.h"
#include "persistence/shell_state.h"

namespace quorlin {

Economy::Economy(EconomyHost& host) : host_(host), timers_(host.scheduler()) {}

ShellState& Economy::state() { return host_.state(); }

PanelView Economy::shellPanel(std::string_view path) {
  return PanelView{host_.shellClip().findAs<MovieClip>(path), host_.state().Language};
}

void Economy::store(std::initializer_list<SavedField> fields) { host_.save().store(fields); }

void Economy::MainStorage() { host_.save().MainStorage(); }

void Economy::hideInLevelPanels() {
  for (const PanelView& p : {levelSkips.container(), hints.container(), skips.container()}) p.show("", false);
}

// The result refers to the caller's own pointer, so a list made here stays in place there and
// later additions reach it.
Economy::ModeList Economy::modeList(ArrayPtr& hard, SavedField hardField, ArrayPtr& medium, SavedField mediumField) {
  const bool isHard = state().Hardmode;
  ArrayPtr& list = isHard ? hard : medium;
  if (!list) list = std::make_shared<Array>();
  return {list, isHard ? hardField : mediumField};
}

void Economy::settingsBoxes(int frame) {
  if (EconomyLevel* level = host_.level())
    if (auto settings = level->settingMc())
      if (auto box = settings->findAs<MovieClip>("chk_box")) box->gotoAndStop(frame);
  shellPanel("settingPanels").frame("chk_box", frame);
}

// The videoseen flag is tested first, so the first check after an advert never charges, even with
// don't-ask set.
bool Economy::asksFirst(const PanelView& box, bool dontAsk, const std::function<void()>& pay) {
  if (state().videoseen) {
    state().videoseen = false;
    box.show("", false);
    return false;
  }
  if (!dontAsk) return true;
  pay();
  return false;
}

void Economy::watchAdvert(const PanelView& panel) {
  panel.show("pros1", true);
  panel.play("pros1", 2);
  ClickSound();
  host_.displayIncentivizedAd(false);
}

// Frame 1 is unticked: a press there moves to frame 2 and sets the flag, and a second press clears
// it.
void Economy::flipDontAsk(const MovieClipPtr& box, bool& flag, SavedField key) {
  const int ticked = box->currentFrame() == 1 ? 2 : 1;
  box->gotoAndStop(ticked);
  settingsBoxes(ticked);
  flag = ticked == 2;
  store({key});
  MainStorage();
}

// Walks up from the hit object, so a press on a caption inside a button counts as a press on the
// button.
bool pressedOn(const Event& e, const DisplayObjectPtr& target) {
  if (!target) return false;
  for (const DisplayObject* o = e.targetObject(); o; o = o->parent())
    if (o == target.get()) return true;
  return false;
}

bool hardPuzzleScene(const std::string& label) {
  return label == "zoom51" || label == "zoom52" || label == "zoom53" || label == "zoom54" || label == "zoom55";
}

}  // namespace quorlin
