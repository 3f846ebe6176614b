// Wall time of a level's whole hard-mode playthrough, headless (levels 1 to 3): the game started, the level
// chosen on the selection and played through every room and mini-game to its level-complete
// panel by the play script the tests play. The virtual clock moves the game's minutes in no time,
// so what is measured is the work of the game itself; it stays under one second.
//
// The longest frame of the same playthrough with the storage folder on a slow disk: every fsync
// there takes the delay given (the argument, in microseconds) on top of its own, so that a save file's write, with
// its two syncs, costs what it costs on a slow phone's flash. Each frame and each input is timed
// alone; the counters say how long the longest took, and the longest of those that did not take the
// app to the background (going there waits for the writes, so that nothing is lost if the app is
// ended there), and how many syncs of the storage folder ran
// on the game's thread (where a frame would wait for them) and how long they held it. The games
// service's stand-in, which keeps the cloud copy in a folder of its own, syncs there too: those are
// counted apart, and not slowed, as they stand for a remote service.
//
// A cloud save in the window's own loop, the game moved with real time, with the stand-in's cloud
// folder on a slow disk: how long the frame that asks for the upload takes, and the frame that
// answers it.
#include <benchmark/benchmark.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/headless_backends.h"
#include "app/headless_host.h"
#include "app/options.h"
#include "app/play_runner.h"
#include "app/play_script.h"

namespace {

std::atomic<long> syncDelayUs{0};
std::atomic<long> gameThreadSyncs{0};
std::atomic<long> gameThreadSyncUs{0};
std::atomic<long> standInSyncs{0};
std::thread::id gameThread;
std::atomic<long> cloudSyncDelayUs{0};
std::filesystem::path storageFolder;
std::filesystem::path cloudFolder;

std::filesystem::path pathOf(int fd) {
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
}

// Whether the descriptor is of the storage folder or a file in it (the games service's stand-in
// keeps its folder elsewhere).
bool ofStorage(const std::filesystem::path& path) {
  return path == storageFolder || path.parent_path() == storageFolder;
}

// Whether the path is the stand-in's cloud folder or anything in it.
bool ofCloud(const std::filesystem::path& path) {
  return !cloudFolder.empty() &&
         std::mismatch(cloudFolder.begin(), cloudFolder.end(), path.begin(), path.end()).first ==
             cloudFolder.end();
}

}  // namespace

// The slow disk: this definition stands in for the C library's for the whole program.
extern "C" int fsync(int fd) {
  const auto start = std::chrono::steady_clock::now();
  const std::filesystem::path path = pathOf(fd);
  const bool slow = ofStorage(path);
  if (long us = syncDelayUs.load(); us && slow) std::this_thread::sleep_for(std::chrono::microseconds(us));
  if (long us = cloudSyncDelayUs.load(); us && ofCloud(path))
    std::this_thread::sleep_for(std::chrono::microseconds(us));
  const int result = static_cast<int>(syscall(SYS_fsync, fd));
  if (std::this_thread::get_id() == gameThread && !slow) {
    ++standInSyncs;
  } else if (std::this_thread::get_id() == gameThread) {
    ++gameThreadSyncs;
    gameThreadSyncUs += std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
  }
  return result;
}

namespace {

using namespace quorlin;

// The game started headless, with its script runner.
struct HeadlessGame {
  // Fresh storage and cloud folders under `root`.
  static GameApp::Setup freshSetup(const std::filesystem::path& root) {
    std::filesystem::remove_all(root);
    Options options;
    options.headless = true;
    options.storageDir = (root / "storage").string();
    options.cloudDir = (root / "cloud").string();
    return GameApp::resolveSetup(options).value();
  }
  explicit HeadlessGame(const GameApp::Setup& setup)
      : app(scheduler, setup, headlessBackends(scheduler, setup.cloudDir, &standIns)),
        host(app, standIns) {
    app.start();
  }

  Scheduler scheduler{0};
  HeadlessStandIns standIns;
  GameApp app;
  HeadlessHost host;
  std::ostringstream out;
  PlayRunner runner{host, out};
};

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
    const GameApp::Setup setup = HeadlessGame::freshSetup(root);
    state.ResumeTiming();
    HeadlessGame game(setup);
    const std::string failure = game.runner.run(parsed.commands);
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      return;
    }
  }
  std::filesystem::remove_all(root);
}
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level1, "level1/hard_yes.play")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level2, "level2/hard.play")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level3, "level3/hard_hot.play")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level4No, "level4/hard_no.play")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level4Yes, "level4/hard_yes.play")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level5, "level5/hard_yes.play")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level6Hot, "level6/hard_hot.play")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level6Cold, "level6/hard_cold.play")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_HardPlaythrough, Level7, "level7/hard_first_slot.play")->Unit(benchmark::kMillisecond)->Iterations(3);

