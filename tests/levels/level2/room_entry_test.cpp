// Level 2's room entries and panels: the story a room opens on entry (the last opener that applies
// wins the box), task 2 raised once on the cellar's entry, a panel opened from its hotspot and
// closed back into the room that owns it, and an item window closed without a refresh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level2/level2_game.h"

#include "level_engine/rooms_and_panels.h"

namespace quorlin::testing {
namespace {

struct Opener {
  const char* name;
  const char* room;
  std::vector<std::pair<const char*, Value>> keys;
  int page;  // the story box's page, 0 when the box stays hidden
};
void PrintTo(const Opener& o, std::ostream* os) { *os << o.name; }

// The fixture's record has the intro seen (`puzzle38`), the first chunk, chunks 7, 11 and 12 closed
// (`panel1`, `panel7`, `panell1`, `panell2`) and the task list shown once (`task1`).
const Opener kOpeners[] = {
    {"lodge_first_chunk", "main1", {{"panel1", Value(0)}}, 1},
    {"lodge_chunk12", "main1", {{"panell2", Value(0)}, {"ipuzzle3", Value(4)}}, 29},
    {"lodge_chunk12_one_short", "main1", {{"panell2", Value(0)}, {"ipuzzle3", Value(3)}}, 0},
    {"lodge_first_and_chunk12_last_wins", "main1", {{"panel1", Value(0)}, {"panell2", Value(0)}, {"ipuzzle3", Value(4)}}, 29},
    {"workshop_chunk12", "main2", {{"panell2", Value(0)}, {"ipuzzle3", Value(4)}}, 29},
    {"workshop_nothing", "main2", {{"panell2", Value(0)}, {"ipuzzle3", Value(3)}}, 0},
    {"hall_chunk11", "main3", {{"puzzle8", Value(2)}, {"panell1", Value(0)}}, 26},
    {"hall_chunk11_needs_the_lock", "main3", {{"puzzle8", Value(1)}, {"panell1", Value(0)}}, 0},
    {"hall_chunk7", "main3", {{"panel7", Value(0)}, {"puzzle29a", Value(2)}}, 20},
    {"hall_chunk7_one_short", "main3", {{"panel7", Value(0)}, {"puzzle29a", Value(1)}}, 0},
    {"hall_chunk11_then_chunk7_last_wins", "main3",
     {{"puzzle8", Value(2)}, {"panell1", Value(0)}, {"panel7", Value(0)}, {"puzzle29a", Value(2)}}, 20},
    {"hall_chunk12", "main3", {{"panell2", Value(0)}, {"ipuzzle3", Value(4)}}, 29},
    {"cellar_no_story", "main4", {{"panell2", Value(0)}, {"ipuzzle3", Value(4)}}, 0},
};

struct RoomOpeners : Level2Game, ::testing::WithParamInterface<Opener> {};

TEST_P(RoomOpeners, TheRoomsEntryOpensTheStoryPageOfItsLastApplyingOpener) {
  const Opener& o = GetParam();
  start(o.room, o.keys);
  ASSERT_EQ(level->sceneLabel(), o.room);
  auto box = at("stxt");
  ASSERT_TRUE(box);
  EXPECT_EQ(box->visible(), o.page != 0);
  if (o.page) {
    EXPECT_EQ(box->currentFrame(), o.page);
    EXPECT_FALSE(shown("panell")) << "the overlay is hidden under the story";
  }
}

INSTANTIATE_TEST_SUITE_P(Level2, RoomOpeners, ::testing::ValuesIn(kOpeners),
                         [](const auto& info) { return std::string(info.param.name); });

// Both stories of the hall apply: the box shows chunk 7; chunk 11, still unread, opens on the next
// entry of the hall once chunk 7 is closed.
TEST_F(RoomOpeners, TheEarlierChunkOfTheHallOpensAtTheNextEntry) {
  start("main3", {{"puzzle8", Value(2)}, {"panell1", Value(0)}, {"panel7", Value(0)}, {"puzzle29a", Value(2)}});
  ASSERT_EQ(at("stxt")->currentFrame(), 20);
  tap("stxt.skipbtn", 500);
  EXPECT_EQ(level->bbj->get("panel7").toInt(), 1);
  level->gameMc->gotoAndStop("main2");
  g.wait(100);
  level->gameMc->gotoAndStop("main3");
  g.wait(100);
  ASSERT_TRUE(shown("stxt"));
  EXPECT_EQ(at("stxt")->currentFrame(), 26);
}

TEST_F(RoomOpeners, TheCellarRaisesTaskTwoOnceAfterTheCutscene) {
  start("main4", {{"puzzle37", Value(1)}, {"tasvar1", Value(2)}});
  EXPECT_EQ(level->bbj->get("tasvar2").toInt(), 1);
  ASSERT_TRUE(shown("taskcompl"));
  EXPECT_EQ(at("taskcompl.txt")->currentFrame(), 4) << "the completed page";
  // Acknowledged, the cellar's next entry raises nothing.
  g.wait(6000);
  ASSERT_EQ(level->bbj->get("tasvar2").toInt(), 2);
  level->gameMc->gotoAndStop("main3");
  g.wait(100);
  level->gameMc->gotoAndStop("main4");
  g.wait(100);
  EXPECT_EQ(level->bbj->get("tasvar2").toInt(), 2);
  EXPECT_FALSE(shown("taskcompl"));
}

// A panel opens from its hotspot over its room with the hint button dimmed, and its close button
// brings the room back refreshed, whichever room's panel it is: a clip the refresh shows or hides
// both ways, set wrong behind the panel, stands as its counters give it again.
TEST_F(RoomOpeners, APanelClosesIntoTheRoomThatOwnsItRefreshed) {
  struct Case {
    const char* room;
    int panel;
    const char* probe;  // a clip of the room the refresh sets both ways
    bool probeShown;
  };
  const Case cases[] = {{"main1", 1, "main2", false}, {"main1", 3, "main2", false}, {"main2", 4, "main3", false},
                        {"main2", 5, "main3", false}, {"main2", 8, "main3", false}, {"main3", 9, "zoom2", false},
                        {"main3", 12, "mov11", false}, {"main4", 13, "zoom5", true}, {"main4", 17, "cane", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.panel));
    // The workshop's first story told, so that nothing covers its hotspots.
    start(c.room, {{"panel5", Value(1)}, {"puzzle8a", Value(1)}});
    tap("mov" + std::to_string(c.panel), 500);
    ASSERT_TRUE(shown("panell"));
    EXPECT_EQ(at("panell")->currentFrame(), c.panel);
    EXPECT_TRUE(shown("panell.but"));
    EXPECT_FALSE(shown("panell.setx"));
    EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
    at(c.probe)->setVisible(!c.probeShown);
    g.tap(at("panell.but"));
    EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1);
    g.wait(500);
    EXPECT_EQ(level->sceneLabel(), c.room);
    EXPECT_FALSE(shown("panell"));
    EXPECT_EQ(at("panell")->currentFrame(), 1);
    EXPECT_EQ(shown(c.probe), c.probeShown) << "refreshed";
    g.releaseShell();
  }
}

