#include "app/options.h"

#include <gtest/gtest.h>

namespace quorlin {
namespace {

TEST(Options, HeadlessPlayWithFolders) {
  std::string error;
  auto o = parseOptions({"--headless", "--play", "a.play", "--storage", "s", "--settings", "f.json",
                         "--cloud", "c", "--levels", "l"},
                        error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->playScript, "a.play");
  EXPECT_EQ(o->storageDir, "s");
  EXPECT_EQ(o->settingsFile, "f.json");
  EXPECT_EQ(o->cloudDir, "c");
  EXPECT_EQ(o->levelsDir, "l");
}

TEST(Options, HelpNamesEveryOptionTheEnvironmentAndTheKeys) {
  std::string error;
  auto o = parseOptions({"--storage", "s", "--help"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->help);
  for (const char* word : {"--storage", "--cloud", "--settings", "--levels", "--screenshot", "--after",
                           "--headless", "--play", "QUORLIN_DEBUG", "QUORLIN_WINDOWED", "QUORLIN_FONT",
                           "Escape", "F11"})
    EXPECT_NE(std::string(kHelp).find(word), std::string::npos) << word;
}

TEST(Options, Screenshot) {
  std::string error;
  auto o = parseOptions({"--screenshot", "shot.png", "--after", "4000"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->screenshotFile, "shot.png");
  EXPECT_EQ(o->screenshotAfterMs, 4000);
}

TEST(Options, RefusesWhatDoesNotFit) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--headless"}, "--headless needs --play SCRIPT"},
      {{"--play", "a"}, "--play goes with --headless"},
      {{"--storage"}, "--storage needs a value"},
      {{"--after", "5"}, "--after goes with --screenshot"},
      {{"--screenshot", "x", "--after", "soon"}, "--after needs a number of milliseconds"},
      {{"--headless", "--play", "a", "--screenshot", "x"}, "--screenshot needs the window"},
      {{"--fast"}, "unknown option --fast"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parseOptions(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace quorlin
