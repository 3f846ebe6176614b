// A level's english text table as the level writes it: rows of a text number n (the element
// `txt<n>` of the level text table) and its text, looked up by number.
#pragma once

#include <span>
#include <string_view>

namespace quorlin {

struct TextRow {
  int n;
  std::string_view text;
};

// The text of number n; "" where the table has none.
inline std::string_view textOf(std::span<const TextRow> rows, int n) {
  for (const TextRow& t : rows)
    if (t.n == n) return t.text;
  return "";
}

}  // namespace quorlin
