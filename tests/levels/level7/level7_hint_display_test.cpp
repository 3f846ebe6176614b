// Level 7's hints as a player sees them after a press of the hint button: a hotspot hint asked
// in a panel leaves it for the glow's own room and is paid once per mode; an item hint blinks the
// item's cell or runs the hand to its target (the hint button idle meanwhile); a puzzle screen's
// text hint opens its box page and its close puts it away; a refused payment shows nothing.
#include <string>
#include <vector>

#include "levels/level7/level7_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct Level7HintDisplay : ::testing::Test, Level7Game {
  void pressHint() {
    g.tap(level->mcGamePlayUI->find("hint_btn"));
    g.wait(300);
  }
  void pay(int hints) {
    g.shell->state().dontshow_hintvar2 = true;  // paid at once, no confirmation
    g.shell->state().NewTotalHintCount = hints;
  }
  int hints() const { return g.shell->state().NewTotalHintCount; }
  static bool listed(const ArrayPtr& list, const Value& v) {
    if (!list) return false;
    for (const Value& e : list->dense)
      if (e.toString() == v.toString()) return true;
    return false;
  }
};

// Panel a15 of main2 with everything before it done but the box of main1.
TEST_F(Level7HintDisplay, AHotspotHintLeavesThePanelForItsRoomAndIsPaidOnce) {
  start(7, "main2", 1,
        {{"puzzle38", Value(1)}, {"puzzle4", Value(1)}, {"puzzle72", Value(1)}, {"puzzle13", Value(2)},
         {"puzzle17", Value(2)}, {"puzzle17a", Value(1)}, {"puzzle14", Value(3)}, {"puzzle18", Value(2)},
         {"puzzle18a", Value(1)}, {"puzzle19", Value(2)}, {"puzzle19a", Value(1)}, {"puzzle10c", Value(1)},
         {"ipuzzle4", Value(2)}, {"puzzle16a", Value(1)}});
  pay(5);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round ? "asked again" : "first ask");
    if (round) {
      level->gameMc->gotoAndStop("main2");
      g.wait(300);
    }
    level->roomsPart().phitfun(15);
    g.wait(300);
    ASSERT_TRUE(shown("panell"));
    ASSERT_EQ(clip("panell")->currentLabel(), "a15");
    pressHint();
    EXPECT_EQ(level->sceneLabel(), "main1");
    EXPECT_FALSE(shown("panell"));
    EXPECT_EQ(clip("panell")->currentFrame(), 1);
    EXPECT_TRUE(shown("BGHintpath_mc"));
    EXPECT_EQ(clip("BGHintpath_mc")->currentFrame(), 40);
    EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1);
    EXPECT_EQ(hints(), 4) << "one hint paid, and only once";
  }
  EXPECT_TRUE(listed(g.shell->state().ZSarrShownHint_Hard, Value("740")));
  EXPECT_TRUE(listed(level->arrShownHint, Value(40)));
  EXPECT_TRUE(listed(level->recordData()->get("arrShownHint").asArray(), Value(40)));
}

// Each mode keeps its own paid-once list.
TEST_F(Level7HintDisplay, AHintPaidInOneModeIsListedForThatModeOnly) {
  for (bool medium : {false, true}) {
    SCOPED_TRACE(medium ? "medium" : "hard");
    start(7, "main1", 1, {{"puzzle38", Value(1)}, {"_Mediummode", Value(medium)}, {"_Hardmode", Value(!medium)}});
    for (ArrayPtr* list : {&g.shell->state().ZSarrShownHint_Hard, &g.shell->state().ZSarrShownHint_Medium})
      if (*list) (*list)->dense.clear();
    pay(5);
    pressHint();
    EXPECT_EQ(hints(), 4);
    EXPECT_EQ(listed(g.shell->state().ZSarrShownHint_Medium, Value("740")), medium);
    EXPECT_EQ(listed(g.shell->state().ZSarrShownHint_Hard, Value("740")), !medium);
    g.wait(1000);  // the paid hint's float on the HUD ends before the shell goes
    g.releaseShell();
  }
}

TEST_F(Level7HintDisplay, ARefusedPaymentShowsNothing) {
  start(7, "main1", 1, {{"puzzle38", Value(1)}});
  g.shell->state().NewTotalHintCount = 0;
  pressHint();
  EXPECT_FALSE(shown("BGHintpath_mc"));
  EXPECT_TRUE(level->arrShownHint->dense.empty());
  EXPECT_EQ(level->sceneLabel(), "main1");
}

TEST_F(Level7HintDisplay, AnItemHintInViewBlinksItsCell) {
  // main1 before the box's window is done: the box (kind 5) in slot 2 blinks.
  start(7, "main1", 1, {{"puzzle38", Value(1)}, {"puzzle70", Value(1)}, {"invFrameHint", bagOf({7, 5})}});
  pay(5);
  g.audio.clearLog();
  pressHint();
  EXPECT_EQ(hints(), 4);
  EXPECT_TRUE(shown("InvenHintpath_mc"));
  EXPECT_EQ(clip("InvenHintpath_mc")->currentFrame(), 8);
  EXPECT_FALSE(shown("InvenHintpath_mc.mcHintVis1"));
  int slot = 0;
  for (int k = 1; k <= 34; ++k)
    if (level->bag().placedAt(k) && level->bag().slotKind(k) == 5) slot = k;
  ASSERT_NE(slot, 0);
  auto cell = level->bag().cellClip(slot);
  ASSERT_TRUE(cell);
  EXPECT_GE(cell->currentFrame(), 2) << "the cell blinks";
  EXPECT_TRUE(playedSound("Mglowsnd1"));
}

