// Shared set-up of the runtime tests: a stage on a virtual clock, a class space, and movies
// written inline as JSON.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/scheduler.h"
#include "runtime/stage.h"

namespace quorlin::testing {

inline MoviePtr movieFrom(std::string_view json) {
  MovieLoad load = loadMovieBytes(json, [](const std::string&) { return std::nullopt; });
  EXPECT_TRUE(load) << load.error;
  return load.movie;
}

struct RuntimeFixture : ::testing::Test {
  Scheduler scheduler;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(scheduler, 800, 480);
  std::shared_ptr<ClassSpace> classes = std::make_shared<ClassSpace>();

  // One stage frame at 24 fps.
  void frame() { scheduler.advance(1000.0 / 24); }
  // A press and a release at one point, at one instant.
  void tap(double x, double y) {
    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
  }
  std::shared_ptr<DisplayObject> box(double x, double y, double w, double h,
                                     std::string_view name = "") {
    auto movie = movieFrom(R"({"symbols":[{"class":"Box","bounds":[0,0,)" + std::to_string(w) +
                           "," + std::to_string(h) + "]}]}");
    auto clip = std::make_shared<MovieClip>();
    clip->attachSymbol(movie, movie->symbol("Box"));
    clip->setPosition(x, y);
    clip->setName(std::string(name));
    return clip;
  }
};

}  // namespace quorlin::testing
