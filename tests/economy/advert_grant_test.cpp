// A rewarded advert watched from a spend panel's own advert button pays that panel's balance,
// marks the advert as just watched and re-checks the spend: once the balance covers the price the
// replayed request closes the panel without charging, and the next request asks again.
#include <gtest/gtest.h>

#include "economy/economy.h"
#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

struct AdvertGrant : StartedLevel {
  ShellState& state() { return g.shell->state(); }
  Economy& economy() { return g.shell->economy(); }
  std::vector<bool> answers;
  Answer answer() {
    return [this](bool done) { answers.push_back(done); };
  }
  void SetUp() override {
    StartedLevel::SetUp();
    state().OfferPopUpShow = true;
  }
};

TEST_F(AdvertGrant, HintsWatchedUpToThePriceCloseThePanelUnpaidAndTheNextRequestAsks) {
  state().NewTotalHintCount = -1;
  g.shell->deductHintPuzzleCoins(answer(), 1, 7, 1);
  const PanelView box = economy().hints.container(), panel = economy().hints.panel();
  ASSERT_EQ(panel.currentFrame(), 2);
  economy().pending.doWatchVideoAction();
  EXPECT_EQ(state().NewTotalHintCount, 0);
  EXPECT_TRUE(box.shown()) << "still short: the not-enough page stays";
  economy().pending.doWatchVideoAction();
  EXPECT_EQ(state().NewTotalHintCount, 1);
  EXPECT_FALSE(box.shown());
  EXPECT_TRUE(answers.empty()) << "the level gets no answer";
  EXPECT_FALSE(state().videoseen);
  EXPECT_EQ(g.files.content("Quorlin.conf").get("NewTotalHintCount").toInt(), 1);
  g.shell->deductHintPuzzleCoins(answer(), 1, 7, 1);
  EXPECT_TRUE(box.shown());
  EXPECT_EQ(panel.currentFrame(), 1);
}

// On a puzzle screen the advert sets the price back to 2, so the re-check replays a request that
// asks 5 again and still falls short; the advert that brings the fifth skip closes the panel.
TEST_F(AdvertGrant, APuzzleScreensSkipIsReplayedAtItsOwnPrice) {
  level->toScene("zoom53");
  state().NewTotalSkipCount = 3;
  g.shell->deductSkipPuzzleCoins(answer(), 1, 4);
  const PanelView box = economy().skips.container(), panel = economy().skips.panel();
  ASSERT_EQ(panel.currentFrame(), 2);
  economy().pending.doWatchVideoAction();
  EXPECT_EQ(state().NewTotalSkipCount, 4);
  EXPECT_EQ(state().REQUIRED_SKIP_PUZZLE_COINS, 5) << "recomputed by the replay";
  EXPECT_TRUE(box.shown());
  EXPECT_EQ(panel.currentFrame(), 2);
  EXPECT_TRUE(panel.shown("txt13"));
  economy().pending.doWatchVideoAction();
  EXPECT_EQ(state().NewTotalSkipCount, 5);
  EXPECT_FALSE(box.shown());
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(state().NewTotalSkipCount, 5) << "nothing charged";
}

// The hint panel's row wins over the free wheel's when both are showing.
TEST_F(AdvertGrant, TheHintPanelsRowWinsOverTheWheel) {
  state().NewTotalHintCount = -3;
  g.shell->deductHintPuzzleCoins(answer(), 1, 7, 1);
  auto wheel = g.shell->findAs<MovieClip>("spinmcfree");
  ASSERT_TRUE(wheel);
  wheel->setVisible(true);
  const int spins = state().spincountfree;
  economy().pending.doWatchVideoAction();
  EXPECT_EQ(state().NewTotalHintCount, -2);
  EXPECT_EQ(state().spincountfree, spins);
  EXPECT_EQ(state().freespinwatchadcount, 0);
}

}  // namespace
}  // namespace quorlin::testing
