/*
 * Draws a stage into a memory surface of the stage's own size, without a window, and saves it as
 * PNG. When setup fails there is no painter: draw() returns false, savePng() gives the stored
 * reason and texts() is empty. savePng() writes what the surface holds, so call draw() first.
 */
#include "platform/desktop/offscreen_renderer.h"

#include "platform/desktop/png_file.h"
#include "platform/desktop/sdl_text_metrics.h"
#include "platform/desktop/stage_renderer.h"
#include "runtime/stage.h"

namespace quorlin {

OffscreenRenderer::OffscreenRenderer(const Stage& stage) {
  int w = static_cast<int>(stage.stageWidth()), h = static_cast<int>(stage.stageHeight());
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  // Catches a failed surface too, since no renderer is tried without one.
  if (!renderer_) {
    error_ = std::string("cannot draw offscreen: ") + SDL_GetError();
    return;
  }
  std::optional<std::filesystem::path> font = findGameFont();
  painter_ = std::make_unique<StageRenderer>(renderer_, font.value_or(std::filesystem::path()));
  painter_->setPicture(surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
  // The painter goes before the renderer it draws with, and that before the surface it draws into.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenRenderer::draw(Stage& stage) {
  if (!painter_) return false;
  StageView view{stage.stageWidth(), stage.stageHeight(), surface_->w, surface_->h};
  DisplayObjectPtr pressed = stage.pressedObject();
  painter_->draw(stage, view, pressed.get(), pressed.get());
  SDL_RenderPresent(renderer_);
  painter_->endFrame();
  return true;
}

std::string OffscreenRenderer::savePng(const std::string& path) {
  if (!painter_) return error_;
  std::string failed = writePng(surface_, path);
  return failed.empty() ? "" : "cannot save the screenshot " + path + ": " + failed;
}

const std::vector<DrawnText>& OffscreenRenderer::texts() const {
  // Static, so the returned reference outlives the call.
  static const std::vector<DrawnText> none;
  return painter_ ? painter_->drawnTexts() : none;
}

// On false, with no font found or opened, the metrics in use stay as they were.
bool useGameFontMetrics() {
  std::optional<std::filesystem::path> font = findGameFont();
  std::shared_ptr<SdlTextMetrics> metrics = font ? SdlTextMetrics::open(*font) : nullptr;
  if (!metrics) return false;
  setTextMetrics(metrics);
  return true;
}

}  // namespace quorlin
