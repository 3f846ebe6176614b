// The level save record alone: its fresh start, its restore with the refusal of what no count can
// hold, the bag's kinds, the counters and the search's state, its clearing and its filing.
#include "level_engine/level_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace quorlin {
namespace {

// A level of two progress counters (puzzle2 fresh at 3) and item kinds 1 to 9 (empty frame 10).
struct RecordFixture : ::testing::Test {
  // Declared ahead of the record, which is built on it and changes it in place, so the tests read
  // the outcome of a restore straight from these fields.
  LevelState state;
  int flagResets = 0, flagRestores = 0;
  // The hooks are, in order, the counters with their fresh values, the reset of the flags, their
  // restore, and the empty frame, which is the first number too high to be an item kind.
  LevelRecord record{state,
                     {[] { return std::vector<std::pair<std::string, int>>{{"puzzle1", 0}, {"puzzle2", 3}}; },
                      [this] { ++flagResets; }, [this] { ++flagRestores; }, [] { return 10; }}};
  Scheduler scheduler;
  // Declared after the scheduler it is built on, so it is destroyed before it.
  TimerScope timers{scheduler};
  std::vector<ObjectPtr> filed;
  int cloudCopies = 0;

  // Until a test calls this the record runs without a shell. The hooks are filing, the cloud copy,
  // the pair of sound switches (effects first) and the timers. The defaults differ from each
  // other, so a swapped pair would show.
  void attachShell(bool effects = false, bool music = true) {
    record.attach({[this](const ObjectPtr& r) { filed.push_back(r); }, [this] { ++cloudCopies; },
                   [effects, music] { return std::pair{effects, music}; }, &timers});
  }
  // The "saved" mark is what makes fcall restore a record. An object without it is bound but
  // treated as a fresh start.
  static ObjectPtr saved(std::initializer_list<std::pair<const char*, Value>> keys) {
    auto r = std::make_shared<Object>();
    r->set("saved", Value("saved"));
    for (const auto& [k, v] : keys) r->set(k, v);
    return r;
  }
};

TEST_F(RecordFixture, AnUnsavedRecordStartsTheLevelAfreshWithTheShellsSoundSwitches) {
  attachShell(false, true);
  // The state is dirtied first, so the expectations below prove that the fresh start writes these
  // fields and does not just find them untouched.
  state.timeCount = 99;
  state.currentlabel = "zoom4";
  state._Mediummode = true;
  state.tasvar[3] = 2;
  state.slide[8] = 1;
  state.invFrameHint->push(Value(4));
  // A null record and an object without the mark both count as unsaved, and both stay bound as
  // given.
  for (ObjectPtr bound : {ObjectPtr{}, std::make_shared<Object>()}) {
    EXPECT_FALSE(record.fcall(bound));
    EXPECT_EQ(state.sharedobj.data, bound);
    EXPECT_EQ(state.timeCount, 0);
    EXPECT_EQ(state.currentlabel, "main1");
    EXPECT_FALSE(state._Mediummode);
    EXPECT_EQ(state.tasvar[3], 0);
    EXPECT_EQ(state.slide[8], 0);
    EXPECT_EQ(state.invFrameHint->length(), 0u);
    EXPECT_FALSE(state.effctsound);
    EXPECT_TRUE(state.bgsoundon);
    EXPECT_EQ(record.counter("puzzle2"), 3);
    EXPECT_EQ(record.pcount(), 0);
  }
  EXPECT_EQ(flagResets, 2);
  EXPECT_EQ(flagRestores, 0);
}

TEST_F(RecordFixture, ASavedRecordRestoresEveryRecordedField) {
  // A numbered key lands at that index of its array: "slide8" in slide[8], "tasvar5" in tasvar[5].
  // `_Mediummode` is left out on purpose and must come back false.
  ObjectPtr r = saved({{"labelname", Value("zoom7")}, {"timeCount", Value(125)}, {"_Hardmode", Value(true)},
                       {"dynamicgame", Value(true)}, {"Gobj2", Value(4)}, {"slide8", Value(1)},
                       {"HidPuzvar", Value(2)}, {"labclose", Value(3)}, {"task1", Value(1)},
                       {"procount", Value(40)}, {"pcount", Value(6)}, {"tasvar5", Value(2)},
                       {"collected1", Value(true)}, {"puzzle1", Value(7)}});
  EXPECT_TRUE(record.fcall(r));
  EXPECT_EQ(state.currentlabel, "zoom7");
  EXPECT_EQ(state.timeCount, 125);
  EXPECT_TRUE(state._Hardmode);
  EXPECT_FALSE(state._Mediummode);
  EXPECT_TRUE(state.dynamicgame);
  EXPECT_EQ(state.Gobj2, 4);
  EXPECT_EQ(state.slide[8], 1);
  EXPECT_EQ(state.HidPuzvar, 2);
  EXPECT_EQ(state.labclose, 3);
  EXPECT_EQ(state.task1, 1);
  EXPECT_EQ(state.procount, 40);
  EXPECT_EQ(record.pcount(), 6);
  EXPECT_EQ(state.tasvar[5], 2);
  EXPECT_TRUE(state.collected1);
  EXPECT_EQ(record.counter("puzzle1"), 7);
  EXPECT_EQ(record.counter("puzzle2"), 0);  // a counter the record lacks is 0, not its fresh value
  EXPECT_EQ(flagRestores, 1);
  EXPECT_EQ(flagResets, 0);
  EXPECT_EQ(filed.size(), 0u);  // binding files nothing
}

TEST_F(RecordFixture, AValueNoCountCanHoldIsRefusedAndRewrittenTheRestKept) {
  // A double holds the largest int exactly, so kMax + 1 is precisely the first whole number that
  // no longer fits.
  const double kMax = std::numeric_limits<int>::max();
  struct Case {
    Value saved;
    std::optional<int> kept;  // none: refused
  };
  // Fractions are cut toward zero and kept (1.5 gives 1, 0.75 gives 0) and a numeric string is
  // read as its number. Negative, too large, infinite and non-numeric values are refused.
  const Case cases[] = {{Value(0), 0},        {Value(kMax), std::numeric_limits<int>::max()},
                        {Value(kMax + 1), {}}, {Value(-1), {}},
                        {Value(1.5), 1},      {Value(0.75), 0},  {Value("many"), {}},
                        {Value(std::numeric_limits<double>::infinity()), {}}, {Value("12"), 12}};
  for (const Case& c : cases) {
    ObjectPtr r = saved({{"timeCount", c.saved}, {"puzzle2", c.saved}, {"labclose", Value(2)}});
    record.fcall(r);
    const int expected = c.kept.value_or(0);
    EXPECT_EQ(state.timeCount, expected) << c.saved.toString();
    // The fresh value 3 tells a refusal from a kept zero: 0.75 leaves both fields at 0, while -1
    // gives timeCount 0 but puzzle2 3.
    EXPECT_EQ(record.counter("puzzle2"), c.kept.value_or(3)) << "a refused counter takes its fresh value";
    EXPECT_EQ(state.labclose, 2) << "the rest of the record is kept";
    // A refusal also corrects the bound record, so the bad value is not met again at the next
    // restore.
    if (!c.kept) {
      EXPECT_EQ(r->get("timeCount").toInt(), 0);
      EXPECT_EQ(r->get("puzzle2").toInt(), 3);
    }
  }
}

TEST_F(RecordFixture, TheRestoredBagKeepsOnlyKindsOfTheLevelsItems) {
  auto bag = std::make_shared<Array>();
  // 0 and 10 lie just outside the kinds 1 to 9, and "key" is no number. 1.5 is dropped too,
  // although a count would have taken it as 1.
  for (Value v : {Value(3), Value(0), Value(10), Value(9), Value("key"), Value(1.5), Value(1)}) bag->push(v);
  ObjectPtr r = saved({{"invFrameHint", Value(bag)}});
  record.fcall(r);
  EXPECT_EQ(state.invFrameHint->dense.size(), 3u);
  // The filtered bag is written back to the record with the order of the kept items unchanged.
  EXPECT_EQ(r->get("invFrameHint").toString(), "3,9,1");
  // A bag of the level's kinds alone is kept as it is, and not written again.
  auto good = std::make_shared<Array>();
  good->push(Value(9));
  ObjectPtr r2 = saved({{"invFrameHint", Value(good)}});
  record.fcall(r2);
  // These compare pointers: the state and the record share the one array, with no copy made.
  EXPECT_EQ(state.invFrameHint, good);
  EXPECT_EQ(r2->get("invFrameHint").asArray(), good);
}

TEST_F(RecordFixture, CountersOfTheLevelsSetAndTheSearchStateAreWrittenOthersAreRefused) {
  record.fcall(std::make_shared<Object>());
  const ObjectPtr& r = state.sharedobj.data;
  EXPECT_TRUE(record.setCounter("puzzle1", 2));
  EXPECT_EQ(record.counter("puzzle1"), 2);
  EXPECT_EQ(r->get("puzzle1").toInt(), 2);
  // A name outside the level's set returns false, reads as 0 and leaves no key behind in the
  // record.
  EXPECT_FALSE(record.setCounter("puzzle9", 1));
  EXPECT_EQ(record.counter("puzzle9"), 0);
  EXPECT_FALSE(r->has("puzzle9"));
  // The search's state, a field of the level state, by its record key.
  EXPECT_TRUE(record.setCounter(LevelState::kSearchState, 4));
  EXPECT_EQ(state.HidPuzvar, 4);
  EXPECT_EQ(record.counter("HidPuzvar"), 4);
  EXPECT_EQ(r->get("HidPuzvar").toInt(), 4);
  // A preset stays in memory, and only for a counter of the set.
  record.presetCounter("puzzle2", 8);
  record.presetCounter("puzzle9", 8);
  EXPECT_EQ(record.counter("puzzle2"), 8);
  EXPECT_EQ(record.counter("puzzle9"), 0);
  EXPECT_FALSE(r->has("puzzle2"));
}

TEST_F(RecordFixture, ALevelCountingTheSearchItselfKeepsItsCounterApartFromTheField) {
  // A second record over the same state, whose counter set lists "HidPuzvar" itself. The listed
  // counter then wins over the state's field of that name, which must stay 0.
  LevelRecord own{state, {[] { return std::vector<std::pair<std::string, int>>{{"HidPuzvar", 0}}; }, {}, {}, {}}};
  own.fcall(std::make_shared<Object>());
  EXPECT_TRUE(own.setCounter("HidPuzvar", 5));
  EXPECT_EQ(own.counter("HidPuzvar"), 5);
  EXPECT_EQ(state.HidPuzvar, 0);
}

TEST_F(RecordFixture, WritesWithoutARecordAreDropped) {
  record.fcall(nullptr);
  record.writeRecord("puzzle1", Value(1));
  EXPECT_TRUE(record.setCounter("puzzle1", 1));  // in memory, with no record to write into
  record.recordScene("zoom3");
  // The scene is still remembered in the state, although there is no record to take it.
  EXPECT_EQ(state.currentlabel, "zoom3");
  EXPECT_EQ(state.sharedobj.data, nullptr);
}

TEST_F(RecordFixture, ASceneRecordsItselfAsTheResumeSceneAndMarksTheRecordSaved) {
  record.fcall(std::make_shared<Object>());
  // Recording a scene writes the same "saved" mark that fcall looks for, so from here on the
  // record can be resumed.
  record.recordScene("zoom5");
  EXPECT_EQ(state.currentlabel, "zoom5");
  EXPECT_EQ(state.sharedobj.data->get("labelname").toString(), "zoom5");
  EXPECT_TRUE(state.sharedobj.data->get("saved").toBoolean());
}

TEST_F(RecordFixture, ClearingGivesAnEmptyRecordFiledWithTheShellOnceThereIsOne) {
  record.fcall(saved({{"timeCount", Value(5)}}));
  state.sharedobj.clear();
  ASSERT_TRUE(state.sharedobj.data);
  EXPECT_EQ(state.sharedobj.data->members.size(), 0u);
  // With no shell attached, clearing still leaves an empty record bound but has nobody to file it
  // with.
  EXPECT_EQ(filed.size(), 0u);
  attachShell();
  record.fcall(saved({{"timeCount", Value(5)}}));
  state.sharedobj.clear();
  ASSERT_EQ(filed.size(), 1u);
  // The filed object is the bound one itself, not a copy.
  EXPECT_EQ(filed[0], state.sharedobj.data);
  EXPECT_EQ(state.sharedobj.data->members.size(), 0u);
  record.saveCloud();
  EXPECT_EQ(cloudCopies, 1);
}

TEST_F(RecordFixture, RoomEntriesFileTheRecordOnceTheStepHasEnded) {
  record.fcall(std::make_shared<Object>());
  record.storeOnRoomEntry();  // no shell yet: nothing to file with
  // Advancing by 0 runs whatever is already due without moving time on, which stands for the end
  // of the current step.
  scheduler.advance(0);
  EXPECT_EQ(filed.size(), 0u);
  attachShell();
  record.storeOnRoomEntry();
  record.storeOnRoomEntry();
  EXPECT_EQ(filed.size(), 0u) << "filed after the step, not in it";
  scheduler.advance(0);
  ASSERT_EQ(filed.size(), 1u) << "entries before the filing are filed once";
  EXPECT_EQ(filed[0], state.sharedobj.data);
  // A filing of its own in between takes the place of the pending one.
  record.storeOnRoomEntry();
  record.fileRoomRecord();
  scheduler.advance(0);
  // The earlier filing and this one make 2. Had the pending entry run as well, the count would be
  // 3.
  EXPECT_EQ(filed.size(), 2u);
  // Without a record nothing is filed.
  record.fcall(nullptr);
  record.storeOnRoomEntry();
  scheduler.advance(0);
  EXPECT_EQ(filed.size(), 2u);
}

}  // namespace
}  // namespace quorlin
