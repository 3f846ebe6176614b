// The loading page's level packages: installed with the app (levels 1 to `offcount`, after the
// intro animation), stored in the storage folder (verified before they are loaded), or
// downloaded from the level server with their signature, verified and stored; the progress, the
// slow-load notice, the error text with retry and home; the next level prefetched after a load;
// the clean-up of completed levels' packages. It owns the state of those steps: the latest
// download, the retry action, the slow-load timer and the count of loading-page entries.
//
// An installed package's movie is read ahead on a thread of its own while the intro animation
// plays, so that the frame that loads it does not parse half a megabyte of data. Everything else
// stays on the game's thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "runtime/movie.h"
#include "runtime/movie_read_ahead.h"
#include "runtime/movie_clip.h"
#include "runtime/result.h"
#include "runtime/scheduler.h"

namespace quorlin {

class LevelManagerHost;

class LevelPackages : public std::enable_shared_from_this<LevelPackages> {
 public:
  explicit LevelPackages(LevelManagerHost& host);
  LevelPackages(const LevelPackages&) = delete;
  LevelPackages& operator=(const LevelPackages&) = delete;

  // The loading page was entered: loads of an earlier entry are no longer followed.
  void enterLoadingPage();

  void CheckFileValidate();
  void Llod();
  void jusDisplay();
  // The slow-load notice `weak`, 30 s after a stored package started loading.
  void myDelayedFunction();
  void DownloadFile();
  void jusDownloadDisplayError(const std::string& why);
  void LHomebtn_fun();
  void CheckNextlevelValidate();
  // Deletes the stored packages of the completed levels in `DeleteCheckArray` other than n.
  void DeleteFileCheck(int n);

 private:
  // A loaded package: handed over while the shell is still on the loading page.
  void packageLoaded(const MoviePtr& movie, bool installed);
  // Downloads a package and its signature, verifies and stores it; `main` shows the progress.
  // `done` gets the outcome.
  void fetchPackage(int level, bool main, std::function<void(Status)> done);
  void showProgress(std::uint64_t loaded, std::uint64_t total);
  // The error text with retry and home; the retry button runs `retry` once. Without a retry
  // action the retry button stays hidden.
  void showLoadError(const std::string& why, std::function<void()> retry);
  bool onLoadingPage() const;

  LevelManagerHost& host_;
  MovieReadAhead readAhead_;  // the installed package's movie
  TimerScope timers_;
  std::uint64_t download_ = 0;    // the latest download (main or prefetch)
  bool downloadStarted_ = false;
  TimerId slowLoad_ = 0;          // the slow-load notice's timer; 0 when none runs
  int loadRun_ = 0;               // counts loading-page entries and cancels: older loads are not followed
  std::function<void()> retry_;   // the retry button's action; empty when disarmed
};

}  // namespace quorlin
