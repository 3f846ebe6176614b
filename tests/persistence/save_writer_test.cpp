// The save writer's thread: the newest bytes of a file are the ones that land, a failed write is
// told and tried again, nothing handed over is lost when the writer ends, a bounded flush holds
// no longer than its bound, a kill mid-write leaves a whole file, and the save files that write
// through it read back what was last written.
#include "persistence/save_writer.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "memory_save_files.h"
#include "persistence/cloud_device.h"
#include "persistence/main_save.h"
#include "persistence/storage_save_files.h"

namespace quorlin {
namespace {

namespace fs = std::filesystem;

// A file's bytes: its number, then enough filler that a write takes a while.
Bytes fileVersion(int n) {
  Bytes b(256 * 1024, static_cast<std::uint8_t>(n));
  b[0] = static_cast<std::uint8_t>(n);
  return b;
}

Bytes bytesOnDisk(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SaveWriter, TheNewestBytesOfEachFileAreTheOnesThatLand) {
  auto disk = testing::freshFolder("writer-newest");
  Storage storage(disk);
  SaveWriter writer(storage);
  for (int n = 1; n <= 40; ++n) {
    EXPECT_EQ(writer.write("Quorlin.conf", fileVersion(n)), std::nullopt);
    if (n % 4 == 0) {
      EXPECT_EQ(writer.write("File1to10.conf", fileVersion(100 + n)), std::nullopt);
    }
  }
  EXPECT_TRUE(writer.flush().empty());
  EXPECT_EQ(bytesOnDisk(disk / "Quorlin.conf"), fileVersion(40));
  EXPECT_EQ(bytesOnDisk(disk / "File1to10.conf"), fileVersion(140));
}

TEST(SaveWriter, NothingHandedOverIsLostWhenTheWriterEnds) {
  auto disk = testing::freshFolder("writer-ends");
  Storage storage(disk);
  {
    SaveWriter writer(storage);
    for (int n = 1; n <= 5; ++n) writer.write("Quorlin.conf", fileVersion(n));
    writer.write("File1to10.conf", {});
  }
  EXPECT_EQ(bytesOnDisk(disk / "Quorlin.conf"), fileVersion(5));
  ASSERT_TRUE(fs::exists(disk / "File1to10.conf"));
  EXPECT_EQ(fs::file_size(disk / "File1to10.conf"), 0u);
}

// While the folder cannot be made (a file stands in its place) every write fails: the failure is
// told by the flush and by the next write of that name, and the newest bytes land once it can.
TEST(SaveWriter, AFailedWriteIsToldAndTheNewestBytesLandOnceTheDiskTakesThem) {
  auto disk = testing::freshFolder("writer-fails");
  const fs::path folder = disk / "storage";
  std::ofstream(folder) << "in the way";
  Storage storage(folder);
  SaveWriter writer(storage);
  EXPECT_EQ(writer.write("Quorlin.conf", fileVersion(1)), std::nullopt);
  auto failures = writer.flush();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures["Quorlin.conf"].find("storage folder"), std::string::npos) << failures["Quorlin.conf"];
  EXPECT_NE(writer.write("Quorlin.conf", fileVersion(2)), std::nullopt) << "the last write of the name failed";
  EXPECT_FALSE(writer.flush().empty());

