/*
 * Maps a language name to a frame number or a drawn-text flag; matching is exact and
 * case-sensitive, and unknown names fall back to frame 1 or false.
 */
#include "ui_library/language_layouts.h"

#include <array>

namespace quorlin {

int fontGroupFrame(std::string_view language) {
  static constexpr std::array<std::string_view, 7> otherScripts = {
      "chineses", "chineseT", "japanese", "korean", "arabic", "hebrew", "hindi"};
  if (language == "english") return 2;
  if (language == "thailand") return 3;
  for (std::string_view l : otherScripts)
    if (language == l) return 4;
  if (language == "vietnamese") return 5;
  return 1;
}

int fontGroupFrame3(std::string_view language) {
  if (language == "english") return 2;
  if (language == "thailand") return 3;
  return 1;
}

int langBoxFrame(std::string_view language) {
  if (language == "english") return 2;
  if (language == "arabic") return 3;
  if (language == "hebrew") return 4;
  return 1;
}

// These two must stay the languages langBoxFrame sends to frames 3 and 4, whose layouts hold drawn
// texts.
bool drawnTextLanguage(std::string_view language) {
  return language == "arabic" || language == "hebrew";
}

}  // namespace quorlin
