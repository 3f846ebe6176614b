#include "platform/desktop/stage_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/desktop/shapes.h"
#include "platform/desktop/software_picture.h"
#include "runtime/event.h"
#include "runtime/movie_clip.h"
#include "runtime/text_field.h"
#include "runtime/text_metrics.h"

namespace quorlin {

namespace {

constexpr double kNamePx = 11;       // debug names, in window pixels
constexpr double kMinLabelPx = 6;    // smaller labels are left out
constexpr double kCaptionPx = 22;    // captions, in stage pixels at most
constexpr double kPressDrop = 2;     // a held button's contents move down this much
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kInk{18, 22, 32, 255};
constexpr SDL_Color kNameColor{255, 230, 90, 255};

SDL_Color rgb(std::uint32_t color) {
  return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
          static_cast<Uint8>(color), 255};
}

SDL_Color shifted(SDL_Color c, int by) {
  auto f = [by](Uint8 v) { return static_cast<Uint8>(std::clamp(int(v) + by, 0, 255)); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

// Relative luminance and contrast ratio, as the accessibility guidelines reckon them.
double luminance(SDL_Color c) {
  auto lin = [](Uint8 v) {
    double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double contrast(SDL_Color a, SDL_Color b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text colour to draw on a fill: the asked one when it stands out, else white or ink.
SDL_Color readableOn(SDL_Color wanted, SDL_Color fill) {
  if (contrast(wanted, fill) >= 3) return wanted;
  return contrast(kWhite, fill) >= contrast(kInk, fill) ? kWhite : kInk;
}

Uint32 argbOf(SDL_Color c) {
  return Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b;
}

// A colour and a text as values of a paint call's digest.
double colorValue(SDL_Color c) {
  return double(std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a);
}
double textValue(const std::string& text) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(std::hash<std::string>{}(text)));
}

double screenScale(const Matrix& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

bool within(const DisplayObject* inner, const DisplayObject& outer) {
  for (const DisplayObject* o = inner; o; o = o->parent())
    if (o == &outer) return true;
  return false;
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool debugByEnvironment() {
  const char* v = std::getenv("QUORLIN_DEBUG");
  return v && std::strcmp(v, "") != 0 && std::strcmp(v, "0") != 0;
}

}  // namespace

std::optional<BoxKind> boxKindNamed(std::string_view kind) {
  static const std::array<std::pair<std::string_view, BoxKind>, 17> names{{
      {"background", BoxKind::Background}, {"panel", BoxKind::Panel}, {"shade", BoxKind::Shade},
      {"button", BoxKind::Button}, {"text", BoxKind::Text}, {"hotspot", BoxKind::Hotspot},
      {"item", BoxKind::Item}, {"cell", BoxKind::Cell}, {"counter", BoxKind::Counter},
      {"progress", BoxKind::Progress}, {"glow", BoxKind::Glow}, {"leave", BoxKind::Leave},
      {"picture", BoxKind::Picture}, {"goal", BoxKind::Goal}, {"pointer", BoxKind::Pointer},
      {"link", BoxKind::Link}, {"shield", BoxKind::Shield}}};
  for (const auto& [name, k] : names)
    if (name == kind) return k;
  return std::nullopt;
}

const BoxStyle& StageRenderer::style(BoxKind kind) {
  // fill, border, border width, corner radius, caption colour
  static const std::array<BoxStyle, 17> styles{{
      {{28, 36, 54, 255}, {0, 0, 0, 0}, 0, 0, kWhite},                 // background
      {{38, 50, 76, 255}, {126, 148, 196, 255}, 2, 12, kWhite},        // panel
      {{6, 8, 14, 170}, {0, 0, 0, 0}, 0, 10, kWhite},                  // shade
      {{46, 110, 196, 255}, {160, 200, 250, 255}, 2, 10, kWhite},      // button
      {{0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, kWhite},                      // text
      {{240, 192, 90, 36}, {240, 192, 90, 200}, 2, 6, kWhite},         // hotspot
      {{122, 72, 168, 255}, {220, 190, 250, 255}, 2, 10, kWhite},      // item
      {{16, 21, 33, 230}, {86, 98, 126, 255}, 2, 6, kWhite},           // cell
      {{14, 18, 28, 255}, {224, 181, 74, 255}, 2, 0, kWhite},          // counter
      {{14, 18, 28, 255}, {86, 98, 126, 255}, 2, 0, kWhite},           // progress
      {{255, 255, 0, 40}, {255, 255, 0, 255}, 4, 10, kWhite},          // glow: a hint's mark
      {{170, 62, 48, 255}, {246, 170, 150, 255}, 2, 10, kWhite},       // leave: a button that leaves or costs
      {{52, 58, 70, 255}, {0, 0, 0, 0}, 0, 0, {206, 210, 220, 255}},  // picture
      {{72, 200, 120, 40}, {92, 220, 140, 255}, 5, 8, kWhite},        // goal
      {{250, 214, 96, 255}, {0, 0, 0, 0}, 0, 0, kInk},                 // pointer
      {{150, 168, 204, 255}, {0, 0, 0, 0}, 0, 0, kWhite},             // link
      {{0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, kWhite}}};                    // shield: nothing
  return styles[static_cast<std::size_t>(kind)];
}

BoxKind StageRenderer::kindOf(const MovieClip& clip) {
  if (const Symbol* s = clip.symbol())
    if (auto k = boxKindNamed(s->kind)) return *k;
  std::optional<Rect> r = clip.ownBounds();
  if (r && r->width >= 1200 && r->height >= 680) return BoxKind::Background;
  bool answers = clip.buttonMode() || clip.hasEventListener(EventType::PointerDown) ||
                 clip.hasEventListener(EventType::MouseDown) ||
                 clip.hasEventListener(EventType::Click) ||
                 clip.hasEventListener(EventType::MouseUp);
  return answers && clip.mouseEnabled() ? BoxKind::Button : BoxKind::Panel;
}

StageRenderer::StageRenderer(SDL_Renderer* renderer, const std::filesystem::path& font)
    : renderer_(renderer), text_(renderer, font), looks_(renderer), debugNames_(debugByEnvironment()) {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

StageRenderer::~StageRenderer() {
  if (canvas_) SDL_DestroyTexture(canvas_);
  if (before_) SDL_DestroyTexture(before_);
  if (beforePicture_) SDL_FreeSurface(beforePicture_);
  for (auto& [key, cached] : images_)
    if (cached.texture) SDL_DestroyTexture(cached.texture);
  IMG_Quit();
}

void StageRenderer::draw(const DisplayObject& root, const StageView& view,
                         const DisplayObject* pressed, const DisplayObject* hovered) {
  std::vector<DrawItem> items = drawList(root);
  // First what each slot would paint and where, then what no later box covers.
  paint_ = false;
  dirty_.reset();
  paintItems(items, view, pressed, hovered);
  hideCovered();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_RenderSetClipRect(renderer_, nullptr);
  fillBackground({0, 0, w, h});
  paint_ = true;
  paintItems(items, view, pressed, hovered);
}

bool StageRenderer::prepare(const DisplayObject& root, const StageView& view,
                            const DisplayObject* pressed, const DisplayObject* hovered, double ms) {
  deadline_ = SDL_GetPerformanceCounter() +
              static_cast<Uint64>(std::max(0.0, ms) * static_cast<double>(SDL_GetPerformanceFrequency()) / 1000);
  outOfTime_ = false;
  madeBefore_ = looks_.made() + text_.made();
  // A whole drawing's passes, drawing nothing: the first makes the text runs, the second the
  // looks (it stops at its first item when the first ran out of time). The texts of the last
  // frame drawn stay what drawnTexts() gives.
  std::vector<DrawnText> shown = std::move(drawn_);
  dry_ = true;
  draw(root, view, pressed, hovered);
  dry_ = false;
  drawn_ = std::move(shown);
  return !outOfTime_;
}

void StageRenderer::fillBackground(const SDL_Rect& area) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  background_.reset();
  if (covered(area)) return;
  background_ = Ground{area, argbOf(kBackground)};
  fillOpaque(Matrix{}, {double(area.x), double(area.y), double(area.w), double(area.h)}, kBackground);
}

std::optional<SDL_Rect> StageRenderer::surelyFilled(double x0, double y0, double x1, double y1,
                                                     bool rounded) const {
  // A plain rectangle on whole pixels is filled exactly; any other edge may leave the pixels
  // it crosses, and a rounded one is drawn as triangles: the pixels a whole pixel within.
  auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-6; };
  const bool exact = !rounded && whole(x0) && whole(y0) && whole(x1) && whole(y1);
  const double margin = rounded ? 1 : 0;
  SDL_Rect c;
  if (exact) {
    c = {int(std::lround(x0)), int(std::lround(y0)), 0, 0};
    c.w = int(std::lround(x1)) - c.x;
    c.h = int(std::lround(y1)) - c.y;
  } else {
    c = {int(std::ceil(x0 + margin)), int(std::ceil(y0 + margin)), 0, 0};
    c.w = int(std::floor(x1 - margin)) - 1 - c.x;
    c.h = int(std::floor(y1 - margin)) - 1 - c.y;
  }
  if (clip_ && !SDL_IntersectRect(&c, &*clip_, &c)) return std::nullopt;
  if (c.w <= 0 || c.h <= 0) return std::nullopt;
  return c;
}

void StageRenderer::noteCover(const Matrix& m, const Rect& r, double radius) {
  if (!skipCovered_ || m.b != 0 || m.c != 0) return;
  Rect w = m.transformBounds(r);
  double rx = radius * std::fabs(m.a), ry = radius * std::fabs(m.d);
  auto add = [&](double x0, double y0, double x1, double y1) {
    if (auto c = surelyFilled(x0, y0, x1, y1, radius >= 1)) covers_.push_back({slot_, *c});
  };
  if (radius < 1) {
    add(w.x, w.y, w.right(), w.bottom());
    return;
  }
  add(w.x, w.y + ry, w.right(), w.bottom() - ry);  // the band across, between the corners
  add(w.x + rx, w.y, w.right() - rx, w.bottom());  // and the band down
}

std::optional<Ground> StageRenderer::groundUnder(std::size_t call) const {
  if (call >= notes_.size()) return std::nullopt;
  const Rect& at = notes_[call].bounds;
  // The last call before it that paints anywhere near it.
  for (std::size_t k = call; k-- > 0;) {
    const PaintCall& before = notes_[k];
    if (!before.bounds.intersects(at)) continue;
    const bool painted = !(before.slot < hidden_.size() && hidden_[before.slot]);
    if (before.ground && painted) return before.ground;
    return std::nullopt;
  }
  return background_;
}

bool StageRenderer::covered(const SDL_Rect& area) const {
  return std::any_of(covers_.begin(), covers_.end(),
                     [&area](const Cover& c) { return holds(c.rect, area); });
}

void StageRenderer::hideCovered() {
  hidden_.assign(slots_.size(), 0);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const SDL_Rect output{0, 0, w, h};
  // From the last slot back, against the covers of the slots after it.
  std::vector<SDL_Rect> later;
  std::size_t next = covers_.size();
  for (std::size_t i = slots_.size(); i-- > 0;) {
    while (next > 0 && covers_[next - 1].slot > i) later.push_back(covers_[--next].rect);
    const Rect& b = slots_[i].bounds;
    if (later.empty() || b.isEmpty()) continue;
    // Only what lies on the output is painted.
    SDL_Rect px{int(std::floor(b.x)), int(std::floor(b.y)), 0, 0};
    px.w = int(std::ceil(b.right())) - px.x;
    px.h = int(std::ceil(b.bottom())) - px.y;
    if (!SDL_IntersectRect(&px, &output, &px)) continue;
    hidden_[i] = std::any_of(later.begin(), later.end(),
                             [&px](const SDL_Rect& c) { return holds(c, px); });
  }
}

void StageRenderer::drawChanges(const DisplayObject& root, const StageView& view,
                                const DisplayObject* pressed, const DisplayObject* hovered) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // Drawing into a picture of its own, the renderer keeps the picture there; else in a texture.
  const bool inPicture = picture_ && picture_->w == w && picture_->h == h;
  if (w != canvasWidth_ || h != canvasHeight_ || (!inPicture && !canvas_)) {
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (before_) SDL_DestroyTexture(before_);
    if (beforePicture_) SDL_FreeSurface(beforePicture_);
    beforeSpoiled_.reset();
    canvas_ = inPicture ? nullptr
                        : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    before_ = nullptr;
    beforePicture_ = nullptr;
    canvasWidth_ = w;
    canvasHeight_ = h;
    lastSlots_.clear();
    beforeSlots_.clear();
  }
  if (!inPicture && (!canvas_ || SDL_SetRenderTarget(renderer_, canvas_) != 0)) {
    draw(root, view, pressed, hovered);  // no canvas: the whole frame each time
    return;
  }
  if (canvas_) SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  std::vector<DrawItem> items = drawList(root);
  // First what each slot would paint and where, then only what differs from the last frame.
  paint_ = false;
  dirty_.reset();
  paintItems(items, view, pressed, hovered);
  hideCovered();
  bool whole = slots_.size() != lastSlots_.size();
  // Where the slots paint otherwise than in a picture of as many slots.
  auto differing = [this](const std::vector<Slot>& before) {
    Rect r;
    for (std::size_t i = 0; i < slots_.size(); ++i)
      if (slots_[i].what != before[i].what) r = r.united(slots_[i].bounds).united(before[i].bounds);
    return r;
  };
  Rect changed;
  if (!whole) changed = differing(lastSlots_);
  // What the overlays drew over the picture last frame is painted again.
  if (spoiled_) changed = changed.united(*spoiled_);
  // Items added on top of an unchanged picture (a cover coming up, a panel opening) are painted
  // over the kept picture as it is: every item before them paints what it painted, and nothing
  // came after them last frame (the last slot, of the inner glows drawn at the end, was empty).
  std::size_t kept = 0;
  if (whole && !spoiled_ && slots_.size() > lastSlots_.size() && lastSlots_.size() > 1 &&
      lastSlots_.back().what == Slot{}.what) {
    const std::size_t before = lastSlots_.size() - 1;
    while (kept < before && slots_[kept].what == lastSlots_[kept].what) ++kept;
    if (kept == before) {
      for (std::size_t i = kept; i < slots_.size(); ++i) changed = changed.united(slots_[i].bounds);
      whole = false;
    } else {
      kept = 0;
    }
  }
  // Items added or taken away between others: what the items before them and after them paint
  // is unchanged, so only where the differing ones painted, last frame and now, is repainted.
  if (whole && kept == 0 && !lastSlots_.empty()) {
    const std::size_t n = slots_.size(), o = lastSlots_.size(), both = std::min(n, o);
    std::size_t before = 0, after = 0;
    while (before < both && slots_[before].what == lastSlots_[before].what) ++before;
    while (after < both - before && slots_[n - 1 - after].what == lastSlots_[o - 1 - after].what)
      ++after;
    Rect differ;
    for (std::size_t i = before; i < n - after; ++i) differ = differ.united(slots_[i].bounds);
    for (std::size_t i = before; i < o - after; ++i) differ = differ.united(lastSlots_[i].bounds);
    const Rect all{0, 0, double(w), double(h)};
    if (!(differ.x <= 0 && differ.y <= 0 && differ.right() >= all.right() &&
          differ.bottom() >= all.bottom())) {
      changed = spoiled_ ? differ.united(*spoiled_) : differ;
      whole = false;
    }
  }
  // A picture painted whole anew keeps the one it replaces: a screen that comes back (a room
  // after a puzzle or a panel closes) is then painted only where it differs from when it left.
  if (whole) {
    const bool back = slots_.size() == beforeSlots_.size();
    if (keepBefore(back)) {
      std::swap(lastSlots_, beforeSlots_);
      if (back) {
        whole = false;
        changed = differing(lastSlots_);
        if (spoiled_) changed = changed.united(*spoiled_);
      }
    }
  }
  if (whole) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    fillBackground({0, 0, w, h});
    paint_ = true;
    paintItems(items, view, pressed, hovered);
  } else if (!changed.isEmpty()) {
    SDL_Rect r{static_cast<int>(std::floor(changed.x)), static_cast<int>(std::floor(changed.y)), 0, 0};
    r.w = static_cast<int>(std::ceil(changed.right())) - r.x;
    r.h = static_cast<int>(std::ceil(changed.bottom())) - r.y;
    SDL_Rect all{0, 0, w, h};
    if (SDL_IntersectRect(&r, &all, &r)) {
      dirty_ = r;
      SDL_RenderSetClipRect(renderer_, &r);
      if (kept > 0) {
        background_.reset();  // not painted now: what lies under the added items is not known
      } else {
        fillBackground(r);
      }
      paint_ = true;
      paintFrom_ = kept;
      paintItems(items, view, pressed, hovered);
      paintFrom_ = 0;
    }
  }
  lastSlots_ = slots_;
  dirty_.reset();
  spoiled_.reset();
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (canvas_) SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
}

bool StageRenderer::makeBeforePicture() {
  if (beforePicture_ || canvas_ || !picture_ || picture_->w != canvasWidth_ || picture_->h != canvasHeight_)
    return false;
  // SDL clears a new picture, so all its pages are handed over as it is made.
  beforePicture_ = SDL_CreateRGBSurfaceWithFormat(0, picture_->w, picture_->h, 32, picture_->format->format);
  return beforePicture_ != nullptr;
}

bool StageRenderer::prepareAhead() { return makeBeforePicture() || text_.prepareGlyphs(); }

bool StageRenderer::keepBefore(bool back) {
  if (!canvas_) {
    // The picture the renderer draws into stays where it is: the pixels move, row by row.
    makeBeforePicture();
    if (!beforePicture_ || beforePicture_->pitch != picture_->pitch) return false;
    SDL_RenderFlush(renderer_);
    const std::size_t row = static_cast<std::size_t>(picture_->pitch);
    auto* shown = static_cast<std::uint8_t*>(picture_->pixels);
    auto* kept = static_cast<std::uint8_t*>(beforePicture_->pixels);
    std::vector<std::uint8_t> line(back ? row : 0);
    for (int y = 0; y < picture_->h; ++y, shown += row, kept += row) {
      if (back) {
        std::memcpy(line.data(), kept, row);
        std::memcpy(kept, shown, row);
        std::memcpy(shown, line.data(), row);
      } else {
        std::memcpy(kept, shown, row);
      }
    }
    // A picture keeps what the overlays drew over it, to be painted again when it shows.
    if (back) {
      std::swap(spoiled_, beforeSpoiled_);
    } else {
      beforeSpoiled_ = spoiled_;
    }
    return true;
  }
  if (!before_)
    before_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                canvasWidth_, canvasHeight_);
  if (!before_) return false;
  std::swap(canvas_, before_);
  if (SDL_SetRenderTarget(renderer_, canvas_) != 0) {
    std::swap(canvas_, before_);
    SDL_SetRenderTarget(renderer_, canvas_);
    return false;
  }
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  return true;
}

void StageRenderer::paintItems(const std::vector<DrawItem>& items, const StageView& view,
                               const DisplayObject* pressed, const DisplayObject* hovered) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  output_ = {0, 0, 0, 0};
  SDL_GetRendererOutputSize(renderer_, &output_.w, &output_.h);
  if (!paint_) notes_.clear();
  nextCall_ = 0;
  drawn_.clear();
  covers_.clear();
  slots_.assign(items.size() + 1, Slot{});
  slot_ = 0;
  Matrix toWindow = view.matrix();
  // Inner glows wait until everything their object's subtree draws is drawn.
  std::vector<const DrawItem*> innerGlows;
  auto flushInner = [&](int depth) {
    while (!innerGlows.empty() && innerGlows.back()->depth >= depth) {
      if (clipTo(innerGlows.back()->clip, toWindow))
        drawGlows(*innerGlows.back(), toWindow * innerGlows.back()->world, true);
      innerGlows.pop_back();
    }
  };
  // The fills texts lie on, innermost last; and the held button whose subtree moves down.
  std::vector<Backdrop> backdrops{{-1, kBackground}};
  int pressedDepth = -1;
  for (const DrawItem& item : items) {
    if (dry_ && looks_.made() + text_.made() > madeBefore_ && SDL_GetPerformanceCounter() >= deadline_) {
      outOfTime_ = true;
      break;
    }
    slot_ = static_cast<std::size_t>(&item - items.data());
    flushInner(item.depth);
    while (backdrops.size() > 1 && backdrops.back().depth >= item.depth) backdrops.pop_back();
    if (pressedDepth >= 0 && item.depth <= pressedDepth) pressedDepth = -1;
    Matrix world = item.world;
    if (pressedDepth >= 0) world = Matrix{1, 0, 0, 1, 0, kPressDrop} * world;
    Matrix m = toWindow * world;
    if (!clipTo(item.clip, toWindow)) continue;
    const std::size_t textsBefore = drawn_.size();
    if (!item.object->filters().empty()) {
      drawGlows(item, m, false);
      innerGlows.push_back(&item);
    }
    if (const auto* clip = dynamic_cast<const MovieClip*>(item.object)) {
      BoxKind kind = kindOf(*clip);
      bool lit = false, down = false;
      if (kind == BoxKind::Button || kind == BoxKind::Leave || kind == BoxKind::Item) {
        lit = within(hovered, *clip);
        down = lit && within(pressed, *clip);
      }
      // A box that hides what lies under it: a shade, or any opaque fill (a pointer or a link
      // is too thin to hide anything).
      const bool hides = clip->isBox() && style(kind).fill.a >= 128 && kind != BoxKind::Pointer &&
                         kind != BoxKind::Link;
      if (hides) coverTexts(world.transformBounds(*clip->ownBounds()));
      drawClip(*clip, m, world, item.alpha, kind, lit, down);
      if (hides)
        backdrops.push_back({item.depth, down ? shifted(style(kind).fill, -24) : style(kind).fill});
      if (down && pressedDepth < 0) pressedDepth = item.depth;
    } else if (const auto* field = dynamic_cast<const TextField*>(item.object)) {
      drawText(*field, m, world, item.alpha, backdrops.back().fill);
    }
    // Texts cut away whole are not there for the player to read.
    if (item.clip)
      drawn_.erase(std::remove_if(drawn_.begin() + static_cast<std::ptrdiff_t>(textsBefore), drawn_.end(),
                                  [&item](const DrawnText& t) { return !t.rect.intersects(*item.clip); }),
                   drawn_.end());
  }
  slot_ = items.size();
  flushInner(-1);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // What the player reads: texts that show on the stage and lie under no later box.
  Rect stage{0, 0, view.stageWidth, view.stageHeight};
  std::erase_if(drawn_, [&stage](const DrawnText& t) {
    return !t.object || t.rect.right() <= stage.x || t.rect.x >= stage.right() ||
           t.rect.bottom() <= stage.y || t.rect.y >= stage.bottom();
  });
}

bool StageRenderer::clipTo(const std::optional<Rect>& clip, const Matrix& toWindow) {
  clippedAway_ = false;
  clip_.reset();
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, dirty_ ? &*dirty_ : nullptr);
    return true;
  }
  Rect w = toWindow.transformBounds(*clip);
  SDL_Rect r{static_cast<int>(std::floor(w.x)), static_cast<int>(std::floor(w.y)), 0, 0};
  r.w = static_cast<int>(std::ceil(w.right())) - r.x;
  r.h = static_cast<int>(std::ceil(w.bottom())) - r.y;
  if (r.w <= 0 || r.h <= 0) return false;
  clip_ = r;
  slots_[slot_].what = mixed(slots_[slot_].what, {w.x, w.y, w.width, w.height});
  // Repainting a part: the clip cut to it (nothing of the object may show there).
  if (dirty_ && !SDL_IntersectRect(&r, &*dirty_, &r)) clippedAway_ = true;
  if (!clippedAway_) SDL_RenderSetClipRect(renderer_, &r);
  return true;
}

