// What a level's record holds on the disk at the moments it is filed: each is a state the level
// can be finished from. A step that enters a room and then hands out what it gives is filed whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/played_game.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;

// Level 2's two hidden-object searches: the collect button marks the search collected, and the
// end of the reward clip puts the reward's items in the bag and goes back to the room, whose entry
// files the record. Once that filing is on the disk, the filed bag is the bag in play: a record
// marking the search collected without its items would leave the level unfinishable after a
// crash, since the search never opens again.
TEST(RecordFiling, ASearchsRewardIsFiledWithItsItemsInTheBag) {
  const fs::path dir = fs::temp_directory_path() / ("quorlin-record-filing-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const ParsedScript script = readPlayScript("level2/hard.play");
  {
    PlayedGame game(dir);
    int collected = 0;
    bool afterCollect = false;
    for (const PlayCommand& c : script.commands) {
      if (c.kind == PlayCommand::Kind::Screenshot || c.kind == PlayCommand::Kind::Dump) continue;
      ASSERT_EQ(game.runner->run({c}), "");
      const bool collect = c.kind == PlayCommand::Kind::Tap && c.args[0].ends_with(".hidenpanel.collect");
      if (afterCollect && c.kind == PlayCommand::Kind::Wait) {
        afterCollect = false;
        ++collected;
        game.host->settleWrites();
        auto filed = game.host->saveFileKey("File1to10.conf", "Game2.invFrameHint");
        auto held = game.host->recordKey("invFrameHint");
        ASSERT_TRUE(filed && held);
        EXPECT_EQ(filed.value().toString(), held.value().toString()) << "search " << collected;
      }
      if (collect) afterCollect = true;
      if (collected == 2) break;
    }
    EXPECT_EQ(collected, 2);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorlin
