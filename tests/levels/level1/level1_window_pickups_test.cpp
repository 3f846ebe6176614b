// Level 1's item windows giving their items: each pick-up heard and flown into the bag, and a
// window whose last item has landed taking its closed value, closing by itself (without a room
// refresh) and letting its own item go from the bag.
#include <string>

#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

struct WindowPickup {
  const char* name;
  const char* window;
  int opener;       // the item that opens it
  RecordKeys keys;  // the counters that bring it to the pick-up
  const char* object;
  int kind;
  const char* counter;
  int value;   // the counter once the item has landed (the closed value when the window closes)
  bool closes;
};
void PrintTo(const WindowPickup& p, std::ostream* os) { *os << p.name; }
struct WindowPickups : Level1Test, ::testing::WithParamInterface<WindowPickup> {};

TEST_P(WindowPickups, TheItemLandsAndTheUsedUpWindowClosesByItself) {
  const WindowPickup& p = GetParam();
  RecordKeys keys = p.keys;
  keys.push_back({"invFrameHint", bagOf({p.opener})});
  start("main1", keys);
  g.wait(100);
  level->windows().openItemWindow(1, p.opener);
  g.wait(500);
  ASSERT_EQ(at("panell")->currentLabel(), p.window);
  auto item = at(std::string("panell.mc.") + p.object);
  ASSERT_TRUE(item && item->visible()) << p.object << " is offered";
  g.audio.clearLog();
  g.tap(item);
  g.wait(300);
  EXPECT_FALSE(item->visible());
  EXPECT_EQ(played(g, "Minventory"), 1);
  EXPECT_FALSE(inputOn());
  EXPECT_TRUE(shown("panell")) << "closed before the item has landed";
  const std::string name = level->texts().levelText("txt" + std::to_string(70 + p.kind));
  EXPECT_FALSE(name.empty());
  EXPECT_TRUE(textOnView(*g.stage, name)) << "the item flies in with its name, " << name;
  g.wait(1200);
  EXPECT_EQ(played(g, "Mitemcollect"), 1);
  EXPECT_EQ(level->bag().slotKind(1), p.kind);
  EXPECT_EQ(level->counter(p.counter), p.value);
  EXPECT_EQ(level->recordData()->get(p.counter).toInt(), p.value);
  EXPECT_TRUE(inputOn());
  EXPECT_EQ(shown("panell"), !p.closes);
  EXPECT_EQ(holds(*level, p.opener), !p.closes) << "the window's own item";
  EXPECT_EQ(played(g, "Mclosebtn"), p.closes ? 1 : 0);
}

const WindowPickup kWindowPickups[] = {
    {"iner1Bowl", "iner1", 31, {{"ipuzzle1", Value(1)}}, "iobj1", 22, "ipuzzle1", 3, true},
    {"iner2LastOfFour", "iner2", 6,
     {{"ipuzzle2", Value(1)}, {"ipuzzle2a", Value(1)}, {"ipuzzle2b", Value(1)}, {"ipuzzle2c", Value(1)}}, "iobj2", 23,
     "ipuzzle2", 3, true},
    {"iner2ScissorsLast", "iner2", 6, {{"ipuzzle2", Value(2)}, {"ipuzzle2a", Value(1)}, {"ipuzzle2b", Value(1)}},
     "iobj2c", 26, "ipuzzle2c", 1, true},
    {"iner2FirstOfFour", "iner2", 6, {{"ipuzzle2", Value(1)}}, "iobj2a", 24, "ipuzzle2a", 1, false},
    {"iner4Piece", "iner4", 28, {{"ipuzzle4", Value(3)}}, "iobj4", 27, "ipuzzle4", 5, true},
    {"iner5Book", "iner5", 13, {{"ipuzzle5", Value(1)}}, "iobj5", 28, "ipuzzle5", 3, true},
    {"iner6Bone", "iner6", 14, {{"ipuzzle6", Value(1)}}, "iobj6", 29, "ipuzzle6", 3, true},
    {"iner7Key", "iner7", 45, {{"ipuzzle7", Value(2)}}, "iobj7", 30, "ipuzzle7", 4, true},
};

INSTANTIATE_TEST_SUITE_P(Level1, WindowPickups, ::testing::ValuesIn(kWindowPickups),
                         [](const auto& info) { return std::string(info.param.name); });

// The box's four objects over two visits: those taken stay taken, the others are offered again.
TEST_F(Level1Test, TheBoxOffersAtEveryOpeningOnlyTheObjectsNotYetTaken) {
  start("main1", {{"ipuzzle2", Value(1)}, {"invFrameHint", bagOf({6})}});
  level->windows().openItemWindow(1, 6);
  g.wait(500);
  for (const char* o : {"iobj2", "iobj2b"}) {
    g.tap(at(std::string("panell.mc.") + o));
    g.wait(1500);
  }
  ASSERT_TRUE(shown("panell"));
  g.tap(at("panell.closeBtn"));
  g.wait(500);
  EXPECT_FALSE(shown("panell"));
  ASSERT_TRUE(holds(*level, 6));
  level->windows().openItemWindow(3, 6);
  g.wait(500);
  EXPECT_EQ(at("panell.mc")->currentLabel(), "a2");
  EXPECT_FALSE(shown("panell.mc.iobj2"));
  EXPECT_FALSE(shown("panell.mc.iobj2b"));
  EXPECT_TRUE(shown("panell.mc.iobj2a"));
  EXPECT_TRUE(shown("panell.mc.iobj2c"));
  EXPECT_EQ(level->counter("ipuzzle2"), 2);
}

// A window that closes by itself leaves the room as it was: the note's hotspot, which the chew
// bone's window earns, shows only at the next refresh of the room.
TEST_F(Level1Test, TheChestClosingByItselfDoesNotRefreshTheRoom) {
  start("main1", {{"ipuzzle6", Value(1)}, {"invFrameHint", bagOf({14})}});
  g.wait(100);
  ASSERT_FALSE(shown("mov7"));
  level->windows().openItemWindow(1, 14);
  g.wait(500);
  g.tap(at("panell.mc.iobj6"));
  g.wait(1500);
  ASSERT_FALSE(shown("panell"));
  EXPECT_EQ(level->counter("ipuzzle6"), 3);
  EXPECT_FALSE(shown("mov7"));
  level->roomsPart().updatecheckFun();
  EXPECT_TRUE(shown("mov7"));
}

}  // namespace
}  // namespace quorlin::testing

namespace quorlin::testing {
namespace {

// One view at a time: an openable item pressed in the bag while a panel or another window is open
// shows its window in that place, and closing it returns to the room.
TEST_F(Level1Test, AnItemPressedOverAnOpenViewShowsItsWindowInItsPlace) {
  start("main1", {{"invFrameHint", bagOf({31, 14})}});
  openPanel(1);
  g.tap(level->bag().itemClip(1));
  g.wait(200);
  EXPECT_EQ(at("panell")->currentLabel(), "iner1");
  EXPECT_TRUE(shown("panell"));
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 0.5);
  g.tap(level->bag().itemClip(2));
  g.wait(200);
  EXPECT_EQ(at("panell")->currentLabel(), "iner6");
  g.tap(at("panell.closeBtn"));
  g.wait(200);
  EXPECT_FALSE(shown("panell"));
  EXPECT_EQ(level->sceneLabel(), "main1");
  EXPECT_DOUBLE_EQ(level->mcGamePlayUI->find("s_hint")->alpha(), 1);
  EXPECT_TRUE(holds(*level, 31));
  EXPECT_TRUE(holds(*level, 14));
}

}  // namespace
}  // namespace quorlin::testing
