#include "level_manager/level_hand_over.h"

#include "level_engine/running_level.h"
#include "level_engine/vgamecontainer.h"
#include "level_manager/level_manager_host.h"
#include "level_manager/level_selection.h"
#include "persistence/main_save.h"
#include "persistence/shell_state.h"
#include "platform/package.h"
#include "runtime/class_space.h"
#include "runtime/scheduler.h"
#include "runtime/sound.h"
#include "services/game_services.h"

namespace quorlin {

LevelHandOver::LevelHandOver(LevelManagerHost& host) : host_(host), timers_(host.scheduler()) {}

void LevelHandOver::FileAfterloaded(const MoviePtr& movie) {
  ShellState& state = host_.state();
  ClassSpace& classes = host_.classes();
  const int level = state.ssst;
  levelMovie_ = movie;
  classes.addMovie(levelMovie_);
  for (const auto& [soundName, sound] : levelMovie_->sounds()) host_.soundLibrary().add(sound);
  auto made = classes.create(*packageName(level));
  MovieClipPtr document = made ? std::move(made).value() : nullptr;
  auto script = document ? document->findAs<Vgamecontainer>("gamecontainer") : nullptr;
  auto mc1 = host_.clip("MC1");
  if (!script || !mc1) {
    classes.removeMovie(*levelMovie_);
    levelMovie_ = nullptr;
    return;
  }
  addLevel(state.RarrWaitingRemove, level);
  addLevel(state.LevelOpenedArr, level);
  state.lastEntryNo = level;
  host_.save().store({"RarrWaitingRemove", "LevelOpenedArr", "lastEntryNo"});
  mainRefMc_ = document;
  gamecontainer_ = script;
  mc1->addChild(document);
  if (!state.obj) state.obj = std::make_shared<Object>();
  if (state.obj->get("ycon").isUndefined()) state.obj->set("ycon", Value(true));
  host_.handOverBridge(*script);
  state.walkNO = state.WalkThrough_url_no = level;
  level_ = script;
  script->getAccess(host_.forLevel(), state.obj, state.Language, level);
  script->effctsound = state.effctsound;
  script->bgsoundon = state.bgsoundon;
  levelplaycontxy();
  host_.updateCoins();
  host_.gameServices().analytics.logLevelStartEvent("Level" + std::to_string(level) + " play");
  host_.stopAllSounds();
  // A level never played starts afresh in hard mode; only the level an older save latched in
  // medium mode (`chap1num`) continues in medium mode.
  const bool played = script->bbj && script->bbj->get("saved").toBoolean();
  if (!played) {
    script->record().resets();
    script->sharedobj.clear();
  }
  const bool medium = played && state.Defaultmode && state.chap1num == level;
  state.Hardmode = !medium;
  state.Mediummode = medium;
  host_.save().store("Hardmode");
  host_.save().store("Mediummode");
  if (state.halfhrpurchase || state.onehrpurchase)
    timers_.timeout(500, [this] { host_.dailyofferinitTime(); });
  hideGame();
}

void LevelHandOver::hideGame() {
  if (!host_.state().adloading || !gamecontainer_ || !gamecontainer_->gameMc) return displayToStartGame();
  // An interstitial is on screen: the level waits on its start scene, unseen, for a tap or the
  // interstitial's end. Over it, in the level holder (so leaving the level takes it away), the
  // held level's cover says to tap, and a tap anywhere on it starts the level too.
  gamecontainer_->gameMc->setAlpha(0);
  held_ = true;
  MovieClip* owner = &host_.shellClip();
  gamecontainer_->gameMc->addEventListener(EventType::MouseDown, owner, "displayToStartGame",
                                           [this](Event&) { displayToStartGame(); });
  auto mc1 = host_.clip("MC1");
  if (!mc1) return;
  auto cover = mc1->findAs<MovieClip>("heldLevel");
  if (!cover) {
    auto made = host_.classes().create("heldLevel");
    if (!made) return;
    cover = std::move(made).value();
    cover->setName("heldLevel");
    mc1->addChild(cover);
  }
  host_.toLanguageFrame(*cover, {"txt"});
  cover->setVisible(true);
  cover->addEventListener(EventType::MouseDown, owner, "displayToStartGame", [this](Event&) { displayToStartGame(); });
}

void LevelHandOver::displayToStartGame() {
  held_ = false;
  MovieClip* owner = &host_.shellClip();
  if (auto mc1 = host_.clip("MC1"))
    if (auto cover = mc1->find("heldLevel")) {
      cover->setVisible(false);
      cover->removeEventListener(EventType::MouseDown, owner, "displayToStartGame");
    }
  if (!gamecontainer_ || !gamecontainer_->gameMc) return;
  gamecontainer_->gameMc->removeEventListener(EventType::MouseDown, owner, "displayToStartGame");
  gamecontainer_->gameMc->setAlpha(1);
  gamecontainer_->toScene("game");
}

void LevelHandOver::releaseHeldLevel() {
  if (held_) displayToStartGame();
}

void LevelHandOver::levelplaycontxy() {
  if (!gamecontainer_ || !gamecontainer_->gameMc) return;
  for (const char* holder : {"playbt", "btnCon"})
    if (auto o = gamecontainer_->gameMc->find(holder)) o->setY(950);
}

void LevelHandOver::eneryadded() {
  Vgamecontainer* level = gamecontainer_.get();
  if (!level || !level->titilepage) return;
  MovieClip* owner = &host_.shellClip();
  auto wire = [owner](const DisplayObjectPtr& button, const char* name, std::function<void()> fn) {
    if (button) button->addEventListener(EventType::MouseDown, owner, name, [fn](Event&) { fn(); });
  };
  auto play = level->titilepage->find("btnplay");
  auto cont = level->titilepage->find("btncontinue");
  // The page goes as its button leads on: into the game, or to the start scene's question.
  MovieClip* page = level->titilepage.get();
  if (level->bbj && level->bbj->get("saved").toBoolean()) {
    wire(cont, "btnContinueclickfun", [level, page] {
      page->setVisible(false);
      level->btnContinueclickfun();
    });
  } else {
    level->record().resets();
    if (cont) cont->setAlpha(0.4);
  }
  wire(play, "btnPlayclickfun", [level, page] {
    page->setVisible(false);
    level->btnPlayclickfun();
  });
  host_.updateCoins();
}

void LevelHandOver::handOverAgain() {
  if (!gamecontainer_) return;
  ShellState& state = host_.state();
  host_.bridgeLanguage();
  // The in-level settings the player left the level from close: the level starts again on its
  // title page, with nothing of the game open over it.
  if (gamecontainer_->settingMc) gamecontainer_->settingMc->setVisible(false);
  gamecontainer_->setVisible(true);
  gamecontainer_->getAccess(host_.forLevel(), state.obj, state.Language, state.ssst);
  if (gamecontainer_ && gamecontainer_->sceneLabel() == "start") {
    auto title = gamecontainer_->gameMc ? gamecontainer_->gameMc->findAs<MovieClip>("Ttxt1") : nullptr;
    if (title) title->gotoAndStop(std::string_view(state.Language));
    // The level waits here for the title page's Play or Continue, so the page shows.
    if (gamecontainer_->titilepage) gamecontainer_->titilepage->setVisible(true);
    eneryadded();
  }
  levelplaycontxy();
}

bool LevelHandOver::isChanged(bool hard, bool medium) const {
  const ShellState& state = host_.state();
  return (state.Hardmode && !hard) || (state.Mediummode && !medium);
}

void LevelHandOver::unloadLevel() {
  // Whatever still holds the level script, its clock and delays end with the level.
  if (gamecontainer_) gamecontainer_->stopTimers();
  if (levelMovie_) host_.classes().removeMovie(*levelMovie_);
  levelMovie_ = nullptr;
  mainRefMc_ = nullptr;
  gamecontainer_ = nullptr;
  level_ = nullptr;
  held_ = false;
}

}  // namespace quorlin
