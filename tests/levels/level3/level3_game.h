// Level 3 played as installed, resumed from a saved game with its intro seen: the fixture of
// level 3's scene tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_engine/level_game.h"
#include "levels/level3/vgamecontainer3.h"

namespace quorlin::testing {

struct Level3Game : ::testing::Test {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  level3::Vgamecontainer3* level = nullptr;

  // Level 3 in hard mode (or `medium`) resumed in `scene`, its intro and first stories seen,
  // with the record's other keys.
  void start(std::string scene, const std::vector<std::pair<const char*, Value>>& keys = {}, bool medium = false) {
    ObjectPtr record = savedRecord({{"labelname", Value(std::move(scene))},
                                    {medium ? "_Mediummode" : "_Hardmode", Value(true)},
                                    {"task1", Value(1)},
                                    {"puzzle38", Value(1)},
                                    {"puzzle39", Value(1)}});
    for (int k = 1; k <= 3; ++k) record->set("panel" + std::to_string(k), Value(1));
    for (const auto& [k, v] : keys) record->set(k, v);
    level = g.resume<level3::Vgamecontainer3>(3, record, medium);
    ASSERT_TRUE(level);
    g.wait(100);
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  int record(std::string_view key) const { return level->recordData()->get(key).toInt(); }
  bool inBag(int kind) const { return holds(*level, kind); }
  static Value bag(std::initializer_list<int> kinds) { return bagOf(kinds); }
  void dragFromBag(int slot, std::string_view target) { g.drag(*level->bag().itemClip(slot), *at(target)); }
  // Panel k opened as its hotspot opens it, and its opening played.
  void openPanel(int k) {
    level->roomsPart().phitfun(k);
    g.wait(1500);
    ASSERT_EQ(at("panell")->currentLabel(), "a" + std::to_string(k));
  }
  // How often sound class `sound` started since the audio log was last cleared.
  long played(const std::string& sound) const {
    long n = 0;
    for (const std::string& line : g.audio.log()) n += line.starts_with("play " + sound + " ");
    return n;
  }
};

}  // namespace quorlin::testing
