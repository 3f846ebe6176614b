// The cloud saved game from the shell: the requests after progress behind their network probes,
// the automatic check, autosave and manual check, the decision on the opened copy, uploads, the
// sync popup with its confirmation, the saving indicator and the retrieving popup.
//
// A save remembers the player it was last synced with (`cloudPlayerId`). While another player is
// signed in, no check takes that player's cloud copy over the save nor uploads the save into that
// player's cloud by itself: the sync popup asks.
#include "shell/cloud_sync.h"

#include "persistence/cloud_save.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"
#include "shell/shell.h"

namespace quorlin {

namespace {

// Longest wait for the network to be reported reachable; after it the request is dropped without a
// message.
constexpr double kProbeLimitMs = 3000;
// The saving indicator leaves by itself after this time if no step has ended it.
constexpr double kSaveDriveMs = 9000;
constexpr double kRetDriveMs = 20000;
constexpr double kRegularUploadMs = 200;
// Stage x of the saving indicator when shown and when put away.
constexpr double kIndicatorIn = 40, kIndicatorOut = -100;
// An autosave whose steps the service has not answered by then is over, so that a service that
// never answers does not refuse every later autosave of the run.
constexpr double kAutosaveLimitMs = 30000;

}  // namespace

// The shell's state, main save and records are taken here as references, so they must exist before
// the shell makes this object and outlive it.
CloudSync::CloudSync(Shell& shell, ShellServices& services)
    : shell_(shell),
      state_(shell.state()),
      save_(shell.mainSave()),
      records_(shell.records()),
      services_(services),
      timers_(services.stage.scheduler()) {}

CloudSync::~CloudSync() = default;

// Monitors already made are kept, so a second call changes nothing. There are two because a
// monitor holds one status handler: with a shared one, the autosave's probe and the automatic
// check's probe would replace each other's.
void CloudSync::makeMonitors(HttpClient& http) {
  Scheduler& clock = services_.stage.scheduler();
  if (!cloudMonitor_) cloudMonitor_ = std::make_unique<NetworkMonitor>(http, clock, services_.settings.probe);
  if (!cloudMonitor2_) cloudMonitor2_ = std::make_unique<NetworkMonitor>(http, clock, services_.settings.probe);
}

// Runs `then` once the monitor reports the network reachable. An unreachable report does not end
// the probe; only the time limit does. `delay` is held by reference until then, so it must be a
// member and not a local of the caller.
void CloudSync::probe(NetworkMonitor* monitor, TimerId& delay, std::function<void()> then) {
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

void CloudSync::CheckNetBeforeSave() {
  probe(cloudMonitor_.get(), delayDrive_, [this] { AutoSave(); });
}

void CloudSync::CheckNetBeforeAutoSave() {
  probe(cloudMonitor2_.get(), delayDrive2_, [this] { AutoCheckSnapShot(); });
}

// LoadAndSave doubles as the lock: while it is set, a further autosave is refused. It is cleared
// when the opened copy is judged, when an upload succeeds, or by cloudCheckFailed.
void CloudSync::AutoSave() {
  GamesService* games = services_.gamesService;
  if (!games || !games->offered() || state_.isSignInFailed || state_.LoadAndSave) return;
  state_.isAutoCheck = false;
  state_.LoadAndSave = true;
  // Suppose run 1 ends after 5 s and run 2 starts at 10 s: the timer of run 1 fires at 30 s, finds
  // autosaveRun_ at 2 and leaves run 2 alone.
  const int run = ++autosaveRun_;
  timers_.timeout(kAutosaveLimitMs, [this, run] {
    if (state_.LoadAndSave && run == autosaveRun_) cloudCheckFailed("no answer from the service");
  });
  AutoCheckSnapShot();
}

// Reads the mode flags without setting them. Only an autosave shows the indicator this early; an
// automatic check stays unseen unless it uploads.
void CloudSync::AutoCheckSnapShot() {
  if (state_.LoadAndSave && !state_.isAutoCheck) CheckTimeToSave();
  LoadSavedGames();
}

void CloudSync::CheckSnapShots() {
  shell_.ClickSound();
  // ShowSyncPop refuses to open while sync_var is set, so a manual check clears it first.
  state_.sync_var = false;
  GamesService* games = services_.gamesService;
  if (!games || !games->offered()) return;
  if (!games->isSignedIn()) {
    shell_.showLoginPopup();
    return;
  }
  // Both flags clear is the mark of a manual check; CreateSaveGame and the open handler tell the
  // mode by it.
  state_.isAutoCheck = false;
  state_.LoadAndSave = false;
  LoadSavedGames();
  ShowRetrievePop();
}

void CloudSync::LoadSavedGames() {
  GamesService* games = services_.gamesService;
  if (!games || !games->savedGamesSupported()) {
    cloudCheckFailed("saved games are not supported");
    return;
  }
  games->listSavedGames(true);
}

// Only the first listed game is used. An empty list also drops the game remembered from an earlier
// check, so that it cannot be opened or uploaded to.
void CloudSync::loadSuccessHandler(const std::vector<SavedGame>& games) {
  if (games.empty()) {
    savedGame_.reset();
    CreateSaveGame();
    return;
  }
  savedGame_ = games.front();
  OpenSaveGame();
}

void CloudSync::OpenSaveGame() {
  if (!savedGame_) {
    CreateSaveGame();
    return;
  }
  services_.gamesService->openSavedGame(*savedGame_);
}

void CloudSync::CreateSaveGame() {
  // A new saved game is filled with this save: not in another player's cloud unless the player
  // asked for it with the settings cloud button.
  bool manual = !state_.isAutoCheck && !state_.LoadAndSave;
  if (foreignCloud() && !manual) {
    cloudCheckFailed("this save belongs to another player");
    return;
  }
  services_.gamesService->createSavedGame(std::string(kCloudSaveName));
}

// The new game is filled with the local save at once. The timed UpdateSavedGames then sends it
// again with the description set and the indicator shown.
void CloudSync::savedGamesCreateSuccessHandler(const std::vector<SavedGame>& games) {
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

// Decides between the local save and the opened copy. Every copy must be readable, or the check
// ends; of several, the last one counts.
void CloudSync::savedGamesOpenSuccessHandler(const std::vector<SavedGame>& games) {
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
  // Must run before the comparison, which takes CloudLevelCount from the same state.
  readCloudFigures(state_, *copy);
  CloudSide side = compareCompletedLevels(state_.CloudLevelCount, savedNumber(Value(state_.LearderValue)));
  const bool foreign = foreignCloud();

  // An automatic check acts without asking when the save is not another player's: the side with
  // more completed levels replaces the other, and equal sides change nothing.
  if (state_.isAutoCheck) {
    if (foreign) {
      writeSyncFigures();
      ShowSyncPop(1);
    } else if (side == CloudSide::Device) {
      UpdateSavedGames();
    } else if (side == CloudSide::Cloud) {
      // Decoded a second time so that the restore works on its own object and sharedobj4_ stays as
      // opened.
      auto fresh = decodeCloudSave(games.back().data);
      if (fresh) takeCloudCopy(fresh.value());
    }
  } else {
    writeSyncFigures();
    if (state_.LoadAndSave) {
      // Cleared before branching, so the autosave's time limit finds nothing left to end.
      state_.LoadAndSave = false;
      if (foreign) {
        CheckTimeToSaveEnd();
        ShowSyncPop(1);
      } else if (side == CloudSide::Device) {
        // No CheckTimeToSaveEnd here: the indicator stays until the upload is answered or its own
        // timer ends.
        UpdateSavedGames();
      } else if (side == CloudSide::Cloud) {
        CheckTimeToSaveEnd();
        ShowSyncPop(2);
      } else {
        CheckTimeToSaveEnd();
      }
    } else {
      // A manual check asks the player whichever side is ahead.
      CheckTimeToSaveEnd();
      ShowSyncPop(1);
    }
  }
  state_.isAutoCheck = false;
}

// Sends the whole main save into the game last listed or created. The indicator starts first, and
// the failure path puts it away again.
void CloudSync::UpdateSavedGames() {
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

// A successful upload ties the save to the signed-in player, so later checks no longer count that
// player's cloud as foreign.
void CloudSync::savedGamesSaveSuccessHandler() {
  state_.LoadAndSave = false;
  CheckTimeToSaveEnd();
  rememberCloudPlayer();
}

void CloudSync::cloudCheckFailed(const std::string& why) {
  trace("cloud save: " + why);
  state_.LoadAndSave = false;
  state_.isAutoCheck = false;
  CheckTimeToSaveEnd();
}

// A save with no owner is never foreign. One owned by "A" is foreign for "B", and also while the
// signed-in player is still unknown, because "A" differs from the empty string.
bool CloudSync::foreignCloud() const {
  return !state_.cloudPlayerId.empty() && state_.cloudPlayerId != currentPlayer_;
}

// An unknown player never overwrites a recorded owner, and an unchanged owner causes no write.
void CloudSync::rememberCloudPlayer() {
  if (currentPlayer_.empty() || state_.cloudPlayerId == currentPlayer_) return;
  state_.cloudPlayerId = currentPlayer_;
  save_.store("cloudPlayerId");
  save_.MainStorage();
}

// Single refused keys are only traced and the copy still counts as taken; false means that the
// restore as a whole was refused.
bool CloudSync::takeCloudCopy(ObjectPtr copy) {
  RestoreContext ctx{shell_.currentFrame(), [this] { shell_.updateCoins(); }};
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

void CloudSync::writeSyncFigures() {
  auto popup = shell_.clip("SYNC_POP");
  if (!popup) return;
  for (const CloudFigure& f : cloudFigures()) {
    if (auto t = popup->findAs<TextField>(f.cloudText))
      t->setText(state_.get(f.cloudField)->toString());
    if (auto t = popup->findAs<TextField>(f.localText))
      t->setText(state_.get(f.key)->toString());
  }
}

void CloudSync::ShowSyncPop(int page) {
  if (state_.sync_var || shell_.currentLabel() != "Title") return;
  auto popup = shell_.clip("SYNC_POP");
  if (!popup) return;
  // Set only after the popup was found, so an attempt on another screen does not use up the
  // opening.
  state_.sync_var = true;
  shell_.setVisible("SYNC_POP.alert", false);
  // The retrieving popup is hidden below, so its time limit has nothing left to do.
  timers_.cancel(retDrive_);
  if (!shell_.levelLoaded()) popup->setVisible(true);
  shell_.toLanguageFrame(*popup, {"txt1", "txt3", "txt38", "txt4", "txt48", "txt5", "txt58", "txt6", "txt7",
                                  "txt8", "txt88", "txt68", "txt78", "ktxt1", "ktxt2", "LoadcloudSave.txt",
                                  "LoadlocalSave.txt"});
  if (auto alert = popup->findAs<MovieClip>("cloud_alert")) {
    alert->gotoAndStop(page);
    shell_.toLanguageFrame(*alert, {"txt2"});
  }
  shell_.setVisible("RT_POP", false);
  auto wire = [&](std::string_view path, std::string_view name, void (CloudSync::*fn)()) {
    if (auto o = popup->find(path))
      o->addEventListener(EventType::MouseDown, &shell_, name, [this, fn](Event&) { (this->*fn)(); });
  };
  wire("LoadcloudSave", "loadMyProgressFromCloud", &CloudSync::loadMyProgressFromCloud);
  wire("LoadlocalSave", "loadMyProgressFromLocal", &CloudSync::loadMyProgressFromLocal);
  wire("alert.yes", "proceed", &CloudSync::proceed);
  wire("alert.no", "abort", &CloudSync::abort);
}

// Only records the choice and opens the confirmation; nothing is uploaded before proceed.
void CloudSync::loadMyProgressFromLocal() {
  shell_.ClickSound();
  auto alert = shell_.clip("SYNC_POP.alert");
  if (!alert) return;
  alert->setVisible(true);
  state_.CloudOrLocal = 1;
  if (auto sure = alert->findAs<MovieClip>("sure_txt")) {
    sure->gotoAndStop(1);
    shell_.toLanguageFrame(*sure, {"txt2"});
  }
  shell_.toLanguageFrame(*alert, {"txt1", "yes.txt", "no.txt1"});
}

// Reuses the local choice for sound, alert and texts, then overrides it. The order matters: called
// last, the local step would set CloudOrLocal back to 1.
void CloudSync::loadMyProgressFromCloud() {
  loadMyProgressFromLocal();
  state_.CloudOrLocal = 2;
  if (auto sure = shell_.clip("SYNC_POP.alert.sure_txt")) {
    sure->gotoAndStop(2);
    shell_.toLanguageFrame(*sure, {"txt2"});
  }
}

// Carries out the confirmed choice: 2 restores the copy from the last open, 1 uploads the local
// save.
void CloudSync::proceed() {
  shell_.setVisible("SYNC_POP.alert", false);
  shell_.setVisible("SYNC_POP", false);
  if (state_.CloudOrLocal == 2 && sharedobj4_) {
    // The notice tells of a restore only when there was one.
    if (takeCloudCopy(sharedobj4_))
      RestoreSuccess();
    else
      CheckTimeToSaveEnd();
  } else if (state_.CloudOrLocal == 1) {
    UpdateSavedGames();
  }
  // Without this reset a later confirmation could act on the old choice.
  state_.CloudOrLocal = 0;
  if (auto popup = shell_.clip("SYNC_POP"))
    for (std::string_view path : {"LoadcloudSave", "LoadlocalSave", "alert.yes", "alert.no"})
      if (auto o = popup->find(path)) o->removeListenersOf(&shell_);
}

// The sync popup stays open with its listeners, so the player can choose again.
void CloudSync::abort() {
  state_.CloudOrLocal = 0;
  shell_.setVisible("SYNC_POP.alert", false);
}

void CloudSync::RestoreSuccess() {
  CheckTimeToSaveEnd();
  shell_.ShowNotiPop();
}

void CloudSync::CheckTimeToSave() {
  auto indicator = shell_.find("saveMc");
  GamesService* games = services_.gamesService;
  if (indicator && games && games->isSignedIn()) {
    services_.stage.tweens().to(indicator, 0.5, {{TweenProperty::X, kIndicatorIn}},
                                TweenOptions().onComplete([this] {
                                  if (auto mc = shell_.clip("saveMc.mc")) mc->gotoAndPlay(2);
                                }));
  }
  // Each show has its own timer; only the latest is cancelled by the end.
  saveDrive_ = timers_.timeout(kSaveDriveMs, [this] {
    if (auto mc = shell_.clip("saveMc.mc")) mc->gotoAndStop(1);
    if (auto ind = shell_.find("saveMc")) {
      // A slide still running would go on moving the indicator after the jump to its resting
      // place.
      services_.stage.tweens().killTweensOf(*ind);
      ind->setX(kIndicatorOut);
    }
  });
}

void CloudSync::CheckTimeToSaveEnd() {
  GamesService* games = services_.gamesService;
  if (auto indicator = shell_.find("saveMc"); indicator && games && games->isSignedIn()) {
    if (auto mc = shell_.clip("saveMc.mc")) mc->gotoAndStop(1);
    services_.stage.tweens().to(indicator, 0.5, {{TweenProperty::X, kIndicatorOut}});
  }
  timers_.cancel(saveDrive_);
}

void CloudSync::ShowRetrievePop() {
  // An earlier time limit would otherwise hide the popup too soon after it is shown again.
  timers_.cancel(retDrive_);
  auto popup = shell_.clip("RT_POP");
  if (!popup) return;
  shell_.setVisible("RT_POP.btnClose", false);
  shell_.toLanguageFrame(*popup, {"txt1", "txt2"});
  popup->setVisible(true);
  shell_.setVisible("RT_POP.txt1", true);
  shell_.setVisible("RT_POP.txt2", false);
  if (auto spinner = shell_.clip("RT_POP.pros")) spinner->gotoAndPlay(2);
  retDrive_ = timers_.timeout(kRetDriveMs, [this] { shell_.setVisible("RT_POP", false); });
}

// The shell's names of the cloud steps.
void Shell::CheckNetBeforeSave() { cloud_->CheckNetBeforeSave(); }
void Shell::CheckNetBeforeAutoSave() { cloud_->CheckNetBeforeAutoSave(); }
void Shell::AutoSave() { cloud_->AutoSave(); }
void Shell::AutoCheckSnapShot() { cloud_->AutoCheckSnapShot(); }
void Shell::CheckSnapShots() { cloud_->CheckSnapShots(); }
void Shell::LoadSavedGames() { cloud_->LoadSavedGames(); }
void Shell::UpdateSavedGames() { cloud_->UpdateSavedGames(); }
void Shell::RestoreSuccess() { cloud_->RestoreSuccess(); }
void Shell::CheckTimeToSave() { cloud_->CheckTimeToSave(); }
void Shell::CheckTimeToSaveEnd() { cloud_->CheckTimeToSaveEnd(); }
void Shell::ShowRetrievePop() { cloud_->ShowRetrievePop(); }
void Shell::ShowSyncPop(int page) { cloud_->ShowSyncPop(page); }
// The reference follows the member, so it shows the newer copy after the next open; keep a copy of
// the pointer to hold on to this one.
const ObjectPtr& Shell::cloudCopy() const { return cloud_->cloudCopy(); }
const std::string& Shell::currentPlayerId() const { return cloud_->currentPlayerId(); }

}  // namespace quorlin
