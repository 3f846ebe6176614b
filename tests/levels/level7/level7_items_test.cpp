// Level 7's bag as a player handles it: the stacked kinds 22 and 40 (their flights, count labels
// and use), the openable items (their marks, and a press that opens instead of dragging), the
// used-up items a room entry removes, the name box of a picked item and the drag cancelled over
// the HUD.
#include <string>
#include <vector>

#include "levels/level7/level7_game.h"
#include "runtime/text_field.h"

namespace quorlin::testing {
namespace {

// Starts level 7 in a given room from a list of saved keys, plays it with taps, drags and raw
// pointer events, and reads the result back from the bag, the counters and the HUD clips. Flights,
// panels and labels change over game time, so waits follow the input: a short one looks at the
// middle of a change, a long one at its end. Slots are looked up by kind with slotOf, where 0
// means the kind is not in the bag, because the bar can shift.
struct Level7Items : ::testing::Test, Level7Game {
  // A cell with no txt field and one whose field is invisible both give "(hidden)", so an expected
  // count also proves that the label is visible.
  std::string countLabel(int slot) const {
    auto label = level->bag().itemClip(slot)->findAs<TextField>("txt");
    return label && label->visible() ? label->text() : "(hidden)";
  }
  // Goes straight to phitfun instead of tapping a hotspot in the room. The wait lets the panel
  // come up before its clips are looked up.
  void open(int k) {
    level->roomsPart().phitfun(k);
    g.wait(300);
  }
};

// Panel a17's two pieces of kind 22 beside the stool already in the bag.
TEST_F(Level7Items, AStackFliesItsFirstPieceAsANewItemAndTheNextOntoIt) {
  start(7, "main2", 1,
        {{"puzzle38", Value(1)}, {"puzzle4", Value(1)}, {"puzzle17", Value(1)}, {"invFrameHint", bagOf({7})}});
  open(17);
  // Cleared after the panel is open, so that the exact list from played() below starts at the tap.
  g.audio.clearLog();
  g.tap(clip("panell.n17.mc17.oc17"));
  g.wait(50);
  EXPECT_TRUE(shown("ss")) << "input is covered while the item flies";
  EXPECT_TRUE(level->tweenbox->visible()) << "a new item shows its name box";
  g.wait(3000);
  // The lamp stand's three items are given at every start.
  EXPECT_EQ(kinds(), (std::vector<int>{22, 7, 31, 32, 33})) << "the new item comes in at slot 1";
  EXPECT_EQ(countLabel(1), "1");
  EXPECT_EQ(level->Gobj1, 1);
  // The live count and the saved record are checked separately, since a count raised only in
  // memory would be lost at the next restore.
  EXPECT_EQ(level->recordData()->get("Gobj1").toInt(), 1);
  EXPECT_EQ(played(), (std::vector<std::string>{"Minventory", "Mobjnappear", "Mitemcollect"}));
  EXPECT_FALSE(shown("ss"));

  g.audio.clearLog();
  // Kind 22 is already held here, so Gobj1 goes from 1 to 2 in the same slot and the sound
  // Mobjnappear is absent from the list.
  g.tap(clip("panell.n17.mc17.oc17a"));
  g.wait(50);
  EXPECT_FALSE(level->tweenbox->visible()) << "a further piece shows no name box";
  g.wait(3000);
  EXPECT_EQ(kinds(), (std::vector<int>{22, 7, 31, 32, 33})) << "the bag does not shift for a further piece";
  EXPECT_EQ(countLabel(1), "2");
  EXPECT_EQ(level->Gobj1, 2);
  EXPECT_EQ(level->recordData()->get("Gobj1").toInt(), 2);
  EXPECT_EQ(played(), (std::vector<std::string>{"Minventory", "Mitemcollect"}));
}

TEST_F(Level7Items, AStackUsedUpLeavesTheBagAndTheNextPieceComesAsNew) {
  start(7, "main2", 1,
        {{"puzzle38", Value(1)}, {"puzzle4", Value(1)}, {"Gobj1", Value(2)}, {"invFrameHint", bagOf({7, 22})}});
  EXPECT_EQ(countLabel(slotOf(22)), "2") << "a restored stack shows its count at once";
  open(15);
  // Each drop uses one piece, taking Gobj1 from 2 to 1 to 0. The wait lets the first drop finish
  // before the slot is looked up again for the second.
  for (const char* slot : {"t1", "t2"}) {
    g.drag(*level->bag().itemClip(slotOf(22)), *clip(std::string("panell.n15.mc15.") + slot));
    g.wait(1500);
  }
  EXPECT_EQ(level->Gobj1, 0);
  EXPECT_EQ(slotOf(22), 0);
  EXPECT_EQ(kinds(), (std::vector<int>{7, 31, 32, 33})) << "the bar closes the gap";
  level->roomsPart().closezoom();
  g.wait(300);
  // The third piece, from panel a14's last step once its puzzle screen is solved.
  level->setCounter("puzzle51", 1);
  level->setCounter("puzzle14", 2);
  open(14);
  ASSERT_TRUE(shown("panell.n14.mc14.oc14"));
  g.tap(clip("panell.n14.mc14.oc14"));
  g.wait(3000);
  EXPECT_EQ(kinds(), (std::vector<int>{22, 7, 31, 32, 33}));
  // The count starts again from zero: after two pieces used and one picked up it shows 1, not 3.
  EXPECT_EQ(countLabel(1), "1");
}

TEST_F(Level7Items, ADraggedStackHidesItsCountAndAHudDropSnapsItBackWithIt) {
  start(7, "main5", 1, {{"puzzle38", Value(1)}, {"Gobj2", Value(2)}, {"invFrameHint", bagOf({40})}});
  const int slot = slotOf(40);
  ASSERT_NE(slot, 0);
  auto item = level->bag().itemClip(slot);
  // The resting place is noted before the press, because the drag moves this same clip.
  const double x = item->x(), y = item->y();
  Point p = centre(*item, *g.stage);
  g.stage->pointerDown(p.x, p.y);
  g.stage->pointerMove(p.x + 5, p.y - 200);
  g.wait(50);
  EXPECT_EQ(countLabel(slot), "(hidden)");
  // hit1 belongs to the HUD, so a release over it uses nothing: the stack must return to its exact
  // coordinates and Gobj2 must keep both pieces.
  auto zone = level->mcGamePlayUI->find("hit1");
  ASSERT_TRUE(zone);
  Point q = centre(*zone, *g.stage);
  g.stage->pointerMove(q.x, q.y);
  g.wait(100);
  g.stage->pointerUp(q.x, q.y);
  g.wait(50);
  EXPECT_EQ(item->x(), x);
  EXPECT_EQ(item->y(), y);
  EXPECT_EQ(countLabel(slot), "2");
  EXPECT_EQ(level->Gobj2, 2);
}

TEST_F(Level7Items, OpenableItemsCarryTheirMarkAndOpenTheirWindowOnAPress) {
  start(7, "main5", 1, {{"puzzle38", Value(1)}, {"invFrameHint", bagOf({43, 1, 5, 6, 18, 30, 7, 40})}});
  for (int kind : {43, 1, 5, 6, 18, 30, 7, 40}) {
    auto mark = level->bag().cellClip(slotOf(kind))->find("mc");
    ASSERT_TRUE(mark) << kind;
    // Kinds 7 and 40 are the counterexamples: their cells hold the mc clip as well, but it must be
    // invisible.
    const bool openable = kind != 7 && kind != 40;
    EXPECT_EQ(mark->visible(), openable) << kind;
  }
  auto item = level->bag().itemClip(slotOf(43));
  const double x = item->x();
  Point p = centre(*item, *g.stage);
  g.stage->pointerDown(p.x, p.y);
  g.stage->pointerMove(p.x, p.y - 200);
  g.wait(50);
  g.stage->pointerUp(p.x, p.y - 200);
  // 600 ms outlasts the half second after which the name labels are emptied, so the empty text
  // checked at the end is a settled state.
  g.wait(600);
  EXPECT_TRUE(shown("panell"));
  EXPECT_EQ(clip("panell")->currentLabel(), "iner9");
  EXPECT_EQ(item->x(), x) << "an openable item is never dragged";
  // The item keeps slot 1, so cellClip(1) below is the cell that was pressed.
  EXPECT_EQ(slotOf(43), 1);
  EXPECT_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  auto name = level->bag().cellClip(1)->findAs<TextField>("txt_mc.txt_mc1.txtObject");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), "") << "the name labels are emptied half a second after the window opens";
}

