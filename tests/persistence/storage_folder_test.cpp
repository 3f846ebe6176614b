// The save files in a real storage folder: what a first start leaves there, a writer killed
// while it rewrites the main save file, and the order of writes on a disk that takes only some.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "memory_save_files.h"
#include "persistence/cloud_device.h"
#include "persistence/level_records.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;

TEST(StorageFolder, AFirstStartLeavesTheMainSaveFileAndFiveEmptyBucketFiles) {
  auto disk = testing::freshFolder("first-start"), sky = testing::freshFolder("first-start-cloud");
  testing::Device d(disk, sky);
  d.start();
  ASSERT_TRUE(d.waitFor("purchase"));  // the declaration frame is done

  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(disk)) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"Quorlin.conf", "Quorlin.conf.last-good", "File1to10.conf",
                                          "File11to20.conf", "File21to30.conf", "File31to40.conf",
                                          "File41to50.conf"}));
  EXPECT_EQ(d.storage.readAll("Quorlin.conf", kMaxSaveFileBytes).value(),
            d.storage.readAll("Quorlin.conf.last-good", kMaxSaveFileBytes).value())
      << "the copy is the save";
  for (const char* bucket : {"File1to10.conf", "File11to20.conf", "File21to30.conf",
                             "File31to40.conf", "File41to50.conf"}) {
    EXPECT_EQ(fs::file_size(disk / bucket), 0u) << bucket;
  }
  Value main = d.mainFile();
  ASSERT_TRUE(main.isObject());
  const auto& members = main.asObject()->members;
  EXPECT_EQ(members.size(), 3u);
  EXPECT_TRUE(members.get("tcoin").strictEquals(Value(40)));
  EXPECT_TRUE(members.get("GameEnterOnce").strictEquals(Value(true)));
  ASSERT_TRUE(members.get("data").isObject());
  EXPECT_EQ(members.get("data").asObject()->members.size(), 0u);

  const ShellState& s = d.state();
  EXPECT_EQ(s.NewTotalHintCount, 10);
  EXPECT_EQ(s.NewTotalSkipCount, 1);
  EXPECT_EQ(s.TotalGemCount, 1);
  EXPECT_EQ(s.NewTotalKeyCount, 2);
  EXPECT_EQ(s.Language, "english");
  EXPECT_TRUE(s.bgsoundon && s.effctsound && s.voicesound && s.Hardmode);
  EXPECT_EQ(s.releasedLevels, 50);
}

// A save big enough that encoding and writing it take a while: a long paid-once list.
Value bigSave(int mark) {
  auto save = std::make_shared<Object>();
  save->set("tcoin", Value(40));
  save->set("mark", Value(mark));
  auto list = std::make_shared<Array>();
  for (int i = 0; i < 200000; ++i) list->push(Value("entry " + std::to_string(i % 977)));
  save->set("ZSarrShownHint_Hard", Value(list));
  return Value(save);
}

// Written in place or, as the game writes them, by the save writer's thread.
TEST(StorageFolder, AWriterKilledWhileItRewritesTheMainSaveLeavesAReadableFile) {
  auto disk = testing::freshFolder("killed-write");
  Storage storage(disk);
  StorageSaveFiles files(storage);
  ASSERT_TRUE(files.write(MainSave::kFileName, bigSave(0)));
  for (int round = 0; round < 6; ++round) {
    const auto writes = round % 2 ? StorageSaveFiles::Writes::Background : StorageSaveFiles::Writes::InPlace;
    SCOPED_TRACE(round);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      StorageSaveFiles writer(storage, writes);
      for (int mark = 1;; ++mark) (void)writer.write(MainSave::kFileName, bigSave(mark));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 37 * round));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    SaveFiles::ReadResult read = files.read(MainSave::kFileName);
    ASSERT_EQ(read.status, SaveFiles::ReadStatus::Ok) << read.error;
    EXPECT_TRUE(read.value.get("tcoin").isNumeric());
    EXPECT_EQ(read.value.get("ZSarrShownHint_Hard").asArray()->length(), 200000u);
  }
}

// A write past the file-size limit (`ulimit -f`) fails like a full disk: the game is not killed,
// the old file stays whole, and the save stays pending until a later write gets through.
// A level's record emptied (its completion, a new game) while the main save cannot be written (a
// folder stands under its name, as a disk with a page left takes the small file and not the large
// one): the bucket file keeps the record until the main save written before the emptying lands.
// A level's first empty record replaces nothing and lands at once.
TEST(StorageFolder, AnEmptiedRecordReachesItsFileOnlyAfterTheMainSave) {
  auto disk = testing::freshFolder("emptied-record");
  Storage storage(disk);
  StorageSaveFiles files(storage);
  ShellState state;
  MainSave save(state, files);
  LevelRecords records(state, save, files);
  auto filed = [&](const char* game) { return files.read("File1to10.conf").value.get(game); };
  state.ssst = 3;
  records.storeData1(testing::objectOf({{"saved", Value("saved")}, {"labelname", Value("main3")}}), 12);
  ASSERT_EQ(filed("Game3").get("labelname").toString(), "main3");

  fs::create_directories(disk / MainSave::kFileName / "in the way");
  state.LearderValue = 1;
  save.store("LearderValue");
  EXPECT_FALSE(save.MainStorage());
  records.clearRecord(12);
  EXPECT_EQ(filed("Game3").get("labelname").toString(), "main3") << "emptied before the main save landed";
  state.ssst = 4;
  records.clearRecord(12);
  EXPECT_TRUE(filed("Game4").isUndefined()) << "the bucket waits as a whole";

  fs::remove_all(disk / MainSave::kFileName);
  files.retry();
  EXPECT_FALSE(files.failing());
  EXPECT_EQ(files.read(MainSave::kFileName).value.get("LearderValue").toInt(), 1);
  EXPECT_TRUE(filed("Game3").isObject());
  EXPECT_TRUE(filed("Game3").asObject()->members.empty()) << "emptied once the main save landed";

  // A first empty record gives nothing up: it does not wait for a failing main save.
  fs::remove(disk / MainSave::kFileName);
  fs::create_directories(disk / MainSave::kFileName / "in the way");
  EXPECT_FALSE(save.MainStorage());
  state.ssst = 5;
  records.clearRecord(12);
  EXPECT_TRUE(filed("Game5").isObject());
  fs::remove_all(disk / MainSave::kFileName);
}

TEST(StorageFolder, AWritePastTheFileSizeLimitFailsAndIsRetriedAsAFullDiskIs) {
  auto disk = testing::freshFolder("file-size-limit");
  Storage storage(disk);
  StorageSaveFiles files(storage);
  ASSERT_TRUE(files.write(MainSave::kFileName, Value(testing::objectOf({{"tcoin", 40}, {"mark", 0}}))));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Storage::ignoreFileSizeSignal();  // as the game does at its start
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    ShellState state;
    MainSave save(state, files);
    save.replace(bigSave(1).asObject());
    const bool failed = !save.MainStorage() && save.writePending();
    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool retried = save.MainStorage() && !save.writePending();
    _exit(failed && retried ? 0 : failed ? 2 : 3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << (WEXITSTATUS(status) == 2 ? "the retry failed" : "the write past the limit was taken as done");
  SaveFiles::ReadResult read = files.read(MainSave::kFileName);
  ASSERT_EQ(read.status, SaveFiles::ReadStatus::Ok) << read.error;
  EXPECT_EQ(read.value.get("mark").toInt(), 1);
}

}  // namespace
}  // namespace quorlin
