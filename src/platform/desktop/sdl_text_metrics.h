// Text measurement with the desktop's real font through SDL_ttf, so that the runtime lays text
// fields out exactly as the renderer draws them. Widths are measured once at a reference size
// with hinting off and scale linearly with the font size; the renderer stretches each drawn
// line onto the width measured here.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "runtime/text_metrics.h"

namespace quorlin {

// The game's font: $QUORLIN_FONT when it names a file, else DejaVu Sans in the usual font
// folders (searched below /usr/share/fonts when not at its Debian place). nullopt when none.
std::optional<std::filesystem::path> findGameFont();

class SdlTextMetrics : public TextMetrics {
 public:
  static constexpr int kReferenceSize = 100;

  // Null when SDL_ttf cannot start or the font does not open.
  static std::shared_ptr<SdlTextMetrics> open(const std::filesystem::path& font);
  ~SdlTextMetrics() override;
  SdlTextMetrics(const SdlTextMetrics&) = delete;
  SdlTextMetrics& operator=(const SdlTextMetrics&) = delete;

  double advance(std::string_view text, double size) const override;
  double lineHeight(double size) const override;

 private:
  explicit SdlTextMetrics(TTF_Font* font) : font_(font) {}
  TTF_Font* font_;
  // Widths at the reference size by text: every drawn line is measured each frame, and
  // shaping a text costs more than drawing it. Emptied when it grows past a bound.
  mutable std::unordered_map<std::string, int> widths_;
};

}  // namespace quorlin
