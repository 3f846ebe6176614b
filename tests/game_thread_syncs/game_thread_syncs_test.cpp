// No frame waits on the disk: the game's thread hands a save's bytes over and the save writer's
// thread syncs them. This program stands in for the C library's file syncs (every sync of the
// program comes here and is made as before) and counts the ones made on the game's thread, the
// thread the tests run on.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <regex>
#include <thread>

#include "app/played_game.h"
#include "persistence/main_save.h"
#include "persistence/storage_save_files.h"

namespace {

const std::thread::id gameThread = std::this_thread::get_id();
std::atomic<int> gameThreadSyncs{0};
std::atomic<int> otherThreadSyncs{0};

int counted(long call, int fd) {
  (std::this_thread::get_id() == gameThread ? gameThreadSyncs : otherThreadSyncs)++;
  return static_cast<int>(::syscall(call, fd));
}

}  // namespace

extern "C" int fsync(int fd) { return counted(SYS_fsync, fd); }
extern "C" int fdatasync(int fd) { return counted(SYS_fdatasync, fd); }

namespace quorlin {
namespace {

namespace fs = std::filesystem;

fs::path freshDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("quorlin-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

Value aSave(int coins) {
  auto save = std::make_shared<Object>();
  save->set("tcoin", Value(coins));
  return Value(save);
}

// The counter itself: a write in place syncs on its caller's thread.
TEST(GameThreadSyncs, AWriteInPlaceSyncsOnTheCallersThread) {
  const fs::path dir = freshDir("in-place-syncs");
  Storage storage(dir);
  StorageSaveFiles files(storage, StorageSaveFiles::Writes::InPlace);
  const int before = gameThreadSyncs;
  ASSERT_TRUE(files.write(MainSave::kFileName, aSave(1)));
  EXPECT_GT(gameThreadSyncs, before);
  fs::remove_all(dir);
}

// The frame that saves, and the one that goes to the background, only hand the bytes over; the
// end of the game's wait makes them land, synced by the writer's thread.
TEST(GameThreadSyncs, ASaveHandedOverIsSyncedByTheWritersThreadOnly) {
  const fs::path dir = freshDir("handed-over-syncs");
  Storage storage(dir);
  const int before = gameThreadSyncs;
  const int writerBefore = otherThreadSyncs;
  {
    StorageSaveFiles files(storage, StorageSaveFiles::Writes::Background);
    for (int coins = 1; coins <= 20; ++coins)
      ASSERT_TRUE(files.writeWithCopy(MainSave::kFileName, MainSave::kCopyName, aSave(coins)));
    (void)files.flush();
    EXPECT_EQ(gameThreadSyncs, before);
    EXPECT_TRUE(files.settle());
    EXPECT_GT(otherThreadSyncs, writerBefore);
  }
  EXPECT_EQ(gameThreadSyncs, before);
  auto bytes = storage.readAll(MainSave::kCopyName, kMaxSaveFileBytes);
  ASSERT_TRUE(bytes) << bytes.error();
  auto read = readSaveBytes(bytes.value());
  ASSERT_EQ(read.status, SaveFiles::ReadStatus::Ok) << read.error;
  EXPECT_EQ(read.value.asObject()->get("tcoin").toString(), "20");
  fs::remove_all(dir);
}

// Every level's playthroughs (hard and medium, every route), from the title to the level's end:
// the main save, its copy, the level record buckets, going to the background and back. No sync
// on the game's thread; `wait writes` then finds them synced by the writer.
TEST(GameThreadSyncs, NoPlaythroughSyncsOnTheGamesThread) {
  const std::regex playthrough(R"((hard.*|medium)\.play)");
  int played = 0;
  for (const auto& level : fs::directory_iterator(QUORLIN_SOURCE_DIR "/tests/play")) {
    if (level.path().filename().string().rfind("level", 0) != 0) continue;
    for (const auto& file : fs::directory_iterator(level.path())) {
      if (!std::regex_match(file.path().filename().string(), playthrough)) continue;
      const std::string name = level.path().filename().string() + "/" + file.path().filename().string();
      SCOPED_TRACE(name);
      ParsedScript script = readPlayScript(name);
      std::erase_if(script.commands, [](const PlayCommand& c) {
        return c.kind == PlayCommand::Kind::Screenshot || c.kind == PlayCommand::Kind::Dump;
      });
      const fs::path dir = freshDir("playthrough-syncs");
      const int before = gameThreadSyncs;
      const int writerBefore = otherThreadSyncs;
      {
        PlayedGame game(dir);
        ASSERT_EQ(game.runner->run(script.commands), "");
        ASSERT_EQ(game.runner->run(parsePlayScript("deactivate\nactivate\n").commands), "");
        EXPECT_EQ(gameThreadSyncs - before, 0);
        ASSERT_EQ(game.runner->run(parsePlayScript("wait writes\n").commands), "");
        EXPECT_GT(otherThreadSyncs, writerBefore);
      }
      EXPECT_EQ(gameThreadSyncs - before, 0) << "at the end of the game";
      fs::remove_all(dir);
      ++played;
    }
  }
  EXPECT_GE(played, 14);
}

}  // namespace
}  // namespace quorlin
