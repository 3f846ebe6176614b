// The shared panel frame of the close-ups: the panels of a level that show it around their
// picture, and those that show their picture bare.
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>
#include <vector>
#include <string>

#include "level_engine/level_tables.h"
#include "level_engine/rooms_and_panels.h"
#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct FramedPanels {
  int level;
  std::set<int> framed;  // the panels whose set-up mounts the frame in the holder's slot `zoomUI2`
  std::vector<std::pair<std::string_view, Value>> opening = {};  // record keys past the level's intro
};
void PrintTo(const FramedPanels& f, std::ostream* os) { *os << "level " << f.level; }

const FramedPanels kFramedPanels[] = {
    {2, {1, 2, 3, 9, 10, 11, 12, 13, 14, 16, 17}, {{"puzzle38", Value(1)}}},
    {6, {4, 5, 6, 7, 10, 11, 12, 19, 20, 21, 22, 23, 24}, {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}}},
    {7, {3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18, 24, 27, 31, 32, 33, 34}},
};

class PanelFrames : public ::testing::TestWithParam<FramedPanels> {};

TEST_P(PanelFrames, EachPanelShowsTheFrameOnlyWhereItHasOne) {
  const FramedPanels& f = GetParam();
  const LevelData& data = kEveryLevel[f.level - 1];
  for (const tables::View& v : data.tables().views) {
    if (v.room.empty()) continue;
    const int k = std::stoi(std::string(v.label.substr(1)));
    SCOPED_TRACE(v.label);
    EveryLevelGame game;
    game.start(f.level, v.room, data.storiesRead, f.opening);
    game.level->roomsPart().phitfun(k);
    game.g.wait(500);
    ASSERT_TRUE(game.level->zoomUI1);
    auto slot = game.level->stageClip("panell.n" + std::to_string(k) + ".zoomUI2");
    ASSERT_TRUE(slot);
    EXPECT_EQ(game.level->zoomUI1->parent() == slot.get(), f.framed.count(k) == 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, PanelFrames, ::testing::ValuesIn(kFramedPanels),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace quorlin::testing
