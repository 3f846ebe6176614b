// A miss in a hidden-object search is silent: a tap on the search's background counts the misses
// down and plays no sound, the last miss before the notice too.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/played_game.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;

TEST(SearchMissSound, AMissPlaysNoSound) {
  struct Case {
    const char* script;
    const char* inSearch;  // the first command played in the search
    const char* background;
    int misses;            // misses before the notice, in hard mode
  } cases[] = {
      {"level2/hard.play", "tap @level.zm3.touch", "@level.zm3.touch", 5},
      {"level5/hard_yes.play", "tap @level.zm5.glove", "@level.zm5.touch", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ParsedScript script = readPlayScript(c.script);
    auto dir = fs::temp_directory_path() / ("search-miss-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    PlayedGame game(dir);
    bool inSearch = false;
    for (const PlayCommand& c2 : script.commands) {
      if (describe(c2) == c.inSearch) {
        inSearch = true;
        break;
      }
      if (c2.kind == PlayCommand::Kind::Screenshot || (c2.kind == PlayCommand::Kind::Dump && c2.args[0] == "screen"))
        continue;
      ASSERT_EQ(game.runner->run({c2}), "") << "line " << c2.line;
    }
    ASSERT_TRUE(inSearch);
    for (int k = 1; k <= c.misses; ++k) {
      SCOPED_TRACE("miss " + std::to_string(k));
      game.audio->clearLog();
      ASSERT_EQ(game.runner->run(parsePlayScript("tap " + std::string(c.background) + "\nwait 100\n").commands), "");
      for (const std::string& line : game.audio->log()) EXPECT_FALSE(line.starts_with("play ")) << line;
    }
  }
}

}  // namespace
}  // namespace quorlin
