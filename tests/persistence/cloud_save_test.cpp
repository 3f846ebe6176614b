// The cloud copy's text, its checks as untrusted input, the completed-level comparison, and the
// restore of a copy into the fields and the bucket files.
#include "persistence/cloud_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "persistence/memory_save_files.h"
#include "persistence/restore.h"

namespace quorlin {
namespace {

using testing::objectOf;

std::vector<std::uint8_t> bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(CloudSave, TheWholeMainSaveObjectTravelsAsJson) {
  auto save = objectOf({{"tcoin", Value(40)}, {"Language", Value("french")},
                        {"completed", Value(objectOf({{"Game3", Value(true)}}))},
                        {"futureKey", Value(testing::arrayOf({Value(1), Value(kNaN)}))}});
  auto encoded = encodeCloudSave(save);
  ASSERT_TRUE(encoded);
  std::string text(encoded.value().begin(), encoded.value().end());
  EXPECT_EQ(text, R"({"tcoin":40,"Language":"french","completed":{"Game3":true},"futureKey":[1,null]})");
  auto back = decodeCloudSave(encoded.value());
  ASSERT_TRUE(back);
  EXPECT_EQ(back.value()->get("completed").get("Game3").toBoolean(), true);
}

TEST(CloudSave, ACopyThatIsNoBoundedObjectIsRefused) {
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
  };
  // Nesting the JSON reader takes is left to the restore, which refuses only the keys too deep.
  const std::pair<std::string, bool> cases[] = {
      {"", false}, {"not json", false}, {"[1,2]", false}, {"12", false}, {"\"text\"", false},
      {"{\"tcoin\":1} trailing", false}, {nested(40), true}, {nested(64), true},
      {nested(65), false}, {"{}", true}, {"{\"tcoin\":1}", true}};
  for (const auto& [text, ok] : cases) EXPECT_EQ(bool(decodeCloudSave(bytes(text))), ok) << text;
}

TEST(CloudSave, CompletedLevelsAreReadAsNumbers) {
  const std::pair<Value, double> cases[] = {
      {Value(12), 12}, {Value(12.0), 12}, {Value("12"), 12}, {Value(""), NAN},
      {Value("12 levels"), NAN}, {Value(true), NAN}, {Value(), NAN}, {Value::newObject(), NAN}};
  for (const auto& [v, want] : cases) {
    double got = savedNumber(v);
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got)) << v.toString();
    } else {
      EXPECT_EQ(got, want) << v.toString();
    }
  }
  EXPECT_EQ(compareCompletedLevels(3, 3), CloudSide::Device);
  EXPECT_EQ(compareCompletedLevels(2, 3), CloudSide::Device);
  EXPECT_EQ(compareCompletedLevels(4, 3), CloudSide::Cloud);
  EXPECT_EQ(compareCompletedLevels(NAN, 3), CloudSide::Neither);
}

TEST(CloudSave, FiguresComeOnlyFromKeysTheCopyHolds) {
  ShellState state;
  state.CloudLevelCount = 4;
  readCloudFigures(state, *objectOf({{"TotalGemCount", Value(7)}, {"NewTotalKeyCount", Value("3")}}));
  EXPECT_EQ(state.CloudLevelCount, 4);  // kept from the previous check
  EXPECT_EQ(state.CloudGemCount, 7);
  EXPECT_EQ(state.CloudKeyCount, 3);
}

TEST(CloudSave, ARestoredCopyIsTypeCheckedAndReachesTheBucketFiles) {
  testing::MemorySaveFiles files;
  ShellState state;
  MainSave save(state, files);
  LevelRecords records(state, save, files);
  records.readBucketFiles();
  auto copy = decodeCloudSave(bytes(
      R"({"tcoin":40,"LearderValue":"6","Language":["x"],"LevelOpenedArr":7,)"
      R"("Object21to30":{"Game22":{"saved":"hall"}}})"));
  ASSERT_TRUE(copy);
  int refreshed = 0;
  auto refused = restoreFromCloud(state, save, records, copy.value(),
                                  RestoreContext{10, [&] { ++refreshed; }});
  EXPECT_EQ(state.LearderValue, 6);
  EXPECT_EQ(state.LevelOpenedArr->length(), 0u);
  EXPECT_EQ(state.Language, "english");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused.value().size(), 2u);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(files.content("File21to30.conf").get("Game22").get("saved").toString(), "hall");
  EXPECT_TRUE(files.content("File21to30.conf").deepEquals(Value(state.Object21to30)));
}