std::uint64_t StageRenderer::mixed(std::uint64_t h, const double* values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    h = (h ^ std::bit_cast<std::uint64_t>(values[i])) * 1099511628211ull + (h >> 29);
  return h;
}

bool StageRenderer::paints(const Matrix& m, const Rect& local, std::initializer_list<double> what) {
  if (overlay_) return true;
  Slot& slot = slots_[slot_];
  Rect w = m.transformBounds(local);
  // A pixel more on each side: shapes reach into the pixels their edges cross.
  w = {w.x - 1, w.y - 1, w.width + 2, w.height + 2};
  if (!paint_) notes_.push_back({slot_, w, std::nullopt});
  call_ = paint_ ? nextCall_++ : notes_.size() - 1;
  slot.bounds = slot.bounds.united(w);
  slot.what = mixed(mixed(slot.what, {m.a, m.b, m.c, m.d, m.tx, m.ty, local.x, local.y,
                                      local.width, local.height}),
                    what);
  if (!paint_ || clippedAway_ || slot_ < paintFrom_ || (slot_ < hidden_.size() && hidden_[slot_]))
    return false;
  // Only what reaches the repainted part, or else the output, is painted.
  const SDL_Rect& area = dirty_ ? *dirty_ : output_;
  return w.intersects({double(area.x), double(area.y), double(area.w), double(area.h)});
}

