// Hints on the test level: its decision tree picking the leaf for the player's situation, the
// charge through the shell once per level, id and mode, a short balance refusing, and each kind
// of mark shown and cleared by the player's next action.
#include <gtest/gtest.h>

#include "level_engine/level_game.h"

namespace quorlin::testing {
namespace {

struct Hints : StartedLevel {
  // The shell pays at once, as with its don't-ask box ticked: these tests are the level's side.
  void SetUp() override {
    StartedLevel::SetUp();
    shell().dontshow_hintvar2 = true;
  }
  ShellState& shell() { return g.shell->state(); }
  MovieClipPtr clip(std::string_view path) const { return level->gameMc->findAs<MovieClip>(path); }
  bool shown(std::string_view path) const { return clip(path) && clip(path)->visible(); }
  void askHint() { g.tap(level->mcGamePlayUI->find("hint_btn")); }
  void take(std::string_view path) {
    g.tap(level->gameMc->find(path));
    g.wait(1000);
  }
  void room(const char* name) { g.tap(level->gameMc->find(name)); }
  int paidKeys() const {
    return static_cast<int>(g.shell->state().ZSarrShownHint_Hard->length());
  }
};

TEST_F(Hints, TheTreeChoosesTheFirstUnmetTestOfTheViewShown) {
  struct Case {
    std::vector<std::pair<const char*, int>> counters;
    int comeId;
    int zoomID;
    const char* mark;
  };
  const Case cases[] = {
      {{}, 2, 1, "BGHintpath_mc"},                                    // the key still lies there
      {{{"puzzle3", 1}}, 1, 101, "InvenHintpath_mc"},                 // the key to the chest
      {{{"puzzle3", 1}, {"puzzle4", 1}}, 1, 102, "InvenHintpath_mc"}, // the pouch to open
      {{{"puzzle3", 1}, {"puzzle4", 1}, {"ipuzzle1", 2}}, 0, 0, "DownHintpath_mc"},
  };
  for (const Case& c : cases) {
    for (const char* name : {"puzzle3", "puzzle4", "ipuzzle1"}) level->setCounter(name, 0);
    for (auto [name, value] : c.counters) level->setCounter(name, value);
    level->hints().ComeId = 0;
    level->puzzleHud().zoomID = 0;
    askHint();
    g.wait(1100);
    EXPECT_EQ(level->hints().ComeId, c.comeId) << c.mark;
    EXPECT_EQ(level->puzzleHud().zoomID, c.zoomID) << c.mark;
    EXPECT_TRUE(shown(c.mark)) << c.mark;
  }
  // A room the tree does not list gives no hint and charges nothing.
  const int before = shell().NewTotalHintCount;
  level->toScene("main3");
  g.wait(4500);
  askHint();
  for (const char* mark : {"BGHintpath_mc", "InvenHintpath_mc", "FreeZoomHintpath_mc", "DownHintpath_mc"})
    EXPECT_FALSE(shown(mark)) << mark;
  EXPECT_EQ(shell().NewTotalHintCount, before);
}

TEST_F(Hints, APaidLeafIsChargedOnceAndASecondRequestIsFree) {
  const int before = shell().NewTotalHintCount;
  askHint();
  EXPECT_EQ(shell().NewTotalHintCount, before - 1);
  ASSERT_EQ(paidKeys(), 1);
  EXPECT_EQ(shell().ZSarrShownHint_Hard->get(0).toString(), "11");
  EXPECT_EQ(level->sharedobj.data->get("arrShownHint").at(0).toInt(), 1);
  EXPECT_EQ(shell().SpentCount->get(1).toInt(), 1);
  askHint();
  EXPECT_TRUE(shown("BGHintpath_mc"));
  EXPECT_EQ(shell().NewTotalHintCount, before - 1);
  EXPECT_EQ(paidKeys(), 1);
  EXPECT_EQ(level->arrShownHint->length(), 1u);
  // The other mode keeps its own list: the same leaf is charged again there.
  level->_Hardmode = false;
  level->_Mediummode = true;
  shell().Hardmode = false;
  shell().Mediummode = true;
  askHint();
  EXPECT_EQ(shell().NewTotalHintCount, before - 2);
  EXPECT_EQ(shell().ZSarrShownHint_Medium->get(0).toString(), "11");
}

// A tap on a puzzle screen's entry clears the room's hint marks, as a room exit does: the glow
// does not stand over the puzzle screen.
TEST_F(Hints, APuzzleScreensEntryClearsTheRoomsMarks) {
  askHint();
  ASSERT_TRUE(shown("BGHintpath_mc"));
  auto entry = std::make_shared<MovieClip>();
  entry->setName("zoom51");
  level->zoomFun(entry.get());
  EXPECT_FALSE(shown("BGHintpath_mc"));
}

TEST_F(Hints, TooFewHintsRefuseWithNoMarkAndNoRecordAndTheWindowGrantsWithoutDeducting) {
  shell().NewTotalHintCount = 0;
  askHint();
  EXPECT_FALSE(shown("BGHintpath_mc"));
  EXPECT_EQ(paidKeys(), 0);
  EXPECT_EQ(level->arrShownHint->length(), 0u);
  EXPECT_EQ(shell().NewTotalHintCount, 0);
  // The shortage offers hints to earn; the player closes the offer.
  g.tap(g.shell->find("Emc1.mcEarnCoins.mcEarnCoins.btnClose"));
  // A confirmation closed without paying shows nothing either.
  level->hints().funHintCallBackFunction(false);
  EXPECT_FALSE(shown("BGHintpath_mc"));
  EXPECT_EQ(level->arrShownHint->length(), 0u);
  // In the unlimited-use window the leaf is granted and its key recorded, so it stays free after.
  shell().norestriction = true;
  askHint();
  EXPECT_TRUE(shown("BGHintpath_mc"));
  EXPECT_EQ(shell().NewTotalHintCount, 0);
  EXPECT_EQ(paidKeys(), 1);
  shell().norestriction = false;
  askHint();
  EXPECT_TRUE(shown("BGHintpath_mc"));
  EXPECT_EQ(paidKeys(), 1);
}

TEST_F(Hints, AHotspotGlowsInItsRoomAndClosesAnOpenWindow) {
  askHint();
  auto path = clip("BGHintpath_mc");
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(path->currentFrame(), 1);
  EXPECT_EQ(level->hintGlow->parent(), clip("BGHintpath_mc.mcHintVis").get());
  EXPECT_TRUE(level->hintGlow->visible());
  EXPECT_EQ(level->hintGlow->currentFrame(), 1);
  // Moving to another room clears the mark and stops the glow.
  room("main2");
  EXPECT_FALSE(path->visible());
  EXPECT_FALSE(level->hintGlow->visible());
  EXPECT_EQ(level->hintGlow->currentFrame(), 2);
  // Inside the pouch's window the leaf is hotspot 2 of room main2: the window closes.
  level->toScene("main1");
  take("pouch");
  g.tap(level->bag().itemClip(1));
  ASSERT_EQ(clip("panell")->currentLabel(), "iner1");
  askHint();
  EXPECT_FALSE(clip("panell")->visible());
  EXPECT_EQ(level->sceneLabel(), "main2");
  EXPECT_EQ(path->currentFrame(), 2);
  EXPECT_TRUE(path->visible());
}

TEST_F(Hints, AnItemInViewGetsTheHandMoveWhichBlocksInputForItsSecond) {
  take("key1");
  askHint();
  auto path = clip("InvenHintpath_mc");
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(path->currentFrame(), 9);
  EXPECT_TRUE(level->hintDisplay().GetFin);
  EXPECT_EQ(level->hintDisplay().GetFinNo, 1);
  EXPECT_EQ(level->hintDisplay().FHitHHno, 1);
  auto start = clip("InvenHintpath_mc.ImcHintVis1");
  EXPECT_EQ(level->Hand_mc1->parent(), start.get());
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(1100);
  // The shell's 200 ms turned input on; the move's end puts the anchor home and hides it.
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_FALSE(start->visible());
  EXPECT_DOUBLE_EQ(start->x(), level->hintDisplay().IMX);
  EXPECT_DOUBLE_EQ(start->y(), level->hintDisplay().IMY);
  EXPECT_FALSE(level->hints().invDrag);
  // The next action clears the mark.
  room("main2");
  EXPECT_FALSE(path->visible());
}

TEST_F(Hints, AHandMoveClearedMidwayEndsWithoutItsCleanUpButGivesInputAndTheButtonBack) {
  take("key1");
  askHint();
  auto start = clip("InvenHintpath_mc.ImcHintVis1");
  const double homeX = start->x();
  g.wait(300);
  level->GlowVisFalseFun();
  EXPECT_FALSE(clip("InvenHintpath_mc")->visible());
  g.wait(800);
  EXPECT_NE(start->x(), homeX);  // left at the end of its path, hidden with its clip
  EXPECT_TRUE(level->gameMc->mouseChildren());
  askHint();
  EXPECT_TRUE(clip("InvenHintpath_mc")->visible());
}

TEST_F(Hints, APuzzleScreensTextHintIsPaidOnceAndItsPriceLabelGoes) {
  room("main3");
  g.wait(4500);  // the first task banner comes and goes
  g.tap(level->gameMc->find("zoom51"));
  ASSERT_EQ(level->sceneLabel(), "zoom51");
  auto price = level->puzzle_design->find("hint_btn.txt");
  EXPECT_TRUE(price->visible());
  g.tap(level->puzzle_design->find("hint_btn"));
  EXPECT_EQ(clip("mcHintContainer")->currentFrame(), 14);
  EXPECT_TRUE(shown("mcHintContainer"));
  EXPECT_FALSE(price->visible());
  EXPECT_EQ(shell().ZSarrShownHint_Hard->get(0).toString(), "120067");
}

TEST_F(Hints, AnItemOutOfViewGetsTheScrollPointerUntilItIsScrolledIn) {
  level->setCounter("puzzle3", 1);
  level->setCounter("puzzle4", 1);
  for (int kind = 10; kind <= 17; ++kind) level->bag().visibletrue(kind);
  level->bag().visibletrue(2);  // the pouch in slot 9, after the visible part
  askHint();
  auto path = clip("InvenHintpath_mc");
  EXPECT_EQ(path->currentFrame(), 7);
  EXPECT_TRUE(path->visible());
  EXPECT_TRUE(level->reomvFin);
  EXPECT_EQ(level->hintDisplay().kMLL, 0);
  EXPECT_EQ(level->hintGlow2->parent(), clip("InvenHintpath_mc.mcHintVis1").get());
  // Scrolled until the pouch is at the first visible position: its cell blinks, no new request.
  auto container = clip("mcContent.mcContainer");
  const double length = container->getBounds(clip("mcContent").get()).height - 580;
  level->bag().update(95 * 8 / length);
  g.wait(2000);
  EXPECT_EQ(path->currentFrame(), 8);
  EXPECT_FALSE(level->reomvFin);
  EXPECT_TRUE(level->hintDisplay().GetFin);
  EXPECT_EQ(level->hintDisplay().GetFinNo, 9);
  EXPECT_GT(level->bag().cellClip(9)->currentFrame(), 1);
  level->GlowVisFalseFun();
  EXPECT_FALSE(path->visible());
  EXPECT_EQ(level->bag().cellClip(9)->currentFrame(), 1);
  EXPECT_FALSE(level->bag().itemClip(9)->find("mj")->visible());
}

TEST_F(Hints, ATextHintShowsItsPageAndItsClosingLeavesTheSlideOnce) {
  room("main2");
  g.tap(level->gameMc->find("mov6"));
  ASSERT_EQ(clip("panell")->currentLabel(), "a4");
  askHint();
  auto box = clip("mcHintContainer");
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(box->currentFrame(), 4);
  EXPECT_EQ(clip("mcHintContainer.lang_box")->currentFrame(), 2);
  EXPECT_EQ(level->gameMc->findAs<TextField>("mcHintContainer.Txtbox1")->text(), level->levelText("txt2"));
  g.tap(box->find("but"));
  EXPECT_FALSE(box->visible());
  EXPECT_EQ(box->currentFrame(), 1);
  EXPECT_TRUE(shown("panell.n4.slide1"));
  EXPECT_EQ(level->slide[1], 1);
  EXPECT_EQ(level->sharedobj.data->get("slide1").toInt(), 1);
  // Shown again (free now) and cleared by the tree's next run.
  askHint();
  EXPECT_TRUE(box->visible());
  EXPECT_EQ(paidKeys(), 1);
  level->GlowVisFalseFun();
  EXPECT_FALSE(box->visible());
}

// The text hint forms of the levels: a language clip `txt` that follows the language on every
// page, on none or on some; a language box (and its text) on every page or only on some. A page
// outside a set keeps what its art shows.
TEST_F(Hints, ATextHintPageFollowsTheLanguageOnlyWhereTheLevelsFormSaysSo) {
  using P = Vgamecontainer::HintPages;
  struct Case {
    const char* form;
    Vgamecontainer::TextHintLayout layout;
    int page;
    bool clipFollows, boxFollows;
  };
  const Case cases[] = {
      {"every page (levels 1, 5, 7)", {}, 4, true, true},
      {"no language clip (levels 2, 4)", {P::none(), P::every()}, 4, false, true},
      {"box only on pages 1, 6, 7 (level 3): page 7", {P::every(), P::just({1, 6, 7})}, 7, true, true},
      {"box only on pages 1, 6, 7 (level 3): page 4", {P::every(), P::just({1, 6, 7})}, 4, true, false},
      {"box only on pages 1, 6, 7 (level 3): page 8", {P::every(), P::just({1, 6, 7})}, 8, true, false},
      {"clip only on pages 4 to 6 (level 6): page 4", {P::just({4, 5, 6}), P::every()}, 4, true, true},
      {"clip only on pages 4 to 6 (level 6): page 6", {P::just({4, 5, 6}), P::every()}, 6, true, true},
      {"clip only on pages 4 to 6 (level 6): page 7", {P::just({4, 5, 6}), P::every()}, 7, false, true},
      {"clip only on pages 4 to 6 (level 6): page 3", {P::just({4, 5, 6}), P::every()}, 3, false, true},
  };
  shell().Language = "german";
  auto box = clip("mcHintContainer");
  auto field = level->gameMc->findAs<TextField>("mcHintContainer.Txtbox1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    level->textLayout = c.layout;
    clip("mcHintContainer.txt")->gotoAndStop(26);
    clip("mcHintContainer.lang_box")->gotoAndStop(26);
    field->setText("drawn");
    level->hints().ComeId = 4;
    level->hintId = c.page;
    level->hintDisplay().showHint();
    EXPECT_TRUE(box->visible());
    EXPECT_EQ(box->currentFrame(), c.page);
    EXPECT_EQ(clip("mcHintContainer.txt")->currentLabel() == "german", c.clipFollows);
    EXPECT_EQ(clip("mcHintContainer.lang_box")->currentFrame(), c.boxFollows ? 1 : 26);
    // Only page 4 has a text in the level's table; a page without one keeps its laid-out text.
    EXPECT_EQ(field->text(), c.boxFollows && c.page == 4 ? level->levelText("txt2") : "drawn");
    level->hintDisplay().hideHint();
  }
}

// Each text of the hint box is laid out from the field as the art lays it out, not from the size
// of the text shown before it: a text that fits is centred on the field's middle, a longer one
// grows down from the field's top and never rises over the box's top.
TEST_F(Hints, TheHintBoxLaysOutEachTextAfreshFromTheFieldsLaidOutFrame) {
  std::string longText;
  for (int k = 0; k < 40; ++k) longText += "a long hint text that wraps ";
  level->texts().Textxml = parseXml("<texts><short>Look under the mat</short><long>" + longText + "</long></texts>").value();
  auto box = clip("mcHintContainer");
  auto field = box->findAs<TextField>("Txtbox1");
  const double top = field->y(), middle = top + field->height() / 2;
  for (bool centred : {false, true}) {
    for (const char* key : {"short", "long", "short"}) {
      SCOPED_TRACE(std::string(key) + (centred ? ", centred" : ", from the left"));
      level->hintDisplay().showTextBox(4, key, centred);
      EXPECT_EQ(field->text(), level->levelText(key));
      EXPECT_GE(field->y(), 0) << "over the box's top";
      if (std::string_view(key) == "short")
        EXPECT_DOUBLE_EQ(field->y() + field->height() / 2, middle);
      else
        EXPECT_DOUBLE_EQ(field->y(), top);
    }
  }
}

TEST_F(Hints, AFreePointerIsShownAtOnceWithoutACharge) {
  room("main2");
  const int before = shell().NewTotalHintCount;
  askHint();
  auto path = clip("FreeZoomHintpath_mc");
  EXPECT_TRUE(path->visible());
  EXPECT_EQ(path->currentFrame(), 3);
  EXPECT_EQ(level->hintGlow->parent(), clip("FreeZoomHintpath_mc.mcHintVis").get());
  EXPECT_EQ(shell().NewTotalHintCount, before);
  EXPECT_EQ(paidKeys(), 0);
  room("main1");
  EXPECT_FALSE(path->visible());
}

// A pointer frame that serves several scenes has a mark per scene, named after it: the glow goes
// on the mark of the scene the player stands in, never on another scene's.
TEST_F(Hints, APointerSharedByScenesGlowsOnTheMarkOfThePlayersScene) {
  room("main2");
  auto path = clip("FreeZoomHintpath_mc");
  for (const char* scene : {"main1", "main2"}) {
    auto mark = std::make_shared<MovieClip>();
    mark->setName(std::string("mcHintVis_") + scene);
    path->addChild(mark);
  }
  askHint();
  EXPECT_EQ(path->currentFrame(), 3);
  EXPECT_EQ(level->hintGlow->parent(), clip("FreeZoomHintpath_mc.mcHintVis_main2").get());
}

// A scene's own hand plays once, free, with input off until it is put away 600 ms later.
TEST_F(Hints, ASceneHandPlaysOnceWithInputOffUntilItIsPutAway) {
  MovieClipPtr hand = clip("chest");
  ASSERT_TRUE(hand);
  hand->setVisible(false);
  level->hints().sceneHand("chest");
  EXPECT_TRUE(hand->visible());
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(550);
  EXPECT_FALSE(level->gameMc->mouseChildren());
  g.wait(100);
  EXPECT_TRUE(level->gameMc->mouseChildren());
  EXPECT_FALSE(hand->visible());
  EXPECT_EQ(hand->currentFrame(), hand->totalFrames());
  EXPECT_EQ(paidKeys(), 0);
}

}  // namespace
}  // namespace quorlin::testing
