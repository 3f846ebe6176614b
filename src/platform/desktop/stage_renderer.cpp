#include "platform/desktop/stage_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "runtime/movie_clip.h"
#include "runtime/text_field.h"
#include "runtime/text_metrics.h"

namespace quorlin {

namespace {

constexpr double kLabelPx = 12;    // box names, in window pixels
constexpr double kMinLabelPx = 6;  // smaller labels are left out

std::uint32_t nameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
  return h;
}

// A colour of hue h (0..360), saturation s and value v (0..1).
SDL_Color hsv(double h, double s, double v) {
  double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  if (h < 60) r = c, g = x;
  else if (h < 120) r = x, g = c;
  else if (h < 180) g = c, b = x;
  else if (h < 240) g = x, b = c;
  else if (h < 300) r = x, b = c;
  else r = c, b = x;
  auto byte = [m](double f) { return static_cast<Uint8>(std::lround((f + m) * 255)); };
  return {byte(r), byte(g), byte(b), 255};
}

SDL_Color rgb(std::uint32_t color) {
  return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
          static_cast<Uint8>(color), 255};
}

double screenScale(const Matrix& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

SDL_Vertex vertex(const Matrix& m, double x, double y, SDL_Color c, double alpha, float u = 0,
                  float v = 0) {
  Point p = m.apply({x, y});
  c.a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * c.a));
  return {{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {u, v}};
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, const std::filesystem::path& font)
    : renderer_(renderer), text_(renderer, font) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

StageRenderer::~StageRenderer() {
  for (auto& [key, cached] : images_)
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  IMG_Quit();
}

SDL_Color StageRenderer::boxFill(std::string_view name) {
  std::uint32_t h = nameHash(name);
  return hsv(h % 360, 0.35 + (h >> 9) % 20 / 100.0, 0.75 + (h >> 17) % 20 / 100.0);
}

SDL_Color StageRenderer::boxBorder(std::string_view name) {
  std::uint32_t h = nameHash(name);
  return hsv(h % 360, 0.8, 0.35);
}

void StageRenderer::draw(const DisplayObject& root, const StageView& view) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
  SDL_RenderClear(renderer_);
  Matrix toWindow = view.matrix();
  std::vector<DrawItem> items = drawList(root);
  // Inner glows wait until everything their object's subtree draws is drawn.
  std::vector<const DrawItem*> innerGlows;
  auto flushInner = [&](int depth) {
    while (!innerGlows.empty() && innerGlows.back()->depth >= depth) {
      drawGlows(*innerGlows.back(), toWindow * innerGlows.back()->world, true);
      innerGlows.pop_back();
    }
  };
  for (const DrawItem& item : items) {
    flushInner(item.depth);
    Matrix m = toWindow * item.world;
    if (!item.object->filters().empty()) {
      drawGlows(item, m, false);
      innerGlows.push_back(&item);
    }
    if (const auto* clip = dynamic_cast<const MovieClip*>(item.object))
      drawClip(*clip, m, item.alpha);
    else if (const auto* field = dynamic_cast<const TextField*>(item.object))
      drawText(*field, m, item.alpha);
  }
  flushInner(-1);
}

void StageRenderer::drawClip(const MovieClip& clip, const Matrix& m, double alpha) {
  std::optional<Rect> r = clip.ownBounds();
  if (!r || r->isEmpty()) return;
  if (ImageDataPtr image = clip.image()) {
    if (SDL_Texture* t = imageTexture(image)) {
      quad(m, *r, {255, 255, 255, 255}, alpha, t);
      return;
    }
  }
  drawBox(clip, *r, m, alpha);  // a box, or an image that does not decode
}

void StageRenderer::drawBox(const MovieClip& clip, const Rect& r, const Matrix& m,
                            double alpha) {
  const std::string& cls = clip.className();
  quad(m, r, boxFill(cls), alpha);
  outline(m, r, boxBorder(cls), alpha);
  std::vector<std::string> lines{cls.empty() ? std::string("?") : cls};
  if (!clip.name().empty() && clip.name() != cls) lines.push_back(clip.name());
  drawLabel(lines, r, m, {20, 20, 20, 255}, alpha, kLabelPx, false);
}

void StageRenderer::drawLabel(const std::vector<std::string>& lines, const Rect& r,
                              const Matrix& m, SDL_Color color, double alpha, double screenPx,
                              bool centred) {
  double scale = screenScale(m);
  if (!text_.hasFont() || scale <= 0) return;
  // Fit the label into the box: first its height, then each line's width.
  double px = std::min(screenPx, r.height * scale / (1.2 * static_cast<double>(lines.size())));
  double widest = 0;
  for (const auto& l : lines) widest = std::max(widest, double(text_.run(l, int(px)).width));
  double room = (r.width - 4) * scale;
  if (widest > room && widest > 0) px *= room / widest;
  if (px < kMinLabelPx) return;
  int size = static_cast<int>(px);
  double lineH = text_.lineSkip(size) / scale;
  double top = centred ? r.y + (r.height - lineH * static_cast<double>(lines.size())) / 2
                       : r.y + 2 / scale;
  for (const auto& l : lines) {
    TextPainter::Run run = text_.run(l, size);
    if (run.texture) {
      double w = run.width / scale, h = run.height / scale;
      double left = centred ? r.x + (r.width - w) / 2 : r.x + 3 / scale;
      quad(m, {left, top, w, h}, color, alpha, run.texture);
    }
    top += lineH;
  }
}