TEST_F(Level7Items, ARoomEntryOnTheSecondRouteRemovesTheRouteItems) {
  for (const char* room : {"main1", "main3"}) {
    SCOPED_TRACE(room);
    // Each room needs a fresh start, since the first entry has already taken the route items out.
    // Of the six kinds listed just 7 survives; 31, 32 and 33 come from the lamp stand.
    start(7, "main2", 1,
          {{"puzzle38", Value(1)}, {"puzzle4", Value(1)}, {"puzzle7", Value(1)}, {"puzzle100", Value(1)},
           {"panel12", Value(1)}, {"invFrameHint", bagOf({5, 10, 11, 7, 12, 13})}});
    level->toScene(room);
    g.wait(200);
    EXPECT_EQ(kinds(), (std::vector<int>{7, 31, 32, 33}));
    g.releaseShell();
  }
  // On the first route they stay.
  start(7, "main2", 1, {{"puzzle38", Value(1)}, {"puzzle4", Value(1)}, {"invFrameHint", bagOf({5, 10, 11})}});
  level->toScene("main1");
  g.wait(200);
  EXPECT_EQ(kinds(), (std::vector<int>{5, 10, 11, 31, 32, 33}));
}

TEST_F(Level7Items, TheFishStaysWhileItsWindowStillHoldsAnItem) {
  // Kind 8 taken from window iner3 (`ipuzzle3` 2), kind 9 not yet.
  start(7, "main2", 1,
        {{"puzzle38", Value(1)}, {"puzzle4", Value(1)}, {"puzzle100", Value(1)}, {"panel12", Value(1)},
         {"ipuzzle3", Value(2)}, {"invFrameHint", bagOf({8, 6})}});
  // ipuzzle3a is not among the saved keys, so the window still counts as unfinished and kind 6
  // stays, although puzzle100 and panel12 are set.
  level->toScene("main1");
  g.wait(200);
  EXPECT_NE(slotOf(6), 0);
  level->setCounter("ipuzzle3a", 1);
  // The counter takes effect at a room entry, so a second toScene is needed before kind 6 is
  // looked for again.
  level->toScene("main2");
  g.wait(200);
  EXPECT_EQ(slotOf(6), 0) << "finished, the window's item is used up at the next entry";
}

