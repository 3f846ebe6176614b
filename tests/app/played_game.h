// A game for tests that play scripts: headless on the virtual clock, on fresh storage and cloud
// folders under a folder of its own, with a play runner that writes its dumps to `out`.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "app/headless_backends.h"
#include "app/headless_host.h"
#include "app/play_runner.h"
#include "app/play_script.h"

namespace quorlin {

// A play script under tests/play/, parsed.
inline ParsedScript readPlayScript(const std::string& name) {
  std::ifstream file(std::string(QUORLIN_SOURCE_DIR) + "/tests/play/" + name);
  std::stringstream text;
  text << file.rdbuf();
  ParsedScript script = parsePlayScript(text.str());
  EXPECT_EQ(script.error, "") << name;
  return script;
}

struct PlayedGame {
  // `drawer` draws the stage for screenshots and drawn-text dumps (none when empty).
  explicit PlayedGame(const std::filesystem::path& dir, StageDrawer drawer = {}) {
    Options options;
    options.storageDir = (dir / "storage").string();
    options.cloudDir = (dir / "cloud").string();
    auto setup = GameApp::resolveSetup(options);
    EXPECT_TRUE(setup) << setup.error();
    GameApp::Setup resolved = std::move(setup).value();
    auto backends = headlessBackends(scheduler, resolved.cloudDir, &standIns);
    audio = dynamic_cast<RecordingAudioBackend*>(backends.audio.get());
    app = std::make_unique<GameApp>(scheduler, std::move(resolved), std::move(backends));
    app->start();
    host = std::make_unique<HeadlessHost>(*app, standIns, std::move(drawer));
    runner = std::make_unique<PlayRunner>(*host, out);
  }

  Scheduler scheduler{1'700'000'000'000};
  HeadlessStandIns standIns;
  RecordingAudioBackend* audio = nullptr;  // the game's silent sound, with the log of its calls
  std::unique_ptr<GameApp> app;
  std::unique_ptr<HeadlessHost> host;
  std::ostringstream out;
  std::unique_ptr<PlayRunner> runner;
};

}  // namespace quorlin