  fs::remove(folder);
  EXPECT_TRUE(writer.flush().empty()) << "the waiting bytes are tried again";
  EXPECT_EQ(bytesOnDisk(folder / "Quorlin.conf"), fileVersion(2));
  EXPECT_EQ(writer.write("Quorlin.conf", fileVersion(3)), std::nullopt) << "the failure is over";
}

// Saving fails from the first failed write until a write of that name lands; a retry, which waits
// for nothing, writes the newest bytes of each failed name, and the save files in the background
// tell the same.
TEST(SaveWriter, SavingFailsUntilARetryLandsTheNewestBytes) {
  auto disk = testing::freshFolder("writer-retry");
  const fs::path folder = disk / "storage";
  Storage storage(folder);
  StorageSaveFiles files(storage, StorageSaveFiles::Writes::Background);
  EXPECT_TRUE(files.write("File1to10.conf", Value(1)));
  ASSERT_TRUE(files.settle());
  EXPECT_FALSE(files.failing());

  fs::remove_all(folder);
  std::ofstream(folder) << "in the way";
  EXPECT_TRUE(files.write("Quorlin.conf", Value(2))) << "no failure known yet";
  EXPECT_FALSE(files.settle());
  EXPECT_TRUE(files.failing());
  EXPECT_FALSE(files.write("Quorlin.conf", Value(3))) << "the last write of the name failed";
  files.retry();
  EXPECT_FALSE(files.settle());
  EXPECT_TRUE(files.failing()) << "still in the way";

  fs::remove(folder);
  files.retry();
  for (int waited = 0; waited < 2000 && files.failing(); ++waited) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(files.failing());
  EXPECT_EQ(files.read("Quorlin.conf").value.toInt(), 3);
}

// A level's record emptied at its completion waits for the main save that carries the completion:
// while the main save cannot be written (here a folder stands under its name, as a disk with a page
// left takes the small file and not the large one) the bucket file keeps the record, and so it does
// for later writes of it; once the main save lands, the newest bucket lands after it, and its later
// writes wait for nothing. Written in place and by the writer's thread alike.
TEST(SaveWriter, AFileMadeToWaitForAnotherLandsOnlyOnceThatOneHas) {
  for (auto writes : {StorageSaveFiles::Writes::InPlace, StorageSaveFiles::Writes::Background}) {
    SCOPED_TRACE(writes == StorageSaveFiles::Writes::InPlace ? "in place" : "in the background");
    auto disk = testing::freshFolder("writer-after");
    Storage storage(disk);
    StorageSaveFiles files(storage, writes);
    auto held = [&](std::string_view name) { return files.read(name).value.toInt(); };
    ASSERT_TRUE(files.write(MainSave::kFileName, Value(1)));
    ASSERT_TRUE(files.writeAfter("File1to10.conf", MainSave::kFileName, Value(10)));
    ASSERT_TRUE(files.settle());
    EXPECT_EQ(held("File1to10.conf"), 10) << "the main save had landed: nothing to wait for";

    fs::remove(disk / MainSave::kFileName);
    fs::create_directories(disk / MainSave::kFileName / "in the way");
    (void)files.write(MainSave::kFileName, Value(2));
    (void)files.settle();
    ASSERT_TRUE(files.failing());
    (void)files.writeAfter("File1to10.conf", MainSave::kFileName, Value(0));
    (void)files.write("File1to10.conf", Value(11));
    files.retry();
    (void)files.settle();
    EXPECT_TRUE(files.failing());
    EXPECT_EQ(held("File1to10.conf"), 10) << "written before the main save it waits for";

    fs::remove_all(disk / MainSave::kFileName);
    files.retry();
    (void)files.settle();
    EXPECT_FALSE(files.failing());
    EXPECT_EQ(held(MainSave::kFileName), 2);
    EXPECT_EQ(held("File1to10.conf"), 11) << "the newest bytes, once the main save landed";

    fs::remove(disk / MainSave::kFileName);
    fs::create_directories(disk / MainSave::kFileName / "in the way");
    (void)files.write(MainSave::kFileName, Value(3));
    ASSERT_TRUE(files.write("File1to10.conf", Value(12)));
    (void)files.settle();
    EXPECT_EQ(held("File1to10.conf"), 12) << "the wait ended when the bucket landed";
    fs::remove_all(disk / MainSave::kFileName);
    files.retry();
    (void)files.settle();
    EXPECT_FALSE(files.failing());
  }
}

// A disk that takes as long as the test says: each write waits until the test opens the gate.
struct GatedDisk {
  explicit GatedDisk(Storage& storage) : storage(storage) {}
  Status write(std::string_view name, std::span<const std::uint8_t> bytes) {
    std::unique_lock lock(mutex);
    ++started;
    changed.notify_all();
    changed.wait(lock, [this] { return open; });
    return storage.writeAll(name, bytes);
  }
  void openGate() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  void waitForStart() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return started > 0; });
  }
  Storage& storage;
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  int started = 0;
};

