/*
 * Checks how shell state travels into the main save: store puts a field's value under its key in
 * an object held in memory, and MainStorage writes that whole object to Quorlin.conf. The
 * in-memory files keep a deep copy of each write, so a later change shows in the file only after
 * another MainStorage. The tests therefore change the state, store, write and then compare the
 * file, or use value to look at the object before any write. Further tests cover which names can
 * be stored and what happens when a write fails.
 */
#include "persistence/main_save.h"

#include <gtest/gtest.h>

#include "memory_save_files.h"
#include "persistence/restore.h"

namespace quorlin {
namespace {

using testing::MemorySaveFiles;
using testing::objectOf;

// The save is constructed from the state and the files, so it must be declared after both: members
// are initialised in the order of declaration.
class MainSaveTest : public ::testing::Test {
 protected:
  ShellState state;
  MemorySaveFiles files;
  MainSave save{state, files};

  Value file() const { return files.content("Quorlin.conf"); }
  Value fileKey(const char* key) const { return file().get(key); }
};

TEST_F(MainSaveTest, FirstStartFileHoldsOnlyDataGameEnterOnceAndTcoin) {
  // No file has been put in place, so the read reports a new profile. The test itself stores only
  // GameEnterOnce; the other two keys checked below, an empty data object and 40 under tcoin, are
  // there without a store.
  EXPECT_EQ(readMainSave(state, save, files, {}), MainSaveRead::NewProfile);
  state.GameEnterOnce = true;
  save.store("GameEnterOnce");
  ASSERT_TRUE(save.MainStorage());
  // The reference outlives the temporary value because the files still hold the same object. It
  // stays good only until Quorlin.conf is written again.
  const auto& members = file().asObject()->members;
  EXPECT_EQ(members.size(), 3u);
  EXPECT_TRUE(members.get("data").isObject());
  EXPECT_EQ(members.get("data").asObject()->members.size(), 0u);
  EXPECT_TRUE(members.get("GameEnterOnce").strictEquals(Value(true)));
  EXPECT_TRUE(members.get("tcoin").strictEquals(Value(40)));
}

TEST_F(MainSaveTest, AKeyAppearsOnlyOnceItsFieldWasStored) {
  state.NewTotalHintCount = 3;
  // The field already holds 3, but a write takes only what the save object contains, so the key
  // stays absent until the store below.
  save.MainStorage();
  EXPECT_TRUE(fileKey("NewTotalHintCount").isUndefined());
  save.store("NewTotalHintCount");
  save.MainStorage();
  EXPECT_TRUE(fileKey("NewTotalHintCount").strictEquals(Value(3)));
}

TEST_F(MainSaveTest, StoresFamiliesUnderTheirComposedKeys) {
  state.L[12] = 4;
  state.Levelstar[3][2] = true;
  state.Hpsuccess[7] = true;
  // One call can store several keys. The numbers in a key select the element, so Level3star2 is
  // Levelstar[3][2]. A field still at its default is stored as well: levelfinish5 becomes a
  // present false, not a missing key.
  save.store({"L12", "Level3star2", "Hp7success", "levelfinish5", "hcount1"});
  EXPECT_TRUE(save.value("L12").strictEquals(Value(4)));
  EXPECT_TRUE(save.value("Level3star2").strictEquals(Value(true)));
  EXPECT_TRUE(save.value("Hp7success").strictEquals(Value(true)));
  EXPECT_TRUE(save.value("levelfinish5").strictEquals(Value(false)));
}

TEST_F(MainSaveTest, ListsAreTheFieldsOwnValueExceptTheTwoCopies) {
  save.store("LevelOpenedArr");
  save.store("PROGRESS_COUNT");
  save.store("StarArray1");
  // These changes come after the stores on purpose. The save shares LevelOpenedArr with the field,
  // so the pushed 6 reaches the file, while PROGRESS_COUNT and StarArray1 were copied when stored
  // and keep their earlier contents: 0 at index 6 and no entries.
  state.LevelOpenedArr->push(Value(6));
  state.PROGRESS_COUNT->set(6, Value(100));
  state.StarArray1->set(6, Value(5));
  save.MainStorage();
  EXPECT_EQ(fileKey("LevelOpenedArr").asArray()->length(), 1u);
  EXPECT_TRUE(fileKey("PROGRESS_COUNT").asArray()->get(6).strictEquals(Value(0)));
  EXPECT_EQ(fileKey("StarArray1").asArray()->length(), 0u);
  // A new list given to the field reaches the object only when stored again.
  state.LevelOpenedArr = std::make_shared<Array>();
  save.MainStorage();
  // The length is still 1 because the save goes on holding the earlier list with its 6, not the
  // empty one now in the field.
  EXPECT_EQ(fileKey("LevelOpenedArr").asArray()->length(), 1u);
}

TEST_F(MainSaveTest, CompletionMapEntriesReachTheFileWithoutStoringAgain) {
  save.store("completed");
  // The key completed stands for the data object inside sharedobj, and the save holds that object
  // itself, so an entry added after the store is written too.
  state.sharedobj->get("data").asObject()->set("Game4", Value(true));
  save.MainStorage();
  EXPECT_TRUE(fileKey("completed").get("Game4").strictEquals(Value(true)));
}

TEST_F(MainSaveTest, KeysOfOtherReleasesSurviveEveryWrite) {
  auto future = objectOf({{"nested", Value(1)}});
  // This swaps the whole save object for one with keys the test never stores. Each of the three
  // writes must carry them along, while NewTotalKeyCount ends at 2, the last value of the loop.
  save.replace(objectOf({{"tcoin", 40}, {"tgem", 9}, {"fromANewerRelease", Value(future)}}));
  for (int i = 0; i < 3; ++i) {
    state.NewTotalKeyCount = i;
    save.store("NewTotalKeyCount");
    save.MainStorage();
  }
  EXPECT_TRUE(fileKey("tgem").strictEquals(Value(9)));
  EXPECT_TRUE(fileKey("fromANewerRelease").get("nested").strictEquals(Value(1)));
  EXPECT_TRUE(fileKey("NewTotalKeyCount").strictEquals(Value(2)));
}

TEST_F(MainSaveTest, RefusesNamesThatAreNoSavedField) {
  // The error kind tells two refusals apart. L51, Level3star4 and Hp2success look like family
  // members but have numbers outside their family, so they are NotFound; sharedobj is part of the
  // state but cannot be stored, so it is BadInput.
  const std::pair<const char*, ErrorKind> cases[] = {
      {"NoSuchKey", ErrorKind::NotFound},   {"REQUIRED_HINT_PUZZLE_COINS", ErrorKind::BadInput},
      {"walkNO", ErrorKind::BadInput},      {"Infinityhint", ErrorKind::BadInput},
      {"sharedobj", ErrorKind::BadInput},   {"L51", ErrorKind::NotFound},
      {"Level3star4", ErrorKind::NotFound}, {"Hp2success", ErrorKind::NotFound}};
  for (const auto& [name, kind] : cases) {
    auto field = SavedField::named(name);
    ASSERT_FALSE(field) << name;
    EXPECT_FALSE(field.error().empty());
    EXPECT_EQ(field.errorKind(), kind) << name;
  }
}

// A name written in code is looked up while compiling; one known only while running, or a family
// member by its numbers, is looked up then. All three ways name the same field.
TEST_F(MainSaveTest, TheThreeWaysToNameAFieldAgreeOverTheWholeCatalogue) {
  static_assert(SavedField("Level3star2").ref().n == 3 && SavedField("Level3star2").ref().k == 2);
  static_assert(SavedField("completed").isCompletionMap());
  // The key in the file and the name of the field may differ: tcoin is the key of totalCoins.
  EXPECT_EQ(SavedField("tcoin").ref().field->name, "totalCoins");
  for (const FieldInfo& f : ShellState::fields()) {
    auto field = SavedField::named(f.name);
    ASSERT_EQ(static_cast<bool>(field), f.storable()) << f.name;
    if (field) {
      // Comparing addresses requires the lookup to return the catalogue's own entry, not an equal
      // copy.
      EXPECT_EQ(field.value().ref().field, &f) << f.name;
    }
  }
  const FieldFamily families[] = {FieldFamily::L,      FieldFamily::LevelStar, FieldFamily::Levelfinish,
                                  FieldFamily::Dynamicgame, FieldFamily::Hcount, FieldFamily::Hp,
                                  FieldFamily::Game};
  for (FieldFamily family : families) {
    const FamilyInfo& fam = catalogue::family(family);
    // Stepping by the family's own step visits only the numbers it contains. Each name is composed
    // and parsed back, so for the star family 3 and 2 give Level3star2, which must yield 3 and 2
    // again.
    for (int n = fam.first; n <= fam.last; n += fam.step)
      for (int k = fam.kFirst; k <= fam.kLast; ++k) {
        const std::string name = fam.compose(n, k);
        auto byName = SavedField::named(name);
        ASSERT_TRUE(byName) << name;
        const SavedField byNumber = SavedField::member(family, n, k);
        EXPECT_EQ(byName.value().ref().family, byNumber.ref().family) << name;
        EXPECT_EQ(byName.value().ref().n, n) << name;
        EXPECT_EQ(byName.value().ref().k, k) << name;
      }
  }
}

TEST_F(MainSaveTest, AFailedWriteStaysPendingAndTheNextWriteCarriesIt) {
  // A successful write first leaves nothing pending, so the pending state seen later can come only
  // from the failed one.
  save.MainStorage();
  ASSERT_FALSE(save.writePending());
  files.failWrites = true;
  state.NewTotalHintCount = 4;
  save.store("NewTotalHintCount");
  EXPECT_FALSE(save.MainStorage());
  EXPECT_TRUE(save.writePending());
  EXPECT_TRUE(fileKey("NewTotalHintCount").isUndefined());  // the old file is untouched
  EXPECT_TRUE(save.value("NewTotalHintCount").strictEquals(Value(4)));

  files.failWrites = false;
  state.NewTotalSkipCount = 8;
  save.store("NewTotalSkipCount");
  // The write carries the whole object, so the 4 left over from the failed attempt arrives
  // together with the new 8, without being stored again.
  EXPECT_TRUE(save.MainStorage());
  EXPECT_FALSE(save.writePending());
  EXPECT_TRUE(fileKey("NewTotalHintCount").strictEquals(Value(4)));
  EXPECT_TRUE(fileKey("NewTotalSkipCount").strictEquals(Value(8)));
}

}  // namespace
}  // namespace quorlin
