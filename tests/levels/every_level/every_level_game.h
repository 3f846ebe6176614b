// Any of levels 1 to 7 played as installed, resumed in one of its rooms with its stories read:
// the fixture of the checks every level must pass alike. `kEveryLevel` gives each level's number
// and tables by its own accessors.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "level_engine/level_game.h"
#include "level_engine/vgamecontainer.h"
#include "levels/level1/level1_tables.h"
#include "levels/level2/level2_tables.h"
#include "levels/level3/level3_tables.h"
#include "levels/level4/level4_tables.h"
#include "levels/level5/level5_tables.h"
#include "levels/level6/level6_tables.h"
#include "levels/level7/level7_tables.h"

namespace quorlin::testing {

struct LevelData {
  int n;
  int storiesRead;  // the story flags `panel1`.. set at the start: the level's opening stories
  tables::LevelTables (*tables)();
  std::span<const std::string_view> (*counters)();
};

inline void PrintTo(const LevelData& d, std::ostream* out) { *out << "level" << d.n; }

// Levels 1 to 7, each with the story flags of its opening stories.
inline const LevelData kEveryLevel[] = {
    {1, 9, level1::allTables, level1::counters}, {2, 9, level2::allTables, level2::counters},
    {3, 6, level3::allTables, level3::counters}, {4, 7, level4::allTables, level4::counters},
    {5, 1, level5::allTables, level5::counters}, {6, 2, level6::allTables, level6::counters},
    {7, 1, level7::allTables, level7::counters}};

struct EveryLevelGame {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  Vgamecontainer* level = nullptr;

  // Level `n` in hard mode resumed in `room`, its task 1 shown and story flags `panel1` to
  // `panel<stories>` set; `keys` are further record keys (a mode, counters), set last.
  void start(int n, std::string_view room, int stories,
             std::initializer_list<std::pair<std::string_view, Value>> keys = {}) {
    start(n, room, stories, std::span(keys.begin(), keys.size()));
  }
  void start(int n, std::string_view room, int stories, std::span<const std::pair<std::string_view, Value>> keys) {
    ObjectPtr record =
        savedRecord({{"labelname", Value(std::string(room))}, {"_Hardmode", Value(true)}, {"task1", Value(1)}});
    for (int k = 1; k <= stories; ++k) record->set("panel" + std::to_string(k), Value(1));
    for (const auto& [key, value] : keys) record->set(std::string(key), value);
    // A record in medium mode is the one an older save latched in medium mode: the shell plays
    // it in medium mode.
    const bool medium = record->get("_Mediummode").toBoolean();
    level = g.resume(n, record, medium);
    ASSERT_TRUE(level);
    g.wait(500);
  }
};

}  // namespace quorlin::testing
