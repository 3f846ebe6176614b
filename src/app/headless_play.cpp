/*
 * Loads a play script, builds the game on a scheduler that starts at the present time, and hands
 * both to a PlayRunner. The script is read and parsed before the game is made, so a malformed file
 * ends the run without starting anything. The path "-" loads as an empty script, and its lines are
 * then read, parsed and played one by one on a single runner.
 */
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

// The regular-file test turns away a folder, which an ifstream can open on some platforms; passing
// ec keeps the test from throwing.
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

namespace {

// The script "-" comes from standard input a line at a time, each line played as it arrives and
// its output flushed, so that a tool can look at the game (`dump`) before it writes the next.
int playStream(PlayRunner& runner) {
  std::string line;
  for (int lineNo = 1; std::getline(std::cin, line); ++lineNo) {
    auto parsed = parsePlayScript(line);
    if (!parsed.error.empty()) {
      // Each line is parsed alone, so what the error says before its first colon is replaced by
      // the line's number in the stream.
      std::cerr << "-: line " << lineNo << parsed.error.substr(parsed.error.find(':')) << "\n";
      return 2;
    }
    // The runner puts c.line in its failures, so the commands need the stream's count too.
    for (PlayCommand& c : parsed.commands) c.line = lineNo;
    auto failure = runner.run(parsed.commands);
    std::cout.flush();
    if (!failure.empty()) {
      std::cerr << "-: " << failure << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

std::optional<ParsedScript> loadPlayScript(const std::string& path) {
  auto text = path == "-" ? std::optional<std::string>("") : readScript(path);
  if (!text) {
    std::cerr << "quorlin: cannot read the play script " << path << "\n";
    return std::nullopt;
  }
  auto parsed = parsePlayScript(*text);
  if (!parsed.error.empty()) {
    std::cerr << path << ": " << parsed.error << "\n";
    return std::nullopt;
  }
  return parsed;
}

int playScript(const std::string& path, const ParsedScript& script, PlayHost& host) {
  PlayRunner runner(host, std::cout);
  if (path == "-") return playStream(runner);
  auto failure = runner.run(script.commands);
  if (!failure.empty()) {
    std::cerr << path << ": " << failure << "\n";
    return 1;
  }
  return 0;
}

int playHeadless(const Options& options, GameApp::Setup setup, StageDrawer drawer) {
  auto script = loadPlayScript(options.playScript);
  if (!script) return 2;
  Scheduler scheduler(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count());
  HeadlessStandIns standIns;
  // setup.cloudDir has to be read before setup is moved into the app.
  auto backends = headlessBackends(scheduler, setup.cloudDir, &standIns);
  GameApp app(scheduler, std::move(setup), std::move(backends));
  app.start();
  // Declared after app, so it is destroyed first, while the sounds it stops watching still exist.
  // Sounds started within start() come before the watcher and are not recorded.
  HeadlessHost host(app, standIns, std::move(drawer));
  return playScript(options.playScript, *script, host);
}

}  // namespace quorlin
