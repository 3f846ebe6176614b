// The one refresh of the balance displays over a running level: the HUD's four texts while the
// level is in play, the level-complete panel's on "cong" (the keys only while keys are in use),
// nothing of the level on its start scene, and the balances saved at every refresh.
#include "economy/economy_fixture.h"
#include "level_engine/level_game.h"

#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

// A running level with the UI library's HUD and level-complete panel.
struct LevelWithPanels : FakeLevel {
  // Filled by the fixture's SetUp. The overrides below replace FakeLevel's null panels, so a
  // refresh has texts to write.
  MovieClipPtr gameUi, cong;
  MovieClipPtr hud() const override { return gameUi; }
  MovieClipPtr congPanel() const override { return cong; }
};

struct BalanceDisplays : EconomyTest {
  LevelWithPanels* level = nullptr;
  void SetUp() override {
    auto l = std::make_unique<LevelWithPanels>();
    l->gameUi = host.getClass("MqGamePlayUI");
    l->cong = host.getClass("MqgameCong");
    ASSERT_TRUE(l->gameUi && l->cong);
    // The plain pointer is taken before the move, because the host owns the level from then on. It
    // is valid only while `host.running` holds that level.
    level = l.get();
    host.running = std::move(l);
    // Four different balances, so a text filled from the wrong one shows a wrong number.
    s.NewTotalHintCount = 7;
    s.NewTotalSkipCount = 3;
    s.TotalGemCount = 12;
    s.NewTotalKeyCount = 4;
  }
  std::string text(const MovieClipPtr& clip, const char* path) const {
    auto t = clip->findAs<TextField>(path);
    return t ? t->text() : "<none>";
  }
  // Writes a text that no balance produces: a field still reading "old" after a refresh was not
  // written. Paths that find nothing are passed over.
  void mark(const MovieClipPtr& clip, std::initializer_list<const char*> paths) {
    for (const char* p : paths)
      if (auto t = clip->findAs<TextField>(p)) t->setText("old");
  }
};

TEST_F(BalanceDisplays, InPlayTheHudShowsEachBalanceAndTheLevelRefreshesFirst) {
  economy.balances.updateCoins();
  // store1 and vcount both show TotalGemCount, hence 12 twice.
  EXPECT_EQ(text(level->gameUi, "store1.tCoin_txt"), "12");
  EXPECT_EQ(text(level->gameUi, "hcount.tCoin_txt"), "7");
  EXPECT_EQ(text(level->gameUi, "scount.tCoin_txt"), "3");
  EXPECT_EQ(text(level->gameUi, "vcount.tCoin_txt"), "12");
  EXPECT_EQ(level->supFuns, 1);
}

TEST_F(BalanceDisplays, OffPlayTheLevelIsNotTouched) {
  for (const char* scene : {"start", "empty", "add", "inst"}) {
    SCOPED_TRACE(scene);
    level->scene = scene;
    mark(level->gameUi, {"store1.tCoin_txt", "hcount.tCoin_txt", "scount.tCoin_txt", "vcount.tCoin_txt"});
    mark(level->cong, {"starText", "starTextgem", "starTextskip", "key1.starTextkey"});
    economy.balances.updateCoins();
    EXPECT_EQ(text(level->gameUi, "hcount.tCoin_txt"), "old");
    EXPECT_EQ(text(level->cong, "starText"), "old");
    // One level serves all four scenes and its count is not reset, so this holds only if no scene
    // so far has called SupFun.
    EXPECT_EQ(level->supFuns, 0);
  }
}

TEST_F(BalanceDisplays, OnTheCompletionThePanelShowsTheBalancesAndTheKeysOnlyWhileInUse) {
  level->scene = "cong";
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "keys hidden" : "keys in use");
    s.hidekey = hidden;
    mark(level->gameUi, {"hcount.tCoin_txt"});
    // Marked anew on each pass: otherwise the second pass, with the keys hidden, would still read
    // the "4" written by the first.
    mark(level->cong, {"starText", "starTextgem", "starTextskip", "key1.starTextkey"});
    economy.balances.updateCoins();
    EXPECT_EQ(text(level->cong, "starText"), "7");
    EXPECT_EQ(text(level->cong, "starTextgem"), "12");
    EXPECT_EQ(text(level->cong, "starTextskip"), "3");
    EXPECT_EQ(text(level->cong, "key1.starTextkey"), hidden ? "old" : "4");
    EXPECT_EQ(text(level->gameUi, "hcount.tCoin_txt"), "old") << "the HUD is not in play";
    EXPECT_EQ(level->supFuns, 0);
  }
}

TEST_F(BalanceDisplays, EveryRefreshSavesTheBalancesEvenWithNothingOnScreen) {
  // This destroys the level, so `level` must not be used from here on.
  host.running.reset();
  // TotalHintCount and NewTotalHintCount are saved as separate entries: 2 here against 7 from
  // SetUp.
  s.TotalHintCount = 2;
  economy.balances.updateCoins();
  const Value file = host.files.content("Quorlin.conf");
  EXPECT_EQ(file.get("NewTotalHintCount").toInt(), 7);
  EXPECT_EQ(file.get("NewTotalSkipCount").toInt(), 3);
  EXPECT_EQ(file.get("TotalGemCount").toInt(), 12);
  EXPECT_EQ(file.get("NewTotalKeyCount").toInt(), 4);
  EXPECT_EQ(file.get("TotalHintCount").toInt(), 2);
  EXPECT_EQ(file.get("tcoin").toInt(), 40);
}

TEST_F(BalanceDisplays, ABalanceIsWrittenAsPlainDigits) {
  // The values cover zero, which must be written and not left blank, the step from one digit to
  // two, and a number long enough to show grouping: 1234567 must not become 1,234,567.
  for (int value : {0, 9, 10, 1234567}) {
    s.NewTotalHintCount = value;
    economy.balances.updateCoins();
    EXPECT_EQ(text(level->gameUi, "hcount.tCoin_txt"), std::to_string(value));
  }
}

// The same over the real shell, whose earn panel can be opened over the level.
TEST_F(StartedLevel, WithTheEarnPanelOverTheLevelOneRefreshWritesBothItsTextsAndTheHuds) {
  level->parentContainer->EarnPanelFun();
  g.wait(100);
  auto inner = g.shell->findAs<MovieClip>("Emc1.mcEarnCoins.mcEarnCoins");
  ASSERT_TRUE(inner && inner->visible());
  ShellState& st = g.shell->state();
  st.NewTotalHintCount = 8;
  st.NewTotalSkipCount = 3;
  st.TotalGemCount = 12;
  st.NewTotalKeyCount = 6;
  g.shell->updateCoins();
  // The texts stand for hints, skips, gems and keys in that order, and the four numbers differ so
  // that a swap shows.
  const std::pair<const char*, const char*> earn[] = {
      {"TtxtCoins1", "8"}, {"TtxtCoins2", "3"}, {"TtxtCoins3", "12"}, {"TtxtCoins4", "6"}};
  for (auto [path, want] : earn) EXPECT_EQ(inner->findAs<TextField>(path)->text(), want) << path;
  // No second refresh comes between, so the HUD's texts are from the same updateCoins call as the
  // panel's.
  EXPECT_EQ(level->mcGamePlayUI->findAs<TextField>("hcount.tCoin_txt")->text(), "8");
  EXPECT_EQ(level->mcGamePlayUI->findAs<TextField>("vcount.tCoin_txt")->text(), "12");
}

}  // namespace
}  // namespace quorlin::testing
