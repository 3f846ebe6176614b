#include "persistence/level_records.h"

#include <gtest/gtest.h>

#include "memory_save_files.h"
#include "runtime/trace.h"

namespace quorlin {
namespace {

using testing::arrayOf;
using testing::MemorySaveFiles;
using testing::nested;
using testing::objectOf;

class LevelRecordsTest : public ::testing::Test {
 protected:
  ShellState state;
  MemorySaveFiles files;
  MainSave save{state, files};
  LevelRecords records{state, save, files};

  int totalBucketWrites() const {
    int n = 0;
    for (int b = 0; b < LevelRecords::kBuckets; ++b)
      n += files.writeCount(std::string(LevelRecords::bucketFile(b)));
    return n;
  }
};

TEST_F(LevelRecordsTest, RoutesByLevelNumber) {
  const std::pair<int, const char*> cases[] = {
      {0, "File1to10.conf"},   {1, "File1to10.conf"},   {10, "File1to10.conf"},
      {11, "File11to20.conf"}, {20, "File11to20.conf"}, {21, "File21to30.conf"},
      {40, "File31to40.conf"}, {41, "File41to50.conf"}, {50, "File41to50.conf"},
      {51, nullptr},           {-1, nullptr},
  };
  for (const auto& [level, file] : cases) {
    auto b = LevelRecords::bucketOf(level);
    ASSERT_EQ(b.has_value(), file != nullptr) << level;
    if (b) {
      EXPECT_EQ(LevelRecords::bucketFile(*b), file) << level;
    }
  }
  EXPECT_EQ(LevelRecords::bucketKey(2), "Object21to30");
}

TEST_F(LevelRecordsTest, StoringARecordWritesOnlyItsRangesFile) {
  const std::pair<int, const char*> cases[] = {
      {10, "File1to10.conf"}, {11, "File11to20.conf"}, {50, "File41to50.conf"},
      {0, "File1to10.conf"}};
  for (const auto& [level, file] : cases) {
    MemorySaveFiles f;
    ShellState s;
    MainSave m{s, f};
    LevelRecords r{s, m, f};
    s.ssst = level;
    auto rec = objectOf({{"saved", true}});
    r.storeData1(rec, 12);
    EXPECT_EQ(f.writes.size(), 1u) << level;
    EXPECT_EQ(f.writeCount(file), 1) << level;
    EXPECT_TRUE(f.content(file).get(ShellState::keyGame(level)).get("saved").strictEquals(
        Value(true)))
        << level;
    // One object for the shell, the bucket and the level.
    EXPECT_EQ(s.record(level), rec);
    EXPECT_EQ(r.bucket(*LevelRecords::bucketOf(level))->get(ShellState::keyGame(level)).asObject(),
              rec);
  }
}

TEST_F(LevelRecordsTest, AboveFiftyOrWithoutARecordNothingIsWritten) {
  state.ssst = 51;
  records.storeData1(objectOf({{"saved", true}}), 12);
  state.ssst = 3;
  records.storeData1(nullptr, 12);
  EXPECT_EQ(totalBucketWrites(), 0);
  EXPECT_EQ(state.record(3), nullptr);
}

TEST_F(LevelRecordsTest, AStoreWritesEveryRecordOfTheBucketAsItStands) {
  state.ssst = 2;
  auto two = objectOf({{"saved", true}});
  records.storeData1(two, 12);
  two->set("puzzle3", Value(2));  // changed by the level in memory only
  state.ssst = 7;
  records.storeData1(objectOf({}), 12);
  Value file = files.content("File1to10.conf");
  EXPECT_TRUE(file.get("Game2").get("puzzle3").strictEquals(Value(2)));
  EXPECT_TRUE(file.get("Game7").isObject());
}

TEST_F(LevelRecordsTest, RecordBeforeALevelLoads) {
  auto kept = objectOf({{"saved", true}});
  state.Object11to20->set("Game12", Value(kept));
  state.Object11to20->set("Game13", 5);  // no record: a file's damage
  state.ssst = 12;
  EXPECT_EQ(records.CreateStoreFun(), kept);
  EXPECT_EQ(state.record(12), kept);
  std::vector<std::string> traces;
  setTraceSink([&traces](std::string_view m) { traces.emplace_back(m); });
  state.ssst = 13;
  ObjectPtr fresh = records.CreateStoreFun();
  EXPECT_EQ(fresh->members.size(), 0u);
  EXPECT_EQ(state.record(13), fresh);
  state.ssst = 14;
  EXPECT_EQ(records.CreateStoreFun()->members.size(), 0u);
  setTraceSink(nullptr);
  // The level that starts afresh because its record was damaged says why; one never played does not.
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find("Game13"), std::string::npos) << traces[0];
  EXPECT_FALSE(state.Object11to20->has("Game14"));  // only a store files it
}

TEST_F(LevelRecordsTest, ClearingReplacesTheRecordEverywhere) {
  state.ssst = 5;
  auto old = objectOf({{"saved", true}});
  records.storeData1(old, 12);
  ObjectPtr empty = records.clearRecord(12);
  EXPECT_NE(empty, old);
  EXPECT_EQ(state.record(5), empty);
  EXPECT_EQ(state.Object1to10->get("Game5").asObject(), empty);
  EXPECT_EQ(files.content("File1to10.conf").get("Game5").asObject()->members.size(), 0u);
}

TEST_F(LevelRecordsTest, StartUpReadOfTheBucketFiles) {
  files.put("File1to10.conf", Value(objectOf({{"Game3", Value(objectOf({{"saved", true}}))}})));
  files.putEmpty("File11to20.conf");
  files.putDamaged("File21to30.conf");
  files.put("File31to40.conf", Value(arrayOf({1})));
  // A mirror the restore just put there, whose file is missing: the mirror takes its place.
  state.Object41to50->set("Game45", Value::newObject());
  auto result = records.readBucketFiles();
  using R = LevelRecords::BucketRead;
  EXPECT_EQ(result, (std::array<R, 5>{R::Read, R::Empty, R::Unreadable, R::Unreadable,
                                      R::FromMirror}));
  EXPECT_TRUE(state.Object1to10->get("Game3").get("saved").strictEquals(Value(true)));
  for (ObjectPtr* b : {&state.Object11to20, &state.Object21to30, &state.Object31to40})
    EXPECT_EQ((*b)->members.size(), 0u);
  EXPECT_TRUE(state.Object41to50->has("Game45"));
  EXPECT_EQ(files.keptAside, (std::vector<std::string>{"File21to30.conf", "File31to40.conf"}));
  EXPECT_TRUE(files.files.count("File21to30.conf.aside"));
  EXPECT_TRUE(files.files.at("File21to30.conf").empty);
  EXPECT_TRUE(files.content("File41to50.conf").asObject()->has("Game45")) << "written at once";
}

// A record too deep for its bucket to travel in the main save is refused alone; the rest of the
// bucket is read, and the file is kept aside before the bucket without that record replaces it.
TEST_F(LevelRecordsTest, ARecordNestedTooDeepIsRefusedAloneAndTheFileKeptAside) {
  // The bucket is 1, a record 2, so a list in a record at 30 makes the bucket 32: the bound.
  auto atBound = objectOf({{"saved", true}, {"invFrameHint", nested(30)}});
  auto over = objectOf({{"saved", true}, {"invFrameHint", nested(31)}});
  files.put("File1to10.conf", Value(objectOf({{"Game3", Value(atBound)}, {"Game4", Value(over)}})));
  auto result = records.readBucketFiles();
  EXPECT_EQ(result[0], LevelRecords::BucketRead::ReadInPart);
  EXPECT_TRUE(state.Object1to10->has("Game3"));
  EXPECT_FALSE(state.Object1to10->has("Game4"));
  EXPECT_EQ(files.keptAside, std::vector<std::string>{"File1to10.conf"});
  EXPECT_TRUE(files.content("File1to10.conf.aside").get("Game4").isObject());
  EXPECT_TRUE(files.content("File1to10.conf").get("Game3").get("saved").toBoolean());
  EXPECT_FALSE(files.content("File1to10.conf").asObject()->has("Game4"));
  // The bucket under its mirror key is within the main save's bound.
  state.ssst = 3;
  state.LevelOpenedArr->push(Value(3));
  records.WriteGameData(10);
  EXPECT_TRUE(save.MainStorage());
}

// Records are handed to level scripts as they stand: a cycle in a bucket file is cut, and what
// the cycle reached stays. Under LeakSanitizer nothing here is left unfreed.
TEST_F(LevelRecordsTest, ACycleInABucketFileIsCutAndKindsThatLoseKeysAreNoRecords) {
  auto looped = objectOf({{"saved", true}});
  auto hint = arrayOf({Value("key")});
  hint->push(Value(hint));
  looped->set("arrShownHint", Value(hint));
  looped->set("self", Value(looped));
  auto dictionary = std::make_shared<Object>();
  dictionary->className = "__amf3_dictionary";
  auto bucket = objectOf({{"Game12", Value(looped)}, {"Game13", Value(dictionary)}});
  files.files["File11to20.conf"] = {false, false, Value(bucket), true};
  auto dated = std::make_shared<Object>();
  dated->className = "__amf3_date";
  files.files["File21to30.conf"] = {false, false, Value(dated), true};
  looped.reset();
  hint.reset();

  auto result = records.readBucketFiles();
  EXPECT_EQ(result[1], LevelRecords::BucketRead::Read);
  EXPECT_EQ(result[2], LevelRecords::BucketRead::Unreadable);  // a bucket must be a plain object
  Value record = state.Object11to20->get("Game12");
  EXPECT_TRUE(record.get("self").isUndefined());
  EXPECT_EQ(record.get("arrShownHint").asArray()->get(0).toString(), "key");
  EXPECT_TRUE(record.get("arrShownHint").asArray()->get(1).isUndefined());
  state.ssst = 13;
  EXPECT_NE(records.CreateStoreFun(), dictionary) << "a dictionary would drop the level's keys";
}

struct MirrorCase {
  const char* what;
  int frame;
  int level;
  bool opened, waiting, completed;
  bool mirrored;
};

TEST_F(LevelRecordsTest, InProgressMirror) {
  const MirrorCase cases[] = {
      {"opened level from frame 10", 10, 4, true, false, false, true},
      {"open level", 14, 23, false, true, false, true},
      {"start-up frame", 9, 4, true, false, false, false},
      {"level 0", 12, 0, true, true, false, false},
      {"neither opened nor open", 12, 4, false, false, false, false},
      {"completed", 12, 4, true, false, true, false},
      {"above 50", 12, 51, true, false, false, false},
  };
  for (const auto& c : cases) {
    MemorySaveFiles f;
    ShellState s;
    MainSave m{s, f};
    LevelRecords r{s, m, f};
    s.ssst = c.level;
    if (c.opened) s.LevelOpenedArr->push(Value(c.level));
    if (c.waiting) s.RarrWaitingRemove->push(Value(c.level));
    if (c.completed)
      s.sharedobj->get("data").asObject()->set(ShellState::keyGame(c.level), Value(true));
    r.storeData1(objectOf({{"saved", true}}), c.frame);
    // The copy goes to the main save file with the bucket, so that neither is a room behind.
    EXPECT_EQ(f.writeCount("Quorlin.conf"), c.mirrored ? 1 : 0) << c.what;
    if (auto b = LevelRecords::bucketOf(c.level); b && c.mirrored) {
      EXPECT_TRUE(f.content("Quorlin.conf").get(LevelRecords::bucketKey(*b)).get(ShellState::keyGame(c.level))
                      .get("saved").toBoolean()) << c.what;
    }
    int keys = 0;
    for (int b = 0; b < LevelRecords::kBuckets; ++b) keys += m.has(LevelRecords::bucketKey(b));
    EXPECT_EQ(keys, c.mirrored ? 1 : 0) << c.what;
    if (auto b = LevelRecords::bucketOf(c.level); b && c.mirrored) {
      // The mirror is the bucket itself: later records reach the next main save write.
      EXPECT_EQ(m.value(LevelRecords::bucketKey(*b)).asObject(), r.bucket(*b)) << c.what;
      r.bucket(*b)->set("Game9", Value::newObject());
      m.MainStorage();
      EXPECT_TRUE(f.content("Quorlin.conf").get(LevelRecords::bucketKey(*b)).get("Game9").isObject())
          << c.what;
    }
  }
}

TEST_F(LevelRecordsTest, AFailedBucketWriteStaysPendingUntilWritten) {
  files.failWrites = true;
  state.ssst = 3;
  records.storeData1(objectOf({{"saved", true}}), 12);
  EXPECT_TRUE(records.writePending(0));
  files.failWrites = false;
  state.ssst = 15;  // a store into another range also writes the pending bucket
  records.storeData1(objectOf({}), 12);
  EXPECT_FALSE(records.writePending(0));
  EXPECT_TRUE(files.content("File1to10.conf").get("Game3").get("saved").strictEquals(Value(true)));
  EXPECT_TRUE(records.writeAll());
  EXPECT_EQ(files.writeCount("File31to40.conf"), 1);
}

}  // namespace
}  // namespace quorlin
