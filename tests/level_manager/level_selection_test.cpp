// The level selection: button states, key costs, the coming-soon notice and the lock panel.
#include "level_manager/level_selection.h"

#include <gtest/gtest.h>

#include <functional>

#include "level_engine/level_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

// Returns a new array on each call, so two tests never share a level list through its pointer.
ArrayPtr levels(std::initializer_list<int> ns) {
  auto a = std::make_shared<Array>();
  for (int n : ns) a->push(Value(n));
  return a;
}

// Runs on a bare ShellState with no game booted. Level 3 is in both lists and entered last, and
// the last entry wins; level 4 is in the same lists, but its completion wins. Level 6 is in
// neither list and still shows completed, so completion does not depend on the level having been
// opened.
TEST(LevelButtonState, LaterRulesWin) {
  ShellState s;
  s.RarrWaitingRemove = levels({1, 2, 3, 4});
  s.PlayingLevel = levels({3, 4});
  completionMap(s)->set("Game4", Value(true));
  completionMap(s)->set("Game6", Value(true));
  s.lastEntryNo = 3;
  struct Case { int level; LevelButtonState shown; };
  for (auto [level, shown] : {Case{1, LevelButtonState::Opened}, Case{2, LevelButtonState::Opened},
                              Case{3, LevelButtonState::LastEntered}, Case{4, LevelButtonState::Completed},
                              Case{5, LevelButtonState::Locked}, Case{6, LevelButtonState::Completed}})
    EXPECT_EQ(levelButtonState(s, level), shown) << "level " << level;
  s.lastEntryNo = 4;  // a completed level that was entered last still shows completed
  EXPECT_EQ(levelButtonState(s, 4), LevelButtonState::Completed);
}

// The cost is 2 + (level - 1) / 5 in whole numbers: level 5 gives 2 + 0 = 2, level 6 gives 2 + 1 =
// 3, and level 46 gives 2 + 9 = 11. The pairs 5 and 6, and 45 and 46, sit on either side of a
// step.
TEST(LevelButtonState, KeyCostRisesEveryFiveLevels) {
  for (auto [level, keys] : {std::pair{1, 2}, {5, 2}, {6, 3}, {12, 4}, {45, 10}, {46, 11}, {50, 11}})
    EXPECT_EQ(requiredOpenLevelKeys(level), keys) << "level " << level;
}

TEST(LevelButtonState, AddLevelKeepsEachNumberOnce) {
  // The list starts as a null pointer, so the first addLevel has to create the array and hand it
  // back through the argument. The result tells whether the number was added.
  ArrayPtr list;
  EXPECT_TRUE(addLevel(list, 1));
  EXPECT_FALSE(addLevel(list, 1));
  EXPECT_EQ(list->length(), 1);
}

// Boots the game but does not enter the selection. A test sets the shell state first and then
// calls open(), because the page and the button states are worked out from that state on entry.
struct Selection : ::testing::Test {
  LevelGame g;
  void SetUp() override { g.boot(); }
  void open() { g.shell->gotoAndStop("selectionLevel"); }
  DisplayObjectPtr at(const std::string& path) { return g.shell->find(path); }
  // `i` is the place on the page, 1 to 25, not the level number: on page 2, button 1 stands for
  // level 26.
  MovieClipPtr button(int i) { return g.shell->findAs<MovieClip>("mMc2.levePanel.TotalLevel.L" + std::to_string(i)); }
  // The button's state is read as a frame number. The tests below expect 1 for locked, 2 for
  // opened, 3 for last entered and 5 for started.
  int stateOf(int i) { return button(i)->findAs<MovieClip>("Mc")->currentFrame(); }
  std::string numberOf(int i) { return button(i)->findAs<TextField>("Txt")->text(); }
  MovieClipPtr panel() { return g.shell->findAs<MovieClip>("cantUse_Panel"); }
};

TEST_F(Selection, FirstVisitShowsLevelOneLastEnteredAndTheRestLocked) {
  open();
  EXPECT_EQ(numberOf(1), "1");
  EXPECT_EQ(stateOf(1), 3);
  for (int i = 2; i <= 25; ++i) EXPECT_EQ(stateOf(i), 1) << "level " << i;
  EXPECT_FALSE(at("mMc2.levePanel.prevBtn")->visible());
  EXPECT_TRUE(at("mMc2.levePanel.nextBtn")->visible());
  // Entering a second time must not list level 1 again, so the length stays 1.
  open();
  EXPECT_EQ(g.shell->state().RarrWaitingRemove->length(), 1);
}