// The playthrough with each wait cut into frames, without its checks and pictures: what the
// window's loop runs, but for drawing.
std::vector<PlayCommand> framesOfPlaythrough() {
  std::ifstream in(QUORLIN_SOURCE_DIR "/tests/play/level1/hard_yes.play");
  std::stringstream text;
  text << in.rdbuf();
  std::vector<PlayCommand> frames;
  for (PlayCommand& c : parsePlayScript(text.str()).commands) {
    using K = PlayCommand::Kind;
    if (c.kind == K::Expect || c.kind == K::Dump || c.kind == K::Screenshot) continue;
    if (c.kind != K::Wait) {
      frames.push_back(std::move(c));
      continue;
    }
    constexpr double kFrameMs = 1000.0 / 24;
    for (double left = std::stod(c.args.at(0)); left > 0; left -= kFrameMs) {
      PlayCommand frame = c;
      frame.args[0] = std::to_string(std::min(left, kFrameMs));
      frames.push_back(std::move(frame));
    }
  }
  return frames;
}

void BM_Level1LongestFrameOnASlowDisk(benchmark::State& state) {
  const std::vector<PlayCommand> frames = framesOfPlaythrough();
  const auto root = std::filesystem::temp_directory_path() / "quorlin_level1_slow_disk";
  gameThread = std::this_thread::get_id();
  double longestMs = 0, longestInPlayMs = 0;
  for (auto _ : state) {
    const GameApp::Setup setup = HeadlessGame::freshSetup(root);
    storageFolder = setup.storageDir;
    syncDelayUs = state.range(0);
    gameThreadSyncs = 0;
    gameThreadSyncUs = 0;
    standInSyncs = 0;
    {
      HeadlessGame game(setup);
      for (const PlayCommand& frame : frames) {
        const PauseState before = game.app.shell()->pauseState();
        const auto start = std::chrono::steady_clock::now();
        const std::string failure = game.runner.run({frame});
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (!failure.empty()) {
          state.SkipWithError(failure.c_str());
          return;
        }
        longestMs = std::max(longestMs, took.count());
        const bool toBackground = before != PauseState::Covered &&
                                  game.app.shell()->pauseState() == PauseState::Covered;
        if (!toBackground) longestInPlayMs = std::max(longestInPlayMs, took.count());
      }
    }
    syncDelayUs = 0;
  }
  std::filesystem::remove_all(root);
  state.counters["longest_frame_ms"] = longestMs;
  state.counters["longest_in_play_ms"] = longestInPlayMs;
  state.counters["game_thread_syncs"] = static_cast<double>(gameThreadSyncs.load());
  state.counters["game_thread_sync_ms"] = static_cast<double>(gameThreadSyncUs.load()) / 1000;
  state.counters["stand_in_syncs"] = static_cast<double>(standInSyncs.load());
}
// No delay, and 3.5 ms a sync: a write with its two syncs then takes about 7 ms.
BENCHMARK(BM_Level1LongestFrameOnASlowDisk)->Arg(0)->Arg(3500)->Unit(benchmark::kMillisecond)->Iterations(1);

// Going to the background in a level 1 room on the slow disk, ten times (back each time, and the
// cover tapped away): how long the frame that goes there takes, the longest and the median, with
// the save writes it hands over. Then the time until they have all landed, which no frame waits
// for.
void BM_GoingToTheBackgroundOnASlowDisk(benchmark::State& state) {
  std::vector<PlayCommand> upToRoom;
  for (PlayCommand& c : framesOfPlaythrough())
    if (c.line <= 16) upToRoom.push_back(std::move(c));  // to the first room, its first task done
  const auto parsed = parsePlayScript("deactivate\nactivate\ntap popupMc\nwait 500\n");
  const auto root = std::filesystem::temp_directory_path() / "quorlin_background_slow_disk";
  gameThread = std::this_thread::get_id();
  std::vector<double> frames;
  double settleMs = 0;
  for (auto _ : state) {
    const GameApp::Setup setup = HeadlessGame::freshSetup(root);
    storageFolder = setup.storageDir;
    HeadlessGame game(setup);
    if (std::string failure = game.runner.run(upToRoom); !failure.empty()) {
      state.SkipWithError(failure.c_str());
      return;
    }
    syncDelayUs = state.range(0);
    for (int round = 0; round < 10; ++round) {
      game.app.saveFiles().settle();
      const auto start = std::chrono::steady_clock::now();
      game.runner.run({parsed.commands[0]});
      const auto end = std::chrono::steady_clock::now();
      frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      game.app.saveFiles().settle();
      settleMs = std::max(settleMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - end).count());
      std::vector<PlayCommand> back(parsed.commands.begin() + 1, parsed.commands.end());
      if (std::string failure = game.runner.run(back); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
      }
    }
    syncDelayUs = 0;
  }
  std::filesystem::remove_all(root);
  std::sort(frames.begin(), frames.end());
  state.counters["longest_frame_ms"] = frames.back();
  state.counters["median_frame_ms"] = frames[frames.size() / 2];
  state.counters["writes_landed_after_ms"] = settleMs;
}
BENCHMARK(BM_GoingToTheBackgroundOnASlowDisk)->Arg(0)->Arg(3500)->Unit(benchmark::kMillisecond)->Iterations(1);

