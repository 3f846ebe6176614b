/*
 * Checks the language table and the two lookups built on it: from a button name to its number, and
 * from the stored choice to the button shown as chosen. Numbers run from 1 to 26, and entry 0 is
 * an empty placeholder that no lookup returns.
 */
#include "shell/languages.h"

#include <gtest/gtest.h>

#include <set>

namespace quorlin {
namespace {

TEST(Languages, TableOrder) {
  EXPECT_EQ(kLanguageArray[0], "");
  EXPECT_EQ(languageOf(1), "english");
  EXPECT_EQ(languageOf(12), "chineseT");
  EXPECT_EQ(languageOf(22), "hebrew");
  EXPECT_EQ(languageOf(26), "hindi");
  EXPECT_FALSE(languageOf(0));
  EXPECT_FALSE(languageOf(27));
  // Skipping the placeholder, 26 distinct names prove that no language is listed twice.
  std::set<std::string_view> distinct(kLanguageArray.begin() + 1, kLanguageArray.end());
  EXPECT_EQ(distinct.size(), 26u);
}

TEST(Languages, ButtonNames) {
  EXPECT_EQ(languageButtonNumber("l1"), 1);
  EXPECT_EQ(languageButtonNumber("l12"), 12);
  EXPECT_EQ(languageButtonNumber("l26"), 26);
  // The whole name must match, so trailing characters as in "l7a" fail.
  for (const char* bad : {"l0", "l27", "l", "x7", "l7a", "l-1", "", "Titlecontinue"})
    EXPECT_FALSE(languageButtonNumber(bad)) << bad;
}

TEST(Languages, ChosenButtonFromStoredChoice) {
  EXPECT_EQ(chosenLanguageButton(""), 1);  // nothing chosen yet: english shows as chosen
  EXPECT_EQ(chosenLanguageButton("12"), 12);
  EXPECT_EQ(chosenLanguageButton("99"), 1);
  EXPECT_EQ(chosenLanguageButton("seven"), 1);
  EXPECT_TRUE(isLanguage("chineseT"));
  EXPECT_FALSE(isLanguage("chinest"));
  EXPECT_FALSE(isLanguage(""));
}

}  // namespace
}  // namespace quorlin
