// A miss in a hidden-object search is heard: a tap on the search's background plays the level's
// miss effect as it counts the misses down, the last miss before the notice too.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/played_game.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;

TEST(SearchMissSound, EveryMissPlaysTheLevelsMissEffect) {
  struct Case {
    const char* script;
    const char* inSearch;  // the first command played in the search
    const char* background;
    const char* effect;    // the level sound class
    int misses;            // misses before the notice, in hard mode
  } cases[] = {
      {"level2/hard.play", "tap @level.zm3.touch", "@level.zm3.touch", "btnclick_2", 5},
      {"level5/hard_yes.play", "tap @level.zm5.glove", "@level.zm5.touch", "tap_5", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ParsedScript script = readPlayScript(c.script);
    auto dir = fs::path(::testing::TempDir()) / ("search-miss-" + std::to_string(::getpid()));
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
      bool heard = false;
      for (const std::string& line : game.audio->log()) heard = heard || line.starts_with("play " + std::string(c.effect) + " ");
      EXPECT_TRUE(heard);
    }
  }
}

}  // namespace
}  // namespace quorlin