// The last entered level reads "Play" until a level was ever loaded, and "Continue" from then on.
TEST_F(Selection, TheLastEnteredLevelReadsPlayUntilALevelWasLoaded) {
  // Collects the text of whichever caption fields exist and are visible. Comparing the whole
  // vector also fails when both fields show at once or neither does.
  auto shows = [&](const char* caption) {
    auto mc = button(1)->findAs<MovieClip>("Mc");
    std::vector<std::string> seen;
    for (const char* name : {"txt3", "firstTxt"})
      if (auto t = mc->findAs<TextField>(name); t && t->visible()) seen.push_back(t->text());
    EXPECT_EQ(seen, std::vector<std::string>{caption});
  };
  open();
  ASSERT_EQ(stateOf(1), 3);
  shows("Play");
  g.shell->state().adsshow = true;
  // Leaves for the title so that the selection is entered afresh with the changed flag.
  g.shell->gotoAndStop("Title");
  open();
  ASSERT_EQ(stateOf(1), 3);
  shows("Continue");
}

TEST_F(Selection, HomeTakesThePanelAwayAndGoesToTheTitle) {
  open();
  g.tap(at("home"));
  EXPECT_EQ(g.shell->currentLabel(), "Title");
  // A null result means the panel is gone from the display tree, which is stronger than being
  // hidden.
  EXPECT_FALSE(at("mMc2.levePanel"));
  open();
  EXPECT_TRUE(at("mMc2.levePanel")) << "the same panel comes back on the next visit";
}

TEST_F(Selection, LastEnteredAboveTwentyFiveOpensOnPageTwo) {
  g.shell->state().lastEntryNo = 26;
  open();
  EXPECT_EQ(g.shell->state().pageNumber, 2);
  EXPECT_EQ(numberOf(1), "26");
  EXPECT_EQ(stateOf(1), 3);
  EXPECT_TRUE(at("mMc2.levePanel.prevBtn")->visible());
  // Pages 1 and 2 share the panel's frame 1 with renumbered buttons, while page 3 is its frame 2.
  // Going back must therefore restore the level buttons as well: button 25 reads 25 + 25 = 50.
  g.tap(at("mMc2.levePanel.nextBtn"));
  EXPECT_EQ(g.shell->state().pageNumber, 3);
  EXPECT_EQ(g.shell->findAs<MovieClip>("mMc2.levePanel")->currentFrame(), 2);
  EXPECT_FALSE(at("mMc2.levePanel.nextBtn")->visible());
  g.tap(at("mMc2.levePanel.prevBtn"));
  EXPECT_EQ(numberOf(25), "50");
}

// The arrows walk the pages one at a time: levels 1-25, levels 26-50, the more-games page; page 1
// has no previous arrow and page 3 no next arrow.
TEST_F(Selection, TheArrowsWalkThePagesAndHideAtEitherEnd) {
  open();
  struct Step {
    const char* arrow;
    int page;
    const char* first;  // the number on button 1; none on the more-games page
  };
  for (const Step& step : {Step{"nextBtn", 2, "26"}, Step{"nextBtn", 3, nullptr}, Step{"prevBtn", 2, "26"},
                           Step{"prevBtn", 1, "1"}}) {
    SCOPED_TRACE(std::string(step.arrow) + " to page " + std::to_string(step.page));
    g.tap(at(std::string("mMc2.levePanel.") + step.arrow));
    EXPECT_EQ(g.shell->state().pageNumber, step.page);
    EXPECT_EQ(g.shell->findAs<MovieClip>("mMc2.levePanel")->currentFrame(), step.first ? 1 : 2);
    // `first` is null on the more-games page, and comparing a string with a null pointer is
    // undefined, so the number is read on level pages alone.
    if (step.first) {
      EXPECT_EQ(numberOf(1), step.first);
    }
    EXPECT_EQ(at("mMc2.levePanel.prevBtn")->visible(), step.page > 1);
    EXPECT_EQ(at("mMc2.levePanel.nextBtn")->visible(), step.page < 3);
  }
}

TEST_F(Selection, UnreleasedLevelGetsTheComingSoonNoticeEvenWhenOpened) {
  g.shell->state().releasedLevels = 10;
  // Level 12 is opened but lies above the 10 released levels. Its button still shows opened; the
  // release limit takes effect on the press.
  g.shell->state().RarrWaitingRemove = levels({1, 12});
  open();
  EXPECT_EQ(stateOf(12), 2);
  g.tap(button(12));
  EXPECT_TRUE(panel()->visible());
  EXPECT_EQ(panel()->currentFrame(), 2);
  EXPECT_EQ(g.shell->currentLabel(), "selectionLevel");
}