void StageRenderer::drawText(const TextField& field, const Matrix& m, double alpha) {
  const TextMetrics& metrics = textMetrics();
  double size = field.fontSize();
  double lineH = metrics.lineHeight(size);
  int px = static_cast<int>(std::lround(size * screenScale(m)));
  SDL_Color color = rgb(field.color());
  double y = TextField::Gutter;
  for (const std::string& line : field.lines()) {
    if (y >= field.fieldHeight()) break;  // below the field: not shown
    Rect r{TextField::Gutter, y, metrics.advance(line, size), lineH};
    y += lineH;
    if (r.isEmpty() || px < 1) continue;
    if (!text_.hasFont()) {
      quad(m, {r.x, r.y + lineH * 0.2, r.width, lineH * 0.6}, color, alpha * 0.5);
      continue;
    }
    if (TextPainter::Run run = text_.run(line, px); run.texture)
      quad(m, r, color, alpha, run.texture);
  }
}

void StageRenderer::drawGlows(const DrawItem& item, const Matrix& m, bool inner) {
  Rect r = item.object->getBounds(item.object);
  if (r.isEmpty()) return;
  // The blur is in window pixels; turn it into local units along each axis.
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  if (sx <= 0 || sy <= 0) return;
  for (const GlowFilter& g : item.object->filters()) {
    if (g.inner != inner) continue;
    double dx = std::max(2.0, g.blurX) / sx, dy = std::max(2.0, g.blurY) / sy;
    Rect edge = r;
    Rect far = inner ? Rect{r.x + dx, r.y + dy, std::max(0.0, r.width - 2 * dx),
                            std::max(0.0, r.height - 2 * dy)}
                     : Rect{r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
    SDL_Color c = rgb(g.color);
    double a = std::clamp(g.alpha * std::min(1.0, g.strength), 0.0, 1.0) * item.alpha;
    // A ring from the object's edge (full glow) to the far edge (transparent).
    std::array<SDL_Vertex, 8> v{
        vertex(m, edge.left(), edge.top(), c, a),    vertex(m, edge.right(), edge.top(), c, a),
        vertex(m, edge.right(), edge.bottom(), c, a), vertex(m, edge.left(), edge.bottom(), c, a),
        vertex(m, far.left(), far.top(), c, 0),      vertex(m, far.right(), far.top(), c, 0),
        vertex(m, far.right(), far.bottom(), c, 0),  vertex(m, far.left(), far.bottom(), c, 0)};
    std::array<int, 24> idx{};
    for (int side = 0; side < 4; ++side) {
      int a0 = side, a1 = (side + 1) % 4, b0 = side + 4, b1 = (side + 1) % 4 + 4;
      int k = side * 6;
      idx[k] = a0, idx[k + 1] = a1, idx[k + 2] = b1;
      idx[k + 3] = a0, idx[k + 4] = b1, idx[k + 5] = b0;
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), 8, idx.data(), 24);
    outline(m, edge, c, a);
  }
}

void StageRenderer::quad(const Matrix& m, const Rect& r, SDL_Color color, double alpha,
                         SDL_Texture* texture) {
  std::array<SDL_Vertex, 4> v{vertex(m, r.left(), r.top(), color, alpha, 0, 0),
                              vertex(m, r.right(), r.top(), color, alpha, 1, 0),
                              vertex(m, r.left(), r.bottom(), color, alpha, 0, 1),
                              vertex(m, r.right(), r.bottom(), color, alpha, 1, 1)};
  static constexpr std::array<int, 6> idx{0, 1, 2, 1, 3, 2};
  SDL_RenderGeometry(renderer_, texture, v.data(), 4, idx.data(), 6);
}

void StageRenderer::outline(const Matrix& m, const Rect& r, SDL_Color color, double alpha) {
  std::array<SDL_FPoint, 5> p;
  Point corners[5] = {{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()},
                      {r.left(), r.bottom()}, {r.left(), r.top()}};
  for (int i = 0; i < 5; ++i) {
    Point q = m.apply(corners[i]);
    p[i] = {static_cast<float>(q.x), static_cast<float>(q.y)};
  }
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b,
                         static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
  SDL_RenderDrawLinesF(renderer_, p.data(), 5);
}

SDL_Texture* StageRenderer::imageTexture(const ImageDataPtr& image) {
  auto it = images_.find(image.get());
  if (it != images_.end()) return it->second.texture;
  SDL_Texture* texture = nullptr;
  if (!image->bytes.empty()) {
    SDL_RWops* rw = SDL_RWFromConstMem(image->bytes.data(), static_cast<int>(image->bytes.size()));
    if (SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr) {
      texture = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
    }
  }
  images_.emplace(image.get(), CachedImage{image, texture});
  return texture;
}

void StageRenderer::drawAdvert(const AdvertPlaceholder& advert, int windowWidth,
                               int windowHeight) {
  if (!advert.showing) return;
  Matrix id;
  double w = windowWidth, h = windowHeight;
  quad(id, {0, 0, w, h}, {12, 12, 16, 255}, 1);
  quad(id, {w * 0.1, h * 0.2, w * 0.8, h * 0.6}, {60, 70, 110, 255}, 1);
  std::vector<std::string> lines{advert.kind == AdUnit::Interstitial ? "Advert"
                                                                     : "Rewarded advert"};
  if (advert.secondsLeft > 0) lines.push_back(std::to_string(advert.secondsLeft));
  drawLabel(lines, {w * 0.1, h * 0.2, w * 0.8, h * 0.6}, id, {240, 240, 240, 255}, 1,
            std::max(16.0, h / 12), true);
  Rect close{double(advert.closeX), double(advert.closeY), double(advert.closeWidth),
             double(advert.closeHeight)};
  quad(id, close, {200, 200, 200, 255}, 1);
  outline(id, close, {255, 255, 255, 255}, 1);
  drawLabel({"X"}, close, id, {20, 20, 20, 255}, 1, close.height * 0.7, true);
}

}  // namespace quorlin
