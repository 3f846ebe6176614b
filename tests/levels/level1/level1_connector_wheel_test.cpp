// Level 1's connector wheel as a player meets it in the kitchen's puzzle screen: the two loaders
// laying their pieces, the wheel turning, the twelve connections leading to the puzzle-complete
// screen, and the ways out (solved, skipped, closed) with the back door opening.
#include <cmath>
#include <string>

#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct ConnectorWheel : Level1Test {
  void enter(const RecordKeys& keys = {}) {
    start("main4", keys);
    g.wait(100);
    tap("zoom52");
    g.wait(100);
    ASSERT_EQ(level->sceneLabel(), "zoom52");
  }
  MovieClipPtr slot(int k) const { return at("puz51.c1.q" + std::to_string(k)); }
  double angle() const { return at("puz51.c1")->rotation(); }
  void press(const char* what, double ms) {
    tap(std::string("puz51.") + what);
    g.wait(ms);
  }
  // Each loader lays its pieces in turn, the wheel turned between them so that every piece
  // lands on an empty slot: the way that makes all twelve connections.
  void solve() {
    for (int f = 1; f <= 6; ++f) {
      press("q13", 1900);
      press("r1", 1000);
      press("r1", 1000);
      press("q14", 1900);
      if (f < 6) press("r2", 1000);
    }
  }
};

TEST_F(ConnectorWheel, OpensWithAnEmptyWheelBothLoadersOnPieceOneAndThePuzzleHud) {
  enter();
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(slot(k)->currentFrame(), 7) << "slot " << k;
  EXPECT_EQ(at("puz51.q13")->currentFrame(), 1);
  EXPECT_EQ(at("puz51.q14")->currentFrame(), 1);
  EXPECT_EQ(at("puz51.r1")->currentFrame(), 1);
  EXPECT_EQ(at("puz51.r2")->currentFrame(), 1);
  EXPECT_FALSE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(shown("mcContent"));
  EXPECT_TRUE(level->puzzle_design->visible());
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(level->recordData()->get("labelname").toString(), "zoom52");
}

TEST_F(ConnectorWheel, ALoaderLaysItsPieceOnAnEmptySlotAndComesBackWithTheNext) {
  enter();
  auto loader = at("puz51.q13");
  const double x = loader->x(), y = loader->y();
  g.audio.clearLog();
  press("q13", 400);
  EXPECT_EQ(played(g, "swap_1"), 1);
  EXPECT_FALSE(inputOn());
  g.wait(500);  // landed at 0.8 s
  EXPECT_DOUBLE_EQ(loader->y(), y - 260);
  EXPECT_DOUBLE_EQ(loader->x(), x);
  EXPECT_EQ(loader->currentFrame(), 7) << "no piece on the way back";
  int laid = 0;
  for (int k = 1; k <= 12; ++k) laid += slot(k)->currentFrame() == 1 ? k : 0;
  EXPECT_TRUE(laid >= 1 && laid <= 6) << "the upper loader lays into slots 1 to 6, laid " << laid;
  g.wait(1000);  // 100 ms, then 0.8 s back
  EXPECT_DOUBLE_EQ(loader->y(), y);
  EXPECT_EQ(loader->currentFrame(), 2);
  EXPECT_TRUE(inputOn());
}

TEST_F(ConnectorWheel, ALoaderOnATakenSlotComesBackWithItsPiece) {
  enter();
  press("q14", 1900);
  ASSERT_EQ(at("puz51.q14")->currentFrame(), 2);
  press("q14", 1900);
  EXPECT_EQ(at("puz51.q14")->currentFrame(), 2);
  int pieces = 0;
  for (int k = 1; k <= 12; ++k) pieces += slot(k)->currentFrame() != 7;
  EXPECT_EQ(pieces, 1);
  EXPECT_TRUE(inputOn());
}

