// Frame ticks and hit tests on a stage holding a few thousand display objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/stage.h"

namespace {

using namespace quorlin;

MoviePtr benchMovie() {
  return loadMovieBytes(R"({"symbols": [
      {"class": "Tile", "bounds": [0, 0, 10, 10], "frames": 4},
      {"class": "Still", "bounds": [0, 0, 10, 10]}]})",
                        [](const std::string&) { return std::nullopt; })
      .movie;
}

// rows of 50 clips in groups; every tenth clip plays its timeline, every clip has a listener
// on every hundredth.
struct BenchStage {
  // Declared ahead of the stage because the stage's initializer uses it.
  Scheduler scheduler;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(scheduler, 800, 480);
  std::shared_ptr<ClassSpace> classes = std::make_shared<ClassSpace>();

  explicit BenchStage(int count) {
    classes->addMovie(benchMovie());
    std::shared_ptr<MovieClip> group;
    for (int i = 0; i < count; ++i) {
      // True at i = 0, so `group` is set before the first clip is added. Rows sit 6 apart but
      // clips are 10 high, so neighbouring rows overlap: clip 155 is in row 3, at x 80, y 18.
      if (i % 50 == 0) {
        group = std::make_shared<MovieClip>();
        group->setPosition(0, (i / 50) * 6.0);
        stage->addChild(group);
      }
      auto clip = classes->create(i % 10 == 0 ? "Tile" : "Still").value();
      clip->setPosition((i % 50) * 16.0, 0);
      clip->setRotation(i % 7 * 10.0);
      if (i % 100 == 0) clip->addEventListener(EventType::EnterFrame, this, "f", [](Event&) {});
      group->addChild(clip);
    }
    // Run here so that work deferred while building isn't charged to the first timed tick.
    stage->runDeferred();
  }
};

void FrameTick(benchmark::State& state) {
  BenchStage b(static_cast<int>(state.range(0)));
  for (auto _ : state) b.stage->tick();
  // Counts clips, not ticks, so rates compare across sizes; the groups are left out.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameTick)->Arg(100)->Arg(1000)->Arg(4000)->Arg(30000);

void HitTarget(benchmark::State& state) {
  BenchStage b(static_cast<int>(state.range(0)));
  double x = 0;
  for (auto _ : state) {
    // With 1000 clips the last row starts at y 114, so no clip reaches y 200; with 4000 the rows
    // run down to 474 and cover it.
    benchmark::DoNotOptimize(b.stage->hitTarget(x, 200));
    x = x > 790 ? 0 : x + 7;
  }
}
BENCHMARK(HitTarget)->Arg(1000)->Arg(4000);

void HitTestObject(benchmark::State& state) {
  BenchStage b(4000);
  // Clips at (80, 18) and (320, 240), far apart, so this times a miss. Child 40 needs more than
  // 2000 clips.
  auto a = b.stage->childAt(3)->asContainer()->childAt(5);
  auto c = b.stage->childAt(40)->asContainer()->childAt(20);
  for (auto _ : state) benchmark::DoNotOptimize(a->hitTestObject(*c));
}
BENCHMARK(HitTestObject);

}  // namespace

BENCHMARK_MAIN();
