// The level loading page "game page", the level selection "selectionLevel" and the frame
// "profilepanel" that saves of an earlier release lead to.
#include "level_manager/level_packages.h"
#include "level_manager/level_selection.h"
#include "runtime/text_field.h"
#include "shell/shell.h"

namespace quorlin {

void Shell::gamePageFrame() {
  packages_->enterLoadingPage();
  state_.strUrl.clear();
  for (const char* bar : {"LoaderBar3", "board"})
    if (auto c = clip(bar)) c->gotoAndStop(1);
  for (const char* hidden : {"weak", "refresBtn", "loadTxt", "txtInfo1"}) setVisible(hidden, false);
  if (auto info = clip("info")) {
    info->setVisible(true);
    info->gotoAndStop(state_.ssst % 2 == 0 ? 2 : 1);
  }
  state_.setRecord(state_.ssst, records_.CreateStoreFun());
  setVisible("LHomebtn", true);
  onPress("LHomebtn", "LHomebtn_fun", [this] { LHomebtn_fun(); });
  state_.adloaded = false;
  TaskcompletedFun();
  CheckFileValidate();
  state_.obj = std::make_shared<Object>();
  state_.lastEntryNo = state_.ssst;
  save_.store("lastEntryNo");
}

void Shell::selectionLevelFrame() {
  bool news = state_.LearderValue >= 3;
  setVisible("newsbtn", news);
  setVisible("News", news);
  if (auto exm = find("exm")) exm->setAlpha(news ? 1 : 0);
  if (!save_.has("catlevlId1"))
    save_.store({"catlevlId1", "catlevlId2", "catlevlId3"});
  setMouseChildren(true);
  if (!selection_->attachPanel()) return;
  save_.MainStorage();
  updateCoins();
  addListener_Levelselection();
  showBadge(*this);
  selection_->enter();
  if (state_.ResetClicked) {
    FromccodeNplayagnfn();
    state_.ResetClicked = false;
    GameLoadfun1();
  }
}

void Shell::profilePanelFrame() {
  // The profile screen of an earlier release is gone: its save counts as through it.
  state_.ProfileEnter = Value(true);
  save_.storeValue("ProfileEnter", Value(true));
  save_.MainStorage();
  gotoAndStop("Title");
}

}  // namespace quorlin