void StageRenderer::coverTexts(const Rect& shade) {
  for (DrawnText& t : drawn_)
    if (t.rect.x >= shade.x && t.rect.y >= shade.y && t.rect.right() <= shade.right() &&
        t.rect.bottom() <= shade.bottom())
      t.object = nullptr;
}

void StageRenderer::drawClip(const MovieClip& clip, const Matrix& m, const Matrix& world,
                             double alpha, BoxKind kind, bool lit, bool pressed) {
  std::optional<Rect> r = clip.ownBounds();
  if (!r || r->isEmpty()) return;
  if (ImageDataPtr image = clip.image()) {
    if (SDL_Texture* t = imageTexture(image)) {
      if (paints(m, *r, {alpha, double(reinterpret_cast<std::uintptr_t>(image.get()))}) && !dry_)
        drawQuad(renderer_, m, *r, kWhite, alpha, t);
      return;
    }
  }
  drawBox(clip, *r, m, world, alpha, kind, lit, pressed);  // a box, or an image that does not decode
}

void StageRenderer::drawBox(const MovieClip& clip, const Rect& r, const Matrix& m,
                            const Matrix& world, double alpha, BoxKind kind, bool lit,
                            bool pressed) {
  const BoxStyle& s = style(kind);
  double radius = std::min({s.radius, r.width / 2, r.height / 2});
  SDL_Color fill = s.fill;
  if (lit) fill = shifted(fill, pressed ? -24 : 18);
  // Only the bands that show beyond the box are drawn: filling whole rectangles twice costs
  // the software renderer dearly.
  double band = std::max(2 * radius, 8.0);
  std::vector<BoxLayer> layers;
  const Symbol* sym = clip.symbol();
  // A hexagon or a pointer is drawn as its outline: no shadow or lower edge, nothing it surely
  // covers whole.
  const int sides = sym && sym->shape == "hexagon" ? 6 : 0;
  const bool outlined = sides > 0 || kind == BoxKind::Pointer;
  if (kind == BoxKind::Pointer) {  // the head over the top two fifths, the shaft below it
    const double head = r.height * 0.4, shaft = r.width * 0.36;
    layers.push_back({{r.x + (r.width - shaft) / 2, r.y + head - 1, shaft, r.height - head + 1}, 0, 0, fill});
    layers.push_back({{r.x, r.y, r.width, head}, 0, 0, fill, 3});
  } else if (kind == BoxKind::Panel && !outlined) {  // a soft shadow to the lower right
    constexpr SDL_Color kShadow{0, 0, 0, 90};
    layers.push_back({{r.x + 4, r.bottom() - band + 6, r.width, band}, radius, 0, kShadow});
    layers.push_back({{r.right() - band + 4, r.y + 6, band, r.height - band}, radius, 0, kShadow});
  }
  if ((kind == BoxKind::Button || kind == BoxKind::Leave) && !pressed && !outlined)  // the lower edge, so it stands up
    layers.push_back({{r.x, r.bottom() - band + 3, r.width, band}, radius, 0, shifted(s.fill, -60)});
  if (fill.a > 0 && kind != BoxKind::Pointer) layers.push_back({r, radius, 0, fill, sides});
  if (shapeAlpha(fill, alpha) == 255 && !outlined) noteCover(m, r, radius);
  if (s.border.a > 0) layers.push_back({r, radius, s.borderWidth, s.border, sides});
  Rect all;
  std::vector<double> what{alpha};
  for (const BoxLayer& l : layers) {
    all = all.united(l.rect);
    what.insert(what.end(), {l.rect.x, l.rect.y, l.rect.width, l.rect.height, l.radius, l.ring,
                             colorValue(l.color)});
  }
  // A plain opaque fill leaves its pixels of one colour, for what is painted over them.
  const bool plain = layers.size() == 1 && radius < 1 && !outlined && m.b == 0 && m.c == 0 &&
                     shapeAlpha(layers[0].color, alpha) == 255;
  if (!layers.empty() && paints(m, all, {std::bit_cast<double>(mixed(0, what.data(), what.size()))})) {
    if (plain) {
      fillOpaque(m, r, layers[0].color);
    } else {
      std::optional<Ground> ground = groundUnder(call_);
      if (dry_)
        looks_.prepare(layers, m, alpha, ground ? &*ground : nullptr);
      else
        looks_.draw(layers, m, alpha, ground ? &*ground : nullptr);
    }
  }
  if (plain && !paint_) {
    Rect w = m.transformBounds(r);
    if (auto filled = surelyFilled(w.x, w.y, w.right(), w.bottom(), false))
      notes_.back().ground = Ground{*filled, argbOf(layers[0].color)};
  }
  if (kind == BoxKind::Progress && clip.totalFrames() > 1) {
    double done = double(clip.currentFrame() - 1) / (clip.totalFrames() - 1);
    Rect bar = inset(r, s.borderWidth + 2);
    bar.width *= std::clamp(done, 0.0, 1.0);
    constexpr SDL_Color kDone{76, 175, 80, 255};
    if (!bar.isEmpty() && paints(m, bar, {alpha}) && !dry_)
      drawQuad(renderer_, m, bar, kDone, alpha);
  }
  if (sym && !sym->caption.empty()) {
    std::vector<std::string> lines{sym->caption};
    Rect room = inset(r, 6);
    for (const Rect& drawn : drawLabel(lines, room, m, readableOn(s.text, fill), alpha,
                                       std::min(kCaptionPx, room.height * 0.6) * screenScale(m),
                                       true))
      record(drawn, world, clip, sym->caption);
  }
  if (debugNames_) {
    const std::string& cls = clip.className();
    std::vector<std::string> names{cls.empty() ? std::string("?") : cls};
    if (!clip.name().empty() && clip.name() != cls) names.push_back(clip.name());
    drawLabel(names, r, m, kNameColor, alpha, kNamePx, false);
  }
}