// Going to the background on a slow disk: the wait is bounded, says the writes have not all
// landed, and they land all the same, the newest bytes of each; with the disk quick again the
// bounded wait sees them all land.
TEST(SaveWriter, ABoundedFlushWaitsNoLongerThanItsBoundAndTheWritesLandAfter) {
  auto disk = testing::freshFolder("writer-bounded");
  Storage storage(disk);
  GatedDisk gate(storage);
  SaveWriter writer([&gate](std::string_view name, std::span<const std::uint8_t> bytes) {
    return gate.write(name, bytes);
  });
  writer.write("Quorlin.conf", fileVersion(1));
  gate.waitForStart();
  writer.write("Quorlin.conf", fileVersion(2));  // waits behind the write in progress
  writer.write("File1to10.conf", fileVersion(3));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(writer.flushWithin(std::chrono::milliseconds(5)));
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited, std::chrono::seconds(2)) << "the wait is bounded, whatever the disk does";
  EXPECT_FALSE(fs::exists(disk / "Quorlin.conf"));
  gate.openGate();
  EXPECT_TRUE(writer.flush().empty());
  EXPECT_EQ(bytesOnDisk(disk / "Quorlin.conf"), fileVersion(2));
  EXPECT_EQ(bytesOnDisk(disk / "File1to10.conf"), fileVersion(3));
  writer.write("Quorlin.conf", fileVersion(4));
  EXPECT_TRUE(writer.flushWithin(std::chrono::seconds(10)));
  EXPECT_EQ(bytesOnDisk(disk / "Quorlin.conf"), fileVersion(4));
}

// A failed write is tried again by the bounded flush, which says it failed.
TEST(SaveWriter, ABoundedFlushTriesAFailedWriteAgainAndTellsTheFailure) {
  auto disk = testing::freshFolder("writer-bounded-fails");
  const fs::path folder = disk / "storage";
  std::ofstream(folder) << "in the way";
  Storage storage(folder);
  std::atomic<int> tries = 0;
  SaveWriter writer([&](std::string_view name, std::span<const std::uint8_t> bytes) {
    ++tries;
    return storage.writeAll(name, bytes);
  });
  writer.write("Quorlin.conf", fileVersion(1));
  EXPECT_FALSE(writer.flush().empty());
  const int before = tries;
  EXPECT_FALSE(writer.flushWithin(std::chrono::seconds(10)));
  EXPECT_EQ(tries, before + 1);
  fs::remove(folder);
  EXPECT_TRUE(writer.flushWithin(std::chrono::seconds(10)));
  EXPECT_EQ(bytesOnDisk(folder / "Quorlin.conf"), fileVersion(1));
}

// The process killed at any moment of its writes, at a dozen moments: the file on the disk is
// always one whole version, never a torn one or a mix of two.
TEST(SaveWriter, AKillMidWriteLeavesTheOldFileOrTheNewOneWhole) {
  auto disk = testing::freshFolder("writer-killed");
  constexpr std::size_t kSize = 1 << 20;
  auto version = [](int n) { return Bytes(kSize, static_cast<std::uint8_t>(n)); };
  {
    Storage storage(disk);
    ASSERT_TRUE(storage.writeAll("Quorlin.conf", version(1)).ok());
  }
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Writes versions 2, 3, ... through the writer's thread until it is killed.
      Storage storage(disk);
      SaveWriter writer(storage);
      for (int n = 2;; n = n % 250 + 2) {
        writer.write("Quorlin.conf", version(n));
        writer.flush();
      }
    }
    usleep(static_cast<useconds_t>(3000 + round * 2500));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const Bytes found = bytesOnDisk(disk / "Quorlin.conf");
    ASSERT_EQ(found.size(), kSize);
    EXPECT_TRUE(std::all_of(found.begin(), found.end(), [&](std::uint8_t b) { return b == found[0]; }))
        << "a torn file";
  }
  // What the kills left behind (temporary files) is cleared at the next start, and the file reads.
  Storage storage(disk);
  storage.removeStaleTemporaries();
  EXPECT_EQ(std::distance(fs::directory_iterator(disk), fs::directory_iterator()), 1);
}

TEST(SaveWriter, SaveFilesWrittenInTheBackgroundReadBackTheLastValueWritten) {
  auto disk = testing::freshFolder("writer-save-files");
  Storage storage(disk);
  StorageSaveFiles files(storage, StorageSaveFiles::Writes::Background);
  for (int n = 1; n <= 30; ++n) {
    ASSERT_TRUE(files.write("Quorlin.conf", Value(testing::objectOf({{"tcoin", n}}))));
    SaveFiles::ReadResult read = files.read("Quorlin.conf");
    ASSERT_EQ(read.status, SaveFiles::ReadStatus::Ok) << read.error;
    EXPECT_EQ(read.value.get("tcoin").toInt(), n);
  }
  ASSERT_TRUE(files.createEmpty("File1to10.conf"));
  EXPECT_EQ(files.read("File1to10.conf").status, SaveFiles::ReadStatus::Empty);
  EXPECT_TRUE(files.flush());
  EXPECT_TRUE(files.settle());
}

}  // namespace
}  // namespace quorlin
