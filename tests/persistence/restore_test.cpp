/*
 * Checks how saved keys become shell state, with the save files held in memory. Some tests go
 * through readMainSave, which reads the file, decides whether it is usable and marked, and answers
 * Restored, NotMarked or Unreadable; others put an object into MainSave with replace and call
 * retriveDatas1 directly, which returns the keys it refused. A restore converts keys to their
 * fields' types, then migrates the opened levels, then runs the refresh callback of
 * RestoreContext. State and save can hold the same lists and objects afterwards, so several checks
 * compare pointers rather than contents. The last test covers hintchange, which works on the state
 * alone and writes the save when it converts.
 */
#include "persistence/restore.h"

#include <gtest/gtest.h>

#include <cmath>

#include "memory_save_files.h"
#include "runtime/trace.h"

namespace quorlin {
namespace {

using testing::arrayOf;
using testing::MemorySaveFiles;
using testing::nested;
using testing::objectOf;

// GoogleTest builds a new fixture for each test, so state starts from its defaults every time.
// Tests that loop over cases make their own ShellState and MainSave for the same reason.
class RestoreTest : public ::testing::Test {
 protected:
  ShellState state;
  MemorySaveFiles files;
  // Built from the two members above, so it must stay declared after them: members are initialised
  // in declaration order and destroyed in reverse.
  MainSave save{state, files};

