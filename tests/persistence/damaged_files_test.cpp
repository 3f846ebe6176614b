// Damaged save files in a real storage folder at start-up: each is kept aside with its bytes
// before anything replaces it, and the game goes on with readable files.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "formats/amf3.h"
#include "persistence/cloud_device.h"
#include "persistence/memory_save_files.h"
#include "runtime/text_field.h"
#include "shell/notices.h"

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

// A dictionary holding itself (11 03 08 01 11 00) as the main save and as a bucket: no plain
// object, so both are kept aside; under LeakSanitizer its cycle shows if it is never broken.
TEST(DamagedFiles, ADictionaryThatHoldsItselfIsKeptAsideAndFreed) {
  auto disk = testing::freshFolder("dictionary"), sky = testing::freshFolder("dictionary-cloud");
  const std::string_view dictionary("\x11\x03\x08\x01\x11\x00", 6);
  {
    Storage storage(disk);
    ASSERT_TRUE(storage.writeAll("Quorlin.conf", dictionary).ok());
    ASSERT_TRUE(storage.writeAll("File41to50.conf", dictionary).ok());
  }
  testing::Device d(disk, sky);
  d.start();
  ASSERT_TRUE(d.waitFor("purchase"));
  for (const char* name : {"Quorlin.conf.damaged-1", "File41to50.conf.damaged-1"})
    EXPECT_EQ(d.storage.readAll(name, kMaxSaveFileBytes).value().size(), 6u) << name;
  EXPECT_TRUE(d.mainFile().get("tcoin").isNumeric());
  EXPECT_EQ(d.state().Object41to50->members.size(), 0u);
}

// An aside name under which something else stands (here a folder) is passed over.
TEST(DamagedFiles, AnAsideNameThatIsTakenByAFolderIsPassedOver) {
  auto disk = testing::freshFolder("aside-folder"), sky = testing::freshFolder("aside-folder-cloud");
  {
    Storage storage(disk);
    ASSERT_TRUE(storage.writeAll("Quorlin.conf", std::string_view("\x0a\x0b\xff garbage")).ok());
  }
  std::filesystem::create_directory(disk / "Quorlin.conf.damaged-1");
  testing::Device d(disk, sky);
  d.start();
  ASSERT_TRUE(d.waitFor("purchase"));
  EXPECT_TRUE(std::filesystem::is_directory(disk / "Quorlin.conf.damaged-1"));
  auto kept = d.storage.readAll("Quorlin.conf.damaged-2", kMaxSaveFileBytes);
  ASSERT_TRUE(kept);
  EXPECT_EQ(std::string(kept.value().begin(), kept.value().end()), "\x0a\x0b\xff garbage");
  EXPECT_TRUE(d.mainFile().get("tcoin").isNumeric());
}

// With every aside name taken, the damaged files stay as they are: no write of this run replaces
// them, until one can be kept aside after all.
TEST(DamagedFiles, ADamagedFileThatCannotBeKeptAsideIsNeverWrittenOver) {
  auto disk = testing::freshFolder("aside-full"), sky = testing::freshFolder("aside-full-cloud");
  const std::string damaged = "\x0a\x0b\xff the player's damaged save";
  {
    Storage storage(disk);
    for (const char* name : {"Quorlin.conf", "File1to10.conf"}) {
      ASSERT_TRUE(storage.writeAll(name, damaged).ok());
      for (int k = 1; k < 1000; ++k)
        std::ofstream(disk / (std::string(name) + ".damaged-" + std::to_string(k)));
    }
  }
  auto bytesOf = [&](const char* name) {
    auto read = Storage(disk).readAll(name, kMaxSaveFileBytes);
    return read ? std::string(read.value().begin(), read.value().end()) : "(unreadable)";
  };
  testing::Device d(disk, sky);
  d.start();
  ASSERT_TRUE(d.waitFor("purchase"));  // the declaration frame wrote, or tried to
  EXPECT_EQ(d.state().NewTotalHintCount, 10);
  d.setSaved("NewTotalHintCount", Value(12));
  EXPECT_TRUE(d.shell->mainSave().writePending());
  d.state().ssst = 3;
  d.shell->records().storeData1(std::make_shared<Object>(), d.shell->currentFrame());
  EXPECT_TRUE(d.shell->records().writePending(0));
  EXPECT_EQ(bytesOf("Quorlin.conf"), damaged);
  EXPECT_EQ(bytesOf("File1to10.conf"), damaged);

  // Once a name is free, the next write keeps the damaged file there and writes the save.
  std::filesystem::remove(disk / "Quorlin.conf.damaged-500");
  d.setSaved("NewTotalHintCount", Value(13));
  EXPECT_FALSE(d.shell->mainSave().writePending());
  EXPECT_EQ(bytesOf("Quorlin.conf.damaged-500"), damaged);
  EXPECT_EQ(d.mainFile().get("NewTotalHintCount").toInt(), 13);
  EXPECT_EQ(bytesOf("File1to10.conf"), damaged);
}