std::vector<Rect> StageRenderer::drawLabel(const std::vector<std::string>& lines, const Rect& r,
                                           const Matrix& m, SDL_Color color, double alpha,
                                           double screenPx, bool centred) {
  std::vector<Rect> drawn;
  double scale = screenScale(m);
  if (!text_.hasFont() || scale <= 0 || lines.empty()) return drawn;
  // Fit the label into the box: first its height, then each line's width.
  double px = std::min(screenPx, r.height * scale / (1.2 * static_cast<double>(lines.size())));
  double widest = 0;
  for (const auto& l : lines) widest = std::max(widest, double(text_.run(l, int(px)).width));
  double room = (r.width - 4) * scale;
  if (widest > room && widest > 0) px *= room / widest;
  if (px < kMinLabelPx) return drawn;
  int size = static_cast<int>(px);
  double lineH = text_.lineSkip(size) / scale;
  double top = centred ? r.y + (r.height - lineH * static_cast<double>(lines.size())) / 2
                       : r.y + 2 / scale;
  for (const auto& l : lines) {
    TextPainter::Run run = text_.run(l, size);
    if (run.pixels) {
      double w = run.width / scale, h = run.height / scale;
      double left = centred ? r.x + (r.width - w) / 2 : r.x + 3 / scale;
      if (paints(m, {left, top, w, h}, {alpha, colorValue(color), double(size), textValue(l)}))
        drawRun(run, l, size, m, {left, top, w, h}, color, alpha);
      drawn.push_back({left, top, w, h});
    }
    top += lineH;
  }
  return drawn;
}

