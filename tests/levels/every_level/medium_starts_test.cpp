// A medium game's start counts its level's first steps as done: every preset of the level's
// medium mode holds in play after the start, and only those the level writes reach the record.
// Levels 6 and 7, their presets as the levels give them.
#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct MediumStart {
  int level, stories;
  const char* room;
  const char* openingDone;  // the counter that says the level's opening is over
  std::vector<std::pair<const char*, int>> presets;
  std::vector<const char*> written;  // the presets the start writes into the record
};

void PrintTo(const MediumStart& m, std::ostream* out) { *out << "level" << m.level; }

const MediumStart kMediumStarts[] = {
    {6, 2, "main1", "ipuzzle5a",
     {{"puzzle1", 1}, {"puzzle16", 1}, {"puzzle17", 1}, {"puzzle10", 3}, {"ipuzzle2", 3}, {"puzzle2b", 1},
      {"puzzle2", 1}, {"puzzle6", 1}, {"puzzle1c", 1}, {"puzzle100", 1}},
     {"puzzle6"}},
    {7, 1, "main1", "puzzle38",
     {{"puzzle14", 2},  {"puzzle51", 2},  {"puzzle72", 1},  {"puzzle13", 1},  {"puzzle18", 2},  {"puzzle18a", 1},
      {"puzzle19", 2},  {"puzzle19a", 1}, {"puzzle23", 2},  {"puzzle29", 2},  {"puzzle32", 1},  {"puzzle33", 1},
      {"puzzle30", 3},  {"puzzle34", 2},  {"puzzle31", 1},  {"puzzle73", 1},  {"puzzle75", 3},  {"puzzle26", 1},
      {"ipuzzle9", 2},  {"ipuzzle2a", 1}, {"ipuzzle2b", 1}, {"ipuzzle2c", 1}},
     {}},
};

class MediumStarts : public ::testing::TestWithParam<MediumStart>, public EveryLevelGame {};

TEST_P(MediumStarts, AMediumStartHoldsEveryPresetAndWritesOnlyItsOwn) {
  const MediumStart& m = GetParam();
  // A game past its opening.
  start(m.level, m.room, m.stories,
        {{"_Hardmode", Value(false)}, {"_Mediummode", Value(true)}, {m.openingDone, Value(1)}});
  ASSERT_TRUE(level->_Mediummode);
  for (auto [counter, value] : m.presets) {
    SCOPED_TRACE(counter);
    EXPECT_EQ(level->counter(counter), value);
    const bool written = std::find(m.written.begin(), m.written.end(), std::string_view(counter)) != m.written.end();
    EXPECT_EQ(level->sharedobj.data->get(counter).toInt(), written ? value : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels6And7, MediumStarts, ::testing::ValuesIn(kMediumStarts));

}  // namespace
}  // namespace quorlin::testing
