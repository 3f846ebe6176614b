// Level 5's items in the bag as a player handles them: a press names the item and highlights its
// slot, an openable item opens its own window, and the openable items carry their marker.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

struct Level5Items : Level5Played {
  // Room main3 with these kinds in the bag, slot 1 first.
  void startWith(std::initializer_list<int> kinds) { start("main3", {{"invFrameHint", bagOf(kinds)}}); }
  std::string slot(int k) const { return "mcContent.mcContainer.i" + std::to_string(k); }
  void press(int k) {
    auto o = at(slot(k));
    ASSERT_TRUE(o);
    const Point p = centre(*o, *g.stage);
    g.stage->pointerDown(p.x, p.y);
    g.wait(100);
  }
  void releaseHere(int k) {
    const Point p = centre(*at(slot(k)), *g.stage);
    g.stage->pointerUp(p.x, p.y);
    g.wait(600);
  }
  std::string tip() const {
    auto f = level->mcGamePlayUI->findAs<TextField>("txtobject_mc.txtObject");
    return f ? f->text() : "(none)";
  }
};

// A pressed item is named by its kind's text and its slot lights up, with the yellow glow but for
// the two kinds that show without it; let go over no target it stays in the bag.
TEST_F(Level5Items, APressedItemIsNamedAndItsSlotLightsUp) {
  const std::pair<int, bool> cases[] = {{1, true}, {2, true}, {17, false}, {19, false}, {39, true}, {40, true}};
  for (const auto& [kind, glow] : cases) {
    SCOPED_TRACE(kind);
    startWith({kind, 39});
    press(1);
    EXPECT_EQ(tip(), level->levelText("txt" + std::to_string(70 + kind)));
    auto oc = at(slot(1) + ".oc");
    ASSERT_TRUE(oc);
    EXPECT_EQ(oc->currentFrame(), 2);
    if (glow) {
      ASSERT_EQ(oc->filters().size(), 1u);
      EXPECT_EQ(oc->filters()[0].color, 0xFFFF00u);
    } else {
      EXPECT_TRUE(oc->filters().empty()) << "shown without the glow";
    }
    EXPECT_FALSE(at("panell")->visible());
    releaseHere(1);
    EXPECT_TRUE(holds(*level, kind));
    EXPECT_EQ(level->bag().slotKind(1), kind);
    g.releaseShell();
  }
}

// Each openable item opens its own window instead of being dragged, and dims the hint button.
TEST_F(Level5Items, EachOpenableItemOpensItsWindow) {
  const std::pair<int, const char*> cases[] = {{3, "iner1"},  {6, "iner2"},  {13, "iner3"}, {11, "iner4"}, {18, "iner5"},
                                               {10, "iner6"}, {24, "iner7"}, {26, "iner8"}, {31, "iner9"}, {27, "iner10"}};
  for (const auto& [kind, window] : cases) {
    SCOPED_TRACE(window);
    startWith({39, kind});
    press(2);
    releaseHere(2);
    EXPECT_TRUE(at("panell")->visible());
    EXPECT_EQ(at("panell")->currentLabel(), window);
    EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
    EXPECT_EQ(tip(), level->levelText("txt" + std::to_string(70 + kind)));
    g.releaseShell();
  }
}

TEST_F(Level5Items, TheClueWindowIsSeenByOpeningItAndStaysOpen) {
  startWith({39, 13});
  press(2);
  releaseHere(2);
  ASSERT_EQ(at("panell")->currentLabel(), "iner3");
  EXPECT_EQ(record("ipuzzle3"), 1);
  g.wait(3000);
  EXPECT_TRUE(at("panell")->visible());
  EXPECT_TRUE(holds(*level, 13)) << "kept until window iner5 is done";
}

// The window's last pick-up closes it and uses its opening item up in the same follow-up.
TEST_F(Level5Items, TheLastPickUpOfWindowIner4ClosesItAndTakesTheCase) {
  start("main3", {{"invFrameHint", bagOf({39, 11})}, {"ipuzzle4", Value(1)}, {"ipuzzle4a", Value(1)}});
  press(2);
  releaseHere(2);
  g.wait(1000);
  ASSERT_EQ(at("panell")->currentLabel(), "iner4");
  tap("panell.mc.b2", 2000);
  EXPECT_EQ(record("ipuzzle4b"), 1);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_FALSE(holds(*level, 11));
  EXPECT_TRUE(holds(*level, 21));
  EXPECT_EQ(level->bag().slotKind(1), 21) << "a picked item lands in slot 1";
}

// The marker shows on the cells of openable items only.
TEST_F(Level5Items, OnlyOpenableItemsCarryTheMarker) {
  const std::pair<int, bool> kinds[] = {{39, false}, {3, true}, {1, false}, {31, true}, {40, false}, {27, true}};
  start("main4", {{"invFrameHint", bagOf({39, 3, 1, 31, 40, 27})}});
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(kinds[k - 1].first);
    ASSERT_EQ(level->bag().slotKind(k), kinds[k - 1].first);
    auto marker = level->bag().cellClip(k)->find("mc");
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->visible(), kinds[k - 1].second);
  }
}

}  // namespace
}  // namespace quorlin::testing
