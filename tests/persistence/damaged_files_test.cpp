// Damaged save files in a real storage folder at start-up: each is kept aside with its bytes
// before anything replaces it, and the game goes on with readable files.
#include <gtest/gtest.h>

#include "persistence/cloud_device.h"

namespace quorlin {
namespace {

TEST(DamagedFiles, ASaveAndABucketFileThatCannotBeReadAreKeptAside) {
  auto disk = testing::freshFolder("damaged"), sky = testing::freshFolder("damaged-cloud");
  {
    Storage storage(disk);
    ASSERT_TRUE(storage.writeAll("Quorlin.conf", std::string_view("\x0a\x0b\xff garbage")).ok());
    ASSERT_TRUE(storage.writeAll("File11to20.conf", std::string_view("\x09\x7f")).ok());
  }
  testing::Device d(disk, sky);
  d.start();
  ASSERT_TRUE(d.waitFor("purchase"));
  for (const char* name : {"Quorlin.conf", "File11to20.conf"}) {
    std::string aside = std::string(name) + ".damaged-1";
    ASSERT_TRUE(d.storage.exists(aside)) << aside;
    EXPECT_EQ(d.files.read(name).status == SaveFiles::ReadStatus::Damaged, false) << name;
  }
  auto kept = d.storage.readAll("Quorlin.conf.damaged-1", kMaxSaveFileBytes);
  ASSERT_TRUE(kept);
  EXPECT_EQ(std::string(kept.value().begin(), kept.value().end()), "\x0a\x0b\xff garbage");
  EXPECT_TRUE(d.mainFile().get("tcoin").isNumeric());  // a new profile, written whole
  EXPECT_EQ(d.state().NewTotalHintCount, 10);
  EXPECT_EQ(d.storage.readAll("File11to20.conf", kMaxSaveFileBytes).value().size(), 0u);  // an empty bucket file

  // Damaged again at a later start: the copy kept earlier stays, the new one goes beside it.
  ASSERT_TRUE(d.storage.writeAll("Quorlin.conf", std::string_view("\x0a\x0b second")).ok());
  testing::Device again(disk, sky);
  again.start();
  ASSERT_TRUE(again.waitFor("purchase"));
  EXPECT_EQ(again.storage.readAll("Quorlin.conf.damaged-1", kMaxSaveFileBytes).value(), kept.value());
  auto second = again.storage.readAll("Quorlin.conf.damaged-2", kMaxSaveFileBytes);
  ASSERT_TRUE(second);
  EXPECT_EQ(std::string(second.value().begin(), second.value().end()), "\x0a\x0b second");
}

}  // namespace
}  // namespace quorlin
