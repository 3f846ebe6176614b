// Level 3's save record key by key: every counter the level keeps is its own key, restored into
// its field at a resume and written back the moment it changes; a new game starts with every one
// at 0; the bag's entries, the resume keys, the mode and the play clock are written as they
// change.
#include <string>
#include <vector>

#include "levels/level3/level3_game.h"

namespace quorlin::testing {
namespace {

// The record's progress counters, each a counter of the level of the same name.
std::vector<std::string> counterKeys() {
  std::vector<std::string> keys = {"puzzle38",  "puzzle39",  "puzzle1a",  "puzzle1c",  "puzzle1e", "puzzle7a",
                                   "puzzle8b",  "puzzle10a", "puzzle13a", "puzzle17a", "puzzle17b", "puzzle17c",
                                   "ipuzzle6a", "puzzle51",  "puzzle52",  "puzzle75",  "puzzle75a"};
  for (int k = 1; k <= 6; ++k) keys.push_back("panel" + std::to_string(k));
  for (int k = 1; k <= 25; ++k) keys.push_back("puzzle" + std::to_string(k));
  for (int k = 1; k <= 8; ++k) keys.push_back("ipuzzle" + std::to_string(k));
  return keys;
}

struct Level3Record : Level3Game {};

// Each key resumes into its field, and a change of the field writes its key at once.
TEST_F(Level3Record, EveryCounterIsRestoredFromItsKeyAndWrittenBackToIt) {
  start("main5", {{"timeCount", Value(75)}, {"procount", Value(7)}, {"puzzle24", Value(1)}, {"ipuzzle8", Value(1)},
                  {"slide2", Value(1)}, {"puzzle17b", Value(1)}, {"tasvar2", Value(2)}});
  EXPECT_EQ(level->procount, 7);
  EXPECT_EQ(level->slide[2], 1);
  EXPECT_EQ(level->tasvar[2], 2);
  EXPECT_EQ(level->task1, 1);
  EXPECT_EQ(level->counter("puzzle24"), 1);
  EXPECT_EQ(level->counter("ipuzzle8"), 1);
  EXPECT_EQ(level->counter("puzzle17b"), 1);
  EXPECT_EQ(level->counter("puzzle23"), 0) << "an absent key reads 0";
  EXPECT_GE(record("timeCount"), 75);
  for (const std::string& key : counterKeys()) {
    SCOPED_TRACE(key);
    const int v = level->counter(key) + 3;
    if (!level->setCounter(key, v)) {
      ADD_FAILURE() << "not a counter of the level";
      continue;
    }
    EXPECT_EQ(level->counter(key), v);
    EXPECT_EQ(record(key), v);
  }
}

// A new game starts with every counter at 0 and the old bell alone in the bag, however much the
// record held before.
TEST_F(Level3Record, ANewGameStartsWithEveryCounterAtZero) {
  auto stale = std::make_shared<Object>();
  for (const std::string& key : counterKeys()) stale->set(key, Value(2));
  for (const char* key : {"task1", "tasvar1", "tasvar2", "tasvar3", "slide1", "slide2", "slide3", "procount"})
    stale->set(key, Value(1));
  stale->set("dynamicgame", Value(true));
  stale->set("labelname", Value("main4"));
  stale->set("invFrameHint", bag({3, 4}));
  level = g.resume<level3::Vgamecontainer3>(3, stale);
  ASSERT_TRUE(level);
  g.wait(100);
  for (const std::string& key : counterKeys()) EXPECT_EQ(level->counter(key), 0) << key;
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(level->tasvar[k], 0) << k;
    EXPECT_EQ(level->slide[k], 0) << k;
  }
  EXPECT_EQ(level->procount, 0);
  EXPECT_FALSE(level->dynamicgame);
  EXPECT_FALSE(level->recordData()->get("dynamicgame").toBoolean());
  EXPECT_TRUE(inBag(19));
  EXPECT_FALSE(inBag(3));
  EXPECT_FALSE(inBag(4));
}

// What the level writes of its own as it plays: the resume keys at a room's entry, the mode, the
// bag's per-slot entries at a pick-up, and a second of the clock at each tick.
TEST_F(Level3Record, TheResumeModeBagAndClockKeysAreWrittenAsTheyChange) {
  start("main1", {{"timeCount", Value(10)}, {"puzzle1", Value(1)}, {"tasvar1", Value(2)}});
  EXPECT_EQ(level->recordData()->get("_Hardmode").toBoolean(), true);
  EXPECT_EQ(level->recordData()->get("_Mediummode").toBoolean(), false);
  level->toScene("main4");
  g.wait(100);
  EXPECT_EQ(level->recordData()->get("labelname").toString(), "main4");
  EXPECT_EQ(level->recordData()->get("saved").toString(), "saved");
  EXPECT_EQ(record("labclose"), 4);
  const int t = record("timeCount");
  g.wait(3000);
  EXPECT_EQ(record("timeCount"), t + 3);
  // The candle stub taken in the bread bin: slot 1's entry names it.
  openPanel(20);
  g.tap(at("panell.n20.mc20.mc20a.obj23"));
  g.wait(2000);
  ASSERT_EQ(record("puzzle20"), 1);
  const Value slot1 = level->recordData()->get("inven1");
  ASSERT_TRUE(slot1.isArray());
  ASSERT_EQ(slot1.asArray()->dense.size(), 4u);
  EXPECT_TRUE(slot1.asArray()->dense[0].toBoolean());
  EXPECT_TRUE(slot1.asArray()->dense[1].toBoolean());
  EXPECT_EQ(slot1.asArray()->dense[2].toInt(), 23);
  EXPECT_EQ(slot1.asArray()->dense[3].toString(), "i23");
  const Value bagKinds = level->recordData()->get("invFrameHint");
  ASSERT_TRUE(bagKinds.isArray());
  ASSERT_FALSE(bagKinds.asArray()->dense.empty());
  EXPECT_EQ(bagKinds.asArray()->dense[0].toInt(), 23);
}

}  // namespace
}  // namespace quorlin::testing
