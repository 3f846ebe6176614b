// The panels without steps whose item lies in their step clip (`n<k>.mc<k>.mc<k>a.obj<j>`, where
// the scripts address it) give it there: the set-up shows it at that path and a tap on it takes it.
#include <string>

#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

struct InStepClip {
  int level;
  std::string_view view, clip;
};
constexpr InStepClip kInStepClip[] = {{3, "a10", "mc10.mc10a.obj9"},  {3, "a19", "mc19.mc19a.obj22"},
                                      {3, "a20", "mc20.mc20a.obj23"}, {6, "a19", "mc19.mc19a.obj22"},
                                      {6, "a20", "mc20.mc20a.obj23"}};

class PanelPickups : public ::testing::TestWithParam<LevelData>, public EveryLevelGame {};

TEST_P(PanelPickups, APanelsPickUpLiesInItsStepClipAndIsTakenThere) {
  const LevelData& d = GetParam();
  const tables::LevelTables t = d.tables();
  start(d.n, t.rooms.front().label, d.storiesRead);
  for (const InStepClip& c : kInStepClip) {
    if (c.level != d.n) continue;
    SCOPED_TRACE(std::string(c.view) + " " + std::string(c.clip));
    const tables::View* v = tables::findView(t.views, c.view);
    ASSERT_TRUE(v && v->pickups.size() == 1 && v->pickups[0].clip == c.clip) << "no pick-up there";
    const tables::RoomPickup& p = v->pickups[0];
    const std::string k(v->label.substr(1));
    if (level->stageClip("panell")->visible()) level->roomsPart().closezoom();
    level->setCounter(p.counter, 0);
    level->gameMc->gotoAndStop(v->room);
    g.wait(100);
    level->roomsPart().phitfun(std::stoi(k));
    g.wait(2000);
    auto item = level->stageClip("panell.n" + k + "." + std::string(c.clip));
    ASSERT_TRUE(item && item->visible());
    g.tap(item);
    g.wait(3000);
    EXPECT_GE(level->counter(p.counter), p.doneAt);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PanelPickups, ::testing::Values(kEveryLevel[2], kEveryLevel[5]));

}  // namespace
}  // namespace quorlin::testing
