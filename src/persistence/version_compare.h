// App versions are compared as decimal numbers ("1.8" is higher than "1.10"). A text that is
// not a plain decimal number never makes the app count as older.
#pragma once

#include <optional>
#include <string_view>

namespace quorlin {

// A plain decimal number: digits with at most one point ("12", "1.8", ".5", "3."); the empty
// text reads as 0. Anything else (signs, blanks, two points, letters) is no number.
std::optional<double> readDecimal(std::string_view text);

// True when both texts are plain decimal numbers and the app's is the lower.
bool versionLower(std::string_view appVersion, std::string_view publishedVersion);

}  // namespace quorlin
