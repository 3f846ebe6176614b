// A level's panels opened again at each of their steps: the check every level's scene tests run
// on their own saved games.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "level_engine/level_game.h"
#include "level_engine/level_tables.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin::testing {

// Every panel of `views` (`skip` aside) at every value of its counter up to done, in each mode:
// `start` resumes the level in the panel's room with its counter at that value; the panel is
// opened, closed and opened again, and by the second opening nothing in `counters` moves and the
// panel shows the same step.
inline void expectPanelsReopenUnmoved(
    LevelGame& g, std::span<const tables::View> views, std::span<const std::string_view> counters,
    const std::vector<std::string_view>& skip,
    const std::function<Vgamecontainer*(const tables::View&, int value, bool medium)>& start) {
  for (bool medium : {false, true})
    for (const tables::View& v : views) {
      if (v.room.empty() || std::find(skip.begin(), skip.end(), v.label) != skip.end()) continue;
      // Done at the last step's value; an own step counts one more.
      int done = std::max<int>(1, static_cast<int>(v.steps.size()));
      for (const tables::Step& st : v.steps)
        if (st.doneAt < 100) done = std::max(done, st.doneAt);
      const int k = std::stoi(std::string(v.label.substr(1)));
      for (int value = 0; value <= done; ++value) {
        SCOPED_TRACE(std::string(v.label) + " at " + std::to_string(value) + (medium ? " (medium)" : " (hard)"));
        Vgamecontainer* level = start(v, value, medium);
        ASSERT_TRUE(level);
        auto now = [level, counters] {
          std::vector<int> out;
          for (std::string_view c : counters) out.push_back(level->c(c));
          return out;
        };
        level->roomsPart().phitfun(k);
        g.wait(3000);
        const std::vector<int> first = now();
        const std::string label = level->stageClip("panell")->currentLabel();
        level->roomsPart().closezoom();
        g.wait(1000);
        level->roomsPart().phitfun(k);
        g.wait(3000);
        EXPECT_EQ(now(), first);
        EXPECT_EQ(level->stageClip("panell")->currentLabel(), label);
        g.releaseShell();
      }
    }
}

// The same on a level's fixture `f`: its `start(room, keys, medium)` resumes the level into
// `f.level` with the panel's counter and then `opening`, the keys past the level's opening.
template <class Fixture>
void expectPanelsReopenUnmoved(Fixture& f, std::span<const tables::View> views,
                               std::span<const std::string_view> counters, const std::vector<std::string_view>& skip,
                               const RecordKeys& opening) {
  expectPanelsReopenUnmoved(f.g, views, counters, skip,
                            [&f, &opening](const tables::View& v, int value, bool medium) -> Vgamecontainer* {
                              const std::string counter(v.counter);
                              RecordKeys keys = {{counter.c_str(), Value(value)}};
                              keys.insert(keys.end(), opening.begin(), opening.end());
                              f.start(std::string(v.room), keys, medium);
                              return f.level;
                            });
}

}  // namespace quorlin::testing
