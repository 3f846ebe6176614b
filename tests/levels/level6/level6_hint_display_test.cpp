// Level 6's hints as a player asks for them with the hint button: a panel outside the tree shows
// nothing, a panel's hotspot hint leads into the room it names, an item hint from a panel enters
// main1 before it is charged, and one payment per charge id covers every place that gives it.
#include <string>

#include "level6_played.h"

namespace quorlin::testing {
namespace {

struct Level6HintDisplay : Level6Played {
  int hints() const { return g.shell->state().NewTotalHintCount; }
  // The hint button, its confirmation skipped; returns how often the hint's sound played.
  int askHint() {
    g.shell->state().dontshow_hintvar2 = true;
    g.audio.clearLog();
    g.tap(level->mcGamePlayUI->find("hint_btn"));
    g.wait(600);
    return played("Marrowsnd");
  }
  bool paidHard(const std::string& key) const {
    for (const Value& v : g.shell->state().ZSarrShownHint_Hard->dense)
      if (v.toString() == key) return true;
    return false;
  }
};

TEST_F(Level6HintDisplay, APanelOutsideTheTreeClearsTheMarksAndShowsNothing) {
  begin("main5", {{"puzzle11", Value(1)}});
  // A mark left by an earlier hint in the room: a free pointer, which has no sound of its own.
  EXPECT_EQ(askHint(), 0);
  ASSERT_TRUE(at("FreeZoomHintpath_mc")->visible()) << "main5's first hint points";
  openPanel(24);
  const int before = hints();
  EXPECT_EQ(askHint(), 0);
  EXPECT_FALSE(at("FreeZoomHintpath_mc")->visible());
  EXPECT_FALSE(at("BGHintpath_mc")->visible());
  EXPECT_FALSE(at("InvenHintpath_mc")->visible());
  EXPECT_FALSE(at("mcHintContainer")->visible());
  EXPECT_EQ(hints(), before);
  EXPECT_EQ(at("panell")->currentLabel(), "a24") << "the panel stays open";
}

TEST_F(Level6HintDisplay, PanelA5sHotspotHintLeadsIntoMain2) {
  begin("main1", {{"puzzle1", Value(1)}, {"puzzle16", Value(1)}, {"puzzle2", Value(3)}, {"puzzle2a", Value(1)},
                  {"puzzle2b", Value(1)}, {"puzzle4", Value(1)}, {"puzzle4a", Value(1)}});
  openPanel(5);
  const int before = hints();
  EXPECT_EQ(askHint(), 1);
  EXPECT_EQ(hints(), before - 1);
  EXPECT_TRUE(paidHard("68"));
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_EQ(level->sceneLabel(), "main2");
  ASSERT_TRUE(at("BGHintpath_mc")->visible());
  EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), 8);
}

TEST_F(Level6HintDisplay, AnItemHintFromPanelA7EntersMain1EvenWhenTheChargeIsRefused) {
  begin("main1", {{"puzzle1", Value(1)}});
  openPanel(7);
  g.shell->state().NewTotalHintCount = 0;
  EXPECT_EQ(askHint(), 0);
  EXPECT_FALSE(at("panell")->visible()) << "the panel is closed before the charge";
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_FALSE(at("InvenHintpath_mc")->visible());
  EXPECT_FALSE(paidHard("6101"));
}

TEST_F(Level6HintDisplay, HotspotThreePaidFromWindowIner6IsFreeFromMain1AndPanelA4) {
  begin("main1", {{"puzzle1", Value(1)}, {"puzzle16", Value(1)}, {"puzzle2", Value(3)}, {"puzzle4a", Value(1)},
                  {"invFrameHint", bagOf({5})}});
  level->windows().openItemWindow(1, 5);
  g.wait(1500);
  ASSERT_EQ(at("panell")->currentLabel(), "iner6");
  const int before = hints();
  EXPECT_EQ(askHint(), 1);
  EXPECT_EQ(hints(), before - 1);
  EXPECT_TRUE(paidHard("63"));
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), 3);
  EXPECT_EQ(askHint(), 1) << "from the room";
  EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), 3);
  openPanel(4);
  EXPECT_EQ(askHint(), 1) << "from panel a4";
  EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), 3);
  EXPECT_EQ(hints(), before - 1);
}

// The casket's paid text hint, closed, leaves its slide on the window for good while unsolved.
TEST_F(Level6HintDisplay, ClosingTheCasketsTextHintLeavesItsSlide) {
  begin("main1", {{"ipuzzle3", Value(1)}, {"invFrameHint", bagOf({7})}});
  auto openCasket = [this] {
    level->windows().openItemWindow(1, 7);
    g.wait(1500);
    ASSERT_EQ(at("panell")->currentLabel(), "iner3");
  };
  openCasket();
  auto slide = at("panell.mc.slide3");
  ASSERT_TRUE(slide);
  EXPECT_FALSE(slide->visible());
  const int before = hints();
  EXPECT_EQ(askHint(), 1);
  ASSERT_TRUE(at("mcHintContainer")->visible());
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 3);
  EXPECT_EQ(hints(), before - 1);
  EXPECT_TRUE(paidHard("6801"));
  g.tap(level->gameMc->find("mcHintContainer.but"));
  g.wait(100);
  EXPECT_EQ(record("slide3"), 1);
  EXPECT_TRUE(at("panell.mc.slide3")->visible());
  g.tap(level->gameMc->find("panell.closeBtn"));
  g.wait(600);
  openCasket();
  EXPECT_TRUE(at("panell.mc.slide3")->visible()) << "at the next opening";
}

}  // namespace
}  // namespace quorlin::testing
