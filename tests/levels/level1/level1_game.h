// Level 1 started headless from a save record, as a player left it: the game with the installed
// level packages, level 1 handed over and resumed in the record's room.
#pragma once

#include <gtest/gtest.h>

#include "level_engine/level_game.h"
#include "levels/level1/vgamecontainer1.h"

namespace quorlin::testing {

struct Level1Test : ::testing::Test {
  LevelGame g{fs::path(QUORLIN_SOURCE_DIR) / "content/levels"};
  level1::Vgamecontainer1* level = nullptr;

  // Level 1 in hard mode, after its intro and its first task banner, resumed in `room` with the
  // record's other keys.
  void start(std::string room, const std::vector<std::pair<const char*, Value>>& keys = {}) {
    ObjectPtr record = savedRecord({{"labelname", Value(std::move(room))}, {"_Hardmode", Value(true)},
                                    {"puzzle38", Value(15)}, {"task1", Value(1)}});
    for (const auto& [k, v] : keys) record->set(k, v);
    g.putRecord(record);
    g.boot();
    level = g.startLevel<level1::Vgamecontainer1>();
    ASSERT_TRUE(level);
  }
  // Opens close-up panel k as its hotspot does, and lets its step scripts run (on the next frame).
  void openPanel(int k) {
    level->roomsPart().phitfun(k);
    g.wait(100);
    ASSERT_EQ(at("panell")->currentLabel(), "a" + std::to_string(k));
  }
  MovieClipPtr at(std::string_view path) const { return level->stageClip(path); }
  bool shown(std::string_view path) const {
    auto clip = at(path);
    return clip && clip->visible();
  }
  bool inputOn() const { return level->gameMc->mouseChildren(); }
  // Presses on the object at `from`, moves over the one at `to` and releases there.
  void drag(std::string_view from, std::string_view to) {
    auto a = level->gameMc->find(from), b = level->gameMc->find(to);
    ASSERT_TRUE(a && b);
    Point p = centre(*a, *g.stage), q = centre(*b, *g.stage);
    g.stage->pointerDown(p.x, p.y);
    g.stage->pointerMove(q.x, q.y);
    g.wait(50);
    g.stage->pointerUp(q.x, q.y);
  }
  // The HUD's bag button pressed, and the drawer's slide (1.5 s) over.
  void pressBag() {
    g.tap(level->mcGamePlayUI->find("bag"));
    g.wait(1600);
  }
  // Taps the object at `path` of the stage clip, `times` times.
  void tap(std::string_view path, int times = 1) {
    for (int i = 0; i < times; ++i) g.tap(level->gameMc->find(path));
  }
};

// Whether a text field on view below `o` shows `text`.
inline bool textOnView(const DisplayObject& o, std::string_view text) {
  const auto* container = dynamic_cast<const DisplayObjectContainer*>(&o);
  if (!container) return false;
  for (const DisplayObjectPtr& child : container->children()) {
    if (!child->visible()) continue;
    if (auto field = std::dynamic_pointer_cast<TextField>(child); field && field->text() == text) return true;
    if (textOnView(*child, text)) return true;
  }
  return false;
}

// Sounds the game played since the log was last cleared, by their class.
inline int played(const LevelGame& g, std::string_view sound) {
  int n = 0;
  for (const std::string& line : g.audio.log()) n += line.rfind("play " + std::string(sound) + " ", 0) == 0;
  return n;
}

}  // namespace quorlin::testing
