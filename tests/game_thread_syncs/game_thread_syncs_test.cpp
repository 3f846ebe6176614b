// No frame waits on the disk: the game's thread hands a save's bytes over and the save writer's
// thread syncs them, and so does the games service's stand-in with its cloud copies. This program
// stands in for the C library's file syncs (every sync of the program comes here and is made as
// before) and counts the ones made on the game's thread, the thread the tests run on. It can make
// the syncs of other threads slow, as on a slow phone's flash, and every sync fail, as on a
// failing disk.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "app/played_game.h"
#include "persistence/main_save.h"
#include "persistence/storage_save_files.h"
#include "platform/headless/cloud_games_service.h"

namespace {

const std::thread::id gameThread = std::this_thread::get_id();
std::atomic<int> gameThreadSyncs{0};
std::atomic<int> otherThreadSyncs{0};
std::atomic<int> slowSyncMs{0};      // added to each sync off the game's thread
std::atomic<bool> syncsFail{false};  // every sync fails, as on a failing disk

int counted(long call, int fd) {
  const bool onGameThread = std::this_thread::get_id() == gameThread;
  (onGameThread ? gameThreadSyncs : otherThreadSyncs)++;
  if (!onGameThread) std::this_thread::sleep_for(std::chrono::milliseconds(slowSyncMs.load()));
  if (syncsFail) {
    errno = EIO;
    return -1;
  }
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

// A player signed in to the games service's stand-in on its own clock, with every answer
// recorded; `answer()` passes the service's answer time.
struct CloudRun {
  Scheduler clock;
  CloudGamesService service;
  std::vector<std::string> answers;
  std::vector<SavedGame> games;  // of the last open or create answer

  explicit CloudRun(const fs::path& cloud) : service(clock, cloud) {
    GamesServiceListener l;
    l.openSuccess = l.createSuccess = [this](const std::vector<SavedGame>& g) {
      games = g;
      answers.push_back("success");
    };
    l.saveSuccess = [this] { answers.push_back("success"); };
    l.openError = l.createError = l.saveError = [this](const std::string& e) {
      answers.push_back("error " + e);
    };
    l.conflict = [this](const SavedGame&) { answers.push_back("conflict"); };
    service.setListener(l);
    service.initialise(true);
    service.signIn();
    answer();
  }
  std::string answer() {
    clock.advance(CloudGamesService::kDefaultDelayMs);
    return answers.empty() ? "" : answers.back();
  }
  void save(const std::string& data) {
    SavedGame g = games.at(0);
    g.data.assign(data.begin(), data.end());
    service.saveSavedGame(g);
  }
  // The data of the stored copy, as an open answers it.
  std::string opened() {
    service.openSavedGame(games.at(0));
    if (answer() != "success") return "(not opened)";
    return {games.at(0).data.begin(), games.at(0).data.end()};
  }
};

constexpr const char* kGame = "QuorlinSaveFile";

// The revision of the saved game's file as it stands on disk (0 when there is none).
std::int64_t revisionOnDisk(const fs::path& cloud) {
  std::ifstream in(cloud / "saved" / "player1" / (std::string(kGame) + ".json"));
  if (!in) return 0;
  return nlohmann::json::parse(in).at("revision").get<std::int64_t>();
}

// The cloud copy of autosaves and of going to the background: the answer comes on the game's
// thread as ever, but the stand-in's writer thread made the syncs.
TEST(GameThreadSyncs, ACloudCopyIsSyncedByTheStandInsWriterThreadOnly) {
  const fs::path cloud = freshDir("cloud-syncs");
  const int before = gameThreadSyncs;
  const int writerBefore = otherThreadSyncs;
  {
    CloudRun run(cloud);
    run.service.createSavedGame(kGame);
    ASSERT_EQ(run.answer(), "success");
    run.save("progress");
    ASSERT_EQ(run.answer(), "success");
    EXPECT_EQ(run.opened(), "progress");
    EXPECT_EQ(gameThreadSyncs, before);
    EXPECT_GT(otherThreadSyncs, writerBefore);
  }
  EXPECT_EQ(gameThreadSyncs, before);
  fs::remove_all(cloud);
}

// On a slow disk the writes lag behind the requests; still each answer means its copy (or a newer
// one) is on disk when it comes, every request sees the writes before it, and the newest copy is
// the one that lands, however many come before the first has landed.
TEST(GameThreadSyncs, CloudCopiesLandInTheOrderTheyWereAskedAndEachAnswerFindsItsCopyOnDisk) {
  const fs::path cloud = freshDir("cloud-order");
  slowSyncMs = 5;
  {
    CloudRun run(cloud);
    std::vector<std::int64_t> onDiskAtAnswer;
    GamesServiceListener l;
    l.createSuccess = [&](const std::vector<SavedGame>& g) {
      run.games = g;
      onDiskAtAnswer.push_back(revisionOnDisk(cloud));
    };
    l.saveSuccess = [&] { onDiskAtAnswer.push_back(revisionOnDisk(cloud)); };
    l.openSuccess = [&](const std::vector<SavedGame>& g) { run.games = g; };
    l.saveError = l.createError = [&](const std::string& e) { ADD_FAILURE() << e; };
    l.conflict = [&](const SavedGame&) { ADD_FAILURE() << "conflict"; };
    run.service.setListener(l);
    run.service.createSavedGame(kGame);
    run.answer();
    ASSERT_EQ(onDiskAtAnswer, std::vector<std::int64_t>{1});
    // Ten copies in one frame, on the handle the create gave, as the game's uploads are made.
    for (int i = 1; i <= 10; ++i) run.save("copy " + std::to_string(i));
    run.answer();
    ASSERT_EQ(onDiskAtAnswer.size(), 11u);
    for (std::size_t i = 1; i < onDiskAtAnswer.size(); ++i)
      EXPECT_GE(onDiskAtAnswer[i], static_cast<std::int64_t>(i + 1)) << "answer " << i;
    // An open asked for in the frame of a save sees it.
    run.save("copy 11");
    run.service.openSavedGame(run.games.at(0));
    run.answer();
    EXPECT_EQ(std::string(run.games.at(0).data.begin(), run.games.at(0).data.end()), "copy 11");
    EXPECT_EQ(run.games.at(0).revision, 12);
  }
  slowSyncMs = 0;
  fs::remove_all(cloud);
}

// Nothing is lost at the end: a copy asked for just before the service ends lands, although its
// answer never comes.
TEST(GameThreadSyncs, ACloudCopyAskedForAsTheGameEndsLands) {
  const fs::path cloud = freshDir("cloud-end");
  slowSyncMs = 20;
  {
    CloudRun run(cloud);
    run.service.createSavedGame(kGame);
    ASSERT_EQ(run.answer(), "success");
    run.save("the last copy");
  }
  slowSyncMs = 0;
  CloudRun next(cloud);
  next.service.createSavedGame(kGame);  // hands the stored game back
  ASSERT_EQ(next.answer(), "success");
  EXPECT_EQ(next.opened(), "the last copy");
  fs::remove_all(cloud);
}

// A copy whose sync fails is answered as a failure, never as saved; the stored copy stays whole
// as it was, and the next copy, once the disk is back, lands on it with no conflict.
TEST(GameThreadSyncs, ACloudCopyThatCannotBeSyncedAnswersAFailure) {
  const fs::path cloud = freshDir("cloud-fails");
  {
    CloudRun run(cloud);
    syncsFail = true;
    run.service.createSavedGame(kGame);
    EXPECT_EQ(run.answer().rfind("error ", 0), 0u) << run.answers.back();
    EXPECT_FALSE(fs::exists(cloud / "saved" / "player1" / (std::string(kGame) + ".json")));
    syncsFail = false;
    run.service.createSavedGame(kGame);
    ASSERT_EQ(run.answer(), "success");
    run.save("kept");
    ASSERT_EQ(run.answer(), "success");

    syncsFail = true;
    run.save("lost");
    EXPECT_EQ(run.answer().rfind("error ", 0), 0u) << run.answers.back();
    syncsFail = false;
    EXPECT_EQ(run.opened(), "kept");
    EXPECT_EQ(revisionOnDisk(cloud), 2);
    run.save("after");
    EXPECT_EQ(run.answer(), "success");
    EXPECT_EQ(run.opened(), "after");
    // No temporary file is left behind.
    for (const auto& e : fs::directory_iterator(cloud / "saved" / "player1"))
      EXPECT_EQ(e.path().filename().string(), std::string(kGame) + ".json");
  }
  fs::remove_all(cloud);
}

}  // namespace
}  // namespace quorlin
