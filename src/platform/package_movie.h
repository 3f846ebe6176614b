// The movie a package carries: its entry `movie.json`, with the files it names read from the
// package's other entries. Packages carry data only: the movie's classes are its symbols.
#pragma once

#include "platform/package.h"
#include "runtime/movie.h"

namespace quorlin {

MovieLoad loadPackageMovie(const Package& package);

}  // namespace quorlin