void StageRenderer::record(const Rect& local, const Matrix& world, const DisplayObject& owner,
                           const std::string& text) {
  drawn_.push_back({world.transformBounds(local), displayPath(owner), text, &owner});
}

void StageRenderer::drawText(const TextField& field, const Matrix& m, const Matrix& world,
                             double alpha, SDL_Color backdrop) {
  const TextMetrics& metrics = textMetrics();
  double size = field.fontSize();
  double lineH = metrics.lineHeight(size);
  int px = static_cast<int>(std::lround(size * screenScale(m)));
  SDL_Color color = readableOn(rgb(field.color()), backdrop);
  double y = TextField::Gutter;
  for (const std::string& line : field.lines()) {
    if (y >= field.fieldHeight()) break;  // below the field: not shown
    double w = metrics.advance(line, size);
    double x = TextField::Gutter;
    if (field.align() == TextAlign::Center) x = (field.fieldWidth() - w) / 2;
    else if (field.align() == TextAlign::Right) x = field.fieldWidth() - TextField::Gutter - w;
    Rect r{x, y, w, lineH};
    y += lineH;
    if (r.isEmpty() || px < 1) continue;
    record(r, world, field, line);
    if (!text_.hasFont()) {
      Rect bar{r.x, r.y + lineH * 0.2, r.width, lineH * 0.6};
      if (paints(m, bar, {alpha, colorValue(color)}) && !dry_) drawQuad(renderer_, m, bar, color, alpha * 0.5);
      continue;
    }
    if (TextPainter::Run run = text_.run(line, px);
        run.pixels && paints(m, r, {alpha, colorValue(color), double(px), textValue(line)}))
      drawRun(run, line, px, m, r, color, alpha);
  }
}

