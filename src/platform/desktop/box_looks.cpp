#include "platform/desktop/box_looks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/desktop/kept_textures.h"
#include "platform/desktop/shapes.h"
#include "platform/desktop/software_picture.h"

namespace quorlin {

namespace {

void drawLayer(SDL_Renderer* renderer, const BoxLayer& layer, const Matrix& m, double alpha) {
  if (layer.ring > 0)
    drawRoundedRing(renderer, m, layer.rect, layer.radius, layer.ring, layer.color, alpha, layer.sides);
  else
    drawRoundedRect(renderer, m, layer.rect, layer.radius, layer.color, alpha, layer.sides);
}

// A plain rectangle is filled as quickly as a blit, and a see-through border band is blended
// one triangle at a time (some pixels twice): they stay drawn straight, in their place.
bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool drawnStraight(const BoxLayer& layer, double alpha) {
  if (layer.ring > 0) return shapeAlpha(layer.color, alpha) < 255;
  return layer.radius < 1 && layer.sides == 0;
}

// The whole window pixels lying, with a margin, within r under the upright m: the renderer cuts
// the shapes' corners to whole pixels and fills the pixels whose centres lie within, so pixels
// two in from the edge of what a shape spans are surely its own.
SDL_Rect pixelsWithin(const Matrix& m, const Rect& r) {
  constexpr double kMargin = 2;
  SDL_FRect f = uprightRect(m, r);
  const int x0 = static_cast<int>(std::ceil(f.x + kMargin)), y0 = static_cast<int>(std::ceil(f.y + kMargin));
  const int x1 = static_cast<int>(std::floor(f.x + f.w - kMargin));
  const int y1 = static_cast<int>(std::floor(f.y + f.h - kMargin));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect meet(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r{0, 0, 0, 0};
  return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{0, 0, 0, 0};
}

// The window pixels of `area` that the layers, drawn in order over one colour, leave all of one
// colour, found from their shapes: a filled rounded rectangle surely fills the rectangle between
// its corners' centres (drawRoundedRect() fills it as one piece); a border leaves untouched the
// rectangle its inner outline's corners stand on. Written over the others (overwrite), or
// opaque, a filled layer makes what it fills the middle; blended, it keeps the part of the
// middle it fills. Only upright looks of rounded rectangles; empty when there is none.
SDL_Rect evenMiddle(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
                    const SDL_Rect& area, bool overwrite) {
  if (m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return {0, 0, 0, 0};
  SDL_Rect middle = area;
  for (const BoxLayer& layer : layers) {
    if (layer.rect.isEmpty()) continue;
    if (layer.sides != 0) return {0, 0, 0, 0};
    const Rect& r = layer.rect;
    const double radius = std::max(0.0, std::min({layer.radius, r.width / 2, r.height / 2}));
    if (layer.ring > 0) {
      middle = meet(middle, pixelsWithin(m, inset(r, std::max(radius, layer.ring))));
    } else {
      SDL_Rect filled = pixelsWithin(m, layer.radius < 1 ? r : inset(r, radius));
      middle = overwrite || shapeAlpha(layer.color, alpha) == 255 ? meet(filled, area) : meet(middle, filled);
    }
  }
  return middle;
}

Rect windowBounds(const std::vector<BoxLayer>& layers, const Matrix& m) {
  Rect r;
  for (const BoxLayer& layer : layers)
    if (!layer.rect.isEmpty()) r = r.united(m.transformBounds(layer.rect));
  return r;
}
}  // namespace

void BoxLooks::release(Look& look) {
  for (const Piece& p : look.pieces)
    if (p.texture) SDL_DestroyTexture(p.texture);
  look.pieces.clear();
}

BoxLooks::~BoxLooks() {
  for (auto& [key, look] : looks_) release(look);
  if (probe_) SDL_DestroyTexture(probe_);
}

void BoxLooks::drawStraight(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha) {
  for (const BoxLayer& layer : layers) drawLayer(renderer_, layer, m, alpha);
}

void BoxLooks::use(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
                   const Ground* ground, bool draw) {
  Rect bounds = windowBounds(layers, m);
  const bool upright = enabled_ && !bounds.isEmpty() && bounds.x >= 0 &&
                       bounds.y >= 0;
  const bool straight = std::all_of(layers.begin(), layers.end(),
                                    [alpha](const BoxLayer& l) { return drawnStraight(l, alpha); });
  // A plain rectangle is filled as it is, on any ground.
  const bool plain = std::all_of(layers.begin(), layers.end(),
                                 [](const BoxLayer& l) { return l.ring <= 0 && l.radius < 1 && l.sides == 0; });
  if (!upright || (straight && (!ground || plain))) {
    if (draw) drawStraight(layers, m, alpha);
    return;
  }
  // The look in window pixels from its origin: the same key, the same pixels.
  int ox = static_cast<int>(std::floor(bounds.x)), oy = static_cast<int>(std::floor(bounds.y));
  std::vector<double> key{m.a, m.b, m.c, m.d, m.tx - ox, m.ty - oy};
  for (const BoxLayer& layer : layers)
    key.insert(key.end(), {layer.rect.x, layer.rect.y,
                           layer.rect.width, layer.rect.height, layer.radius, layer.ring,
                           double(layer.sides), double(layer.color.r), double(layer.color.g), double(layer.color.b),
                           double(shapeAlpha(layer.color, alpha))});
  // The layers' corners lie within the bounds and are cut to whole pixels there, so they reach
  // no pixel beyond these.
  const SDL_Rect reach{ox, oy, static_cast<int>(std::ceil(bounds.right())) - ox,
                       static_cast<int>(std::ceil(bounds.bottom())) - oy};
  if (ground && !plain && holds(ground->area, reach)) {
    key.push_back(double(ground->argb));  // a longer key than any look's without ground
    auto it = looks_.find(key);
    if (it == looks_.end()) {
      it = looks_.emplace(key, makeOnGround(layers, m, alpha, reach, ground->argb)).first;
      ++made_;
    }
    drawn(it->second);
    if (!it->second.pieces.empty()) {
      if (draw)
        for (const Piece& p : it->second.pieces) blit(p, ox + p.x, oy + p.y);
      return;
    }
    key.pop_back();
  }
  if (straight) {
    if (draw) drawStraight(layers, m, alpha);
    return;
  }
  auto it = looks_.find(key);
  if (it == looks_.end()) {
    Look look = make(layers, m, alpha, ox, oy);
    ++made_;
    if (look.pieces.empty()) {
      if (draw) drawStraight(layers, m, alpha);
      return;
    }
    it = looks_.emplace(std::move(key), std::move(look)).first;
  }
  drawn(it->second);
  if (!draw) return;
  for (const Piece& p : it->second.pieces) {
    if (p.texture || p.layer == kFill)
      blit(p, ox + p.x, oy + p.y);
    else
      drawLayer(renderer_, layers[p.layer], m, alpha);
  }
}

void BoxLooks::blit(const Piece& p, int x, int y) {
  const SDL_Rect& mid = p.middle;
  if (p.tileW > 0) {
    if (std::optional<SDL_Rect> clip = drawingInto(renderer_, picture_)) {
      blendPicture(picture_, *clip, {x, y, p.w, p.h}, *p.over);
      return;
    }
    for (int ty = 0; ty < p.h; ty += p.tileH)
      for (int tx = 0; tx < p.w; tx += p.tileW) {
        const SDL_Rect part{0, 0, std::min(p.tileW, p.w - tx), std::min(p.tileH, p.h - ty)};
        const SDL_Rect at{x + tx, y + ty, part.w, part.h};
        SDL_RenderCopy(renderer_, p.texture, &part, &at);
      }
    return;
  }
  if (!p.texture) {
    fillSolid({x + mid.x, y + mid.y, mid.w, mid.h}, p.middleColor);
    return;
  }
  if (mid.w <= 0) {
    SDL_Rect at{x, y, p.w, p.h};
    SDL_RenderCopy(renderer_, p.texture, nullptr, &at);
    return;
  }
  // The bands above, below, left and right of the middle, then the middle filled.
  const SDL_Rect bands[4] = {{0, 0, p.w, mid.y},
                             {0, mid.y + mid.h, p.w, p.h - mid.y - mid.h},
                             {0, mid.y, mid.x, mid.h},
                             {mid.x + mid.w, mid.y, p.w - mid.x - mid.w, mid.h}};
  for (const SDL_Rect& band : bands) {
    if (band.w <= 0 || band.h <= 0) continue;
    SDL_Rect at{x + band.x, y + band.y, band.w, band.h};
    SDL_RenderCopy(renderer_, p.texture, &band, &at);
  }
  fillSolid({x + mid.x, y + mid.y, mid.w, mid.h}, p.middleColor);
}

void BoxLooks::fillSolid(const SDL_Rect& at, SDL_Color c) {
  if (std::optional<SDL_Rect> clip = drawingInto(renderer_, picture_)) {
    fillPicture(picture_, *clip, at, Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b);
    return;
  }
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer_, &mode);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &at);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
}

SDL_Texture* BoxLooks::drawInto(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
                                const SDL_Rect& area, SDL_Color clear, SDL_BlendMode mode,
                                SDL_Texture* into) {
  SDL_Texture* t = into ? into
                        : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, area.w, area.h);
  if (!t || SDL_SetRenderTarget(renderer_, t) != 0) {
    if (t && !into) SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  // The shapes keep the window's matrix and the texture is moved under them by the viewport:
  // the renderer then cuts their corners to whole pixels exactly as it does on the frame, and
  // draws only what falls on the texture.
  const SDL_Rect viewport{-area.x, -area.y, area.x + area.w, area.y + area.h};
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  for (const BoxLayer& layer : layers) drawLayer(renderer_, layer, m, alpha);
  SDL_RenderSetViewport(renderer_, nullptr);
  return t;
}

std::optional<SDL_Color> BoxLooks::pixelOf(const std::vector<BoxLayer>& layers, const Matrix& m,
                                           double alpha, int x, int y, SDL_Color clear,
                                           SDL_BlendMode mode) {
  if (!probe_)
    probe_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1);
  Uint32 px = 0;
  const SDL_Rect one{0, 0, 1, 1};
  if (!probe_ || !drawInto(layers, m, alpha, {x, y, 1, 1}, clear, mode, probe_) ||
      SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0)
    return std::nullopt;
  return SDL_Color{Uint8(px >> 16), Uint8(px >> 8), Uint8(px), Uint8(px >> 24)};
}

