/*
 * Turns button names and stored text into language numbers, with `languageOf` checking the range
 * before the array is read.
 */
#include "shell/languages.h"

#include <charconv>

namespace quorlin {

namespace {

// The whole text must be one int: "12" gives 12, while "12a", "+5", an empty text and an
// overflowing number give nullopt.
std::optional<int> plainNumber(std::string_view text) {
  int k = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, k);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return k;
}

}  // namespace

std::optional<int> languageButtonNumber(std::string_view buttonName) {
  if (buttonName.size() < 2 || buttonName.front() != 'l') return std::nullopt;
  auto k = plainNumber(buttonName.substr(1));
  if (!k || !languageOf(*k)) return std::nullopt;
  return k;
}

std::optional<std::string_view> languageOf(int k) {
  if (k < 1 || k > kLanguageCount) return std::nullopt;
  return kLanguageArray[static_cast<std::size_t>(k)];
}

bool isLanguage(std::string_view identifier) {
  for (int k = 1; k <= kLanguageCount; ++k)
    if (kLanguageArray[static_cast<std::size_t>(k)] == identifier) return true;
  return false;
}

// "30" parses but is out of range, so button 1 is returned.
int chosenLanguageButton(std::string_view langstr) {
  auto k = plainNumber(langstr);
  return k && languageOf(*k) ? *k : 1;
}

}  // namespace quorlin
