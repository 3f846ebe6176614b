// The level selection "selectionLevel": two pages of 25 level buttons showing each level's
// state, a third page of the maker's other games, the coming-soon notice for unreleased levels
// and the lock panel that opens a locked level with keys.
#include "level_manager/level_selection.h"

#include <algorithm>

#include "platform/links.h"
#include "runtime/text_field.h"
#include "shell/shell.h"

namespace quorlin {

bool listHas(const ArrayPtr& list, int n) { return list && list->indexOf(Value(n)) >= 0; }

bool addLevel(ArrayPtr& list, int n) {
  if (!list) list = std::make_shared<Array>();
  if (listHas(list, n)) return false;
  list->push(Value(n));
  return true;
}

ObjectPtr completionMap(ShellState& state) {
  if (!state.sharedobj) state.sharedobj = std::make_shared<Object>();
  if (!state.sharedobj->get("data").isObject()) state.sharedobj->set("data", Value(std::make_shared<Object>()));
  return state.sharedobj->get("data").asObject();
}

bool levelCompleted(const ShellState& state, int n) {
  return state.sharedobj && state.sharedobj->get("data").get(ShellState::keyGame(n)).toBoolean();
}

LevelButtonState levelButtonState(const ShellState& state, int n) {
  auto shown = LevelButtonState::Locked;
  if (listHas(state.RarrWaitingRemove, n)) shown = LevelButtonState::Opened;
  if (listHas(state.PlayingLevel, n)) shown = LevelButtonState::Started;
  if (levelCompleted(state, n)) shown = LevelButtonState::Completed;
  if (n == state.lastEntryNo && shown != LevelButtonState::Completed) shown = LevelButtonState::LastEntered;
  return shown;
}

namespace {

// The level button L<i> of the selection panel's current page, and the number it shows.
MovieClipPtr levelButton(const MovieClipPtr& panel, int i) {
  return panel ? panel->findAs<MovieClip>("TotalLevel.L" + std::to_string(i)) : nullptr;
}

// Adds level n to a saved list and copies the list into the main save object.
void addStored(MainSave& save, ArrayPtr& list, const char* key, int n) {
  addLevel(list, n);
  save.store(key);
}

int shownLevel(const MovieClipPtr& button) {
  auto txt = button ? button->findAs<TextField>("Txt") : nullptr;
  return txt ? static_cast<int>(Value(txt->text()).toNumber()) : 0;
}

}  // namespace

void Shell::setLevelSelection() {
  if (!state_.Hardmode && !state_.Mediummode) {
    state_.Hardmode = true;
    state_.Mediummode = false;
  }
  if (state_.Mediummode && !state_.Defaultmode) state_.Defaultmode = true;
  if (state_.chap1num == 0) state_.chap1num = state_.lastEntryNo;
  if (!levePanel_) return;
  levePanel_->setVisible(true);
  setVisible("mMc2.levePanel.prevBtn", false);
  setVisible("mMc2.levePanel.nextBtn", false);
  if (state_.lastEntryNo > kLevelsPerPage) {
    state_.pageNumber = 2;
    setVisible("mMc2.levePanel.prevBtn", true);
  }
  setVisible("mMc2.levePanel.nextBtn", true);
  onPress("mMc2.levePanel.nextBtn", "NextpageFun", [this] { NextpageFun(); });
  onPress("mMc2.levePanel.prevBtn", "prevpageFun", [this] { prevpageFun(); });
  onPress("newsbtn", "onclicknews", [this] { onclicknews(); });
  onClick("contactbtn", "ContactFun1", [this] { ContactFun1(); });
  setText();
}

void Shell::setText() {
  for (int i = 1; i <= kLevelsPerPage; ++i) {
    auto button = levelButton(levePanel_, i);
    if (!button) continue;
    if (auto txt = button->findAs<TextField>("Txt"))
      txt->setText(std::to_string(kLevelsPerPage * (state_.pageNumber - 1) + i));
    if (auto mc = button->findAs<MovieClip>("Mc")) mc->gotoAndStop(1);
    std::weak_ptr<MovieClip> weak = button;
    button->addEventListener(EventType::MouseDown, this, "selectLevelFun", [this, weak](Event&) {
      if (auto b = weak.lock()) selectLevelFun(b);
    });
  }
  levelState();
}

void Shell::levelState() {
  for (int i = 1; i <= kLevelsPerPage; ++i) {
    auto button = levelButton(levePanel_, i);
    const int k = shownLevel(button);
    if (k < 1 || k > ShellState::kLevels) continue;
    if (auto mc = button->findAs<MovieClip>("Mc")) mc->gotoAndStop(static_cast<int>(levelButtonState(state_, k)));
  }
}

void Shell::NextpageFun() {
  levelarrowSound();
  ++state_.pageNumber;
  setVisible("mMc2.levePanel.prevBtn", true);
  if (state_.pageNumber >= 3) {
    state_.pageNumber = 3;
    setVisible("mMc2.levePanel.nextBtn", false);
    goToMoregames();
    return;
  }
  setText();
}

void Shell::prevpageFun() {
  levelarrowSound();
  state_.pageNumber = std::max(1, state_.pageNumber - 1);
  if (levePanel_) levePanel_->gotoAndStop(1);
  setVisible("mMc2.levePanel.prevBtn", state_.pageNumber > 1);
  setVisible("mMc2.levePanel.nextBtn", true);
  setText();
}

void Shell::goToMoregames() {
  if (!levePanel_) return;
  levePanel_->gotoAndStop(2);
  const auto& links = services_.settings.otherGameLinks;
  for (int k = 1; k <= 3; ++k) {
    const std::string link = k <= static_cast<int>(links.size()) ? links[k - 1] : std::string();
    onPress("mMc2.levePanel.m" + std::to_string(k), "linkss", [this, link] {
      if (!link.empty()) services_.links.openLink(link);
      ClickSound();
    });
  }
}

void Shell::selectLevelFun(const MovieClipPtr& button) {
  state_.st = shownLevel(button);
  if (state_.st < 1 || state_.st > ShellState::kLevels) return;
  auto mc = button->findAs<MovieClip>("Mc");
  const int shown = mc ? mc->currentFrame() : 1;
  state_.ssst = state_.st;
  LoadCheck1(shown);
}

void Shell::LoadCheck1(int shown) {
  auto panel = clip("cantUse_Panel");
  if (state_.st > state_.releasedLevels) {
    if (panel) {
      panel->setVisible(true);
      panel->gotoAndStop(2);
      toLanguageFrame(*panel, {"mc"});
    }
    return;
  }
  if (shown != static_cast<int>(LevelButtonState::Locked)) return LoadCheck2();
  state_.REQUIRED_OPEN_LEVEL_KEYS = requiredOpenLevelKeys(state_.st);
  if (!panel) return;
  panel->setVisible(true);
  panel->gotoAndStop(3);
  cantUsefun();
}



void Shell::LoadCheck2() {
  state_.ssst = state_.st;
  save_.store("ssst");
  addStored(save_, state_.LevelOpenedArr, "LevelOpenedArr", state_.st);
  addStored(save_, state_.PlayingLevel, "PlayingLevel", state_.st);
  save_.MainStorage();
  GameLoadfun1();
}

}  // namespace quorlin
