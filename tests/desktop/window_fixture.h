// A stage in a window on SDL's dummy video driver (no display needed), with a small movie of
// plain boxes and one image.
#pragma once

#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/desktop_window.h"
#include "runtime/class_space.h"
#include "runtime/movie.h"
#include "runtime/stage.h"

namespace quorlin::testing {

// A file in the temporary folder of this test process alone: tests run in parallel processes.
inline std::string tempFile(const std::string& name) {
  // The process id goes in front of the name, so process 4242 gets "4242-fixture_image.png". The
  // same name asked twice in one process gives the same path, and a second writer replaces the
  // first file.
  return (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + name)).string();
}

// PNG bytes of a w×h image of one colour.
inline std::vector<std::uint8_t> pngBytes(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  std::vector<std::uint8_t> out;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
  // The image takes a round trip through a file: it is saved, then read back whole at the size the
  // stream reports. A save that fails leaves the returned vector empty.
  std::string path = tempFile("fixture_image.png");
  if (IMG_SavePNG(s, path.c_str()) == 0) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    Sint64 size = SDL_RWsize(rw);
    out.resize(static_cast<std::size_t>(size));
    SDL_RWread(rw, out.data(), 1, out.size());
    SDL_RWclose(rw);
  }
  SDL_FreeSurface(s);
  return out;
}

inline MoviePtr fixtureMovie() {
  auto png = pngBytes(8, 8, 0, 0, 255);
  MovieLoad load = loadMovieBytes(R"({"images": {"blue": "blue.png", "broken": "broken.png"},
      "symbols": [
        {"class": "Crate", "bounds": [0, 0, 200, 120]},
        {"class": "Button", "bounds": [0, 0, 200, 80], "kind": "button", "caption": "Play"},
        {"class": "Backdrop", "bounds": [0, 0, 1280, 720]},
        {"class": "Shield", "bounds": [0, 0, 1280, 720], "kind": "shield"},
        {"class": "Slot", "bounds": [0, 0, 100, 100], "kind": "cell"},
        {"class": "Leave", "bounds": [0, 0, 200, 80], "kind": "leave", "caption": "Home"},
        {"class": "Lamp", "bounds": [-50, -50, 100, 100]},
        {"class": "Hex", "bounds": [-50, -43, 100, 86], "kind": "item", "shape": "hexagon"},
        {"class": "Arrow", "bounds": [-10, -40, 20, 40], "kind": "pointer"},
        {"class": "Goal", "bounds": [0, 0, 100, 100], "kind": "goal"},
        {"class": "Picture", "image": "blue", "bounds": [0, 0, 100, 100]},
        {"class": "Torn", "image": "broken", "bounds": [0, 0, 100, 100]}]})",
                                  [png](const std::string& name)
                                      -> std::optional<std::vector<std::uint8_t>> {
                                    if (name == "blue.png") return png;
                                    // Three bytes are too few for a PNG signature, so "Torn" has
                                    // an image that is found but cannot be decoded as PNG. A name
                                    // other than these two gives no bytes.
                                    if (name == "broken.png")
                                      return std::vector<std::uint8_t>{1, 2, 3};
                                    return std::nullopt;
                                  });
  // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has one to
  // return. A failed load is reported with its error.
  EXPECT_TRUE(load) << load.error;
  return load.movie;
}

class WindowTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, and so before SetUp makes a window: SDL picks its
  // video driver from this variable when video starts. The 1 overwrites a value already in the
  // environment.
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("QUORLIN_WINDOWED", "1", 1);
  }
  void SetUp() override {
    classes->addMovie(fixtureMovie());
    window = std::make_unique<DesktopWindow>(
        *stage, WindowOptions{.width = 1280, .height = 720, .softwareRenderer = true});
  }
  MovieClipPtr add(const std::string& cls, double x, double y, const std::string& name = "") {
    // `cls` must name a symbol the class space holds, such as "Crate", since the result is taken
    // without a check.
    MovieClipPtr clip = classes->create(cls).value();
    clip->setPosition(x, y);
    clip->setName(name);
    stage->addChild(clip);
    return clip;
  }

  // The stage is built on the scheduler, so the scheduler must be declared first. Members are
  // destroyed in reverse, so the window goes before this fixture lets go of the stage.
  Scheduler scheduler;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(scheduler, 1280, 720);
  std::shared_ptr<ClassSpace> classes = std::make_shared<ClassSpace>();
  std::unique_ptr<DesktopWindow> window;
};

}  // namespace quorlin::testing