// A press on a locked level only shows the price on frame 3; the panel's `cbtn` is what tries to
// pay. With 0 keys against a price of 2 it turns to frame 4 and no level loads.
TEST_F(Selection, LockedLevelOpensWithKeysOnly) {
  g.shell->state().NewTotalKeyCount = 0;
  open();
  g.tap(button(2));
  ASSERT_TRUE(panel()->visible());
  EXPECT_EQ(panel()->currentFrame(), 3);
  EXPECT_EQ(panel()->findAs<TextField>("txt1.ktxt")->text(), "2");
  g.tap(at("cantUse_Panel.cbtn"));
  EXPECT_EQ(panel()->currentFrame(), 4);
  EXPECT_EQ(g.shell->currentLabel(), "selectionLevel");

  g.tap(at("cantUse_Panel.closeBtn"));
  g.shell->state().NewTotalKeyCount = 5;
  g.tap(button(2));
  g.tap(at("cantUse_Panel.cbtn"));
  EXPECT_FALSE(panel()->visible());
  // 5 keys less the price of 2 leave 3. The payment also puts the level in both lists and loads it
  // at once, and the new balance must reach the saved file as well as the state in memory.
  EXPECT_EQ(g.shell->state().NewTotalKeyCount, 3);
  EXPECT_TRUE(listHas(g.shell->state().RarrWaitingRemove, 2));
  EXPECT_TRUE(listHas(g.shell->state().PlayingLevel, 2));
  EXPECT_EQ(g.shell->state().ssst, 2);
  EXPECT_EQ(g.shell->currentLabel(), "game page");
  EXPECT_EQ(g.files.content("Quorlin.conf").get("NewTotalKeyCount").toNumber(), 3);
}

TEST_F(Selection, OpenedLevelLoadsAndShowsStartedNextTime) {
  g.shell->state().RarrWaitingRemove = levels({1, 3});
  g.shell->state().levelComplete = true;  // the level before was completed by the level skip
  open();
  EXPECT_EQ(stateOf(3), 2);
  g.tap(button(3));
  EXPECT_EQ(g.shell->currentLabel(), "game page");
  EXPECT_EQ(g.shell->state().lastEntryNo, 3);
  EXPECT_FALSE(g.shell->state().levelComplete) << "a level chosen here is played, not skipped";
  EXPECT_FALSE(g.files.content("Quorlin.conf").get("levelComplete").toBoolean());
  // Level 3 was just entered last, and that state would cover the started one. Moving the last
  // entry back to level 1 lets frame 5 show.
  g.shell->state().lastEntryNo = 1;
  open();
  EXPECT_EQ(stateOf(3), 5);
}


// The "+" beside each balance opens the earn panel on that balance's page with no spend pending,
// to the click sounds of the press and of the tab switch alone (no panel sound).
TEST_F(Selection, EachEarnShortcutOpensItsPageToClicksOnly) {
  struct Case {
    const char* button;
    int frame;  // the earn panel's page: 2 hints, 3 skips, 4 videos, 5 keys
    int clicks;
  } cases[] = {{"stmc", 2, 1}, {"stmc1", 3, 2}, {"stmc2", 4, 2}, {"stmc3", 5, 2}};
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Set again for every shortcut, so the 0 expected below shows that this press cleared it and
    // not an earlier one.
    g.shell->state().LevelID = 7;  // a spend left pending by a level
    g.audio.clearLog();
    g.tap(at(c.button));
    auto holder = g.shell->find("Emc1.mcEarnCoins");
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->visible());
    EXPECT_EQ(g.shell->findAs<MovieClip>("Emc1.mcEarnCoins.mcEarnCoins")->currentFrame(), c.frame);
    EXPECT_EQ(g.shell->state().LevelID, 0);
    EXPECT_EQ(g.shell->state().selectedState, 0);
    int clicks = 0, others = 0;
    // Log lines that do not begin with "play " are passed over. `rfind` with position 0 tests for
    // a prefix, so each sound counts either as the click or as another sound.
    for (const std::string& line : g.audio.log()) {
      if (line.rfind("play ", 0) != 0) continue;
      ++(line.rfind("play arrowsnd", 0) == 0 ? clicks : others);
    }
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(others, 0) << "another sound played";
    // Closes the panel so that the next shortcut starts from the selection again.
    g.tap(at("Emc1.mcEarnCoins.mcEarnCoins.btnClose"));
  }
}

// A fresh game on the level selection, for one case of a table.
struct SelectionCase {
  // Each table row gets its own game, so keys, lists and pages from one row cannot affect the
  // next. `setUp` runs after boot and before the selection is entered, since the entry reads what
  // it sets.
  LevelGame g;
  explicit SelectionCase(std::function<void(ShellState&)> setUp) {
    g.boot();
    setUp(g.shell->state());
    g.shell->gotoAndStop("selectionLevel");
  }
  MovieClipPtr button(int i) { return g.shell->findAs<MovieClip>("mMc2.levePanel.TotalLevel.L" + std::to_string(i)); }
  // Level n's button, turning to the second page for levels above 25.
  MovieClipPtr levelButton(int n) {
    // Turns the page only from page 1. A second call for the same level, or a selection that
    // opened on page 2, would otherwise move on to the more-games page. Level 46 is then button 46
    // - 25 = 21.
    if (n > 25 && g.shell->state().pageNumber == 1) g.tap(g.shell->find("mMc2.levePanel.nextBtn"));
    return button(n > 25 ? n - 25 : n);
  }
  MovieClipPtr notice() { return g.shell->findAs<MovieClip>("cantUse_Panel"); }
};

