// Level 5's puzzle frame around the colour board: its HUD and price texts, its rules page, its
// close and its skip leading into panel a11 200 ms later; and what the level's end hands over.
#include "level5_game.h"
#include "level_manager/level_selection.h"

namespace quorlin::testing {
namespace {

struct ColourBoardFrame : Level5Played {
  void enterBoard(const std::vector<std::pair<std::string, Value>>& keys = {}) {
    start("main3", keys);
    level->roomsPart().phitfun(11);
    g.wait(1500);
    tap("panell.n11.mc11.mc11a.zoom51", 1000);
    ASSERT_EQ(level->sceneLabel(), "zoom51");
  }
  DisplayObjectPtr hud(std::string_view path) const { return level->puzzle_design->find(path); }
};

TEST_F(ColourBoardFrame, EntersWithThePuzzleHudAndItsPrices) {
  enterBoard();
  EXPECT_EQ(level->videoID1, 1);
  EXPECT_TRUE(level->puzzle_design->visible());
  EXPECT_FALSE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(at("mcContent")->visible());
  ASSERT_TRUE(hud("skipbtn.txt"));
  EXPECT_TRUE(hud("skipbtn.txt")->visible()) << "the skip is not paid yet";
  EXPECT_TRUE(hud("hint_btn.txt")->visible()) << "the hint is not paid yet";
  // The puzzle videos of level 5: the colour board's and the path puzzle's slots.
  Value row = g.shell->state().arrskipvideoUrl->get(1);
  ASSERT_TRUE(row.isArray());
  Value links = row.asArray()->get(5);
  ASSERT_TRUE(links.isArray());
  ASSERT_EQ(links.asArray()->length(), 5u);
  for (int slot = 0; slot < 5; ++slot)
    EXPECT_EQ(links.asArray()->get(slot).toString().empty(), slot != 1 && slot != 2) << slot;
}

// Paid once in this mode, the skip and the hint show no price.
TEST_F(ColourBoardFrame, APaidSkipAndHintShowNoPrice) {
  start("main3");
  g.shell->state().SSKarrShownHint_Hard->push(Value("51"));
  g.shell->state().ZSarrShownHint_Hard->push(Value("520067"));
  level->roomsPart().phitfun(11);
  g.wait(1500);
  tap("panell.n11.mc11.mc11a.zoom51", 1000);
  ASSERT_EQ(level->sceneLabel(), "zoom51");
  EXPECT_FALSE(hud("skipbtn.txt")->visible());
  EXPECT_FALSE(hud("hint_btn.txt")->visible());
}

TEST_F(ColourBoardFrame, TheRulesPageSaysHowItIsPlayed) {
  enterBoard();
  g.audio.clearLog();
  g.tap(hud("identy"));
  g.wait(100);
  EXPECT_EQ(played("Marrowsnd"), 1);
  ASSERT_TRUE(at("mcHintContainer")->visible());
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 13);
  auto field = at("mcHintContainer")->findAs<TextField>("Txtbox1");
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(), level->levelText("txt129"));
}

TEST_F(ColourBoardFrame, TheCloseLeadsBackToTheKitchen) {
  enterBoard();
  g.tap(hud("identy"));
  g.wait(100);
  g.audio.clearLog();
  tap("butt", 500);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_EQ(played("Mclosebtn"), 1);
  EXPECT_FALSE(at("mcHintContainer")->visible());
  EXPECT_FALSE(at("Mtxt")->visible());
  EXPECT_FALSE(at("panell")->visible());
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->puzzle_design->visible());
  EXPECT_EQ(record("puzzle51"), 0);
}

// A paid skip hands the board to panel a11 200 ms later, with no puzzle-complete screen.
TEST_F(ColourBoardFrame, ASkipOpensPanelA11TwoHundredMillisecondsLater) {
  enterBoard();
  g.shell->state().NewTotalSkipCount = 20;
  g.shell->state().dontshow_skipvar = true;
  g.tap(hud("skipbtn"));
  g.wait(100);
  EXPECT_EQ(record("puzzle51"), 2);
  EXPECT_EQ(level->sceneLabel(), "zoom51") << "still on the board";
  EXPECT_FALSE(hud("skipbtn.txt")->visible());
  g.wait(150);
  EXPECT_EQ(level->sceneLabel(), "main3");
  EXPECT_TRUE(at("panell")->visible());
  EXPECT_EQ(at("panell")->currentLabel(), "a11");
  EXPECT_EQ(g.shell->state().NewTotalSkipCount, 15);
  EXPECT_FALSE(at("puzzlecompleted") && at("puzzlecompleted")->visible() && at("puzzlecompleted")->numChildren() > 0);
}

