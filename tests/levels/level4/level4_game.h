// Level 4 played as installed, resumed from a saved game: the fixture of level 4's scene and
// puzzle tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_engine/level_game.h"
#include "levels/level4/vgamecontainer4.h"

namespace quorlin::testing {

struct Level4Game : ::testing::Test {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  level4::Vgamecontainer4* level = nullptr;

  // Level 4 in hard mode (or `medium`) resumed in `scene`, its stories read, with the record's
  // other keys.
  void start(std::string scene, const std::vector<std::pair<const char*, Value>>& keys = {}, bool medium = false) {
    ObjectPtr record = savedRecord({{"labelname", Value(std::move(scene))}, {medium ? "_Mediummode" : "_Hardmode", Value(true)}, {"task1", Value(1)},
                                    {"tasvar1", Value(2)}, {"puzzle50a", Value(1)}, {"puzzle51a", Value(1)}});
    for (int k = 1; k <= 6; ++k) record->set("panel" + std::to_string(k), Value(1));
    for (const auto& [k, v] : keys) record->set(k, v);
    level = g.resume<level4::Vgamecontainer4>(4, record, medium);
    ASSERT_TRUE(level);
    g.wait(100);
  }
  // Room 2 with the picture tiles' panel open at the tiles, every clue seen.
  void startAtTheTiles() {
    start("main2", {{"puzzle8", Value(2)}, {"puzzle9", Value(1)}, {"puzzle10", Value(1)}, {"puzzle11", Value(1)}, {"puzzle12", Value(1)}});
    openPanel(8);
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  void tap(std::string_view path, double ms = 100) {
    g.tap(level->gameMc->find(path));
    g.wait(ms);
  }
  void openPanel(int k) {
    level->roomsPart().phitfun(k);
    g.wait(100);
    ASSERT_EQ(at("panell")->currentLabel(), "a" + std::to_string(k));
  }
  // The level effects heard since the audio log was last cleared, without their level suffix.
  std::vector<std::string> heard() const {
    std::vector<std::string> out;
    for (const std::string& line : g.audio.log())
      if (line.starts_with("play ") && line.find("_4 ") != std::string::npos) out.push_back(line.substr(5, line.find("_4 ") - 5));
    return out;
  }
  int record(std::string_view key) const { return level->recordData()->get(key).toInt(); }
  bool inBag(int kind) const { return holds(*level, kind); }
  static Value bag(std::initializer_list<int> kinds) { return bagOf(kinds); }
  std::vector<int> frames(std::string_view puzzle, std::string_view prefix, int n) const {
    std::vector<int> out;
    for (int k = 1; k <= n; ++k) out.push_back(at(std::string(puzzle) + "." + std::string(prefix) + std::to_string(k))->currentFrame());
    return out;
  }
};

}  // namespace quorlin::testing
