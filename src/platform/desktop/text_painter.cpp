/*
 * Turns text into cached white pictures, keyed by the text and its clamped pixel size. A request
 * first looks in the cache; on a miss it opens the font at that size from bytes held in memory,
 * renders the run and stores it. Textures are made with the run or at the first request for one.
 * The cache owns surfaces and textures, so callers get borrowed pointers and must call endFrame()
 * once per frame to age the runs.
 */
#include "platform/desktop/text_painter.h"

#include <algorithm>
#include <fstream>

#include "platform/desktop/kept_textures.h"

namespace quorlin {

namespace {
// 750,000 pixels of runs is 3 MB, kept as pictures alone, twice that with their textures.
constexpr std::size_t kKeptPixels = 750'000;
// Glyphs are made ready for the sizes from the smallest a player reads to the largest heading
// (a size's glyphs take about half its square in bytes each: all these sizes, under 2 MB).
constexpr int kSmallestPreparedPx = 8;
constexpr int kLargestPreparedPx = 48;
}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, const std::filesystem::path& font)
    : renderer_(renderer), fontPath_(font.string()) {
  ttf_ = !fontPath_.empty() && TTF_Init() == 0;
}

namespace {
void release(TextPainter::Run& run) {
  if (run.texture) SDL_DestroyTexture(run.texture);
  SDL_FreeSurface(const_cast<SDL_Surface*>(run.pixels));
}
}  // namespace

// Fonts must be closed before TTF_Quit(), and while fontBytes_, which they still read from, is
// alive.
TextPainter::~TextPainter() {
  for (auto& [key, cached] : runs_) release(cached.run);
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttf_) TTF_Quit();
}

TTF_Font* TextPainter::font(int pixelSize) {
  if (!ttf_) return nullptr;
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  if (fontBytes_.empty()) {
    std::ifstream in(fontPath_, std::ios::binary | std::ios::ate);
    fontBytes_.resize(in ? static_cast<std::size_t>(in.tellg()) : 0);
    if (!in.seekg(0).read(fontBytes_.data(), static_cast<std::streamsize>(fontBytes_.size())))
      fontBytes_.clear();
  }
  // SDL_RWFromConstMem does not copy, so fontBytes_ must not change while a font is open.
  SDL_RWops* bytes = fontBytes_.empty() ? nullptr
                                        : SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
  TTF_Font* f = bytes ? TTF_OpenFontRW(bytes, 1, pixelSize) : nullptr;
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so that size is not tried again.
  fonts_[pixelSize] = f;
  return f;
}

int TextPainter::lineSkip(int pixelSize) {
  TTF_Font* f = font(std::clamp(pixelSize, 4, 256));
  return f ? TTF_FontLineSkip(f) : 0;
}

TextPainter::Run TextPainter::run(const std::string& text, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 256);
  drawn_ = true;
  auto key = std::make_pair(text, pixelSize);
  auto it = runs_.find(key);
  if (it != runs_.end()) {
    it->second.lastUsed = frame_;
    return it->second.run;
  }
  Run r;
  if (TTF_Font* f = font(pixelSize); f && !text.empty()) {
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      r.pixels = s;
      r.width = s->w;
      r.height = s->h;
      if (!texturesOnDemand_) r.texture = textureOf(s);
    }
  }
  // Empty text and failed renders are cached as null runs, which spares repeating the work.
  runs_.emplace(std::move(key), Cached{r, frame_});
  ++made_;
  return r;
}

SDL_Texture* TextPainter::textureOf(const SDL_Surface* pixels) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, const_cast<SDL_Surface*>(pixels));
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

SDL_Texture* TextPainter::texture(const std::string& text, int pixelSize) {
  Run r = run(text, pixelSize);
  if (r.texture || !r.pixels) return r.texture;
  // run() returned a copy, so the texture goes into the cached entry, where later calls find it
  // and release() frees it. The clamp must match the one in run(), or the key is not found.
  Run& kept = runs_.find({text, std::clamp(pixelSize, 4, 256)})->second.run;
  kept.texture = textureOf(kept.pixels);
  return kept.texture;
}

bool TextPainter::prepareGlyphs() {
  if (!hasFont() || !drawn_) return false;
  int size = 0;
  // With fonts open at 20 and 60, 20 is picked first, 60 is passed over, and later calls go on
  // from 8.
  for (const auto& [px, f] : fonts_)
    if (f && px <= kLargestPreparedPx && !readySizes_.contains(px)) {
      size = px;
      break;
    }
  for (int px = kSmallestPreparedPx; size == 0 && px <= kLargestPreparedPx; ++px)
    if (!readySizes_.contains(px)) size = px;
  if (size == 0) return false;
  // Marked before rendering, so a size that fails to open cannot be picked forever.
  readySizes_.insert(size);
  static const std::string kPrintable = [] {
    std::string all;
    for (char c = ' '; c <= '~'; ++c) all += c;
    return all;
  }();
  // The picture is thrown away; the glyphs stay cached in the font.
  if (TTF_Font* f = font(size)) SDL_FreeSurface(TTF_RenderUTF8_Blended(f, kPrintable.c_str(), SDL_Color{255, 255, 255, 255}));
  return true;
}

void TextPainter::endFrame() {
  // A 100 by 20 run counts as 2001, and a null run still counts as 1.
  ++frame_;
  dropOverBudget(
      runs_, frame_, kKeptPixels,
      [](const Cached& cached) { return 1 + static_cast<std::size_t>(cached.run.width * cached.run.height); },
      [](Cached& cached) { release(cached.run); });
}

}  // namespace quorlin
