// The loading page's choice of a level package: installed with the app (levels 1 to `offcount`,
// after the intro animation), stored in the storage folder (verified before it is loaded), or
// downloaded from the level server with its signature, verified and stored. Errors show the
// error text with retry and home; home cancels. After a load the next level is prefetched.
#include <algorithm>
#include <cmath>

#include "level_engine/vgamecontainer.h"
#include "persistence/level_versions.h"
#include "platform/http.h"
#include "platform/package.h"
#include "platform/package_movie.h"
#include "runtime/trace.h"
#include "shell/shell.h"

namespace quorlin {

namespace {

constexpr double kFrameMs = 1000.0 / 24;

}  // namespace

void Shell::CheckFileValidate() {
  state_.nextlvl = false;
  state_.adsshow = true;
  save_.store("adsshow");
  retry_ = nullptr;
  auto name = packageName(state_.ssst);
  // A level beyond the last one (51 after level 50 while levels open in turn) has no package.
  if (!name) return showLoadError("no level has this number", [this] { CheckFileValidate(); });
  if (state_.ssst <= state_.offcount) {
    state_.strUrl = *name;
    for (const char* hidden : {"loadTxt", "LoaderBar3", "board", "LHomebtn"}) setVisible(hidden, false);
    // The installed package loads once the intro animation has played (`Llod`).
    double introMs = 0;
    if (auto intro = clip("board1")) {
      intro->setVisible(true);
      intro->gotoAndPlay(2);
      introMs = (std::min(38, intro->totalFrames()) - 2) * kFrameMs;
    }
    const int run = loadRun_;
    timers_.timeout(std::max(0.0, introMs), [this, run] {
      if (!halted_ && run == loadRun_) Llod();
    });
  } else if (services_.storage && services_.storage->exists(*name)) {
    jusDisplay();
  } else {
    DownloadFile();
  }
}

void Shell::Llod() {
  MovieLoad load = loadMovieFile(services_.levelsDir / state_.strUrl / "movie.json");
  if (!load) return showLoadError("the installed package cannot be loaded: " + load.error, [this] { Llod(); });
  packageLoaded(load.movie, true);
}

void Shell::jusDisplay() {
  const std::string name = *packageName(state_.ssst);
  if (!services_.storage) return jusDownloadDisplayError("no storage folder");
  state_.strUrl = (services_.storage->root() / name).string();
  // A stored package that fails verification is deleted and downloaded again on retry.
  auto package = loadStoredPackage(*services_.storage, name, services_.settings.packagePublicKey);
  if (!package) return jusDownloadDisplayError("the stored package was refused: " + package.error());
  MovieLoad load = loadPackageMovie(package.value());
  if (!load) return showLoadError("the stored package cannot be loaded: " + load.error, [this] { jusDisplay(); });
  showProgress(1, 1);
  packageLoaded(load.movie, false);
}

void Shell::packageLoaded(const MoviePtr& movie, bool installed) {
  if (installed) {
    showProgress(0, 1);
    if (auto intro = clip("board1")) {
      intro->gotoAndStop(1);
      intro->setVisible(false);
    }
  }
  CheckNextlevelValidate();
  if (currentLabel() != "game page") return;
  levelMovie_ = movie;
  FileAfterloaded();
  if (!levelLoaded()) showLoadError("the package holds no level script", [this] { CheckFileValidate(); });
}

void Shell::DownloadFile() {
  const int level = state_.ssst;
  fetchPackage(level, true, [this, level](Status stored) {
    if (state_.ssst != level || currentLabel() != "game page") return;
    if (!stored) return jusDownloadDisplayError(stored.error());
    jusDisplay();
  });
}

void Shell::fetchPackage(int level, bool main, std::function<void(Status)> done) {
  const std::string name = *packageName(level);
  if (!services_.http || !services_.storage || state_.srcUrl.empty()) return done(Status(Error{"no level server"}));
  std::weak_ptr<Shell> weak = std::static_pointer_cast<Shell>(self());
  const int run = loadRun_;
  auto progress = [weak, run](std::uint64_t loaded, std::uint64_t total) {
    auto s = weak.lock();
    if (s && run == s->loadRun_ && s->currentLabel() == "game page") s->showProgress(loaded, total);
  };
  auto failed = [weak, level, done](const std::string& error) {
    auto s = weak.lock();
    if (!s) return;
    DeleteFile(*s->services_.storage, s->state_, level);
    done(Status(Error{"download: " + error}));
  };
  auto signature = [weak, name, level, failed, done](Bytes bytes) {
    auto s = weak.lock();
    if (!s) return;
    s->download_ = s->services_.http->get(
        s->state_.srcUrl + signatureName(name),
        HttpHandlers{nullptr,
                     [weak, name, level, bytes = std::move(bytes), done](Bytes sig) {
                       auto s = weak.lock();
                       if (!s) return;
                       Status stored = storeDownloadedPackage(*s->services_.storage, name, bytes, sig,
                                                              s->services_.settings.packagePublicKey);
                       if (stored) raiseLevelVersion(s->state_, s->save_, s->levelVersionCheck_, level);
                       if (stored) s->save_.MainStorage();
                       done(stored);
                     },
                     failed});
  };
  if (main) {
    for (const char* shown : {"LoaderBar3", "board", "loadTxt"}) setVisible(shown, true);
  }
  downloadStarted_ = true;
  download_ = services_.http->get(state_.srcUrl + name, HttpHandlers{progress, signature, failed});
}

void Shell::showProgress(std::uint64_t loaded, std::uint64_t total) {
  // Bounded before it becomes a frame number: with no announced total (0 counts as 1) the share
  // grows with every byte, far past what an int holds.
  const double share = 100.0 * static_cast<double>(loaded) /
                       static_cast<double>(std::max<std::uint64_t>(total, 1));
  const int frame = static_cast<int>(std::floor(std::clamp(share, 1.0, 100.0)));
  for (const char* bar : {"LoaderBar3", "board"})
    if (auto c = clip(bar)) c->gotoAndStop(frame);
}

void Shell::jusDownloadDisplayError(const std::string& why) {
  if (services_.storage) DeleteFile(*services_.storage, state_, state_.ssst);
  showLoadError(why, [this] { DownloadFile(); });
}

void Shell::showLoadError(const std::string& why, std::function<void()> retry) {
  trace("level " + std::to_string(state_.ssst) + ": " + why);
  setVisible("loadTxt", false);
  for (const char* shown : {"txtInfo1", "refresBtn", "LHomebtn"}) setVisible(shown, true);
  retry_ = std::move(retry);
  onPress("refresBtn", "refFun", [this] {
    if (!retry_) return;
    ClickSound();
    for (const char* hidden : {"txtInfo1", "refresBtn", "LHomebtn"}) setVisible(hidden, false);
    setVisible("loadTxt", true);
    auto again = std::move(retry_);
    retry_ = nullptr;
    again();
  });
}

void Shell::LHomebtn_fun() {
  stopAllSounds();
  gamesound1();
  ClickSound();
  ++loadRun_;
  retry_ = nullptr;
  if (state_.ssst > state_.offcount && downloadStarted_) {
    if (services_.http) services_.http->cancel(download_);
    if (services_.storage) DeleteFile(*services_.storage, state_, state_.ssst);
  }
  showProgress(0, 1);
  if (auto home = find("LHomebtn")) home->removeEventListener(EventType::MouseDown, this, "LHomebtn_fun");
  timers_.timeout(500, [this] {
    if (!halted_) gotoAndStop("selectionLevel");
  });
}

void Shell::CheckNextlevelValidate() {
  const int next = state_.ssst + 1;
  state_.nssst = next;
  const auto name = packageName(next);
  if (!name || next <= state_.offcount || !services_.storage || services_.storage->exists(*name)) return;
  fetchPackage(next, false, [next](Status stored) {
    if (!stored) trace("prefetch of level " + std::to_string(next) + ": " + stored.error());
  });
}

void Shell::DeleteFileCheck(int n) {
  if (!services_.storage || !state_.DeleteCheckArray) return;
  for (int k = 1; k <= ShellState::kLevels; ++k)
    if (k != n && state_.DeleteCheckArray->indexOf(Value(k)) >= 0) DeleteFile(*services_.storage, state_, k);
}

}  // namespace quorlin
