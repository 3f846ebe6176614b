// A hint asked for inside a running level, decided in a fixed order: the unlimited-use window
// pays it free, enough hints pay at once with the don't-ask flag or show the confirmation page,
// a just-watched advert only closes the panel, and with too few hints the one-time free offer,
// the earn panel or the not-enough page follows, none of which answers the level.
#include <gtest/gtest.h>

#include "economy/economy.h"
#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

struct HintDecision : StartedLevel {
  ShellState& state() { return g.shell->state(); }
  Economy& economy() { return g.shell->economy(); }
  std::vector<bool> answers;
  void ask(int chargeId = 7) {
    g.shell->deductHintPuzzleCoins([this](bool paid) { answers.push_back(paid); }, 1, chargeId, 1);
  }
  bool paidOnce(const std::string& key) {
    const ArrayPtr& list = state().Hardmode ? state().ZSarrShownHint_Hard : state().ZSarrShownHint_Medium;
    return list && list->indexOf(Value(key)) >= 0;
  }
};

TEST_F(HintDecision, EachCaseEndsWhereItsTurnComes) {
  enum End { Paid, Page1, Page2, Closed, Offer, Earn };
  struct Case {
    const char* name;
    int hints;
    bool window, dontAsk, watched, offerOpen, typeChosen;
    End end;
    int hintsAfter;
  } cases[] = {
      {"window, no hints", 0, true, false, false, true, true, Paid, 0},
      {"window before a watched advert", 3, true, false, true, true, true, Paid, 3},
      {"one hint, don't ask", 1, false, true, false, false, false, Paid, 0},
      {"one hint, asked first", 1, false, false, false, false, false, Page1, 1},
      {"watched advert before don't ask", 2, false, true, true, false, false, Closed, 2},
      {"no hints, offer open, type chosen", 0, false, false, false, true, true, Offer, 0},
      {"no hints, offer open, no type", 0, false, false, false, true, false, Earn, 0},
      {"no hints, offer claimed", 0, false, false, false, false, true, Earn, 0},
      {"below zero, offer claimed", -1, false, false, false, false, true, Page2, -1},
      {"below zero, offer open, type chosen", -1, false, false, false, true, true, Offer, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelGame game;
    game.boot();
    ASSERT_TRUE(game.startLevel());
    ShellState& st = game.shell->state();
    st.NewTotalHintCount = c.hints;
    st.norestriction = c.window;
    st.dontshow_hintvar2 = c.dontAsk;
    st.videoseen = c.watched;
    st.OfferPopUpShow = !c.offerOpen;
    st.ExpertPlayer = c.typeChosen;
    st.BiginnerPlayer = false;
    std::vector<bool> got;
    game.shell->deductHintPuzzleCoins([&got](bool paid) { got.push_back(paid); }, 1, 7, 1);
    Economy& e = game.shell->economy();
    const PanelView box = e.hints.container(), panel = e.hints.panel();
    EXPECT_EQ(got, c.end == Paid ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_EQ(st.NewTotalHintCount, c.hintsAfter);
    EXPECT_EQ(st.ZSarrShownHint_Hard && st.ZSarrShownHint_Hard->indexOf(Value("17")) >= 0, c.end == Paid);
    EXPECT_EQ(box.shown(), c.end == Page1 || c.end == Page2);
    if (c.end == Page1 || c.end == Page2) {
      EXPECT_EQ(panel.currentFrame(), c.end == Page1 ? 1 : 2);
    }
    EXPECT_EQ(e.shellPanel("offermc").shown(), c.end == Offer);
    EXPECT_EQ(e.earn.isOpen(), c.end == Earn);
    if (c.end == Offer) {
      EXPECT_EQ(box.currentFrame(), 1) << "the container goes back to its first frame";
    }
    if (c.end == Closed) {
      EXPECT_FALSE(st.videoseen);
    }
  }
}

// After a just-watched advert closed the panel, the next request asks again on page 1. The panel
// asks before it looks at the paid-once list: a key already paid is asked again, and confirming
// it answers true with no second charge.
TEST_F(HintDecision, TheRequestAfterAWatchedAdvertAsksAgainAndAPaidKeyIsFree) {
  state().NewTotalHintCount = 2;
  state().videoseen = true;
  ask();
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(economy().hints.container().shown());
  ask();
  EXPECT_TRUE(economy().hints.container().shown());
  EXPECT_EQ(economy().hints.panel().currentFrame(), 1);
  g.tap(economy().hints.panel().object("btnConfirm"));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(state().NewTotalHintCount, 1);
  EXPECT_TRUE(paidOnce("17"));
  g.wait(300);
  ask();
  EXPECT_EQ(economy().hints.panel().currentFrame(), 1);
  g.tap(economy().hints.panel().object("btnConfirm"));
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  EXPECT_EQ(state().NewTotalHintCount, 1) << "paid once";
}

// The close button answers the level with false and pays nothing.
TEST_F(HintDecision, ClosingThePageAnswersFalse) {
  ask();
  g.tap(economy().hints.panel().object("btnClose"));
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(state().NewTotalHintCount, 10);
  EXPECT_FALSE(paidOnce("17"));
}

// The not-enough page's get-more opens the earn panel on its hints page with the hint pending;
// switching to the keys page and back keeps it pending, and the close button leaves the page.
TEST_F(HintDecision, GetMoreKeepsTheHintPendingAcrossTheEarnPanelsTabs) {
  state().OfferPopUpShow = true;
  state().NewTotalHintCount = -1;
  ask();
  ASSERT_EQ(economy().hints.panel().currentFrame(), 2);
  g.tap(economy().hints.panel().object("btnConfirm"));
  ASSERT_TRUE(economy().earn.isOpen());
  EXPECT_EQ(economy().earn.inner()->currentFrame(), 2);
  EXPECT_EQ(state().LevelID, 7);
  EXPECT_EQ(state().selectedState, 7);
  EXPECT_TRUE(economy().hints.container().shown()) << "the hint panel stays under the earn panel";
  g.tap(economy().earn.inner()->find("p6"));
  EXPECT_EQ(economy().earn.inner()->currentFrame(), 5);
  g.tap(economy().earn.inner()->find("p1"));
  EXPECT_EQ(economy().earn.inner()->currentFrame(), 2);
  EXPECT_EQ(state().selectedState, 7);
  g.tap(economy().earn.inner()->find("btnClose"));
  EXPECT_FALSE(economy().earn.isOpen());
  EXPECT_TRUE(economy().hints.container().shown()) << "still short: the not-enough page stays";
  EXPECT_EQ(economy().hints.panel().currentFrame(), 2);
  EXPECT_TRUE(answers.empty());
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// Help paid without its confirmation page is logged as "HINT_CASH" with its kind, a hint under
// the don't-ask flag even when its key was paid already; a page confirmed, and a puzzle skip
// taken free in the window, log nothing.
TEST(HintCash, OnlyHelpPaidWithoutItsPageIsLogged) {
  enum Help { Hint, Skip };
  struct Case {
    const char* name;
    Help help;
    bool window, dontAsk, paidBefore;
    const char* logged;  // the kind logged, or nothing
  } cases[] = {
      {"hint in the window", Hint, true, false, false, "video_hint"},
      {"hint, don't ask", Hint, false, true, false, "video_hint"},
      {"hint, don't ask, paid before", Hint, false, true, true, "video_hint"},
      {"hint confirmed on its page", Hint, false, false, false, nullptr},
      {"skip, don't ask", Skip, false, true, false, "skip_puzzle"},
      {"skip in the window", Skip, true, false, false, nullptr},
      {"skip confirmed on its page", Skip, false, false, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelGame game;
    game.boot();
    ASSERT_TRUE(game.startLevel());
    ShellState& st = game.shell->state();
    st.NewTotalHintCount = st.NewTotalSkipCount = 5;
    st.norestriction = c.window;
    st.dontshow_hintvar2 = st.dontshow_skipvar = c.dontAsk;
    if (c.paidBefore) st.ZSarrShownHint_Hard = std::make_shared<Array>(Array{Value("17")});
    Economy& e = game.shell->economy();
    auto ignore = [](bool) {};
    if (c.help == Hint) {
      game.shell->deductHintPuzzleCoins(ignore, 1, 7, 1);
    } else {
      game.shell->deductSkipPuzzleCoins(ignore, 1, 7);
    }
    const PanelView page = c.help == Hint ? e.hints.panel() : e.skips.panel();
    if (!c.window && !c.dontAsk) game.tap(page.object("btnConfirm"));
    std::vector<std::string> kinds;
    for (const auto& event : game.analytics.events())
      if (event.name == "HINT_CASH") kinds.push_back(event.params.get("ITEM_ID").toString());
    EXPECT_EQ(kinds, c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
    EXPECT_EQ(st.NewTotalHintCount, c.help == Hint && !c.window && !c.paidBefore ? 4 : 5);
  }
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// The paid hint's float on the HUD runs for a second; a shell let go meanwhile (the game quit
// with the float still moving) ends it with nothing left to call.
TEST_F(HintDecision, AShellLetGoWhileThePaidFloatMovesEndsItQuietly) {
  state().NewTotalHintCount = 3;
  state().dontshow_hintvar2 = true;
  ask();
  ASSERT_EQ(answers, std::vector<bool>{true});
  g.wait(300);
  g.releaseShell();
  g.wait(1500);
  SUCCEED();
}

}  // namespace
}  // namespace quorlin::testing
