// The in-level menu of the test level: the HUD's menu drops the settings panel into place with
// input off during the drop, the puzzle HUD's shows it where it stands; the coin texts.
#include <gtest/gtest.h>

#include "level_engine/bare_engine.h"
#include "level_engine/level_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct LevelMenu : StartedLevel {
  bool inputOn() const { return level->gameMc->mouseChildren(); }
};

TEST_F(LevelMenu, TheHudMenuDropsTheSettingsIntoPlaceWithInputOffMeanwhile) {
  auto settings = level->settingMc;
  ASSERT_FALSE(settings->visible());
  level->reomvFin = true;
  g.tap(level->mcGamePlayUI->find("Menu"));
  EXPECT_TRUE(settings->visible());
  EXPECT_FALSE(level->reomvFin);
  EXPECT_FALSE(inputOn());
  EXPECT_NE(settings->y(), 0);
  g.wait(700);
  EXPECT_FALSE(inputOn());
  g.wait(200);
  EXPECT_DOUBLE_EQ(settings->y(), 0);
  EXPECT_TRUE(inputOn());
  // The play clock stands still while the settings show, and runs again once they are closed.
  int seconds = level->timeCount;
  g.wait(2000);
  EXPECT_EQ(level->timeCount, seconds);
  g.tap(settings->find("cbtn"));
  EXPECT_FALSE(settings->visible());
  g.wait(1000);
  EXPECT_EQ(level->timeCount, seconds + 1);
}

TEST_F(LevelMenu, ThePuzzleHudMenuShowsTheSettingsWhereTheyStand) {
  level->settingMc->setY(40);
  g.tap(level->gameMc->find("main3"));
  g.wait(5000);  // the task banner's first drop
  g.tap(level->gameMc->find("zoom51"));
  ASSERT_TRUE(level->puzzle_design->visible());
  g.tap(level->puzzle_design->find("Menu"));
  EXPECT_TRUE(level->settingMc->visible());
  EXPECT_DOUBLE_EQ(level->settingMc->y(), 40);
  EXPECT_TRUE(inputOn());
}

TEST_F(LevelMenu, TheCoinTextsShowTheLegacyBalanceAsItStands) {
  for (int balance : {7, 12, 0}) {
    g.shell->state().TotalHintCount = balance;
    level->updateCoins();
    EXPECT_EQ(level->mcGamePlayUI->findAs<TextField>("store.tCoin_txt")->text(), std::to_string(balance));
    EXPECT_EQ(level->puzzle_design->findAs<TextField>("tCoin_txt")->text(), std::to_string(balance));
  }
}

// The menu alone, on the bare engine with no shell: the puzzle HUD's menu still shows the
// settings where they stand; the HUD's drop needs the shell's tweens and does nothing without.
TEST(LevelMenuAlone, ThePuzzleHudsMenuShowsTheSettingsWhereTheyStand) {
  BareEngine<> f(R"([{"class": "Stage"}])");
  f.level->settingMc = std::make_shared<MovieClip>();
  f.level->settingMc->setVisible(false);
  f.level->settingMc->setY(40);
  f.level->reomvFin = true;
  f.level->onclickMenu();
  EXPECT_FALSE(f.level->settingMc->visible());
  EXPECT_TRUE(f.level->gameMc->mouseChildren());
  f.level->menu().onclickMenuSET();
  EXPECT_TRUE(f.level->settingMc->visible());
  EXPECT_DOUBLE_EQ(f.level->settingMc->y(), 40);
  EXPECT_FALSE(f.level->reomvFin);
}

}  // namespace
}  // namespace quorlin::testing
