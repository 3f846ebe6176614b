// One frame of the desktop game with SDL's software renderer (the slowest one the window may
// get): the stage's tick plus the window's drawing, which repaints only what changed since the
// last frame, and, for the screens of the game, the whole picture drawn anew (as when a room
// opens, and as a screenshot draws it). On a stage of a few thousand named boxes and text
// fields, some turned, some glowing, on the shell's screens and on every room of the levels,
// each reached by playing. The frame must fit in 1/24 s; a room should take at most 2 ms and
// the title 1 ms. And the idle cost of a still screen in the window's own loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "app/headless_backends.h"
#include "app/headless_host.h"
#include "app/options.h"
#include "app/play_runner.h"
#include "app/play_script.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/offscreen_renderer.h"
#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/movie_clip.h"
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

// The whole game on fresh folders in a window, played by a play script of the tests up to the
// line that takes a screenshot of the screen to measure (the screenshots and dumps before it are
// left out: they draw nothing the window keeps).
struct PlayedScreen {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("quorlin-frame-bench-" + std::to_string(::getpid()));
  Scheduler scheduler;
  HeadlessStandIns standIns;
  std::unique_ptr<GameApp> app;
  std::unique_ptr<DesktopWindow> window;

  // The window's renderer as the game picks it, or SDL's software one.
  PlayedScreen(const std::string& script, const std::string& screenshot, bool software = true)
      : PlayedScreen(software) {
    HeadlessHost host(*app, standIns);
    std::ostringstream out;
    PlayRunner runner(host, out);
    std::string failure = runner.run(commandsBefore(script, screenshot));
    if (!failure.empty()) throw std::runtime_error(script + ": " + failure);
  }
  // The game started in its window, nothing played yet.
  explicit PlayedScreen(bool software) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::filesystem::remove_all(folder);
    Options options;
    options.headless = true;
    options.storageDir = (folder / "storage").string();
    options.cloudDir = (folder / "cloud").string();
    auto resolved = GameApp::resolveSetup(options);
    if (!resolved) throw std::runtime_error(resolved.error());
    GameApp::Setup setup = std::move(resolved).value();
    auto backends = headlessBackends(scheduler, setup.cloudDir, &standIns);
    app = std::make_unique<GameApp>(scheduler, std::move(setup), std::move(backends));
    window = std::make_unique<DesktopWindow>(
        app->stage(), WindowOptions{.keepWindowed = true, .width = 1280, .height = 720,
                                    .softwareRenderer = software});
    app->start();
  }
  ~PlayedScreen() {
    window.reset();
    app.reset();
    std::filesystem::remove_all(folder);
  }

  static std::vector<PlayCommand> commandsBefore(const std::string& script,
                                                 const std::string& screenshot) {
    std::ifstream in(std::string(QUORLIN_SOURCE_DIR "/tests/play/") + script);
    std::stringstream text;
    text << in.rdbuf();
    ParsedScript parsed = parsePlayScript(text.str());
    if (!parsed.error.empty()) throw std::runtime_error(script + ": " + parsed.error);
    std::vector<PlayCommand> before;
    for (PlayCommand& c : parsed.commands) {
      if (c.kind == PlayCommand::Kind::Screenshot && c.args[0] == screenshot) return before;
      if (c.kind != PlayCommand::Kind::Screenshot && c.kind != PlayCommand::Kind::Dump)
        before.push_back(std::move(c));
    }
    throw std::runtime_error(script + " takes no screenshot " + screenshot);
  }
};

