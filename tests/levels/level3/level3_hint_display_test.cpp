// Level 3's hints as the player meets them: the text hints of its lock panels leave the panel's
// slide for good once read, the text pages with the level's own texts fill them in the player's
// language, a hotspot hint from a panel closes it and glows in the hint's room, and a drag hint's
// hand holds the stage and the hint button for its one-second move.
#include <string>

#include "levels/level3/level3_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

struct Level3HintDisplay : Level3Game {
  void askHint() {
    g.shell->state().dontshow_hintvar2 = true;
    g.tap(level->mcGamePlayUI->find("hint_btn"));
    g.wait(300);
  }
  void closeHintBox() {
    g.tap(level->gameMc->find("mcHintContainer.but"));
    g.wait(100);
  }
};

// Each lock panel's text hint, closed while its panel is open, sets the panel's slide flag, saves
// it and shows the slide; the slide is there again at the next opening while the lock is shut.
TEST_F(Level3HintDisplay, ClosingALockPanelsTextHintLeavesItsSlide) {
  struct Case {
    int panel;
    const char* room;
    RecordKeys keys;  // the panel's text hint is the chain's leaf
    int frame;        // the hint box's frame, and the slide's number
  };
  const Case cases[] = {
      {3, "main1", {{"puzzle3", Value(1)}, {"puzzle5", Value(1)}}, 1},
      {11,
       "main2",
       {{"puzzle1c", Value(1)}, {"puzzle11", Value(1)}, {"puzzle8", Value(1)}, {"puzzle13", Value(2)}, {"ipuzzle2", Value(1)}},
       2},
      {15, "main3", {{"puzzle1c", Value(1)}, {"puzzle14", Value(1)}}, 3},
  };
  for (const Case& c : cases) {
    const std::string slide = "slide" + std::to_string(c.frame);
    SCOPED_TRACE(slide);
    start(c.room, c.keys);
    openPanel(c.panel);
    const std::string note = "panell.n" + std::to_string(c.panel) + "." + slide;
    ASSERT_TRUE(at(note));
    EXPECT_FALSE(at(note)->visible());
    g.audio.clearLog();
    askHint();
    ASSERT_TRUE(at("mcHintContainer")->visible());
    EXPECT_EQ(at("mcHintContainer")->currentFrame(), c.frame);
    EXPECT_EQ(played("Marrowsnd"), 1);
    g.audio.clearLog();
    closeHintBox();
    EXPECT_FALSE(at("mcHintContainer")->visible());
    EXPECT_EQ(at("mcHintContainer")->currentFrame(), 1);
    EXPECT_EQ(played("Mclosebtn"), 1);
    EXPECT_EQ(record(slide), 1);
    EXPECT_TRUE(at(note)->visible());
    g.tap(level->gameMc->find("panell.but"));
    g.wait(600);
    openPanel(c.panel);
    EXPECT_TRUE(at(note)->visible()) << "at the next opening";
    g.releaseShell();
  }
}

// A lock panel's hint page closed over another panel leaves every slide as it was.
TEST_F(Level3HintDisplay, AHintPageClosedOverAnotherPanelSetsNoSlide) {
  start("main1", {{"puzzle3", Value(3)}, {"puzzle5", Value(1)}});
  openPanel(3);
  level->hints().ComeId = 4;
  level->hintId = 2;
  level->hintDisplay().showHint();
  closeHintBox();
  level->hintId = 1;
  openPanel(4);
  level->hintDisplay().showHint();
  closeHintBox();
  for (const char* slide : {"slide1", "slide2", "slide3"}) EXPECT_EQ(record(slide), 0) << slide;
}

