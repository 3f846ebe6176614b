// The item windows alone, on the bare engine with its bag clip and overlay: when a window is
// done, what opening one does, and which used-up openable items leave the bag.
#include <gtest/gtest.h>

#include "level_engine/bag_fixture.h"

namespace quorlin::testing {
namespace {

struct ItemWindowsAlone : BagFixture {
  ItemWindows& windows() { return level->windows(); }
  MovieClipPtr overlay() { return level->stageClip("panell"); }
};

TEST_F(ItemWindowsAlone, AWindowIsDoneAtItsCountWithEveryCompanionAtLeastOne) {
  const Vgamecontainer::ItemWindow w{5, "iner1", "puzzle1", 2, {"puzzle2", "puzzle3"}, 3};
  struct Case {
    int counter, first, second;
    bool done;
  };
  for (Case c : {Case{1, 1, 1, false}, Case{2, 1, 1, true}, Case{3, 1, 1, true}, Case{2, 0, 1, false},
                 Case{2, 1, 0, false}}) {
    level->setCounter("puzzle1", c.counter);
    level->setCounter("puzzle2", c.first);
    level->setCounter("puzzle3", c.second);
    EXPECT_EQ(windows().windowDone(w), c.done) << c.counter << " " << c.first << " " << c.second;
  }
}

TEST_F(ItemWindowsAlone, TheOpenWindowIsTheOverlaysFrameWhileItShows) {
  EXPECT_EQ(windows().CFrameLabel(), "");
  overlay()->gotoAndStop(std::string_view("iner2"));
  EXPECT_EQ(windows().CFrameLabel(), "");
  overlay()->setVisible(true);
  EXPECT_EQ(windows().CFrameLabel(), "iner2");
}

TEST_F(ItemWindowsAlone, AnOpenableItemOpensItsWindowAndRunsItsSteps) {
  level->windowTable = {{5, "iner1", "puzzle1", 2, {}, 3}, {6, "iner2", "puzzle2", 1, {}, 2}};
  int ran = 0;
  level->addHandler("iner2Handler", [&ran] { ++ran; });
  bar().visibletrue(6);
  windows().openItemWindow(1, 7);  // no window of its own: nothing opens
  EXPECT_FALSE(overlay()->visible());
  windows().openItemWindow(1, 6);
  EXPECT_TRUE(overlay()->visible());
  EXPECT_EQ(overlay()->currentLabel(), "iner2");
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(level->clickBoxFNo, 6);
  EXPECT_EQ(level->lastobj, "i1");
  EXPECT_TRUE(bar().cellClip(1)->find("mc")->visible());  // its openable mark
}

TEST_F(ItemWindowsAlone, OnlyTheItemsOfDoneWindowsThatDoNotStayLeaveTheBag) {
  level->windowTable = {{5, "iner1", "puzzle1", 2, {}, 3},
                        {6, "iner2", "puzzle2", 1, {}, 2},
                        {7, "iner3", "puzzle3", 1, {}, 2, true}};
  for (int kind : {5, 6, 7}) bar().visibletrue(kind);
  level->setCounter("puzzle1", 1);  // one short of done
  level->setCounter("puzzle2", 1);
  level->setCounter("puzzle3", 1);
  windows().inerwindowfun();
  EXPECT_EQ(held(), (std::vector<int>{5, 7}));
  EXPECT_EQ(saved(), (std::vector<int>{5, 7}));
}

}  // namespace
}  // namespace quorlin::testing
