// Level 2 played as installed, resumed from a saved game: the fixture of level 2's scene tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_engine/level_game.h"
#include "levels/level2/vgamecontainer2.h"

namespace quorlin::testing {

struct Level2Game : ::testing::Test {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  level2::Vgamecontainer2* level = nullptr;

  // Level 2 in hard mode (or `medium`) resumed in `scene` after its intro and its first task
  // banner, with the record's other keys.
  void start(std::string scene, const std::vector<std::pair<const char*, Value>>& keys = {}, bool medium = false) {
    ObjectPtr record = savedRecord({{"labelname", Value(std::move(scene))},
                                    {medium ? "_Mediummode" : "_Hardmode", Value(true)},
                                    {"puzzle38", Value(1)},
                                    {"task1", Value(1)}});
    for (const char* story : {"panel1", "panel7", "panell1", "panell2"}) record->set(story, Value(1));
    for (const auto& [k, v] : keys) record->set(k, v);
    level = g.resume<level2::Vgamecontainer2>(2, record, medium);
    ASSERT_TRUE(level);
    g.wait(100);
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  bool shown(std::string_view path) const {
    auto clip = at(path);
    return clip && clip->visible();
  }
  void tap(std::string_view path, double ms = 100) {
    g.tap(level->gameMc->find(path));
    g.wait(ms);
  }
  // The sounds started since the last call, by their names.
  std::vector<std::string> sounds() {
    std::vector<std::string> names;
    for (const std::string& line : g.audio.log())
      if (line.starts_with("play ")) names.push_back(line.substr(5, line.find(' ', 5) - 5));
    g.audio.clearLog();
    return names;
  }
  static Value bag(std::initializer_list<int> kinds) { return bagOf(kinds); }
  // The story chunks that the fixture's start leaves open, each marked read, so that no story page
  // opens over a view.
  static RecordKeys everyStoryRead() {
    RecordKeys keys;
    for (const char* story : {"panel2", "panel3", "panel4", "panel5", "panel6", "panel8", "panel9", "panell0", "panell3"})
      keys.emplace_back(story, Value(1));
    return keys;
  }
};

}  // namespace quorlin::testing
