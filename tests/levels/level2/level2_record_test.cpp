// Level 2's record read back at the start: only a record marked saved is restored, a key it lacks
// restores as nothing, and the restored bag is the record's own list.
#include <gtest/gtest.h>

#include "levels/level2/level2_game.h"

namespace quorlin::testing {
namespace {

struct Level2Record : Level2Game {
  void open(ObjectPtr record) {
    level = g.resume<level2::Vgamecontainer2>(2, std::move(record));
    ASSERT_TRUE(level);
    g.wait(100);
  }
};

TEST_F(Level2Record, ARecordWithoutSavedStartsAfreshWhateverElseItHolds) {
  auto record = std::make_shared<Object>();
  record->set("labelname", Value("main3"));
  record->set("puzzle2", Value(3));
  record->set("ipuzzle4", Value(2));
  record->set("invFrameHint", bag({5, 7}));
  open(record);
  EXPECT_EQ(level->currentlabel, "zoom1");  // a new game opens on its intro
  EXPECT_EQ(level->counter("puzzle2"), 0);
  EXPECT_EQ(level->counter("ipuzzle4"), 0);
  EXPECT_EQ(level->invFrameHint->length(), 0u);
}

TEST_F(Level2Record, ASavedRecordRestoresItsKeysAndAMissingCounterAsZero) {
  open(savedRecord({{"labelname", Value("main3")}, {"_Hardmode", Value(true)}, {"puzzle38", Value(1)}, {"puzzle3", Value(2)}, {"ipuzzle4", Value(2)}}));
  EXPECT_EQ(level->currentlabel, "main3");
  EXPECT_EQ(level->counter("puzzle3"), 2);
  EXPECT_EQ(level->counter("ipuzzle4"), 2);
  EXPECT_EQ(level->counter("puzzle2"), 0);
  EXPECT_EQ(level->invFrameHint->length(), 0u);  // no bag in the record: an empty one
}

TEST_F(Level2Record, TheRestoredBagIsTheRecordsListItself) {
  open(savedRecord({{"labelname", Value("main1")}, {"_Hardmode", Value(true)}, {"puzzle38", Value(1)}, {"invFrameHint", bag({5})}}));
  ASSERT_TRUE(level->bbj->get("invFrameHint").isArray());
  EXPECT_EQ(level->invFrameHint, level->bbj->get("invFrameHint").asArray());
  level->invFrameHint->dense.push_back(Value(7));
  EXPECT_EQ(level->bbj->get("invFrameHint").at(1).toInt(), 7);
}

}  // namespace
}  // namespace quorlin::testing
