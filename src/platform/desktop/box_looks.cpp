#include "platform/desktop/box_looks.h"

#include <cmath>

#include "platform/desktop/shapes.h"

namespace quorlin {

namespace {
constexpr std::size_t kKeptLooks = 256;     // below this many looks nothing is dropped
constexpr std::uint64_t kKeptFrames = 24;   // a look unused this many frames may be dropped

void drawLayer(SDL_Renderer* renderer, const BoxLayer& layer, const Matrix& m, double alpha) {
  if (layer.ring > 0)
    drawRoundedRing(renderer, m, layer.rect, layer.radius, layer.ring, layer.color, alpha);
  else
    drawRoundedRect(renderer, m, layer.rect, layer.radius, layer.color, alpha);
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
}

void BoxLooks::drawStraight(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha) {
  for (const BoxLayer& layer : layers) drawLayer(renderer_, layer, m, alpha);
}

void BoxLooks::draw(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha) {
  Rect bounds = windowBounds(layers, m);
  bool keepable = enabled_ && m.b == 0 && m.c == 0 && !bounds.isEmpty() && bounds.x >= 0 &&
                  bounds.y >= 0;
  for (const BoxLayer& layer : layers)
    if (layer.ring <= 0 && layer.radius < 1 && shapeAlpha(layer.color, alpha) < 255)
      keepable = false;
  if (!keepable) {
    drawStraight(layers, m, alpha);
    return;
  }
  // The look in window pixels from its origin: the same key, the same pixels.
  int ox = static_cast<int>(std::floor(bounds.x)), oy = static_cast<int>(std::floor(bounds.y));
  std::vector<double> key{m.a, m.d};
  for (const BoxLayer& layer : layers)
    key.insert(key.end(), {m.a * layer.rect.x + m.tx - ox, m.d * layer.rect.y + m.ty - oy,
                           layer.rect.width, layer.rect.height, layer.radius, layer.ring,
                           double(layer.color.r), double(layer.color.g), double(layer.color.b),
                           double(shapeAlpha(layer.color, alpha))});
  auto it = looks_.find(key);
  if (it == looks_.end()) {
    Look look = make(layers, m, alpha, ox, oy);
    if (look.pieces.empty()) {
      drawStraight(layers, m, alpha);
      return;
    }
    it = looks_.emplace(std::move(key), std::move(look)).first;
  }
  it->second.lastUsed = frame_;
  for (const Piece& p : it->second.pieces) {
    if (!p.texture) {
      drawLayer(renderer_, layers[p.layer], m, alpha);
      continue;
    }
    SDL_Rect at{ox + p.x, oy + p.y, p.w, p.h};
    SDL_RenderCopy(renderer_, p.texture, nullptr, &at);
  }
}

BoxLooks::Look BoxLooks::make(const std::vector<BoxLayer>& layers, const Matrix& m, double alpha,
                              int ox, int oy) {
  Look look{{}, frame_};
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer_, &mode);
  auto seeThroughRing = [&](const BoxLayer& layer) {
    return layer.ring > 0 && shapeAlpha(layer.color, alpha) < 255;
  };
  std::size_t i = 0;
  while (i < layers.size()) {
    if (seeThroughRing(layers[i])) {
      look.pieces.push_back({nullptr, i++, 0, 0, 0, 0});
      continue;
    }
    // The group: a layer and the opaque ones over it, each written over the others as it is.
    std::size_t end = i + 1;
    while (end < layers.size() && shapeAlpha(layers[end].color, alpha) == 255) ++end;
    std::vector<BoxLayer> group(layers.begin() + static_cast<std::ptrdiff_t>(i),
                                layers.begin() + static_cast<std::ptrdiff_t>(end));
    i = end;
    Rect r = windowBounds(group, m);
    if (r.isEmpty()) continue;
    int gx = static_cast<int>(std::floor(r.x)), gy = static_cast<int>(std::floor(r.y));
    int w = static_cast<int>(std::ceil(r.right())) - gx + 1;
    int h = static_cast<int>(std::ceil(r.bottom())) - gy + 1;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t || SDL_SetRenderTarget(renderer_, t) != 0) {
      if (t) SDL_DestroyTexture(t);
      release(look);
      break;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    Matrix local{m.a, 0, 0, m.d, m.tx - gx, m.ty - gy};
    for (const BoxLayer& layer : group) drawLayer(renderer_, layer, local, alpha);
    SDL_SetRenderTarget(renderer_, target);
    look.pieces.push_back({t, 0, gx - ox, gy - oy, w, h});
  }
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  return look;
}

void BoxLooks::endFrame() {
  ++frame_;
  if (looks_.size() <= kKeptLooks) return;
  for (auto it = looks_.begin(); it != looks_.end();) {
    if (frame_ - it->second.lastUsed > kKeptFrames) {
      release(it->second);
      it = looks_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace quorlin