  // Restores a save holding `tcoin` and the given members.
  std::vector<Refusal> restoreFrom(ObjectPtr o, int frame = 2) {
    // Added to the caller's own object, and only when absent, so that a test can still give its
    // own tcoin value.
    if (!o->has("tcoin")) o->set("tcoin", Value(40));
    save.replace(o);
    // No file is read on this path, so the verdicts of readMainSave play no part. The empty second
    // member means no balance refresh is asked for.
    return retriveDatas1(state, save, RestoreContext{frame, {}});
  }
};

// Without tcoin the file's 7 must not reach the state, which keeps its default of 10, yet the 7
// must survive in the file that is written back.
TEST_F(RestoreTest, RestoresOnlyASaveMarkedWithTcoin) {
  files.put("Quorlin.conf", Value(objectOf({{"NewTotalHintCount", 7}})));
  EXPECT_EQ(readMainSave(state, save, files, {}), MainSaveRead::NotMarked);
  EXPECT_EQ(state.NewTotalHintCount, 10);
  // Written back at once with the marker; its keys are restored at the next start.
  Value written = files.content("Quorlin.conf");
  EXPECT_TRUE(written.get("tcoin").strictEquals(Value(40)));
  EXPECT_TRUE(written.get("NewTotalHintCount").strictEquals(Value(7)));

  // A new state and MainSave over the same files act as the second start: the marker is now there,
  // so 7 replaces the default 10.
  ShellState next;
  MainSave nextSave{next, files};
  EXPECT_EQ(readMainSave(next, nextSave, files, {}), MainSaveRead::Restored);
  EXPECT_EQ(next.NewTotalHintCount, 7);
}

// The presence of the key counts, not its truth: a tcoin of 0 still marks the save, and 0 becomes
// totalCoins.
TEST_F(RestoreTest, ATcoinOfAnyValueMarksAUsableSave) {
  files.put("Quorlin.conf", Value(objectOf({{"tcoin", 0}, {"NewTotalKeyCount", 9}})));
  EXPECT_EQ(readMainSave(state, save, files, {}), MainSaveRead::Restored);
  EXPECT_EQ(state.NewTotalKeyCount, 9);
  EXPECT_EQ(state.totalCoins, 0);
}

TEST_F(RestoreTest, AnUnreadableFileIsKeptAsideAndEveryFieldKeepsItsDefault) {
  auto cyclic = std::make_shared<Array>();
  cyclic->push(Value(cyclic));
  // A list holding itself as the whole file: nothing takes it, and it is freed (no leak).
  const Value contents[] = {Value(), Value(5), Value(arrayOf({1})), Value(cyclic)};
  // Drops the local reference, so that the list is held by contents and by itself alone. Its count
  // cannot reach zero until the cycle is cut.
  cyclic.reset();
  for (std::size_t i = 0; i < std::size(contents); ++i) {
    MemorySaveFiles f;
    // The first entry of contents is never stored: index 0 takes the damaged file instead, and the
    // other entries are readable values of the wrong shape.
    if (i == 0)
      f.putDamaged("Quorlin.conf");
    else
      f.files["Quorlin.conf"] = {false, false, contents[i], true};
    ShellState s;
    MainSave m{s, f};
    EXPECT_EQ(readMainSave(s, m, f, {}), MainSaveRead::Unreadable) << i;
    EXPECT_EQ(f.keptAside, std::vector<std::string>{"Quorlin.conf"}) << i;
    EXPECT_EQ(m.object()->members.size(), 1u);  // only `data`
    EXPECT_EQ(s.NewTotalHintCount, 10);
  }
}

// Under LeakSanitizer (the sanitize build) this test fails when a cycle read from the file is
// never cut: nothing here breaks it by hand.
TEST_F(RestoreTest, AKeyThatContainsItselfIsRefusedAloneAndItsCycleCut) {
  auto loop = std::make_shared<Object>();
  loop->set("self", Value(loop));
  auto list = arrayOf({Value(1)});
  list->push(Value(list));
  auto shared = arrayOf({Value(7)});  // also reached from the cycle, but on none itself
  loop->set("shared", Value(shared));
  auto file = objectOf({{"tcoin", 40}, {"NewTotalHintCount", 4}, {"loop", Value(loop)},
                        {"LevelOpenedArr", Value(list)}, {"PlayingLevel", Value(shared)}});
  // With the local references gone, only the file's object and the cycles themselves keep these
  // two alive. `shared` is kept for the pointer comparison below.
  loop.reset();
  list.reset();
  files.files["Quorlin.conf"] = {false, false, Value(file), true};
  std::vector<std::string> traced;
  // The sink captures the local `traced` by reference, so it must be removed again before this
  // test returns.
  setTraceSink([&](std::string_view line) { traced.emplace_back(line); });
  EXPECT_EQ(readMainSave(state, save, files, {}), MainSaveRead::Restored);
  setTraceSink(nullptr);
  EXPECT_EQ(state.NewTotalHintCount, 4);
  // The cyclic list was refused, so the field began empty. The save has no ArrayChecked1, so the
  // migration ran and added level 7 from PlayingLevel, giving a length of 1.
  EXPECT_EQ(state.LevelOpenedArr->length(), 1u) << "only the migration's own entries";
  EXPECT_TRUE(state.PlayingLevel == shared) << "a list the cycle reached is taken whole";
  EXPECT_EQ(shared->length(), 1u);
  // The refused keys stay in the save, cut free of their cycles.
  Value kept = save.value("loop");
  ASSERT_TRUE(kept.isObject());
  EXPECT_TRUE(kept.get("self").isUndefined());
  EXPECT_TRUE(kept.get("shared").isArray());
  // The key `loop` also contained itself and was cut, but no line is traced for it; the one line
  // concerns a key that has a field to restore.
  EXPECT_EQ(traced, (std::vector<std::string>{
                        "save: refused \"LevelOpenedArr\": nested too deep or contains itself"}));
}

// Within the file format's bound, a value nested too deep for its field is refused alone: the
// rest of the save is restored, and the key stays in the save as it was read.
TEST_F(RestoreTest, AKeyNestedTooDeepIsRefusedAloneAndTraced) {
  files.put("Quorlin.conf",
            Value(objectOf({{"tcoin", 40}, {"NewTotalHintCount", 6},
                            {"ZSarrShownHint_Hard", nested(32)},  // the bound: taken
                            {"ZSarrShownHint_Medium", nested(33)},
                            {"fromANewerRelease", nested(60)}})));
  std::vector<std::string> traced;
  setTraceSink([&](std::string_view line) { traced.emplace_back(line); });
  EXPECT_EQ(readMainSave(state, save, files, {}), MainSaveRead::Restored);
  setTraceSink(nullptr);
  EXPECT_EQ(state.NewTotalHintCount, 6);
  EXPECT_EQ(state.ZSarrShownHint_Hard->length(), 1u);
  EXPECT_EQ(state.ZSarrShownHint_Medium->length(), 0u);
  EXPECT_EQ(traced, (std::vector<std::string>{
                        "save: refused \"ZSarrShownHint_Medium\": nested too deep or contains itself"}));
  EXPECT_TRUE(save.value("fromANewerRelease").isArray());
  // Writes the main save again, to show that the refused key goes back to the file instead of
  // being dropped with the next write.
  EXPECT_TRUE(save.MainStorage());
  EXPECT_TRUE(files.content("Quorlin.conf").get("ZSarrShownHint_Medium").isArray());
}

// A dictionary, a date or an object of a named class keeps only its own parts when written: as
// the main save object, every key the game added would be lost. Such a file is kept aside.
TEST_F(RestoreTest, AMainSaveThatIsNoPlainObjectIsKeptAside) {
  for (const char* kind : {"__amf3_dictionary", "__amf3_date", "SomeClass"}) {
    MemorySaveFiles f;
    // The marker is present, so the verdict below can come only from the class name and not from a
    // missing tcoin.
    auto o = objectOf({{"tcoin", 40}});
    o->className = kind;
    f.put("Quorlin.conf", Value(o));
    ShellState s;
    MainSave m{s, f};
    EXPECT_EQ(readMainSave(s, m, f, {}), MainSaveRead::Unreadable) << kind;
    EXPECT_EQ(f.keptAside, std::vector<std::string>{"Quorlin.conf"}) << kind;
    EXPECT_TRUE(m.object()->className.empty());
  }
  // The same rule one level down: as the value of an object field, a dated object is refused key
  // by key, while the rest of the restore goes on.
  auto dated = objectOf({});
  dated->className = "__amf3_date";
  auto refused = restoreFrom(objectOf({{"Object1to10", Value(dated)}, {"completed", Value(dated)}}));
  EXPECT_EQ(refused.size(), 2u);
  EXPECT_NE(state.Object1to10, dated);
}

// The result is compared with strictEquals, so `expected` must have the field's type as well as
// its value: "12" for a text field, true and not 1 for a switch.
struct ConversionCase {
  const char* key;
  Value stored;
  Value expected;
};

TEST_F(RestoreTest, EachKeyTakesItsFieldsType) {
  // Odd values are converted rather than refused. 2.9 is cut to 2, "abc" and null give 0 in a
  // whole-number field, and -1 wraps to 4294967295 (2^32 - 1) in an unsigned one. For a switch, ""
  // and NaN are false, while "0" is true because it is a non-empty text.
  const ConversionCase cases[] = {
      {"LearderValue", "12", 12},             {"NewTotalHintCount", 2.9, 2},
      {"NewTotalHintCount", "abc", 0},        {"NewTotalHintCount", Value::null(), 0},
      {"NewTotalHintCount", Value::newObject(), 0}, {"NewTotalHintCount", true, 1},
      {"SessionNumber", -1, 4294967295u},     {"catlevlId2", 3.7, 3u},
      {"LangPanelSaw", "", false},            {"LangPanelSaw", "0", true},
      {"LangPanelSaw", std::nan(""), false},  {"LangPanelSaw", 2, true},
      {"Hardmode", Value::null(), false},     {"entry", "5", 5.0},
      {"hrstime", true, 1.0},                 {"Language", 12, "12"},
      {"ChangeIdNewCheck", true, "true"},     {"L3", "4", 4},
      {"Level2star1", 1, true},               {"Hp3success", "x", true},
      {"hcount2", 0, false},                  {"levelfinish50", true, true},
      {"dynamicgame5", true, true},           {"tcoin", 17, 17},
      {"ProfileEnter", false, false},         {"Infinityhint", true, true},
  };
  for (const auto& c : cases) {
    ShellState s;
    MainSave m{s, files};
    auto o = objectOf({{c.key, c.stored}});
    if (!o->has("tcoin")) o->set("tcoin", Value(40));
    m.replace(o);
    // The Language row passes only while the default RestoreContext has a frame on which device
    // settings are restored.
    EXPECT_TRUE(retriveDatas1(s, m, {}).empty()) << c.key;
    // The one key here whose field has another name: tcoin is read into totalCoins.
    std::string field = c.key == std::string("tcoin") ? "totalCoins" : c.key;
    Value got = *s.get(field);
    EXPECT_TRUE(got.strictEquals(c.expected))
        << c.key << " <- " << c.stored.toString() << " gave " << got.toString();
  }
}

TEST_F(RestoreTest, AValueItsFieldCannotTakeLeavesTheFieldAndIsReported) {
  auto deep = std::make_shared<Array>();
  // Walks down as each new list is put inside the last one, so `deep` ends up 100 levels below its
  // outer list, far past the bound of 32.
  ArrayPtr tip = deep;
  for (int i = 0; i < 100; ++i) {
    auto inner = std::make_shared<Array>();
    tip->push(Value(inner));
    tip = inner;
  }
  // One key for each kind of mismatch: a number for a list, a list or null for a text, a list for
  // an object, a list nested too deep, a text for the completion map, and an object for
  // ProfileEnter.
  auto refused = restoreFrom(objectOf({{"LevelOpenedArr", 5},
                                       {"Language", Value(arrayOf({"french"}))},
                                       {"Langstr", Value::null()},
                                       {"Object1to10", Value(arrayOf({}))},
                                       {"ZSarrShownHint_Hard", Value(deep)},
                                       {"completed", "yes"},
                                       {"ProfileEnter", Value::newObject()}}));
  EXPECT_EQ(refused.size(), 7u);
  EXPECT_EQ(state.LevelOpenedArr->length(), 0u);
  EXPECT_EQ(state.Language, "english");
  EXPECT_EQ(state.Langstr, "");
  EXPECT_EQ(state.Object1to10->members.size(), 0u);
  EXPECT_EQ(state.ZSarrShownHint_Hard->length(), 0u);
  EXPECT_TRUE(state.sharedobj->get("data").isObject());
  EXPECT_TRUE(state.ProfileEnter.isUndefined());
  EXPECT_TRUE(save.value("completed").strictEquals(Value("yes")));  // the key itself stays
}

TEST_F(RestoreTest, ListsObjectsAndTheCompletionMapAreSharedWithTheSave) {
  auto opened = arrayOf({3});
  auto progress = arrayOf({"", 0, 50});
  auto map = objectOf({{"Game2", true}});
  auto bucket = objectOf({{"Game12", Value(objectOf({{"saved", true}}))}});
  // ArrayChecked1 is already true, so the migration leaves `opened` alone and its length can be
  // predicted below.
  restoreFrom(objectOf({{"LevelOpenedArr", Value(opened)}, {"ArrayChecked1", true},
                        {"PROGRESS_COUNT", Value(progress)}, {"completed", Value(map)},
                        {"Object11to20", Value(bucket)}}));
  // These compare pointers: the field must hold the very list from the save, not an equal copy.
  EXPECT_EQ(state.LevelOpenedArr, opened);
  EXPECT_EQ(state.PROGRESS_COUNT, progress);
  EXPECT_EQ(state.sharedobj->get("data").asObject(), map);
  EXPECT_EQ(state.Object11to20, bucket);
  // A level added through the state must show up in the save without a further step: the list of
  // one entry is seen there with two.
  state.LevelOpenedArr->push(Value(8));
  EXPECT_EQ(save.value("LevelOpenedArr").asArray()->length(), 2u);
}

TEST_F(RestoreTest, DeviceSettingsComeFromTheSaveOnlyOnFrame2AndFrom10On) {
  const std::pair<int, bool> frames[] = {{2, true}, {3, false}, {5, false}, {9, false},
                                         {10, true}, {14, true}};
  for (const auto& [frame, restored] : frames) {
    ShellState s;
    MainSave m{s, files};
    // Each saved value differs from the field's default, so a skipped key and a restored one
    // cannot look alike.
    m.replace(objectOf({{"tcoin", 40}, {"Language", "french"}, {"Langstr", "3"}, {"str3", 3},
                        {"effctsound", false}, {"bgsoundon", false}, {"voicesound", false}}));
    retriveDatas1(s, m, RestoreContext{frame, {}});
    EXPECT_EQ(s.Language, restored ? "french" : "english") << frame;
    EXPECT_EQ(s.Langstr, restored ? "3" : "") << frame;
    EXPECT_EQ(s.str3, restored ? 3 : 1) << frame;
    EXPECT_EQ(s.effctsound, !restored) << frame;
    EXPECT_EQ(s.bgsoundon, !restored) << frame;
    EXPECT_FALSE(s.voicesound) << frame;  // not a device key
  }
}

TEST_F(RestoreTest, SomeSwitchesFollowTheSaveEvenWhenItLacksThem) {
  state.dontshow_videovar = true;
  state.dontshow_skipvar = true;
  state.dontshow_hintvar = true;
  state.dontshow_hintvar2 = true;
  state.dontshow_puzzlevideovar = true;
  state.NewTotalHintCount = 3;  // a missing key keeps the current value during a cloud restore
  // The save holds nothing but tcoin. Three of the switches set above fall to false because their
  // keys are missing; the last two and the hint count keep their current values.
  restoreFrom(objectOf({}), 12);
  EXPECT_FALSE(state.dontshow_videovar);
  EXPECT_FALSE(state.dontshow_skipvar);
  EXPECT_FALSE(state.dontshow_hintvar);
  EXPECT_TRUE(state.dontshow_hintvar2);
  EXPECT_TRUE(state.dontshow_puzzlevideovar);
  EXPECT_EQ(state.NewTotalHintCount, 3);
}

TEST_F(RestoreTest, KeysNeverReadBackLeaveTheirFields) {
  restoreFrom(objectOf({{"GameEnterOnce", true}, {"Plpanx", -836}, {"NewgameNameIdChange", "x"},
                        {"Game3", Value(objectOf({{"saved", true}}))},
                        {"isVersionNumber", 9}, {"walkNO", 4}, {"tgem", 5}}));
  EXPECT_FALSE(state.GameEnterOnce);
  // The field's default is NaN, which equals nothing, itself included, so it needs isnan and not
  // EXPECT_EQ.
  EXPECT_TRUE(std::isnan(state.Plpanx));
  EXPECT_EQ(state.NewgameNameIdChange, "");
  EXPECT_EQ(state.record(3), nullptr);
  EXPECT_EQ(state.isVersionNumber, 1.8);
  EXPECT_EQ(state.walkNO, 0);
  EXPECT_TRUE(save.value("tgem").strictEquals(Value(5)));  // a legacy key stays in the save
}

TEST_F(RestoreTest, BalanceRefreshRunsLastAfterTheMigration) {
  bool migratedFirst = false;
  save.replace(objectOf({{"tcoin", 40}, {"PlayingLevel", Value(arrayOf({2}))}}));
  // The save lacks ArrayChecked1, and the migration is what sets it. The callback notes the flag
  // as it runs, so a refresh that comes too early, or never, leaves migratedFirst false.
  retriveDatas1(state, save, RestoreContext{2, [&] { migratedFirst = state.ArrayChecked1; }});
  EXPECT_TRUE(migratedFirst);
}

struct MigrationCase {
  const char* what;
  Value arrayChecked1;  // undefined: key missing
  // An initializer_list does not own its values. These live as long as the `cases` array they are
  // written in, and copying a case would not extend that.
  std::initializer_list<Value> playing;
  std::initializer_list<Value> opened;
  std::vector<int> expected;
};

TEST_F(RestoreTest, OpenedLevelsMigration) {
  // Levels 1 to 50 found in PlayingLevel are added to the opened list in ascending order, without
  // repeats: playing {5, 3} gives {3, 5}, and playing {3, 5} with 3 already open adds just 5. The
  // values 0, 51, "4" and 2.5 are no level numbers and add nothing.
  const MigrationCase cases[] = {
      {"key missing", Value(), {3, 5}, {3}, {3, 5}},
      // A new profile's first start runs no restore, so its second start migrates what the
      // level selection added to both lists: each level stays listed once.
      {"a new profile's second start", Value(), {5}, {1, 5}, {1, 5}},
      {"ascending order", false, {5, 3}, {}, {3, 5}},
      // Both ends of the level numbers: level 1 and level 50 are each migrated.
      {"the first and the last level", false, {50, 49, 1}, {}, {1, 49, 50}},
      {"already migrated", true, {3, 5}, {3}, {3}},
      {"no level numbers", false, {0, 51, "4", 2.5}, {7}, {7}},
  };
  for (const auto& c : cases) {
    ShellState s;
    MainSave m{s, files};
    auto o = objectOf({{"tcoin", 40}, {"PlayingLevel", Value(arrayOf(c.playing))},
                       {"LevelOpenedArr", Value(arrayOf(c.opened))}});
    // Undefined leaves the key out altogether, so the first rows test a missing key and not one
    // stored as undefined.
    if (!c.arrayChecked1.isUndefined()) o->set("ArrayChecked1", c.arrayChecked1);
    m.replace(o);
    retriveDatas1(s, m, {});
    std::vector<int> got;
    for (const Value& v : s.LevelOpenedArr->dense) got.push_back(v.toInt());
    EXPECT_EQ(got, c.expected) << c.what;
    EXPECT_TRUE(s.ArrayChecked1) << c.what;
    EXPECT_TRUE(m.value("ArrayChecked1").strictEquals(Value(true))) << c.what;
    // A pointer comparison again: after the migration the save and the state must still share one
    // list.
    EXPECT_EQ(m.value("LevelOpenedArr").asArray(), s.LevelOpenedArr) << c.what;
    // A second restore of the same object changes nothing more.
    retriveDatas1(s, m, {});
    EXPECT_EQ(s.LevelOpenedArr->length(), c.expected.size()) << c.what;
  }
}

// `legacy`, `videos` and `hints` fill TotalHintCount, TotalGemCount and NewTotalHintCount before
// the call; the want fields are the same counters after it.
struct CoinCase {
  int legacy, videos, hints;
  int wantHints, wantLegacy, wantVideos, wantPanelvis;
  bool converts;
};

TEST_F(RestoreTest, LegacyCoinConversion) {
  // A conversion starts at 5 legacy coins: 4, 0 and -3 change nothing. In the converting rows the
  // new hint count is the legacy count divided by 5 and cut, and replaces the old one: 14 gives 2,
  // not 10 + 2. The videos shrink the same way, 7 to 1, and the legacy count ends at 0.
  const CoinCase cases[] = {
      {14, 1, 10, 2, 0, 0, 1, true},  {4, 3, 10, 10, 4, 3, 0, false},
      {5, 10, 7, 1, 0, 2, 1, true},   {0, 1, 10, 10, 0, 1, 0, false},
      {-3, 1, 10, 10, -3, 1, 0, false}, {103, 7, 50, 20, 0, 1, 1, true},
  };
  for (const auto& c : cases) {
    // New files for each case, so that writeCount below counts the writes of this case alone.
    MemorySaveFiles f;
    ShellState s;
    MainSave m{s, f};
    s.TotalHintCount = c.legacy;
    s.TotalGemCount = c.videos;
    s.NewTotalHintCount = c.hints;
    int refreshed = 0;
    hintchange(s, m, [&] { ++refreshed; });
    EXPECT_EQ(s.NewTotalHintCount, c.wantHints) << c.legacy;
    EXPECT_EQ(s.TotalHintCount, c.wantLegacy) << c.legacy;
    EXPECT_EQ(s.TotalGemCount, c.wantVideos) << c.legacy;
    EXPECT_EQ(s.panelvis, c.wantPanelvis) << c.legacy;
    // A conversion refreshes the balance once and writes the save once; without one, neither may
    // happen.
    EXPECT_EQ(refreshed, c.converts ? 1 : 0) << c.legacy;
    EXPECT_EQ(f.writeCount("Quorlin.conf"), c.converts ? 1 : 0) << c.legacy;
    // Without a conversion nothing was written, so there is no file content to look at.
    if (c.converts) {
      Value file = f.content("Quorlin.conf");
      EXPECT_TRUE(file.get("panelvis").strictEquals(Value(1)));
      EXPECT_TRUE(file.get("NewTotalHintCount").strictEquals(Value(c.wantHints)));
      EXPECT_TRUE(file.get("TotalHintCount").strictEquals(Value(0)));
      EXPECT_TRUE(file.get("TotalGemCount").strictEquals(Value(c.wantVideos)));
    }
  }
}

}  // namespace
}  // namespace quorlin
