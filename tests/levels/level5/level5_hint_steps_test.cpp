// Level 5's hint requests played: the steps a row takes before its hint (the panel closed, the
// stage moved to the room, the room refreshed) happen even when the player declines to pay, and a
// request where the tree has no key or no row holds shows nothing and charges nothing, yet clears
// the last hint's marks.
#include "levels/level5/level5_game.h"

namespace quorlin::testing {
namespace {

struct HintSteps : Level5Played {
  void ask() {
    g.tap(level->mcGamePlayUI->find("hint_btn"));
    g.wait(300);
  }
  bool shown(std::string_view path) const { return at(path) && at(path)->visible(); }
  int hints() const { return g.shell->state().NewTotalHintCount; }
};

// In the garden on the static route with the rope taken and panel a2's first step done, the
// winch is next: the stage moves to the hall and its pointer shows there, free.
TEST_F(HintSteps, TheGardensWinchRowMovesToTheHallAndPointsFree) {
  start("main2", {{"puzzle59", Value(1)}, {"puzzle41", Value(1)}, {"ipuzzle2", Value(2)}, {"puzzle3", Value(1)},
                  {"puzzle5", Value(1)}, {"puzzle40", Value(1)}, {"puzzle2", Value(1)}});
  const int before = hints();
  ask();
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_TRUE(shown("FreeZoomHintpath_mc"));
  EXPECT_EQ(at("FreeZoomHintpath_mc")->currentFrame(), 1);
  EXPECT_EQ(hints(), before);
}

// Panel a1 with the kitchen stool still to move: the panel closes and the stage moves to the
// kitchen before the charge is asked; declined, the player stays there with nothing shown.
TEST_F(HintSteps, ADeclinedChargeLeavesTheStepsBeforeItDone) {
  start("main1", {{"puzzle59", Value(1)}, {"puzzle5", Value(1)}});
  openPanel(1);
  g.shell->state().dontshow_hintvar2 = false;
  const int before = hints();
  ask();
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_FALSE(shown("panell"));
  auto close = g.shell->find("Hmc1.mcHintPuzzleContainer.mcHintPuzzle.btnClose");
  ASSERT_TRUE(close);
  g.tap(close);
  g.wait(500);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_FALSE(shown("BGHintpath_mc"));
  EXPECT_EQ(hints(), before);
}

// Item window iner3 on the dynamic route has no row, and the puzzle-complete screen no key: each request clears the last hint's marks and the message box, shows nothing and
// charges nothing.
TEST_F(HintSteps, NoRowOrNoKeyShowsNothingButClearsTheLastHint) {
  start("main3", {{"puzzle59", Value(1)}, {"dynamicgame", Value(true)}, {"puzzle55", Value(1)},
                  {"invFrameHint", Value(std::make_shared<Array>(std::initializer_list<Value>{Value(39), Value(13)}))}});
  level->windows().openItemWindow(2, 13);
  g.wait(1000);
  ASSERT_EQ(at("panell")->currentLabel(), "iner3");
  level->hints().DummyNo = 1;
  level->hintDisplay().DummyHandVis();  // the last hint's pointer
  ASSERT_TRUE(shown("FreeZoomHintpath_mc"));
  const int before = hints();
  level->texts().MFuntxt(4);
  ASSERT_TRUE(shown("Mtxt"));
  ask();
  for (const char* mark : {"BGHintpath_mc", "InvenHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc", "mcHintContainer", "Mtxt"})
    EXPECT_FALSE(shown(mark)) << mark;
  EXPECT_EQ(hints(), before);
  tap("panell.closeBtn", 1000);
  level->toScene("zoom58");
  g.wait(300);
  level->hintDisplay().DummyHandVis();
  ASSERT_TRUE(shown("FreeZoomHintpath_mc"));
  level->hints().HintCountFun1();
  EXPECT_FALSE(shown("FreeZoomHintpath_mc"));
  EXPECT_EQ(hints(), before);
}

// The search with its five finds made and its candle not yet lit: its own hint button shows the
// search's hand, free, with input off; 600 ms later the hand is gone, stopped at its frame 20,
// and input is back.
TEST_F(HintSteps, TheSearchsHandShowsForSixHundredMillisecondsWithInputOff) {
  start("zoom5", {{"puzzle61", Value(1)}, {"puzzle63", Value(1)}, {"puzzle64", Value(1)}, {"puzzle65", Value(1)},
                  {"puzzle66", Value(1)}});
  const int before = hints();
  g.tap(at("zm5.fhint"));
  g.wait(50);
  auto hand = at("zm5.hand");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->visible());
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(500);
  EXPECT_TRUE(hand->visible());
  g.wait(100);
  EXPECT_FALSE(hand->visible());
  EXPECT_EQ(hand->currentFrame(), 20);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_EQ(hints(), before);
}

// Panel a16 in hard mode with the search's reward collected and the drawer shut: the hint shows
// the panel's own hand, free, and it stays; the drawer out, the hint is the drawer's, paid.
TEST_F(HintSteps, PanelA16ShowsItsHandWhileTheDrawerIsShutAndTheDrawersHintOnceOut) {
  start("main4", {{"puzzle56", Value(1)}, {"HidPuzvar", Value(2)}});
  g.shell->state().dontshow_hintvar2 = true;
  openPanel(16);
  const int before = hints();
  ask();
  EXPECT_TRUE(shown("panell.n16.handmc"));
  EXPECT_EQ(hints(), before);
  g.wait(3000);
  EXPECT_TRUE(shown("panell.n16.handmc"));
  g.tap(level->mcGamePlayUI->find("bag"));
  g.wait(2200);
  ASSERT_FALSE(level->drawer().drawerClosed());
  ask();
  EXPECT_TRUE(shown("InvenHintpath_mc"));
  EXPECT_EQ(at("InvenHintpath_mc")->currentFrame(), 51);
  EXPECT_EQ(hints(), before - 1);
}

// A window's row that closes it first (window iner1, the frying pan still in the kitchen): the
// window goes, the stage moves to the kitchen and the pan's hotspot glows; the item that opened
// the window is in the bag again.
TEST_F(HintSteps, AWindowsClosingRowLeavesTheItemThatOpenedItInTheBag) {
  start("main1", {{"puzzle5", Value(1)}, {"puzzle59", Value(1)},
                  {"invFrameHint", Value(std::make_shared<Array>(std::initializer_list<Value>{Value(39), Value(3)}))}});
  g.shell->state().dontshow_hintvar2 = true;
  level->windows().openItemWindow(2, 3);
  g.wait(1000);
  ASSERT_EQ(at("panell")->currentLabel(), "iner1");
  ask();
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_FALSE(shown("panell"));
  EXPECT_TRUE(shown("BGHintpath_mc"));
  EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), 38);
  ASSERT_TRUE(level->bag().itemClip(2));
  EXPECT_TRUE(level->bag().itemClip(2)->visible());
  EXPECT_EQ(level->bag().itemClip(2)->currentFrame(), 3);
}

// Panel a2 on the static route with the rope and its first step done and the winch untouched:
// the panel closes, the hall is refreshed (the hint label back to full) and the winch's pointer
// shows, free.
TEST_F(HintSteps, PanelA2ClosesOntoTheRefreshedHallAndPointsAtTheWinch) {
  start("main1", {{"puzzle59", Value(1)}, {"puzzle40", Value(1)}, {"puzzle2", Value(1)}});
  openPanel(2);
  ASSERT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  const int before = hints();
  ask();
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_FALSE(shown("panell"));
  EXPECT_TRUE(shown("FreeZoomHintpath_mc"));
  EXPECT_EQ(at("FreeZoomHintpath_mc")->currentFrame(), 1);
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1);
  EXPECT_EQ(hints(), before);
}

}  // namespace
}  // namespace quorlin::testing
