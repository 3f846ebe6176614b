/*
 * Feeds argument lists, without a program name, to parseOptions and checks either the filled
 * Options or the exact error text. Each test parses afresh, so no state passes between them.
 * Accepted lists are read back field by field; refused ones run through a table of arguments and
 * messages.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

TEST(Options, HeadlessPlayWithFolders) {
  auto parsed = parseOptions({"--headless", "--play", "a.play", "--storage", "s", "--settings", "f.json",
                              "--cloud", "c", "--levels", "l"});
  ASSERT_TRUE(parsed) << parsed.error();
  // Points into parsed, so it is valid only while parsed lives.
  const Options* o = &parsed.value();
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->playScript, "a.play");
  EXPECT_EQ(o->storageDir, "s");
  EXPECT_EQ(o->settingsFile, "f.json");
  EXPECT_EQ(o->cloudDir, "c");
  EXPECT_EQ(o->levelsDir, "l");
}

TEST(Options, HelpNamesEveryOptionTheEnvironmentAndTheKeys) {
  auto parsed = parseOptions({"--storage", "s", "--help"});
  ASSERT_TRUE(parsed) << parsed.error();
  const Options* o = &parsed.value();
  EXPECT_TRUE(o->help);
  // A plain substring search: it proves that a word occurs, not that it has an entry of its own.
  for (const char* word : {"--storage", "--cloud", "--settings", "--levels", "--screenshot", "--after",
                           "--headless", "--play", "QUORLIN_DEBUG", "QUORLIN_WINDOWED", "QUORLIN_FONT",
                           "Escape", "F11"})
    EXPECT_NE(std::string(kHelp).find(word), std::string::npos) << word;
}

TEST(Options, Screenshot) {
  auto parsed = parseOptions({"--screenshot", "shot.png", "--after", "4000"});
  ASSERT_TRUE(parsed) << parsed.error();
  const Options* o = &parsed.value();
  EXPECT_EQ(o->screenshotFile, "shot.png");
  EXPECT_EQ(o->screenshotAfterMs, 4000);
}

// Precedence counts too: --headless --play a --screenshot x breaks two rules, and the message
// about the window must win over the one about --play.
TEST(Options, RefusesWhatDoesNotFit) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--headless"}, "--headless needs --play SCRIPT"},
      {{"--play", "a", "--screenshot", "x"}, "--screenshot goes without --play: a script takes its own"},
      {{"--storage"}, "--storage needs a value"},
      {{"--after", "5"}, "--after goes with --screenshot"},
      {{"--screenshot", "x", "--after", "soon"}, "--after needs a number of milliseconds"},
      {{"--headless", "--play", "a", "--screenshot", "x"}, "--screenshot needs the window"},
      {{"--fast"}, "unknown option --fast"},
  };
  for (const auto& c : cases) {
    auto parsed = parseOptions(c.args);
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error(), c.error);
  }
}

}  // namespace
}  // namespace quorlin
