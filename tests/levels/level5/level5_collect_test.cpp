// Level 5's pick-ups taken as a player takes them: the press sound of each pick-up slot, the
// fly-in's two sounds and its name box, and the item landing in the bag's first slot with the
// items held before moved one slot on.
#include "level5_game.h"

namespace quorlin::testing {
namespace {

using K = std::vector<std::pair<std::string, Value>>;

// One pick-up: where it lies, the record keys that put it on view, and what taking it must change.
// The clip is a path from the stage for a room pick-up, but only the last part of the path inside
// a panel.
struct PickCase {
  const char* name;
  const char* room;
  int panel;  // 0: a room pick-up
  K keys;
  const char* clip;
  int kind;
  const char* counter;
  int after;
  bool pressSound;  // "Minventory" at the press
};

// Each row runs as a test with a fresh fixture, so no bag or record carries over from one pick-up
// to the next.
struct PickUp : Level5Played, ::testing::WithParamInterface<PickCase> {};

TEST_P(PickUp, SoundsFliesInAndLandsInTheFirstSlot) {
  const PickCase& c = GetParam();
  K keys = c.keys;
  // Two items are held beforehand so that the shift can be seen: 39 and 40 start in slots 1 and 2
  // and must end in 2 and 3.
  keys.emplace_back("invFrameHint", bagOf({39, 40}));
  start(c.room, keys);
  if (c.panel) {
    level->roomsPart().phitfun(c.panel);
    g.wait(1500);
  }
  const std::string n = std::to_string(c.panel);
  // For panel 8 and clip "spoon" this gives "panell.n8.mc8.mc8a.spoon"; with panel 0 the clip is
  // used as it stands.
  const std::string path = c.panel ? "panell.n" + n + ".mc" + n + ".mc" + n + "a." + c.clip : std::string(c.clip);
  ASSERT_TRUE(at(path) && at(path)->visible()) << path;
  // Emptied after the panel has opened, so the counts below cover only the tap and what follows
  // it.
  g.audio.clearLog();
  // No time passes after the tap, so the next two checks see only the sounds played at the press
  // itself.
  tap(path, 0);
  EXPECT_EQ(played("Minventory"), c.pressSound ? 1 : 0);
  EXPECT_EQ(played("Mobjnappear"), 1);
  // A short wait, to look at the name box before the landing is checked.
  g.wait(200);
  ASSERT_TRUE(level->tweenbox);
  EXPECT_TRUE(level->tweenbox->visible());
  auto field = level->tweenbox->findAs<TextField>("txtObject1");
  ASSERT_TRUE(field);
  // The name's text number is 70 plus the kind: the rope, kind 1, reads "txt71", and the wood,
  // kind 27, "txt97".
  EXPECT_EQ(field->text(), level->levelText("txt" + std::to_string(70 + c.kind)));
  g.wait(1500);
  EXPECT_EQ(played("Mitemcollect"), 1);
  EXPECT_EQ(record(c.counter), c.after);
  EXPECT_EQ(level->bag().slotKind(1), c.kind);
  EXPECT_EQ(level->bag().slotKind(2), 39);
  EXPECT_EQ(level->bag().slotKind(3), 40);
}


// Hammer starts with its counter at 1 and ends at 2. The three panel 8 rows share puzzle8 at 1,
// but each raises a counter of its own.
INSTANTIATE_TEST_SUITE_P(
    Level5, PickUp,
    ::testing::Values(PickCase{"Rope", "main1", 0, {}, "rope", 1, "puzzle40", 1, true},
                      PickCase{"Fan", "main1", 0, {{"puzzle2", Value(1)}, {"puzzle60", Value(1)}}, "mc2.fan", 3, "puzzle60a", 1, false},
                      PickCase{"Shoot", "main2", 0, {}, "shoot", 6, "puzzle41", 1, true},
                      PickCase{"Box", "main3", 0, {{"puzzle55", Value(1)}}, "box", 10, "puzzle36", 1, true},
                      PickCase{"Class1", "main3", 0, {}, "class1", 11, "puzzle37", 1, true},
                      PickCase{"Pan1", "main3", 0, {}, "pan1", 12, "puzzle38", 1, true},
                      PickCase{"Clue", "main3", 0, {}, "clue", 13, "puzzle39", 1, false},
                      PickCase{"JewelBox", "main4", 0, {}, "box", 24, "puzzle42", 1, true},
                      PickCase{"R2", "main4", 0, {}, "r2", 25, "puzzle43", 1, true},
                      PickCase{"Bag1", "main4", 0, {}, "bag1", 26, "puzzle44", 1, true},
                      PickCase{"Wood", "main4", 0, {}, "wood", 27, "puzzle45", 1, false},
                      PickCase{"S1", "main4", 0, {}, "s1", 28, "puzzle46", 1, false},
                      PickCase{"Hammer", "main1", 1, {{"puzzle1", Value(1)}}, "hammer", 2, "puzzle1", 2, true},
                      PickCase{"Spoon", "main3", 8, {{"puzzle8", Value(1)}}, "spoon", 15, "puzzle8a", 1, true},
                      PickCase{"B3", "main3", 8, {{"puzzle8", Value(1)}}, "b3", 16, "puzzle8b", 1, true},
                      PickCase{"B4", "main3", 8, {{"puzzle8", Value(1)}}, "b4", 17, "puzzle8c", 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Panel a8 closed with its pick-ups left: the room's own pick-ups answer again.
TEST_F(Level5Played, TheKitchensPickUpsAnswerAgainOncePanelA8Closes) {
  start("main3", {{"puzzle8", Value(1)}, {"puzzle55", Value(1)}});
  level->roomsPart().phitfun(8);
  g.wait(1500);
  closePanel();
  // All four are taken in the same game, so the later ones must still answer after the earlier
  // ones have gone. The first entry spells out std::pair because the list's element type is
  // deduced from it.
  for (const auto& [clip, counter] : {std::pair{"box", "puzzle36"}, {"class1", "puzzle37"}, {"pan1", "puzzle38"}, {"clue", "puzzle39"}}) {
    SCOPED_TRACE(clip);
    tap(clip, 1500);
    EXPECT_EQ(record(counter), 1);
  }
}

}  // namespace
}  // namespace quorlin::testing