// A cloud copy's balances and completed-level count, each at and one past the ends of its range,
// as the sync popup's figures show them and as the restore takes them: past an end is that end,
// alike for every one; within the range the value is taken as it is.
TEST(CloudSave, BalancesAndTheCompletedLevelCountAreClampedToTheirRanges) {
  struct Case {
    const char* value;  // JSON
    std::int32_t want;
  };
  const Case balance[] = {{"0", 0},          {"-1", 0},          {"-500", 0},
                          {"-1e308", 0},     {"\"-7\"", 0},      {"7", 7},
                          {"2147483647", 2147483647}, {"2147483648", 2147483647},
                          {"1e308", 2147483647}};
  const Case completed[] = {{"0", 0}, {"-1", 0}, {"50", 50}, {"51", 50}, {"60", 50}, {"\"60\"", 50},
                            {"\"12\"", 12}};
  std::vector<std::pair<std::string, Case>> cases;
  for (const char* key : {"TotalHintCount", "TotalGemCount", "NewTotalHintCount", "NewTotalSkipCount",
                          "NewTotalKeyCount"})
    for (const Case& c : balance) cases.push_back({key, c});
  for (const Case& c : completed) cases.push_back({"LearderValue", c});

  for (const auto& [key, c] : cases) {
    SCOPED_TRACE(key + " " + c.value);
    auto copy = decodeCloudSave(bytes("{\"tcoin\":40,\"" + key + "\":" + c.value + "}"));
    ASSERT_TRUE(copy);
    ShellState state;
    readCloudFigures(state, *copy.value());
    const CloudFigure& figure = *std::find_if(cloudFigures().begin(), cloudFigures().end(),
                                              [&](const CloudFigure& f) { return f.key == key; });
    EXPECT_EQ(state.get(figure.cloudField)->toNumber(), c.want);

    testing::MemorySaveFiles files;
    MainSave save(state, files);
    LevelRecords records(state, save, files);
    ASSERT_TRUE(restoreFromCloud(state, save, records, copy.value(), RestoreContext{10, {}}));
    EXPECT_EQ(state.get(key)->toInt(), c.want);
    EXPECT_EQ(files.content("Quorlin.conf").get(key).toInt(), c.want);
  }
}

// A cloud copy claiming more than 50 completed levels counts as 50: it does not win over a
// device that has completed all 50.
TEST(CloudSave, ACopyPastTheLastLevelDoesNotOutnumberADeviceAtIt) {
  auto copy = decodeCloudSave(bytes(R"({"tcoin":40,"LearderValue":60})"));
  ASSERT_TRUE(copy);
  ShellState state;
  readCloudFigures(state, *copy.value());
  EXPECT_EQ(compareCompletedLevels(state.CloudLevelCount, 50), CloudSide::Device);
  EXPECT_EQ(compareCompletedLevels(state.CloudLevelCount, 49), CloudSide::Cloud);
}

// The level lists keep only level numbers 1 to 50 (0 and 51 are one past each end); what is no
// number stays, and so does every other key of the copy.
TEST(CloudSave, LevelListsKeepOnlyLevelNumbers) {
  auto copy = decodeCloudSave(bytes(
      R"({"tcoin":40,"ArrayChecked1":true,"LevelOpenedArr":[0,1,2,50,51,58,59,60,-3,2.5,"x"],)"
      R"("PlayingLevel":[51,3],"RarrWaitingRemove":[50,1e308],"DeleteCheckArray":[60],)"
      R"("SpentCount":[0,-4,70]})"));
  ASSERT_TRUE(copy);
  testing::MemorySaveFiles files;
  ShellState state;
  MainSave save(state, files);
  LevelRecords records(state, save, files);
  ASSERT_TRUE(restoreFromCloud(state, save, records, copy.value(), RestoreContext{10, {}}));
  EXPECT_TRUE(Value(state.LevelOpenedArr).deepEquals(Value(testing::arrayOf({Value(1), Value(2), Value(50), Value("x")}))));
  EXPECT_TRUE(Value(state.PlayingLevel).deepEquals(Value(testing::arrayOf({Value(3)}))));
  EXPECT_TRUE(Value(state.RarrWaitingRemove).deepEquals(Value(testing::arrayOf({Value(50)}))));
  EXPECT_TRUE(files.content("Quorlin.conf").get("LevelOpenedArr").deepEquals(Value(state.LevelOpenedArr)));
  // Lists that are no opened levels are not touched.
  EXPECT_TRUE(Value(state.DeleteCheckArray).deepEquals(Value(testing::arrayOf({Value(60)}))));
  EXPECT_TRUE(Value(state.SpentCount).deepEquals(Value(testing::arrayOf({Value(0), Value(-4), Value(70)}))));
}

