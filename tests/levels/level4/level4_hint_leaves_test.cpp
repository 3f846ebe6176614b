// Level 4's hint leaves as a player meets them: a hint for another room closes the panel and
// enters that room before its charge is asked, so a refusal leaves the player there; pointers and
// back hints are free; a code lock already open gives nothing and clears the last hint's marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level4_game.h"

namespace quorlin::testing {
namespace {

struct Level4HintLeaves : Level4Game {
  void askHint(bool ask) {
    g.shell->state().dontshow_hintvar2 = !ask;
    g.tap(level->mcGamePlayUI->find("hint_btn"));
    g.wait(600);
  }
  bool asking() const {
    auto box = g.shell->find("Hmc1.mcHintPuzzleContainer");
    return box && box->visible();
  }
  bool shows(std::string_view layer) const { return at(layer)->visible(); }
  // Whether the paid-once list of the mode holds the charge key.
  bool paid(bool medium, int key) const {
    const ArrayPtr& list = medium ? g.shell->state().ZSarrShownHint_Medium : g.shell->state().ZSarrShownHint_Hard;
    return std::any_of(list->dense.begin(), list->dense.end(), [&](const Value& v) { return v.toInt() == key; });
  }
};

// Room 6 and the workshop's first finds done, the workshop's second part still to find.
const RecordKeys kSecondPartToFind = {
    {"puzzle35a", Value(1)}, {"puzzle36", Value(1)}, {"puzzle33", Value(1)}, {"ipuzzle6", Value(1)},
    {"puzzle35", Value(3)},  {"puzzle34", Value(2)}, {"puzzle37", Value(1)}, {"puzzle38", Value(3)},
    {"puzzle39", Value(1)},  {"ipuzzle7", Value(4)}, {"ipuzzle7d", Value(1)}, {"puzzle31", Value(2)},
    {"puzzle27", Value(1)},  {"puzzle28", Value(2)}, {"puzzle29", Value(1)}, {"puzzle44a", Value(1)}};

TEST_F(Level4HintLeaves, AHintForAnotherRoomEntersItBeforeItsChargeAndARefusalStaysThere) {
  start("main4", kSecondPartToFind);
  openPanel(24);
  const int hints = g.shell->state().NewTotalHintCount;
  askHint(true);
  EXPECT_TRUE(asking());
  EXPECT_EQ(level->gameMc->currentLabel(), "main5");
  EXPECT_FALSE(at("panell")->visible());
  g.tap(g.shell->find("Hmc1.mcHintPuzzleContainer.mcHintPuzzle.btnClose"));
  g.wait(300);
  EXPECT_EQ(level->gameMc->currentLabel(), "main5");
  EXPECT_FALSE(shows("BGHintpath_mc"));
  EXPECT_EQ(g.shell->state().NewTotalHintCount, hints);
  // Asked again in the room, the same hint: paid, it glows on the second part's hotspot.
  askHint(false);
  EXPECT_TRUE(shows("BGHintpath_mc"));
  EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), 53);
  EXPECT_EQ(g.shell->state().NewTotalHintCount, hints - 1);
}

TEST_F(Level4HintLeaves, PointersAndBackHintsAreFreeAndAnOpenLockGivesNothing) {
  struct Case {
    const char* room;
    int panel;
    RecordKeys keys;
    const char* layer;  // "" for no mark at all
    int frame;
  };
  const RecordKeys hallDone = {{"puzzle60", Value(1)}, {"ipuzzle1", Value(2)}, {"ipuzzle2", Value(2)},
                               {"puzzle1", Value(2)},  {"puzzle2", Value(2)},  {"puzzle4", Value(1)},
                               {"puzzle3", Value(2)},  {"puzzle5", Value(1)}};
  const Case cases[] = {
      {"main1", 4, {}, "FreeZoomHintpath_mc", 3},
      {"main1", 4, {{"puzzle4", Value(1)}}, "DownHintpath_mc", 0},
      {"main1", 5, hallDone, "", 0},
  };
  for (const Case& c : cases) {
    start(c.room, c.keys);
    openPanel(c.panel);
    const int hints = g.shell->state().NewTotalHintCount;
    askHint(true);
    SCOPED_TRACE(std::string("panel a") + std::to_string(c.panel) + " " + c.layer);
    EXPECT_FALSE(asking());
    EXPECT_EQ(g.shell->state().NewTotalHintCount, hints);
    for (const char* layer : {"FreeZoomHintpath_mc", "DownHintpath_mc", "BGHintpath_mc", "InvenHintpath_mc", "mcHintContainer"})
      EXPECT_EQ(shows(layer), std::string(layer) == c.layer) << layer;
    if (c.frame) {
      EXPECT_EQ(at(c.layer)->currentFrame(), c.frame);
    }
    EXPECT_EQ(at("panell")->currentLabel(), "a" + std::to_string(c.panel));
    g.releaseShell();
  }
}

