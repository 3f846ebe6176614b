#include "platform/desktop/software_picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace quorlin {

namespace {

// Positions in half pixels, as SDL's triangle filler keeps them.
struct Fixed {
  int x, y;
};

int cross(const Fixed& a, const Fixed& b, int cx, int cy) {
  return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// The top-left rule: a pixel centre on this edge belongs to the triangle.
bool topLeft(const Fixed& a, const Fixed& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Floor of a / b for b > 0.
int floorDiv(std::int64_t a, std::int64_t b) {
  return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

// Narrows [from, to) to the columns x where value + step * x >= 0.
void keepNonNegative(int& from, int& to, std::int64_t value, std::int64_t step) {
  if (step == 0) {
    if (value < 0) to = from;
    return;
  }
  if (step > 0) {
    from = std::max<std::int64_t>(from, -floorDiv(value, step));  // ceil(-value / step)
  } else {
    to = static_cast<int>(std::min<std::int64_t>(to, floorDiv(value, -step) + 1));
  }
}

// A texture position per column or per row: numerator base + step * i, over area.
void positions(std::vector<int>& out, int count, std::int64_t base, std::int64_t step, int area) {
  out.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)] = static_cast<int>((base + step * i) / area);
}

struct Tint {
  Uint32 r, g, b, a;
  bool color, alpha;  // whether the colour and the alpha modulate
};

// One texel blended over one pixel, as SDL's blitters do with /255 arithmetic.
inline Uint32 blend(Uint32 texel, Uint32 pixel, const Tint& t) {
  Uint32 sr = (texel >> 16) & 0xFF, sg = (texel >> 8) & 0xFF, sb = texel & 0xFF, sa = texel >> 24;
  if (t.color) {
    sr = sr * t.r / 255;
    sg = sg * t.g / 255;
    sb = sb * t.b / 255;
  }
  if (t.alpha) sa = sa * t.a / 255;
  if (sa == 255) return 0xFF000000u | sr << 16 | sg << 8 | sb;  // covers the pixel whole
  if (sa < 255) {
    sr = sr * sa / 255;
    sg = sg * sa / 255;
    sb = sb * sa / 255;
  }
  Uint32 dr = (pixel >> 16) & 0xFF, dg = (pixel >> 8) & 0xFF, db = pixel & 0xFF, da = pixel >> 24;
  dr = sr + (255 - sa) * dr / 255;
  dg = sg + (255 - sa) * dg / 255;
  db = sb + (255 - sa) * db / 255;
  da = sa + (255 - sa) * da / 255;
  return da << 24 | dr << 16 | dg << 8 | db;
}

// One triangle, d the corners (half pixels) and s their texels, as SDL_SW_BlitTriangle fills it.
void triangle(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* texture,
              std::array<Fixed, 3> d, std::array<Fixed, 3> s, const Tint& tint) {
  int area = cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;
  int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
  // The texels reach up to the largest included: the largest is taken one in.
  int sMaxX = std::max({s[0].x, s[1].x, s[2].x}), sMinX = std::min({s[0].x, s[1].x, s[2].x});
  int sMaxY = std::max({s[0].y, s[1].y, s[2].y}), sMinY = std::min({s[0].y, s[1].y, s[2].y});
  for (Fixed& p : s) {
    if (sMaxX > sMinX && p.x == sMaxX) --p.x;
    if (sMaxY > sMinY && p.y == sMaxY) --p.y;
  }
  const SDL_Rect whole{0, 0, target->w, target->h};
  if (!SDL_IntersectRect(&box, &whole, &box) || !SDL_IntersectRect(&box, &clip, &box)) return;
  const bool clockwise = area > 0;
  area = std::abs(area);
  int stepX0 = (d[1].y - d[2].y) * 2, stepX1 = (d[2].y - d[0].y) * 2, stepX2 = (d[0].y - d[1].y) * 2;
  int stepY0 = (d[2].x - d[1].x) * 2, stepY1 = (d[0].x - d[2].x) * 2, stepY2 = (d[1].x - d[0].x) * 2;
  const int px = box.x * 2 + 1, py = box.y * 2 + 1;
  int row0 = cross(d[1], d[2], px, py), row1 = cross(d[2], d[0], px, py), row2 = cross(d[0], d[1], px, py);
  if (!clockwise) {
    for (int* v : {&stepX0, &stepX1, &stepX2, &stepY0, &stepY1, &stepY2, &row0, &row1, &row2}) *v = -*v;
  }
  const int bias0 = topLeft(d[1], d[2], clockwise) ? 0 : -1;
  const int bias1 = topLeft(d[2], d[0], clockwise) ? 0 : -1;
  const int bias2 = topLeft(d[0], d[1], clockwise) ? 0 : -1;
  const std::int64_t ux0 = s[0].x - s[2].x, ux1 = s[1].x - s[2].x;
  const std::int64_t uy0 = s[0].y - s[2].y, uy1 = s[1].y - s[2].y;
  // SDL keeps s2 * area in an int, wrapping as int arithmetic does.
  const std::int64_t baseX = static_cast<std::int32_t>(static_cast<std::uint32_t>(s[2].x) * static_cast<std::uint32_t>(area));
  const std::int64_t baseY = static_cast<std::int32_t>(static_cast<std::uint32_t>(s[2].y) * static_cast<std::uint32_t>(area));
  // The texel column of a pixel depends on its column alone when the texture lies upright over
  // the triangle; so does its row on the row. Both are worked out once, as SDL works them out.
  const bool upright = stepY0 * ux0 + stepY1 * ux1 == 0 && stepX0 * uy0 + stepX1 * uy1 == 0;
  if (!upright) return;  // not a quad drawQuad() hands over (the caller checks it is upright)
  thread_local std::vector<int> columns, rows;
  positions(columns, box.w, row0 * ux0 + row1 * ux1 + baseX, stepX0 * ux0 + stepX1 * ux1, area);
  positions(rows, box.h, row0 * uy0 + row1 * uy1 + baseY, stepY0 * uy0 + stepY1 * uy1, area);
  auto* base = static_cast<std::uint8_t*>(target->pixels) + box.y * target->pitch + box.x * 4;
  const auto* texels = static_cast<const std::uint8_t*>(texture->pixels);
  for (int y = 0; y < box.h; ++y) {
    auto* out = reinterpret_cast<Uint32*>(base + y * target->pitch);
    const int ty = rows[static_cast<std::size_t>(y)];
    const auto* line = reinterpret_cast<const Uint32*>(texels + std::clamp(ty, 0, texture->h - 1) * texture->pitch);
    // The columns of the row within the triangle: where each edge's w + bias is not negative.
    int from = 0, to = ty >= 0 && ty < texture->h ? box.w : 0;
    keepNonNegative(from, to, std::int64_t(row0) + bias0, stepX0);
    keepNonNegative(from, to, std::int64_t(row1) + bias1, stepX1);
    keepNonNegative(from, to, std::int64_t(row2) + bias2, stepX2);
    for (int x = from; x < to; ++x) {
      const int tx = columns[static_cast<std::size_t>(x)];
      if (tx < 0 || tx >= texture->w) continue;
      const Uint32 texel = line[tx];
      if ((texel >> 24) == 0) continue;  // blends to the pixel as it is
      out[x] = blend(texel, out[x], tint);
    }
    row0 += stepY0;
    row1 += stepY1;
    row2 += stepY2;
  }
}

}  // namespace

std::optional<SDL_Rect> drawingInto(SDL_Renderer* renderer, SDL_Surface* picture) {
  if (!picture || SDL_GetRenderTarget(renderer) || SDL_MUSTLOCK(picture) ||
      picture->format->format != SDL_PIXELFORMAT_ARGB8888)
    return std::nullopt;
  SDL_RenderFlush(renderer);
  SDL_Rect clip{0, 0, picture->w, picture->h};
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect cut;
    SDL_RenderGetClipRect(renderer, &cut);
    if (!SDL_IntersectRect(&cut, &clip, &clip)) clip = {0, 0, 0, 0};
  }
  return clip;
}