TEST_F(ConnectorWheel, AfterSixPiecesALoaderIsEmptyAndGoesOutAndBackForNothing) {
  enter();
  for (int f = 1; f <= 6; ++f) {
    press("q14", 1900);
    press("r2", 1000);
  }
  EXPECT_EQ(at("puz51.q14")->currentFrame(), 7);
  for (int k = 7; k <= 12; ++k) EXPECT_NE(slot(k)->currentFrame(), 7) << "slot " << k;
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(slot(k)->currentFrame(), 7) << "slot " << k;
  press("q14", 1900);
  EXPECT_EQ(at("puz51.q14")->currentFrame(), 7);
  EXPECT_TRUE(inputOn());
}

TEST_F(ConnectorWheel, TheButtonsTurnTheWheelBySixtyDegreesEachWay) {
  enter();
  const double start = angle();
  g.audio.clearLog();
  tap("puz51.r1");
  g.wait(60);
  EXPECT_EQ(played(g, "woodrotate_1"), 1);
  EXPECT_EQ(at("puz51.r1")->currentFrame(), 2);
  EXPECT_FALSE(inputOn());
  g.wait(100);
  EXPECT_EQ(at("puz51.r1")->currentFrame(), 1) << "pressed for 120 ms";
  g.wait(800);
  EXPECT_NEAR(std::remainder(angle() - start + 60, 360), 0, 1e-6);
  EXPECT_TRUE(inputOn());
  press("r2", 1000);
  EXPECT_NEAR(std::remainder(angle() - start, 360), 0, 1e-6);
  for (int i = 0; i < 6; ++i) press("r2", 1000);
  EXPECT_NEAR(std::remainder(angle() - start, 360), 0, 1e-6) << "six turns make a full circle";
}

TEST_F(ConnectorWheel, TheTwelfthConnectionLeadsToThePuzzleCompleteScreenAndTheBackDoor) {
  enter();
  solve();
  g.wait(200);
  ASSERT_EQ(level->sceneLabel(), "zoom58");
  g.audio.clearLog();
  g.wait(8000);  // the puzzle-complete animation, then the door's opening
  EXPECT_EQ(level->sceneLabel(), "main4");
  EXPECT_EQ(level->recordData()->get("puzzle52").toInt(), 1);
  EXPECT_EQ(level->recordData()->get("puzzle50").toInt(), 1);
  EXPECT_TRUE(shown("main5"));
  // The room's entry and the way out both start the door at the same moment: one opening is heard.
  EXPECT_GE(played(g, "dooropen_1"), 1);
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->puzzle_design->visible());
}

TEST_F(ConnectorWheel, ConnectionsMadeBeforeAResetStillCount) {
  enter();
  solve();
  g.wait(200);
  ASSERT_EQ(level->sceneLabel(), "zoom58");
  g.wait(8000);
  ASSERT_EQ(level->sceneLabel(), "main4");
  tap("zoom52");
  g.wait(100);
  ASSERT_EQ(level->sceneLabel(), "zoom52");
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(slot(k)->currentFrame(), 7) << "slot " << k;
  g.wait(500);
  EXPECT_EQ(level->sceneLabel(), "zoom52") << "no test before the first move";
  press("r1", 1000);
  g.wait(200);
  EXPECT_EQ(level->sceneLabel(), "zoom58") << "latched connections are kept while the level runs";
}

TEST_F(ConnectorWheel, TheCloseButtonLeadsBackToTheKitchenWithTheDoorShut) {
  enter();
  press("q13", 1900);
  g.audio.clearLog();
  tap("butt");
  g.wait(100);
  EXPECT_EQ(level->sceneLabel(), "main4");
  EXPECT_EQ(played(g, "Mclosebtn"), 1);
  EXPECT_EQ(level->counter("puzzle52"), 0);
  EXPECT_FALSE(shown("main5"));
  tap("zoom52");
  g.wait(100);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(slot(k)->currentFrame(), 7) << "the pieces laid are lost";
}

