// The level selection "selectionLevel": two pages of 25 level buttons showing each level's
// state, a third page of the maker's other games, the coming-soon notice for unreleased levels
// and the lock panel that opens a locked level with keys.
#include "level_manager/level_selection.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "level_manager/level_manager_host.h"
#include "persistence/main_save.h"
#include "platform/links.h"
#include "platform/settings.h"
#include "runtime/text_field.h"

namespace quorlin {

// A list that was never made counts as empty, so callers can ask before anything has been saved.
bool listHas(const ArrayPtr& list, int n) { return list && list->indexOf(Value(n)) >= 0; }

// Keeps each level at most once in a list. The list is taken by reference, so a null state field
// gets its new array here; the result is false only when n was already listed.
bool addLevel(ArrayPtr& list, int n) {
  if (!list) list = std::make_shared<Array>();
  if (listHas(list, n)) return false;
  list->push(Value(n));
  return true;
}

// Creates the save object and its `data` object on first use, so the result can be written to at
// once. It is the object the state itself holds, so a flag set on it is seen by `levelCompleted`.
ObjectPtr completionMap(ShellState& state) {
  if (!state.sharedobj) state.sharedobj = std::make_shared<Object>();
  if (!state.sharedobj->get("data").isObject()) state.sharedobj->set("data", Value(std::make_shared<Object>()));
  return state.sharedobj->get("data").asObject();
}

// Reads the same flags as `completionMap` but creates nothing, which lets it work on a const
// state; without a save object no level is completed.
bool levelCompleted(const ShellState& state, int n) {
  return state.sharedobj && state.sharedobj->get("data").get(ShellState::keyGame(n)).toBoolean();
}

// The checks run from weakest to strongest and each overrides the one before, so their order
// matters. A level in both `RarrWaitingRemove` and `PlayingLevel` is Started; if it is also
// `lastEntryNo` it becomes LastEntered, even if no list holds it. Completed is never overridden.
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
void addStored(MainSave& save, ArrayPtr& list, SavedField key, int n) {
  addLevel(list, n);
  save.store(key);
}

// The button's text is the only record of which level it stands for. A missing button or text
// gives 0, which callers reject as out of range.
int shownLevel(const MovieClipPtr& button) {
  auto txt = button ? button->findAs<TextField>("Txt") : nullptr;
  return txt ? static_cast<int>(Value(txt->text()).toNumber()) : 0;
}

}  // namespace

// A panel made earlier is used again. The instance name must stay `levePanel`, because the arrow
// buttons and links are reached by the path `mMc2.levePanel`. Fails only when the panel cannot be
// created.
bool LevelSelection::attachPanel() {
  if (!levePanel_ && !(levePanel_ = host_.getClass("level_mc"))) return false;
  levePanel_->setName("levePanel");
  if (auto holder = host_.clip("mMc2")) holder->addChild(levePanel_);
  return true;
}

// Needs the panel in place, so `attachPanel` must have succeeded first.
void LevelSelection::enter() {
  ShellState& state = host_.state();
  MainSave& save = host_.save();
  levePanel_->gotoAndStop(1);
  for (ArrayPtr* list : {&state.RarrWaitingRemove, &state.LevelOpenedArr}) {
    if (!*list) *list = std::make_shared<Array>();
    // Level 1 is put in both lists, so its button never shows as locked and it can be entered
    // without keys.
    if ((*list)->indexOf(Value(1)) < 0) (*list)->push(Value(1));
  }
  save.store("RarrWaitingRemove");
  save.store("LevelOpenedArr");
  state.pageNumber = 1;
  state.countvalue = 25;
  state._totalLevelCount = 50;
  setLevelSelection();
}

void LevelSelection::setLevelSelection() {
  ShellState& state = host_.state();
  MainSave& save = host_.save();
  // Each latch is stored as it is set, so that the title's Continue, which never passes here,
  // finds the medium latch of the level it resumes in the next start's save.
  if (!state.Hardmode && !state.Mediummode) {
    state.Hardmode = true;
    state.Mediummode = false;
    save.store({"Hardmode", "Mediummode", "Modeselect"});
  }
  if (state.Mediummode && !state.Defaultmode) {
    state.Defaultmode = true;
    save.store("Defaultmode");
  }
  // 0 means not yet latched. Once set, the value stays while `lastEntryNo` moves on, and the
  // hand-over continues in medium mode only for the level it names.
  if (state.chap1num == 0) {
    state.chap1num = state.lastEntryNo;
    save.store("chap1num");
  }
  if (!levePanel_) return;
  levePanel_->setVisible(true);
  host_.setVisible("mMc2.levePanel.prevBtn", false);
  host_.setVisible("mMc2.levePanel.nextBtn", false);
  // The selection opens on the page of the last entered level: 25 stays on page 1, 26 opens page
  // 2. The page is only raised here, relying on `enter` having set it to 1.
  if (state.lastEntryNo > kLevelsPerPage) {
    state.pageNumber = 2;
    host_.setVisible("mMc2.levePanel.prevBtn", true);
  }
  host_.setVisible("mMc2.levePanel.nextBtn", true);
  host_.onPress("mMc2.levePanel.nextBtn", "NextpageFun", [this] { NextpageFun(); });
  host_.onPress("mMc2.levePanel.prevBtn", "prevpageFun", [this] { prevpageFun(); });
  setText();
}

