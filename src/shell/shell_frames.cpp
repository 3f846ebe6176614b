// The level loading page "game page", the level selection "selectionLevel" and the frame
// "profilepanel" that saves of an earlier release lead to.
#include "runtime/text_field.h"
#include "shell/shell.h"

namespace quorlin {

void Shell::gamePageFrame() {
  ++loadRun_;
  timers_.cancel(slowLoad_);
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
    for (const char* key : {"catlevlId1", "catlevlId2", "catlevlId3"}) save_.store(key);
  setMouseChildren(true);
  if (!levePanel_ && !(levePanel_ = getClass("level_mc"))) return;
  levePanel_->setName("levePanel");
  if (auto holder = clip("mMc2")) holder->addChild(levePanel_);
  save_.MainStorage();
  updateCoins();
  addListener_Levelselection();
  showBadge(*this);
  levePanel_->gotoAndStop(1);
  for (ArrayPtr* list : {&state_.RarrWaitingRemove, &state_.LevelOpenedArr}) {
    if (!*list) *list = std::make_shared<Array>();
    if ((*list)->indexOf(Value(1)) < 0) (*list)->push(Value(1));
  }
  save_.store("RarrWaitingRemove");
  save_.store("LevelOpenedArr");
  state_.pageNumber = 1;
  state_.countvalue = 25;
  state_._totalLevelCount = 50;
  setLevelSelection();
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