// A file far larger than any save is refused by its size, unread, and kept aside like any
// damaged one; the game starts on a new profile instead of failing at every start.
TEST(DamagedFiles, ASaveFileFarLargerThanAnySaveIsKeptAsideUnread) {
  auto disk = testing::freshFolder("huge"), sky = testing::freshFolder("huge-cloud");
  std::filesystem::create_directories(disk);
  for (const char* name : {"Quorlin.conf", "File21to30.conf"}) {
    { std::ofstream(disk / name); }
    std::filesystem::resize_file(disk / name, 2ull << 30);  // sparse: no room taken on the disk
  }
  testing::Device d(disk, sky);
  d.start();
  ASSERT_TRUE(d.waitFor("purchase"));
  for (const char* name : {"Quorlin.conf", "File21to30.conf"}) {
    auto aside = disk / (std::string(name) + ".damaged-1");
    ASSERT_TRUE(std::filesystem::exists(aside)) << aside;
    EXPECT_EQ(std::filesystem::file_size(aside), 2ull << 30);
  }
  EXPECT_TRUE(d.mainFile().get("tcoin").isNumeric());
  EXPECT_EQ(std::filesystem::file_size(disk / "File21to30.conf"), 0u);
}

// What the notice banner says.
std::string noticeText(testing::Device& d) {
  auto banner = std::dynamic_pointer_cast<DisplayObjectContainer>(d.shell->find("RS_POP"));
  for (const DisplayObjectPtr& child : banner->children())
    if (auto text = std::dynamic_pointer_cast<TextField>(child)) return text->text();
  return "";
}

// The main save file is written whole with its last good copy beside it; a damaged main save is
// kept aside and the copy restored, with the restore notice on the title, not a new profile. With
// the copy damaged too, both are kept aside and a new profile starts.
TEST(DamagedFiles, ADamagedMainSaveIsRestoredFromItsLastGoodCopy) {
  auto disk = testing::freshFolder("main-copy"), sky = testing::freshFolder("main-copy-cloud");
  {
    testing::Device first(disk, sky);
    first.startToTitle();
    first.setSaved("NewTotalKeyCount", Value(9));
    ASSERT_TRUE(first.files.flush());
  }
  auto copy = Storage(disk).readAll(MainSave::kCopyName, kMaxSaveFileBytes);
  ASSERT_TRUE(copy) << "the copy is written with the save";
  ASSERT_TRUE(Storage(disk).writeAll("Quorlin.conf", std::string_view("\x0a\x0b\xff torn")).ok());
  {
    testing::Device second(disk, sky);
    second.start();
    ASSERT_TRUE(second.waitFor("Title", 9000)) << "the player's profile, not the language screen of a new one";
    EXPECT_EQ(second.state().NewTotalKeyCount, 9);
    EXPECT_TRUE(second.storage.exists("Quorlin.conf.damaged-1"));
    EXPECT_EQ(second.mainFile().get("NewTotalKeyCount").toInt(), 9);
    // The games service signs in meanwhile, and its notice may be showing: the restore notice
    // follows it, whole, and neither takes the other's text.
    auto restoreShown = [&] {
      return second.shell->find("RS_POP")->y() == 80 && noticeText(second) == "Saved game restored";
    };
    for (int waited = 0; waited < 6000 && !restoreShown(); waited += 100) second.wait(100);
    EXPECT_TRUE(restoreShown()) << "the restore notice, in full view, within 6 s of the title";
    second.wait(1000);
    EXPECT_TRUE(restoreShown()) << "it rests there";
  }
  {
    testing::Device normal(disk, sky);
    normal.start();
    ASSERT_TRUE(normal.waitFor("Title", 9000));
    normal.wait(3000);
    EXPECT_NE(noticeText(normal), "Saved game restored") << "no restore after a good save";
  }
  for (const char* name : {"Quorlin.conf", "Quorlin.conf.last-good"})
    ASSERT_TRUE(Storage(disk).writeAll(name, std::string_view("\x0a\x0b\xff torn")).ok());
  testing::Device third(disk, sky);
  third.start();
  ASSERT_TRUE(third.waitFor("purchase"));
  EXPECT_EQ(third.state().NewTotalKeyCount, 2) << "a new profile";
  EXPECT_TRUE(third.storage.exists("Quorlin.conf.damaged-2"));
  EXPECT_TRUE(third.storage.exists("Quorlin.conf.last-good.damaged-1"));
}

// A bucket holding level 2's record and the main save holding the same bucket as its mirror.
ObjectPtr levelTwoBucket() {
  return testing::objectOf(
      {{"Game2", Value(testing::objectOf({{"saved", "saved"}, {"labelname", "main3"}, {"puzzle1", 4}}))}});
}

