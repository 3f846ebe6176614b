// A puzzle skip asked for inside a running level: free and unrecorded inside the unlimited-use
// window, paid at once with the don't-ask flag, asked on page 1 with the line of its price, and
// with too few skips the free offer or page 2, which names the price; it never opens the earn
// panel by itself.
#include <gtest/gtest.h>

#include "economy/economy.h"
#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

TEST(PuzzleSkipDecision, EachCaseEndsWhereItsTurnComes) {
  enum End { Paid, Free, Page1, Page2, Offer };
  struct Case {
    const char* name;
    const char* scene;
    int skips;
    bool window, dontAsk, offerOpen;
    End end;
    int skipsAfter;
  } cases[] = {
      {"window, no skips", "main1", 0, true, false, true, Free, 0},
      {"two skips, don't ask", "main1", 2, false, true, false, Paid, 0},
      {"two skips, asked first", "main1", 2, false, false, false, Page1, 2},
      {"five skips on a puzzle screen, asked first", "zoom51", 5, false, false, false, Page1, 5},
      {"four skips on a puzzle screen", "zoom53", 4, false, true, false, Page2, 4},
      {"one skip", "main1", 1, false, false, false, Page2, 1},
      {"no skips, offer claimed", "main1", 0, false, false, false, Page2, 0},
      {"no skips, offer open", "main1", 0, false, false, true, Offer, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelGame game;
    game.boot();
    TestLevel* level = game.startLevel();
    ASSERT_TRUE(level);
    level->toScene(c.scene);
    ShellState& st = game.shell->state();
    st.NewTotalSkipCount = c.skips;
    st.norestriction = c.window;
    st.dontshow_skipvar = c.dontAsk;
    st.OfferPopUpShow = !c.offerOpen;
    st.ExpertPlayer = true;
    std::vector<bool> got;
    game.shell->deductSkipPuzzleCoins([&got](bool done) { got.push_back(done); }, 1, 4);
    Economy& e = game.shell->economy();
    const PanelView box = e.skips.container(), panel = e.skips.panel();
    const bool high = std::string(c.scene) != "main1";
    EXPECT_EQ(got, c.end == Paid || c.end == Free ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(st.NewTotalSkipCount, c.skipsAfter);
    EXPECT_EQ(st.REQUIRED_SKIP_PUZZLE_COINS, high ? 5 : 2);
    EXPECT_EQ(st.SSKarrShownHint_Hard && st.SSKarrShownHint_Hard->indexOf(Value("14")) >= 0, c.end == Paid);
    EXPECT_EQ(st.SpentCount_Skip->get(1).toInt(), c.end == Paid ? 2 : 0);
    EXPECT_EQ(box.shown(), c.end == Page1 || c.end == Page2);
    EXPECT_FALSE(e.earn.isOpen());
    EXPECT_EQ(e.shellPanel("offermc").shown(), c.end == Offer);
    if (c.end == Page1) {
      EXPECT_EQ(panel.currentFrame(), 1);
      EXPECT_EQ(panel.shown("txtb1"), !high);
      EXPECT_EQ(panel.shown("txtb2"), high);
    }
    if (c.end == Page2) {
      EXPECT_EQ(panel.currentFrame(), 2);
      EXPECT_EQ(panel.shown("txt12"), !high);
      EXPECT_EQ(panel.shown("txt13"), high);
    }
  }
}

// A skip taken free inside the window hides the panel and clears the just-watched-advert flag;
// after the window the next request shows the panel again, on page 1 when the skips cover the
// price and on page 2 when they fall short, and the puzzle costs skips again.
TEST(PuzzleSkipDecision, AfterAFreeSkipTheNextRequestShowsThePanelAgain) {
  struct Case {
    const char* name;
    int skips, page;
  } cases[] = {{"short", 1, 2}, {"enough", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelGame game;
    game.boot();
    ASSERT_TRUE(game.startLevel());
    ShellState& st = game.shell->state();
    st.OfferPopUpShow = true;
    st.norestriction = true;
    st.videoseen = true;  // an advert watched from a spend panel before the window
    std::vector<bool> got;
    auto answer = [&got](bool done) { got.push_back(done); };
    game.shell->deductSkipPuzzleCoins(answer, 1, 4);
    ASSERT_EQ(got, std::vector<bool>{true});
    EXPECT_FALSE(st.videoseen);
    st.norestriction = false;
    st.NewTotalSkipCount = c.skips;
    game.shell->deductSkipPuzzleCoins(answer, 1, 4);
    const PanelView panel = game.shell->economy().skips.panel();
    EXPECT_TRUE(game.shell->economy().skips.container().shown());
    EXPECT_TRUE(panel.shown());
    EXPECT_EQ(panel.currentFrame(), c.page);
    EXPECT_EQ(st.NewTotalSkipCount, c.skips);
    EXPECT_EQ(got.size(), 1u);
  }
}

}  // namespace
}  // namespace quorlin::testing
