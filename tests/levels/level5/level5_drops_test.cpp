// Level 5's drop table played: each row's item dragged from the bag onto its target standing at
// its label takes the item, raises the row's counter with the row's sound and plays the target
// on; a wrong place, kind or moment sends the item back with nothing changed.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

using K = std::vector<std::pair<std::string, Value>>;

// One drop: the state that brings the target to its label, the item to drag, and the counter it
// should move. A row expects a refusal when after equals the counter's value before the drop;
// nothing else marks it as one.
struct DropCase {
  const char* row;
  const char* room;
  int panel;       // the close-up panel open, 0: none
  int opener;      // the openable kind whose window is open, 0: none
  const char* target;  // the target's path from the stage clip
  const char* label;   // where the target stands before the drop
  int kind;
  K keys;
  const char* counter;
  int after;           // the counter after the drop; the value before when the drop counts for nothing
  // In a row that expects a refusal, this is the sound that must stay silent.
  const char* sound;   // the level sound of the drop, "" none
};

struct DropRow : Level5Played, ::testing::WithParamInterface<DropCase> {};

TEST_P(DropRow, TakesTheItemOnlyAtItsTargetsLabel) {
  const DropCase& c = GetParam();
  K keys = c.keys;
  // The dragged kind comes last in the bag. Without an opener it lies in slot 2 behind 39; with
  // one, the opener takes slot 2 and the item moves to slot 3. The slot numbers used further down
  // rely on this order.
  keys.emplace_back("invFrameHint", c.opener ? bagOf({39, c.opener, c.kind}) : bagOf({39, c.kind}));
  start(c.room, keys);
  if (c.panel) {
    level->roomsPart().phitfun(c.panel);
    g.wait(1500);
    ASSERT_EQ(at("panell")->currentLabel(), "a" + std::to_string(c.panel));
  }
  if (c.opener) {
    // The 2 is the slot where the bag above put the opener.
    level->windows().openItemWindow(2, c.opener);
    g.wait(1500);
  }
  auto target = at(c.target);
  ASSERT_TRUE(target);
  // Checked before the drag, so a row whose keys lead to the wrong stage stops here and is not
  // mistaken for a refused drop.
  ASSERT_EQ(target->currentLabel(), c.label);
  // Both values are read after the panel or window has opened, so a change made by the opening is
  // not credited to the drop.
  const int before = record(c.counter);
  const int procount = record("procount");
  const int slot = c.opener ? 3 : 2;
  ASSERT_EQ(level->bag().slotKind(slot), c.kind);
  g.audio.clearLog();
  // Where the target has a "hit" child, the item is dropped on that child; otherwise on the target
  // itself.
  const std::string onto = at(std::string(c.target) + ".hit") ? std::string(c.target) + ".hit" : std::string(c.target);
  drag("mcContent.mcContainer.i" + std::to_string(slot), onto, 0);
  // At the release only the row's own sound plays; the target's animation brings its own cues.
  for (const std::string& line : g.audio.log())
    if (line.rfind("play sound", 0) == 0 && (!*c.sound || line.find(std::string(c.sound) + "_5 ") == std::string::npos))
      ADD_FAILURE() << "a drop sound the row does not give: " << line;
  // The sounds were read with no time passed since the release; the record is read only after this
  // short wait.
  g.wait(100);
  // W9 starts with ipuzzle9 at 2 and expects 3, so it counts. W9EarlierStepsItem starts at 2 and
  // expects 2, so the same target must refuse the item.
  const bool counts = c.after != before;
  EXPECT_EQ(record(c.counter), c.after);
  // A counted drop must raise procount by some amount, and a refused one must leave it no higher.
  EXPECT_EQ(record("procount") > procount, counts) << "one progress step";
  if (*c.sound) {
    EXPECT_EQ(played(std::string(c.sound) + "_5"), counts ? 1 : 0);
  }
  if (counts) {
    g.wait(1500);
    // A target that is gone after the wait gives an empty label, which differs from every label in
    // the table and so passes as played on.
    EXPECT_NE(at(c.target) ? at(c.target)->currentLabel() : "", c.label) << "played on";
  } else {
    // The slot must hold the same kind as before the drag, so an item that was lost or moved to
    // another slot fails here.
    EXPECT_EQ(level->bag().slotKind(slot), c.kind) << "back in its slot";
  }
}

