// One frame of the desktop game: the stage's tick plus drawing the whole tree with SDL's
// software renderer (the slowest one the window may get), on a stage of a few thousand named
// boxes and text fields, some turned, some glowing, and on the game's own first screen drawn
// from the shell movie and on its level selection, the heaviest it has. The frame must fit in
// 1/24 s. And the idle cost of a still screen in the window's own loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "app/headless_backends.h"
#include "platform/desktop/desktop_window.h"
#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace {

using namespace quorlin;

constexpr double kBudgetMs = 1000.0 / 24;

MoviePtr benchMovie() {
  return loadMovieBytes(R"({"symbols": [
      {"class": "Tile", "bounds": [0, 0, 20, 14], "frames": 4},
      {"class": "Crate", "bounds": [0, 0, 20, 14]}]})",
                        [](const std::string&) { return std::nullopt; })
      .movie;
}

// count objects in rows of 40: nine boxes in ten (one in ten playing its timeline, one in
// seven turned), every tenth a text field, every fiftieth box glowing.
struct HeavyStage {
  Scheduler scheduler;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(scheduler, 1280, 720);
  std::shared_ptr<ClassSpace> classes = std::make_shared<ClassSpace>();
  std::unique_ptr<DesktopWindow> window;

  explicit HeavyStage(int count) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    window = std::make_unique<DesktopWindow>(
        *stage, WindowOptions{.keepWindowed = true, .width = 1280, .height = 720,
                              .softwareRenderer = true});
    classes->addMovie(benchMovie());
    std::shared_ptr<MovieClip> row;
    for (int i = 0; i < count; ++i) {
      if (i % 40 == 0) {
        row = std::make_shared<MovieClip>();
        row->setPosition(0, (i / 40) % 45 * 16.0);
        stage->addChild(row);
      }
      DisplayObjectPtr o;
      if (i % 10 == 9) {
        auto field = std::make_shared<TextField>();
        field->setFieldSize(60, 16);
        field->setFontSize(10);
        field->setColor(0xFFFFFF);
        field->setText("item " + std::to_string(i));
        o = field;
      } else {
        auto clip = classes->create(i % 10 == 0 ? "Tile" : "Crate").value();
        if (i % 10 == 0) clip->play();
        clip->setName("c" + std::to_string(i));
        if (i % 50 == 1) clip->setFilters({GlowFilter{}});
        o = clip;
      }
      o->setPosition((i % 40) * 32.0, 0);
      o->setRotation(i % 7 == 0 ? 30 : 0);
      row->addChild(o);
    }
    stage->runDeferred();
  }
};

// The whole game on fresh folders, played on to its first screen after the start-up frames.
struct GameScreen {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("quorlin-frame-bench-" + std::to_string(::getpid()));
  Scheduler scheduler;
  std::unique_ptr<GameApp> app;
  std::unique_ptr<DesktopWindow> window;

  GameScreen() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::filesystem::remove_all(folder);
    GameApp::Setup setup;
    setup.storageDir = folder / "storage";
    setup.cloudDir = folder / "cloud";
    setup.contentDir = QUORLIN_CONTENT_DIR;
    auto backends = headlessBackends(scheduler, setup.cloudDir);
    app = std::make_unique<GameApp>(scheduler, std::move(setup), std::move(backends));
    window = std::make_unique<DesktopWindow>(
        app->stage(), WindowOptions{.keepWindowed = true, .width = 1280, .height = 720,
                                    .softwareRenderer = true});
    app->start();
    pass(10000);
  }
  void pass(double ms) {
    for (double t = 0; t < ms; t += 1000.0 / 24) scheduler.advance(1000.0 / 24);
  }
  // A press and release at the middle of the shell's object at path.
  void tap(const std::string& path) {
    DisplayObjectPtr o = app->shell()->find(path);
    if (!o) throw std::runtime_error("no " + path);
    Rect r = o->getBounds(&app->stage());
    app->stage().pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    app->stage().pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    pass(500);
  }
  // On to the level selection: its 25 level buttons with their numbers, states and lock
  // shades under the balances make the shell's heaviest screen.
  void toLevelSelection() {
    tap("Lmc.LangPanel.Titlecontinue");
    tap("playerpopup.p1");
    tap("levelbtn");
  }
  ~GameScreen() {
    window.reset();
    app.reset();
    std::filesystem::remove_all(folder);
  }
};

void measureFrames(benchmark::State& state, Stage& stage, DesktopWindow& window) {
  double worstMs = 0, totalMs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    stage.tick();
    window.drawFrame();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    worstMs = std::max(worstMs, ms);
    totalMs += ms;
  }
  state.counters["budget_ms"] = kBudgetMs;
  state.counters["worst_ms"] = worstMs;
  // The mean frame as a share of the budget: below 1 holds 24 frames per second.
  state.counters["of_budget"] = totalMs / static_cast<double>(state.iterations()) / kBudgetMs;
}

void Frame(benchmark::State& state) {
  HeavyStage h(static_cast<int>(state.range(0)));
  measureFrames(state, *h.stage, *h.window);
}
BENCHMARK(Frame)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void GameFirstScreen(benchmark::State& state) {
  GameScreen g;
  measureFrames(state, g.app->stage(), *g.window);
}
BENCHMARK(GameFirstScreen)->Unit(benchmark::kMillisecond);

void GameLevelSelection(benchmark::State& state) {
  GameScreen g;
  g.toLevelSelection();
  measureFrames(state, g.app->stage(), *g.window);
}
BENCHMARK(GameLevelSelection)->Unit(benchmark::kMillisecond);

double processCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

// The window's own loop on a still screen (the language screen, waiting for a choice) for two
// seconds of real time: the share of one core it takes. It draws only when the picture changes,
// so the share is small; a loop that redraws every turn takes a whole core here.
void StillScreenIdle(benchmark::State& state) {
  GameScreen g;
  for (auto _ : state) {
    std::uint64_t before = g.window->framesDrawn();
    g.app->scheduler().setTimeout(2000, [&g] { g.window->requestExit(); });
    auto start = std::chrono::steady_clock::now();
    double cpu = processCpuMs();
    g.window->run();
    double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["core_share"] = (processCpuMs() - cpu) / wall;
    state.counters["frames_drawn"] = static_cast<double>(g.window->framesDrawn() - before);
  }
}
BENCHMARK(StillScreenIdle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
