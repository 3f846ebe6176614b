// Wall time of a level's whole hard-mode playthrough, headless (levels 1 and 2): the game started, the level
// chosen on the selection and played through every room and mini-game to its level-complete
// panel by the play script the tests play. The virtual clock moves the game's minutes in no time,
// so what is measured is the work of the game itself; it stays under one second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "app/headless_backends.h"
#include "app/headless_host.h"
#include "app/options.h"
#include "app/play_runner.h"
#include "app/play_script.h"

namespace {

using namespace quorlin;

void BM_HardPlaythrough(benchmark::State& state, const char* script) {
  std::ifstream in(std::string(QUORLIN_SOURCE_DIR "/tests/play/") + script);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = parsePlayScript(text.str());
  if (!parsed.error.empty()) {
    state.SkipWithError(parsed.error.c_str());
    return;
  }
  // The pictures are left out: the measure is the game's own work.
  std::erase_if(parsed.commands, [](const PlayCommand& c) {
    return c.kind == PlayCommand::Kind::Screenshot || c.kind == PlayCommand::Kind::Dump;
  });
  const auto root = std::filesystem::temp_directory_path() / "quorlin_level1_bench";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(root);
    Options options;
    options.headless = true;
    options.storageDir = (root / "storage").string();
    options.cloudDir = (root / "cloud").string();
    auto setup = GameApp::resolveSetup(options);
    if (!setup) {
      state.SkipWithError(setup.error().c_str());
      return;
    }
    state.ResumeTiming();
    Scheduler scheduler(0);
    HeadlessStandIns standIns;
    GameApp::Setup resolved = std::move(setup).value();
    auto backends = headlessBackends(scheduler, resolved.cloudDir, &standIns);
    GameApp app(scheduler, std::move(resolved), std::move(backends));
    app.start();
    HeadlessHost host(app, standIns);
    std::ostringstream out;
    PlayRunner runner(host, out);
    const std::string failure = runner.run(parsed.commands);
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      return;
    }
  }
  std::filesystem::remove_all(root);
}
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level1, "level1/hard_yes.play")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level2, "level2/hard.play")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
