// Writes a picture of the game as a PNG file, quickly: a screenshot of the window is taken in
// every playthrough, many times, so it is encoded for speed rather than size. The pixels are
// written as 8-bit RGB (the window has no see-through pixels), each row with the "Sub" filter,
// which turns the placeholder look's runs of one colour into zeros, compressed by zlib's
// run-length strategy at its fastest level. Any PNG reader opens it.
#pragma once

#include <SDL.h>

#include <string>

namespace quorlin {

// Writes the picture (any pixel format SDL can convert from) to path, through a temporary file
// and a rename, so a reader never sees half a picture. "" or what went wrong.
std::string writePng(SDL_Surface* picture, const std::string& path);

}  // namespace quorlin
