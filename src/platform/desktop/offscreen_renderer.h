// The desktop renderer without a display: SDL's software renderer drawing into a picture in
// memory, for screenshots and drawn-text dumps of headless runs. It needs no video driver.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/draw_list.h"

namespace quorlin {

class Stage;
class StageRenderer;

class OffscreenRenderer {
 public:
  // A picture of the stage's size; valid() is false (with error()) when SDL cannot make one.
  explicit OffscreenRenderer(const Stage& stage);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool valid() const { return painter_ != nullptr; }
  const std::string& error() const { return error_; }

  // Draws the stage as the window would (with the held press); false when not valid().
  bool draw(Stage& stage);
  // Saves the last drawing as PNG; "" or what went wrong.
  std::string savePng(const std::string& path);
  // The texts of the last drawing.
  const std::vector<DrawnText>& texts() const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<StageRenderer> painter_;
  std::string error_;
};

// Makes text fields measure with the game's font, as the window does; false when there is no
// font (layouts then keep the fixed measure).
bool useGameFontMetrics();

}  // namespace quorlin
