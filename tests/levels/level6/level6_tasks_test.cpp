// Level 6's first task as the freed man's last step raises it: raised once and announced anew by
// each later arrival of the man at his last step until the task is acknowledged, and never after.
#include <string>

#include "levels/every_level/every_level_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct Level6Tasks : ::testing::Test, EveryLevelGame {
  // Level 6 resumed in the hall with its stories read, the man freed and his story told.
  void SetUp() override {
    start(6, "main1", 2);
    level->setCounter("puzzle1c", 1);
    level->setCounter("puzzle21", 1);
    level->setCounter("ipuzzle9", 1);
  }
  // The man's room entered: he stands at his last step at once.
  void enterMain3(int tasvar1) {
    level->tasvar[1] = tasvar1;
    g.audio.clearLog();
    level->gameMc->gotoAndStop("main3");
    g.wait(100);
  }
  bool tickPlayed() const {
    for (const std::string& call : g.audio.log())
      if (call.find("tasktick") != std::string::npos) return true;
    return false;
  }
};

TEST_F(Level6Tasks, TheMansLastStepAnnouncesTheFirstTaskUntilItIsAcknowledged) {
  struct Case {
    int before;
    bool announced;
    int after;
  };
  // Open: raised. Raised and left unacknowledged (a game closed on the tick page): announced
  // again, and its stage answers it. Acknowledged: nothing.
  for (const Case& k : {Case{0, true, 2}, Case{1, true, 2}, Case{2, false, 2}}) {
    SCOPED_TRACE("tasvar1 " + std::to_string(k.before));
    enterMain3(k.before);
    EXPECT_EQ(tickPlayed(), k.announced);
    g.wait(4000);
    EXPECT_EQ(level->tasvar[1], k.after);
    EXPECT_EQ(level->sharedobj.data->get("tasvar1").toInt(), k.after);
    level->gameMc->gotoAndStop("main1");
    g.wait(3000);
  }
}

// The second task: an item landing in the bag once the casket window's item was taken raises it,
// and its acknowledgement ends the level whatever the first task's state.
struct Level6SecondTask : ::testing::Test, EveryLevelGame {
  void enterCellar(int ipuzzle4, int tasvar2) {
    start(6, "main4", 2,
          {{"ipuzzle5a", Value(1)}, {"puzzle1c", Value(1)}, {"ipuzzle4", Value(ipuzzle4)}, {"tasvar2", Value(tasvar2)}});
  }
  MovieClipPtr bar() const { return level->mcGamePlayUI->findAs<MovieClip>("progressbar"); }
};

TEST_F(Level6SecondTask, ALandingAfterTheCasketsItemRaisesItAndItsAcknowledgementEndsTheLevel) {
  // The chest's item taken in play (a game resumed past it raises the task at its start).
  enterCellar(1, 0);
  level->setCounter("ipuzzle4", 2);
  g.tap(level->stageClip("obj28"));
  for (int waited = 0; waited < 3000 && level->recordData()->get("puzzle1e").toInt() < 1; waited += 50) g.wait(50);
  EXPECT_EQ(level->recordData()->get("puzzle1e").toInt(), 1);
  EXPECT_EQ(level->tasvar[2], 1);
  EXPECT_EQ(level->recordData()->get("tasvar2").toInt(), 1);
  // The bar is full from the moment the task is raised.
  EXPECT_EQ(bar()->currentFrame(), bar()->totalFrames());
  g.wait(30000);
  EXPECT_EQ(level->sceneLabel(), "cong");
  EXPECT_TRUE(level->sharedobj.data->members.empty());
}

TEST_F(Level6SecondTask, ALandingBeforeTheCasketsItemRaisesNothing) {
  enterCellar(1, 0);
  g.tap(level->stageClip("obj28"));
  g.wait(3000);
  EXPECT_EQ(level->recordData()->get("puzzle1e").toInt(), 1);
  EXPECT_EQ(level->tasvar[2], 0);
  EXPECT_EQ(level->sceneLabel(), "main4");
}

// With task 2 raised the task button shows nothing; with it open it shows the banner. (A game
// resumed with a task raised announces it again at its start: the task is raised here in play.)
TEST_F(Level6SecondTask, TheTaskButtonIsSilentOnceTheSecondTaskIsRaised) {
  for (int tasvar2 : {0, 1}) {
    SCOPED_TRACE(tasvar2);
    enterCellar(0, 0);
    level->tasvar[2] = tasvar2;
    auto banner = level->stageClip("taskcompl");
    ASSERT_FALSE(banner->visible());
    g.tap(level->mcGamePlayUI->find("taskl"));
    g.wait(500);
    EXPECT_EQ(banner->visible(), tasvar2 == 0);
    g.releaseShell();
  }
}

// The bar with no points stands where it is and reads 0.
TEST_F(Level6SecondTask, TheBarReadsZeroWithoutPoints) {
  enterCellar(0, 0);
  auto text = level->mcGamePlayUI->findAs<TextField>("progressbar.Txt");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "0");
}

}  // namespace
}  // namespace quorlin::testing
