/*
 * Exercises ShellState from both sides: typed C++ members and lookup by text name through get, set
 * and resolve. Tables of name and value rows check the starting values and the conversion applied
 * on set, while the catalogue tests walk fields() and families() and compare them with what
 * resolve returns. The remaining tests cover refused names and kinds, and lists and records held
 * by shared pointer. Each test builds its own ShellState, so the tests can run in any order.
 */
#include "persistence/shell_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace quorlin {
namespace {

// A field name and the value a newly built state must hold under it.
struct Expected {
  const char* name;
  Value value;
};

TEST(ShellStateDefaults, FirstStartValues) {
  ShellState s;
  const Expected cases[] = {
      {"NewTotalHintCount", 10}, {"NewTotalSkipCount", 1}, {"TotalGemCount", 1},
      {"NewTotalKeyCount", 2}, {"TotalHintCount", 0}, {"totalCoins", 40},
      {"Language", "english"}, {"Langstr", ""}, {"str3", 1}, {"bgsoundon", true},
      {"effctsound", true}, {"voicesound", true}, {"Hardmode", true}, {"Mediummode", false},
      {"releasedLevels", 50}, {"ssst", 1}, {"lastEntryNo", 1}, {"Modeselect", true},
      {"catlevlId1", 1u}, {"SessionNumber", 0u}, {"fpromo1", 1u}, {"fpromo2", 2u},
      {"fpromonews2", 1}, {"upcoming1", 5}, {"upcoming2", 0}, {"cate2", "YES"},
      {"server", "local"}, {"totalLevels", 50}, {"offcount", 7}, {"isVersionNumber", 1.8},
      {"isTaskCompletedshow", false}, {"Platform", "android"},
      {"numInterstitialAdsInterval", 300000}, {"REQUIRED_SKIP_LEVEL_COINS", 10},
      {"REQUIRED_OPEN_LEVEL_KEYS", 2}, {"HINT_PUZZLE_EARN_COINS", 7}, {"PMASK_WIDTH", 1320.0},
      {"architecture", "armv7"}, {"EFFNO", -1}, {"L1", 1}, {"L50", 1},
      {"Level50star3", false}, {"levelfinish5", false}, {"dynamicgame5", false},
      {"hcount7", false}, {"Hp13success", false}, {"lastVer", 0.0}, {"hrstime", 0.0},
  };
  // ASSERT on has_value comes first because the checks after it dereference the optional.
  for (const auto& c : cases) {
    auto v = s.get(c.name);
    ASSERT_TRUE(v.has_value()) << c.name;
    EXPECT_TRUE(v->strictEquals(c.value)) << c.name << " is " << v->toString();
    // The unsigned kind is checked on its own: a row written 1u must come back as Uint, and a row
    // written 1 must not.
    EXPECT_EQ(v->kind() == ValueKind::Uint, c.value.kind() == ValueKind::Uint) << c.name;
  }
  // NaN is unequal even to itself, so these fields are tested with std::isnan instead of a table
  // row.
  for (const char* unsetNumber : {"entry", "Plpanx", "CloudLevelCount", "PDownMove"}) {
    EXPECT_TRUE(std::isnan(s.get(unsetNumber)->asNumber())) << unsetNumber;
  }
  // A declared field that is unset still gives an optional with a value in it, undefined or null.
  // An empty optional is kept for names that do not exist, as the refusal test below checks.
  EXPECT_TRUE(s.get("ProfileEnter")->isUndefined());
  EXPECT_TRUE(s.get("Game1")->isUndefined());
  EXPECT_TRUE(s.get("arrWalkthroughUrl")->isNull());
}

TEST(ShellStateDefaults, PerLevelListsLeaveIndexZeroEmpty) {
  ShellState s;
  const std::pair<const char*, std::size_t> lists[] = {
      {"PROGRESS_COUNT", 51}, {"SpentCount", 102}, {"SpentCount_Skip", 102}};
  // Index 0 holds empty text and the rest hold the number 0, so the 51 entries of PROGRESS_COUNT
  // leave indices 1 to 50 for counting.
  for (const auto& [name, length] : lists) {
    ArrayPtr a = s.get(name)->asArray();
    ASSERT_EQ(a->length(), length) << name;
    EXPECT_TRUE(a->get(0).strictEquals(Value(""))) << name;
    for (std::size_t i = 1; i < length; ++i) EXPECT_TRUE(a->get(i).strictEquals(Value(0)));
  }
  EXPECT_EQ(s.StarArray1->length(), 0u);
  EXPECT_EQ(s.designMovieList->get(0).toString(), "DesignPanel");
  ASSERT_TRUE(s.sharedobj);
  EXPECT_TRUE(s.sharedobj->get("data").isObject());
}

TEST(ShellStateDefaults, DeclareDefaultsResetsEverythingWithFreshLists) {
  ShellState s;
  // Holding the old pointer keeps the old list alive, so its address cannot be reused and the
  // later inequality really proves a new list. Clearing the old list in place would pass the
  // length check but fail that one.
  ArrayPtr before = s.LevelOpenedArr;
  s.NewTotalHintCount = 99;
  s.L[4] = 7;
  s.Levelstar[2][1] = true;
  s.setRecord(3, std::make_shared<Object>());
  s.LevelOpenedArr->push(Value(3));
  s.declareDefaults();
  EXPECT_EQ(s.NewTotalHintCount, 10);
  EXPECT_EQ(s.L[4], 1);
  EXPECT_FALSE(s.Levelstar[2][1]);
  EXPECT_EQ(s.record(3), nullptr);
  EXPECT_NE(s.LevelOpenedArr, before);
  EXPECT_EQ(s.LevelOpenedArr->length(), 0u);
}

TEST(ShellStateCatalogue, EveryNameIsDeclaredOnceAndResolves) {
  std::set<std::string_view> seen;
  ShellState s;
  // insert reports false for a name already in the set, which is how a double declaration shows
  // up. The address comparison requires resolve to hand out the catalogue's own entry, not a copy
  // of it.
  for (const FieldInfo& f : ShellState::fields()) {
    EXPECT_TRUE(seen.insert(f.name).second) << "declared twice: " << f.name;
    auto ref = ShellState::resolve(f.name);
    ASSERT_TRUE(ref) << f.name;
    EXPECT_EQ(ref->field, &f);
  }
  // Every family member resolves to its family: no plain field shadows one.
  for (const FamilyInfo& fam : ShellState::families()) {
    // Both ranges include their last number, and n moves by the family's step because a family may
    // skip numbers: Hp5success and Hp13success exist, Hp2success does not.
    for (int n = fam.first; n <= fam.last; n += fam.step) {
      for (int k = fam.kFirst; k <= fam.kLast; ++k) {
        auto ref = ShellState::resolve(fam.compose(n, k));
        ASSERT_TRUE(ref) << fam.compose(n, k);
        EXPECT_EQ(ref->family, &fam);
        EXPECT_EQ(ref->n, n);
        EXPECT_EQ(ref->k, k);
      }
    }
  }
}

TEST(ShellStateCatalogue, SavingFlagsFollowTheCatalogue) {
  // Flags are asked of the resolved reference, whereas storable() and key() below are asked of its
  // field.
  auto flags = [](const char* name) { return ShellState::resolve(name)->flags(); };
  EXPECT_FALSE(ShellState::resolve("REQUIRED_HINT_PUZZLE_COINS")->field->storable());
  EXPECT_FALSE(ShellState::resolve("walkNO")->field->storable());
  EXPECT_TRUE(flags("GameEnterOnce") & FieldFlag::NotRestored);
  EXPECT_TRUE(flags("Plpanx") & FieldFlag::NotRestored);
  EXPECT_TRUE(flags("NewgameNameIdChange") & FieldFlag::NotRestored);
  EXPECT_TRUE(flags("Game7") & FieldFlag::NotRestored);
  EXPECT_TRUE(flags("PROGRESS_COUNT") & FieldFlag::StoredAsCopy);
  EXPECT_TRUE(flags("StarArray1") & FieldFlag::StoredAsCopy);
  // The key differs from the field's name: totalCoins is stored as tcoin.
  EXPECT_EQ(ShellState::resolve("totalCoins")->field->key(), "tcoin");
  std::set<std::string_view> device;
  for (const FieldInfo& f : ShellState::fields())
    if (f.flags & FieldFlag::Device) device.insert(f.name);
  // Comparing the whole set makes a field that gains the Device flag fail just as one that loses
  // it.
  EXPECT_EQ(device, (std::set<std::string_view>{"Language", "Langstr", "str3", "effctsound",
                                                 "bgsoundon"}));
}

// A value given to set by name, and what get must return afterwards.
struct SetCase {
  const char* name;
  Value input;
  Value expected;
};

// Whole numbers drop their fraction towards zero (-2.9 gives -2) and wrap at 32 bits: 4294967297
// is 2^32 + 1 and gives 1, and -1 in an unsigned field gives 4294967295. For a boolean, text
// counts by being non-empty, so "0" is true while the number 0 is false.
TEST(ShellStateByName, SetAppliesTheFieldsConversion) {
  const SetCase cases[] = {
      {"NewTotalHintCount", "5", 5},       {"NewTotalHintCount", "", 0},
      {"NewTotalHintCount", "abc", 0},     {"NewTotalHintCount", 2.9, 2},
      {"NewTotalHintCount", -2.9, -2},     {"NewTotalHintCount", true, 1},
      {"NewTotalHintCount", Value::null(), 0}, {"NewTotalHintCount", 4294967297.0, 1},
      {"SessionNumber", -1, 4294967295u},  {"hidekey", "", false},
      {"hidekey", "0", true},              {"hidekey", 0, false},
      {"hidekey", std::nan(""), false},    {"hidekey", Value::newObject(), true},
      {"hrstime", "1.5", 1.5},             {"Language", 12, "12"},
      {"ChangeIdNewCheck", true, "true"},  {"L5", "3", 3},
      {"Level2star3", 1, true},            {"Hp13success", "yes", true},
      {"ProfileEnter", false, false},
  };
  for (const auto& c : cases) {
    // A new state for each row keeps one row's result from passing for the next, as several rows
    // set the same field.
    ShellState s;
    Status set = s.set(c.name, c.input);
    ASSERT_TRUE(set) << c.name << ": " << set.error();
    Value got = *s.get(c.name);
    EXPECT_TRUE(got.strictEquals(c.expected))
        << c.name << " <- " << c.input.toString() << " gave " << got.toString();
  }
}

TEST(ShellStateByName, TypedMembersAndNamesAreTheSameFields) {
  ShellState s;
  (void)s.set("Level4star2", true);
  (void)s.set("L9", 3);
  (void)s.set("hcount2", true);
  (void)s.set("Hp5success", true);
  // The numbers in a name are the array indices unchanged: Level4star2 is Levelstar[4][2].
  EXPECT_TRUE(s.Levelstar[4][2]);
  EXPECT_EQ(s.L[9], 3);
  EXPECT_TRUE(s.hcount[2]);
  EXPECT_TRUE(s.Hpsuccess[5]);
  s.levelfinish[10] = true;
  EXPECT_TRUE(s.get("levelfinish10")->asBoolean());
}

// Numbers outside a family's range, a leading zero (L07) and a family's stem without its number
// are all unknown names. A known name given a value of the wrong kind is a different error,
// BadInput, and the field keeps what it held.
TEST(ShellStateByName, RefusesUnknownNamesAndWrongKinds) {
  ShellState s;
  for (const char* unknown : {"NoSuchField", "L0", "L51", "L07", "Level1star4", "Level0star1",
                              "Hp2success", "Hp15success", "hcount8", "Game51", "Game-1", "",
                              "levelfinish", "Lx"}) {
    Status set = s.set(unknown, 1);
    EXPECT_FALSE(set) << unknown;
    EXPECT_NE(set.error().find("no shell field"), std::string::npos) << unknown;
    EXPECT_EQ(set.errorKind(), ErrorKind::NotFound) << unknown;
    EXPECT_FALSE(s.get(unknown).has_value()) << unknown;
  }
  Status set = s.set("LevelOpenedArr", 5);
  EXPECT_FALSE(set);
  EXPECT_NE(set.error().find("Array"), std::string::npos);
  EXPECT_EQ(set.errorKind(), ErrorKind::BadInput);
  EXPECT_EQ(s.LevelOpenedArr->length(), 0u);
  EXPECT_FALSE(s.set("Language", Value::newArray()));
  EXPECT_EQ(s.Language, "english");
  EXPECT_FALSE(s.set("Object1to10", Value::null()));
  EXPECT_TRUE(s.Object1to10);
  // The same field accepts false in the conversion table above, so the refusal depends on the
  // value's kind.
  EXPECT_FALSE(s.set("ProfileEnter", Value::newObject()));
}

TEST(ShellStateByName, ListsAndRecordsAreSharedByReference) {
  ShellState s;
  auto list = std::make_shared<Array>();
  ASSERT_TRUE(s.set("LevelOpenedArr", Value(list)));
  // Pushed after the set, so the state sees the new entry only if it holds this very list.
  list->push(Value(4));
  EXPECT_EQ(s.LevelOpenedArr->length(), 1u);
  auto rec = std::make_shared<Object>();
  ASSERT_TRUE(s.set("Game12", Value(rec)));
  EXPECT_EQ(s.record(12), rec);
  EXPECT_EQ(s.get("Game12")->asObject(), rec);
  // A number out of range gives nullptr, the same answer as a level whose record is not set.
  EXPECT_EQ(s.record(51), nullptr);
  EXPECT_EQ(s.record(-1), nullptr);
}

}  // namespace
}  // namespace quorlin