// A paid skip of the search shows its reward with nothing more found; left without collecting,
// the search shows the reward again when entered again.
TEST_F(Level5Played, ASkippedSearchShowsItsRewardUntilCollected) {
  start("main4", {{"puzzle13", Value(2)}});
  g.shell->state().NewTotalSkipCount = 20;
  g.shell->state().dontshow_skipvar = true;
  tap("mc13.zoom5", 1500);
  ASSERT_EQ(level->sceneLabel(), "zoom5");
  const int procount = record("procount");
  tap("zm5.skipbtn", 500);
  EXPECT_EQ(record("HidPuzvar"), 1);
  EXPECT_GT(record("procount"), procount) << "one progress step";
  EXPECT_EQ(g.shell->state().NewTotalSkipCount, 18);
  ASSERT_TRUE(at("zm5.hidenpanel")->visible());
  EXPECT_EQ(at("zm5.hidenpanel.obj")->currentFrame(), 1);
  EXPECT_TRUE(at("zm5.hidenpanel.collect")->visible());
  EXPECT_EQ(record("puzzle61"), 0) << "unfound objects stay unfound";
  EXPECT_TRUE(level->gameMc->mouseChildren()) << "input back after the goal test";
  tap("zm5.downbtn", 1000);
  ASSERT_EQ(level->sceneLabel(), "main4");
  tap("mc13.zoom5", 1500);
  ASSERT_EQ(level->sceneLabel(), "zoom5");
  EXPECT_TRUE(at("zm5.hidenpanel")->visible());
  tap("zm5.hidenpanel.collect", 2000);
  EXPECT_EQ(record("HidPuzvar"), 2);
  EXPECT_EQ(level->sceneLabel(), "main4");
}

// The scale's skip from its solve bar: the scale stands solved, its bar and hint slide gone.
TEST_F(Level5Played, ASkippedScaleStandsSolvedWithoutItsBar) {
  start("main3", {{"puzzle51", Value(2)}, {"puzzle11", Value(2)}, {"slide2", Value(1)}});
  g.shell->state().NewTotalSkipCount = 20;
  g.shell->state().dontshow_skipvar = true;
  openPanel(11);
  g.wait(2000);
  ASSERT_TRUE(at("panell.n11.solveUI2.solveUI1"));
  ASSERT_TRUE(at("panell.n11.sld2")->visible()) << "the hint slide read before";
  const int procount = record("procount");
  tap("panell.n11.solveUI2.solveUI1.n3", 1500);
  EXPECT_EQ(record("puzzle11"), 3);
  EXPECT_GT(record("procount"), procount);
  EXPECT_EQ(g.shell->state().NewTotalSkipCount, 18);
  EXPECT_FALSE(at("panell.n11.solveUI2.solveUI1")) << "the bar taken out";
  EXPECT_FALSE(at("panell.n11.sld2")->visible());
  EXPECT_EQ(at("panell.n11.mc11.mc11a")->currentLabel(), "a4");
  EXPECT_TRUE(level->gameMc->mouseChildren());
}

// The level's end hands the shell its play time and its route, and starts the record afresh.
TEST_F(Level5Test, TheLevelsEndHandsOverItsTimeAndRoute) {
  for (bool dynamic : {false, true}) {
    SCOPED_TRACE(dynamic);
    start({{"tasvar1", Value(2)}, {"tasvar2", Value(2)}, {"tasvar3", Value(2)}, {"timeCount", Value(777)},
           {"dynamicgame", Value(dynamic)}});
    g.wait(500);
    ASSERT_EQ(level->sceneLabel(), "cong");
    EXPECT_EQ(g.shell->state().timeValue, 777);
    EXPECT_EQ(g.shell->state().dynamicgame[5], dynamic);
    EXPECT_TRUE(completionMap(g.shell->state())->get("Game5").toBoolean());
    EXPECT_EQ(level->timeCount, 0);
    EXPECT_FALSE(level->dynamicgame);
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
