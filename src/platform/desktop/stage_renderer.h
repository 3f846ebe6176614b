// Draws the display tree with SDL2's renderer, in the order of drawList(): clips with an image
// (decoded from the movie's bytes with SDL2_image, once per image), plain named boxes (a filled
// rectangle with a border and the class and instance names written in its corner, coloured
// from the class name), text fields line by line at the widths textMetrics() measured, glow
// filters as a soft outline in their colour (outer ones behind the object and its children,
// inner ones over them), all under the world transform and alpha, so rotated and scaled objects come out right.
// Over the stage it draws the advert placeholder while an advert shows.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/desktop_adverts.h"
#include "platform/desktop/stage_view.h"
#include "platform/desktop/text_painter.h"
#include "runtime/draw_list.h"
#include "runtime/media_data.h"

namespace quorlin {

class DisplayObject;
class MovieClip;
class TextField;

class StageRenderer {
 public:
  // font: the game's font; empty draws text as bars and box names not at all.
  StageRenderer(SDL_Renderer* renderer, const std::filesystem::path& font);
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Clears the output and draws the tree of root through the view (not presented).
  void draw(const DisplayObject& root, const StageView& view);
  // The full-window advert placeholder.
  void drawAdvert(const AdvertPlaceholder& advert, int windowWidth, int windowHeight);
  // Ends a frame (drops text runs no longer drawn).
  void endFrame() { text_.endFrame(); }

  // Fill and border of a plain box of a class name: different names give different colours.
  static SDL_Color boxFill(std::string_view name);
  static SDL_Color boxBorder(std::string_view name);
  static constexpr SDL_Color kBackground{32, 32, 40, 255};

 private:
  void drawClip(const MovieClip& clip, const Matrix& m, double alpha);
  void drawBox(const MovieClip& clip, const Rect& r, const Matrix& m, double alpha);
  void drawText(const TextField& field, const Matrix& m, double alpha);
  void drawGlows(const DrawItem& item, const Matrix& m, bool inner);
  // A label fitted into r (shrunk to its width; left out when it would be unreadably small),
  // centred or in the top left corner.
  void drawLabel(const std::vector<std::string>& lines, const Rect& r, const Matrix& m,
                 SDL_Color color, double alpha, double screenPx, bool centred);
  void quad(const Matrix& m, const Rect& r, SDL_Color color, double alpha,
            SDL_Texture* texture = nullptr);
  void outline(const Matrix& m, const Rect& r, SDL_Color color, double alpha);
  SDL_Texture* imageTexture(const ImageDataPtr& image);

  struct CachedImage {
    ImageDataPtr image;    // keeps the key alive
    SDL_Texture* texture;  // null when the bytes do not decode
  };
  SDL_Renderer* renderer_;
  TextPainter text_;
  std::map<const ImageData*, CachedImage> images_;
};

}  // namespace quorlin
