// Level 2's hint requests as a player makes them: a leaf that moves the view first moves it before
// the charge and keeps it when the player declines, the search's own hint button is charged like
// the HUD's, a search with everything found and the loft give nothing to pay for, and in medium
// mode one payment covers the sled's and the fireplace's item hint.
#include <gtest/gtest.h>

#include "levels/level2/level2_game.h"
#include "level_engine/rooms_and_panels.h"

namespace quorlin::testing {
namespace {

struct Level2HintRequests : Level2Game {
  ShellState& shell() { return g.shell->state(); }
  void hint() {
    g.tap(level->mcGamePlayUI->find("hint_btn"));
    g.wait(100);
  }
  DisplayObjectPtr spendPanel() const { return g.shell->find("Hmc1.mcHintPuzzleContainer.mcHintPuzzle"); }
  bool asked() const {
    auto p = spendPanel();
    if (!p) return false;
    for (const DisplayObject* o = p.get(); o; o = o->parent())
      if (!o->visible()) return false;
    return true;
  }
};

// Rows 1 to 9 of the chest panel passed, the stand's bow not yet placed.
RecordKeys chestDone() {
  RecordKeys keys = Level2Game::everyStoryRead();
  for (auto [k, v] : {std::pair{"puzzle1", 2}, {"ipuzzle1", 2}, {"ipuzzle1a", 1}, {"puzzle4", 1}, {"puzzle5", 1},
                      {"puzzle6", 1}, {"puzzle7", 1}, {"puzzle8", 2}, {"puzzle9", 1}, {"ipuzzle2", 2},
                      {"puzzle8a", 1}, {"tasvar1", 2}})
    keys.emplace_back(k, Value(v));
  keys.emplace_back("invFrameHint", bagOf({8}));
  return keys;
}

TEST_F(Level2HintRequests, AnItemForTheHallClosesThePanelFirstAndTheMoveStandsWhenDeclined) {
  start("main1", chestDone());
  level->roomsPart().phitfun(1);
  g.wait(500);
  ASSERT_TRUE(shown("panell"));
  ASSERT_EQ(at("panell")->currentLabel(), "a1");
  const int hints = shell().NewTotalHintCount;
  hint();
  EXPECT_FALSE(shown("panell")) << "the panel closed before the charge";
  EXPECT_EQ(level->sceneLabel(), "main1");
  ASSERT_TRUE(asked()) << "the hint is charged";
  g.tap(g.shell->find("Hmc1.mcHintPuzzleContainer.mcHintPuzzle.btnClose"));
  g.wait(300);
  EXPECT_FALSE(asked());
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_FALSE(shown("InvenHintpath_mc")) << "nothing drawn";
  EXPECT_EQ(shell().NewTotalHintCount, hints);
}

// A hotspot of the workshop asked in the lodge's chest panel glows there: the panel closes and
// the workshop shows with its hotspot marked.
TEST_F(Level2HintRequests, AHotspotOfAnotherRoomIsShownInItsRoom) {
  RecordKeys keys = everyStoryRead();
  for (auto [k, v] : {std::pair{"puzzle1", 1}, {"ipuzzle1a", 1}, {"tasvar1", 2}, {"puzzle8a", 1}})
    keys.emplace_back(k, Value(v));
  start("main1", keys);
  shell().dontshow_hintvar2 = true;
  level->roomsPart().phitfun(1);
  g.wait(500);
  ASSERT_EQ(at("panell")->currentLabel(), "a1");
  hint();
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(level->sceneLabel(), "main2");
  ASSERT_TRUE(shown("BGHintpath_mc"));
  EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), 4);
  g.wait(1500);
}

