/*
 * Looks for the font on disk and measures text with it. A metrics object holds one SDL_ttf start
 * and one open font from open() until its destructor. Widths are kept by text at the reference
 * size and scaled on request, so one entry serves every font size.
 */
#include "platform/desktop/sdl_text_metrics.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace quorlin {

std::optional<std::filesystem::path> findGameFont() {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (const char* env = std::getenv("QUORLIN_FONT"); env && fs::is_regular_file(env, ec))
    return fs::path(env);
  for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                                "/usr/local/share/fonts/DejaVuSans.ttf"}) {
    if (fs::is_regular_file(candidate, ec)) return fs::path(candidate);
  }
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!fs::is_directory(root, ec)) continue;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    // An error while walking ends the search below this root without throwing, and the next root
    // is tried.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (it->path().filename() == "DejaVuSans.ttf" && it->is_regular_file(ec)) return it->path();
    }
  }
  return std::nullopt;
}

std::shared_ptr<SdlTextMetrics> SdlTextMetrics::open(const std::filesystem::path& font) {
  if (TTF_Init() != 0) return nullptr;
  TTF_Font* f = TTF_OpenFont(font.c_str(), kReferenceSize);
  if (!f) {
    TTF_Quit();
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_NONE);
  return std::shared_ptr<SdlTextMetrics>(new SdlTextMetrics(f));
}

SdlTextMetrics::~SdlTextMetrics() {
  // The font is closed while SDL_ttf still runs; the quit then gives back the start made in
  // open().
  TTF_CloseFont(font_);
  TTF_Quit();
}

double SdlTextMetrics::advance(std::string_view text, double size) const {
  constexpr std::size_t kKeptWidths = 4096;
  if (text.empty()) return 0;
  std::string run(text);  // SDL_ttf wants a terminated string
  auto it = widths_.find(run);
  if (it == widths_.end()) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, run.c_str(), &w, &h) != 0) w = 0;
    // Emptied before the new entry goes in, so the iterator taken from emplace stays good. A
    // failed measurement is kept too, as width 0.
    if (widths_.size() >= kKeptWidths) widths_.clear();
    it = widths_.emplace(std::move(run), w).first;
  }
  // A text 250 wide at the reference size of 100 is 30 wide at size 12.
  return it->second * size / kReferenceSize;
}

double SdlTextMetrics::lineHeight(double size) const {
  return TTF_FontLineSkip(font_) * size / kReferenceSize;
}

}  // namespace quorlin
