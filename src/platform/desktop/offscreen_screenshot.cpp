/*
 * Draws a display tree once with SDL's software renderer into a surface in memory, then saves that
 * surface as a PNG; a failed surface, renderer or save comes back as a message.
 */
#include "platform/desktop/offscreen_screenshot.h"

#include <SDL_image.h>

#include "platform/desktop/sdl_text_metrics.h"
#include "platform/desktop/stage_renderer.h"

namespace quorlin {

std::string saveStagePng(const DisplayObject& root, int width, int height, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return std::string("no surface: ") + SDL_GetError();
  std::string error;
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      // The inner scope ends the painter before its renderer is destroyed. When no font is found
      // the painter gets an empty path.
      StageRenderer painter(renderer, findGameFont().value_or(std::filesystem::path()));
      StageView view{double(width), double(height), width, height};
      painter.draw(root, view);
      SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    if (IMG_SavePNG(surface, path.c_str()) != 0) error = std::string("cannot save ") + path + ": " + SDL_GetError();
  } else {
    error = std::string("no renderer: ") + SDL_GetError();
  }
  SDL_FreeSurface(surface);
  return error;
}

}  // namespace quorlin
