#include "platform/desktop/shapes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace quorlin::testing {
namespace {

// A rounded box under a matrix.
struct Case {
  const char* name;
  Matrix m;
  Rect r;
  double radius;
};

// A see-through rounded box over one opaque colour shows every pixel it fills blended once:
// a pixel filled twice (two pieces overlapping) comes out darker, one left out shows the ground
// inside the box. Upright, between pixels, turned, scaled, and with corners as round as the box
// allows, at the box's edges exactly where a piece meets another.
TEST(ShapesTest, RoundedBoxFillsEachPixelOfItsOutlineOnce) {
  const double c = std::cos(0.5), s = std::sin(0.5);
  const Case cases[] = {
      {"upright", Matrix{}, {20, 20, 200, 120}, 12},
      {"between pixels", Matrix{1, 0, 0, 1, 0.37, 0.61}, {20.5, 20.25, 199.5, 119.75}, 9.5},
      {"turned", Matrix{c, s, -s, c, 150, 10}, {0, 0, 180, 90}, 14},
      {"scaled", Matrix{1.37, 0, 0, 0.83, 3.2, 5.9}, {10, 10, 160, 150}, 20},
      {"round as a pill", Matrix{}, {30, 40, 150, 60}, 30},
      {"radius past half the box", Matrix{}, {30, 40, 150, 60}, 80},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 320, 220, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    drawRoundedRect(renderer, t.m, t.r, t.radius, SDL_Color{250, 200, 100, 128}, 1);
    SDL_RenderPresent(renderer);
    // The pixel at the box's middle is the colour blended once.
    Point mid = t.m.apply({t.r.x + t.r.width / 2, t.r.y + t.r.height / 2});
    auto at = [&](int x, int y) {
      std::uint32_t px;
      std::memcpy(&px, static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch + 4 * x, 4);
      return px & 0xFFFFFF;
    };
    const std::uint32_t once = at(static_cast<int>(mid.x), static_cast<int>(mid.y));
    const std::uint32_t ground = 0x282828;
    ASSERT_NE(once, ground);
    // Every pixel is the ground or the colour blended once; the box's pixels inside its outline
    // (a pixel's width in from its edges) are all filled.
    const Matrix back = t.m.inverted();
    const double inner = std::max(0.0, std::min({t.radius, t.r.width / 2, t.r.height / 2}));
    int others = 0, holes = 0;
    for (int y = 0; y < picture->h; ++y)
      for (int x = 0; x < picture->w; ++x) {
        const std::uint32_t px = at(x, y);
        if (px != ground && px != once) ++others;
        Point p = back.apply({x + 0.5, y + 0.5});
        // Inside the outline by more than two pixels: clear of any corner's edge too.
        const double margin = 2.5 / std::min(std::fabs(t.m.a) + std::fabs(t.m.c), std::fabs(t.m.b) + std::fabs(t.m.d));
        const double cx = std::clamp(p.x, t.r.x + inner, t.r.right() - inner);
        const double cy = std::clamp(p.y, t.r.y + inner, t.r.bottom() - inner);
        const bool deepInside = p.x > t.r.x + margin && p.x < t.r.right() - margin &&
                                p.y > t.r.y + margin && p.y < t.r.bottom() - margin &&
                                std::hypot(p.x - cx, p.y - cy) < inner - margin - 0.5;
        if (deepInside && px != once) ++holes;
      }
    EXPECT_EQ(others, 0) << "pixels filled twice";
    EXPECT_EQ(holes, 0) << "pixels left out";
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
  }
}

// Written straight (an opaque box onto the frame, a see-through one into a look's texture), the
// pieces of a rounded box that fill a rectangle's pixels are filled as rectangles: the very
// pixels the triangles give, at whole pixels and between them, at the edges of the picture and
// beyond them, for boxes thinner than their corners, and for turned boxes (drawn as triangles).
TEST(ShapesTest, RoundedBoxPiecesFilledAsRectanglesGiveTheTrianglesPixels) {
  const double c = std::cos(0.3), s = std::sin(0.3);
  const Case cases[] = {
      {"whole pixels", Matrix{}, {20, 20, 200, 120}, 12},
      {"between pixels", Matrix{1, 0, 0, 1, 0.37, 0.61}, {20.5, 20.25, 199.5, 119.75}, 9.5},
      {"just under a pixel", Matrix{1, 0, 0, 1, 0.9999, 0.0001}, {10, 10, 120.9999, 60.0001}, 10},
      {"scaled", Matrix{1.37, 0, 0, 0.83, 3.2, 5.9}, {10, 10, 160, 150}, 20},
      {"thin as its corners", Matrix{}, {30.5, 40.5, 150, 20.25}, 10},
      {"one pixel high", Matrix{}, {30, 40.5, 150, 1}, 3},
      {"past the picture's edges", Matrix{1, 0, 0, 1, -30.3, -12.7}, {0, 0, 360, 250}, 16},
      {"turned", Matrix{c, s, -s, c, 150, 10}, {0, 0, 180, 90}, 14},
  };
  struct Mode {
    const char* name;
    SDL_Color color;
    SDL_BlendMode blend;
  };
  const Mode modes[] = {{"opaque onto the frame", {250, 200, 100, 255}, SDL_BLENDMODE_BLEND},
                        {"see-through, written straight", {6, 8, 14, 170}, SDL_BLENDMODE_NONE}};
  auto draw = [](const Case& t, const Mode& mode, bool rectangles) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 320, 220, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(picture);
    SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, mode.blend);
    fillRectanglePieces(rectangles);
    drawRoundedRect(renderer, t.m, t.r, t.radius, mode.color, 1);
    fillRectanglePieces(true);
    SDL_RenderPresent(renderer);
    std::string pixels(static_cast<const char*>(picture->pixels),
                       static_cast<std::size_t>(picture->pitch) * static_cast<std::size_t>(picture->h));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(picture);
    return pixels;
  };
  for (const Mode& mode : modes)
    for (const Case& t : cases) {
      SCOPED_TRACE(std::string(mode.name) + ", " + t.name);
      const std::string triangles = draw(t, mode, false);
      EXPECT_NE(triangles, draw(Case{t.name, t.m, {0, 0, 0, 0}, 0}, mode, false)) << "draws something";
      EXPECT_TRUE(draw(t, mode, true) == triangles);
    }
}

}  // namespace
}  // namespace quorlin::testing