// The game in the window's own loop: moved with real time, a frame each 1/24 s, with the games
// service stand-in's cloud folder on a slow disk (every sync there takes the argument, in
// microseconds, on top of its own). Signed in, its saved game made, the game uploads
// its save ten times, as an autosave's upload does (`UpdateSavedGames`): how long the frame that
// asks for it takes (the upload asked for, then the frame's tick), and the frame in which the
// answer comes, the median and the longest of each, with the stand-in's syncs on the game's
// thread. The stand-in answers 300 ms after the request.
void BM_CloudSaveInTheWindowLoopOnASlowDisk(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(41667);
  const auto root = std::filesystem::temp_directory_path() / "quorlin_cloud_slow_disk";
  gameThread = std::this_thread::get_id();
  std::vector<double> asking, answering;
  for (auto _ : state) {
    const GameApp::Setup setup = HeadlessGame::freshSetup(root);
    storageFolder = setup.storageDir;
    cloudFolder = std::filesystem::absolute(setup.cloudDir);
    HeadlessGame game(setup);
    // To the title, signed in and the saved game made, on the virtual clock.
    const auto toTitle = parsePlayScript("wait 8100\ntap Titlecontinue\ntap @shell.playerpopup.p2\nwait 4000\n");
    const auto settle = parsePlayScript("wait 3000\n");
    std::string failure = game.runner.run(toTitle.commands);
    game.app.shell()->LoadSavedGames();
    if (failure.empty()) failure = game.runner.run(settle.commands);
    if (!failure.empty()) {
      state.SkipWithError(failure.c_str());
      return;
    }
    const CallLog& log = game.standIns.games->log();
    if (!log.contains("createSuccess QuorlinSaveFile") && !log.contains("openSuccess QuorlinSaveFile")) {
      state.SkipWithError("the automatic cloud check made no saved game");
      return;
    }
    cloudSyncDelayUs = state.range(0);
    standInSyncs = 0;
    auto next = Clock::now();
    // One frame at its time: `work` then the frame's tick; how long they took.
    auto frame = [&](const std::function<void()>& work) {
      std::this_thread::sleep_until(next);
      next += kFrame;
      const auto start = Clock::now();
      work();
      game.scheduler.advance(1000.0 / 24);
      return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    for (int round = 0; round < 10; ++round) {
      const std::size_t answered = log.count("saveSuccess QuorlinSaveFile");
      asking.push_back(frame([&] { game.app.shell()->UpdateSavedGames(); }));
      for (int f = 0; f < 24 && log.count("saveSuccess QuorlinSaveFile") == answered; ++f) {
        const double took = frame([] {});
        if (log.count("saveSuccess QuorlinSaveFile") > answered) answering.push_back(took);
      }
      if (log.count("saveSuccess QuorlinSaveFile") == answered) {
        state.SkipWithError("an upload was not answered within a second");
        return;
      }
    }
    cloudSyncDelayUs = 0;
  }
  std::filesystem::remove_all(root);
  cloudFolder.clear();
  std::sort(asking.begin(), asking.end());
  std::sort(answering.begin(), answering.end());
  state.counters["asking_frame_median_ms"] = asking[asking.size() / 2];
  state.counters["asking_frame_longest_ms"] = asking.back();
  state.counters["answer_frame_median_ms"] = answering[answering.size() / 2];
  state.counters["answer_frame_longest_ms"] = answering.back();
  state.counters["stand_in_syncs"] = static_cast<double>(standInSyncs.load());
}
// No delay, 3.5 ms a sync (a slow phone's flash) and 50 ms (a disk that stalls).
BENCHMARK(BM_CloudSaveInTheWindowLoopOnASlowDisk)->Arg(0)->Arg(3500)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
