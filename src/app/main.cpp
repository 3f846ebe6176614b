// The game's program, `quorlin`: the headless game, which plays a script on the virtual clock
// (`--headless --play SCRIPT`) without a window, sound or display library; any other command
// line starts the game window, `quorlin-window`.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game_main.h"
#include "app/headless_backends.h"
#include "app/headless_host.h"
#include "app/play_runner.h"
#include "app/play_script.h"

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
  Scheduler scheduler(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count());
  HeadlessStandIns standIns;
  auto backends = headlessBackends(scheduler, setup.cloudDir, &standIns);
  GameApp app(scheduler, std::move(setup), std::move(backends));
  app.start();
  HeadlessHost host(app, standIns);
  PlayRunner runner(host, std::cout);
  auto failure = runner.run(parsed.commands);
  if (!failure.empty()) {
    std::cerr << options.playScript << ": " << failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return quorlin::gameMain(argc, argv, true, playHeadless); }
