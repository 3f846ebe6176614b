#include "app/headless_play.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/headless_backends.h"
#include "app/headless_host.h"
#include "app/play_script.h"

namespace quorlin {
namespace {

std::optional<std::string> readScript(const std::string& path) {
  std::error_code ec;
  std::ifstream in(path);
  if (!std::filesystem::is_regular_file(path, ec) || !in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool drawsScreen(const std::vector<PlayCommand>& commands) {
  for (const PlayCommand& c : commands)
    if (c.kind == PlayCommand::Kind::Screenshot ||
        (c.kind == PlayCommand::Kind::Dump && c.args[0] == "screen"))
      return true;
  return false;
}

}  // namespace

bool scriptDrawsScreen(const std::string& path) {
  auto text = readScript(path);
  return text && drawsScreen(parsePlayScript(*text).commands);
}

int playHeadless(const Options& options, GameApp::Setup setup, StageDrawer drawer) {
  auto text = readScript(options.playScript);
  if (!text) {
    std::cerr << "quorlin: cannot read the play script " << options.playScript << "\n";
    return 2;
  }
  auto parsed = parsePlayScript(*text);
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
  HeadlessHost host(app, standIns, std::move(drawer));
  PlayRunner runner(host, std::cout);
  auto failure = runner.run(parsed.commands);
  if (!failure.empty()) {
    std::cerr << options.playScript << ": " << failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace quorlin
