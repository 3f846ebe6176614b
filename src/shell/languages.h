// The 26 language identifiers, in the order of the language buttons `l1` .. `l26`. Every
// language-dependent clip has one frame per identifier, labelled with it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorlin {

inline constexpr int kLanguageCount = 26;

// Entry 0 is empty, entry k is the identifier of button `l<k>` (`LanguageArray`).
inline constexpr std::array<std::string_view, kLanguageCount + 1> kLanguageArray = {
    "",        "english",  "arabic",   "french",     "german",  "greek",     "italian",
    "polish",  "portuguese", "russian", "turkish",   "chineses", "chineseT", "danish",
    "japanese", "korean",  "malay",    "spanish",    "swedish", "vietnamese", "dutch",
    "czech",   "hebrew",   "thailand", "hungarian",  "indonesia", "hindi"};

// The number k of a language button's name ("l12" -> 12); nullopt for any other name.
std::optional<int> languageButtonNumber(std::string_view buttonName);

// The identifier of language number k (1..26); nullopt out of range.
std::optional<std::string_view> languageOf(int k);

// Whether the text names one of the 26 languages.
bool isLanguage(std::string_view identifier);

// The button shown as chosen for the stored choice `Langstr`: 1 while nothing was chosen ("")
// or when the stored text is no language number.
int chosenLanguageButton(std::string_view langstr);

}  // namespace quorlin
