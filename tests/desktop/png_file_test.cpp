#include "platform/desktop/png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace quorlin::testing {
namespace {

std::uint32_t pixel(const SDL_Surface* s, int x, int y) {
  std::uint32_t px;
  std::memcpy(&px, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + 4 * x, 4);
  return px;
}

// The written file opens in another PNG reader with every pixel as it was: runs of one colour,
// colours that step down (the filter's differences wrap below zero), an odd width, and a
// one-pixel picture; in the window's format (no alpha) and the offscreen one's.
TEST(PngFileTest, WrittenPicturesReadBackPixelForPixel) {
  const auto dir = std::filesystem::temp_directory_path() / ("quorlin-png-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  struct Case {
    int w, h;
    Uint32 format;
  };
  for (Case c : {Case{37, 21, SDL_PIXELFORMAT_ARGB8888}, Case{64, 3, SDL_PIXELFORMAT_RGB888},
                 Case{1, 1, SDL_PIXELFORMAT_ARGB8888}, Case{17, 9, SDL_PIXELFORMAT_RGB24}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + SDL_GetPixelFormatName(c.format));
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 0, c.format);
    ASSERT_NE(picture, nullptr);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        SDL_Rect at{x, y, 1, 1};
        // Half the row one colour, then colours stepping down.
        Uint8 r = x < c.w / 2 ? 200 : static_cast<Uint8>(255 - 37 * x);
        SDL_FillRect(picture, &at, SDL_MapRGB(picture->format, r, static_cast<Uint8>(y * 11), static_cast<Uint8>(x ^ y)));
      }
    const std::string path = (dir / "shot.png").string();
    ASSERT_EQ(writePng(picture, path), "");
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* wrote = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(read->w, c.w);
    ASSERT_EQ(read->h, c.h);
    int differing = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) differing += (pixel(read, x, y) | 0xFF000000u) != (pixel(wrote, x, y) | 0xFF000000u);
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(read);
    SDL_FreeSurface(wrote);
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(picture);
  }
  std::filesystem::remove_all(dir);
}

// A folder that cannot be written to: the failure is told, and no file is left behind.
TEST(PngFileTest, UnwritablePlaceIsToldAndLeavesNothing) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  const std::string path = "/nonexistent-folder-of-quorlin/shot.png";
  EXPECT_NE(writePng(picture, path), "");
  EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
  SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace quorlin::testing
