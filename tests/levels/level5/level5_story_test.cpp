// Level 5's story pages as a player meets them: each page's texts and voice, the opening story's
// and the girl's page's ends by close and skip with what follows, the page turns, the voice
// switch and the drawn pages of arabic and hebrew.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

struct Level5Story : Level5Played {
  // Room main1 entered with the opening story unread and the girl still at her start.
  void startOpening() { start("main1", {{"panel1", Value(0)}, {"puzzle58a", Value(0)}, {"task1", Value(0)}}); }
  // Room main2 with the tree about to reach the girl's page: panels a6 and a3 done, the tree
  // not yet played.
  void startGirlsPage() {
    start("main2", {{"puzzle6", Value(6)}, {"puzzle3", Value(1)}, {"puzzle54", Value(1)}, {"puzzle5", Value(1)},
                    {"puzzle57", Value(1)}, {"puzzle48", Value(1)}, {"tasvar1", Value(2)}, {"tasvar2", Value(2)}});
    g.wait(4000);
  }
  std::string field(std::string_view name) const {
    auto f = at("stxt")->findAs<TextField>(std::string("lang_box.") + std::string(name));
    return f ? f->text() : "(none)";
  }
  bool stopped(std::string_view sound) const {
    for (const std::string& line : g.audio.log())
      if (line == "stop " + std::string(sound) || line == "stop all") return true;
    return false;
  }
  void turnTo(int page) {
    while (at("stxt")->currentFrame() < page) tap("stxt.nextbtn", 300);
    ASSERT_EQ(at("stxt")->currentFrame(), page);
  }
};

struct Page {
  int page;
  const char* body;
  const char* speaker;
  const char* voice;
};
constexpr Page kPages[] = {{1, "txt51", "txt2", "text1_5"}, {2, "txt52", "txt1", "text2_5"}, {3, "txt53", "txt2", "text3_5"},
                           {4, "txt54", "txt3", "text4_5"}, {5, "txt55", "txt2", "text5_5"}, {6, "txt56", "txt5", "text6_5"}};

TEST_F(Level5Story, EachOpeningPageShowsItsTextsAndPlaysItsVoice) {
  startOpening();
  ASSERT_TRUE(at("stxt")->visible());
  for (const Page& p : kPages) {
    if (p.page == 6) break;
    SCOPED_TRACE(p.page);
    if (p.page > 1) {
      g.audio.clearLog();
      tap("stxt.nextbtn", 300);
      EXPECT_EQ(played("Marrowsnd"), 1);
      EXPECT_EQ(played(p.voice), 1);
    } else {
      EXPECT_EQ(played(p.voice), 1);
    }
    EXPECT_EQ(at("stxt")->currentFrame(), p.page);
    EXPECT_EQ(at("stxt.lang_box")->currentFrame(), 2) << "english";
    EXPECT_EQ(field("Txtbox1"), level->levelText(p.body));
    EXPECT_EQ(field("Txtbox2"), level->levelText(p.speaker));
  }
}

TEST_F(Level5Story, TurningBackShowsThePageAgainWithItsVoice) {
  startOpening();
  tap("stxt.nextbtn", 300);
  g.audio.clearLog();
  tap("stxt.prevbtn", 300);
  EXPECT_EQ(at("stxt")->currentFrame(), 1);
  EXPECT_EQ(played("Marrowsnd"), 1);
  EXPECT_EQ(played("text1_5"), 1);
  EXPECT_EQ(field("Txtbox1"), level->levelText("txt51"));
}

// The opening story shows its skip button on its middle pages and its close button on its last
// page, each where it ends the story; the first page only turns on.
TEST_F(Level5Story, TheOpeningStoryCarriesItsEndingButtonsWhereTheyAct) {
  startOpening();
  for (int page = 1; page <= 5; ++page) {
    SCOPED_TRACE(page);
    turnTo(page);
    EXPECT_EQ(at("stxt.skipbtn")->visible(), page >= 2 && page <= 4);
    EXPECT_EQ(at("stxt.closetextbtn")->visible(), page == 5);
    EXPECT_EQ(at("stxt.nextbtn")->mouseEnabled(), page < 5);
  }
}

// A skip on pages 2 to 4 or the close on page 5 ends the opening story: the girl then walks and
// the first task drops. A skip leaves the hall silent; a close plays its music again at once.
TEST_F(Level5Story, TheOpeningStoryEndedBySkipOrClose) {
  const std::pair<int, const char*> cases[] = {{2, "skipbtn"}, {3, "skipbtn"}, {4, "skipbtn"}, {5, "closetextbtn"}};
  for (const auto& [page, button] : cases) {
    SCOPED_TRACE(std::string(button) + " on page " + std::to_string(page));
    startOpening();
    turnTo(page);
    g.wait(6000);  // the page's voice over, the music back
    g.audio.clearLog();
    const bool skip = std::string(button) == "skipbtn";
    tap(std::string("stxt.") + button, 100);
    EXPECT_EQ(played("Mclosebtn"), 1);
    EXPECT_EQ(record("panel1"), 1);
    EXPECT_FALSE(at("stxt")->visible());
    if (skip) {
      EXPECT_TRUE(stopped("MsoundBg5a"));
      EXPECT_EQ(played("MsoundBg5a"), 0);
    } else {
      EXPECT_EQ(played("MsoundBg5a"), 1) << "the close plays the music again";
    }
    g.wait(6000);
    EXPECT_EQ(played("MsoundBg5a"), skip ? 0 : 1) << "a skip leaves the music off";
    EXPECT_EQ(record("puzzle58a"), 1) << "the girl's first walk";
    EXPECT_TRUE(at("taskcompl")->visible()) << "the first task drops at her walk's end";
    g.releaseShell();
  }
}

