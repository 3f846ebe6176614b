// The shell's cloud saved game: the requests after progress, each behind a network probe of up to
// 3000 ms, the automatic check, autosave and manual check, the decision on the opened copy,
// uploads, the sync popup with its confirmation, the saving indicator and the retrieving popup.
// It owns the state of those steps (the drives, the two probe monitors, the saved game and the
// copy last opened, the player signed in); the shell keeps the steps' names as calls into it and
// hands it the games service's saved-game events.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/games_service.h"
#include "platform/network_monitor.h"
#include "runtime/scheduler.h"
#include "runtime/value.h"

namespace quorlin {

class LevelRecords;
class MainSave;
class Shell;
class ShellState;
struct ShellServices;

class CloudSync {
 public:
  CloudSync(Shell& shell, ShellServices& services);
  ~CloudSync();
  CloudSync(const CloudSync&) = delete;
  CloudSync& operator=(const CloudSync&) = delete;

  // The monitors of the two probes, made once the network is there.
  void makeMonitors(HttpClient& http);

  void CheckNetBeforeSave();
  void CheckNetBeforeAutoSave();
  void AutoSave();
  void AutoCheckSnapShot();
  void CheckSnapShots();
  void LoadSavedGames();
  void UpdateSavedGames();
  void RestoreSuccess();
  void CheckTimeToSave();
  void CheckTimeToSaveEnd();
  void ShowRetrievePop();
  void ShowSyncPop(int page);

  // The games service's answers to the steps.
  void loadSuccessHandler(const std::vector<SavedGame>& games);
  void OpenSaveGame();
  void savedGamesOpenSuccessHandler(const std::vector<SavedGame>& games);
  void savedGamesCreateSuccessHandler(const std::vector<SavedGame>& games);
  void savedGamesSaveSuccessHandler();
  // A check that cannot go on (no saved games, an open, create or upload that failed, a cloud
  // copy that cannot be read) ends with its flags cleared, so later autosaves still run.
  void cloudCheckFailed(const std::string& why);

  // The cloud copy parsed at the last open; null before one.
  const ObjectPtr& cloudCopy() const { return sharedobj4_; }
  // The player the service reported signed in; empty while unknown.
  const std::string& currentPlayerId() const { return currentPlayer_; }
  void setCurrentPlayer(std::string id) { currentPlayer_ = std::move(id); }

 private:
  void CreateSaveGame();
  // The local save belongs to another player than the one signed in now.
  bool foreignCloud() const;
  void rememberCloudPlayer();
  // False when the copy was not taken (no usable save); the local save then stands.
  bool takeCloudCopy(ObjectPtr copy);
  void writeSyncFigures();
  void loadMyProgressFromLocal();
  void loadMyProgressFromCloud();
  void proceed();
  void abort();
  // A network probe with one of the two cloud monitors, then `then` when it is reachable.
  void probe(NetworkMonitor* monitor, TimerId& delay, std::function<void()> then);

  Shell& shell_;
  ShellState& state_;
  MainSave& save_;
  LevelRecords& records_;
  ShellServices& services_;
  TimerScope timers_;
  std::string currentPlayer_;
  std::optional<SavedGame> savedGame_;  // `savedGame`
  ObjectPtr sharedobj4_;
  TimerId saveDrive_ = 0, retDrive_ = 0, delayDrive_ = 0, delayDrive2_ = 0;
  int autosaveRun_ = 0;  // counts autosaves, so a time limit ends only its own
  std::unique_ptr<NetworkMonitor> cloudMonitor_, cloudMonitor2_;  // `CloudMonitor`, `CloudMonitor2`
};

}  // namespace quorlin
