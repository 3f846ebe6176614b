// The loading page's choice of a level package: installed with the app (levels 1 to `offcount`,
// after the intro animation), stored in the storage folder (verified before it is loaded), or
// downloaded from the level server with its signature, verified and stored. Errors show the
// error text with retry and home; home cancels. A download that fails verification is a failed
// download: it is deleted, and every retry fetches it again. After a load the next level is
// prefetched.
#include "level_manager/level_packages.h"

#include <algorithm>
#include <cmath>

#include "level_manager/level_manager_host.h"
#include "persistence/level_versions.h"
#include "persistence/main_save.h"
#include "persistence/shell_state.h"
#include "platform/http.h"
#include "platform/package.h"
#include "platform/package_movie.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "runtime/class_space.h"
#include "runtime/trace.h"

namespace quorlin {

namespace {

constexpr double kFrameMs = 1000.0 / 24;

}  // namespace

LevelPackages::LevelPackages(LevelManagerHost& host) : host_(host), timers_(host.scheduler()) {}

void LevelPackages::enterLoadingPage() {
  ++loadRun_;
  timers_.cancel(slowLoad_);
}

bool LevelPackages::onLoadingPage() const { return host_.shellClip().currentLabel() == "game page"; }

void LevelPackages::CheckFileValidate() {
  ShellState& state = host_.state();
  state.nextlvl = false;
  state.adsshow = true;
  host_.save().store("adsshow");
  retry_ = nullptr;
  auto name = packageName(state.ssst);
  // A level beyond the last one (51 after level 50 while levels open in turn) has no package.
  if (!name) return showLoadError("no level has this number", [this] { CheckFileValidate(); });
  Storage* storage = host_.storage();
  if (state.ssst <= state.offcount) {
    state.strUrl = *name;
    for (const char* hidden : {"loadTxt", "LoaderBar3", "board", "LHomebtn"}) host_.setVisible(hidden, false);
    // The installed package loads once the intro animation has played (`Llod`).
    double introMs = 0;
    if (auto intro = host_.clip("board1")) {
      intro->setVisible(true);
      intro->gotoAndPlay(2);
      introMs = (std::min(38, intro->totalFrames()) - 2) * kFrameMs;
    }
    readAhead_.start(host_.levelsDir() / *name / "movie.json");
    const int run = loadRun_;
    timers_.timeout(std::max(0.0, introMs), [this, run] {
      if (!host_.halted() && run == loadRun_) Llod();
    });
  } else if (storage && storage->exists(*name)) {
    jusDisplay();
  } else {
    DownloadFile();
  }
}

void LevelPackages::Llod() {
  const std::filesystem::path file = host_.levelsDir() / host_.state().strUrl / "movie.json";
  // The read started with the intro, when it is of this file; a retry reads anew.
  MovieLoad load = readAhead_.take(file);
  if (!load) return showLoadError("the installed package cannot be loaded: " + load.error, [this] { Llod(); });
  packageLoaded(load.movie, true);
}

void LevelPackages::jusDisplay() {
  ShellState& state = host_.state();
  const std::string name = *packageName(state.ssst);
  Storage* storage = host_.storage();
  if (!storage) return jusDownloadDisplayError("no storage folder");
  state.strUrl = (storage->root() / name).string();
  // A stored package that fails verification is deleted and downloaded again on retry.
  auto package = loadStoredPackage(*storage, name, host_.settings().packagePublicKey);
  if (!package) return jusDownloadDisplayError("the stored package was refused: " + package.error());
  // A load that has not completed after 30 s shows the slow-load notice; loading goes on.
  timers_.cancel(slowLoad_);
  slowLoad_ = timers_.timeout(30000, [this] { myDelayedFunction(); });
  if (host_.storedLoadsStall()) return;
  MovieLoad load = loadPackageMovie(package.value());
  timers_.cancel(slowLoad_);
  if (!load) return showLoadError("the stored package cannot be loaded: " + load.error, [this] { jusDisplay(); });
  showProgress(1, 1);
  packageLoaded(load.movie, false);
}

void LevelPackages::myDelayedFunction() {
  slowLoad_ = 0;
  if (onLoadingPage()) host_.setVisible("weak", true);
}

void LevelPackages::packageLoaded(const MoviePtr& movie, bool installed) {
  if (installed) {
    showProgress(0, 1);
    if (auto intro = host_.clip("board1")) {
      intro->gotoAndStop(1);
      intro->setVisible(false);
    }
  }
  CheckNextlevelValidate();
  if (!onLoadingPage()) return;
  // A movie whose clips name symbols it does not carry would show rooms with nothing to tap: it
  // is a damaged package. A downloaded one is deleted, and the retry downloads it again.
  if (const std::vector<std::string> missing = host_.classes().unresolved(*movie); !missing.empty()) {
    std::string why = "the package is damaged: it lacks " + std::to_string(missing.size()) + " symbols (";
    for (std::size_t i = 0; i < missing.size(); ++i) why += (i ? ", " : "") + missing[i];
    why += ")";
    if (!installed) return jusDownloadDisplayError(why);
    return showLoadError(why, [this] { CheckFileValidate(); });
  }
  if (!host_.FileAfterloaded(movie)) showLoadError("the package holds no level script", [this] { CheckFileValidate(); });
}

void LevelPackages::DownloadFile() {
  const int level = host_.state().ssst;
  fetchPackage(level, true, [this, level](Status stored) {
    if (host_.state().ssst != level || !onLoadingPage()) return;
    if (stored) return jusDisplay();
    jusDownloadDisplayError(stored.error());
  });
}

void LevelPackages::fetchPackage(int level, bool main, std::function<void(Status)> done) {
  const std::string name = *packageName(level);
  HttpClient* http = host_.http();
  if (!http || !host_.storage() || host_.state().srcUrl.empty())
    return done(Status(Error{"no level server", ErrorKind::Network}));
  std::weak_ptr<LevelPackages> weak = weak_from_this();
  const int run = loadRun_;
  auto progress = [weak, run](std::uint64_t loaded, std::uint64_t total) {
    auto p = weak.lock();
    if (p && run == p->loadRun_ && p->onLoadingPage()) p->showProgress(loaded, total);
  };
  auto failed = [weak, level, done](const std::string& error) {
    auto p = weak.lock();
    if (!p) return;
    DeleteFile(*p->host_.storage(), p->host_.state(), level);
    done(Status(Error{"download: " + error, ErrorKind::Network}));
  };
  auto signature = [weak, name, level, failed, done](Bytes bytes) {
    auto p = weak.lock();
    if (!p) return;
    const std::string url = p->host_.state().srcUrl + signatureName(name);
    p->download_ = p->host_.http()->get(
        url, HttpHandlers{nullptr,
                          [weak, name, level, bytes = std::move(bytes), done](Bytes sig) {
                            auto p = weak.lock();
                            if (!p) return;
                            LevelManagerHost& host = p->host_;
                            Status stored = storeDownloadedPackage(*host.storage(), name, bytes, sig,
                                                                   host.settings().packagePublicKey);
                            if (stored) raiseLevelVersion(host.state(), host.save(), host.levelVersionCheck(), level);
                            if (stored) host.save().MainStorage();
                            done(stored);
                          },
                          failed});
  };
  if (main) {
    for (const char* shown : {"LoaderBar3", "board", "loadTxt"}) host_.setVisible(shown, true);
  }
  downloadStarted_ = true;
  download_ = http->get(host_.state().srcUrl + name, HttpHandlers{progress, signature, failed});
}

void LevelPackages::showProgress(std::uint64_t loaded, std::uint64_t total) {
  // Bounded before it becomes a frame number: with no announced total (0 counts as 1) the share
  // grows with every byte, far past what an int holds.
  const double share = 100.0 * static_cast<double>(loaded) /
                       static_cast<double>(std::max<std::uint64_t>(total, 1));
  const int frame = static_cast<int>(std::floor(std::clamp(share, 1.0, 100.0)));
  for (const char* bar : {"LoaderBar3", "board"})
    if (auto c = host_.clip(bar)) c->gotoAndStop(frame);
}

void LevelPackages::jusDownloadDisplayError(const std::string& why) {
  if (Storage* storage = host_.storage()) DeleteFile(*storage, host_.state(), host_.state().ssst);
  showLoadError(why, [this] { DownloadFile(); });
}

void LevelPackages::showLoadError(const std::string& why, std::function<void()> retry) {
  trace("level " + std::to_string(host_.state().ssst) + ": " + why);
  timers_.cancel(slowLoad_);
  host_.setVisible("loadTxt", false);
  for (const char* shown : {"txtInfo1", "LHomebtn"}) host_.setVisible(shown, true);
  host_.setVisible("refresBtn", static_cast<bool>(retry));
  retry_ = std::move(retry);
  host_.onPress("refresBtn", "refFun", [this] {
    if (!retry_) return;
    host_.ClickSound();
    for (const char* hidden : {"txtInfo1", "refresBtn", "LHomebtn"}) host_.setVisible(hidden, false);
    host_.setVisible("loadTxt", true);
    auto again = std::move(retry_);
    retry_ = nullptr;
    again();
  });
}

void LevelPackages::LHomebtn_fun() {
  host_.stopAllSounds();
  host_.gamesound1();
  host_.ClickSound();
  const int run = ++loadRun_;
  retry_ = nullptr;
  timers_.cancel(slowLoad_);
  ShellState& state = host_.state();
  if (state.ssst > state.offcount && downloadStarted_) {
    if (HttpClient* http = host_.http()) http->cancel(download_);
    if (Storage* storage = host_.storage()) DeleteFile(*storage, state, state.ssst);
  }
  showProgress(0, 1);
  MovieClip& shell = host_.shellClip();
  if (auto home = shell.find("LHomebtn")) home->removeEventListener(EventType::MouseDown, &shell, "LHomebtn_fun");
  // A loading page entered again meanwhile is not left by this cancel.
  timers_.timeout(500, [this, run] {
    if (!host_.halted() && run == loadRun_) host_.shellClip().gotoAndStop("selectionLevel");
  });
}

void LevelPackages::CheckNextlevelValidate() {
  ShellState& state = host_.state();
  const int next = state.ssst + 1;
  state.nssst = next;
  const auto name = packageName(next);
  Storage* storage = host_.storage();
  if (!name || next <= state.offcount || !storage || storage->exists(*name)) return;
  fetchPackage(next, false, [next](Status stored) {
    if (!stored) trace("prefetch of level " + std::to_string(next) + ": " + stored.error());
  });
}

void LevelPackages::DeleteFileCheck(int n) {
  ShellState& state = host_.state();
  Storage* storage = host_.storage();
  if (!storage || !state.DeleteCheckArray) return;
  for (int k = 1; k <= ShellState::kLevels; ++k)
    if (k != n && state.DeleteCheckArray->indexOf(Value(k)) >= 0) DeleteFile(*storage, state, k);
}

}  // namespace quorlin