// Paths of the targets inside the close-up panels, with the panel's number in each part; rows with
// panel 0 write their target out in full.
constexpr const char* kA1 = "panell.n1.mc1.mc1a";
constexpr const char* kA2 = "panell.n2.mc2.mc2a";
constexpr const char* kA3 = "panell.n3.mc3.mc3a";
constexpr const char* kA6 = "panell.n6.mc6.mc6a";
constexpr const char* kA9 = "panell.n9.mc9.mc9a";
constexpr const char* kA10 = "panell.n10.mc10.mc10a";
constexpr const char* kA15 = "panell.n15.mc15.mc15a";
const Value kOne(1), kTwo(2);

// In each row the label's number is one above the counter before the drop: R8 stands at "a2" with
// puzzle6 at 1, and R12 at "a6" with it at 5. A counter missing from the keys is taken to start at
// 0. Four rows expect a refusal: W9EarlierStepsItem and R19WrongKind drag another kind than the
// row they mirror, while R7BeforePanelA3 and R10BeforeTheScale drag the right kind but leave out
// puzzle3 and puzzle6a. A new row should keep label, keys and after in step.
INSTANTIATE_TEST_SUITE_P(
    Level5, DropRow,
    ::testing::Values(
        DropCase{"W1", "main1", 0, 3, "panell.mc", "a1", 36, {}, "ipuzzle1", 1, ""},
        DropCase{"W2", "main3", 0, 11, "panell.mc", "a1", 2, {{"puzzle1", kTwo}}, "ipuzzle4", 1, ""},
        DropCase{"W3", "main3", 0, 18, "panell.mc", "a1", 21, {{"ipuzzle3", kOne}}, "ipuzzle5", 1, "sound25"},
        DropCase{"W4", "main3", 0, 18, "panell.mc", "a2", 20, {{"ipuzzle3", kOne}, {"ipuzzle5", kOne}}, "ipuzzle5", 2, "sound25"},
        DropCase{"W5", "main3", 0, 18, "panell.mc", "a3", 16, {{"ipuzzle3", kOne}, {"ipuzzle5", kTwo}}, "ipuzzle5", 3, "sound25"},
        DropCase{"W6", "main3", 0, 18, "panell.mc", "a4", 17, {{"ipuzzle3", kOne}, {"ipuzzle5", Value(3)}}, "ipuzzle5", 4,
                 "sound25"},
        DropCase{"W7", "main4", 0, 31, "panell.mc", "a1", 23, {}, "ipuzzle9", 1, "sound40"},
        DropCase{"W8", "main4", 0, 31, "panell.mc", "a2", 25, {{"ipuzzle9", kOne}}, "ipuzzle9", 2, "sound40"},
        DropCase{"W9", "main4", 0, 31, "panell.mc", "a3", 8, {{"ipuzzle9", kTwo}}, "ipuzzle9", 3, "sound40"},
        DropCase{"W10", "main4", 0, 31, "panell.mc", "a4", 38, {{"ipuzzle9", Value(3)}}, "ipuzzle9", 4, "sound40"},
        DropCase{"W11", "main4", 0, 31, "panell.mc", "a5", 30, {{"ipuzzle9", Value(4)}}, "ipuzzle9", 5, "sound40"},
        DropCase{"W12", "main4", 0, 27, "panell.mc", "a1", 7, {}, "ipuzzle10", 1, "sound25"},
        DropCase{"W13", "main4", 0, 27, "panell.mc", "a2", 33, {{"ipuzzle10", kOne}}, "ipuzzle10", 2, ""},
        DropCase{"W9EarlierStepsItem", "main4", 0, 31, "panell.mc", "a3", 23, {{"ipuzzle9", kTwo}}, "ipuzzle9", 2, "sound40"},
        DropCase{"R1", "main1", 1, 0, kA1, "a1", 19, {}, "puzzle1", 1, ""},
        DropCase{"R2", "main1", 2, 0, kA2, "a1", 1, {{"puzzle59", kOne}, {"puzzle40", kOne}}, "puzzle2", 1, ""},
        DropCase{"R3", "main1", 2, 0, kA2, "a2", 4,
                 {{"puzzle59", kOne}, {"puzzle40", kOne}, {"puzzle2", kOne}, {"puzzle60", kOne}, {"puzzle60a", kOne}}, "puzzle2", 2,
                 ""},
        DropCase{"R4", "main1", 2, 0, kA2, "a3", 1,
                 {{"puzzle59", kOne}, {"puzzle40", kOne}, {"puzzle2", kTwo}, {"puzzle60", kTwo}, {"puzzle60a", kOne}}, "puzzle2", 3,
                 ""},
        DropCase{"R5", "main1", 2, 0, kA2, "a5", 1,
                 {{"puzzle59", kOne}, {"dynamicgame", Value(true)}, {"puzzle40", kOne}, {"puzzle2", Value(4)}, {"puzzle60", kTwo},
                  {"puzzle60a", kOne}, {"puzzle88", kOne}},
                 "puzzle2", 5, ""},
        DropCase{"R6", "main2", 0, 0, "cat", "a1", 37, {}, "puzzle48", 1, ""},
        DropCase{"R7", "main2", 6, 0, kA6, "a1", 28, {{"puzzle3", kOne}, {"puzzle1", kTwo}}, "puzzle6", 1, "sound25"},
        DropCase{"R7BeforePanelA3", "main2", 6, 0, kA6, "a1", 28, {{"puzzle1", kTwo}}, "puzzle6", 0, "sound25"},
        DropCase{"R8", "main2", 6, 0, kA6, "a2", 32, {{"puzzle3", kOne}, {"puzzle6", kOne}}, "puzzle6", 2, ""},
        DropCase{"R9", "main2", 6, 0, kA6, "a3", 34, {{"puzzle3", kOne}, {"puzzle6", kTwo}}, "puzzle6", 3, ""},
        DropCase{"R10", "main2", 6, 0, kA6, "a4", 35, {{"puzzle3", kOne}, {"puzzle6", Value(3)}, {"puzzle6a", kOne}}, "puzzle6", 4,
                 "sound25"},
        DropCase{"R10BeforeTheScale", "main2", 6, 0, kA6, "a4", 35, {{"puzzle3", kOne}, {"puzzle6", Value(3)}}, "puzzle6", 3,
                 "sound25"},
        DropCase{"R11", "main2", 6, 0, kA6, "a5", 29, {{"puzzle3", kOne}, {"puzzle6", Value(4)}, {"puzzle6a", kOne}}, "puzzle6", 5,
                 "sound25"},
        DropCase{"R12", "main2", 6, 0, kA6, "a6", 2,
                 {{"puzzle1", kTwo}, {"puzzle3", kOne}, {"puzzle6", Value(5)}, {"puzzle6a", kOne}}, "puzzle6", 6, ""},
        DropCase{"R13", "main2", 3, 0, kA3, "a1", 2, {{"puzzle1", kTwo}}, "puzzle3", 1, ""},
        DropCase{"R14", "main3", 9, 0, kA9, "a1", 12, {}, "puzzle9", 1, ""},
        DropCase{"R15", "main3", 10, 0, kA10, "a1", 14, {}, "puzzle10", 1, ""},
        DropCase{"R16", "main3", 10, 0, kA10, "a2", 22, {{"puzzle10", kOne}, {"puzzle10a", kOne}}, "puzzle10", 2, ""},
        DropCase{"R17", "main3", 10, 0, kA10, "a3", 15, {{"puzzle10", kTwo}, {"puzzle10a", kOne}}, "puzzle10", 3, ""},
        DropCase{"R18", "main4", 0, 0, "lamp", "a1", 2, {{"puzzle1", kTwo}}, "puzzle56", 1, ""},
        DropCase{"R19", "main4", 15, 0, kA15, "a1", 5, {}, "puzzle15", 1, ""},
        DropCase{"R19WrongKind", "main4", 15, 0, kA15, "a1", 30, {}, "puzzle15", 0, ""}),
    [](const auto& info) { return std::string(info.param.row); });

// The cat takes its bird only with no panel open over the lounge.
TEST_F(Level5Played, TheCatTakesNothingWhileAPanelIsOpen) {
  // Room, bag and target are the same as in row R6, where the drop counts, so the open panel is
  // what makes the difference.
  start("main2", {{"invFrameHint", bagOf({39, 37})}});
  level->roomsPart().phitfun(5);
  g.wait(1500);
  // Without this check, a panel that failed to open would leave the refusal below untested.
  ASSERT_TRUE(at("panell")->visible());
  drag("mcContent.mcContainer.i2", "cat", 100);
  EXPECT_EQ(record("puzzle48"), 0);
  // The item must also still be held, since an unchanged counter alone would not show that it came
  // back.
  EXPECT_TRUE(holds(*level, 37));
}

}  // namespace
}  // namespace quorlin::testing
