// The level manager's hand-over of a loaded level package: the level is recorded as opened, its
// document `MainRefMc` goes into the level container `MC1`, the bridge is set up, the level
// script `gamecontainer` takes over (`getAccess`), the difficulty is decided, and the level starts
// at once or is held behind a tap while an interstitial is on screen.
#include "level_engine/vgamecontainer.h"
#include "level_manager/level_selection.h"
#include "services/game_services.h"
#include "platform/package.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "shell/shell.h"
#include "ui_library/common_code.h"

namespace quorlin {

void Shell::FileAfterloaded() {
  const int level = state_.ssst;
  classes_->addMovie(levelMovie_);
  for (const auto& [soundName, sound] : levelMovie_->sounds()) services_.soundLibrary.add(sound);
  auto made = classes_->create(*packageName(level));
  MovieClipPtr document = made ? std::move(made).value() : nullptr;
  auto script = document ? document->findAs<Vgamecontainer>("gamecontainer") : nullptr;
  auto mc1 = clip("MC1");
  if (!script || !mc1) {
    classes_->removeMovie(*levelMovie_);
    levelMovie_ = nullptr;
    return;
  }
  addLevel(state_.RarrWaitingRemove, level);
  addLevel(state_.LevelOpenedArr, level);
  state_.lastEntryNo = level;
  save_.store({"RarrWaitingRemove", "LevelOpenedArr", "lastEntryNo"});
  mainRefMc_ = document;
  gamecontainer_ = script;
  mc1->addChild(document);
  if (!state_.obj) state_.obj = std::make_shared<Object>();
  if (state_.obj->get("ycon").isUndefined()) state_.obj->set("ycon", Value(true));
  CommonCode& bridge = CommonCode::getInstance();
  script->objCommon = &bridge;
  bridge.rootAccess = std::static_pointer_cast<Shell>(self());
  bridge.Language = state_.Language;
  bridge.Langstr = state_.Langstr;
  state_.walkNO = state_.WalkThrough_url_no = level;
  level_ = script;
  script->getAccess(forLevel_, state_.obj, state_.Language, level);
  script->effctsound = state_.effctsound;
  script->bgsoundon = state_.bgsoundon;
  levelplaycontxy();
  updateCoins();
  gameServices().analytics.logLevelStartEvent("Level" + std::to_string(level) + " play");
  stopAllSounds();
  // A level never played starts afresh in hard mode; only the level an older save latched in
  // medium mode (`chap1num`) continues in medium mode.
  const bool played = script->bbj && script->bbj->get("saved").toBoolean();
  if (!played) {
    script->resets();
    script->sharedobj.clear();
  }
  const bool medium = played && state_.Defaultmode && state_.chap1num == level;
  state_.Hardmode = !medium;
  state_.Mediummode = medium;
  save_.store("Hardmode");
  save_.store("Mediummode");
  if (state_.halfhrpurchase || state_.onehrpurchase) timers_.timeout(500, [this] { dailyofferinitTime(); });
  hideGame();
}

void Shell::hideGame() {
  if (!state_.adloading || !gamecontainer_ || !gamecontainer_->gameMc) return displayToStartGame();
  // An interstitial is on screen: the level waits on its start scene, unseen, for a tap or the
  // interstitial's end. Over it, in the level holder (so leaving the level takes it away), the
  // held level's cover says to tap, and a tap anywhere on it starts the level too.
  gamecontainer_->gameMc->setAlpha(0);
  gamecontainer_->gameMc->addEventListener(EventType::MouseDown, this, "displayToStartGame",
                                           [this](Event&) { displayToStartGame(); });
  auto mc1 = clip("MC1");
  if (!mc1) return;
  auto cover = mc1->findAs<MovieClip>("heldLevel");
  if (!cover) {
    auto made = classes_->create("heldLevel");
    if (!made) return;
    cover = std::move(made).value();
    cover->setName("heldLevel");
    mc1->addChild(cover);
  }
  toLanguageFrame(*cover, {"txt"});
  cover->setVisible(true);
  cover->addEventListener(EventType::MouseDown, this, "displayToStartGame", [this](Event&) { displayToStartGame(); });
}

void Shell::displayToStartGame() {
  if (auto mc1 = clip("MC1"))
    if (auto cover = mc1->find("heldLevel")) {
      cover->setVisible(false);
      cover->removeEventListener(EventType::MouseDown, this, "displayToStartGame");
    }
  if (!gamecontainer_ || !gamecontainer_->gameMc) return;
  gamecontainer_->gameMc->removeEventListener(EventType::MouseDown, this, "displayToStartGame");
  gamecontainer_->gameMc->setAlpha(1);
  gamecontainer_->toScene("game");
}

void Shell::levelplaycontxy() {
  if (!gamecontainer_ || !gamecontainer_->gameMc) return;
  for (const char* holder : {"playbt", "btnCon"})
    if (auto o = gamecontainer_->gameMc->find(holder)) o->setY(950);
}

void Shell::eneryadded() {
  Vgamecontainer* level = gamecontainer_.get();
  if (!level || !level->titilepage) return;
  auto wire = [this](const DisplayObjectPtr& button, const char* name, std::function<void()> fn) {
    if (button) button->addEventListener(EventType::MouseDown, this, name, [fn](Event&) { fn(); });
  };
  auto play = level->titilepage->find("btnplay");
  auto cont = level->titilepage->find("btncontinue");
  if (level->bbj && level->bbj->get("saved").toBoolean()) {
    wire(cont, "btnContinueclickfun", [level] { level->btnContinueclickfun(); });
  } else {
    level->resets();
    if (cont) cont->setAlpha(0.4);
  }
  wire(play, "btnPlayclickfun", [level] { level->btnPlayclickfun(); });
  updateCoins();
}

void Shell::handOverAgain() {
  if (!gamecontainer_) return;
  CommonCode& bridge = CommonCode::getInstance();
  bridge.Language = state_.Language;
  bridge.Langstr = state_.Langstr;
  gamecontainer_->setVisible(true);
  gamecontainer_->getAccess(forLevel_, state_.obj, state_.Language, state_.ssst);
  if (gamecontainer_ && gamecontainer_->sceneLabel() == "start") {
    auto title = gamecontainer_->gameMc ? gamecontainer_->gameMc->findAs<MovieClip>("Ttxt1") : nullptr;
    if (title) title->gotoAndStop(std::string_view(state_.Language));
    eneryadded();
  }
  levelplaycontxy();
}

bool Shell::isChanged(bool hard, bool medium) const {
  return (state_.Hardmode && !hard) || (state_.Mediummode && !medium);
}

void Shell::unloadLevel() {
  // Whatever still holds the level script, its clock and delays end with the level.
  if (gamecontainer_) gamecontainer_->stopTimers();
  if (levelMovie_) classes_->removeMovie(*levelMovie_);
  levelMovie_ = nullptr;
  mainRefMc_ = nullptr;
  gamecontainer_ = nullptr;
  level_ = nullptr;
}

}  // namespace quorlin