// Pages 1, 6 and 7 carry the level's own text: its layout turns to the language, and the text is
// put in for every language but arabic and hebrew, whose pages are drawn. Every other page keeps
// its layout and its drawn text.
TEST_F(Level3HintDisplay, TheTextPagesFillTheLevelsTextsInThePlayersLanguage) {
  struct Case {
    const char* language;
    int page;
    int layout;        // lang_box's frame after the hint; 0: as laid out
    const char* text;  // the text key put in; "" none
  };
  const Case cases[] = {{"english", 1, 2, "txt27"}, {"english", 6, 2, "txt28"}, {"english", 7, 2, "txt28"},
                        {"french", 7, 1, "txt28"},  {"arabic", 1, 3, ""},       {"hebrew", 6, 4, ""},
                        {"english", 2, 0, ""},      {"english", 3, 0, ""},      {"english", 4, 0, ""},
                        {"english", 5, 0, ""},      {"english", 14, 0, ""},     {"english", 16, 0, ""}};
  start("main2", {{"puzzle1c", Value(1)}});
  auto box = at("mcHintContainer");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " page " + std::to_string(c.page));
    g.shell->state().Language = c.language;
    box->gotoAndStop(c.page);
    auto layout = box->findAs<MovieClip>("lang_box");
    const int before = c.layout == 1 ? 2 : 1;
    if (layout) {
      layout->gotoAndStop(before);
      if (auto f = box->findAs<TextField>("Txtbox1")) f->setText("drawn");
    }
    level->hints().ComeId = 4;
    level->hintId = c.page;
    level->hintDisplay().showHint();
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->currentFrame(), c.page);
    if (c.layout) {
      ASSERT_TRUE(layout);
      EXPECT_EQ(layout->currentFrame(), c.layout);
      if (*c.text) {
        auto field = box->findAs<TextField>("Txtbox1");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), level->levelText(c.text));
        EXPECT_FALSE(field->text().empty());
      }
    } else if (layout) {
      EXPECT_EQ(layout->currentFrame(), before);
    }
    level->hintDisplay().hideHint();
  }
}

// A hotspot hint asked in a panel closes the panel, shows the hint's room and glows the room's
// hotspot there, with the HUD's hint label back at full opacity.
TEST_F(Level3HintDisplay, AHotspotHintFromAPanelClosesItAndGlowsInTheHintsRoom) {
  struct Case {
    const char* room;
    int panel;
    RecordKeys keys;
    const char* hintRoom;
    int glow;
  };
  const Case cases[] = {
      {"main1", 5, {}, "main1", 3},
      {"main3", 16, {{"puzzle1c", Value(1)}, {"puzzle16", Value(1)}, {"puzzle19", Value(1)}}, "main2", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    start(c.room, c.keys);
    openPanel(c.panel);
    g.audio.clearLog();
    askHint();
    EXPECT_EQ(level->sceneLabel(), c.hintRoom);
    EXPECT_FALSE(at("panell")->visible());
    EXPECT_EQ(at("panell")->currentFrame(), 1);
    ASSERT_TRUE(at("BGHintpath_mc"));
    EXPECT_TRUE(at("BGHintpath_mc")->visible());
    EXPECT_EQ(at("BGHintpath_mc")->currentFrame(), c.glow);
    EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1);
    EXPECT_EQ(played("Marrowsnd"), 1);
    g.wait(1500);  // the paid hint's balance tween ends
    g.releaseShell();
  }
}

// A drag hint's hand moves for one second from the item's cell, with the stage's input and the
// hint button held; both come back when it arrives.
TEST_F(Level3HintDisplay, ADragHintHoldsTheStageAndTheHintButtonForItsMove) {
  start("main1", {{"puzzle1a", Value(1)},
                  {"puzzle5", Value(1)},
                  {"puzzle3", Value(3)},
                  {"ipuzzle1", Value(3)},
                  {"puzzle2", Value(2)},
                  {"puzzle4", Value(3)},
                  {"invFrameHint", bag({3, 19})}});
  openPanel(1);
  g.audio.clearLog();
  g.shell->state().dontshow_hintvar2 = true;
  g.tap(level->mcGamePlayUI->find("hint_btn"));
  g.wait(100);
  EXPECT_EQ(played("Mglowsnd2"), 1);
  EXPECT_FALSE(level->gameMc->mouseChildren());
  const int frame = level->bag().itemClip(1)->currentFrame();
  EXPECT_EQ(frame, 3);
  g.wait(1100);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  // The hint button answers again: the same hint, now paid, moves the hand once more.
  g.audio.clearLog();
  g.tap(level->mcGamePlayUI->find("hint_btn"));
  g.wait(100);
  EXPECT_EQ(played("Mglowsnd2"), 1);
}

