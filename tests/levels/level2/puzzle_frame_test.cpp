// Level 2's puzzle screens and searches under their HUD: where their close and back buttons lead,
// what a granted skip sets and where it leads, the price tags from the paid-once lists of the
// record's mode, the puzzle video row written on entry, and the level's end.
#include <gtest/gtest.h>

#include <string>

#include "levels/level2/level2_game.h"
#include "levels/level2/level2_tables.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

// Each test starts the level in the scene it needs, and those that start it more than once call
// g.releaseShell() before the next start. The record keys passed to start() are the state the
// scene is entered with.
struct Level2PuzzleFrame : Level2Game {
  ShellState& shell() { return g.shell->state(); }
  // The skip granted through the shell, paid from a full skip balance without asking.
  void skip(const std::string& button) {
    shell().NewTotalSkipCount = 20;
    shell().dontshow_skipvar = true;
    // The scene's own clip is searched before the puzzle HUD, because the searches keep the button
    // inside their clip (`zm3.skipbtn`) while the puzzle screens have a plain `skipbtn`. The name
    // has to exist in one of the two trees.
    g.tap(level->gameMc->find(button) ? level->gameMc->find(button) : level->puzzle_design->find(button));
  }
};

TEST_F(Level2PuzzleFrame, CloseAndBackLeadToTheirRooms) {
  struct Case {
    const char* scene;
    bool close;  // the close button `butt`, else the back button
    const char* room;
  };
  // Close and back are separate routes: on zoom52 close leads to main3 but back to main2, and on
  // zoom53 close leads to main4 but back to main5. The searches zoom3 and zoom5 are tried with the
  // back button only.
  const Case cases[] = {{"zoom51", true, "main4"}, {"zoom51", false, "main4"}, {"zoom52", true, "main3"},
                        {"zoom52", false, "main2"}, {"zoom53", true, "main4"}, {"zoom53", false, "main5"},
                        {"zoom3", false, "main1"},  {"zoom5", false, "main4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.close ? " close" : " back"));
    start(c.scene, {{"tasvar1", Value(2)}, {"puzzle8a", Value(1)}});
    ASSERT_EQ(level->sceneLabel(), c.scene);
    // The result is dropped on purpose: it takes away what the entry played, so that the list read
    // after the tap speaks for the tap.
    sounds();
    if (c.close) {
      g.tap(level->stageClip("butt"));
    } else {
      // The scene's leave button, wherever its layout puts it.
      DisplayObjectPtr back;
      // Both trees can hold several buttons of this name, so the first visible one wins, with
      // gameMc searched first. A button's own flag is not enough in puzzle_design: it can stay
      // true while the whole HUD above it is hidden, hence the extra check of the root.
      for (const auto& root : {level->gameMc, level->puzzle_design})
        for (const DisplayObjectPtr& b : root->findAllByName("downbtn"))
          if (!back && b->visible() && (root != level->puzzle_design || root->visible())) back = b;
      ASSERT_TRUE(back);
      g.tap(back);
    }
    g.wait(100);
    EXPECT_EQ(level->sceneLabel(), c.room);
    // Leaving opens no overlay. A granted skip of zoom51 also ends in main4, but with the panel
    // open at `iner6`, so this line tells the two ways out apart.
    EXPECT_FALSE(shown("panell"));
    EXPECT_TRUE(level->mcGamePlayUI->visible()) << "the game HUD is back";
    if (c.close) {
      const auto heard = sounds();
      // The sound is searched for anywhere in the list, so other sounds heard on the way into the
      // room do not matter.
      EXPECT_NE(std::find(heard.begin(), heard.end(), "Mclosebtn"), heard.end());
    }
    g.releaseShell();
  }
}

TEST_F(Level2PuzzleFrame, AGrantedSkipSetsItsCounterAndLeadsOn) {
  struct Case {
    const char* scene;
    const char* button;
    const char* counter;
    int value;
    bool progress;
    const char* room;      // "" stays on the search
    const char* overlay;   // the view shown over the room afterwards, "" none
  };
  // A skip does not count as progress everywhere: zoom51 sets ipuzzle6 to 2 and raises procount,
  // while zoom52 sets puzzle52 to 1 and leaves procount alone.
  const Case cases[] = {{"zoom51", "skipbtn", "ipuzzle6", 2, true, "main4", "iner6"},
                        {"zoom52", "skipbtn", "puzzle52", 1, false, "main2", "a6"},
                        {"zoom3", "zm3.skipbtn", "HidPuzvar", 1, true, "", ""},
                        {"zoom5", "zm5.skipbtn", "HidPuzvar1", 1, true, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    start(c.scene, {{"tasvar1", Value(2)}, {"puzzle8a", Value(1)}});
    ASSERT_EQ(level->sceneLabel(), c.scene);
    const int points = level->procount;
    skip(c.button);
    EXPECT_EQ(level->counter(c.counter), c.value);
    // The counter in play and the record are both read before any wait, so the skip has to be
    // stored at the tap itself and not together with the later change of room.
    EXPECT_EQ(level->bbj->get(c.counter).toInt(), c.value) << "saved";
    g.wait(400);
    // Any rise counts, whatever its size. For zoom52 the expected value is false, so there
    // procount must not have risen after the 400 ms.
    EXPECT_EQ(level->procount > points, c.progress) << "the progress step";
    if (*c.room) {
      EXPECT_EQ(level->sceneLabel(), c.room);
      ASSERT_TRUE(shown("panell"));
      EXPECT_EQ(at("panell")->currentLabel(), c.overlay);
    } else {
      EXPECT_EQ(level->sceneLabel(), c.scene);
      // The std::string makes this a comparison of text; two `const char*` would be compared by
      // address. Whatever is not zoom3 is taken as zm5, so a further search in the table needs its
      // own mapping here.
      const std::string search = c.scene == std::string("zoom3") ? "zm3" : "zm5";
      EXPECT_TRUE(shown(search + ".hidenpanel")) << "the reward panel";
      // start() was called without its third argument, which means hard mode; in medium mode
      // `obj1` is the clip shown and `obj` the hidden one.
      EXPECT_TRUE(shown(search + ".hidenpanel.obj")) << "hard mode's reward";
      EXPECT_FALSE(shown(search + ".hidenpanel.obj1"));
      EXPECT_TRUE(level->gameMc->mouseChildren()) << "input on for the collect button";
    }
    g.releaseShell();
  }
}

// The skip's follow-ups keep their delays: the dial puzzle's room at once and its window 150 ms
// later; the tile puzzle's room and panel both 200 ms later.
TEST_F(Level2PuzzleFrame, TheSkipsFollowUpsComeAtTheirTimes) {
  start("zoom51", {{"tasvar1", Value(2)}});
  skip("skipbtn");
  EXPECT_EQ(level->sceneLabel(), "main4");
  // The two waits stand on either side of the delay: 120 ms is short of 150, and the 60 ms after
  // it make 180.
  g.wait(120);
  EXPECT_FALSE(shown("panell")) << "the window waits 150 ms";
  g.wait(60);
  ASSERT_TRUE(shown("panell"));
  EXPECT_EQ(at("panell")->currentLabel(), "iner6");
  g.releaseShell();
  start("zoom52", {{"tasvar1", Value(2)}, {"puzzle8a", Value(1)}});
  skip("skipbtn");
  // Here too the delay is bracketed: 170 ms is short of 200, and 60 more make 230, by which time
  // both room and panel must be there.
  g.wait(170);
  EXPECT_EQ(level->sceneLabel(), "zoom52") << "the room waits 200 ms";
  g.wait(60);
  EXPECT_EQ(level->sceneLabel(), "main2");
  ASSERT_TRUE(shown("panell"));
  EXPECT_EQ(at("panell")->currentLabel(), "a6");
}

// The end of the puzzle-complete screen, by the puzzle last entered.
TEST_F(Level2PuzzleFrame, TheSolvedPuzzlesLeadOnAfterTheCompleteScreen) {
  struct Case {
    const char* scene;
    const char* counter;
    int value;
    bool progress;
    const char* room;
    const char* overlay;
  };
  for (const Case& c : {Case{"zoom51", "ipuzzle6", 2, true, "main4", "iner6"},
                        Case{"zoom52", "puzzle52", 1, false, "main2", "a6"}}) {
    SCOPED_TRACE(c.scene);
    start(c.scene, {{"tasvar1", Value(2)}, {"puzzle8a", Value(1)}});
    level->setCounter("puzzle75a", 1);  // the complete screen playing
    const int points = level->procount;
    // The end of the complete screen is called directly, so the test needs neither a real solve
    // nor the screen's running time. It leaves puzzle75a at 0 and puzzle75 at 1 in the record and
    // turns input back on at once.
    level->puzzleHud().puzzlefun2();
    EXPECT_EQ(level->bbj->get("puzzle75a").toInt(), 0);
    EXPECT_EQ(level->bbj->get("puzzle75").toInt(), 1);
    EXPECT_TRUE(level->gameMc->mouseChildren());
    // A solve differs from a skip here: the skip sets its counter at the tap, while after the
    // complete screen the counter is still 0 at 180 ms and has its value by 380 ms. The overlay is
    // read at 580 ms, after the room has changed.
    g.wait(180);
    EXPECT_EQ(level->counter(c.counter), 0) << "200 ms later";
    g.wait(200);
    EXPECT_EQ(level->counter(c.counter), c.value);
    EXPECT_EQ(level->procount > points, c.progress);
    EXPECT_EQ(level->sceneLabel(), c.room);
    g.wait(200);
    ASSERT_TRUE(shown("panell"));
    EXPECT_EQ(at("panell")->currentLabel(), c.overlay);
    EXPECT_FALSE(level->puzzle_design->visible());
    EXPECT_TRUE(level->mcGamePlayUI->visible());
    g.releaseShell();
  }
}

TEST_F(Level2PuzzleFrame, AMediumSearchSkipShowsTheMediumReward) {
  start("zoom3", {{"tasvar1", Value(2)}}, /*medium=*/true);
  ASSERT_EQ(level->sceneLabel(), "zoom3");
  skip("zm3.skipbtn");
  g.wait(400);
  ASSERT_TRUE(shown("zm3.hidenpanel"));
  EXPECT_TRUE(shown("zm3.hidenpanel.obj1"));
  EXPECT_FALSE(shown("zm3.hidenpanel.obj"));
}

TEST_F(Level2PuzzleFrame, ASkipPaidInThisModeShowsNoPriceAndCostsNothing) {
  start("zoom51", {{"tasvar1", Value(2)}});
  auto tag = level->puzzle_design->find("skipbtn.txt");
  ASSERT_TRUE(tag);
  EXPECT_TRUE(tag->visible()) << "not paid yet";
  // The paid entry is pushed as text, and the tag is read again only after leaving for main4 and
  // coming back, since it is set on entry. The tag is also looked up afresh instead of through the
  // earlier pointer.
  shell().SSKarrShownHint_Hard->push(Value("21"));
  level->toScene("main4");
  level->toScene("zoom51");
  g.wait(100);
  EXPECT_FALSE(level->puzzle_design->find("skipbtn.txt")->visible());
  shell().NewTotalSkipCount = 0;  // nothing to pay with, and no panel to ask
  // The button is tapped directly because skip() would first raise the balance to 20 and switch
  // the question off, which would hide a wrong charge or a panel that asks.
  g.tap(level->puzzle_design->find("skipbtn"));
  EXPECT_EQ(level->counter("ipuzzle6"), 2);
  g.wait(400);
  EXPECT_EQ(shell().NewTotalSkipCount, 0);
  EXPECT_EQ(level->sceneLabel(), "main4");
}

TEST_F(Level2PuzzleFrame, ARefusedSkipChangesNothing) {
  start("zoom52", {{"tasvar1", Value(2)}});
  const int points = level->procount;
  // The false argument is the refusal. The 400 ms wait outlasts the 200 ms after which a granted
  // skip would have changed the room, so a late follow-up would be noticed too.
  level->puzzleHud().funskip1Puzzle(false);
  g.wait(400);
  EXPECT_EQ(level->sceneLabel(), "zoom52");
  EXPECT_EQ(level->counter("puzzle52"), 0);
  EXPECT_EQ(level->procount, points);
  EXPECT_TRUE(level->puzzle_design->find("skipbtn.txt")->visible());
}

TEST_F(Level2PuzzleFrame, TheHintTagShowsUntilTheScreensTextHintIsPaidInThisMode) {
  start("zoom52", {{"tasvar1", Value(2)}});
  EXPECT_TRUE(level->puzzle_design->find("hint_btn.txt")->visible());
  // The level runs in hard mode, so this entry must leave the tag showing. It has to come before
  // the hard list's entry, because afterwards the tag is gone whatever the medium list holds.
  shell().ZSarrShownHint_Medium->push(Value("220068"));  // the other mode's list
  level->toScene("main2");
  level->toScene("zoom52");
  g.wait(100);
  EXPECT_TRUE(level->puzzle_design->find("hint_btn.txt")->visible());
  shell().ZSarrShownHint_Hard->push(Value("220068"));
  level->toScene("main2");
  level->toScene("zoom52");
  g.wait(100);
  EXPECT_FALSE(level->puzzle_design->find("hint_btn.txt")->visible());
}

TEST_F(Level2PuzzleFrame, EachPuzzleEntryWritesTheVideoRowOfItsMode) {
  for (bool medium : {false, true}) {
    SCOPED_TRACE(medium ? "medium" : "hard");
    for (const char* scene : {"zoom51", "zoom52", "zoom53"}) {
      start(scene, {{"tasvar1", Value(2)}}, medium);
      ASSERT_EQ(level->sceneLabel(), scene);
      ArrayPtr links = shell().arrskipvideoUrl;
      ASSERT_TRUE(links);
      // Without an inner array the row becomes a default Value, so the assertion below fails with
      // the scene's name instead of a null pointer being followed.
      Value row = links->get(1).asArray() ? links->get(1).asArray()->get(2) : Value();
      ASSERT_TRUE(row.isArray()) << scene;
      // All three screens are held to the same entry of their mode's table, index 1, and it must
      // land in column 1 of a row of four. The check for emptiness below keeps two missing texts
      // from passing as equal.
      const auto& want = medium ? level2::videos().mediumPuzzles : level2::videos().hardPuzzles;
      ASSERT_EQ(row.asArray()->dense.size(), 4u);
      EXPECT_EQ(row.asArray()->get(0).toString(), "");
      EXPECT_EQ(row.asArray()->get(1).toString(), want[1]);
      EXPECT_FALSE(row.asArray()->get(1).toString().empty());
      EXPECT_EQ(row.asArray()->get(2).toString(), "");
      EXPECT_EQ(row.asArray()->get(3).toString(), "");
      g.releaseShell();
    }
  }
}

TEST_F(Level2PuzzleFrame, TheInfoTextSizesItselfAsItsScreenWantsIt) {
  // The field sizes itself to its text about its middle ("centred") or from its left edge.
  const std::pair<const char*, AutoSize> cases[] = {
      {"zoom51", AutoSize::Center}, {"zoom52", AutoSize::Center}, {"zoom53", AutoSize::Left}};
  for (auto [scene, align] : cases) {
    SCOPED_TRACE(scene);
    start(scene, {{"tasvar1", Value(2)}});
    sounds();
    g.tap(level->puzzle_design->find("identy"));
    // The whole list is compared, so the tap on the info button must play this one sound and no
    // other.
    EXPECT_EQ(sounds(), std::vector<std::string>{"Marrowsnd"});
    auto field = at("mcHintContainer")->findAs<TextField>("Txtbox1");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->autoSize(), align);
    EXPECT_TRUE(field->wordWrap());
    EXPECT_EQ(at("mcHintContainer.lang_box")->currentFrame(), 2);
    g.releaseShell();
  }
}

TEST_F(Level2PuzzleFrame, EachPuzzleScreenShowsItsHudInPlaceOfTheGamesAndResetSetsItUpAgain) {
  for (const char* scene : {"zoom51", "zoom52", "zoom53"}) {
    SCOPED_TRACE(scene);
    start(scene, {{"tasvar1", Value(2)}});
    ASSERT_EQ(level->sceneLabel(), scene);
    EXPECT_TRUE(level->puzzle_design->visible());
    EXPECT_FALSE(level->mcGamePlayUI->visible());
    EXPECT_FALSE(shown("mcContent"));
    // The coin field sits either directly in the HUD or inside its `store` clip, depending on the
    // screen, so the second path is tried when the first finds nothing.
    auto coins = level->puzzle_design->findAs<TextField>("tCoin_txt");
    if (!coins) coins = level->puzzle_design->findAs<TextField>("store.tCoin_txt");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->text(), std::to_string(shell().TotalHintCount));
    for (const char* button : {"resetbtn", "identy"}) EXPECT_TRUE(level->puzzle_design->find(button)->visible()) << button;
    sounds();
    g.tap(level->puzzle_design->find("resetbtn"));
    g.wait(100);
    EXPECT_EQ(sounds().front(), "Marrowsnd");
    EXPECT_EQ(level->sceneLabel(), scene) << "set up afresh";
    EXPECT_TRUE(level->puzzle_design->visible());
    g.releaseShell();
  }
}

