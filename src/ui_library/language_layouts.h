// Which frame a language-dependent clip of the UI library or of a level shows.
#pragma once

#include <string_view>

namespace quorlin {

// The font-group frame of a five-frame text clip: "english" 2, "thailand" 3, the languages of
// other scripts 4, "vietnamese" 5, every other language 1.
int fontGroupFrame(std::string_view language);
// The three-frame font-group clip knows only english (2) and thailand (3).
int fontGroupFrame3(std::string_view language);

// The layout frame of a level text box's `lang_box`: "english" 2, "arabic" 3, "hebrew" 4,
// every other language 1.
int langBoxFrame(std::string_view language);
// Arabic and hebrew show drawn texts in the level's text boxes; no text is read for them.
bool drawnTextLanguage(std::string_view language);

}  // namespace quorlin
