// The walkthrough (15 videos) and the puzzle video (1 video) asked for inside a running level:
// each decides in its own fixed order, opens its link once paid, records it in the shell's mode
// and is free from then on; neither answers the level.
#include <gtest/gtest.h>

#include "economy/economy.h"
#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

enum End { Opened, Page1, Page2, Page3, Earn, Offer };

struct VideoGame {
  LevelGame g;
  ShellState* st = nullptr;
  explicit VideoGame(bool hard = true) {
    g.boot();
    TestLevel* level = g.startLevel();
    EXPECT_TRUE(level);
    if (level) level->videoID1 = 2;
    st = &g.shell->state();
    st->arrWalkthroughUrl->set(3, Value("https://video.example/walk/3"));
    st->arrskipvideoUrl->get(1).asArray()->get(3).asArray()->set(2, Value("https://video.example/puzzle/3/2"));
    st->ssst = st->walkNO = 3;  // a level other than 1, which has a walkthrough rule of its own
    st->Hardmode = hard;
    st->Mediummode = !hard;
    st->OfferPopUpShow = true;
  }
  Economy& economy() { return g.shell->economy(); }
  std::size_t opened() const { return g.links.opened().size(); }
  bool walkthroughRecorded(bool hard) const {
    const ArrayPtr& list = hard ? st->arrWalkthroughEnabled_Hard : st->arrWalkthroughEnabled_Medium;
    return list && list->indexOf(Value(3)) >= 0;
  }
};