void putMainSave(Storage& storage, const Value& mirror) {
  auto save = testing::objectOf({{"tcoin", 40}, {"LangPanelSaw", true}, {"data", Value::newObject()},
                                 {"LevelOpenedArr", Value(testing::arrayOf({1, 2}))}});
  if (!mirror.isUndefined()) save->set("Object1to10", mirror);
  ASSERT_TRUE(storage.writeAll("Quorlin.conf", encodeAmf3(Value(save)).value()).ok());
}

// A damaged bucket file is kept aside and restored from the main save's mirror of it, on the disk
// at once; the mirror is not written over by fresh records. A good bucket file with no mirror in
// the main save becomes its mirror.
TEST(DamagedFiles, ADamagedBucketIsRestoredFromItsMirrorAndAGoodOneBecomesItsMirror) {
  auto disk = testing::freshFolder("bucket-mirror"), sky = testing::freshFolder("bucket-mirror-cloud");
  {
    Storage storage(disk);
    putMainSave(storage, Value(levelTwoBucket()));
    ASSERT_TRUE(storage.writeAll("File1to10.conf", std::string_view("\x0a\x0b\x01\x0bGame2\x0a")).ok());
  }
  {
    testing::Device d(disk, sky);
    d.start();
    ASSERT_TRUE(d.waitFor("purchase"));
    EXPECT_EQ(d.state().Object1to10->get("Game2").get("labelname").toString(), "main3");
    EXPECT_TRUE(d.storage.exists("File1to10.conf.damaged-1"));
    EXPECT_EQ(d.files.read("File1to10.conf").value.get("Game2").get("puzzle1").toInt(), 4);
    EXPECT_EQ(d.mainFile().get("Object1to10").get("Game2").get("puzzle1").toInt(), 4) << "the mirror kept";
  }
  {
    Storage storage(disk);
    putMainSave(storage, Value());
    ASSERT_TRUE(storage.writeAll("File1to10.conf", encodeAmf3(Value(levelTwoBucket())).value()).ok());
  }
  testing::Device d(disk, sky);
  d.start();
  ASSERT_TRUE(d.waitFor("purchase"));
  ASSERT_TRUE(d.files.flush());
  EXPECT_EQ(d.mainFile().get("Object1to10").get("Game2").get("labelname").toString(), "main3");
}

// Whether the notice banner shows `text` at its resting place within `ms` of now.
bool noticeShown(testing::Device& d, std::string_view text, double ms) {
  for (double waited = 0; waited <= ms; waited += 100) {
    if (d.shell->find("RS_POP")->alpha() == 1 && noticeText(d) == text) return true;
    d.wait(100);
  }
  return false;
}

// A bucket file deleted, emptied or cut to one byte gives way to the main save's copy of its
// records, written back to the disk at once, and the title says the saved game was restored;
// with no copy, the range starts empty and nothing is said.
TEST(DamagedFiles, ALostEmptiedOrCutBucketIsRestoredFromTheMainSavesCopy) {
  struct Case {
    const char* name;
    std::optional<std::string_view> bytes;  // none: the file is deleted
  };
  for (const Case& c : {Case{"missing", std::nullopt}, Case{"0 bytes", std::string_view()},
                        Case{"1 byte", std::string_view("\x0a", 1)}}) {
    for (bool copy : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (copy ? ", with the copy" : ", without a copy"));
      auto disk = testing::freshFolder("bucket-lost"), sky = testing::freshFolder("bucket-lost-cloud");
      {
        Storage storage(disk);
        putMainSave(storage, copy ? Value(levelTwoBucket()) : Value());
        if (c.bytes) {
          ASSERT_TRUE(storage.writeAll("File1to10.conf", *c.bytes).ok());
        }
      }
      testing::Device d(disk, sky);
      d.start();
      ASSERT_TRUE(d.waitFor("Title", 9000));
      const Value onDisk = d.files.read("File1to10.conf").value;
      if (copy) {
        EXPECT_EQ(d.state().Object1to10->get("Game2").get("puzzle1").toInt(), 4);
        EXPECT_EQ(onDisk.get("Game2").get("labelname").toString(), "main3");
        EXPECT_TRUE(noticeShown(d, "Saved game restored", 6000));
      } else {
        EXPECT_EQ(d.state().Object1to10->members.size(), 0u);
        EXPECT_TRUE(d.storage.exists("File1to10.conf"));
        EXPECT_FALSE(noticeShown(d, "Saved game restored", 6000));
      }
    }
  }
}

