// Level 6 resumed in a room in hard mode with the intro seen and the route answered, as the
// checks of its hints, panel puzzles and puzzle screens play it: panels opened as a tap on
// their hotspot opens them, and the sounds started counted by name.
#pragma once

#include <string>
#include <vector>

#include "levels/every_level/every_level_game.h"
#include "runtime/movie_clip.h"

namespace quorlin::testing {

struct Level6Played : ::testing::Test, EveryLevelGame {
  void begin(std::string_view room, std::vector<std::pair<std::string_view, Value>> keys) {
    keys.insert(keys.begin(), {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}});
    start(6, room, 2, std::span(keys.data(), keys.size()));
  }
  void openPanel(int k) {
    level->roomsPart().phitfun(k);
    g.wait(3000);
    ASSERT_TRUE(at("panell")->visible());
    ASSERT_EQ(at("panell")->currentLabel(), "a" + std::to_string(k));
  }
  void closePanel() {
    g.tap(level->gameMc->find("panell.but"));
    g.wait(600);
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  int record(const char* key) const { return level->recordData()->get(key).toInt(); }
  // How often `sound` started since the log was last cleared (a level effect is `<name>_6`).
  int played(std::string_view sound) const {
    int n = 0;
    for (const std::string& line : g.audio.log()) n += line.rfind("play " + std::string(sound) + " ", 0) == 0;
    return n;
  }
};

}  // namespace quorlin::testing