void LevelSelection::setText() {
  const int page = host_.state().pageNumber;
  MovieClip& shell = host_.shellClip();
  for (int i = 1; i <= kLevelsPerPage; ++i) {
    auto button = levelButton(levePanel_, i);
    if (!button) continue;
    // On page 2 the third button reads 25 * (2 - 1) + 3 = 28.
    if (auto txt = button->findAs<TextField>("Txt")) txt->setText(std::to_string(kLevelsPerPage * (page - 1) + i));
    if (auto mc = button->findAs<MovieClip>("Mc")) mc->gotoAndStop(1);
    // The listener is held by the button itself, so a strong pointer in it would keep the button
    // alive for good.
    std::weak_ptr<MovieClip> weak = button;
    button->addEventListener(EventType::MouseDown, &shell, "selectLevelFun", [this, weak](Event&) {
      if (auto b = weak.lock()) selectLevelFun(b);
    });
  }
  // Must come after the loop, since the states are looked up by the numbers just written on the
  // buttons.
  levelState();
}

void LevelSelection::levelState() {
  const ShellState& state = host_.state();
  for (int i = 1; i <= kLevelsPerPage; ++i) {
    auto button = levelButton(levePanel_, i);
    const int k = shownLevel(button);
    // Also covers a missing button, whose number is 0, so `button` can be used below.
    if (k < 1 || k > ShellState::kLevels) continue;
    auto mc = button->findAs<MovieClip>("Mc");
    if (!mc) continue;
    const LevelButtonState shown = levelButtonState(state, k);
    // The state's value is the frame number, and `selectLevelFun` reads it back from the frame on
    // a press.
    mc->gotoAndStop(static_cast<int>(shown));
    // The last entered level of a player who never loaded one reads "Play": there is nothing to
    // continue yet.
    if (shown != LevelButtonState::LastEntered) continue;
    if (auto cont = mc->find("txt3")) cont->setVisible(state.adsshow);
    if (auto first = mc->find("firstTxt")) first->setVisible(!state.adsshow);
  }
}

void LevelSelection::NextpageFun() {
  host_.levelarrowSound();
  ShellState& state = host_.state();
  ++state.pageNumber;
  host_.setVisible("mMc2.levePanel.prevBtn", true);
  // Page 3 has no level buttons to fill, so it shows the links and skips `setText`.
  if (state.pageNumber >= 3) {
    state.pageNumber = 3;
    host_.setVisible("mMc2.levePanel.nextBtn", false);
    goToMoregames();
    return;
  }
  setText();
}

void LevelSelection::prevpageFun() {
  host_.levelarrowSound();
  ShellState& state = host_.state();
  state.pageNumber = std::max(1, state.pageNumber - 1);
  // Coming back from page 3 the panel is still on frame 2; it returns to the level frame before
  // `setText` looks for the buttons.
  if (levePanel_) levePanel_->gotoAndStop(1);
  host_.setVisible("mMc2.levePanel.prevBtn", state.pageNumber > 1);
  host_.setVisible("mMc2.levePanel.nextBtn", true);
  setText();
}

namespace {

// The selection's own buttons, by instance name, with their handlers' names.
constexpr std::pair<const char*, const char*> kSelectionButtons[] = {
    {"home", "onclcikHomebtn2"},   {"newsbtn", "onclicknews"},  {"sharebtn", "shareGameFun"},
    {"contactbtn", "ContactFun1"}, {"stmc", "onclcikmcearn"},   {"stmc2", "onclcikmcearn11"},
    {"stmc1", "onclcikmcearn22"},  {"stmc3", "onclcikmcearn13"}};

}  // namespace