SDL_Rect filledPixels(const SDL_FRect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
          std::max(static_cast<int>(rect.h), 1)};
}

void fillPicture(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, Uint32 argb) {
  SDL_Rect r;
  if (!SDL_IntersectRect(&rect, &clip, &r)) return;
  const SDL_Rect whole{0, 0, target->w, target->h};
  if (!SDL_IntersectRect(&r, &whole, &r)) return;
  auto* row = static_cast<std::uint8_t*>(target->pixels) + r.y * target->pitch + r.x * 4;
  for (int y = 0; y < r.h; ++y, row += target->pitch) {
    // The C library's wide fill is the fastest fill of 32-bit values it has.
    static_assert(sizeof(wchar_t) == sizeof(Uint32));
    std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(argb), static_cast<std::size_t>(r.w));
  }
}

ColourOver colourOver(Uint32 argb) {
  // Every value at once: pixel i holds i in all four channels.
  SDL_Surface* colour = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* values = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  ColourOver over{};
  if (colour && values) {
    SDL_FillRect(colour, nullptr, argb);
    auto* v = static_cast<Uint32*>(values->pixels);
    for (Uint32 i = 0; i < 256; ++i) v[i] = i * 0x01010101u;
    SDL_SetSurfaceBlendMode(colour, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(colour, nullptr, values, nullptr);
    for (std::size_t i = 0; i < 256; ++i) {
      over.a[i] = static_cast<std::uint8_t>(v[i] >> 24);
      over.r[i] = static_cast<std::uint8_t>(v[i] >> 16);
      over.g[i] = static_cast<std::uint8_t>(v[i] >> 8);
      over.b[i] = static_cast<std::uint8_t>(v[i]);
    }
  }
  SDL_FreeSurface(colour);
  SDL_FreeSurface(values);
  return over;
}

void blendPicture(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& rect, const ColourOver& over) {
  SDL_Rect r;
  if (!SDL_IntersectRect(&rect, &clip, &r)) return;
  const SDL_Rect whole{0, 0, target->w, target->h};
  if (!SDL_IntersectRect(&r, &whole, &r)) return;
  auto* row = static_cast<std::uint8_t*>(target->pixels) + r.y * target->pitch + r.x * 4;
  auto blended = [&over](Uint32 p) {
    return Uint32(over.a[p >> 24]) << 24 | Uint32(over.r[(p >> 16) & 0xFF]) << 16 |
           Uint32(over.g[(p >> 8) & 0xFF]) << 8 | over.b[p & 0xFF];
  };
  for (int y = 0; y < r.h; ++y, row += target->pitch) {
    auto* out = reinterpret_cast<Uint32*>(row);
    Uint32 last = out[0], lastBlended = blended(last);
    for (int x = 0; x < r.w; ++x) {
      if (out[x] != last) {
        last = out[x];
        lastBlended = blended(last);
      }
      out[x] = lastBlended;
    }
  }
}

bool drawTexturedQuad(SDL_Surface* target, const SDL_Rect& clip, const SDL_Surface* texture,
                      const Matrix& m, const Rect& r, SDL_Color color) {
  if (!target || !texture || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0 ||
      target->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      texture->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target) ||
      SDL_MUSTLOCK(texture))
    return false;
  // The corners as drawQuad() hands them over (floats), cut to whole pixels as SDL cuts them.
  auto corner = [&m](double x, double y) {
    Point p = m.apply({x, y});
    return Fixed{static_cast<int>(static_cast<float>(p.x)) * 2, static_cast<int>(static_cast<float>(p.y)) * 2};
  };
  const Fixed topLeftCorner = corner(r.left(), r.top()), topRight = corner(r.right(), r.top());
  const Fixed bottomLeft = corner(r.left(), r.bottom()), bottomRight = corner(r.right(), r.bottom());
  const int w = texture->w, h = texture->h;
  const Tint tint{color.r, color.g, color.b, color.a, (color.r & color.g & color.b) != 255,
                  color.a != 255};
  // drawQuad's two triangles, in its order: corners 0 1 2, then 1 3 2.
  triangle(target, clip, texture, {topLeftCorner, topRight, bottomLeft}, {Fixed{0, 0}, Fixed{w, 0}, Fixed{0, h}}, tint);
  triangle(target, clip, texture, {topRight, bottomRight, bottomLeft}, {Fixed{w, 0}, Fixed{w, h}, Fixed{0, h}}, tint);
  return true;
}

}  // namespace quorlin
