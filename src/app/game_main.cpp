#include "app/game_main.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <iostream>

#include "app/headless_play.h"
#include "platform/storage.h"

namespace quorlin {
namespace {

// Replaces this program by the game window, with the same command line.
int startWindow(char** argv) {
#ifdef QUORLIN_DESKTOP
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    const auto window = std::filesystem::path(self).parent_path() / "quorlin-window";
    argv[0] = const_cast<char*>(window.c_str());
    execv(window.c_str(), argv);
    std::cerr << "quorlin: cannot start the game window " << window.string() << "\n";
    return 2;
  }
  std::cerr << "quorlin: cannot find the program's own folder\n";
  return 2;
#else
  (void)argv;
  std::cerr << "quorlin: this build has no window and draws no screen; use --headless --play SCRIPT\n";
  return 2;
#endif
}

}  // namespace

int gameMain(int argc, char** argv, bool headless, PortRun run, PortRefusal refuse) {
  // Before anything is written (the storage folder's write check included): a write past the
  // file-size limit then fails like a full disk instead of killing the game.
  Storage::ignoreFileSizeSignal();
  auto parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed) {
    std::cerr << "quorlin: " << parsed.error() << "\n" << kUsage;
    return 2;
  }
  const Options& options = parsed.value();
  if (options.help) {
    std::cout << kHelp;
    return 0;
  }
  if (headless && (!options.headless || scriptDrawsScreen(options.playScript))) return startWindow(argv);
  auto setup = GameApp::resolveSetup(options);
  if (!setup) {
    std::cerr << "quorlin: " << setup.error() << "\n";
    if (refuse) refuse(options, setup.error());
    return 2;
  }
  return run(options, std::move(setup).value());
}

}  // namespace quorlin
