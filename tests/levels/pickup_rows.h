// A level's pick-ups as rows of its item table, each played through the real taps on a saved game:
// the check every level's scene tests run with their own rows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "level_engine/level_game.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin::testing {

// The mode and the route: hard mode on either answer of the route question (`dynamicgame` false
// or true), or medium mode.
enum class Way { Hard, HardRoute, Medium };

struct PickupRow {
  const char* room;
  Way way;
  std::vector<std::pair<const char*, int>> before;  // the counters that bring the view to its step
  const char* view;                                 // "a<k>" a panel, "iner<k>" a window, "" the room
  int opener;                                       // the window's openable item
  std::string clip;                                 // below the panel's holder or the overlay; or in the room
  int kind;                                         // 0: the clip is not offered
  const char* counter;
  int value;
};

// The row played: `start` resumes the level in the row's room with `keys` and the row's counters
// (its opener in the bag), the view is opened and the clip tapped; the kind must then be in the
// bag and the counter at the row's value, or, for a row of kind 0, the clip not offered at all.
inline void expectPickup(LevelGame& g, const PickupRow& p, RecordKeys keys,
                         const std::function<Vgamecontainer*(const char* room, const RecordKeys&, bool medium)>& start) {
  SCOPED_TRACE(std::string(p.view) + " " + p.clip +
               (p.way == Way::Hard ? " (hard)" : p.way == Way::HardRoute ? " (hard, route)" : " (medium)"));
  if (p.way == Way::HardRoute) keys.push_back({"dynamicgame", Value(true)});
  for (const auto& [k, v] : p.before) keys.push_back({k, Value(v)});
  if (p.opener) keys.push_back({"invFrameHint", bagOf({p.opener})});
  Vgamecontainer* level = start(p.room, keys, p.way == Way::Medium);
  ASSERT_TRUE(level);
  const std::string view(p.view);
  std::string path = p.clip;
  if (view.starts_with("iner")) {
    level->windows().openItemWindow(1, p.opener);
    path = "panell." + path;
  } else if (!view.empty()) {
    level->roomsPart().phitfun(std::stoi(view.substr(1)));
    path = "panell.n" + view.substr(1) + "." + path;
  }
  g.wait(1500);
  if (!view.empty()) {
    ASSERT_EQ(level->stageClip("panell")->currentLabel(), view);
  }
  auto clip = level->stageClip(path);
  if (!p.kind) {
    EXPECT_TRUE(!clip || !clip->visible()) << path << " is offered";
  } else {
    ASSERT_TRUE(clip && clip->visible()) << path << " is not offered";
    g.tap(clip);
    g.wait(2500);
    EXPECT_TRUE(holds(*level, p.kind)) << "kind " << p.kind;
    EXPECT_EQ(level->c(p.counter), p.value) << p.counter;
    EXPECT_EQ(level->recordData()->get(p.counter).toInt(), p.value) << p.counter << " in the record";
  }
  g.releaseShell();
}

// The row played on a level's fixture `f`: its `start(room, keys, medium)` resumes the level
// into `f.level`, with `opening`, the keys that bring a game past the level's opening, first.
template <class Fixture>
void expectPickup(Fixture& f, const PickupRow& p, const RecordKeys& opening) {
  expectPickup(f.g, p, opening, [&f](const char* room, const RecordKeys& keys, bool medium) -> Vgamecontainer* {
    f.start(room, keys, medium);
    return f.level;
  });
}

}  // namespace quorlin::testing
