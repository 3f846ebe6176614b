// Runs of text as textures for the renderer: each run is rendered white once per pixel size
// with SDL_ttf and tinted when drawn; its pixels are kept beside the texture, for drawing it
// straight into a software picture (which may then do without the texture). Runs drawn longest ago are dropped at the end of a frame once
// the runs hold more pixels than their budget.
// The font file is read once: every pixel size reads its glyphs from those bytes (read from the
// file, each new glyph cost a seek and a read).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorlin {

class TextPainter {
 public:
  struct Run {
    // Made with the run unless textures are made on demand (texture()).
    SDL_Texture* texture = nullptr;
    const SDL_Surface* pixels = nullptr;  // the run's pixels; null when the text cannot be drawn
    int width = 0;
    int height = 0;
  };

  // Starts SDL_ttf; with no usable font every run is null (the renderer draws boxes instead).
  TextPainter(SDL_Renderer* renderer, const std::filesystem::path& font);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool hasFont() const { return ttf_ && !fontPath_.empty(); }
  // The run at a pixel size (clamped to 4..256); valid until the next endFrame().
  Run run(const std::string& text, int pixelSize);
  // The run's texture, made now if it was not made with the run.
  SDL_Texture* texture(const std::string& text, int pixelSize);
  // On: runs are made as pixels alone, their textures when asked for (a renderer that draws
  // its texts straight into its picture seldom needs them).
  void setTexturesOnDemand(bool on) { texturesOnDemand_ = on; }
  // Runs made so far.
  std::size_t made() const { return made_; }
  // Font line skip at a pixel size, 0 without a font.
  int lineSkip(int pixelSize);
  void endFrame();
  // Makes the glyphs of one more pixel size ready ahead of the frame that draws them, and
  // returns false once every size is ready: each printable ASCII glyph is rasterised once
  // into the size's cache, so a screen's new texts (a room opening, the level selection)
  // cost their tint and blit rather than the font's work. The sizes made ready are those
  // texts have been drawn at, then every size from 8 to 48 pixels; none before the first text
  // is drawn (the start's first frame comes first).
  bool prepareGlyphs();

 private:
  TTF_Font* font(int pixelSize);
  SDL_Texture* textureOf(const SDL_Surface* pixels);

  struct Cached {
    Run run;
    std::uint64_t lastUsed;
  };
  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::vector<char> fontBytes_;  // the font file, read at the first size opened
  bool ttf_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::set<int> readySizes_;  // sizes whose glyphs prepareGlyphs() made
  bool drawn_ = false;  // a run was asked for
  std::map<std::pair<std::string, int>, Cached> runs_;
  std::uint64_t frame_ = 0;
  bool texturesOnDemand_ = false;
  std::size_t made_ = 0;
};

}  // namespace quorlin
