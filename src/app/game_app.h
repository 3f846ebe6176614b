// The game as one object: the clock, the stage, the storage folder, the settings, the platform
// services and the shell. The headless runner and the desktop window both drive it; they differ
// only in the backends their entry points build and hand in, and in who moves the clock. A new
// port (a phone) is a folder of backends and an entry point, with no edit here.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/options.h"
#include "persistence/storage_save_files.h"
#include "platform/adverts.h"
#include "platform/analytics.h"
#include "platform/app_lifecycle.h"
#include "platform/games_service.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/push.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "platform/storage_lock.h"
#include "runtime/audio_backend.h"
#include "runtime/scheduler.h"
#include "runtime/sound.h"
#include "runtime/stage.h"
#include "shell/shell.h"

namespace quorlin {

// Every platform service, each by its interface, as an entry point builds them for its port.
// A null optional service (analytics, games service, push, HTTP) is one the device lacks.
struct PlatformBackends {
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<AppLifecycle> lifecycle;
  std::unique_ptr<Adverts> adverts;
  std::unique_ptr<Links> links;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<GamesService> gamesService;
  std::unique_ptr<PushNotifications> push;
};

class GameApp {
 public:
  static constexpr double kStageWidth = 1280;
  static constexpr double kStageHeight = 720;

  // Folders and settings as the command line gives them; the error says what is wrong.
  struct Setup {
    std::filesystem::path storageDir;
    std::filesystem::path cloudDir;
    std::filesystem::path contentDir;
    std::filesystem::path levelsDir;  // the installed level packages
    Settings settings;
    // Held while the game runs: no second game shares the storage folder.
    std::shared_ptr<StorageLock> storageLock;
  };
  static Result<Setup> resolveSetup(const Options& options);

  GameApp(Scheduler& scheduler, Setup setup, PlatformBackends backends);
  ~GameApp();

  // Creates the shell on the stage; it starts on its first frame. Before it, a write past the
  // file-size limit is made to fail like a full disk, and the temporary files that interrupted
  // writes left in the storage folder are deleted.
  void start();
  // Work of the platform that runs between frames: finished downloads, finished sounds.
  void poll();
  // Whether HTTP requests are still in flight (the headless runner waits for them).
  bool networkBusy() const { return backends_.http && backends_.http->busy(); }
  bool exitRequested() const { return backends_.lifecycle->exitRequested(); }

  Scheduler& scheduler() { return scheduler_; }
  Stage& stage() { return *stage_; }
  std::shared_ptr<Stage> stagePtr() { return stage_; }
  AppLifecycle& lifecycle() { return *backends_.lifecycle; }
  Adverts& adverts() { return *backends_.adverts; }
  Links& links() { return *backends_.links; }
  SoundSystem& sounds() { return sounds_; }
  std::shared_ptr<Shell> shell() { return shell_; }
  // The services handed to the shell; null before start().
  ShellServices* services() { return services_.get(); }
  SaveFiles& saveFiles() { return saveFiles_; }
  const Setup& setup() const { return setup_; }

 private:
  Scheduler& scheduler_;
  Setup setup_;
  PlatformBackends backends_;
  std::shared_ptr<Stage> stage_;
  Storage storage_;
  StorageSaveFiles saveFiles_;  // written by the save writer's thread: no frame waits on the disk
  SoundLibrary soundLibrary_;
  SoundSystem sounds_;
  // The game's one random source; a fixed seed, so that a headless run plays the same each time.
  std::mt19937 random_{1};
  std::unique_ptr<ShellServices> services_;
  std::shared_ptr<Shell> shell_;
};

}  // namespace quorlin