TEST_F(Level7Items, APickedItemsNameBoxShowsItsOwnName) {
  // The second wall stage in main5 yields kind 43.
  start(7, "main2", 1, {{"puzzle38", Value(1)}, {"puzzle4", Value(1)}, {"puzzle72", Value(0)}});
  ASSERT_TRUE(shown("gem"));
  g.tap(clip("gem"));
  // Short enough to read the name box during the flight; the 3000 ms further down let the item
  // land in its slot.
  g.wait(150);
  auto name = clip("_tween12")->findAs<TextField>("invboxm.txtObject1");
  // If the dotted path does not reach the field, the children of the box are searched for a
  // container that holds txtObject1. The ASSERT on box keeps that loop off a null pointer.
  if (!name) {
    auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(clip("_tween12.invboxm"));
    ASSERT_TRUE(box);
    for (const DisplayObjectPtr& c : box->children())
      if (auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(c))
        if (auto f = std::dynamic_pointer_cast<TextField>(holder->getChildByName("txtObject1"))) name = f;
  }
  ASSERT_TRUE(name);
  EXPECT_EQ(name->text(), level->levelText("txt93"));
  g.wait(3000);
  EXPECT_NE(slotOf(23), 0);
}

// A press on a bag item names it on the HUD's strip and on its cell; the release clears both.
TEST_F(Level7Items, APressNamesTheItemAndTheReleaseClearsTheName) {
  start(7, "main5", 1, {{"puzzle38", Value(1)}, {"invFrameHint", bagOf({41})}});
  const int slot = slotOf(41);
  auto item = level->bag().itemClip(slot);
  Point p = centre(*item, *g.stage);
  // The pointer stays down until the pointerUp below, since the name lasts only as long as the
  // press.
  g.stage->pointerDown(p.x, p.y);
  g.wait(50);
  auto strip = level->mcGamePlayUI->findAs<MovieClip>("txtobject_mc");
  ASSERT_TRUE(strip);
  EXPECT_TRUE(strip->visible());
  auto stripText = strip->findAs<TextField>("txtObject");
  ASSERT_TRUE(stripText);
  EXPECT_EQ(stripText->text(), level->levelText("txt111"));
  auto label = level->bag().cellClip(slot)->findAs<MovieClip>("txt_mc");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->currentFrame(), 2);
  auto cellText = label->findAs<TextField>("txt_mc1.txtObject");
  ASSERT_TRUE(cellText);
  EXPECT_EQ(cellText->text(), level->levelText("txt111"));
  g.stage->pointerMove(p.x, p.y - 200);
  g.wait(50);
  g.stage->pointerUp(p.x, p.y - 200);
  g.wait(50);
  // The two names are checked in different ways: the strip must be hidden as a whole, while the
  // cell's field must have empty text.
  EXPECT_FALSE(strip->visible());
  EXPECT_EQ(cellText->text(), "");
}

}  // namespace
}  // namespace quorlin::testing