TEST(WalkthroughDecision, EachCaseEndsWhereItsTurnComes) {
  struct Case {
    const char* name;
    int videos;
    bool window, dontAsk;
    End end;
    int videosAfter;
  } cases[] = {
      {"window, no videos", 0, true, false, Opened, 0},
      {"fifteen, don't ask", 15, false, true, Opened, 0},
      {"fifteen, asked first", 15, false, false, Page1, 15},
      {"fourteen", 14, false, false, Page2, 14},
      {"one", 1, false, true, Page2, 1},
      {"none", 0, false, false, Earn, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VideoGame v;
    v.st->TotalGemCount = c.videos;
    v.st->norestriction = c.window;
    v.st->dontshow_videovar = c.dontAsk;
    v.g.shell->walkthroughFun(3);
    const PanelView panel = v.economy().videos.walkthroughPanel();
    EXPECT_EQ(v.st->TotalGemCount, c.videosAfter);
    EXPECT_EQ(v.opened(), c.end == Opened ? 1u : 0u);
    EXPECT_EQ(v.walkthroughRecorded(true), c.end == Opened);
    if (c.end != Earn) {
      EXPECT_EQ(v.st->selectedState, 5);
    }
    EXPECT_EQ(panel.shown(), c.end == Page1 || c.end == Page2);
    if (panel.shown()) {
      EXPECT_EQ(panel.currentFrame(), c.end == Page1 ? 1 : 2);
    }
    EXPECT_EQ(v.economy().earn.isOpen(), c.end == Earn);
    EXPECT_FALSE(v.economy().shellPanel("offermc").shown()) << "no free offer for a walkthrough";
  }
}

// Fifteen videos confirmed on page 1 leave none; the walkthrough is recorded in the shell's mode
// and opens again at once with no panel, while the other mode asks for it again.
TEST(WalkthroughDecision, APaidWalkthroughIsFreeInItsModeOnly) {
  VideoGame v;
  v.st->TotalGemCount = 16;
  v.g.shell->walkthroughFun(3);
  const PanelView panel = v.economy().videos.walkthroughPanel();
  ASSERT_EQ(panel.currentFrame(), 1);
  v.g.tap(panel.object("btnConfirm"));
  EXPECT_EQ(v.st->TotalGemCount, 1);
  EXPECT_EQ(v.opened(), 1u);
  EXPECT_TRUE(v.walkthroughRecorded(true));
  EXPECT_TRUE(v.g.files.content("Quorlin.conf").get("arrWalkthroughEnabled_Hard").isArray());
  v.g.shell->walkthroughFun(3);
  EXPECT_EQ(v.opened(), 2u);
  EXPECT_FALSE(panel.shown());
  EXPECT_EQ(v.st->TotalGemCount, 1);

  v.st->Hardmode = false;
  v.st->Mediummode = true;
  v.st->TotalGemCount = 15;
  v.g.shell->walkthroughFun(3);
  EXPECT_TRUE(panel.shown());
  EXPECT_EQ(panel.currentFrame(), 1);
  EXPECT_EQ(v.opened(), 2u);
}

TEST(PuzzleVideoDecision, EachCaseEndsWhereItsTurnComes) {
  struct Case {
    const char* name;
    int videos;
    bool window, dontAsk, offerOpen;
    End end;
    int videosAfter;
  } cases[] = {
      {"window, no videos", 0, true, false, false, Opened, 0},
      {"one, don't ask", 1, false, true, false, Opened, 0},
      {"one, asked first", 1, false, false, false, Page1, 1},
      {"none, offer open", 0, false, false, true, Offer, 0},
      {"none, offer claimed", 0, false, false, false, Earn, 0},
      {"below zero, offer claimed", -1, false, false, false, Earn, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VideoGame v;
    v.st->TotalGemCount = c.videos;
    v.st->norestriction = c.window;
    v.st->dontshow_puzzlevideovar = c.dontAsk;
    v.st->OfferPopUpShow = !c.offerOpen;
    v.st->ExpertPlayer = true;
    v.g.shell->PuzzleVideoFun();
    const PanelView box = v.economy().videos.videoContainer();
    EXPECT_EQ(v.st->TotalGemCount, c.videosAfter);
    EXPECT_EQ(v.opened(), c.end == Opened ? 1u : 0u);
    const ArrayPtr& list = v.st->arrpuzzvideoEnabled_Hard;
    EXPECT_EQ(list && list->indexOf(Value("32")) >= 0, c.end == Opened);
    if (c.end != Earn) {
      EXPECT_EQ(v.st->selectedState, 6);
    }
    EXPECT_EQ(box.shown(), c.end == Page1);
    EXPECT_EQ(v.economy().earn.isOpen(), c.end == Earn);
    EXPECT_EQ(v.economy().shellPanel("offermc").shown(), c.end == Offer);
  }
}

// A puzzle video opened inside the window is recorded, so after the window it opens at once.
TEST(PuzzleVideoDecision, OneOpenedInTheWindowStaysFree) {
  VideoGame v;
  v.st->norestriction = true;
  v.g.shell->PuzzleVideoFun();
  v.st->norestriction = false;
  v.st->TotalGemCount = 0;
  v.g.shell->PuzzleVideoFun();
  EXPECT_EQ(v.opened(), 2u);
  EXPECT_FALSE(v.economy().earn.isOpen());
  EXPECT_FALSE(v.economy().videos.videoContainer().shown());
}

// The watch-advert button of either panel shows its waiting animation running from frame 2 while
// the advert is on its way (the advert service starts no animation on these two panels).
TEST(VideoHelpAdvert, TheWatchButtonRunsTheWaitingAnimation) {
  struct Case {
    const char* name;
    bool walkthrough;
  } cases[] = {{"walkthrough, not enough videos", true}, {"puzzle video", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VideoGame v;
    v.st->TotalGemCount = c.walkthrough ? 14 : 1;
    if (c.walkthrough) v.g.shell->walkthroughFun(3);
    else v.g.shell->PuzzleVideoFun();
    const PanelView panel{c.walkthrough ? v.economy().videos.walkthroughPanel().root
                                        : v.economy().videos.videoContainer().clip("mcVideoPuzzle"),
                          v.st->Language};
    ASSERT_TRUE(panel.shown("btnConfirm1"));
    v.g.tap(panel.object("btnConfirm1"));
    EXPECT_TRUE(panel.shown("pros1"));
    EXPECT_EQ(panel.currentFrame("pros1"), 2);
    v.g.wait(200);
    EXPECT_GT(panel.currentFrame("pros1"), 2) << "the animation plays on";
  }
}

}  // namespace
}  // namespace quorlin::testing
