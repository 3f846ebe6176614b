// The bare engine for the tests of one engine part: a Vgamecontainer with no shell and no level
// behind it, its stage clip made from a small movie of the test's own, and an empty record.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "level_engine/vgamecontainer.h"
#include "runtime/movie.h"

namespace quorlin::testing {

// `symbols` is the movie's symbol list; its symbol "Stage" becomes the stage clip `gameMc`.
template <class Engine = Vgamecontainer>
struct BareEngine {
  explicit BareEngine(std::string_view symbols) {
    MovieLoad load = loadMovieBytes(std::string(R"({"symbols": )") + std::string(symbols) + "}",
                                    [](const std::string&) { return std::nullopt; });
    EXPECT_TRUE(load) << load.error;
    movie = load.movie;
    level->gameMc = std::make_shared<MovieClip>();
    if (movie) level->gameMc->attachSymbol(movie, movie->symbol("Stage"));
    level->sharedobj.data = std::make_shared<Object>();
  }
  MovieClipPtr clip(std::string_view path) const { return level->stageClip(path); }
  Value recorded(std::string_view key) const { return level->sharedobj.data->get(key); }

  MoviePtr movie;
  std::shared_ptr<Engine> level = std::make_shared<Engine>();
};

}  // namespace quorlin::testing
