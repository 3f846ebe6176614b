#include "platform/desktop/software_picture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <cstring>
#include <string>

namespace quorlin::testing {
namespace {

// A picture and SDL's software renderer on it; a second picture of the same pixels for the
// quad drawn straight.
struct Pictures {
  static constexpr int kW = 320, kH = 200;
  SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
  std::uint32_t seed = 12345;

  ~Pictures() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(sdl);
    SDL_FreeSurface(own);
  }
  std::uint32_t next() { return (seed = seed * 1103515245u + 12345u) >> 8; }
  // Texels of every kind a text run has: clear, solid and edge pixels of any alpha.
  SDL_Surface* texture(int w, int h) {
    SDL_Surface* t = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t a = next() & 0xFF;
        a = a < 100 ? 0 : a > 200 ? 255 : a;
        std::uint32_t px = a << 24 | (next() & 0xFFFFFF);
        std::memcpy(static_cast<std::uint8_t*>(t->pixels) + y * t->pitch + 4 * x, &px, 4);
      }
    return t;
  }
  // What lies under: mostly opaque pixels, some see-through ones.
  void ground() {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        std::uint32_t px = (next() % 4 ? 0xFF000000u : (next() & 0xFF) << 24) | (next() & 0xFFFFFF);
        std::memcpy(static_cast<std::uint8_t*>(sdl->pixels) + y * sdl->pitch + 4 * x, &px, 4);
      }
    for (int y = 0; y < kH; ++y)
      std::memcpy(static_cast<std::uint8_t*>(own->pixels) + y * own->pitch,
                  static_cast<std::uint8_t*>(sdl->pixels) + y * sdl->pitch, kW * 4);
  }
  int differing() const {
    int n = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        n += std::memcmp(static_cast<std::uint8_t*>(sdl->pixels) + y * sdl->pitch + 4 * x,
                         static_cast<std::uint8_t*>(own->pixels) + y * own->pitch + 4 * x, 4) != 0;
    return n;
  }
};

// The quad as the renderer's drawQuad() hands it to SDL: four corners, two triangles.
void drawWithSdl(SDL_Renderer* renderer, SDL_Texture* texture, const Matrix& m, const Rect& r,
                 SDL_Color c) {
  auto v = [&](double x, double y, float u, float w) {
    Point p = m.apply({x, y});
    return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {u, w}};
  };
  std::array<SDL_Vertex, 4> corners{v(r.left(), r.top(), 0, 0), v(r.right(), r.top(), 1, 0),
                                    v(r.left(), r.bottom(), 0, 1), v(r.right(), r.bottom(), 1, 1)};
  static constexpr std::array<int, 6> idx{0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(renderer, texture, corners.data(), 4, idx.data(), 6);
  SDL_RenderFlush(renderer);
}

