// The medium-mode presets of levels 1 and 2, as the levels' start rules give them: each counter at
// its preset once the level has started, over higher saved values where the preset sets and not
// where it raises, and in the record only where the preset is saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_engine/level_game.h"
#include "level_engine/vgamecontainer.h"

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
  std::vector<Preset> presets;
};
void PrintTo(const LevelPresets& l, std::ostream* os) { *os << "level" << l.level; }

const LevelPresets kLevel1{1,
                           {{"puzzle44", 1, false, false}, {"puzzle42", 1, false, false}, {"puzzle6", 1, false, false},
                            {"puzzle4", 1, false, false},  {"puzzle47", 1, false, false}, {"puzzle10", 1, false, false},
                            {"puzzle11", 3, false, false}, {"puzzle12", 2, true, false},  {"puzzle19", 1, false, false},
                            {"puzzle15", 1, false, false}, {"puzzle20", 1, false, false}, {"puzzle21", 1, false, false},
                            {"puzzle21a", 1, false, false}, {"puzzle55", 1, false, false}, {"puzzle54", 1, false, false},
                            {"ipuzzle3", 2, false, false}, {"ipuzzle7", 3, false, false}, {"ipuzzle8", 2, false, false},
                            {"ipuzzle9", 2, false, false}, {"puzzle50", 1, false, false}, {"puzzle52", 1, false, false}}};
const LevelPresets kLevel2{2,
                           {{"puzzle1d", 1, false, false},
                            {"puzzle10", 1, false, false},
                            {"puzzle14", 1, false, false},
                            {"HidPuzvar1", 2, false, false},
                            {"ipuzzle5", 3, false, false},
                            {"puzzle15", 1, true, true},
                            {"puzzle17", 1, true, true}}};

struct MediumPresets : ::testing::TestWithParam<LevelPresets> {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  Vgamecontainer* level = nullptr;

  // Level `n` in medium mode resumed in room main1 after its intro, with the record's keys.
  void start(int n, const std::vector<std::pair<std::string, Value>>& keys) {
    ObjectPtr record = savedRecord({{"labelname", Value("main1")}, {"_Mediummode", Value(true)},
                                    {"puzzle38", Value(15)}, {"task1", Value(1)}});
    for (int k = 1; k <= 9; ++k) record->set("panel" + std::to_string(k), Value(1));
    for (const char* story : {"panell1", "panell2"}) record->set(story, Value(1));
    for (const auto& [k, v] : keys) record->set(k, v);
    auto bucket = std::make_shared<Object>();
    bucket->set("Game" + std::to_string(n), Value(record));
    g.files.put("File1to10.conf", Value(bucket));
    g.boot();
    g.shell->state().Defaultmode = true;
    g.shell->state().chap1num = n;
    g.shell->state().ssst = n;
    g.shell->gotoAndStop("game page");
    for (double t = 0; t < 5000 && !g.shell->gamecontainer(); t += 50) g.wait(50);
    level = dynamic_cast<Vgamecontainer*>(g.shell->gamecontainer());
    ASSERT_TRUE(level);
    g.wait(100);
    ASSERT_TRUE(level->_Mediummode);
  }
};

TEST_P(MediumPresets, AFreshMediumGameHoldsEveryPresetAndTheRecordOnlyTheSavedOnes) {
  const LevelPresets& l = GetParam();
  start(l.level, {});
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
  std::vector<std::pair<std::string, Value>> keys;
  for (const Preset& p : l.presets) keys.emplace_back(p.counter, Value(p.value + 1));
  start(l.level, keys);
  for (const Preset& p : l.presets) {
    SCOPED_TRACE(p.counter);
    EXPECT_EQ(level->counter(p.counter), p.raises ? p.value + 1 : p.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels1And2, MediumPresets, ::testing::Values(kLevel1, kLevel2),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace quorlin::testing