// The close on the last page stops the voice still speaking.
TEST_F(Level5Story, TheCloseStopsTheVoice) {
  startOpening();
  turnTo(5);
  g.audio.clearLog();
  tap("stxt.closetextbtn", 100);
  EXPECT_TRUE(stopped("text5_5"));
}

// An opening story left unfinished opens again on its first page at the next entry of the hall.
TEST_F(Level5Story, AnUnfinishedOpeningStoryStartsAgainAtItsFirstPage) {
  startOpening();
  turnTo(3);
  level->gameMc->gotoAndStop("main2");
  g.wait(500);
  EXPECT_FALSE(at("stxt")->visible());
  g.audio.clearLog();
  level->gameMc->gotoAndStop("main1");
  g.wait(500);
  ASSERT_TRUE(at("stxt")->visible());
  EXPECT_EQ(at("stxt")->currentFrame(), 1);
  EXPECT_EQ(played("text1_5"), 1);
  EXPECT_EQ(record("panel1"), 0);
}

TEST_F(Level5Story, WithVoicesOffAPageTurnsInSilenceAndTheMusicPlaysOn) {
  startOpening();
  g.shell->state().voicesound = false;
  g.audio.clearLog();
  tap("stxt.nextbtn", 300);
  EXPECT_EQ(at("stxt")->currentFrame(), 2);
  EXPECT_EQ(played("text2_5"), 0);
  EXPECT_FALSE(stopped("MsoundBg5a"));
  EXPECT_EQ(field("Txtbox1"), level->levelText("txt52"));
}

TEST_F(Level5Story, ArabicAndHebrewPagesAreDrawnWithTheirVoice) {
  const std::pair<const char*, int> cases[] = {{"arabic", 3}, {"hebrew", 4}, {"french", 1}};
  for (const auto& [language, layout] : cases) {
    SCOPED_TRACE(language);
    startOpening();
    g.shell->state().Language = language;
    g.audio.clearLog();
    tap("stxt.nextbtn", 300);
    EXPECT_EQ(at("stxt.lang_box")->currentFrame(), layout);
    EXPECT_EQ(played("text2_5"), 1);
    EXPECT_EQ(field("Txtbox1") == level->levelText("txt52"), layout == 1);
    g.releaseShell();
  }
}

// The tree's arrival opens the girl's page; its close gives the ribbon and raises the last task.
TEST_F(Level5Story, TheGirlsPageOpensAtTheTreeAndItsCloseRaisesTheLastTask) {
  startGirlsPage();
  ASSERT_EQ(record("puzzle49"), 1);
  ASSERT_TRUE(at("stxt")->visible());
  const Page& p = kPages[5];
  EXPECT_EQ(at("stxt")->currentFrame(), p.page);
  EXPECT_EQ(played(p.voice), 1);
  EXPECT_EQ(field("Txtbox1"), level->levelText(p.body));
  EXPECT_EQ(field("Txtbox2"), level->levelText(p.speaker));
  g.audio.clearLog();
  tap("stxt.closetextbtn", 100);
  EXPECT_EQ(played("Mclosebtn"), 1);
  EXPECT_EQ(played("MsoundBg5b"), 1);
  EXPECT_EQ(record("panel2"), 1);
  EXPECT_FALSE(at("stxt")->visible());
  g.wait(1500);
  EXPECT_EQ(at("girl")->currentLabel(), "a3");
  EXPECT_EQ(record("puzzle58b"), 1);
  EXPECT_TRUE(holds(*level, 40));
  EXPECT_EQ(record("tasvar3"), 1);
  g.wait(5000);
  EXPECT_EQ(level->sceneLabel(), "cong") << "the last task's acknowledgement ends the level";
}

TEST_F(Level5Story, TheGirlsPageIsOnlyClosed) {
  startGirlsPage();
  ASSERT_EQ(at("stxt")->currentFrame(), 6);
  EXPECT_FALSE(at("stxt.skipbtn")->visible());
  EXPECT_TRUE(at("stxt.closetextbtn")->visible());
}

// A wrong hidden-box piece shows the fail panel with its tile's note, gone 2.5 s later.
TEST_F(Level5Played, AWrongPiecesFailPanelSaysItsTilesNote) {
  const std::pair<int, const char*> notes[] = {{1, "txt66"}, {5, "txt68"}, {4, "txt67"}, {2, "txt70"}, {6, "txt69"}};
  for (const auto& [tile, key] : notes) {
    SCOPED_TRACE(tile);
    start("main4", {{"puzzle56", Value(1)}, {"HidPuzvar", Value(2)}});
    openPanel(16);
    g.tap(level->mcGamePlayUI->find("bag"));
    g.wait(2200);
    drag("hiddenbox.i" + std::to_string(tile), "panell.n16.mc16.mc16a.hit", 2000);
    ASSERT_TRUE(at("failpanel")->visible());
    EXPECT_EQ(at("failpanel.lang_box")->currentFrame(), 2);
    auto f = at("failpanel")->findAs<TextField>("lang_box.Txtbox1");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->text(), level->levelText(key));
    g.wait(2600);
    EXPECT_FALSE(at("failpanel")->visible());
    g.releaseShell();
  }
}

}  // namespace
}  // namespace quorlin::testing