TEST_F(Level2PuzzleFrame, ThePuzzleHudsEarnButtonOpensTheEarnPanelAndItsMenuTheSettings) {
  start("zoom52", {{"tasvar1", Value(2)}});
  // The hint path is put on show by hand, so that finding it hidden afterwards is the work of the
  // earn button.
  at("BGHintpath_mc")->setVisible(true);
  sounds();
  g.tap(level->puzzle_design->find("Earn_btn"));
  g.wait(300);
  EXPECT_EQ(sounds().front(), "Marrowsnd");
  EXPECT_FALSE(shown("BGHintpath_mc"));
  // The earn panel is looked up from the shell and not from the level, as it hangs in the shell's
  // own tree.
  auto earn = g.shell->find("Emc1.mcEarnCoins");
  ASSERT_TRUE(earn);
  EXPECT_TRUE(earn->visible());
}

TEST_F(Level2PuzzleFrame, ALevelResumedWithTheLastTaskAcknowledgedEndsAtOnce) {
  // No input follows the start: with all three task counters at 2 the level must go from main4 to
  // its end by itself within the 500 ms.
  start("main4", {{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"tasvar3", Value(2)}});
  g.wait(500);
  EXPECT_EQ(level->sceneLabel(), "cong");
}

}  // namespace
}  // namespace quorlin::testing
