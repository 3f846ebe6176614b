// A medium game's start counts its level's first steps as done: each counter of the level's
// medium presets at its preset once the level has started, over higher saved values where the
// preset sets and not where it raises, and in the record only where the preset is saved.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct Preset {
  const char* counter;
  int value;
  bool raises;  // raised to the value when lower (else set to it)
  bool saved;   // written into the record by the start
};

struct LevelPresets {
  int level;
  std::vector<std::pair<const char*, int>> opening;  // the record keys of a game past its opening
  std::vector<Preset> presets;
};
void PrintTo(const LevelPresets& l, std::ostream* os) { *os << "level" << l.level; }

// A preset that raises its counter; one that sets it.
constexpr Preset raised(const char* counter, int value, bool saved = false) { return {counter, value, true, saved}; }
constexpr Preset set(const char* counter, int value) { return {counter, value, false, false}; }

const LevelPresets kLevelPresets[] = {
    {1,
     {{"puzzle38", 15}, {"panell1", 1}, {"panell2", 1}},
     {set("puzzle44", 1),  set("puzzle42", 1),   set("puzzle6", 1),   set("puzzle4", 1),   set("puzzle47", 1),
      set("puzzle10", 1),  set("puzzle11", 3),   raised("puzzle12", 2), set("puzzle19", 1), set("puzzle15", 1),
      set("puzzle20", 1),  set("puzzle21", 1),   set("puzzle21a", 1), set("puzzle55", 1),  set("puzzle54", 1),
      set("ipuzzle3", 2),  set("ipuzzle7", 3),   set("ipuzzle8", 2),  set("ipuzzle9", 2),  set("puzzle50", 1),
      set("puzzle52", 1)}},
    {2,
     {{"puzzle38", 15}, {"panell1", 1}, {"panell2", 1}},
     {set("puzzle1d", 1), set("puzzle10", 1), set("puzzle14", 1), set("HidPuzvar1", 2), set("ipuzzle5", 3),
      raised("puzzle15", 1, true), raised("puzzle17", 1, true)}},
    {6,
     {{"ipuzzle5a", 1}},
     {raised("puzzle1", 1), raised("puzzle16", 1), raised("puzzle17", 1), raised("puzzle10", 3),
      raised("ipuzzle2", 3), raised("puzzle2b", 1), raised("puzzle2", 1), raised("puzzle6", 1, true),
      raised("puzzle1c", 1), raised("puzzle100", 1)}},
    {7,
     {{"puzzle38", 1}},
     {raised("puzzle14", 2),  raised("puzzle51", 2),  raised("puzzle72", 1),  raised("puzzle13", 1),
      raised("puzzle18", 2),  raised("puzzle18a", 1), raised("puzzle19", 2),  raised("puzzle19a", 1),
      raised("puzzle23", 2),  raised("puzzle29", 2),  raised("puzzle32", 1),  raised("puzzle33", 1),
      raised("puzzle30", 3),  raised("puzzle34", 2),  raised("puzzle31", 1),  raised("puzzle73", 1),
      raised("puzzle75", 3),  raised("puzzle26", 1),  raised("ipuzzle9", 2),  raised("ipuzzle2a", 1),
      raised("ipuzzle2b", 1), raised("ipuzzle2c", 1)}},
};

struct MediumPresets : ::testing::TestWithParam<LevelPresets>, EveryLevelGame {
  // The level in medium mode resumed in room main1 past its opening, with the record's keys.
  void startMedium(const LevelPresets& l, const std::vector<std::pair<std::string, int>>& keys) {
    std::vector<std::pair<std::string_view, Value>> record = {{"_Hardmode", Value(false)},
                                                              {"_Mediummode", Value(true)}};
    for (const auto& [k, v] : l.opening) record.emplace_back(k, Value(v));
    for (const auto& [k, v] : keys) record.emplace_back(k, Value(v));
    start(l.level, "main1", kEveryLevel[l.level - 1].storiesRead, record);
    ASSERT_TRUE(level->_Mediummode);
  }
};

TEST_P(MediumPresets, AFreshMediumGameHoldsEveryPresetAndTheRecordOnlyTheSavedOnes) {
  const LevelPresets& l = GetParam();
  startMedium(l, {});
  for (const Preset& p : l.presets) {
    SCOPED_TRACE(p.counter);
    EXPECT_EQ(level->counter(p.counter), p.value);
    const Value stored = level->recordData()->get(p.counter);
    if (p.saved)
      EXPECT_EQ(stored.toInt(), p.value);
    else
      EXPECT_TRUE(stored.isUndefined()) << stored.toInt();
  }
}

// Saved one above its preset: a preset that sets brings it down, one that raises keeps it.
TEST_P(MediumPresets, AHigherSavedValueStaysOnlyWhereThePresetRaises) {
  const LevelPresets& l = GetParam();
  std::vector<std::pair<std::string, int>> keys;
  for (const Preset& p : l.presets) keys.emplace_back(p.counter, p.value + 1);
  startMedium(l, keys);
  for (const Preset& p : l.presets) {
    SCOPED_TRACE(p.counter);
    EXPECT_EQ(level->counter(p.counter), p.raises ? p.value + 1 : p.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, MediumPresets, ::testing::ValuesIn(kLevelPresets),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace quorlin::testing
