// An item window's close button shows the window's opening item again by the scene the window
// was opened on: in level 1 unless it was "zoom53", in level 2 only when it was "zoom51".
#include "levels/every_level/every_level_game.h"

namespace quorlin::testing {
namespace {

// Each row starts its level in main1, opens the item window for its kind, writes the row's scene
// into `lastFrame`, and then taps the close button and compares the visibility of item clip 1.
struct WindowClose {
  int level, kind;
  const char* window;
  const char* openedOn;
  bool shownAgain;
};
void PrintTo(const WindowClose& c, std::ostream* os) { *os << "level" << c.level << " " << c.openedOn; }
struct ItemWindowClose : EveryLevelGame, ::testing::TestWithParam<WindowClose> {};

TEST_P(ItemWindowClose, ShowsTheOpeningItemAgainByTheSceneItWasOpenedOn) {
  const WindowClose& c = GetParam();
  auto kinds = std::make_shared<Array>();
  kinds->dense.push_back(Value(c.kind));
  // Levels count from 1 and the table from 0, so level 2 reads entry 1.
  start(c.level, "main1", kEveryLevel[c.level - 1].storiesRead, {{"puzzle38", Value(15)}, {"invFrameHint", Value(kinds)}});
  ASSERT_EQ(level->sceneLabel(), "main1");
  level->windows().openItemWindow(1, c.kind);
  auto panell = level->stageClip("panell");
  ASSERT_EQ(panell->currentLabel(), c.window);
  // Written after the window opens, so the close meets the row's scene while the room itself stays
  // main1.
  level->lastFrame = c.openedOn;
  // Hidden by hand first: a clip still visible from before would pass the `true` rows even if the
  // close did nothing.
  level->bag().itemClip(1)->setVisible(false);
  g.tap(level->stageClip("panell.closeBtn"));
  // Keeps a `false` row from passing just because the tap missed the button.
  EXPECT_FALSE(panell->visible());
  EXPECT_EQ(level->bag().itemClip(1)->visible(), c.shownAgain);
}

INSTANTIATE_TEST_SUITE_P(Levels1And2, ItemWindowClose,
                         ::testing::Values(WindowClose{1, 31, "iner1", "main1", true},
                                           WindowClose{1, 31, "iner1", "zoom51", true},
                                           WindowClose{1, 31, "iner1", "zoom53", false},
                                           WindowClose{2, 1, "iner1", "main1", false},
                                           WindowClose{2, 1, "iner1", "zoom53", false},
                                           WindowClose{2, 1, "iner1", "zoom51", true}),
                         [](const auto& info) {
                           // Both levels use the same scenes, so the level number keeps the names
                           // unique, as in "level2_zoom51".
                           return "level" + std::to_string(info.param.level) + "_" + info.param.openedOn;
                         });

}  // namespace
}  // namespace quorlin::testing