TEST_F(ConnectorWheel, AResetEmptiesTheWheelAndGivesBothLoadersTheirFirstPieceAgain) {
  enter();
  press("q13", 1900);
  press("q14", 1900);
  g.audio.clearLog();
  g.tap(level->puzzle_design->find("resetbtn"));
  g.wait(100);
  EXPECT_EQ(played(g, "Marrowsnd"), 1);
  EXPECT_EQ(level->sceneLabel(), "zoom52");
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(slot(k)->currentFrame(), 7) << "slot " << k;
  EXPECT_EQ(at("puz51.q13")->currentFrame(), 1);
  EXPECT_EQ(at("puz51.q14")->currentFrame(), 1);
}

// A skip granted leads to the kitchen 200 ms later, with no puzzle-complete screen.
TEST_F(ConnectorWheel, AGrantedSkipOpensTheBackDoorWithoutTheCompleteScreen) {
  enter();
  ShellState& shell = g.shell->state();
  shell.NewTotalSkipCount = 7;
  shell.dontshow_skipvar = true;  // paid without asking
  g.tap(level->puzzle_design->find("skipbtn"));
  g.wait(20);
  EXPECT_EQ(shell.NewTotalSkipCount, 2) << "5 skips on a puzzle screen";
  EXPECT_EQ(level->recordData()->get("puzzle52").toInt(), 1);
  EXPECT_FALSE(inputOn());
  g.wait(150);
  EXPECT_EQ(level->sceneLabel(), "zoom52");
  g.wait(100);
  EXPECT_EQ(level->sceneLabel(), "main4");
  EXPECT_TRUE(shown("main5"));
  g.wait(4000);
  EXPECT_EQ(level->recordData()->get("puzzle50").toInt(), 1);
  EXPECT_TRUE(inputOn());
}

// The puzzle HUD's help on this screen: the hint is text hint 16, charged once under 20068, and
// the rules button shows hint box frame 15 with the level's text 55.
TEST_F(ConnectorWheel, TheHintIsTextSixteenChargedOnceAndTheRulesAreFrameFifteen) {
  enter();
  ShellState& shell = g.shell->state();
  shell.dontshow_hintvar2 = true;
  const int hints = shell.NewTotalHintCount;
  g.tap(level->puzzle_design->find("hint_btn"));
  g.wait(600);
  ASSERT_TRUE(shown("mcHintContainer"));
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 16);
  EXPECT_EQ(shell.NewTotalHintCount, hints - 1);
  at("mcHintContainer")->setVisible(false);
  g.tap(level->puzzle_design->find("hint_btn"));
  g.wait(600);
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 16);
  EXPECT_EQ(shell.NewTotalHintCount, hints - 1) << "paid once";
  at("mcHintContainer")->setVisible(false);
  g.tap(level->puzzle_design->find("identy"));
  g.wait(100);
  ASSERT_TRUE(shown("mcHintContainer"));
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 15);
  auto fields = at("mcHintContainer")->findAllByName("Txtbox1");
  ASSERT_FALSE(fields.empty());
  auto words = std::dynamic_pointer_cast<TextField>(fields.front());
  ASSERT_TRUE(words);
  EXPECT_EQ(words->text(), level->texts().levelText("txt55"));
}

// Left while the puzzle-complete screen played: the next entry completes the way out 50 ms later.
TEST_F(Level1Test, TheConnectorWheelLeftOnItsCompleteScreenOpensTheBackDoorOnResume) {
  start("zoom52", {{"puzzle75a", Value(1)}});
  ASSERT_EQ(level->sceneLabel(), "zoom52");
  EXPECT_EQ(level->recordData()->get("puzzle52").toInt(), 1) << "counted solved as the level comes back";
  EXPECT_EQ(level->recordData()->get("puzzle75a").toInt(), 0);
  EXPECT_TRUE(level->mcGamePlayUI->visible());
  EXPECT_FALSE(level->puzzle_design->visible());
  g.audio.clearLog();
  g.wait(60);
  EXPECT_EQ(level->sceneLabel(), "main4");
  EXPECT_GE(played(g, "dooropen_1"), 1);
  EXPECT_TRUE(shown("main5"));
  g.wait(4000);
  EXPECT_EQ(level->recordData()->get("puzzle50").toInt(), 1);
}

}  // namespace
}  // namespace quorlin::testing
