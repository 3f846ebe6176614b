// Runs of text as textures for the renderer: each run is rendered white once per pixel size
// with SDL_ttf and tinted when drawn; its pixels are kept beside the texture, for drawing it
// straight into a software picture. Runs unused for a while are dropped at the end of a frame.
// The font file is read once: every pixel size reads its glyphs from those bytes (read from the
// file, each new glyph cost a seek and a read).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quorlin {

class TextPainter {
 public:
  struct Run {
    SDL_Texture* texture = nullptr;  // null when the text cannot be drawn
    const SDL_Surface* pixels = nullptr;  // the texture's pixels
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
  // Font line skip at a pixel size, 0 without a font.
  int lineSkip(int pixelSize);
  void endFrame();

 private:
  TTF_Font* font(int pixelSize);

  struct Cached {
    Run run;
    std::uint64_t lastUsed;
  };
  SDL_Renderer* renderer_;
  std::string fontPath_;
  std::vector<char> fontBytes_;  // the font file, read at the first size opened
  bool ttf_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<std::string, int>, Cached> runs_;
  std::uint64_t frame_ = 0;
};

}  // namespace quorlin
