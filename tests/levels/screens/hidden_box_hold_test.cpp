// The hidden box of levels 1 and 5 as a hand meets it: with its drawer slid open on the panel it
// serves, every tile pressed and held a moment before the hand moves still follows the hand, and
// goes home when let go away from the target. A tile resting on one of the HUD's keep-out zones
// would go back at the first frame of the hold, and the panel could never be solved.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/played_game.h"
#include "runtime/stage.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;

TEST(HiddenBoxHold, EveryTileHeldBeforeItMovesFollowsTheHand) {
  for (const char* name : {"level1/hard_yes.play", "level5/hard_yes.play"}) {
    SCOPED_TRACE(name);
    ParsedScript script = readPlayScript(name);
    auto dir = fs::temp_directory_path() / ("hidden-box-hold-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    PlayedGame game(dir);
    // Played up to its first drag out of the opened drawer.
    std::size_t first = 0;
    while (first < script.commands.size() &&
           !(script.commands[first].kind == PlayCommand::Kind::Drag &&
             script.commands[first].args[0].starts_with("@level.hiddenbox.")))
      ++first;
    ASSERT_LT(first, script.commands.size());
    for (std::size_t i = 0; i < first; ++i) {
      const PlayCommand& c = script.commands[i];
      if (c.kind == PlayCommand::Kind::Screenshot || (c.kind == PlayCommand::Kind::Dump && c.args[0] == "screen"))
        continue;
      ASSERT_EQ(game.runner->run({c}), "") << "line " << c.line;
    }
    Stage& stage = game.app->stage();
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE("tile " + std::to_string(k));
      const std::string path = "@level.hiddenbox.i" + std::to_string(k);
      auto tile = game.runner->resolve(path);
      ASSERT_TRUE(tile) << tile.error();
      const DisplayObjectPtr t = tile.value();
      const double homeX = t->x(), homeY = t->y();
      ASSERT_EQ(game.runner->run(parsePlayScript("press " + path + "\nwait 200\n").commands), "");
      // The hand moves up and to the left, over the room, away from the target and the HUD.
      game.host->pointerMove(stage.pointerX() - 120, stage.pointerY() - 150);
      game.host->pass(1000.0 / 24);
      EXPECT_DOUBLE_EQ(t->x(), homeX - 120);
      EXPECT_DOUBLE_EQ(t->y(), homeY - 150);
      game.host->pointerUp(stage.pointerX(), stage.pointerY());
      game.host->pass(1000.0 / 24);
      EXPECT_DOUBLE_EQ(t->x(), homeX);
      EXPECT_DOUBLE_EQ(t->y(), homeY);
      EXPECT_TRUE(t->visible());  // not placed
    }
  }
}

}  // namespace
}  // namespace quorlin