// After a copy is taken over, a restart finds every saved field as this run holds it: what the
// copy did not set keeps the device's value in memory and in the file.
TEST(CloudSave, AfterATakeOverTheFileHoldsWhatTheFieldsHold) {
  for (int frame : {10, 5}) {
    SCOPED_TRACE(frame);
    testing::MemorySaveFiles files;
    ShellState state;
    MainSave save(state, files);
    LevelRecords records(state, save, files);
    records.readBucketFiles();
    ASSERT_EQ(readMainSave(state, save, files, {}), MainSaveRead::NewProfile);
    state.OfferPopUpShow = true;
    state.Language = "french";
    state.LearderValue = 1;
    state.sharedobj->get("data").asObject()->set("Game2", Value(true));
    save.store({"OfferPopUpShow", "Language", "LearderValue", "completed"});
    save.storeValue("futureKey", Value(7));
    save.storeValue("Game2", Value::newObject());
    ASSERT_TRUE(save.MainStorage());

    auto copy = decodeCloudSave(bytes(
        R"({"tcoin":40,"LearderValue":5,"NewTotalHintCount":30,"Langstr":["x"],"bgsoundon":false,)"
        R"("Level5star1":true})"));
    ASSERT_TRUE(copy);
    ASSERT_TRUE(restoreFromCloud(state, save, records, copy.value(), RestoreContext{frame, {}}));
    EXPECT_EQ(state.LearderValue, 5);
    EXPECT_TRUE(state.OfferPopUpShow);
    EXPECT_EQ(state.bgsoundon, frame != 10);  // the copy's setting only from the title on

    Value file = files.content("Quorlin.conf");
    EXPECT_EQ(file.get("futureKey").toInt(), 7);  // a key no field has comes along as it was
    EXPECT_TRUE(file.get("Game2").isObject());
    ShellState next;
    MainSave nextSave(next, files);
    ASSERT_EQ(readMainSave(next, nextSave, files, {}), MainSaveRead::Restored);
    for (const FieldInfo& f : ShellState::fields()) {
      if (!(f.flags & (FieldFlag::Saved | FieldFlag::StoredOnly))) continue;
      EXPECT_TRUE(next.get(f.name)->deepEquals(*state.get(f.name))) << f.name;
    }
    EXPECT_TRUE(next.Levelstar[5][1]);
    EXPECT_TRUE(next.sharedobj->get("data").get("Game2").toBoolean());
  }
}

// A copy without the marker is no usable save: taking it would leave this run's fields apart from
// the file, which the next start would restore. The device's save stands, in memory and on disk.
TEST(CloudSave, ACopyWithoutTcoinIsNotTaken) {
  testing::MemorySaveFiles files;
  ShellState state;
  MainSave save(state, files);
  LevelRecords records(state, save, files);
  state.LearderValue = 2;
  save.store("LearderValue");
  ASSERT_TRUE(save.MainStorage());
  const ObjectPtr device = save.object();
  auto copy = objectOf({{"LearderValue", Value(30)}, {"Object1to10", Value::newObject()}});
  auto taken = restoreFromCloud(state, save, records, copy, RestoreContext{10, {}});
  EXPECT_FALSE(taken);
  EXPECT_EQ(state.LearderValue, 2);
  EXPECT_EQ(save.object(), device);
  EXPECT_EQ(files.content("Quorlin.conf").get("LearderValue").toInt(), 2);
  EXPECT_FALSE(files.files.count("File1to10.conf"));
}

}  // namespace
}  // namespace quorlin