void LevelSelection::addListener_Levelselection() {
  // Paired with `kSelectionButtons` by index, so both lists need the same length and order.
  const std::function<void()> actions[] = {
      [this] { onclcikHomebtn2(); },       [this] { host_.onclicknews(); }, [this] { host_.shareGameFun(); },
      [this] { host_.ContactFun1(); },     [this] { onclcikmcearn(); },     [this] { onclcikmcearn11(); },
      [this] { onclcikmcearn22(); },       [this] { onclcikmcearn13(); }};
  for (std::size_t k = 0; k < std::size(kSelectionButtons); ++k)
    host_.onPress(kSelectionButtons[k].first, kSelectionButtons[k].second, actions[k]);
}

// A listener is removed by owner and handler name, so the names come from the table that
// registered them.
void LevelSelection::removeListener_Levelselection() {
  MovieClip& shell = host_.shellClip();
  for (const auto& [name, handler] : kSelectionButtons)
    if (auto button = shell.find(name)) button->removeEventListener(EventType::MouseDown, &shell, handler);
}

void LevelSelection::onclcikHomebtn2() {
  host_.ClickSound();
  // Only the display parent lets go; `levePanel_` still holds the panel for the next
  // `attachPanel`.
  if (levePanel_ && levePanel_->parent()) levePanel_->parent()->removeChild(*levePanel_);
  host_.shellClip().gotoAndStop("Title");
}

void LevelSelection::earnShortcut(int tab) {
  host_.ClickSound();
  host_.state().LevelID = 0;
  host_.openEarnPanel(tab);
}

void LevelSelection::onclcikmcearn() { earnShortcut(0); }    // hints
void LevelSelection::onclcikmcearn11() { earnShortcut(2); }  // videos
void LevelSelection::onclcikmcearn22() { earnShortcut(1); }  // skips
void LevelSelection::onclcikmcearn13() { earnShortcut(3); }  // keys

void LevelSelection::goToMoregames() {
  if (!levePanel_) return;
  levePanel_->gotoAndStop(2);
  host_.toLanguageFrame(*levePanel_, {"moregametxt1", "moregametxt2", "moregametxt3", "moregametxt4"});
  const auto& links = host_.settings().moreGamesLinks;
  for (int k = 1; k <= 3; ++k) {
    // Fewer than three links leave an empty one: with two configured, `m3` only clicks.
    const std::string link = k <= static_cast<int>(links.size()) ? links[k - 1] : std::string();
    host_.onPress("mMc2.levePanel.m" + std::to_string(k), "linkss", [this, link] {
      if (!link.empty()) host_.links().openLink(link);
      host_.ClickSound();
    });
  }
}

void LevelSelection::selectLevelFun(const MovieClipPtr& button) {
  ShellState& state = host_.state();
  state.st = shownLevel(button);
  if (state.st < 1 || state.st > ShellState::kLevels) return;
  auto mc = button->findAs<MovieClip>("Mc");
  const int shown = mc ? mc->currentFrame() : 1;
  // Set in memory only; `LoadCheck2` stores it once the level may be entered.
  state.ssst = state.st;
  LoadCheck1(shown);
}

// The release check comes first, so an unreleased level shows the notice whatever its button says.
// Then any state but Locked goes on to load, and a locked level gets its key price before
// `cantUsefun` runs.
void LevelSelection::LoadCheck1(int shown) {
  ShellState& state = host_.state();
  auto panel = host_.clip("cantUse_Panel");
  if (state.st > state.releasedLevels) {
    if (panel) {
      panel->setVisible(true);
      panel->gotoAndStop(2);
      host_.toLanguageFrame(*panel, {"mc"});
    }
    return;
  }
  if (shown != static_cast<int>(LevelButtonState::Locked)) return LoadCheck2();
  state.REQUIRED_OPEN_LEVEL_KEYS = requiredOpenLevelKeys(state.st);
  if (!panel) return;
  panel->setVisible(true);
  panel->gotoAndStop(3);
  host_.cantUsefun();
}

// Being in `PlayingLevel` makes the level Started, so it needs no keys next time, even if its
// package then fails to load. `lastEntryNo` changes only at the hand-over.
void LevelSelection::LoadCheck2() {
  ShellState& state = host_.state();
  MainSave& save = host_.save();
  state.ssst = state.st;
  save.store("ssst");
  addStored(save, state.LevelOpenedArr, "LevelOpenedArr", state.st);
  addStored(save, state.PlayingLevel, "PlayingLevel", state.st);
  // Comes after the fields are copied into the save object and before the page is left, so the
  // choice is in what gets written.
  save.MainStorage();
  removeListener_Levelselection();
  host_.GameLoadfun1();
}

}  // namespace quorlin