// The box (kind 5) held after the places in view: the pointer stands at the bar's far end until
// a scroll brings the box into view, and that scroll's end blinks its cell.
TEST_F(Level7HintDisplay, AnItemHintOutOfViewPointsOnAndFollowsTheScroll) {
  start(7, "main1", 1,
        {{"puzzle38", Value(1)},
         {"puzzle70", Value(1)},
         {"invFrameHint", bagOf({7, 31, 32, 33, 3, 4, 8, 9, 2, 19, 20, 21, 5})}});
  pay(5);
  int slot = 0, places = 0;
  for (int k = 1; k <= 34; ++k)
    if (level->bag().placedAt(k) && level->bag().slotKind(k) == 5) slot = k;
  while (level->stageClip("mcContent.Hhit" + std::to_string(places + 1))) ++places;
  ASSERT_GT(slot, places);
  pressHint();
  EXPECT_EQ(clip("InvenHintpath_mc")->currentFrame(), 7);
  auto after = clip("InvenHintpath_mc.mcHintVis1");
  ASSERT_TRUE(after);
  EXPECT_EQ(level->hintGlow2->parent(), after.get()) << "the glow points past the view";
  level->bag().scrollBag(1);
  g.wait(1500);
  EXPECT_EQ(clip("InvenHintpath_mc")->currentFrame(), 8) << "the scroll's end shows the box in view";
  EXPECT_GE(level->bag().cellClip(slot)->currentFrame(), 2);
  EXPECT_EQ(hints(), 4) << "following the scroll costs nothing more";
}

TEST_F(Level7HintDisplay, AnItemHintWithAHandRunsItToTheTargetInASecond) {
  // Panel a1 waits for the stool (kind 7). Paid, the hand still runs its whole second with
  // input off and the hint button idle.
  start(7, "main1", 1, {{"puzzle38", Value(1)}, {"puzzle6", Value(1)}, {"invFrameHint", bagOf({7})}});
  pay(5);
  level->roomsPart().phitfun(1);
  g.wait(300);
  ASSERT_EQ(clip("panell")->currentLabel(), "a1");
  g.audio.clearLog();
  g.tap(level->mcGamePlayUI->find("hint_btn"));
  g.wait(100);
  EXPECT_EQ(hints(), 4);
  EXPECT_TRUE(shown("InvenHintpath_mc"));
  EXPECT_EQ(clip("InvenHintpath_mc")->currentFrame(), 10);
  EXPECT_TRUE(playedSound("Mglowsnd2"));
  EXPECT_FALSE(level->gameMc->mouseChildren()) << "input is off while the hand runs";
  g.wait(400);
  EXPECT_FALSE(level->gameMc->mouseChildren()) << "the payment's follow-ups leave input off";
  // The hint button asks nothing while the hand runs: the hand ends on time.
  auto button = level->mcGamePlayUI->find("hint_btn");
  Point p = centre(*button, *g.stage);
  g.stage->pointerDown(p.x, p.y);
  g.stage->pointerUp(p.x, p.y);
  g.wait(600);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_FALSE(shown("InvenHintpath_mc.ImcHintVis1"));
  // Paid once: asked again it is free.
  pressHint();
  EXPECT_EQ(hints(), 4);
}

TEST_F(Level7HintDisplay, APuzzleScreensTextHintOpensItsPageAndCloses) {
  start(7, "main4", 1, {{"puzzle38", Value(1)}, {"puzzle27", Value(1)}});
  pay(5);
  level->toScene("zoom52");
  g.wait(500);
  ASSERT_EQ(level->sceneLabel(), "zoom52");
  g.tap(level->puzzle_design->find("hint_btn"));
  g.wait(300);
  EXPECT_EQ(hints(), 4);
  ASSERT_TRUE(shown("mcHintContainer"));
  EXPECT_EQ(clip("mcHintContainer")->currentFrame(), 14);
  EXPECT_TRUE(listed(g.shell->state().ZSarrShownHint_Hard, Value("720068")));
  g.audio.clearLog();
  g.tap(clip("mcHintContainer.but"));
  g.wait(100);
  EXPECT_FALSE(shown("mcHintContainer"));
  EXPECT_EQ(clip("mcHintContainer")->currentFrame(), 1);
  EXPECT_TRUE(playedSound("Mclosebtn"));
}

// The board's solve bar: its Rules page is box frame 6 with the level's rules text, free and
// never listed as paid.
TEST_F(Level7HintDisplay, TheBoardsRulesPageIsFreeAndShowsTheRulesText) {
  start(7, "main5", 1, {{"puzzle38", Value(1)}, {"puzzle30", Value(1)}});
  pay(5);
  level->roomsPart().phitfun(30);
  g.wait(500);
  auto rules = level->solveUI1 ? level->solveUI1->find("n1") : nullptr;
  ASSERT_TRUE(rules);
  g.tap(rules);
  g.wait(300);
  ASSERT_TRUE(shown("mcHintContainer"));
  EXPECT_EQ(clip("mcHintContainer")->currentFrame(), 6);
  auto text = clip("mcHintContainer")->findAs<TextField>("Txtbox1");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), level->levelText("txt51"));
  EXPECT_EQ(hints(), 5);
  EXPECT_TRUE(g.shell->state().ZSarrShownHint_Hard->dense.empty());
}

}  // namespace
}  // namespace quorlin::testing
