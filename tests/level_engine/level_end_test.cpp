// The level end: stars and score from the play time, the result handed to the shell's level
// completion, and a fresh level with an empty record.
#include <gtest/gtest.h>

#include "level_engine/level_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

TEST(LevelResult, StarsByTheParTimeBandsAndAScoreOf4600LessThePlayTime) {
  const struct {
    int t, stars, score;
  } cases[] = {{0, 5, 4600},    {600, 5, 4000},  {601, 4, 3999},  {900, 4, 3700}, {901, 3, 3699},
               {1200, 3, 3400}, {1201, 0, 3399}, {5000, 0, -400}};
  for (const auto& c : cases) {
    auto r = LevelEnd::levelResult(c.t);
    EXPECT_EQ(r.stars, c.stars) << c.t;
    EXPECT_EQ(r.score, c.score) << c.t;
  }
}

using LevelEnd = StartedLevel;

TEST_F(LevelEnd, CongHandsStarsScoreAndRouteToTheShellAndEmptiesTheRecord) {
  g.wait(2000);
  level->timeCount = 650;
  level->dynamicgame = true;
  level->setCounter("puzzle1", 3);
  level->toScene("cong");
  ShellState& s = g.shell->state();
  // The level's 4 stars earn the score bonus; the shell's star rule then shows 3 for 650 s.
  EXPECT_EQ(s.starCount, 3);
  EXPECT_EQ(level->levelEnd().mcGameCong->findAs<TextField>("scorepan.score1")->text(), "10673");
  EXPECT_EQ(s.timeValue, 650);
  EXPECT_TRUE(s.dynamicgame[5]);
  EXPECT_EQ(level->levelEnd().scoreValue, 3950);
  EXPECT_TRUE(s.sharedobj->get("data").get("Game1").toBoolean());
  EXPECT_EQ(s.LearderValue, 1);
  EXPECT_TRUE(g.files.content("Quorlin.conf").get("completed").get("Game1").toBoolean());
  // The panel is mounted; the shell's completion rewrote its score with its bonus.
  ASSERT_TRUE(level->levelEnd().mcGameCong);
  EXPECT_EQ(level->levelEnd().mcGameCong->parent(), level->gameMc->find("congUI").get());
  EXPECT_EQ(level->levelEnd().mcGameCong->findAs<TextField>("scorepan.score1")->text(), std::to_string(3950 + 6723));
  // A fresh level with an empty record, which is also the shell's and the bucket's.
  EXPECT_EQ(level->timeCount, 0);
  EXPECT_EQ(level->counter("puzzle1"), 0);
  EXPECT_FALSE(level->dynamicgame);
  ASSERT_TRUE(level->sharedobj.data);
  EXPECT_EQ(level->sharedobj.data->members.size(), 0u);
  EXPECT_EQ(g.shell->currentRecord(), level->sharedobj.data);
  EXPECT_TRUE(g.filedRecordKey("saved").isUndefined());
  EXPECT_EQ(level->clock().id, 0u);
  g.wait(2000);
  EXPECT_EQ(level->timeCount, 0);
}

TEST_F(LevelEnd, TheNextEndOnTheOtherRouteSetsTheRouteBackAndTheLevelReplaysFromItsStart) {
  level->dynamicgame = true;
  level->toScene("cong");
  ASSERT_TRUE(g.shell->state().dynamicgame[5]);
  g.shell->MainMenu();
  level = g.startLevel();
  ASSERT_TRUE(level);
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_EQ(level->timeCount, 0);
  level->toScene("cong");
  EXPECT_FALSE(g.shell->state().dynamicgame[5]);
  EXPECT_EQ(g.shell->state().starCount, 3);
  EXPECT_EQ(g.shell->state().LearderValue, 1);
}

}  // namespace
}  // namespace quorlin::testing
