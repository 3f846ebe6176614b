// Level 5's close-up panels a1 to a16 and item windows iner1 to iner10: their step clips' labels
// in clip order, their steps, their sound cues and the things drawn in them. Steps whose rule
// does more than the engine's step (the route's steps of a2, the tools given back, the puzzles,
// the wheels, the hidden box) are own steps of the level (view_steps.cpp).
//
// The art's choices: every panel's step clip is `mc<k>a` inside `mc<k>`; a drop target's tap
// zone `hit` names what it waits for; the code wheels show their number as their frame; the clue
// panel a12 shows the a13 wheels' numbers, the window iner3 the order of iner5's four drops and
// the clue of iner6 its numbers. Fixed-frame sound cues are cue labels of the same name order.
#include "levels/level5/level5_tables.h"

#include "level_engine/step_makers.h"

namespace quorlin::level5 {

namespace {

using tables::Cue;
using tables::Thing;
using tables::View;

using namespace tables::step_makers;

// The name is fixed at hit, so a row can use this helper for one drop zone; the caption says what
// its drop steps wait for. Panels a13, a16 and iner6 write their own hit with other text and
// numbers, because there it is a plain notice or a slot and not a zone made by this helper.
Thing target(std::string_view caption) { return {"hit", caption, 200, 60}; }
Thing item(std::string_view name, std::string_view caption) { return {name, caption, 130, 60, true, true}; }
// Most rows call their tap t1. Panel iner8 has two of them, so its steps use clickOn to say which
// tap moves which step: t1 raises the counter to 1 and t2 raises it to 2. The tap zoom51 of a11 is
// written out by hand because it needs a wider box for its caption.
Thing tap(std::string_view name, std::string_view caption) { return {name, caption, 180, 60}; }
// The four code wheels `n1`..`n4`, each a tap that turns it on.
std::vector<Thing> wheels(std::vector<Thing> more) {
  // The wheels go in after the things the caller passed, so the caller's order is kept and n1 to
  // n4 end the list. Panels a13 and iner6 share these names; each has its own steps and its own
  // counter, puzzle13 and ipuzzle6, so turning one lock says nothing about the other.
  for (std::string_view n : {"n1", "n2", "n3", "n4"}) more.push_back({n, "Wheel (tap to turn)", 110, 60});
  // The list came in by value, so it belongs to this function and is moved out on return; the
  // caller's braces are not touched.
  return more;
}
// A row gives the view's label, its room (empty for an item window), its counter, a flag, the
// title, the labels in clip order, the steps, the sound cues and the things drawn. The closing
// path is left out for the item windows and for a12, which has no steps. A label such as s1 or p1
// without a step is still listed, since the list must follow the clip; an own step is looked up as
// panel and label, so own("a1") in a11 is the function added as "a11/a1".
const std::vector<View>& table() {
  // A step's first number is the counter value it leads to and the last number of a drop or pickup
  // is the item. Panel a4 shows it: click brings puzzle4 to 1, then pickup("a2", 2, "key", 5)
  // brings it to 2 and gives item 5, the item that drop("a1", 1, 5) of a15 asks for. The values
  // rise by one along a row, and the room view tests the same values, hiding mov4 at puzzle4 2.
  // Renumbering a step therefore means changing those tests, and renumbering an item means
  // changing each drop that takes it.
  static const std::vector<View> v = {
      // Room main1.
      {"a1", "main1", "puzzle1", true, "The cold fireplace", {"a1", "s1", "s2", "s3", "a2"},
       {drop("a1", 1, 19), pickup("a2", 2, "hammer", 2)}, {{"s1", "sound7"}, {"s2", "sound7"}, {"s3", "sound27"}},
       {target("Fireplace: needs fire"), kSpark, item("hammer", "A hammer")}, {}, {}, "mc1.mc1a"},
      {"a2", "main1", "puzzle2", true, "The pulley over the stool", {"a1", "s1", "p1", "a2", "s2", "a3", "s3", "a4", "a5", "s4", "a6"},
       {own("a1"), own("p1"), own("a2"), own("a3"), own("a4"), own("a5"), own("a6")},
       {{"s1", "sound23"}, {"s2", "sound25"}, {"s3", "sound23"}, {"s4", "sound23"}},
       {target("Pulley: needs a rope or a fan"), kSpark}, {}, {}, "mc2.mc2a"},
      // Room main2.
      {"a3", "main2", "puzzle3", true, "A nailed plank", {"a1", "s1", "s2", "a2"}, {own("a1"), own("a2")},
       {{"s1", "sound6"}, {"s2", "sound6"}}, {target("Plank: needs a hammer"), kSpark}, {}, {}, "mc3.mc3a"},
      {"a4", "main2", "puzzle4", true, "The cat's basket", {"a1", "a2"},
       {click("a1", 1, "sound19"), pickup("a2", 2, "key", 5)}, {},
       {tap("t1", "Lift the blanket (tap)"), item("key", "A small key")}, {}, {}, "mc4.mc4a"},
      {"a5", "main2", "puzzle5", true, "A tile picture: swap two tiles at a time", {"a1", "a2"},
       {own("a1", kKeepsInput), own("a2")}, {}, {{"puz1", "", 330, 206}},
       {{"sld1", "Hint: 1 1 1 / 2 2 / 3 3 3 / 4 4 / 5 5 5 / 6 6 6", 420, 34}}, {}, "mc5.mc5a"},
      {"a6", "main2", "puzzle6", false, "The broken scale", {"a1", "a2", "s1", "a3", "s2", "a4", "a5", "a6", "s3", "a7"},
       {drop("a1", 1, 28), drop("a2", 2, 32), drop("a3", 3, 34), own("a4"), drop("a5", 5, 29), own("a6"), own("a7")},
       {{"s1", "sound13"}, {"s2", "sound13"}, {"s3", "sound30"}},
       {target("Scale: needs parts"), kSpark, item("scale1", "A scale weight")}, {}, {}, "mc6.mc6a"},
      // Room main3.
      {"a7", "main3", "puzzle7", true, "A high cupboard", {"a1", "a2"}, {own("a1"), pickup("a2", 2, "bot", 14)}, {},
       {tap("t1", "Open the cupboard (tap)"), item("bot", "A bottle")}, {}, {}, "mc7.mc7a"},
      {"a8", "main3", "puzzle8", true, "A drawer", {"a1", "a2"}, {click("a1", 1, "sound16"), own("a2")}, {},
       {tap("t1", "Pull the drawer (tap)"), item("spoon", "A spoon"), item("b3", "The third ball"),
        item("b4", "The fourth ball")},
       {}, {}, "mc8.mc8a"},
      {"a9", "main3", "puzzle9", true, "The stove", {"a1", "s1", "a2", "a3"},
       {drop("a1", 1, 12), own("a2"), pickup("a3", 3, "redfan", 18)}, {{"s1", "sound22"}},
       {target("Stove: needs a pan"), kSpark, tap("t1", "Light the stove (tap)"), item("redfan", "A red fan")}, {}, {},
       "mc9.mc9a"},
      {"a10", "main3", "puzzle10", true, "The sink", {"a1", "s1", "a2", "s2", "s3", "a3", "a4"},
       {drop("a1", 1, 14), own("a2"), own("a3"), own("a4")}, {{"s1", "sound7"}, {"s2", "sound10"}, {"s3", "sound10"}},
       {target("Sink: needs something"), kSpark, item("fire", "Matches"), item("gum", "Chewing gum")}, {}, {},
       "mc10.mc10a"},
      {"a11", "main3", "puzzle11", true, "The balance scale", {"a1", "p1", "a2", "a3", "a4"},
       {own("a1", kKeepsInput), own("a2"), own("a3"), own("a4")}, {{"p1", "sound3"}},
       {{"g1", "", 20, 20}, {"zoom51", "Colour lock (tap to play)", 240, 60}, tap("t1", "Unhook the scale (tap)")},
       {{"sld2", "Hint: 2=2, 5=1+4, 9=2+3+4, 6=2+4", 380, 34}, {"solveUI2", "", 10, 10}}, {}, "mc11.mc11a"},
      // Room main4.
      {"a12", "main4", "puzzle12", true, "A note on the wall", {}, {}, {}, {},
       {{"clue", "Wheel code: 2 6 4 5", 260, 60}}},
      {"a13", "main4", "puzzle13", true, "A four-wheel lock", {"a1", "s1", "a2", "a3"},
       {click("a1", 1), own("a2"), own("a3")}, {{"s1", "sound44"}},
       wheels({tap("t1", "Lift the cover (tap)"), {"hit", "The wheels are stuck", 220, 40}}),
       {{"sld3", "Hint: the note on the wall", 300, 34}}, {}, "mc13.mc13a"},
      {"a14", "main4", "puzzle14", true, "The bird cage", {"a1", "s1", "a2"},
       {click("a1", 1), pickup("a2", 2, "bird", 31)}, {{"s1", "sound16"}}, {item("bird", "A bird cage")}, {}, {},
       "mc14.mc14a"},
      {"a15", "main4", "puzzle15", true, "A locked paint box", {"a1", "s1", "a2"}, {drop("a1", 1, 5), own("a2")},
       {{"s1", "sound27"}},
       {target("Paint box: needs a key"), kSpark, item("paint", "A paint pot"), item("rambam", "A drum"),
        item("brush", "A brush")},
       {}, {}, "mc15.mc15a"},
      {"a16", "main4", "puzzle16", true, "A slot for a carved piece", {"a1", "a2"}, {own("a1"), own("a2")}, {},
       {{"hit", "Slot for a carved piece", 180, 50}, {"gem1", "", 60, 40},
        {"h1", "Piece 1 tried", 110, 40}, {"h2", "Piece 2 tried", 110, 40},
        {"h3", "Piece 3 tried", 110, 40}, {"h4", "Piece 4 tried", 110, 40},
        {"h5", "Piece 5 tried", 110, 40}, {"h6", "Piece 6 tried", 110, 40}, item("gem", "A green gem")},
       {{"handmc", "Press the bag button", 220, 40}}, {}, "mc16.mc16a"},
      // Item windows.
      {"iner1", "", "ipuzzle1", false, "The broken fan, glued shut", {"a1", "s1", "a2"},
       {drop("a1", 1, 36), pickup("a2", 2, "bluefan", 4)}, {{"s1", "sound4"}},
       {target("Fan: needs gum"), kSpark, item("bluefan", "A blue fan")}, {}},
      {"iner2", "", "ipuzzle2", false, "A parachute bag", {"a1", "a2"},
       {click("a1", 1, "sound1"), pickup("a2", 2, "parashoot", 8)}, {},
       {tap("t1", "Open the bag (tap)"), item("parashoot", "A parachute")}, {}},
      {"iner3", "", "ipuzzle3", false, "A clue note", {}, {}, {}, {},
       {{"clue", "Into the red fan: the second ball, the first, the third, the fourth", 420, 60}}},
      {"iner4", "", "ipuzzle4", false, "A glasses case", {"a1", "s1", "a2"}, {own("a1"), own("a2")}, {{"s1", "sound6"}},
       {target("Case: needs a hammer"), kSpark, item("b1", "The first ball"), item("b2", "The second ball")}, {}},
      {"iner5", "", "ipuzzle5", false, "The red fan", {"a1", "a2", "a3", "a4", "a5"},
       {drop("a1", 1, 21), drop("a2", 2, 20), drop("a3", 3, 16), drop("a4", 4, 17), pickup("a5", 5, "panball", 22)}, {},
       {target("Fan: needs the four balls, in the clue note's order"), kSpark, item("panball", "An iron ball")}, {}},
      {"iner6", "", "ipuzzle6", false, "A wooden box with a four-wheel lock", {"a1", "a2", "s1", "a3"},
       {click("a1", 1), own("a2"), pickup("a3", 3, "r1", 23)}, {{"s1", "sound27"}},
       wheels({tap("t1", "Turn the box (tap)"), {"hit", "The wheels are stuck", 220, 40},
               {"slide5", "Hint: 1 2 3 4", 200, 34, true}, item("r1", "The first ring")}), {}},
      {"iner7", "", "ipuzzle7", false, "A jewel box", {"a1", "a2"}, {click("a1", 1, "sound21"), pickup("a2", 2, "screw", 29)},
       {}, {tap("t1", "Open the lid (tap)"), item("screw", "A screw")}, {}},
      {"iner8", "", "ipuzzle8", false, "A cloth bag with two buckles", {"a1", "a2", "a3"},
       {clickOn("a1", 1, "t1", "sound24"), clickOn("a2", 2, "t2", "sound24"), pickup("a3", 3, "key", 30)}, {},
       {tap("t1", "Open the first buckle (tap)"), tap("t2", "Open the second buckle (tap)"), item("key", "A brass key")},
       {}},
      {"iner9", "", "ipuzzle9", false, "The bird cage: its wind-up bird in pieces", {"a1", "a2", "a3", "a4", "a5", "s1", "a6"},
       {drop("a1", 1, 23), drop("a2", 2, 25), drop("a3", 3, 8), drop("a4", 4, 38), drop("a5", 5, 30),
        pickup("a6", 6, "bird1", 37)},
       {{"s1", "sound12"}}, {target("Bird: needs parts"), kSpark, item("bird1", "A little bird")}, {}},
      {"iner10", "", "ipuzzle10", false, "A wooden log", {"a1", "a2", "s1", "a3"},
       {drop("a1", 1, 7), drop("a2", 2, 33), pickup("a3", 3, "rock", 35)}, {{"s1", "sound19"}},
       {target("Log: needs a tool"), kSpark, item("rock", "A rock")}, {}},
  };
  // Handing out a reference is sound because the static vector lives until the program ends and,
  // being const, never grows, so its rows keep their addresses.
  return v;
}

}  // namespace

// The span owns nothing and points into the static vector. Returning it from a local or temporary
// vector would leave callers with dangling rows.
std::span<const View> views() { return table(); }

}  // namespace quorlin::level5
