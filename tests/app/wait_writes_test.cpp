// `wait writes` in a play script: the game's save writer gets the time a player's seconds would
// give it, and no game time passes. A tool that kills the game right after knows that everything
// handed over before is on the disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/played_game.h"
#include "persistence/main_save.h"
#include "persistence/storage_save_files.h"
#include "platform/storage_lock.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;

TEST(WaitWrites, EverySaveHandedOverIsOnTheDiskAndNoGameTimePasses) {
  const fs::path dir = fs::temp_directory_path() / ("quorlin-wait-writes-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  PlayedGame game(dir);
  // The language is chosen and the level selection stores the main save.
  auto script = parsePlayScript(
      "wait 8100\ntap Titlecontinue\ntap playerpopup.p1\ntap levelbtn\n"
      "expect @shell label selectionLevel\n");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(game.runner->run(script.commands), "");
  const double before = game.scheduler.now();
  ASSERT_EQ(game.runner->run(parsePlayScript("wait writes\n").commands), "");
  EXPECT_EQ(game.scheduler.now(), before);

  // Read past the game: its own reads would wait for the writer themselves.
  Storage disk(dir / "storage");
  auto bytes = disk.readAll(MainSave::kFileName, kMaxSaveFileBytes);
  ASSERT_TRUE(bytes) << bytes.error();
  auto read = readSaveBytes(bytes.value());
  ASSERT_EQ(read.status, SaveFiles::ReadStatus::Ok) << read.error;
  Value seen = read.value.asObject()->get("LangPanelSaw");
  EXPECT_TRUE(seen.isBoolean() && seen.asBoolean()) << seen.toString();
  // A write under way is a temporary file; the folder's lock file is the game's own.
  for (const auto& entry : fs::directory_iterator(dir / "storage"))
    if (entry.path().filename() != StorageLock::kFileName) {
      EXPECT_NE(entry.path().filename().string().front(), '.') << "a write still under way";
    }
  game.runner.reset();
  game.host.reset();
  game.app.reset();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace quorlin
