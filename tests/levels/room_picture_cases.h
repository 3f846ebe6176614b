// A level's room pictures as rows: a room entered from a saved game with some counters set, and
// what one of its clips must show there (its stop, or whether it shows at all).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_engine/level_game.h"
#include "runtime/movie_clip.h"
#include "runtime/value.h"

namespace quorlin::testing {

// What a picture shows: its label, or whether it shows at all.
struct Look {
  const char* label = nullptr;
  int shown = -1;  // 1 shown, 0 hidden, -1 not looked at
};
inline Look atLabel(const char* l) { return {l}; }
inline Look shownIs(bool s) { return {nullptr, s ? 1 : 0}; }

struct PictureCase {
  const char* room;
  std::vector<std::pair<std::string_view, Value>> keys;
  const char* path;
  Look look;
};

// The row's room, path and counters, for the trace of a failing row.
inline std::string describe(const PictureCase& c) {
  std::string what = std::string(c.room) + " " + c.path;
  for (const auto& [k, v] : c.keys) what += " " + std::string(k) + "=" + v.toString();
  return what;
}

// The clip shows what the row gives: at its label it stands still where the room left it.
inline void expectLook(LevelGame& g, const MovieClipPtr& clip, const Look& look) {
  if (look.label) {
    EXPECT_EQ(clip->currentLabel(), look.label);
    const int standing = clip->currentFrame();
    g.wait(500);
    EXPECT_EQ(clip->currentFrame(), standing);
  }
  if (look.shown >= 0) {
    EXPECT_EQ(clip->visible(), look.shown == 1);
  }
}

}  // namespace quorlin::testing
