/*
 * Tables of version texts check versionLower, which compares them as decimal numbers and answers
 * false when either text is not one, and readDecimal, which refuses such text.
 */
#include "persistence/version_compare.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

TEST(VersionCompare, DecimalNumbersOnly) {
  struct Case {
    const char* app;
    const char* published;
    bool lower;
  };
  const Case cases[] = {
      {"1.8", "1.9", true},   {"1.8", "2", true},     {"1.8", "1.8", false},
      {"1.8", "1.10", false},  // 1.8 is the higher decimal number
      {"1.8", "", false},     {"", "1.0", true},      {"1.8", "1.9.1", false},
      {"1.9.1", "2", false},  {"1.8", "v2", false},   {"1.8", " 2", false},
      {"1.8", "-3", false},   {"1.8", ".", false},    {"1.8", "2.", true},
      {"1.8", ".9", false},   {"0.5", ".9", true},    {"1.8", "1e3", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(versionLower(c.app, c.published), c.lower) << c.app << " < " << c.published;
}

TEST(VersionCompare, ReadDecimal) {
  // Empty text reads as zero, which is why "" is lower than "1.0" above and 1.8 is not lower than
  // "".
  EXPECT_EQ(readDecimal(""), 0.0);
  EXPECT_EQ(readDecimal("45.9"), 45.9);
  EXPECT_FALSE(readDecimal("1..2"));
  EXPECT_FALSE(readDecimal("NaN"));
  EXPECT_FALSE(readDecimal("0x10"));
}

}  // namespace
}  // namespace quorlin