bool BoxLooks::makeBanded(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
                          const SDL_Rect& area, SDL_Color clear, SDL_BlendMode mode, bool copied,
                          int ox, int oy, std::vector<Piece>& into) {
  // Worth it only for a large look (below some 300 by 170 pixels one texture of the whole is
  // made faster than the bands) whose middle is most of it.
  constexpr long kLeastBanded = 50'000;
  const long pixels = long(area.w) * area.h;
  if (pixels < kLeastBanded) return false;
  const SDL_Rect mid = evenMiddle(layers, m, alpha, area, mode == SDL_BLENDMODE_NONE);
  if (2 * long(mid.w) * mid.h < pixels) return false;
  // The middle's colour, drawn at its centre and at two corners: the three agree unless the
  // shapes were read wrong. Blitted over the frame rather than copied, it is filled only when
  // opaque.
  std::optional<SDL_Color> colour = pixelOf(layers, m, alpha, mid.x + mid.w / 2, mid.y + mid.h / 2, clear, mode);
  auto same = [&](int x, int y) {
    std::optional<SDL_Color> c = pixelOf(layers, m, alpha, x, y, clear, mode);
    return c && colour && c->r == colour->r && c->g == colour->g && c->b == colour->b && c->a == colour->a;
  };
  if (!colour || !same(mid.x, mid.y) || !same(mid.x + mid.w - 1, mid.y + mid.h - 1)) return false;
  const int right = area.x + area.w, bottom = area.y + area.h;
  const SDL_Rect bands[4] = {{area.x, area.y, area.w, mid.y - area.y},
                             {area.x, mid.y + mid.h, area.w, bottom - mid.y - mid.h},
                             {area.x, mid.y, mid.x - area.x, mid.h},
                             {mid.x + mid.w, mid.y, right - mid.x - mid.w, mid.h}};
  std::vector<Piece> pieces;
  for (const SDL_Rect& band : bands) {
    if (band.w <= 0 || band.h <= 0) continue;
    SDL_Texture* t = drawInto(layers, m, alpha, band, clear, mode);
    if (!t) {
      for (const Piece& p : pieces) SDL_DestroyTexture(p.texture);
      return false;
    }
    SDL_SetTextureBlendMode(t, copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    Piece piece{t, 0, band.x - ox, band.y - oy, band.w, band.h};
    piece.copied = copied;
    pieces.push_back(piece);
  }
  Piece fill{nullptr, kFill, mid.x - ox, mid.y - oy, mid.w, mid.h};
  fill.middle = {0, 0, mid.w, mid.h};
  fill.middleColor = *colour;
  if (!copied && colour->a != 255) {
    // Blended over the frame: blitted from a tile of the very pixels a texture of the whole
    // would hold there.
    constexpr int kTile = 128;
    fill.tileW = std::min(kTile, mid.w);
    fill.tileH = std::min(kTile, mid.h);
    fill.texture = drawInto({}, m, alpha, {0, 0, fill.tileW, fill.tileH}, *colour, SDL_BLENDMODE_NONE);
    if (!fill.texture) {
      for (const Piece& p : pieces) SDL_DestroyTexture(p.texture);
      return false;
    }
    SDL_SetTextureBlendMode(fill.texture, SDL_BLENDMODE_BLEND);
    fill.over = std::make_shared<const ColourOver>(colourOver(
        Uint32(colour->a) << 24 | Uint32(colour->r) << 16 | Uint32(colour->g) << 8 | colour->b));
    fill.layer = 0;
    fill.middle = {0, 0, 0, 0};
  }
  pieces.push_back(fill);
  into.insert(into.end(), pieces.begin(), pieces.end());
  return true;
}

// The widest run of pixels of one colour through the middle row of the texture the renderer
// draws into (opaque ones, unless the texture is copied), grown up and down while whole rows
// of it keep that colour.
void BoxLooks::findMiddle(Piece& p) {
  std::vector<Uint32> px(static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), p.w * 4) != 0) return;
  auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * p.w + x]; };
  int cx = p.w / 2, cy = p.h / 2;
  Uint32 c = at(cx, cy);
  if (!p.copied && c >> 24 != 255) return;
  int x0 = cx, x1 = cx + 1;
  while (x0 > 0 && at(x0 - 1, cy) == c) --x0;
  while (x1 < p.w && at(x1, cy) == c) ++x1;
  auto rowIs = [&](int y) {
    for (int x = x0; x < x1; ++x)
      if (at(x, y) != c) return false;
    return true;
  };
  int y0 = cy, y1 = cy + 1;
  while (y0 > 0 && rowIs(y0 - 1)) --y0;
  while (y1 < p.h && rowIs(y1)) ++y1;
  p.middle = {x0, y0, x1 - x0, y1 - y0};
  p.middleColor = {Uint8(c >> 16), Uint8(c >> 8), Uint8(c), Uint8(c >> 24)};
}

