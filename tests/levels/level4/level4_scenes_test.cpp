// Level 4's scenes where their rules were mended or have a bound: the gift box and the pendant on
// each route, the book that holds the two-dial box's code, the hall door's lock with its 300 ms
// follow-up and the room object that completes task 1, the locks closed or left within that
// wait, the hotspots a first entry shows, and the prize case of a medium game left as the
// socket's parts were fitted.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/level4/level4_game.h"

namespace quorlin::testing {
namespace {

struct Level4Scenes : Level4Game {
  // Drags the item of bag slot `slot` onto the clip at `target` and lets it go there.
  void dragFromBag(int slot, std::string_view target) {
    g.drag(*level->bag().itemClip(slot), *at(target));
    g.wait(1500);
  }
};

// On the yes route the pendant is the only item the music box takes: the gift box refuses it
// while the music box is shut, and takes it (as its tap) once the music box is open.
TEST_F(Level4Scenes, OnTheYesRouteTheGiftBoxTakesThePendantOnlyOnceTheMusicBoxIsOpen) {
  start("main4", {{"dynamicgame", Value(true)}, {"invFrameHint", bag({17, 8})}});
  level->windows().openItemWindow(1, 17);
  g.wait(600);
  ASSERT_EQ(at("panell")->currentLabel(), "iner5");
  dragFromBag(2, "panell.mc");
  EXPECT_EQ(record("ipuzzle5"), 0);
  EXPECT_TRUE(inBag(8)) << "the music box still needs it";
  level->setCounter("ipuzzle4", 1);
  dragFromBag(2, "panell.mc");
  EXPECT_EQ(record("ipuzzle5"), 1);
  EXPECT_FALSE(inBag(8));
}

TEST_F(Level4Scenes, OnTheNoRouteTheGiftBoxTakesThePendantAtOnce) {
  start("main4", {{"invFrameHint", bag({17, 8})}});
  level->windows().openItemWindow(1, 17);
  g.wait(600);
  dragFromBag(2, "panell.mc");
  EXPECT_EQ(record("ipuzzle5"), 1);
  EXPECT_FALSE(inBag(8));
}

// The book's window is done once it is open, but the book holds the box's code: it stays in the
// bag at every room entry and landing, and leaves it the moment the box's lock opens.
TEST_F(Level4Scenes, TheBookStaysInTheBagUntilTheTwoDialBoxOpens) {
  start("main6", {{"ipuzzle6", Value(1)}, {"puzzle35", Value(1)}, {"invFrameHint", bag({31})}});
  EXPECT_TRUE(inBag(31));
  openPanel(35);
  const std::string box = "panell.n35.mc35.Hey";
  EXPECT_FALSE(at("panell.n35.mc35.hit")->visible()) << "the book was read: the box takes its dials";
  for (int i = 0; i < 2; ++i) tap(box + ".n1", 150);
  for (int i = 0; i < 7; ++i) tap(box + ".n2", 150);
  EXPECT_TRUE(inBag(31)) << "dial 2 on its last frame: not yet open";
  tap(box + ".n2", 100);  // its wrap to 1 completes the answer 5 1
  EXPECT_FALSE(inBag(31));
  EXPECT_EQ(record("puzzle35"), 1);
  g.wait(300);
  EXPECT_EQ(record("puzzle35"), 2);
  g.wait(500);
  EXPECT_EQ(at("panell.n35.mc35")->currentLabel(), "a3");
}

// The hall door's lock: its follow-up waits exactly 300 ms, closes the panel and opens the door,
// whose end completes task 1.
TEST_F(Level4Scenes, TheHallDoorOpens300MsAfterItsCodeAndItsEndCompletesTheFirstTask) {
  // The opening has played up to its wait for the pendant.
  start("main1", {{"puzzle3", Value(2)}, {"tasvar1", Value(0)}, {"puzzle50", Value(1)}, {"puzzle8b", Value(1)},
                  {"puzzle8a", Value(1)}});
  openPanel(5);
  const std::string lock = "panell.n5.mc5";
  const int presses[] = {7, 1, 1, 7};  // 3 2 1 3 -> 1 3 2 1
  for (int d = 1; d <= 4; ++d)
    for (int i = 0; i < presses[d - 1]; ++i) tap(lock + ".n" + std::to_string(d), 120);
  tap(lock + ".lock1", 0);
  EXPECT_EQ(at(lock + ".lock1")->currentFrame(), 2);
  g.wait(299);
  EXPECT_EQ(record("puzzle5"), 0);
  EXPECT_TRUE(at("panell")->visible());
  g.wait(1);
  EXPECT_EQ(record("puzzle5"), 1);
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_FALSE(at("mov5")->visible());
  EXPECT_TRUE(at("main3")->visible()) << "the way to the cellar";
  g.wait(1000);
  EXPECT_EQ(record("puzzle5a"), 1);
  EXPECT_EQ(record("tasvar1"), 1);
}

// Input stays on in the lock's wait: the player may close the panel and walk into the study.
// The opening is kept by its counter, the player is not pulled back to the hall, and the hall's
// next entry opens the door, whose end completes task 1.
TEST_F(Level4Scenes, TheHallDoorLeftWithinItsWaitOpensAtTheHallsNextEntry) {
  // The yes route: the study is done, so its way back to the hall shows.
  start("main1", {{"puzzle3", Value(2)}, {"tasvar1", Value(0)}, {"puzzle50", Value(1)}, {"puzzle8b", Value(1)},
                  {"puzzle8a", Value(1)}, {"puzzle8", Value(4)}, {"puzzle8c", Value(1)}, {"puzzle8d", Value(1)},
                  {"dynamicgame", Value(true)}});
  openPanel(5);
  const std::string lock = "panell.n5.mc5";
  const int presses[] = {7, 1, 1, 7};
  for (int d = 1; d <= 4; ++d)
    for (int i = 0; i < presses[d - 1]; ++i) tap(lock + ".n" + std::to_string(d), 120);
  tap(lock + ".lock1", 0);
  tap("panell.but", 0);
  tap("main2", 0);
  ASSERT_EQ(level->sceneLabel(), "main2");
  g.wait(300);
  EXPECT_EQ(record("puzzle5"), 1) << "the opening is kept";
  EXPECT_EQ(level->sceneLabel(), "main2") << "the player stays where they went";
  EXPECT_EQ(record("puzzle5a"), 0);
  g.wait(700);
  tap("main1", 1500);
  ASSERT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(record("puzzle5a"), 1) << "the door opened at the hall's entry";
  EXPECT_EQ(record("tasvar1"), 1);
  EXPECT_FALSE(at("mov5")->visible());
  EXPECT_TRUE(at("main3")->visible());
}

// The safe's lock closed within its wait: the counter is saved all the same, and the safe
// opens on its opened step, with its two items, when it is opened again.
TEST_F(Level4Scenes, TheSafeClosedWithinItsWaitOpensOnItsOpenedStep) {
  start("main3", {{"puzzle17", Value(1)}, {"puzzle18", Value(1)}});
  openPanel(18);
  const std::string lock = "panell.n18.mc18.leo";
  ASSERT_EQ(at("panell.n18.mc18")->currentLabel(), "a2");
  const int presses[] = {1, 2, 5, 6};  // 1 1 1 1 -> 2 3 6 7
  for (int d = 1; d <= 4; ++d)
    for (int i = 0; i < presses[d - 1]; ++i) tap(lock + ".n" + std::to_string(d), 150);
  tap(lock + ".lock1", 0);
  tap("panell.but", 0);
  g.wait(299);
  EXPECT_EQ(record("puzzle18"), 1);
  g.wait(1);
  EXPECT_EQ(record("puzzle18"), 2);
  g.wait(700);
  openPanel(18);
  g.wait(100);
  EXPECT_EQ(at("panell.n18.mc18")->currentLabel(), "a3");
  EXPECT_TRUE(at("panell.n18.mc18.obj14")->visible());
}

TEST_F(Level4Scenes, AWrongCodeOpensNothing) {
  start("main1", {{"puzzle3", Value(2)}, {"puzzle50", Value(1)}, {"puzzle8b", Value(1)}, {"puzzle8a", Value(1)}});
  openPanel(5);
  tap("panell.n5.mc5.lock1", 400);
  EXPECT_EQ(record("puzzle5"), 0);
  EXPECT_EQ(at("panell.n5.mc5.lock1")->currentFrame(), 1);
  EXPECT_TRUE(at("panell")->visible());
}

// What a room shows at its first entry: the hall of a medium game hides the shelf, whose gear
// the medium presets count as taken (they run after the entry), and the stone room hides the
// door lock once its third item is in.
TEST_F(Level4Scenes, TheFirstEntryShowsOnlyTheHotspotsLeftToDo) {
  struct Case {
    const char* room;
    bool medium;
    std::initializer_list<std::pair<const char*, Value>> keys;
    const char* hotspot;
    bool shown;
  };
  const Case cases[] = {
      {"main1", true, {}, "mov4", false},
      {"main1", false, {}, "mov4", true},
      {"main4", false, {{"puzzle22", Value(2)}}, "mov22", true},
      {"main4", false, {{"puzzle22", Value(3)}, {"puzzle22a", Value(1)}}, "mov22", false},
  };
  for (const Case& c : cases) {
    start(c.room, c.keys, c.medium);
    EXPECT_EQ(at(c.hotspot)->visible(), c.shown) << c.room << (c.medium ? " medium " : " hard ") << c.hotspot;
  }
}

// The crate's two steps each play on through a sound cue of their own: "swap" after the first,
// "Move" after the second.
TEST_F(Level4Scenes, TheCratesStepsSoundTheirCues) {
  start("main3", {{"puzzle5", Value(1)}});
  openPanel(13);
  auto effects = [this] {
    std::vector<std::string> out;
    for (const std::string& line : g.audio.log())
      if (line.starts_with("play ") && line.find("_4 ") != std::string::npos) out.push_back(line.substr(5, line.find(' ', 5) - 5));
    return out;
  };
  g.audio.clearLog();
  g.tap(at("panell.n13.mc13"));
  g.wait(2000);
  ASSERT_EQ(at("panell.n13.mc13")->currentLabel(), "a2");
  EXPECT_EQ(effects(), (std::vector<std::string>{"fix_4", "swap_4"}));
  g.audio.clearLog();
  g.tap(at("panell.n13.mc13"));
  g.wait(2000);
  EXPECT_EQ(at("panell.n13.mc13")->currentLabel(), "a3");
  EXPECT_EQ(effects(), (std::vector<std::string>{"fix_4", "Move_4"}));
}

// Story page 5 is heard with its second voice line, "text5a"; the pages around it with their own.
TEST_F(Level4Scenes, StoryPageFiveIsHeardWithItsSecondVoiceLine) {
  start("main2", {{"dynamicgame", Value(true)}, {"panel3", Value(0)}});
  for (int p : {4, 5}) {
    g.audio.clearLog();
    level->texts().storyBox()->open(p);
    g.wait(50);
    const std::string voice = p == 5 ? "text5a_4" : "text4_4";
    EXPECT_TRUE(std::any_of(g.audio.log().begin(), g.audio.log().end(),
                            [&](const std::string& l) { return l.starts_with("play " + voice + " "); }))
        << "page " << p;
    EXPECT_FALSE(std::any_of(g.audio.log().begin(), g.audio.log().end(),
                             [](const std::string& l) { return l.starts_with("play text5_4 "); }));
  }
}

// The duel's hotspot inside the guard's table is in view only from the end of the table's
// animation (once panel 30's parts are fitted) until the duel is won or skipped, and never in
// medium mode: at rest before that animation it would let the duel, and panel 32's item, come
// before panel 30.
TEST_F(Level4Scenes, TheDuelsHotspotShowsOnlyBetweenTheTablesAnimationAndTheDuelsEnd) {
  struct Case {
    bool medium;
    std::initializer_list<std::pair<const char*, Value>> keys;
    bool shown;
  };
  const Case cases[] = {
      {false, {{"puzzle28a", Value(1)}, {"puzzle30", Value(2)}}, false},
      {false, {{"puzzle28a", Value(1)}, {"puzzle30", Value(3)}, {"puzzle36a", Value(1)}}, true},
      {false, {{"puzzle28a", Value(1)}, {"puzzle30", Value(3)}, {"puzzle36a", Value(1)}, {"puzzle32a", Value(1)}}, false},
      {true, {{"puzzle28a", Value(1)}, {"puzzle30", Value(3)}, {"puzzle36a", Value(1)}, {"puzzle32a", Value(1)}}, false},
  };
  for (const Case& c : cases) {
    start("main5", c.keys, c.medium);
    g.wait(1500);
    EXPECT_EQ(at("oc2.zoom4")->visible(), c.shown) << (c.medium ? "medium " : "hard ") << c.keys.size();
  }
}

// A medium game left after the socket's parts were fitted and before its panel opened the prize
// case: the socket's hotspot is gone, and the workshop opens the case itself.
TEST_F(Level4Scenes, AMediumGameLeftAsTheSocketWasSolvedOpensThePrizeCaseInTheWorkshop) {
  start("main5", {{"puzzle28", Value(2)}, {"puzzle28a", Value(1)}, {"puzzle30", Value(3)}}, true);
  ASSERT_TRUE(level->_Mediummode);
  g.wait(1500);
  EXPECT_TRUE(at("panell")->visible());
  EXPECT_EQ(at("panell")->currentLabel(), "a32");
  EXPECT_EQ(record("puzzle32a"), 1);
  EXPECT_EQ(record("puzzle32"), 1);
}

// The refresh after the shell's pop-ups writes the legacy hint count as two characters at
// least.
TEST_F(Level4Scenes, TheRefreshWritesTheHintCountWithTwoDigitsAtLeast) {
  start("main1");
  for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{{0, "00"}, {9, "09"}, {10, "10"}, {123, "123"}}) {
    g.shell->state().TotalHintCount = count;
    level->SupFun();
    EXPECT_EQ(level->menu().totalcount, text) << count;
  }
}

}  // namespace
}  // namespace quorlin::testing
