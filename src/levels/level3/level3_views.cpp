// Level 3's close-up panels a1 to a24 and item windows iner1 to iner8: their step clips' labels
// in clip order, their steps, their sound cues and the things drawn in them.
//
// Every panel's step clip is `mc<k>a` inside the holder's clip `mc<k>`. The art's choices: a
// dial shows its number as its frame; the clue panels a5, a8 with window iner2, and a14 show the
// numbers their lock wants; a24's dials show a number each and its lid names the numbers wanted.
#include "levels/level3/level3_tables.h"

#include "level_engine/step_makers.h"

namespace quorlin::level3 {

namespace {

using namespace tables::step_makers;

// The four-dial locks, with dials wide enough for their numbers; the dials of a11 and a15 are
// their own buttons.
constexpr DialLockLook kDials{90}, kTappedDials{90, false};

const std::vector<View>& table() {
  static const std::vector<View> v = {
      // Room main1, the cellar.
      {"a1", "main1", "puzzle1", true, "The cellar door's lock", {"a1", "s1", "s2", "a2"},
       {drop("a1", 1, 3), own("a2")}, {{"s1", "keyunlock"}, {"s2", "dooropen"}},
       {kObjtext, kSpark}, {}, {}, "mc1.mc1a"},
      {"a2", "main1", "puzzle2", true, "A box on the wall", {"a1", "s1", "a2"},
       {drop("a1", 1, 5), pickup("a2", 2, "obj1", 1)}, {{"s1", "metalattach"}},
       {kObjtext, kSpark, {"obj1", "A crank handle", 130, 60}}, {}, {}, "mc2.mc2a"},
      {"a3", "main1", "puzzle3", false, "A chest with a four-dial lock", {"a1", "a2", "a3"},
       {click("a1", 1, "sound59"), lockStep("a2", 2), pickup("a3", 3, "obj2", 2)}, {},
       dialLock({"obj2", "A brass gear", 130, 60}, kDials),
       {{"slide1", "Hint: the note on the beam", 260, 40}}, {}, "mc3.mc3a"},
      {"a4", "main1", "puzzle4", true, "A cupboard with a puzzle lock", {"a1", "a2", "s1", "s2", "a3"},
       {own("a1"), drop("a2", 2, 1), pickup("a3", 3, "obj3", 3)}, {{"s1", "metalattach"}, {"s2", "dooropen"}},
       {kObjtext, kSpark, {"zoom51", "Puzzle lock (tap to play)", 220, 60}, {"obj3", "An iron key", 130, 60}}, {}, {},
       "mc4.mc4a"},
      {"a5", "main1", "puzzle5", false, "A note on the beam", {}, {}, {}, {},
       {{"clue", "Chest code: 5 3 2 4", 260, 60}}},
      // Room main2, the hall.
      {"a6", "main2", "puzzle6", false, "A cupboard with a tile lock", {"a1", "a2", "a3"},
       {drop("a1", 1, 18, "buttonclick"), own("a2"), pickup("a3", 3, "obj6", 6)}, {},
       {kObjtext, kSpark, {"zoom52", "Tile lock (tap to play)", 220, 60}, {"obj6", "A small bell", 130, 60}}, {}, {},
       "mc6.mc6a"},
      {"a7", "main2", "puzzle7", true, "The injured man", {"a1", "a2", "a3"},
       {drop("a1", 1, 16, "cloth"), drop("a2", 2, 15, "bandage"), own("a3")}, {},
       {kObjtext, kSpark}, {}, {}, "mc7.mc7a"},
      {"a8", "main2", "puzzle8", true, "A page pinned to the wall", {}, {}, {}, {},
       {{"clue", "Desk code begins: 2 16 ..", 280, 60}}},
      {"a9", "main2", "puzzle9", true, "A stuck window", {"a1", "a2", "s1", "a3", "a4"},
       {drop("a1", 1, 8, "leafslide"), own("a2"), click("a3", 3, "rodrotate"), own("a4")}, {{"s1", "drop"}},
       {kObjtext, kSpark}, {}, {}, "mc9.mc9a"},
      {"a10", "main2", "puzzle10", false, "The fallen lamp", {}, {}, {}, {},
       {{"mc10.mc10a.obj9", "A torn pouch", 140, 70}}, {{"mc10.mc10a.obj9", "puzzle10", 9, 1}}},
      {"a11", "main2", "puzzle11", false, "A desk with a four-dial lock", {"a1", "a2", "a3"},
       {click("a1", 1, "sound59"), lockStep("a2", 2), own("a3")}, {},
       dialLock({"obj10", "A crowbar", 130, 60}, kTappedDials),
       {{"slide2", "Hint: the page and the book", 260, 40}}, {}, "mc11.mc11a"},
      {"a12", "main2", "puzzle12", true, "The door's needle lock", {"a1", "s1", "a2", "a3"},
       {drop("a1", 1, 7), own("a2"), own("a3")}, {{"s1", "plug"}},
       {{"puzz", "", 600, 190}, kObjtext, kSpark}, {{"solveUI2", "", 200, 60}}, {}, "mc12.mc12a"},
      {"a13", "main2", "puzzle13", false, "A wooden crate", {"a1", "a2"},
       {click("a1", 1, "sound59"), own("a2")}, {},
       {{"obj11", "A small book", 130, 60}, {"obj12", "A pocket knife", 130, 60}}, {}, {}, "mc13.mc13a"},
      // Room main3, the workshop.
      {"a14", "main3", "puzzle14", true, "Scratches on the bench", {}, {}, {}, {},
       {{"clue", "Toolbox code: 3 2 5 4", 260, 60}}},
      {"a15", "main3", "puzzle15", true, "A toolbox with a four-dial lock", {"a1", "a2"},
       {lockStep("a1", 1), pickup("a2", 2, "obj13", 13)}, {},
       dialLock({"obj13", "A silver bell", 130, 60}, kTappedDials),
       {{"slide3", "Hint: the scratches on the bench", 260, 40}}, {}, "mc15.mc15a"},
      {"a16", "main3", "puzzle16", true, "A sheet over the wall", {"a1", "a2"},
       {click("a1", 1, "clothfall"), own("a2")}, {}, {}, {}, {}, "mc16.mc16a"},
      {"a17", "main3", "puzzle17", false, "The bell frame", {"a1", "a2", "a3"},
       {own("a1"), own("a2"), own("a3")}, {},
       {kObjtext, kSpark, {"l1", "Silver bell hung", 150, 30, true}, {"l2", "Small bell hung", 150, 30, true},
        {"l3", "Old bell hung", 150, 30, true}, {"puz42", "", 600, 130, true}, {"puz41", "", 560, 110, true}},
       {}, {}, "mc17.mc17a"},
      // Panel k is the overlay's frame k: a18 and a25, which no hotspot opens, keep their frames.
      {"a18", "main3", "puzzle18", true, "A dusty corner", {}, {}, {}, {}, {}},
      // Room main4, the kitchen.
      // The spice jar counts on a counter of its own: on the workshop's, taking it first would
      // hide the red button that panel a6 needs.
      {"a19", "main4", "puzzle19a", true, "The spice shelf", {}, {}, {}, {},
       {{"mc19.mc19a.obj22", "A spice jar", 140, 70}}, {{"mc19.mc19a.obj22", "puzzle19a", 22, 1}}},
      {"a20", "main4", "puzzle20", true, "The bread bin", {}, {}, {}, {},
       {{"mc20.mc20a.obj23", "A candle stub", 140, 70}}, {{"mc20.mc20a.obj23", "puzzle20", 23, 1}}},
      {"a21", "main4", "puzzle21", true, "A cold lantern", {"a1", "s1", "s2", "s3", "a2"},
       {drop("a1", 1, 23), pickup("a2", 2, "obj24", 24)}, {{"s1", "ham"}, {"s2", "ham"}, {"s3", "ham"}},
       {kObjtext, kSpark, {"obj24", "A sealed letter", 130, 60}}, {}, {}, "mc21.mc21a"},
      {"a22", "main4", "puzzle22", true, "The stove's crank", {"a1", "s1", "s2", "a2"},
       {click("a1", 1, "sound59"), pickup("a2", 2, "obj25", 25)}, {{"s1", "wheelrot"}, {"s2", "rottt"}},
       {{"obj25", "A stone wedge", 130, 60}}, {}, {}, "mc22.mc22a"},
      {"a23", "main4", "puzzle23", true, "A wall niche", {"a1", "s1", "s2", "a2"},
       {drop("a1", 1, 29), own("a2")}, {{"s1", "fix"}, {"s2", "sound36"}},
       {kObjtext, kSpark, {"obj26", "A copper coin", 130, 60}, {"obj27", "A silver coin", 130, 60}}, {}, {},
       "mc23.mc23a"},
      // Room main5, the yard.
      {"a24", "main5", "puzzle24", true, "A lid with four number dials (wanted: 2 3 1 2)", {"a1", "s1", "a2"},
       {own("a1"), pickup("a2", 2, "obj29", 29)}, {{"s1", "sttelslide"}},
       {kObjtext, {"n1", "Dial 1", 100, 50}, {"n2", "Dial 2", 100, 50}, {"n3", "Dial 3", 100, 50},
        {"n4", "Dial 4", 100, 50}, {"obj29", "A round stone", 130, 60}},
       {{"slide3", "Hint: the lid's numbers, 2 3 1 2", 260, 40}}, {}, "mc24.mc24a"},
      {"a25", "main5", "puzzle25", true, "The gate's hinge", {}, {}, {}, {}, {}},
      // The item windows.
      {"iner1", "", "ipuzzle1", false, "The rusty tin", {"a1", "a2", "a3"},
       {click("a1", 1, "sound59"), drop("a2", 2, 2, "metalattach"), pickup("a3", 3, "obj5", 5)}, {},
       {kObjtext, kSpark, {"obj5", "A spring", 130, 60}}, {}},
      {"iner2", "", "ipuzzle2", false, "The small book", {"a1", "a2"}, {click("a1", 1, "bookopen"), own("a2")}, {},
       {{"clue", "The last page: .. 15 8", 240, 50, true}}, {}},
      {"iner3", "", "ipuzzle3", false, "The torn pouch", {"a1", "a2"},
       {click("a1", 1, "zipper"), pickup("a2", 2, "obj7", 7)}, {}, {{"obj7", "A plug", 130, 60}}, {}},
      {"iner4", "", "ipuzzle4", false, "The pocket knife", {"a1", "a2"},
       {click("a1", 1, "knifeopen"), pickup("a2", 2, "obj8", 8)}, {}, {{"obj8", "A thin blade", 130, 60}}, {}},
      {"iner5", "", "ipuzzle5", false, "The locked case", {"a1", "a2"},
       {drop("a1", 1, 8, "knifeboxopen"), own("a2")}, {}, {kObjtext, kSpark, {"obj14", "A first-aid bag", 140, 60}}, {}},
      {"iner6", "", "ipuzzle6", false, "The first-aid bag", {"a1", "a2"}, {click("a1", 1, "plasticopen"), own("a2")}, {},
       {{"obj15", "A bandage", 130, 60}, {"obj16", "A clean cloth", 130, 60}}, {}},
      {"iner7", "", "ipuzzle7", false, "The drawer under the board", {"a1", "a2", "a3", "s1", "s2", "a4"},
       {own("a1"), own("a2"), own("a3"), own("a4")}, {{"s1", "sound64"}, {"s2", "sound23"}},
       {{"obj27", "A silver coin", 130, 60}}, {}},
      {"iner8", "", "ipuzzle8", false, "The sealed letter", {"a1", "a2"},
       {click("a1", 1, "sound59"), pickup("a2", 2, "obj30", 30)}, {}, {{"obj30", "A wax seal", 130, 60}}, {}},
  };
  return v;
}

}  // namespace

std::span<const View> views() { return table(); }

}  // namespace quorlin::level3
