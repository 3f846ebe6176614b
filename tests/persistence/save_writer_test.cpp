// The save writer's thread: the newest bytes of a file are the ones that land, a failed write is
// told and tried again, nothing handed over is lost when the writer ends, and the save files that
// write through it read back what was last written.
#include "persistence/save_writer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "memory_save_files.h"
#include "persistence/cloud_device.h"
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
}

}  // namespace
}  // namespace quorlin
