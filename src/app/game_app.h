// The game as one object: the clock, the stage, the storage folder, the settings, the platform
// services and the shell. The headless runner and the desktop window both drive it; they differ
// only in the backends they hand in and in who moves the clock.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/options.h"
#include "persistence/storage_save_files.h"
#include "platform/adverts.h"
#include "platform/headless/cloud_games_service.h"
#include "platform/headless/headless_analytics.h"
#include "platform/headless/headless_lifecycle.h"
#include "platform/headless/headless_push.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "runtime/audio_backend.h"
#include "runtime/scheduler.h"
#include "runtime/sound.h"
#include "runtime/stage.h"
#include "shell/shell.h"

namespace quorlin {

// The backends that differ between the window and the headless runner.
struct PlatformBackends {
  std::unique_ptr<AudioBackend> audio;
  std::unique_ptr<HeadlessLifecycle> lifecycle;  // the desktop's derives from it
  std::unique_ptr<Adverts> adverts;
  std::unique_ptr<Links> links;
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
  };
  static Result<Setup> resolveSetup(const Options& options);
  // The backends of a run without a window: silent sound on the game clock, recorded
  // lifecycle and links, the advert stand-in that closes its adverts by itself.
  static PlatformBackends headlessBackends(Scheduler& scheduler);

  GameApp(Scheduler& scheduler, Setup setup, PlatformBackends backends);
  ~GameApp();

  // Creates the shell on the stage; it starts on its first frame.
  void start();
  // Work of the platform that runs between frames: finished downloads, finished sounds.
  void poll();
  // Whether HTTP requests are still in flight (the headless runner waits for them).
  bool networkBusy() const { return http_.busy(); }
  bool exitRequested() const { return backends_.lifecycle->exitRequested(); }

  Scheduler& scheduler() { return scheduler_; }
  Stage& stage() { return *stage_; }
  std::shared_ptr<Stage> stagePtr() { return stage_; }
  HeadlessLifecycle& lifecycle() { return *backends_.lifecycle; }
  HeadlessAnalytics& analytics() { return analytics_; }
  CloudGamesService& gamesService() { return games_; }
  HeadlessPush& push() { return push_; }
  Adverts& adverts() { return *backends_.adverts; }
  Links& links() { return *backends_.links; }
  std::shared_ptr<Shell> shell() { return shell_; }
  SaveFiles& saveFiles() { return saveFiles_; }
  const Setup& setup() const { return setup_; }

 private:
  Scheduler& scheduler_;
  Setup setup_;
  PlatformBackends backends_;
  std::shared_ptr<Stage> stage_;
  Storage storage_;
  StorageSaveFiles saveFiles_;
  CurlHttpClient http_;
  SoundLibrary soundLibrary_;
  SoundSystem sounds_;
  HeadlessAnalytics analytics_;
  CloudGamesService games_;
  HeadlessPush push_;
  std::unique_ptr<ShellServices> services_;
  std::shared_ptr<Shell> shell_;
};

}  // namespace quorlin