// An item window closed by the overlay's own close (as its done rule closes it) leaves the room
// unrefreshed; its close button `closeBtn` refreshes the room.
TEST_F(RoomOpeners, AnItemWindowClosesWithoutARefresh) {
  start("main1", {{"invFrameHint", bag({1})}});
  g.tap(at("mcContent.mcContainer.i1"));
  g.wait(500);
  ASSERT_TRUE(shown("panell"));
  ASSERT_GT(at("panell")->currentFrame(), 17);
  at("main2")->setVisible(true);  // the refresh would hide the exit while the rope is untaken
  level->roomsPart().closezoom();
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(at("panell")->currentFrame(), 1);
  EXPECT_TRUE(shown("main2")) << "no refresh";
  g.tap(at("mcContent.mcContainer.i1"));
  g.wait(500);
  ASSERT_TRUE(shown("panell"));
  tap("panell.closeBtn", 500);
  EXPECT_FALSE(shown("panell"));
  EXPECT_FALSE(shown("main2")) << "refreshed";
}

// Each tick of the play clock dims the hint button outside the three loud rooms, and in every room
// while a panel is open.
TEST_F(RoomOpeners, TheClockDimsTheHintButtonOutsideTheLoudRoomsAndUnderAPanel) {
  const std::pair<const char*, double> rooms[] = {{"main1", 1}, {"main2", 1}, {"main3", 1}, {"main4", 0.5}, {"main5", 0.5}};
  for (auto [room, alpha] : rooms) {
    SCOPED_TRACE(room);
    start(room, {{"panel5", Value(1)}, {"puzzle8a", Value(1)}});
    g.wait(1100);
    EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), alpha);
    g.releaseShell();
  }
  start("main2", {{"panel5", Value(1)}, {"puzzle8a", Value(1)}});
  tap("mov5", 1100);
  ASSERT_TRUE(shown("panell"));
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
}

}  // namespace
}  // namespace quorlin::testing