void StageRenderer::drawRun(const TextPainter::Run& run, const std::string& text, int px,
                            const Matrix& m, const Rect& r, SDL_Color color, double alpha) {
  if (dry_) return;
  // Straight into the picture while the renderer draws into it, within the renderer's clip.
  if (std::optional<SDL_Rect> clip = run.pixels ? drawingInto(renderer_, picture_) : std::nullopt) {
    SDL_Color tint = color;
    tint.a = shapeAlpha(color, alpha);
    if (drawTexturedQuad(picture_, *clip, run.pixels, m, r, tint)) return;
  }
  if (SDL_Texture* t = run.texture ? run.texture : text_.texture(text, px)) drawQuad(renderer_, m, r, color, alpha, t);
}

void StageRenderer::fillOpaque(const Matrix& m, const Rect& r, SDL_Color color) {
  if (r.isEmpty() || dry_) return;
  if (std::optional<SDL_Rect> clip = drawingInto(renderer_, picture_)) {
    color.a = 255;
    fillPicture(picture_, *clip, filledPixels(uprightRect(m, r)), argbOf(color));
    return;
  }
  drawQuad(renderer_, m, r, color, 1);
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
    if (!paints(m, edge.united(far), {a, colorValue(c), far.x, far.y, far.width, far.height}) || dry_)
      continue;
    drawFadingRing(renderer_, m, edge, far, c, a);
    drawOutline(renderer_, m, edge, c, a);
  }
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

