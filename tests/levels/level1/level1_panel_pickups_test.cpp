// Level 1's close-up panels giving their items: each pick-up taken by a
// tap, heard, flown into the bag's first slot and counted only once it has landed, the panel's
// hotspot gone from the room afterwards, and the object gone at every later opening.
#include <string>

#include "levels/level1/level1_game.h"

namespace quorlin::testing {
namespace {

// The last two fields have defaults, so a row names them only when it differs. To set hotspotStays
// alone, a row must still pass an empty label before it, as a28 does.
struct PanelPickup {
  const char* name;
  const char* room;
  bool medium;
  RecordKeys keys;  // the counters that bring the panel to its pick-up
  int panel;
  const char* object;
  int kind;
  const char* counter;
  int value;          // the counter once the item has landed
  bool closesItself;  // the panel closes once the item has landed
  const char* label = "";     // the step the panel rests at once the item has landed, if it goes on
  bool hotspotStays = false;  // the room keeps offering the panel
};
void PrintTo(const PanelPickup& p, std::ostream* os) { *os << p.name; }

// Must differ from every kind in the table. The checks on slot 2 tell this item from a newly taken
// one by its kind alone.
constexpr int kHeld = 48;  // an item already in the bag

struct PanelPickups : Level1Test, ::testing::WithParamInterface<PanelPickup> {
  // Has to return void, because the ASSERT macros leave the function with a plain return.
  void startAt(const PanelPickup& p) {
    // Exactly one of the two mode flags is true, and the same choice is passed to resume below, so
    // the record and the level agree on the mode.
    ObjectPtr record = savedRecord({{"labelname", Value(p.room)}, {"_Hardmode", Value(!p.medium)},
                                    {"_Mediummode", Value(p.medium)}, {"puzzle38", Value(15)}, {"task1", Value(1)}});
    // The case's counters are set after the common keys and the bag after both, so the bag holds
    // just the one known item whatever the case lists.
    for (const auto& [k, v] : p.keys) record->set(k, v);
    record->set("invFrameHint", bagOf({kHeld}));
    level = g.resume<level1::Vgamecontainer1>(1, record, p.medium);
    ASSERT_TRUE(level);
    g.wait(100);
    ASSERT_EQ(level->sceneLabel(), p.room);
  }
  // The panel's object, wherever it lies in the panel clip.
  DisplayObjectPtr object(const PanelPickup& p) const {
    // Searches by name below the panel's holder, since the object's depth differs between panels.
    // Gives null when the panel is not up or has no such object, and callers must allow for that.
    auto panel = at("panell.n" + std::to_string(p.panel));
    if (!panel) return nullptr;
    auto all = panel->findAllByName(p.object);
    return all.empty() ? nullptr : all.front();
  }
};

// Checks the pick-up at two moments: 300 after the tap, with the item still in flight, and 1200
// later, when it has landed. Counter, record and bag may change only at the second.
TEST_P(PanelPickups, TheTapTakesTheItemWithItsSoundsAndCountsItOnceItHasLanded) {
  const PanelPickup& p = GetParam();
  startAt(p);
  const std::string mov = "mov" + std::to_string(p.panel);
  ASSERT_TRUE(shown(mov)) << "the room offers the panel";
  openPanel(p.panel);
  g.wait(500);
  auto item = object(p);
  ASSERT_TRUE(item && item->visible()) << p.object << " is offered";
  // Read after the opening and before the tap, so the check in mid-flight compares with the state
  // the player saw.
  const int before = level->counter(p.counter);
  const std::string progress = level->progressText();
  g.audio.clearLog();
  g.tap(item);
  // Must stay shorter than the flight. A longer wait would let the item land, and the checks for
  // an unchanged counter and blocked input would fail.
  g.wait(300);
  EXPECT_FALSE(item->visible()) << "the tap hides the object";
  EXPECT_EQ(played(g, "Minventory"), 1);
  EXPECT_EQ(level->counter(p.counter), before) << "counted before it has landed";
  EXPECT_FALSE(inputOn()) << "input stays off while the item flies";
  // An item's name is text number 70 plus its kind: the knob, kind 1, has txt71 and the toy, kind
  // 47, has txt117.
  const std::string name = level->texts().levelText("txt" + std::to_string(70 + p.kind));
  EXPECT_FALSE(name.empty());
  EXPECT_TRUE(textOnView(*g.stage, name)) << "the item flies in with its name, " << name;
  g.wait(1200);
  EXPECT_EQ(played(g, "Mobjnappear"), 1);
  EXPECT_EQ(played(g, "Mitemcollect"), 1);
  EXPECT_EQ(level->counter(p.counter), p.value);
  EXPECT_EQ(level->recordData()->get(p.counter).toInt(), p.value) << "saved in the record";
  EXPECT_EQ(level->bag().slotKind(1), p.kind) << "the newest item lies in the first slot";
  EXPECT_EQ(level->bag().slotKind(2), kHeld) << "the item held before moves one slot on";
  // The bag's clip shows a kind by standing at the frame of the same number, so this checks the
  // picture as well as the stored kind.
  EXPECT_EQ(at("mcContent.mcContainer.i1")->currentFrame(), p.kind);
  EXPECT_NE(level->progressText(), progress) << "a pick-up adds progress points";
  EXPECT_EQ(shown("panell"), !p.closesItself);
  // An empty label means the row makes no claim about the step. Only a22Piece sets one, as its
  // panel goes on to a3 and waits there for the cat food.
  if (*p.label) {
    EXPECT_EQ(at("panell.n" + std::to_string(p.panel) + ".mc" + std::to_string(p.panel))->currentLabel(), p.label);
  }
  // A panel that stays open is closed here, because the hotspot is checked in the room afterwards.
  // Input must be back on first, or the player could not leave the panel.
  if (!p.closesItself) {
    EXPECT_TRUE(inputOn());
    level->roomsPart().closezoom();
    g.wait(3000);
  } else {
    g.wait(6000);  // the room's own step after the panel has closed itself
  }
  EXPECT_EQ(shown(mov), p.hotspotStays) << "the room's hotspot of the panel";
}

// Takes the item once, makes sure the panel is closed and opens it again. Either a missing object
// or a hidden one counts as taken.
TEST_P(PanelPickups, ThePanelOpenedAgainShowsTheObjectTakenAndGivesNoSecondItem) {
  const PanelPickup& p = GetParam();
  startAt(p);
  openPanel(p.panel);
  g.wait(500);
  g.tap(object(p));
  g.wait(3000);
  // The panel of a3Toy has already closed itself by now, so closezoom is called only if a panel is
  // still up.
  if (shown("panell")) level->roomsPart().closezoom();
  g.wait(500);
  // Calls the hotspot's handler directly, because for most rows the hotspot has left the room and
  // could not be tapped.
  level->roomsPart().phitfun(p.panel);  // as if the hotspot were still there
  g.wait(1000);
  auto item = object(p);
  EXPECT_TRUE(!item || !item->visible()) << p.object << " is offered again";
  EXPECT_EQ(level->counter(p.counter), p.value);
  // New items enter at slot 1 and push the rest along. After one pick-up of kind 2 the bag reads
  // 2, 48; a second would make it 2, 2, 48, so the kind in slot 2 gives a duplicate away.
  EXPECT_FALSE(level->bag().placedAt(2) && level->bag().slotKind(2) == p.kind) << "a second item";
}

// Most rows start one below `value`: a9 has puzzle9 at 1 and ends at 2. Where the counter is not
// among the keys it starts unset, as puzzle13a does in a13Medium, whose panel is opened by
// puzzle13. The two a21 rows differ only in puzzle21a, which decides whether the hotspot stays.
// The two a22 rows lie on either side of the cat food drop, which takes puzzle22 from 2 to 3.
const PanelPickup kPanelPickups[] = {
    {"a1Knob", "main1", false, {{"puzzle1", Value(1)}}, 1, "knob", 1, "puzzle1", 2, false},
    {"a3Toy", "main1", false, {{"puzzle2", Value(5)}, {"tasvar1", Value(2)}, {"puzzle3", Value(5)}, {"puzzle45", Value(1)}}, 3, "obj3", 47,
     "puzzle3", 6, true},
    {"a4", "main1", false, {}, 4, "obj4", 2, "puzzle4", 1, false},
    {"a5YesRoute", "main1", false, {{"puzzle62", Value(1)}, {"dynamicgame", Value(true)}}, 5, "obj5", 3, "puzzle5", 1,
     false},
    {"a6NoRoute", "main1", false, {{"puzzle62", Value(1)}, {"dynamicgame", Value(false)}}, 6, "obj6", 4, "puzzle6", 1,
     false},
    {"a8", "main1", false, {{"puzzle44", Value(1)}, {"puzzle7", Value(2)}, {"puzzle8", Value(2)}}, 8, "obj8", 5,
     "puzzle8", 3, false},
    {"a9", "main2", false, {{"puzzle9", Value(1)}}, 9, "obj9", 6, "puzzle9", 2, false},
    {"a11", "main2", false, {{"puzzle10", Value(1)}, {"puzzle11", Value(2)}}, 11, "obj11", 7, "puzzle11", 3, false},
    {"a12", "main2", false, {{"puzzle12", Value(3)}, {"puzzle51", Value(1)}}, 12, "obj12", 8, "puzzle12", 4, false},
    {"a13Medium", "main2", true, {{"puzzle13", Value(1)}}, 13, "iobj7", 30, "puzzle13a", 1, false},
    {"a21Wire", "main4", false, {{"puzzle21a", Value(1)}}, 21, "obj21a", 9, "puzzle21", 1, false},
    {"a21WireBeforeTheTile", "main4", false, {}, 21, "obj21a", 9, "puzzle21", 1, false, "", true},
    {"a22Piece", "main4", false, {{"puzzle62", Value(1)}, {"puzzle17", Value(1)}, {"puzzle22", Value(1)}}, 22, "obj22",
     10, "puzzle22", 2, false, "a3", true},
    {"a22SecondPiece", "main4", false, {{"puzzle62", Value(1)}, {"puzzle17", Value(1)}, {"puzzle22", Value(3)}}, 22,
     "obj22a", 11, "puzzle22", 4, false},
    {"a23YesRoute", "main4", false,
     {{"puzzle62", Value(1)}, {"dynamicgame", Value(true)}, {"puzzle17", Value(1)}, {"puzzle23", Value(1)}}, 23, "obj23",
     12, "puzzle23", 2, false},
    {"a24", "main5", false, {{"puzzle24", Value(1)}}, 24, "obj24", 13, "puzzle24", 2, false},
    {"a25", "main5", false, {{"puzzle25", Value(2)}}, 25, "obj25", 14, "puzzle25", 3, false},
    {"a27", "main5", false, {{"puzzle27", Value(1)}}, 27, "obj27", 15, "puzzle27", 2, false},
    {"a28", "main5", false, {{"puzzle28", Value(1)}}, 28, "obj28", 1, "puzzle28", 2, false, "", true},
    {"a29", "main6", false, {{"puzzle29", Value(1)}}, 29, "obj29", 16, "puzzle29", 2, false},
    {"a30", "main6", false, {{"puzzle30", Value(1)}, {"puzzle35", Value(1)}}, 30, "obj30", 17, "puzzle30", 2, false},
    {"a31", "main6", false, {{"puzzle31", Value(1)}}, 31, "obj31", 18, "puzzle31", 2, false},
    {"a32", "main6", false, {{"puzzle32", Value(1)}}, 32, "obj32", 19, "puzzle32", 2, false},
    {"a33", "main6", false, {{"puzzle33", Value(1)}}, 33, "obj33", 20, "puzzle33", 2, false},
    {"a34", "main6", false, {{"puzzle34", Value(4)}}, 34, "obj34", 21, "puzzle34", 5, false},
    {"a36", "main6", false, {{"puzzle36", Value(1)}}, 36, "obj36", 46, "puzzle36", 2, false},
};

// Both tests above run for each row, and each begins with its own startAt, so no row depends on
// what another one took.
INSTANTIATE_TEST_SUITE_P(Level1, PanelPickups, ::testing::ValuesIn(kPanelPickups),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlin::testing