// The stone room's handle asked for from the workshop's panels: paid, the panel closes and the
// stone room shows the basket's glow, charged under the hotspot's number.
TEST_F(Level4HintLeaves, TheBasketsHintFromTheWorkshopTakesThePlayerToTheStoneRoom) {
  RecordKeys library = kSecondPartToFind;
  library.erase(std::remove_if(library.begin(), library.end(),
                               [](const auto& k) {
                                 const std::string name = k.first;
                                 return name == "puzzle27" || name == "puzzle28" || name == "puzzle29" || name == "puzzle44a";
                               }),
                library.end());
  const std::pair<int, RecordKeys> panels[] = {{28, {}}, {29, {{"puzzle29", Value(1)}}}, {31, library}};
  for (const auto& [panel, keys] : panels) {
    SCOPED_TRACE("panel a" + std::to_string(panel));
    start("main5", keys);
    openPanel(panel);
    askHint(false);
    EXPECT_EQ(level->gameMc->currentLabel(), "main4");
    EXPECT_FALSE(at("panell")->visible());
    EXPECT_TRUE(shows("BGHintpath_mc"));
    EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), 27);
    EXPECT_TRUE(paid(false, 427));
    g.wait(1500);  // the paid count's float ends before its shell goes
    g.releaseShell();
  }
}

// The panels' puzzle text hints share one charge per mode: paid in hard mode in the hall's lock,
// the workshop's socket hint is still charged in medium mode, and then free there.
TEST_F(Level4HintLeaves, APanelPuzzleTextHintPaidInHardModeIsStillChargedInMedium) {
  start("main1", {{"puzzle60", Value(1)}, {"ipuzzle1", Value(2)}, {"ipuzzle2", Value(2)}, {"puzzle1", Value(2)},
                  {"puzzle2", Value(2)}, {"puzzle4", Value(1)}, {"puzzle3", Value(2)}});
  openPanel(5);
  const int before = g.shell->state().NewTotalHintCount;
  askHint(false);
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 1);
  EXPECT_EQ(g.shell->state().NewTotalHintCount, before - 1);
  EXPECT_TRUE(paid(false, 4801));
  g.wait(1500);
  g.releaseShell();
  start("main5", {{"puzzle30", Value(2)}}, true);
  openPanel(30);
  const int medium = g.shell->state().NewTotalHintCount;
  for (int ask = 0; ask < 2; ++ask) {
    askHint(false);
    EXPECT_TRUE(shows("mcHintContainer"));
    EXPECT_EQ(at("mcHintContainer")->currentFrame(), 7);
    EXPECT_EQ(g.shell->state().NewTotalHintCount, medium - 1) << "ask " << ask;
  }
  EXPECT_TRUE(paid(true, 4801));
}

// A request first clears what the last one left: the message of a tapped cover goes, and the hand
// of an item hint shows its drag path to the fireplace.
TEST_F(Level4HintLeaves, ARequestHidesTheMessageBoxAndShowsTheItemsDragPath) {
  start("main6", {{"puzzle34", Value(2)}, {"invFrameHint", bag({30})}});
  openPanel(37);
  g.wait(600);
  tap("panell.n37.mc37.hit");
  ASSERT_TRUE(shows("Mtxt"));
  askHint(false);
  EXPECT_FALSE(shows("Mtxt"));
  EXPECT_TRUE(shows("InvenHintpath_mc"));
  EXPECT_EQ(at("InvenHintpath_mc")->currentFrame(), 33);
  EXPECT_TRUE(paid(false, 4130));
  g.wait(1500);
}

}  // namespace
}  // namespace quorlin::testing
