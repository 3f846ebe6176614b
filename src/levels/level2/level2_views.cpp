// Level 2's close-up panels a1 to a17 and item windows iner1 to iner7: their step clips' labels
// in clip order, their steps, their sound cues and the things drawn in them. A panel's step clip
// is nested, `panell.n<k>.mc<k>.mc<k>a`; an item window's is the window clip `panell.mc`.
//
// The look of the two code locks, chosen so that a player can read them: the five dials of panel
// a8 show the digit of their frame (1 to 9), and the note that panel a5 reveals reads the answer
// "2 3 4 5 6"; the four wheels of panel a16 show the digit of their frame (1 to 10 as 1 .. 9, 0),
// each with a "+" and a "-" button, and the star chart of window iner6 reads "5 3 5 4".
#include "levels/level2/level2_tables.h"

#include "level_engine/step_makers.h"

namespace quorlin::level2 {

namespace {

using namespace tables::step_makers;

// The message area and the sparkle slot of a step that waits for an item.

const std::vector<View>& table() {
  static const std::vector<View> v = {
      // Room main1, the snow lodge.
      {"a1", "main1", "puzzle1", true, "The old chest", {"a1", "s1", "a2", "a3"},
       {own("a1"), own("a2"), own("a3")}, {{"s1", "coin"}},
       {{"obj1", "A wooden box", 140, 80}, {"obj25", "A gold coin", 120, 70}}, {}, {}, "mc1.mc1a"},
      {"a2", "main1", "puzzle2", true, "The broken sled", {"a1", "s1", "a2", "s2", "s3", "a3", "c1", "a4"},
       {own("a1"), own("a2"), drop("a3", 3, 3), own("c1"), own("a4")},
       {{"s1", "woodatt"}, {"s2", "ropetie"}, {"s3", "cloth"}},
       {kObjtext, kSpark, {"zoom3", "Search the shelves", 170, 60, true}}, {}, {}, "mc2.mc2a"},
      {"a3", "main1", "puzzle3", true, "The fireplace", {"a1", "a2", "a3"}, {own("a1"), own("a2"), own("a3")}, {},
       {kObjtext, kSpark, {"obj9", "A quill", 120, 70}}, {}, {}, "mc3.mc3a"},
      // Room main2, the workshop: four preparations and the dial cabinet.
      {"a4", "main2", "puzzle4", false, "The workbench", {"a1", "a2"}, {click("a1", 1), own("a2")}, {},
       {}, {}, {}, "mc4.mc4a"},
      {"a5", "main2", "puzzle5", false, "The tool rack", {"a1", "a2"}, {click("a1", 1), own("a2")}, {},
       {{"note", "A note: 2 3 4 5 6", 200, 50, true}}, {}, {}, "mc5.mc5a"},
      {"a6", "main2", "puzzle6", false, "The paint shelf", {"a1", "a2"}, {click("a1", 1), own("a2")},
       {}, {}, {}, {}, "mc6.mc6a"},
      {"a7", "main2", "puzzle7", false, "The clock", {"a1", "a2"}, {click("a1", 1), own("a2")}, {}, {},
       {}, {}, "mc7.mc7a"},
      {"a8", "main2", "puzzle8", false, "The dial cabinet", {"a1", "s1", "a2", "a3"},
       {click("a1", 1), own("a2"), own("a3")}, {},
       {kObjtext, {"n1", "", 60, 60}, {"n2", "", 60, 60}, {"n3", "", 60, 60}, {"n4", "", 60, 60}, {"n5", "", 60, 60},
        {"lock1", "Open", 90, 50}},
       {{"slide1", "Hint: the tool rack's note", 260, 40}}, {}, "mc8.mc8a"},
      // Room main3, the cellar: four plain views.
      {"a9", "main3", "puzzle9", true, "The barrel", {}, {}, {}, {}, {{"obj4", "A tin opener", 140, 80}},
       {{"obj4", "puzzle9", 4, 1}}},
      {"a10", "main3", "puzzle10", true, "The crate", {}, {}, {}, {},
       {kObjtext, {"obj5", "A hammer", 140, 80}}},
      {"a11", "main3", "puzzle11", true, "The cupboard", {}, {}, {}, {}, {{"obj6", "An ink pot", 140, 80}},
       {{"obj6", "puzzle11", 6, 1}}},
      // The bell rings on its own labels; the panel's set-up binds their scripts.
      {"a12", "main3", "puzzle12", true, "The bell", {}, {}, {}, {},
       {kObjtext, {"t1", "Ring the bell", 140, 60}, {"obj7", "An old diary", 140, 80}}, {}, {},
       {{"t1", "puzzle12", {"a1", "s1", "a2"}, {}}}},
      // Room main4, the garden shed.
      {"a13", "main4", "puzzle13", true, "The nailed box", {"a1", "s1", "s2", "a2", "a3"},
       {own("a1"), own("a2"), own("a3")}, {{"s2", "woodatt"}},
       {kObjtext, kSpark, {"obj11", "A chisel", 120, 70}, {"box", "Lid", 120, 60}}, {}, {}, "mc13.mc13a"},
      {"a14", "main4", "puzzle14", true, "The oil shelf", {}, {}, {}, {}, {{"obj12", "An oil can", 140, 80}},
       {{"obj12", "puzzle14", 12, 1}}},
      {"a15", "main4", "puzzle15", false, "The star door", {"a1", "s1", "a2", "s2", "a3", "s3", "a4", "s4", "a5"},
       {drop("a1", 1, 12), click("a2", 2), own("a3"), drop("a4", 4, 24), pickup("a5", 5, "obj27", 27)},
       {{"s1", "oilpour"}, {"s2", "latch"}, {"s3", "woodendo"}, {"s4", "star"}},
       {kObjtext, kSpark, {"i1", "Latch place", 90, 50}, {"i2", "Gear place", 90, 50}, {"spark1", "", 20, 20},
        {"spark2", "", 20, 20}, {"obj27", "The lodge key", 140, 70}},
       {}, {}, "mc15.mc15a"},
      {"a16", "main4", "puzzle16", true, "The wheel lock", {"a1", "s1", "a2", "a3"},
       {click("a1", 1), own("a2"), own("a3")}, {},
       {kObjtext, {"juno12", "", 420, 200}, {"obj24", "A star medal", 140, 70}},
       {{"slide2", "Hint: the star chart of the book", 280, 40}}, {}, "mc16.mc16a"},
      {"a17", "main4", "puzzle17", true, "The hole in the wall", {"a1", "s1", "s2", "a2"}, {own("a1"), own("a2")},
       {{"s1", "lockopen"}, {"s2", "woodendo"}},
       {kObjtext, kSpark, {"hole", "", 440, 120}, {"obj23", "A book of stars", 140, 70}}, {}, {}, "mc17.mc17a",
       {{"hole.a2", "puzzle72", {"a1", "s1", "a2"}, {own("a1"), own("a2")}, {{"s1", "scisor"}}},
        {"hole.a3", "puzzle17", {"a1", "s1", "a2"}, {own("a1"), own("a2")}, {{"s1", "keyin"}}}}},
      // Item windows.
      {"iner1", "", "ipuzzle1", false, "The wooden box", {"a1", "a2"}, {click("a1", 1), own("a2")}, {},
       {{"obj2", "A sealed tin", 130, 70}, {"obj3", "A rope", 130, 70}}, {}},
      {"iner2", "", "ipuzzle2", false, "The sealed tin", {"a1", "s1", "a2"},
       {drop("a1", 1, 4), own("a2")}, {{"s1", "ropetie"}},
       {kObjtext, kSpark, {"obj8", "A violin bow", 130, 70}}, {}},
      {"iner3", "", "ipuzzle3", false, "The old diary", {"a1", "s1", "a2", "s2", "a3", "a4"},
       {own("a1"), drop("a2", 2, 9), drop("a3", 3, 6), own("a4")}, {{"s1", "flip"}, {"s2", "write"}},
       {kObjtext, kSpark, {"obj10", "A silver coin", 130, 70}, {"obj17", "An iron latch", 130, 70}}, {}},
      {"iner4", "", "ipuzzle4", false, "The toolbox",
       {"a1", "s1", "s2", "s3", "a2", "s4", "s5", "s6", "a3", "s7", "s8", "s9", "s10", "a4"},
       {drop("a1", 1, 11), drop("a2", 2, 15), own("a3"), own("a4")},
       {{"s1", "hammer"}, {"s2", "hammer"}, {"s3", "hammer"}, {"s4", "hammer"}, {"s5", "hammer"}, {"s6", "hammer"},
        {"s7", "hammer"}, {"s8", "hammer"}, {"s9", "hammer"}, {"s10", "erase"}},
       {kObjtext, kSpark, {"obj16", "A brass gear", 130, 70}}, {}},
      {"iner5", "", "ipuzzle5", false, "The paint jar", {"a1", "s1", "a2", "s2", "a3"},
       {drop("a1", 1, 20), drop("a2", 2, 18), own("a3")}, {{"s1", "liquidpo"}, {"s2", "erase"}},
       {kObjtext, kSpark, {"obj22", "A star key", 130, 70}}, {}},
      {"iner6", "", "ipuzzle6", false, "The book of stars", {"a1", "s1", "a2", "a3"},
       {click("a1", 1), own("a2"), own("a3")}, {{"s1", "bookopen"}},
       {{"zoom51", "Light the star lamps", 200, 60, true}, {"chart", "Star chart: 5 3 5 4", 220, 50, true}}, {}},
      {"iner7", "", "ipuzzle7", false, "The board's prize", {"a1", "a2", "s1", "s2", "a3", "a4"},
       {own("a1"), own("a2"), own("a3"), own("a4")}, {{"s1", "sound64"}, {"s2", "sound23"}},
       {{"obj27", "The lodge key", 130, 70}}, {}},
  };
  return v;
}

}  // namespace

std::span<const View> views() { return table(); }

}  // namespace quorlin::level2