// The main save file unreadable or gone and its last good copy unreadable: a new game starts, what
// there was is kept aside before the new game's first write, and the title says the saved game
// was lost.
TEST(DamagedFiles, BothMainSaveFilesUnreadableAreToldOnTheTitle) {
  for (bool mainGone : {false, true}) {
    SCOPED_TRACE(mainGone ? "the main save gone" : "the main save damaged");
    auto disk = testing::freshFolder("main-lost"), sky = testing::freshFolder("main-lost-cloud");
    for (const char* name : {"Quorlin.conf", "Quorlin.conf.last-good"})
      ASSERT_TRUE(Storage(disk).writeAll(name, std::string_view("\x0a\x0b\xff torn")).ok());
    if (mainGone) {
      ASSERT_TRUE(Storage(disk).remove("Quorlin.conf").ok());
    }
    testing::Device d(disk, sky);
    d.startToTitle();
    EXPECT_TRUE(noticeShown(d, "Saved game lost", 6000));
    EXPECT_EQ(d.storage.exists("Quorlin.conf.damaged-1"), !mainGone);
    auto kept = d.storage.readAll("Quorlin.conf.last-good.damaged-1", kMaxSaveFileBytes);
    ASSERT_TRUE(kept) << "the damaged copy is kept";
    EXPECT_EQ(std::string(kept.value().begin(), kept.value().end()), "\x0a\x0b\xff torn");
  }
}

// While nothing can be written (here the storage folder is a file), the player is told once that
// progress cannot be saved; the writes are tried again, and once they land the player is told so
// and the file holds the newest state. At the first save of a start and at a later one.
TEST(DamagedFiles, ASaveThatFailsIsToldRetriedAndToldWhenItWorksAgain) {
  for (bool fromTheStart : {true, false}) {
    SCOPED_TRACE(fromTheStart ? "failing from the first save" : "failing at a later save");
    auto disk = testing::freshFolder("cannot-save"), sky = testing::freshFolder("cannot-save-cloud");
    auto block = [&] {
      std::filesystem::remove_all(disk);
      std::ofstream(disk.string()) << "not a folder";
    };
    auto unblock = [&] {
      std::filesystem::remove(disk);
      std::filesystem::create_directories(disk);
    };
    testing::Device d(disk, sky);
    if (fromTheStart) {
      block();
      d.start();
      ASSERT_TRUE(d.waitFor("purchase"));
    } else {
      d.startToTitle();
      d.wait(6000);
      EXPECT_FALSE(noticeShown(d, "Progress cannot be saved", 0)) << "nothing said while saving works";
      block();
    }
    d.setSaved("NewTotalKeyCount", Value(7));
    EXPECT_TRUE(noticeShown(d, "Progress cannot be saved", Notices::kRetryMs + 600));
    // Said once: the banner goes, and while the writes keep failing it does not come back.
    d.wait(5000);
    EXPECT_FALSE(noticeShown(d, "Progress cannot be saved", Notices::kRetryMs * 3));
    d.state().NewTotalHintCount = 15;
    d.shell->mainSave().store("NewTotalHintCount");  // stored, its file write left to a later one
    unblock();
    EXPECT_TRUE(noticeShown(d, "Progress is saved again", Notices::kRetryMs + 600));
    d.shell->mainSave().MainStorage();
    EXPECT_EQ(d.mainFile().get("NewTotalKeyCount").toInt(), 7);
    EXPECT_EQ(d.mainFile().get("NewTotalHintCount").toInt(), 15);
    d.wait(5000);
    EXPECT_FALSE(noticeShown(d, "Progress is saved again", Notices::kRetryMs * 2)) << "said once";
  }
}

// A record damaged into nesting deeper than the format's usual bound (here 100 lists) is refused
// alone: the bucket's other records are read, and the file is kept aside.
TEST(DamagedFiles, ARecordNestedFarTooDeepIsRefusedAloneNotTheBucket) {
  auto disk = testing::freshFolder("deep-record"), sky = testing::freshFolder("deep-record-cloud");
  auto bucket = levelTwoBucket();
  bucket->set("Game4", Value("X"));
  auto bytes = encodeAmf3(Value(bucket)).value();
  const std::string marker = "\x06\x03X";
  std::string text(bytes.begin(), bytes.end());
  const auto at = text.find(marker);
  ASSERT_NE(at, std::string::npos);
  std::string deep;
  for (int i = 1; i < 100; ++i) deep += "\x09\x03\x01";
  deep += "\x09\x01\x01";
  text.replace(at, marker.size(), deep);
  ASSERT_TRUE(Storage(disk).writeAll("File1to10.conf", std::string_view(text)).ok());
  testing::Device d(disk, sky);
  d.start();
  ASSERT_TRUE(d.waitFor("purchase"));
  EXPECT_EQ(d.state().Object1to10->get("Game2").get("puzzle1").toInt(), 4);
  EXPECT_FALSE(d.state().Object1to10->has("Game4"));
  EXPECT_TRUE(d.storage.exists("File1to10.conf.damaged-1"));
}

}  // namespace
}  // namespace quorlin