TEST(SelectionPages, TheSecondPageOpensForALastEntryAboveTwentyFive) {
  for (auto [last, page] : {std::pair{1, 1}, {25, 1}, {26, 2}, {50, 2}}) {
    SCOPED_TRACE(last);
    SelectionCase c([last](ShellState& s) { s.lastEntryNo = last; });
    EXPECT_EQ(c.g.shell->state().pageNumber, page);
    EXPECT_EQ(c.g.shell->find("mMc2.levePanel.prevBtn")->visible(), page == 2);
    EXPECT_EQ(c.button(1)->findAs<TextField>("Txt")->text(), page == 1 ? "1" : "26");
    // Maps the level to its place on the page: 25 stays button 25 on page 1, while 50 on page 2 is
    // 50 - 25 * 1 = 25.
    EXPECT_EQ(c.button(last - 25 * (page - 1))->findAs<MovieClip>("Mc")->currentFrame(), 3);
  }
}

TEST(SelectionPages, LevelsUpToTheLastReleasedOneLoadAndTheNextGetsTheComingSoonNotice) {
  struct Case {
    int released, level;
    bool comingSoon;
  };
  for (auto c : {Case{10, 9, false}, Case{10, 10, false}, Case{10, 11, true}, Case{50, 50, false}}) {
    SCOPED_TRACE(c.level);
    SelectionCase sel([c](ShellState& s) {
      s.releasedLevels = c.released;
      // The level is listed as opened, so a notice can come from the release limit and not from
      // the lock. With 10 released, level 10 loads and level 11 does not.
      s.RarrWaitingRemove = levels({1, c.level});
    });
    sel.g.tap(sel.levelButton(c.level));
    EXPECT_EQ(sel.notice()->visible(), c.comingSoon);
    if (c.comingSoon) {
      EXPECT_EQ(sel.notice()->currentFrame(), 2);
    }
    EXPECT_EQ(sel.g.shell->currentLabel(), c.comingSoon ? "selectionLevel" : "game page");
  }
}

// A locked level opens for exactly its key cost: 2 keys for levels 1 to 5, one more for each
// further five levels, 11 for levels 46 to 50. One key fewer turns the lock panel to its page of
// ways to more keys and takes nothing.
TEST(SelectionPages, ALockedLevelOpensForExactlyItsKeyCost) {
  // Starts at level 2 because level 1 is already open on the first visit and would show no lock
  // panel.
  for (auto [level, keys] : {std::pair{2, 2}, {5, 2}, {6, 3}, {10, 3}, {11, 4}, {25, 6}, {26, 7}, {45, 10},
                             {46, 11}, {50, 11}}) {
    SCOPED_TRACE(level);
    SelectionCase sel([keys = keys](ShellState& s) { s.NewTotalKeyCount = keys - 1; });
    ShellState& s = sel.g.shell->state();
    sel.g.tap(sel.levelButton(level));
    ASSERT_EQ(sel.notice()->currentFrame(), 3);
    EXPECT_EQ(sel.notice()->findAs<TextField>("txt1.ktxt")->text(), std::to_string(keys));
    sel.g.tap(sel.g.shell->find("cantUse_Panel.cbtn"));
    EXPECT_EQ(sel.notice()->currentFrame(), 4);
    EXPECT_EQ(s.NewTotalKeyCount, keys - 1);
    EXPECT_FALSE(listHas(s.RarrWaitingRemove, level));

    sel.g.tap(sel.g.shell->find("cantUse_Panel.closeBtn"));
    // The same game goes on with one more key. For level 26 the first try has 6 keys and fails;
    // this one has 7, pays them all and leaves 0.
    s.NewTotalKeyCount = keys;
    sel.g.tap(sel.levelButton(level));
    sel.g.tap(sel.g.shell->find("cantUse_Panel.cbtn"));
    EXPECT_EQ(s.NewTotalKeyCount, 0);
    EXPECT_TRUE(listHas(s.RarrWaitingRemove, level));
    EXPECT_EQ(s.ssst, level);
    EXPECT_EQ(sel.g.shell->currentLabel(), "game page");
  }
}

}  // namespace
}  // namespace quorlin::testing