TEST_F(Level2HintRequests, TheSearchsHintButtonIsChargedAndFallsSilentOnceAllIsFound) {
  start("zoom3", {{"tasvar1", Value(2)}, {"puzzle61", Value(1)}});
  ASSERT_EQ(level->sceneLabel(), "zoom3");
  shell().dontshow_hintvar2 = true;
  const int hints = shell().NewTotalHintCount;
  tap("zm3.fhint", 300);
  EXPECT_EQ(shell().NewTotalHintCount, hints - 1);
  ASSERT_TRUE(shown("BGHintpath_mc"));
  EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), 42);
  g.wait(1500);  // the price's float ends with the shell that runs it
  g.releaseShell();
  start("zoom3", {{"tasvar1", Value(2)}, {"puzzle61", Value(1)}, {"puzzle62", Value(1)}, {"puzzle63", Value(1)},
                  {"puzzle64", Value(1)}, {"puzzle65", Value(1)}});
  shell().dontshow_hintvar2 = true;
  const int before = shell().NewTotalHintCount;
  if (shown("zm3.fhint")) tap("zm3.fhint", 300);
  EXPECT_EQ(shell().NewTotalHintCount, before);
  EXPECT_FALSE(shown("BGHintpath_mc"));
  EXPECT_FALSE(asked());
}

// A request first clears what the last one left: the message box and the earlier hint's mark.
TEST_F(Level2HintRequests, ARequestHidesTheMessageAndTheEarlierMark) {
  start("main5", {{"tasvar1", Value(2)}});
  tap("bag", 100);  // the room's bag: its message
  ASSERT_TRUE(shown("Mtxt"));
  at("BGHintpath_mc")->setVisible(true);
  hint();
  EXPECT_FALSE(shown("Mtxt"));
  EXPECT_FALSE(shown("BGHintpath_mc"));
  EXPECT_TRUE(shown("FreeZoomHintpath_mc"));
}

TEST_F(Level2HintRequests, TheLoftPointsAtItsBoardForFree) {
  start("main5", {{"tasvar1", Value(2)}});
  const int hints = shell().NewTotalHintCount;
  for (int k = 0; k < 2; ++k) {
    hint();
    EXPECT_FALSE(asked());
    ASSERT_TRUE(shown("FreeZoomHintpath_mc"));
    EXPECT_EQ(at("FreeZoomHintpath_mc")->currentFrame(), 14);
    g.wait(1000);
  }
  EXPECT_EQ(shell().NewTotalHintCount, hints);
}

// The sled's item hint paid, then the fireplace's asked: in medium mode one charge key covers
// both, in hard mode the fireplace's has its own.
TEST_F(Level2HintRequests, OnlyInMediumModeTheSledsPaymentCoversTheFireplace) {
  for (bool medium : {true, false}) {
    SCOPED_TRACE(medium ? "medium" : "hard");
    // The sled at its last step and the fireplace's step waiting, every earlier row of both done.
    RecordKeys keys = everyStoryRead();
    for (auto [k, v] : {std::pair{"puzzle1", 4}, {"ipuzzle1", 2}, {"ipuzzle1a", 1}, {"puzzle2", 2}, {"HidPuzvar", 2},
                        {"puzzle4", 1}, {"puzzle5", 1}, {"puzzle6", 1}, {"puzzle7", 1}, {"puzzle8", 2}, {"puzzle9", 1},
                        {"ipuzzle2", 2}, {"puzzle1a", 1}, {"puzzle29a", 1}, {"puzzle10", 1}, {"puzzle8a", 1},
                        {"tasvar1", 2}})
      keys.emplace_back(k, Value(v));
    keys.emplace_back("invFrameHint", bagOf({3, 26}));
    start("main1", keys, medium);
    shell().dontshow_hintvar2 = true;
    const int hints = shell().NewTotalHintCount;
    level->roomsPart().phitfun(2);
    g.wait(500);
    ASSERT_EQ(at("panell")->currentLabel(), "a2");
    hint();
    g.wait(1500);
    EXPECT_EQ(shell().NewTotalHintCount, hints - 1);
    tap("panell.but", 300);
    level->roomsPart().phitfun(3);
    g.wait(500);
    ASSERT_EQ(at("panell")->currentLabel(), "a3");
    hint();
    EXPECT_TRUE(shown("InvenHintpath_mc"));
    EXPECT_EQ(shell().NewTotalHintCount, hints - (medium ? 1 : 2));
    g.wait(1500);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
