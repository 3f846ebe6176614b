// Level 5 started headless on the engine's test art: the test level's package, copied as level
// 5's with its classes named `Pellimor_5` and `Vgamecontainer5`, so that level 5's rules run on rooms
// main1 to main4 before level 5's own art exists.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>
#include <sstream>

#include "level_engine/level_game.h"
#include "levels/level5/vgamecontainer5.h"

namespace quorlin::testing {

inline fs::path level5OnTestArt() {
  const fs::path dir = fs::temp_directory_path() / "quorlin_level5_test_art";
  const fs::path from = fs::path(QUORLIN_SOURCE_DIR) / "tests/level_engine/test_level/Pellimor_1/movie.json";
  std::ifstream in(from);
  std::stringstream text;
  text << in.rdbuf();
  std::string movie = text.str();
  for (std::string_view name : {"Vgamecontainer", "Pellimor_"})
    for (std::size_t at = 0; (at = movie.find(std::string(name) + "1", at)) != std::string::npos; at += name.size())
      movie[at + name.size()] = '5';
  // Tests run side by side in their own processes: each writes the same text whole and renames
  // it into place, so none reads a half-written file.
  fs::create_directories(dir / "Pellimor_5");
  const fs::path part = dir / "Pellimor_5" / ("movie.json." + std::to_string(::getpid()));
  std::ofstream(part) << movie;
  fs::rename(part, dir / "Pellimor_5" / "movie.json");
  return dir;
}

struct Level5Test : ::testing::Test {
  LevelGame g{level5OnTestArt()};
  level5::Vgamecontainer5* level = nullptr;

  // Level 5 started from a record with these keys (none: a new game), the shell in `medium`.
  void start(std::initializer_list<std::pair<const char*, Value>> keys, bool medium = false) {
    ObjectPtr record;
    if (keys.size()) {
      record = savedRecord({{"labelname", Value("main1")}, {"task1", Value(1)}});
      record->set(medium ? "_Mediummode" : "_Hardmode", Value(true));
      for (const auto& [k, v] : keys) record->set(k, v);
    }
    level = g.resume<level5::Vgamecontainer5>(5, record, medium, 15000);
    ASSERT_TRUE(level) << g.shell->currentLabel() << " " << (g.shell->gamecontainer() != nullptr);
    g.wait(100);
  }
  Value recordKey(std::string_view key) const { return g.shell->state().record(5)->get(key); }
};

// Level 5 played on its installed package, resumed in a room from a saved game past its opening: the fixture of the tests that tap its panels' own parts.
struct Level5Played : ::testing::Test {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  level5::Vgamecontainer5* level = nullptr;

  void start(std::string scene, const std::vector<std::pair<std::string, Value>>& keys = {}, bool medium = false) {
    ObjectPtr record = savedRecord({{"labelname", Value(std::move(scene))}, {medium ? "_Mediummode" : "_Hardmode", Value(true)},
                                    {"task1", Value(1)}});
    // The opening story read and the girl's first walk done, the first task raised.
    record->set("panel1", Value(1));
    record->set("puzzle58a", Value(1));
    for (const auto& [k, v] : keys) record->set(k, v);
    level = g.resume<level5::Vgamecontainer5>(5, record, medium, 15000);
    ASSERT_TRUE(level);
    g.wait(2500);
    ASSERT_EQ(level->sceneLabel(), level->recordData()->get("labelname").toString());
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  void tap(std::string_view path, double ms = 100) {
    auto o = at(path);
    ASSERT_TRUE(o) << path;
    g.tap(o);
    g.wait(ms);
  }
  // Pressed on `from`, moved a frame at a time onto `onto` and released there.
  void drag(std::string_view from, std::string_view onto, double ms = 100) {
    auto a = at(from), b = at(onto);
    ASSERT_TRUE(a && b) << from << " " << onto;
    const Rect ra = a->getBounds(g.stage.get()), rb = b->getBounds(g.stage.get());
    const double x0 = ra.x + ra.width / 2, y0 = ra.y + ra.height / 2, x1 = rb.x + rb.width / 2, y1 = rb.y + rb.height / 2;
    g.stage->pointerDown(x0, y0);
    for (int i = 1; i <= 10; ++i) {
      g.stage->pointerMove(x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10);
      g.wait(42);
    }
    g.wait(200);
    g.stage->pointerUp(x1, y1);
    g.wait(ms);
  }
  // Opened by a tap on its room hotspot `mov<k>`.
  void openPanel(int k) {
    tap("mov" + std::to_string(k), 1000);
    ASSERT_TRUE(at("panell")->visible()) << "mov" << k << " scene " << level->sceneLabel();
    ASSERT_EQ(at("panell")->currentLabel(), "a" + std::to_string(k));
  }
  void closePanel() { tap("panell.but", 1000); }
  int record(std::string_view key) const { return level->recordData()->get(key).toInt(); }
  // The record's progress: every key but the play clock's, each value as text.
  std::map<std::string, std::string> progress() const {
    std::map<std::string, std::string> out;
    for (const Property& p : level->recordData()->members.entries())
      if (p.first.view() != "timeCount") out[p.first.str()] = p.second.toString();
    return out;
  }
  int played(std::string_view sound) const {
    int n = 0;
    for (const std::string& line : g.audio.log()) n += line.rfind("play " + std::string(sound) + " ", 0) == 0;
    return n;
  }
};

}  // namespace quorlin::testing
