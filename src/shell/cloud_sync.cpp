// The cloud saved game from the shell: the requests after progress behind their network probes,
// the automatic check, autosave and manual check, the decision on the opened copy, uploads, the
// sync popup with its confirmation, the saving indicator and the retrieving popup.
//
// A save remembers the player it was last synced with (`cloudPlayerId`). While another player is
// signed in, no check takes that player's cloud copy over the save nor uploads the save into that
// player's cloud by itself: the sync popup asks.
#include "persistence/cloud_save.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "shell/shell.h"

namespace quorlin {

namespace {

constexpr double kProbeLimitMs = 3000;
constexpr double kSaveDriveMs = 9000;
constexpr double kRetDriveMs = 20000;
constexpr double kRegularUploadMs = 200;
constexpr double kIndicatorIn = 40, kIndicatorOut = -100;
// An autosave whose steps the service has not answered by then is over, so that a service that
// never answers does not refuse every later autosave of the run.
constexpr double kAutosaveLimitMs = 30000;

}  // namespace

void Shell::probe(NetworkMonitor* monitor, TimerId& delay, std::function<void()> then) {
  if (!state_.isConnectedToGames || !monitor) return;
  auto end = [this, monitor, &delay] {
    timers_.cancel(delay);
    monitor->stop();
    monitor->setStatusHandler({});
  };
  monitor->setStatusHandler([end, then](bool reachable) {
    if (!reachable) return;
    end();
    then();
  });
  monitor->start();
  delay = timers_.timeout(kProbeLimitMs, end);
}

void Shell::CheckNetBeforeSave() {
  probe(cloudMonitor_.get(), delayDrive_, [this] { AutoSave(); });
}

void Shell::CheckNetBeforeAutoSave() {
  probe(cloudMonitor2_.get(), delayDrive2_, [this] { AutoCheckSnapShot(); });
}

void Shell::AutoSave() {
  GamesService* games = services_.gamesService;
  if (!games || !games->offered() || state_.isSignInFailed || state_.LoadAndSave) return;
  state_.isAutoCheck = false;
  state_.LoadAndSave = true;
  const int run = ++autosaveRun_;
  timers_.timeout(kAutosaveLimitMs, [this, run] {
    if (state_.LoadAndSave && run == autosaveRun_) cloudCheckFailed("no answer from the service");
  });
  AutoCheckSnapShot();
}

void Shell::AutoCheckSnapShot() {
  if (state_.LoadAndSave && !state_.isAutoCheck) CheckTimeToSave();
  LoadSavedGames();
}

void Shell::CheckSnapShots() {
  ClickSound();
  state_.sync_var = false;
  GamesService* games = services_.gamesService;
  if (!games || !games->offered()) return;
  if (!games->isSignedIn()) {
    showLoginPopup();
    return;
  }
  state_.isAutoCheck = false;
  state_.LoadAndSave = false;
  LoadSavedGames();
  ShowRetrievePop();
}

void Shell::LoadSavedGames() {
  GamesService* games = services_.gamesService;
  if (!games || !games->savedGamesSupported()) {
    cloudCheckFailed("saved games are not supported");
    return;
  }
  games->listSavedGames(true);
}

void Shell::loadSuccessHandler(const std::vector<SavedGame>& games) {
  if (games.empty()) {
    savedGame_.reset();
    CreateSaveGame();
    return;
  }
  savedGame_ = games.front();
  OpenSaveGame();
}

void Shell::OpenSaveGame() {
  if (!savedGame_) {
    CreateSaveGame();
    return;
  }
  services_.gamesService->openSavedGame(*savedGame_);
}

void Shell::CreateSaveGame() {
  // A new saved game is filled with this save: not in another player's cloud unless the player
  // asked for it with the settings cloud button.
  bool manual = !state_.isAutoCheck && !state_.LoadAndSave;
  if (foreignCloud() && !manual) {
    cloudCheckFailed("this save belongs to another player");
    return;
  }
  services_.gamesService->createSavedGame(std::string(kCloudSaveName));
}

void Shell::savedGamesCreateSuccessHandler(const std::vector<SavedGame>& games) {
  if (games.empty()) {
    cloudCheckFailed("create: no saved game");
    return;
  }
  savedGame_ = games.front();
  auto bytes = encodeCloudSave(save_.object());
  if (!bytes) {
    cloudCheckFailed(bytes.error());
    return;
  }
  savedGame_->data = std::move(bytes).value();
  services_.gamesService->saveSavedGame(*savedGame_);
  timers_.timeout(kRegularUploadMs, [this] { UpdateSavedGames(); });
}

void Shell::savedGamesOpenSuccessHandler(const std::vector<SavedGame>& games) {
  ObjectPtr copy;
  for (const SavedGame& g : games) {
    auto parsed = decodeCloudSave(g.data);
    if (!parsed) {
      cloudCheckFailed(parsed.error());
      return;
    }
    copy = parsed.value();
  }
  if (!copy) {
    cloudCheckFailed("open: no saved game");
    return;
  }
  sharedobj4_ = copy;
  readCloudFigures(state_, *copy);
  CloudSide side = compareCompletedLevels(state_.CloudLevelCount, savedNumber(Value(state_.LearderValue)));
  const bool foreign = foreignCloud();

  if (state_.isAutoCheck) {
    if (foreign) {
      writeSyncFigures();
      ShowSyncPop(1);
    } else if (side == CloudSide::Device) {
      UpdateSavedGames();
    } else if (side == CloudSide::Cloud) {
      auto fresh = decodeCloudSave(games.back().data);
      if (fresh) takeCloudCopy(fresh.value());
    }
  } else {
    writeSyncFigures();
    if (state_.LoadAndSave) {
      state_.LoadAndSave = false;
      if (foreign) {
        CheckTimeToSaveEnd();
        ShowSyncPop(1);
      } else if (side == CloudSide::Device) {
        UpdateSavedGames();
      } else if (side == CloudSide::Cloud) {
        CheckTimeToSaveEnd();
        ShowSyncPop(2);
      } else {
        CheckTimeToSaveEnd();
      }
    } else {
      CheckTimeToSaveEnd();
      ShowSyncPop(1);
    }
  }
  state_.isAutoCheck = false;
}

void Shell::UpdateSavedGames() {
  CheckTimeToSave();
  auto bytes = encodeCloudSave(save_.object());
  if (!savedGame_ || !bytes) {
    cloudCheckFailed(bytes ? "upload: no saved game" : bytes.error());
    return;
  }
  savedGame_->description = std::string(kCloudSaveDescription);
  savedGame_->data = std::move(bytes).value();
  services_.gamesService->saveSavedGame(*savedGame_);
}

void Shell::savedGamesSaveSuccessHandler() {
  state_.LoadAndSave = false;
  CheckTimeToSaveEnd();
  rememberCloudPlayer();
}

void Shell::cloudCheckFailed(const std::string& why) {
  trace("cloud save: " + why);
  state_.LoadAndSave = false;
  state_.isAutoCheck = false;
  CheckTimeToSaveEnd();
}

bool Shell::foreignCloud() const {
  return !state_.cloudPlayerId.empty() && state_.cloudPlayerId != currentPlayer_;
}

void Shell::rememberCloudPlayer() {
  if (currentPlayer_.empty() || state_.cloudPlayerId == currentPlayer_) return;
  state_.cloudPlayerId = currentPlayer_;
  save_.store("cloudPlayerId");
  save_.MainStorage();
}

bool Shell::takeCloudCopy(ObjectPtr copy) {
  RestoreContext ctx{currentFrame(), [this] { updateCoins(); }};
  auto refused = restoreFromCloud(state_, save_, records_, std::move(copy), ctx);
  if (!refused) {
    trace("cloud save: not taken: " + refused.error());
    return false;
  }
  for (const Refusal& r : refused.value()) trace("cloud save: refused \"" + r.key + "\": " + r.why);
  // The copy is this player's now, whatever owner it named; while the service has not said who
  // is signed in, the owner the copy names stands.
  if (!currentPlayer_.empty()) state_.cloudPlayerId = currentPlayer_;
  save_.store("cloudPlayerId");
  save_.MainStorage();
  return true;
}

void Shell::writeSyncFigures() {
  auto popup = clip("SYNC_POP");
  if (!popup) return;
  for (const CloudFigure& f : cloudFigures()) {
    if (auto t = popup->findAs<TextField>(f.cloudText))
      t->setText(state_.get(f.cloudField)->toString());
    if (auto t = popup->findAs<TextField>(f.localText))
      t->setText(state_.get(f.key)->toString());
  }
}

void Shell::ShowSyncPop(int page) {
  if (state_.sync_var || currentLabel() != "Title") return;
  auto popup = clip("SYNC_POP");
  if (!popup) return;
  state_.sync_var = true;
  setVisible("SYNC_POP.alert", false);
  timers_.cancel(retDrive_);
  if (!levelLoaded()) popup->setVisible(true);
  toLanguageFrame(*popup, {"txt1", "txt3", "txt38", "txt4", "txt5", "txt58", "txt6", "txt7", "txt8",
                           "txt68", "txt78", "ktxt1", "ktxt2", "LoadcloudSave.txt", "LoadlocalSave.txt"});
  if (auto alert = popup->findAs<MovieClip>("cloud_alert")) {
    alert->gotoAndStop(page);
    toLanguageFrame(*alert, {"txt2"});
  }
  setVisible("RT_POP", false);
  auto wire = [&](std::string_view path, std::string_view name, void (Shell::*fn)()) {
    if (auto o = popup->find(path))
      o->addEventListener(EventType::MouseDown, this, name, [this, fn](Event&) { (this->*fn)(); });
  };
  wire("LoadcloudSave", "loadMyProgressFromCloud", &Shell::loadMyProgressFromCloud);
  wire("LoadlocalSave", "loadMyProgressFromLocal", &Shell::loadMyProgressFromLocal);
  wire("alert.yes", "proceed", &Shell::proceed);
  wire("alert.no", "abort", &Shell::abort);
}

void Shell::loadMyProgressFromLocal() {
  ClickSound();
  auto alert = clip("SYNC_POP.alert");
  if (!alert) return;
  alert->setVisible(true);
  state_.CloudOrLocal = 1;
  if (auto sure = alert->findAs<MovieClip>("sure_txt")) {
    sure->gotoAndStop(1);
    toLanguageFrame(*sure, {"txt2"});
  }
  toLanguageFrame(*alert, {"txt1", "yes.txt", "no.txt1"});
}

void Shell::loadMyProgressFromCloud() {
  loadMyProgressFromLocal();
  state_.CloudOrLocal = 2;
  if (auto sure = clip("SYNC_POP.alert.sure_txt")) {
    sure->gotoAndStop(2);
    toLanguageFrame(*sure, {"txt2"});
  }
}

void Shell::proceed() {
  setVisible("SYNC_POP.alert", false);
  setVisible("SYNC_POP", false);
  if (state_.CloudOrLocal == 2 && sharedobj4_) {
    // The notice tells of a restore only when there was one.
    if (takeCloudCopy(sharedobj4_))
      RestoreSuccess();
    else
      CheckTimeToSaveEnd();
  } else if (state_.CloudOrLocal == 1) {
    UpdateSavedGames();
  }
  state_.CloudOrLocal = 0;
  if (auto popup = clip("SYNC_POP"))
    for (std::string_view path : {"LoadcloudSave", "LoadlocalSave", "alert.yes", "alert.no"})
      if (auto o = popup->find(path)) o->removeListenersOf(this);
}

void Shell::abort() {
  state_.CloudOrLocal = 0;
  setVisible("SYNC_POP.alert", false);
}

void Shell::RestoreSuccess() {
  CheckTimeToSaveEnd();
  ShowNotiPop();
}

void Shell::CheckTimeToSave() {
  auto indicator = find("saveMc");
  GamesService* games = services_.gamesService;
  if (indicator && games && games->isSignedIn()) {
    services_.stage.tweens().to(indicator, 0.5, {{TweenProperty::X, kIndicatorIn}},
                                TweenOptions().onComplete([this] {
                                  if (auto mc = clip("saveMc.mc")) mc->gotoAndPlay(2);
                                }));
  }
  // Each show has its own timer; only the latest is cancelled by the end.
  saveDrive_ = timers_.timeout(kSaveDriveMs, [this] {
    if (auto mc = clip("saveMc.mc")) mc->gotoAndStop(1);
    if (auto ind = find("saveMc")) {
      services_.stage.tweens().killTweensOf(*ind);
      ind->setX(kIndicatorOut);
    }
  });
}

void Shell::CheckTimeToSaveEnd() {
  GamesService* games = services_.gamesService;
  if (auto indicator = find("saveMc"); indicator && games && games->isSignedIn()) {
    if (auto mc = clip("saveMc.mc")) mc->gotoAndStop(1);
    services_.stage.tweens().to(indicator, 0.5, {{TweenProperty::X, kIndicatorOut}});
  }
  timers_.cancel(saveDrive_);
}

void Shell::ShowRetrievePop() {
  timers_.cancel(retDrive_);
  auto popup = clip("RT_POP");
  if (!popup) return;
  setVisible("RT_POP.btnClose", false);
  toLanguageFrame(*popup, {"txt1", "txt2"});
  popup->setVisible(true);
  setVisible("RT_POP.txt1", true);
  setVisible("RT_POP.txt2", false);
  if (auto spinner = clip("RT_POP.pros")) spinner->gotoAndPlay(2);
  retDrive_ = timers_.timeout(kRetDriveMs, [this] { setVisible("RT_POP", false); });
}

}  // namespace quorlin