// A puzzle screen's text hint, once paid, shows the hint button without its price.
TEST_F(Level3HintDisplay, APaidPuzzleScreenHintLosesItsPrice) {
  start("zoom51");
  auto price = level->puzzle_design->find("hint_btn.txt");
  ASSERT_TRUE(price);
  EXPECT_TRUE(price->visible());
  g.shell->state().dontshow_hintvar2 = true;
  g.tap(level->puzzle_design->find("hint_btn"));
  g.wait(300);
  ASSERT_TRUE(at("mcHintContainer")->visible());
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 14);
  EXPECT_FALSE(price->visible());
  g.wait(1500);
}

// An item hint on an item beyond the bar's visible cells points at the bar's scroll arrow.
TEST_F(Level3HintDisplay, AnItemHintOnAnItemOutOfSightPointsAtTheScrollArrow) {
  start("main1", {{"puzzle1a", Value(1)},
                  {"puzzle5", Value(1)},
                  {"puzzle3", Value(3)},
                  {"invFrameHint", bag({22, 23, 24, 26, 28, 19, 22, 23, 24, 26, 28, 22, 23, 24, 26, 28, 4})}});
  askHint();
  auto path = at("InvenHintpath_mc");
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(path->currentFrame(), 7);
  g.wait(1500);
}

// The charge: a leaf is paid once per mode under its charge key, so leaves sharing an id share
// the payment; a view with no leaf charges nothing.
TEST_F(Level3HintDisplay, LeavesSharingAChargeIdArePaidOnce) {
  start("main1", {{"puzzle3", Value(1)}, {"puzzle5", Value(1)}});
  const int hints = g.shell->state().NewTotalHintCount;
  openPanel(3);
  askHint();
  ASSERT_EQ(at("mcHintContainer")->currentFrame(), 1);
  EXPECT_EQ(g.shell->state().NewTotalHintCount, hints - 1);
  bool listed = false;
  for (const Value& v : g.shell->state().ZSarrShownHint_Hard->dense) listed = listed || v.toString() == "3801";
  EXPECT_TRUE(listed) << "the level number followed by the id";
  closeHintBox();
  g.wait(1500);
  // The same leaf again, and the desk's text hint, which shares its id: both free.
  askHint();
  EXPECT_TRUE(at("mcHintContainer")->visible());
  closeHintBox();
  g.tap(level->gameMc->find("panell.but"));
  g.wait(800);
  level->setCounter("puzzle11", 1);
  level->setCounter("puzzle8", 1);
  level->setCounter("puzzle13", 2);
  level->setCounter("ipuzzle2", 1);
  level->setCounter("puzzle1c", 1);
  level->toScene("main2");
  g.wait(300);
  openPanel(11);
  askHint();
  EXPECT_EQ(at("mcHintContainer")->currentFrame(), 2);
  EXPECT_EQ(g.shell->state().NewTotalHintCount, hints - 1);
  closeHintBox();
  g.wait(1500);
}

TEST_F(Level3HintDisplay, AViewWithoutALeafHidesTheMarksAndChargesNothing) {
  start("main4", {{"puzzle1c", Value(1)}});
  const int hints = g.shell->state().NewTotalHintCount;
  openPanel(19);
  auto pointer = at("FreeZoomHintpath_mc");
  ASSERT_TRUE(pointer);
  pointer->setVisible(true);
  at("Mtxt")->setVisible(true);
  g.audio.clearLog();
  askHint();
  g.wait(1500);
  EXPECT_FALSE(pointer->visible());
  EXPECT_FALSE(at("Mtxt")->visible());
  EXPECT_FALSE(at("mcHintContainer")->visible());
  EXPECT_EQ(g.shell->state().NewTotalHintCount, hints);
}

// A tap hint on an item in sight blinks its cell.
TEST_F(Level3HintDisplay, ATapHintBlinksTheItemsCell) {
  start("main1", {{"puzzle1a", Value(1)}, {"puzzle5", Value(1)}, {"puzzle3", Value(3)}, {"invFrameHint", bag({19, 4})}});
  askHint();
  auto path = at("InvenHintpath_mc");
  ASSERT_TRUE(path);
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(path->currentFrame(), 8);
  EXPECT_GE(level->bag().cellClip(2)->currentFrame(), 2) << "the kind's cell blinks";
  EXPECT_EQ(level->bag().cellClip(1)->currentFrame(), 1);
  g.wait(1500);
}

}  // namespace
}  // namespace quorlin::testing
