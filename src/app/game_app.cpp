#include "app/game_app.h"

#include <unistd.h>

#include <climits>

#include "runtime/trace.h"

namespace quorlin {
namespace {

// The content folder: beside the program's folder (build/quorlin finds content/ of the source
// tree), else the source tree the program was built from.
std::filesystem::path findContent() {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    auto beside = std::filesystem::path(self).parent_path().parent_path() / "content";
    if (std::filesystem::exists(beside / "shell.json")) return beside;
  }
  return std::filesystem::path(QUORLIN_CONTENT_DIR);
}

// A folder the game keeps files in: it may not exist yet (it is made on the first write), but
// what stands under its name must be a folder.
Status checkFolder(const std::filesystem::path& folder, const char* what) {
  std::error_code ec;
  auto status = std::filesystem::status(folder, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    return Error{std::string("the ") + what + " " + folder.string() + " is not a folder"};
  return {};
}

// The storage folder must take files. It is made when missing; one that cannot be made (nor any
// file in it) leaves the game nowhere to keep progress. One that stands but takes no file now (a
// full or read-only disk) still holds the saves: the game plays on them, and its saves, failing,
// say "Progress cannot be saved" and are tried again.
Status checkWritable(const std::filesystem::path& folder) {
  Storage storage(folder);
  Status written = storage.checkWritable();
  if (written) return {};
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) {
    trace("storage: " + written.error() + "; the game plays on the saves there");
    return {};
  }
  return Error{"the storage folder " + folder.string() + " cannot be written"};
}

// A --levels folder holds at least one level package folder Pellimor_<n>.
Status checkLevels(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec))
    return Error{"the levels folder " + folder.string() + " does not exist"};
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_directory(ec) && entry.path().filename().string().starts_with("Pellimor_") &&
        std::filesystem::exists(entry.path() / "movie.json", ec))
      return {};
  return Error{"the levels folder " + folder.string() + " holds no level (no Pellimor_<n>/movie.json)"};
}

}  // namespace

Result<GameApp::Setup> GameApp::resolveSetup(const Options& options) {
  Setup setup;
  if (!options.storageDir.empty()) {
    setup.storageDir = options.storageDir;
  } else {
    auto root = Storage::defaultRoot();
    if (!root) return Error{root.error()};
    setup.storageDir = root.value();
  }
  // The games-service stand-in keeps its cloud beside the storage folder unless told otherwise.
  setup.cloudDir = !options.cloudDir.empty()
                       ? std::filesystem::path(options.cloudDir)
                       : setup.storageDir.parent_path() / (setup.storageDir.filename().string() + "-cloud");
  if (auto ok = checkFolder(setup.storageDir, "storage folder"); !ok) return Error{ok.error()};
  if (auto ok = checkFolder(setup.cloudDir, "cloud folder"); !ok) return Error{ok.error()};
  // The lock first: a second game on the folder touches nothing in it, not even by the check.
  auto lock = StorageLock::take(setup.storageDir);
  if (!lock && lock.errorKind() == ErrorKind::BadInput) return Error{lock.error()};
  if (auto ok = checkWritable(setup.storageDir); !ok) return Error{ok.error()};
  if (!lock) return Error{lock.error()};
  setup.storageLock = std::make_shared<StorageLock>(std::move(lock).value());
  setup.contentDir = findContent();
  setup.levelsDir = options.levelsDir.empty() ? setup.contentDir / "levels"
                                              : std::filesystem::path(options.levelsDir);
  if (!options.levelsDir.empty())
    if (auto ok = checkLevels(setup.levelsDir); !ok) return Error{ok.error()};
  if (!options.settingsFile.empty()) {
    auto settings = loadSettings(options.settingsFile);
    if (!settings) return Error{settings.error()};
    setup.settings = settings.value();
  }
  return setup;
}

GameApp::GameApp(Scheduler& scheduler, Setup setup, PlatformBackends backends)
    : scheduler_(scheduler),
      setup_(std::move(setup)),
      backends_(std::move(backends)),
      stage_(std::make_shared<Stage>(scheduler, kStageWidth, kStageHeight)),
      storage_(setup_.storageDir),
      saveFiles_(storage_, StorageSaveFiles::Writes::Background),
      sounds_(*backends_.audio, soundLibrary_) {}

GameApp::~GameApp() {
  // The shell goes first: its timers and listeners refer to the services below.
  if (shell_) shell_->removeFromParent();
  shell_.reset();
}

void GameApp::start() {
  Storage::ignoreFileSizeSignal();
  if (int stale = storage_.removeStaleTemporaries())
    trace("storage: " + std::to_string(stale) + " temporary files of interrupted writes deleted");
  services_.reset(new ShellServices{*stage_, setup_.contentDir, saveFiles_, soundLibrary_, sounds_,
                                    *backends_.lifecycle, *backends_.links,
                                    backends_.analytics.get(), backends_.adverts.get(),
                                    backends_.gamesService.get(), backends_.push.get(),
                                    backends_.http.get(),
                                    setup_.settings, &storage_, setup_.levelsDir,
                                    [this] { return random_() / 4294967296.0; }});
  shell_ = Shell::create(*services_);
}

void GameApp::poll() {
  if (backends_.http) backends_.http->poll();
  backends_.audio->poll();
}

}  // namespace quorlin