// Pixel for pixel what SDL draws: at whole and between pixels, stretched and shrunk (the run's
// box is a little off its texture's size), tinted, faded, cut by a clip, reaching past every
// edge, and one pixel wide.
TEST(SoftwarePicture, GiveThePixelsOfSdlsSoftwareRenderer) {
  struct Case {
    const char* name;
    int tw, th;
    Matrix m;
    Rect r;
    SDL_Color color;
    bool clipped;
    SDL_Rect clip;
  };
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  const Case cases[] = {
      {"whole pixels, white", 60, 20, {1, 0, 0, 1, 10, 10}, {0, 0, 60, 20}, kWhite, false, {}},
      {"between pixels, tinted", 61, 21, {1, 0, 0, 1, 0, 0}, {20.27, 31.5, 61.46, 21.06}, {184, 196, 221, 255}, false, {}},
      {"shrunk a row", 232, 75, {1, 0, 0, 1, 0, 0}, {40.84, 98, 232.32, 74.88}, kWhite, false, {}},
      {"scaled window", 90, 24, {0.78125, 0, 0, 0.843, 3.1, 7.7}, {100, 50, 90.3, 23.4}, {20, 22, 30, 255}, false, {}},
      {"faded", 50, 18, {1, 0, 0, 1, 0, 0}, {70.5, 80.25, 50, 18}, {255, 255, 255, 128}, false, {}},
      {"tinted and faded", 50, 18, {1, 0, 0, 1, 0, 0}, {70.5, 80.25, 50, 18}, {240, 192, 90, 36}, false, {}},
      {"cut by a clip", 120, 40, {1, 0, 0, 1, 0, 0}, {100.4, 60.6, 120.7, 40.2}, {200, 100, 50, 255}, true, {130, 70, 40, 20}},
      {"clip beside it", 40, 20, {1, 0, 0, 1, 0, 0}, {10, 10, 40, 20}, kWhite, true, {100, 100, 30, 30}},
      {"past the left and top", 80, 30, {1, 0, 0, 1, 0, 0}, {-30.7, -12.2, 80.5, 30.1}, kWhite, false, {}},
      {"past the right and bottom", 80, 30, {1, 0, 0, 1, 0, 0}, {280.3, 185.6, 80, 30}, {90, 200, 120, 255}, false, {}},
      {"one pixel wide", 1, 12, {1, 0, 0, 1, 0, 0}, {5.5, 5.5, 1, 12}, kWhite, false, {}},
      {"less than a pixel", 3, 3, {1, 0, 0, 1, 0, 0}, {9.2, 9.2, 0.5, 0.5}, kWhite, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pictures p;
    SDL_Surface* texels = p.texture(c.tw, c.th);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(p.renderer, texels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    p.ground();
    SDL_Rect clip{0, 0, Pictures::kW, Pictures::kH};
    if (c.clipped) {
      SDL_RenderSetClipRect(p.renderer, &c.clip);
      SDL_IntersectRect(&c.clip, &clip, &clip);
    }
    drawWithSdl(p.renderer, texture, c.m, c.r, c.color);
    EXPECT_TRUE(drawTexturedQuad(p.own, clip, texels, c.m, c.r, c.color));
    EXPECT_EQ(p.differing(), 0);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(texels);
  }
}

// Opaque fills of rectangles given in floats, as drawQuad() hands them over: the pixels SDL
// fills, at whole and between pixels, thinner than a pixel, reaching past the edges, and cut by
// a clip or wholly outside it.
TEST(SoftwarePicture, FillsGiveThePixelsOfSdlsSoftwareRenderer) {
  struct Case {
    const char* name;
    SDL_FRect rect;
    bool clipped;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {"whole pixels", {10, 20, 100, 50}, false, {}},
      {"between pixels", {10.7f, 20.2f, 99.6f, 50.9f}, false, {}},
      {"thinner than a pixel", {40.5f, 30.25f, 0.4f, 0.6f}, false, {}},
      {"past the left and top", {-10.5f, -3.7f, 60.2f, 40.1f}, false, {}},
      {"past the right and bottom", {300.2f, 190.6f, 50, 30}, false, {}},
      {"the whole picture", {0, 0, 320, 200}, false, {}},
      {"cut by a clip", {10, 10, 200, 100}, true, {50, 40, 30, 20}},
      {"outside the clip", {10, 10, 20, 20}, true, {100, 100, 30, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pictures p;
    p.ground();
    SDL_Rect clip{0, 0, Pictures::kW, Pictures::kH};
    if (c.clipped) {
      SDL_RenderSetClipRect(p.renderer, &c.clip);
      SDL_IntersectRect(&c.clip, &clip, &clip);
    }
    SDL_SetRenderDrawBlendMode(p.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(p.renderer, 38, 50, 76, 255);
    SDL_RenderFillRectF(p.renderer, &c.rect);
    SDL_RenderFlush(p.renderer);
    fillPicture(p.own, clip, filledPixels(c.rect), 0xFF26324Cu);
    EXPECT_EQ(p.differing(), 0);
  }
}

// One colour blended over the picture gives the pixels the renderer gives blitting a texture of
// that colour, over ground of every value (runs of equal pixels among them): colours clear,
// nearly clear, half, nearly opaque and opaque, cut by a clip and reaching past the edges.
TEST(SoftwarePicture, ColourBlendsGiveThePixelsOfATextureOfThatColour) {
  struct Case {
    const char* name;
    Uint32 argb;
    SDL_Rect at;
    bool clipped;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {"clear", 0x00FF8040u, {0, 0, 320, 200}, false, {}},
      {"nearly clear", 0x01FF8040u, {0, 0, 320, 200}, false, {}},
      {"a shade", 0x8C0A0C12u, {0, 0, 320, 200}, false, {}},
      {"light", 0x7FF0E0D0u, {10, 20, 100, 50}, false, {}},
      {"nearly opaque", 0xFE123456u, {0, 0, 320, 200}, false, {}},
      {"opaque", 0xFF26324Cu, {0, 0, 320, 200}, false, {}},
      {"cut by a clip", 0x80FFFFFFu, {10, 10, 200, 100}, true, {50, 40, 30, 20}},
      {"past the edges", 0x40000000u, {-20, -10, 400, 300}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pictures p;
    p.ground();
    // Runs of one pixel repeated, as a flat room's fill gives.
    for (int y = 0; y < Pictures::kH; y += 3)
      for (int x = 1; x < Pictures::kW; ++x)
        std::memcpy(static_cast<std::uint8_t*>(p.sdl->pixels) + y * p.sdl->pitch + 4 * x,
                    static_cast<std::uint8_t*>(p.sdl->pixels) + y * p.sdl->pitch, 4);
    for (int y = 0; y < Pictures::kH; ++y)
      std::memcpy(static_cast<std::uint8_t*>(p.own->pixels) + y * p.own->pitch,
                  static_cast<std::uint8_t*>(p.sdl->pixels) + y * p.sdl->pitch, Pictures::kW * 4);
    SDL_Rect clip{0, 0, Pictures::kW, Pictures::kH};
    if (c.clipped) {
      SDL_RenderSetClipRect(p.renderer, &c.clip);
      SDL_IntersectRect(&c.clip, &clip, &clip);
    }
    SDL_Surface* colour = SDL_CreateRGBSurfaceWithFormat(0, c.at.w, c.at.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(colour, nullptr, c.argb);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(p.renderer, colour);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(p.renderer, texture, nullptr, &c.at);
    SDL_RenderFlush(p.renderer);
    blendPicture(p.own, clip, c.at, colourOver(c.argb));
    EXPECT_EQ(p.differing(), 0);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(colour);
  }
}

// The renderer's clip as the picture's drawing sees it, and no picture while the renderer
// draws into a texture.
TEST(SoftwarePicture, DrawsIntoThePictureOnlyWhileTheRendererDoes) {
  Pictures p;
  ASSERT_TRUE(drawingInto(p.renderer, p.sdl).has_value());
  EXPECT_EQ(drawingInto(p.renderer, p.sdl)->w, Pictures::kW);
  SDL_Rect clip{-20, 150, 100, 100};
  SDL_RenderSetClipRect(p.renderer, &clip);
  std::optional<SDL_Rect> cut = drawingInto(p.renderer, p.sdl);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->x, 0);
  EXPECT_EQ(cut->y, 150);
  EXPECT_EQ(cut->w, 80);
  EXPECT_EQ(cut->h, 50);
  SDL_RenderSetClipRect(p.renderer, nullptr);
  EXPECT_FALSE(drawingInto(p.renderer, nullptr).has_value());
  SDL_Texture* texture = SDL_CreateTexture(p.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 10, 10);
  SDL_SetRenderTarget(p.renderer, texture);
  EXPECT_FALSE(drawingInto(p.renderer, p.sdl).has_value());
  SDL_SetRenderTarget(p.renderer, nullptr);
  SDL_DestroyTexture(texture);
}

// A turned or mirrored quad, or pixels of another format, are left to SDL, untouched.
TEST(SoftwarePicture, LeaveWhatTheyDoNotCoverToSdl) {
  Pictures p;
  SDL_Surface* texels = p.texture(20, 10);
  SDL_Surface* other = SDL_ConvertSurfaceFormat(texels, SDL_PIXELFORMAT_ABGR8888, 0);
  p.ground();
  const SDL_Rect all{0, 0, Pictures::kW, Pictures::kH};
  const Rect r{10, 10, 20, 10};
  EXPECT_FALSE(drawTexturedQuad(p.own, all, texels, {0.9, 0.4, -0.4, 0.9, 50, 50}, r, {255, 255, 255, 255}));
  EXPECT_FALSE(drawTexturedQuad(p.own, all, texels, {-1, 0, 0, 1, 100, 0}, r, {255, 255, 255, 255}));
  EXPECT_FALSE(drawTexturedQuad(p.own, all, other, {1, 0, 0, 1, 0, 0}, r, {255, 255, 255, 255}));
  EXPECT_EQ(p.differing(), 0);
  SDL_FreeSurface(other);
  SDL_FreeSurface(texels);
}

}  // namespace
}  // namespace quorlin::testing