// draw: one frame's drawing (the window's frame by default).
void measureFrames(benchmark::State& state, Stage& stage, DesktopWindow& window,
                   const std::function<void()>& draw = {}) {
  double worstMs = 0, totalMs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    stage.tick();
    if (draw)
      draw();
    else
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

// A screen reached by a script: the window's frame (which repaints only what changed: on a
// still screen, nothing), or the whole picture drawn anew each frame, as a screenshot draws it
// and as the window does when a room opens.
void PlayedFrames(benchmark::State& state, const std::string& script,
                  const std::string& screenshot, bool whole) {
  PlayedScreen g(script, screenshot);
  if (!whole) {
    measureFrames(state, g.app->stage(), *g.window);
    return;
  }
  OffscreenRenderer offscreen(g.app->stage());
  measureFrames(state, g.app->stage(), *g.window, [&] { offscreen.draw(g.app->stage()); });
}

// The shell's screens, as the screenshot test of the shell meets them: the first one (the
// language screen), the title, and the level selection, the heaviest of them (25 level buttons
// with their numbers, states and lock shades under the balances).
void ShellScreen(benchmark::State& state, const std::string& screenshot, bool whole) {
  PlayedFrames(state, "screens/shell_screens.play", screenshot, whole);
}
BENCHMARK_CAPTURE(ShellScreen, Language, "language.png", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShellScreen, Title, "title.png", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShellScreen, TitleWhole, "title.png", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShellScreen, LevelSelection, "level_selection.png", false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShellScreen, LevelSelectionWhole, "level_selection.png", true)
    ->Unit(benchmark::kMillisecond);

// A loop turn of the window in a still room: the look at the draw list that finds the picture
// unchanged, 24 times a second.
void StillRoomCheck(benchmark::State& state) {
  PlayedScreen g("level1/hard_yes.play", "level1_main1.png");
  g.window->drawIfChanged();
  for (auto _ : state) benchmark::DoNotOptimize(g.window->drawIfChanged());
  state.counters["items"] = static_cast<double>(drawList(g.app->stage()).size());
}
BENCHMARK(StillRoomCheck)->Unit(benchmark::kMicrosecond);

// A frame of a still level 1 room whose play clock ticks: one text changes, the window
// repaints it alone.
void StillRoomClockTick(benchmark::State& state) {
  PlayedScreen g("level1/hard_yes.play", "level1_main1.png");
  auto level = std::dynamic_pointer_cast<MovieClip>(HeadlessHost(*g.app, HeadlessStandIns{}).levelRoot());
  auto clock = level ? level->findAs<TextField>("gamebtn.mcGamePlayUI.timeText") : nullptr;
  if (!clock) throw std::runtime_error("no play clock in the room");
  g.window->drawFrame();
  int second = 0;
  for (auto _ : state) {
    clock->setText("00:01:" + std::to_string(10 + second++ % 50));
    g.window->drawFrame();
  }
}
BENCHMARK(StillRoomClockTick)->Unit(benchmark::kMillisecond);

// The first frame the window draws of a room reached by playing, with no look of it kept yet:
// as when a room opens.
void RoomFirstFrame(benchmark::State& state, const std::string& script, const std::string& screenshot) {
  for (auto _ : state) {
    state.PauseTiming();
    PlayedScreen g(script, screenshot);
    state.ResumeTiming();
    g.window->drawIfChanged();
  }
}
BENCHMARK_CAPTURE(RoomFirstFrame, Level6Main1, "level6/hard_cold.play", "level6_hard_cold_main1.png")
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(RoomFirstFrame, Level1Main1, "level1/hard_yes.play", "level1_main1.png")
    ->Unit(benchmark::kMillisecond)->Iterations(3);

// A level 1 room under the cover that coming back from the background shows ("Tap to continue"):
// the frames the window draws while it waits for the tap, after the first one that puts the
// cover up (its counter says what that one took).
void PauseCover(benchmark::State& state) {
  PlayedScreen g("level1/hard_yes.play", "level1_main1.png");
  g.window->drawIfChanged();
  HeadlessHost host(*g.app, g.standIns);
  host.deactivate();
  host.activate();
  auto start = std::chrono::steady_clock::now();
  g.window->drawIfChanged();
  state.counters["cover_frame_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (auto _ : state) {
    g.app->scheduler().advance(1000.0 / 24);
    g.window->drawIfChanged();
  }
  state.counters["frames_drawn"] = static_cast<double>(g.window->framesDrawn());
}
BENCHMARK(PauseCover)->Unit(benchmark::kMillisecond);

// A playthrough's screenshot of a room: the picture drawn offscreen, then written as PNG (the
// part timed).
void ScreenshotPng(benchmark::State& state) {
  PlayedScreen g("level1/hard_yes.play", "level1_main1.png");
  OffscreenRenderer offscreen(g.app->stage());
  offscreen.draw(g.app->stage());
  const std::string file = (g.folder / "shot.png").string();
  for (auto _ : state)
    if (std::string failed = offscreen.savePng(file); !failed.empty()) state.SkipWithError(failed.c_str());
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(ScreenshotPng)->Unit(benchmark::kMillisecond);

// Every room picture the playthroughs take; a later level's playthrough joins the list.
const char* const kPlaythroughs[] = {"level1/hard_yes.play", "level2/hard.play", "level3/hard_hot.play"};

void registerLevelRooms() {
  const std::regex room(R"(level\d+_([a-z_]+_)?main\d+\.png)");
  std::set<std::string> taken;
  for (const char* script : kPlaythroughs) {
    std::ifstream in(std::string(QUORLIN_SOURCE_DIR "/tests/play/") + script);
    std::stringstream text;
    text << in.rdbuf();
    for (const PlayCommand& c : parsePlayScript(text.str()).commands) {
      // A room taken again later is measured where it is first taken.
      if (c.kind != PlayCommand::Kind::Screenshot || !std::regex_match(c.args[0], room) ||
          !taken.insert(c.args[0]).second)
        continue;
      std::string room = c.args[0].substr(0, c.args[0].size() - 4);
      for (bool whole : {false, true})
        benchmark::RegisterBenchmark((std::string(whole ? "LevelRoomWhole/" : "LevelRoom/") + room).c_str(),
                                     PlayedFrames, std::string(script), c.args[0], whole)
            ->Unit(benchmark::kMillisecond);
    }
  }
}

// A play script played in the window as its loop plays the game: after each frame of game time
// (the timers, the frame tick, and the input the script sent since the last frame) the window
// draws what changed (or, after a long piece of the game's work, leaves it to the next frame),
// and until the next frame is due does work ahead, as the loop does while it
// waits. Each such frame is timed, from the end of that wait; the runner's
// own look-ups of paths are counted in, so a frame is measured a little longer than it is.
class WindowedPlay : public HeadlessHost {
 public:
  WindowedPlay(GameApp& app, HeadlessStandIns standIns, DesktopWindow& window)
      : HeadlessHost(app, standIns), app_(app), window_(window) {}

  void pass(double ms) override {
    const double end = app_.scheduler().now() + ms;
    while (!app_.exitRequested()) {
      app_.poll();
      const double now = app_.scheduler().now();
      if (now >= end) break;
      app_.scheduler().advanceTo(std::min(end, now + 1000.0 / 24));
      frameDone();
    }
  }

  // The frame that ends now; `doing` says what the script was doing in it.
  void frameDone() {
    auto drawing = std::chrono::steady_clock::now();
    window_.drawAfterTurn(std::chrono::duration<double, std::milli>(drawing - since_).count());
    auto now = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - since_).count();
    since_ = now;
    const double drawMs = std::chrono::duration<double, std::milli>(now - drawing).count();
    ++frames;
    if (ms > 8) ++over8;
    if (ms > worstMs) {
      worstMs = ms;
      worstDrawMs = drawMs;
      worstDoing = where();
    }
    // QUORLIN_BENCH_UNDRAWN_MS=N lists every frame whose part without the drawing took over N ms.
    if (static const char* over = std::getenv("QUORLIN_BENCH_UNDRAWN_MS"); over && ms - drawMs > std::atof(over))
      std::fprintf(stderr, "undrawn %.2f ms at line %s\n", ms - drawMs, where().c_str());
    if (ms - drawMs > worstUndrawnMs) {
      worstUndrawnMs = ms - drawMs;
      worstUndrawnDoing = where();
    }
    // The rest of the frame's time the loop waits for the next one, doing work ahead meanwhile,
    // having taken the window's events first (the display's own: the script's input goes to
    // the stage itself), as its turn does.
    for (SDL_Event e; SDL_PollEvent(&e);) {
    }
    window_.workAhead(kBudgetMs - ms);
    // While the loading page's intro plays, the level's package is read on a thread of its own:
    // its frames are waited out as the loop waits them out, so the frame that takes the package
    // finds it read as it would in the window, not still being read by a runner that does not
    // wait.
    auto shell = std::dynamic_pointer_cast<DisplayObjectContainer>(shellRoot());
    if (auto intro = shell ? shell->findAs<MovieClip>("board1") : nullptr; intro && intro->visible())
      std::this_thread::sleep_until(now + std::chrono::duration<double, std::milli>(kBudgetMs - ms));
    since_ = std::chrono::steady_clock::now();
  }
  // What the script was doing, and the shell's and the level's labels.
  std::string where() {
    auto label = [](const DisplayObjectPtr& o) {
      auto clip = std::dynamic_pointer_cast<MovieClip>(o);
      return clip ? clip->currentLabel() : std::string("-");
    };
    return doing + " (shell " + label(shellRoot()) + ", level " + label(levelRoot()) + ")";
  }
  void restart() { since_ = std::chrono::steady_clock::now(); }

  std::string doing;
  double worstMs = 0;
  double worstDrawMs = 0;  // of it, the window's drawing
  std::string worstDoing;
  // The longest part of a frame that is not the window's drawing: the game's own time, its
  // waits on the disk among it.
  double worstUndrawnMs = 0;
  std::string worstUndrawnDoing;
  int frames = 0;
  int over8 = 0;

 private:
  GameApp& app_;
  DesktopWindow& window_;
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

// The game started in its window, its first frame drawn, and a runner playing it in the
// window's loop.
struct PlayedInWindow {
  PlayedScreen g{true};
  WindowedPlay host{*g.app, g.standIns, *g.window};
  std::ostringstream out;
  PlayRunner runner{host, out};

  PlayedInWindow() {
    g.window->drawIfChanged();
    host.restart();
  }
};

// A level's playthrough, whole, in the window with SDL's software renderer: its longest frame
// (after the window's first, which belongs to the start), what the script did in it, and how
// many frames took longer than 8 ms; and its longest frame leaving the drawing out, and where.
// The screenshots and dumps are left out (they draw nothing the window keeps).
void PlaythroughFrames(benchmark::State& state, const std::string& script) {
  for (auto _ : state) {
    PlayedInWindow played;
    WindowedPlay& host = played.host;
    std::ifstream in(std::string(QUORLIN_SOURCE_DIR "/tests/play/") + script);
    std::stringstream text;
    text << in.rdbuf();
    ParsedScript parsed = parsePlayScript(text.str());
    for (PlayCommand& c : parsed.commands) {
      if (c.kind == PlayCommand::Kind::Screenshot || c.kind == PlayCommand::Kind::Dump) continue;
      std::string line = std::to_string(c.line) + ":";
      for (const std::string& word : c.args) line += " " + word;
      // What a frame does is the last command before it, and for a wait what came before that.
      if (c.kind == PlayCommand::Kind::Wait)
        host.doing = host.doing.substr(0, host.doing.find(" then")) + " then wait";
      else if (c.kind != PlayCommand::Kind::Expect)
        host.doing = line;
      std::string failure = played.runner.run({c});
      if (!failure.empty()) {
        state.SkipWithError((script + ": " + failure).c_str());
        return;
      }
      if (c.kind != PlayCommand::Kind::Wait && c.kind != PlayCommand::Kind::Expect) host.frameDone();
    }
    state.counters["worst_ms"] = host.worstMs;
    state.counters["worst_draw_ms"] = host.worstDrawMs;
    state.counters["worst_undrawn_ms"] = host.worstUndrawnMs;
    state.counters["over_8ms"] = host.over8;
    state.counters["frames"] = host.frames;
    state.SetLabel("worst at line " + host.worstDoing + "; worst undrawn at line " + host.worstUndrawnDoing);
  }
}

// A screen of a script as the window's loop meets it, every frame before it drawn: the longest
// frame from the last command that acted (the one that opened the screen) to the screenshot
// of it. A window's first frames draw every look and text anew; reached in play, the screens
// before it left the window what they made and what its frames with nothing to draw made ready.
void ScreenInLoop(benchmark::State& state, const std::string& script, const std::string& screenshot) {
  for (auto _ : state) {
    PlayedInWindow played;
    WindowedPlay& host = played.host;
    for (PlayCommand& c : PlayedScreen::commandsBefore(script, screenshot)) {
      if (c.kind != PlayCommand::Kind::Wait && c.kind != PlayCommand::Kind::Expect) host.worstMs = 0;
      if (std::string failure = played.runner.run({c}); !failure.empty()) {
        state.SkipWithError((script + ": " + failure).c_str());
        return;
      }
      if (c.kind != PlayCommand::Kind::Wait && c.kind != PlayCommand::Kind::Expect) host.frameDone();
    }
    state.counters["worst_ms"] = host.worstMs;
    state.counters["worst_draw_ms"] = host.worstDrawMs;
  }
}
BENCHMARK_CAPTURE(ScreenInLoop, LevelSelection, "screens/shell_screens.play", "level_selection.png")
    ->Iterations(1)->Unit(benchmark::kMillisecond);

void registerPlaythroughs() {
  std::vector<std::string> scripts;
  const std::regex playthrough(R"((hard.*|medium)\.play)");
  for (const auto& dir : std::filesystem::directory_iterator(QUORLIN_SOURCE_DIR "/tests/play")) {
    if (dir.path().filename().string().rfind("level", 0) != 0) continue;
    for (const auto& f : std::filesystem::directory_iterator(dir.path()))
      if (std::regex_match(f.path().filename().string(), playthrough))
        scripts.push_back(dir.path().filename().string() + "/" + f.path().filename().string());
  }
  std::sort(scripts.begin(), scripts.end());
  for (const std::string& script : scripts)
    benchmark::RegisterBenchmark(("Playthrough/" + script).c_str(), PlaythroughFrames, script)
        ->Iterations(1)->Unit(benchmark::kMillisecond);
}

double processCpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(u.ru_utime) + ms(u.ru_stime);
}

// The window's own loop on a still screen for five seconds of real time, after a second to
// settle (the first frame draws every look anew): the share of one core it takes (the process's
// CPU time, every thread's, over the wall time) and the frames it drew. It draws only when the
// picture changes. The language screen waits for a choice with nothing moving; in a level 1
// room the play clock ticks once a second. Each with the renderer the game picks and with SDL's
// software one; under a virtual display (SDL_VIDEODRIVER=x11 xvfb-run -a ...) the window is a
// real one, and the game's pick there is Mesa's software OpenGL.
void StillScreenIdle(benchmark::State& state, const std::string& script,
                     const std::string& screenshot, bool software) {
  PlayedScreen g(script, screenshot, software);
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::string(driver) == "dummy") {
    // SDL's dummy driver cannot wait for events: its loop polls, which is no measure.
    state.SkipWithError("needs a display: SDL_VIDEODRIVER=x11 xvfb-run -a frame_bench");
    return;
  }
  for (auto _ : state) {
    std::uint64_t before = 0;
    std::chrono::steady_clock::time_point start;
    double cpu = 0;
    g.app->scheduler().setTimeout(1000, [&] {
      before = g.window->framesDrawn();
      start = std::chrono::steady_clock::now();
      cpu = processCpuMs();
    });
    g.app->scheduler().setTimeout(6000, [&g] { g.window->requestExit(); });
    g.window->run();
    double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["core_share"] = (processCpuMs() - cpu) / wall;
    state.counters["frames_drawn"] = static_cast<double>(g.window->framesDrawn() - before);
  }
}
BENCHMARK_CAPTURE(StillScreenIdle, Language, "screens/shell_screens.play", "language.png", false)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StillScreenIdle, Level1Room, "level1/hard_yes.play", "level1_main1.png", false)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StillScreenIdle, Level1RoomSoftware, "level1/hard_yes.play", "level1_main1.png",
                  true)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StillScreenIdle, Level4Room, "level4/hard_no.play", "level4_hard_no_main2.png", false)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(StillScreenIdle, Level4Puzzle, "level4/hard_no.play", "level4_hard_no_zoom51.png", false)
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A loop turn of the window on a still screen whose frames tick (a puzzle screen, level 4's
// room): the frame tick and the look at the picture, which finds nothing to draw. What is left
// of the idle cost without the display's own (any display: counted in instructions, under
// callgrind, it is the same).
void StillScreenTurn(benchmark::State& state, const std::string& script, const std::string& screenshot) {
  PlayedScreen g(script, screenshot);
  g.window->drawIfChanged();
  for (auto _ : state) {
    g.app->stage().tick();
    benchmark::DoNotOptimize(g.window->drawIfChanged());
  }
  state.counters["frames_idle"] = g.app->stage().framesIdle();
}
BENCHMARK_CAPTURE(StillScreenTurn, Level1Room, "level1/hard_yes.play", "level1_main1.png")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StillScreenTurn, Level4Room, "level4/hard_no.play", "level4_hard_no_main2.png")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StillScreenTurn, Level4Puzzle, "level4/hard_no.play", "level4_hard_no_zoom51.png")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  registerLevelRooms();
  registerPlaythroughs();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