void StageRenderer::spoil(const Rect& area) {
  if (!canvas_ && canvasWidth_ > 0) spoiled_ = spoiled_ ? spoiled_->united(area) : area;
}

void StageRenderer::drawNotice(const std::string& text, const Rect& bar, int windowWidth, int windowHeight) {
  Matrix id;
  output_ = {0, 0, windowWidth, windowHeight};
  overlay_ = true;
  spoil(bar);
  drawRoundedRect(renderer_, id, bar, bar.height / 2, {10, 12, 18, 235}, 1);
  drawRoundedRing(renderer_, id, bar, bar.height / 2, 2, style(BoxKind::Counter).border, 1);
  drawLabel({text}, inset(bar, bar.height * 0.2), id, kWhite, 1, bar.height * 0.4, true);
  overlay_ = false;
}

void StageRenderer::drawAdvert(const AdvertPlaceholder& advert, int windowWidth,
                               int windowHeight) {
  if (!advert.showing) return;
  Matrix id;
  output_ = {0, 0, windowWidth, windowHeight};
  overlay_ = true;
  double w = windowWidth, h = windowHeight;
  spoil({0, 0, w, h});
  drawQuad(renderer_, id, {0, 0, w, h}, {12, 12, 16, 255}, 1);
  drawQuad(renderer_, id, {w * 0.1, h * 0.2, w * 0.8, h * 0.6}, {60, 70, 110, 255}, 1);
  // It says what it is, the stand-in for an advert a phone would show, and how it ends.
  const bool rewarded = advert.kind != AdUnit::Interstitial;
  const std::string left = std::to_string(std::max(1, advert.secondsLeft)) + " s";
  drawLabel({rewarded ? "Rewarded video - reward in " + left : "Advert - closes in " + left},
            {w * 0.1, h * 0.24, w * 0.8, h * 0.2}, id, {240, 240, 240, 255}, 1, std::max(16.0, h / 14), true);
  drawLabel({rewarded ? "This stands for the video advert a phone plays here." : "This stands for the advert a phone shows here.",
             rewarded ? "It pays its reward and closes by itself." : "It closes by itself.",
             rewarded ? "Closed sooner, it pays nothing." : "Close ends it sooner."},
            {w * 0.12, h * 0.5, w * 0.76, h * 0.25}, id, {210, 214, 230, 255}, 1, std::max(14.0, h / 30), true);
  Rect close{double(advert.closeX), double(advert.closeY), double(advert.closeWidth),
             double(advert.closeHeight)};
  // In the game's button look, so that it reads as the button it is.
  const BoxStyle& button = style(BoxKind::Button);
  drawRoundedRect(renderer_, id, close, close.height * 0.2, button.fill, 1);
  drawRoundedRing(renderer_, id, close, close.height * 0.2, 2, button.border, 1);
  drawLabel({rewarded ? "Close, no reward" : "Close"}, inset(close, close.height * 0.15), id, button.text, 1,
            close.height * 0.4, true);
  overlay_ = false;
}

}  // namespace quorlin
