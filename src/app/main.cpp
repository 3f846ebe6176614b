// The game's program: the desktop window, or a headless run of a play script.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game_app.h"
#include "app/headless_host.h"
#include "app/options.h"
#include "app/play_runner.h"
#include "app/play_script.h"

#ifdef QUORLIN_DESKTOP
#include "app/desktop_main.h"
#include "platform/desktop/offscreen_renderer.h"
#endif

namespace {

using namespace quorlin;

int playHeadless(const Options& options, GameApp::Setup setup) {
  std::error_code ec;
  std::ifstream in(options.playScript);
  if (!std::filesystem::is_regular_file(options.playScript, ec) || !in) {
    std::cerr << "quorlin: cannot read the play script " << options.playScript << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = parsePlayScript(text.str());
  if (!parsed.error.empty()) {
    std::cerr << options.playScript << ": " << parsed.error << "\n";
    return 2;
  }
#ifdef QUORLIN_DESKTOP
  // A script that looks at the drawn screen lays its texts out with the window's font.
  for (const PlayCommand& c : parsed.commands)
    if (c.kind == PlayCommand::Kind::Screenshot ||
        (c.kind == PlayCommand::Kind::Dump && c.args[0] == "screen")) {
      useGameFontMetrics();
      break;
    }
#endif
  Scheduler scheduler(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count());
  GameApp app(scheduler, std::move(setup), GameApp::headlessBackends(scheduler));
  app.start();
  HeadlessHost host(app);
  PlayRunner runner(host, std::cout);
  auto failure = runner.run(parsed.commands);
  if (!failure.empty()) {
    std::cerr << options.playScript << ": " << failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << "quorlin: " << error << "\n" << kUsage;
    return 2;
  }
  if (options->help) {
    std::cout << kHelp;
    return 0;
  }
  auto setup = GameApp::resolveSetup(*options);
  if (!setup) {
    std::cerr << "quorlin: " << setup.error() << "\n";
    return 2;
  }
  if (options->headless) return playHeadless(*options, std::move(setup).value());
#ifdef QUORLIN_DESKTOP
  return runDesktop(*options, std::move(setup).value());
#else
  std::cerr << "quorlin: this build has no window; use --headless --play SCRIPT\n";
  return 2;
#endif
}