BoxLooks::Look BoxLooks::make(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
                              int ox, int oy) {
  Look look{{}, frame_};
  // Back on a texture target, the renderer forgets its clip: it is set again after.
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{0, 0, 0, 0};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer_, &mode);
  std::size_t i = 0;
  while (i < layers.size()) {
    if (drawnStraight(layers[i], alpha)) {
      look.pieces.push_back({nullptr, i++, 0, 0, 0, 0});
      continue;
    }
    // The group: a layer and the opaque ones over it, each written over the others as it is.
    std::size_t end = i + 1;
    while (end < layers.size() && !drawnStraight(layers[end], alpha) &&
           shapeAlpha(layers[end].color, alpha) == 255)
      ++end;
    std::vector<BoxLayer> group(layers.begin() + static_cast<std::ptrdiff_t>(i),
                                layers.begin() + static_cast<std::ptrdiff_t>(end));
    i = end;
    Rect r = windowBounds(group, m);
    if (r.isEmpty()) continue;
    int gx = static_cast<int>(std::floor(r.x)), gy = static_cast<int>(std::floor(r.y));
    const SDL_Rect area{gx, gy, static_cast<int>(std::ceil(r.right())) - gx + 1,
                        static_cast<int>(std::ceil(r.bottom())) - gy + 1};
    constexpr SDL_Color kClear{0, 0, 0, 0};
    if (makeBanded(group, m, alpha, area, kClear, SDL_BLENDMODE_NONE, false, ox, oy, look.pieces))
      continue;
    SDL_Texture* t = drawInto(group, m, alpha, area, kClear, SDL_BLENDMODE_NONE);
    if (!t) {
      release(look);
      break;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Piece piece{t, 0, gx - ox, gy - oy, area.w, area.h};
    // A see-through layer alone has no opaque middle: its pixels are not read back (for a
    // shade over the whole window, that is megabytes).
    if (group.size() > 1 || shapeAlpha(group.front().color, alpha) == 255) findMiddle(piece);
    look.pieces.push_back(piece);
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return look;
}

BoxLooks::Look BoxLooks::makeOnGround(const std::vector<BoxLayer>& layers, const Matrix& m,
                                      double alpha, const SDL_Rect& at, Uint32 argb) {
  Look look{{}, frame_};
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{0, 0, 0, 0};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer_, &mode);
  // The ground, then each layer blended over it as onto the frame.
  const SDL_Color ground{Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
  if (!makeBanded(layers, m, alpha, at, ground, SDL_BLENDMODE_BLEND, true, at.x, at.y, look.pieces)) {
    if (SDL_Texture* t = drawInto(layers, m, alpha, at, ground, SDL_BLENDMODE_BLEND)) {
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
      Piece piece{t, 0, 0, 0, at.w, at.h};
      piece.copied = true;
      findMiddle(piece);
      look.pieces.push_back(piece);
    }
  }
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return look;
}

std::size_t BoxLooks::keptPixels() const {
  std::size_t pixels = 0;
  for (const auto& [key, look] : looks_) pixels += pixelsOf(look) - 1;
  return pixels;
}

std::size_t BoxLooks::pixelsOf(const Look& look) {
  std::size_t pixels = 1;  // a look of no texture costs its entry
  for (const Piece& p : look.pieces)
    if (p.texture)
      pixels += p.tileW > 0 ? static_cast<std::size_t>(p.tileW) * static_cast<std::size_t>(p.tileH)
                            : static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h);
  return pixels;
}

void BoxLooks::drawn(Look& look) const {
  if (look.lastUsed != frame_) ++look.framesDrawn;
  look.lastUsed = frame_;
}

void BoxLooks::endFrame() {
  ++frame_;
  dropOverBudget(looks_, frame_, kKeptPixels, pixelsOf, release, [](const Look& a, const Look& b) {
    if ((a.framesDrawn > 1) != (b.framesDrawn > 1)) return a.framesDrawn == 1;
    return a.lastUsed < b.lastUsed;
  });
}

}  // namespace quorlin
