// Level 4's room pictures: each room shows the state of its panels. A game saved with a panel
// at each counter value at, below and above a picture's threshold shows the picture at its
// stage (or frame), and what it holds shown until taken; panels played half done and closed
// leave their picture at the stage they reached.
#include <gtest/gtest.h>

#include <string>

#include "levels/level4/level4_game.h"

namespace quorlin::testing {
namespace {

struct PictureCase;

struct Level4RoomPictures : Level4Game {
  void closePanel() { tap("panell.but", 800); }
  void look(const PictureCase& c);
};

// What a picture shows: its label (or, for a picture of two frames, its frame), or whether it
// shows at all.
struct PictureLook {
  const char* label = nullptr;
  int frame = 0;
  int shown = -1;  // 1 shown, 0 hidden, -1 not looked at
};
PictureLook atLabel(const char* l) { return {l}; }
PictureLook atFrame(int f) { return {nullptr, f}; }
PictureLook shownIs(bool s) { return {nullptr, 0, s ? 1 : 0}; }

struct PictureCase {
  const char* room;
  std::initializer_list<std::pair<const char*, Value>> keys;
  const char* path;
  PictureLook look;
  bool medium = false;
};

// The room of `c` entered with its keys, and its picture looked at.
void Level4RoomPictures::look(const PictureCase& c) {
  std::string what = std::string(c.room) + (c.medium ? " medium" : "") + " " + c.path;
  for (const auto& [k, v] : c.keys) what += " " + std::string(k) + "=" + v.toString();
  SCOPED_TRACE(what);
  start(c.room, c.keys, c.medium);
  g.wait(1000);
  ASSERT_EQ(level->sceneLabel(), c.room);
  MovieClipPtr clip = at(c.path);
  ASSERT_TRUE(clip);
  if (c.look.label) {
    EXPECT_EQ(clip->currentLabel(), c.look.label);
  }
  if (c.look.frame) {
    EXPECT_EQ(clip->currentFrame(), c.look.frame);
  }
  if (c.look.shown >= 0) {
    EXPECT_EQ(clip->visible(), c.look.shown == 1);
  }
  // A picture stands still where the room left it.
  if (c.look.label || c.look.frame) {
    const int standing = clip->currentFrame();
    g.wait(500);
    EXPECT_EQ(clip->currentFrame(), standing);
  }
  g.releaseShell();
}

TEST_F(Level4RoomPictures, EachPictureStandsAtTheStageItsPanelsCounterReached) {
  const Value v0(0), v1(1), v2(2), v3(3), v4(4);
  const PictureCase cases[] = {
      // The hall: the cabinet and the chest open at 1 and their item goes at 2; the mechanism
      // takes its crank at 1; the shelf is empty at 1.
      {"main1", {{"puzzle1", v0}}, "mc1", atLabel("a1")},
      {"main1", {{"puzzle1", v1}}, "mc1", atLabel("a2")},
      {"main1", {{"puzzle1", v1}}, "mc1.obj4", shownIs(true)},
      {"main1", {{"puzzle1", v2}}, "mc1", atLabel("a2")},
      {"main1", {{"puzzle1", v2}}, "mc1.obj4", shownIs(false)},
      {"main1", {{"puzzle2", v0}}, "mc2", atLabel("a1")},
      {"main1", {{"puzzle2", v1}}, "mc2", atLabel("a2")},
      {"main1", {{"puzzle2", v1}}, "mc2.obj6", shownIs(true)},
      {"main1", {{"puzzle2", v2}}, "mc2.obj6", shownIs(false)},
      {"main1", {{"puzzle3", v0}}, "mc3", atLabel("a1")},
      {"main1", {{"puzzle3", v1}}, "mc3", atLabel("a2")},
      {"main1", {{"puzzle3", v2}}, "mc3", atLabel("a2")},
      {"main1", {{"puzzle4", v0}}, "mc4", atFrame(1)},
      {"main1", {{"puzzle4", v1}}, "mc4", atFrame(2)},
      // Medium mode counts the shelf's gear as taken.
      {"main1", {}, "mc4", atFrame(2), true},
      // The study: the lamp board and the picture tiles open at 1, stand done at 3 (their item
      // out) and lose the item at 4.
      {"main2", {{"puzzle6", v1}, {"puzzle7", v0}}, "mc7", atLabel("a1")},
      {"main2", {{"puzzle6", v1}, {"puzzle7", v1}}, "mc7", atLabel("a2")},
      {"main2", {{"puzzle6", v1}, {"puzzle7", v2}}, "mc7", atLabel("a2")},
      {"main2", {{"puzzle6", v1}, {"puzzle7", v3}}, "mc7", atLabel("a4")},
      {"main2", {{"puzzle6", v1}, {"puzzle7", v3}}, "mc7.obj7", shownIs(true)},
      {"main2", {{"puzzle6", v1}, {"puzzle7", v4}}, "mc7", atLabel("a4")},
      {"main2", {{"puzzle6", v1}, {"puzzle7", v4}}, "mc7.obj7", shownIs(false)},
      {"main2", {{"puzzle8", v0}}, "mc8", atLabel("a1")},
      {"main2", {{"puzzle8", v1}}, "mc8", atLabel("a2")},
      {"main2", {{"puzzle8", v2}}, "mc8", atLabel("a2")},
      {"main2", {{"puzzle8", v3}}, "mc8", atLabel("a4")},
      {"main2", {{"puzzle8", v3}}, "mc8.obj8", shownIs(true)},
      {"main2", {{"puzzle8", v4}, {"puzzle8d", v1}}, "mc8.obj8", shownIs(false)},
      // The cellar.
      {"main3", {{"puzzle16", v0}}, "obj12", shownIs(true)},
      {"main3", {{"puzzle16", v1}}, "obj12", shownIs(false)},
      {"main3", {{"puzzle17", v0}}, "mc17", atFrame(1)},
      {"main3", {{"puzzle17", v1}}, "mc17", atFrame(2)},
      {"main3", {{"puzzle18", v1}}, "mc18", atLabel("a1")},
      {"main3", {{"puzzle18", v2}}, "mc18", atLabel("a3")},
      {"main3", {{"puzzle18", v3}}, "mc18", atLabel("a3")},
      {"main3", {{"puzzle19", v0}}, "mc19", atLabel("a1")},
      {"main3", {{"puzzle19", v1}}, "mc19", atLabel("a2")},
      {"main3", {{"puzzle19", v1}}, "mc19.obj13", shownIs(true)},
      {"main3", {{"puzzle19", v2}}, "mc19.obj13", shownIs(false)},
      {"main3", {{"puzzle20", v0}}, "mc20", atLabel("a1")},
      {"main3", {{"puzzle20", v1}}, "mc20", atLabel("a2")},
      {"main3", {{"puzzle20", v2}}, "mc20", atLabel("a3")},
      {"main3", {{"puzzle20", v2}, {"puzzle40", v2}}, "mc20", atLabel("a3")},
      // On the yes route the pot and the well count as done from the first entry.
      {"main3", {{"dynamicgame", Value(true)}}, "obj12", shownIs(false)},
      {"main3", {{"dynamicgame", Value(true)}}, "mc19", atLabel("a2")},
      {"main3", {{"dynamicgame", Value(true)}}, "mc19.obj13", shownIs(false)},
      // The stone room: the items on the gift shelf and in the basket, and the gate's two halves,
      // open once the hub is solved (2), not when its item is in (1).
      {"main4", {{"puzzle21", v0}}, "obj17", shownIs(true)},
      {"main4", {{"puzzle21", v1}}, "obj17", shownIs(false)},
      {"main4", {{"puzzle27", v0}}, "obj21", shownIs(true)},
      {"main4", {{"puzzle27", v1}}, "obj21", shownIs(false)},
      {"main4", {{"puzzle23", v1}}, "x1", atFrame(1)},
      {"main4", {{"puzzle23", v1}}, "x2", atFrame(1)},
      {"main4", {{"puzzle23", v2}}, "x1", atFrame(2)},
      {"main4", {{"puzzle23", v2}}, "x2", atFrame(2)},
      // The workshop: the prize case opens with the duel won, its card goes at 2.
      {"main5", {{"puzzle28", v0}}, "mc28", atLabel("a1")},
      {"main5", {{"puzzle28", v1}}, "mc28", atLabel("a2")},
      {"main5", {{"puzzle28", v2}}, "mc28", atLabel("a3")},
      {"main5", {{"puzzle29", v0}}, "mc29", atLabel("a1")},
      {"main5", {{"puzzle29", v1}}, "mc29", atLabel("a2")},
      {"main5", {{"puzzle32a", v0}, {"puzzle32", v1}}, "mc32", atLabel("a1")},
      {"main5", {{"puzzle32a", v1}, {"puzzle32", v1}}, "mc32", atLabel("a2")},
      {"main5", {{"puzzle32a", v1}, {"puzzle32", v1}}, "mc32.obj27", shownIs(true)},
      {"main5", {{"puzzle32a", v1}, {"puzzle32", v2}}, "mc32.obj27", shownIs(false)},
      // The library.
      {"main6", {{"puzzle33", v0}}, "obj31", shownIs(true)},
      {"main6", {{"puzzle33", v1}}, "obj31", shownIs(false)},
      {"main6", {{"puzzle34", v0}}, "mc34", atLabel("a1")},
      {"main6", {{"puzzle34", v1}}, "mc34", atLabel("a2")},
      {"main6", {{"puzzle34", v2}}, "mc34", atLabel("a2")},
      {"main6", {{"puzzle35", v1}}, "mc35", atLabel("a1")},
      {"main6", {{"puzzle35", v2}}, "mc35", atLabel("a3")},
      {"main6", {{"puzzle35", v2}}, "mc35.obj32", shownIs(true)},
      {"main6", {{"puzzle35", v3}}, "mc35.obj32", shownIs(false)},
      {"main6", {{"puzzle36", v0}}, "obj33", shownIs(true)},
      {"main6", {{"puzzle36", v1}}, "obj33", shownIs(false)},
      {"main6", {{"puzzle37", v0}}, "mc37", atLabel("a1")},
      {"main6", {{"puzzle37", v1}}, "mc37", atLabel("a2")},
      {"main6", {{"puzzle38", v1}}, "mc38", atLabel("a1")},
      {"main6", {{"puzzle38", v2}}, "mc38", atLabel("a3")},
      {"main6", {{"puzzle38", v3}}, "mc38", atLabel("a3")},
  };
  for (const PictureCase& c : cases) look(c);
}

// The hotspots of the workshop and the library come and go with their panels' counters, each
// looked at on both sides of its bound; the passage's, the prize case's and the reading desk's
// ask for two counters each.
TEST_F(Level4RoomPictures, EachWorkshopAndLibraryHotspotShowsUntilItsPanelIsDone) {
  const Value v0(0), v1(1), v2(2), v3(3), v4(4);
  const PictureCase cases[] = {
      {"main5", {{"puzzle28", v1}}, "mov28", shownIs(true)},
      {"main5", {{"puzzle28", v2}}, "mov28", shownIs(false)},
      {"main5", {{"puzzle29", v0}}, "mov29", shownIs(true)},
      {"main5", {{"puzzle29", v1}}, "mov29", shownIs(false)},
      {"main5", {{"puzzle28a", v0}}, "mov30", shownIs(false)},
      {"main5", {{"puzzle28a", v1}, {"puzzle30", v2}}, "mov30", shownIs(true)},
      {"main5", {{"puzzle28a", v1}, {"puzzle30", v3}}, "mov30", shownIs(false)},
      {"main5", {{"puzzle31", v4}, {"puzzle31a", v0}}, "mov31", shownIs(true)},
      {"main5", {{"puzzle31", v3}, {"puzzle31a", v1}}, "mov31", shownIs(true)},
      {"main5", {{"puzzle31", v4}, {"puzzle31a", v1}}, "mov31", shownIs(false)},
      {"main5", {{"puzzle32a", v0}}, "mov32", shownIs(false)},
      {"main5", {{"puzzle32a", v1}, {"puzzle32", v1}}, "mov32", shownIs(true)},
      {"main5", {{"puzzle32a", v1}, {"puzzle32", v2}}, "mov32", shownIs(false)},
      {"main6", {{"puzzle33", v0}}, "mov33", shownIs(true)},
      {"main6", {{"puzzle33", v1}}, "mov33", shownIs(false)},
      {"main6", {{"puzzle34", v1}}, "mov34", shownIs(true)},
      {"main6", {{"puzzle34", v2}}, "mov34", shownIs(false)},
      {"main6", {{"puzzle35", v2}}, "mov35", shownIs(true)},
      {"main6", {{"puzzle35", v3}}, "mov35", shownIs(false)},
      {"main6", {{"puzzle36", v0}}, "mov36", shownIs(true)},
      {"main6", {{"puzzle36", v1}}, "mov36", shownIs(false)},
      // The brush's panel goes with the safe's lock, not with its own step.
      {"main6", {{"puzzle37", v1}, {"puzzle38", v1}}, "mov37", shownIs(true)},
      {"main6", {{"puzzle37", v1}, {"puzzle38", v2}}, "mov37", shownIs(false)},
      {"main6", {{"puzzle38", v2}}, "mov38", shownIs(true)},
      {"main6", {{"puzzle38", v3}}, "mov38", shownIs(false)},
      {"main6", {{"puzzle39", v1}, {"ipuzzle7", v2}}, "mov39", shownIs(true)},
      {"main6", {{"puzzle39", v0}, {"ipuzzle7", v3}}, "mov39", shownIs(true)},
      {"main6", {{"puzzle39", v1}, {"ipuzzle7", v3}}, "mov39", shownIs(false)},
      // Medium mode starts with the workshop's and the library's first panels done.
      {"main5", {}, "mov28", shownIs(false), true},
      {"main5", {}, "mov29", shownIs(false), true},
      {"main5", {}, "mov30", shownIs(true), true},
      {"main6", {}, "mov35", shownIs(false), true},
      {"main6", {}, "mov38", shownIs(false), true},
      {"main6", {}, "mov39", shownIs(true), true},
  };
  for (const PictureCase& c : cases) look(c);
}

// The lamp board left after its first and after its second click, and closed: the study shows
// the board open both times, and lit with its lens once the lamps are solved.
TEST_F(Level4RoomPictures, TheLampBoardLeftHalfDoneShowsOpenInTheStudy) {
  start("main2", {{"puzzle6", Value(1)}});
  ASSERT_EQ(at("mc7")->currentLabel(), "a1");
  for (int clicks = 1; clicks <= 2; ++clicks) {
    openPanel(7);
    tap("panell.n7.mc7", 1500);
    ASSERT_EQ(record("puzzle7"), clicks);
    closePanel();
    EXPECT_EQ(at("mc7")->currentLabel(), "a2") << clicks;
  }
}

// The lever pulled in its panel: the cellar shows it pulled as the panel closes.
TEST_F(Level4RoomPictures, TheLeverPulledShowsPulledInTheCellar) {
  start("main3");
  ASSERT_EQ(at("mc17")->currentFrame(), 1);
  openPanel(17);
  tap("panell.n17.mc17", 1500);
  ASSERT_EQ(record("puzzle17"), 1);
  closePanel();
  EXPECT_EQ(at("mc17")->currentFrame(), 2);
}

// The cupboard opened and left with its match box, then the match box taken: the library shows
// it open both times, its hotspot gone only once the box is taken.
TEST_F(Level4RoomPictures, TheCupboardOpenedShowsOpenWhetherItsItemIsTakenOrNot) {
  start("main6");
  openPanel(34);
  tap("panell.n34.mc34", 1500);
  ASSERT_EQ(record("puzzle34"), 1);
  closePanel();
  EXPECT_EQ(at("mc34")->currentLabel(), "a2");
  EXPECT_TRUE(at("mov34")->visible());
  openPanel(34);
  tap("panell.n34.mc34.obj30", 2000);
  ASSERT_EQ(record("puzzle34"), 2);
  closePanel();
  EXPECT_EQ(at("mc34")->currentLabel(), "a2");
  EXPECT_FALSE(at("mov34")->visible());
}

}  // namespace
}  // namespace quorlin::testing
