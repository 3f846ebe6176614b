/*
 * Each version text must read strictly as a decimal number before the two are compared as doubles,
 * so a text that fails to read gives false.
 */
#include "persistence/version_compare.h"

#include <cctype>
#include <charconv>

namespace quorlin {

std::optional<double> readDecimal(std::string_view text) {
  if (text.empty()) return 0.0;
  int points = 0;
  int digits = 0;
  for (char c : text) {
    if (c == '.') {
      if (++points > 1) return std::nullopt;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else {
      return std::nullopt;
    }
  }
  // Only a lone "." gets here without a digit, since the empty text has already returned 0.
  if (digits == 0) return std::nullopt;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool versionLower(std::string_view appVersion, std::string_view publishedVersion) {
  auto app = readDecimal(appVersion);
  auto published = readDecimal(publishedVersion);
  return app && published && *app < *published;
}

}  // namespace quorlin
