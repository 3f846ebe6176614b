// Level 1's close-up panels a1 to a36 and item windows iner1 to iner9: their animation clips'
// labels in clip order, their steps, their sound cues and the things drawn in them.
#include "levels/level1/level1_tables.h"

#include "level_engine/step_makers.h"

namespace quorlin::level1 {

namespace {

using namespace tables::step_makers;

// A row is held together by names. Each label that a step or a cue uses also stands in the row's
// label list, and each thing that a pickup names is among the row's things, so a rename has to be
// made in both places. The third string is the counter of the view's progress, which other code
// reads: the bedroom puppy, for example, waits on puzzle2 and puzzle3, the counters of panels a2
// and a3.
const std::vector<View>& table() {
  // The numbers in the steps can be checked against the text table. The first step of a2 has item
  // 35 and message 30: text 105 is "Cloth", and message 30 becomes text 50, "The painting is
  // dusty." The pickup in a11 carries 7, the brass gear, which the clock in a12 takes in its drop
  // step. Every row with a drop step lists both kObjtext and kSpark. In iner7 the names s1 to s6
  // serve twice, as cue labels and as things.
  static const std::vector<View> v = {
      // Room main1, the bedroom.
      {"a1", "main1", "puzzle1", true, "A bedside drawer", {"a1", "a2"},
       {click("a1", 1, "woodslide"), pickup("a2", 2, "knob", 1)}, {},
       {{"knob", "A brass knob", 110, 70, true}}, {}},
      {"a2", "main1", "puzzle2", true, "The torn painting",
       {"a1", "s1", "a2", "s2", "s3", "a3", "s4", "s5", "s6", "a4", "s7", "a5", "s8", "s9", "s10", "a6"},
       {drop("a1", 1, 35, 30), drop("a2", 2, 23, 11), drop("a3", 3, 24, 11), drop("a4", 4, 25, 11),
        drop("a5", 5, 26, 11), own("a6")},
       {{"s1", "clothwipe"}, {"s2", "fix"}, {"s3", "lipopen"}, {"s4", "gluedrop"}, {"s5", "gluedrop"},
        {"s6", "clothwipe"}, {"s7", "scrollop"}, {"s8", "scrissor"}, {"s9", "fix"}, {"s10", "puppy"}},
       {kObjtext, kSpark}, {}},
      {"a3", "main1", "puzzle3", false, "The dog's kennel",
       {"a1", "a2", "s1", "a3", "a4", "pp", "s2", "a5", "a6"},
       {click("a1", 1, "fix"), drop("a2", 2, 32, 12), own("a3", 3), drop("a4", 4, 22, 13), drop("a5", 5, 29, 2),
        pickup("a6", 6, "obj3", 47)},
       {{"s1", "clothfall"}, {"pp", "puppy"}, {"s2", "dogfood"}},
       {kObjtext, kSpark, {"obj3", "A map piece", 120, 70}}, {}},
      {"a4", "main1", "puzzle4", true, "A wall shelf", {}, {}, {}, {}, {{"obj4", "A kitchen knife", 140, 80}},
       {{"obj4", "puzzle4", 2, 1}}},
      {"a5", "main1", "puzzle5", true, "The little fridge", {}, {}, {}, {}, {{"obj5", "A bottle of milk", 140, 80}},
       {{"obj5", "puzzle5", 3, 1}}},
      {"a6", "main1", "puzzle6", true, "A low cupboard", {}, {}, {}, {}, {{"obj6", "A tin of cat food", 140, 80}},
       {{"obj6", "puzzle6", 4, 1}}},
      {"a7", "main1", "puzzle7", true, "A note pinned to the wall", {"a1", "a2"},
       {click("a1", 1, "fix"), own("a2", 2)}, {}, {{"clue", "Code: 3 4 5 2", 160, 50, true}}, {}},
      {"a8", "main1", "puzzle8", false, "A cabinet with a four-dial lock", {"a1", "a2", "s1", "a3"},
       {click("a1", 1, "fix"), lockStep("a2", 2, 1), pickup("a3", 3, "obj8", 5)}, {{"s1", "woodopen"}},
       dialLock({"obj8", "A bag of dog food", 140, 60}),
       {{"slide1", "Hint: the note in the bedroom", 260, 40}}},
      // Room main2, the study.
      {"a9", "main2", "puzzle9", true, "A locked chest", {"a1", "s1", "s2", "a2"},
       {drop("a1", 1, 30, 15), pickup("a2", 2, "obj9", 6)}, {{"s1", "keyunlock"}, {"s2", "woodopen"}},
       {kObjtext, kSpark, {"obj9", "A small box", 120, 70}}, {}},
      {"a10", "main2", "puzzle10", false, "The globe", {"a1"}, {}, {},
       {{"puz", "", 420, 260}}, {}},
      {"a11", "main2", "puzzle11", true, "A safe with a dial lock", {"a1", "a2", "s1", "a3"},
       {click("a1", 1, "fix"), lockStep("a2", 2, 1), pickup("a3", 3, "obj11", 7)}, {{"s1", "woodopen"}},
       dialLock({"obj11", "A brass gear", 120, 60}),
       {{"slide2", "Hint: the globe's four faces", 260, 40}}},
      {"a12", "main2", "puzzle12", false, "The wall clock", {"a1", "a2", "s1", "a3", "s2", "a4"},
       {click("a1", 1, "fix"), drop("a2", 2, 7, 4), own("a3", 3), own("a4", 4)}, {{"s1", "fix"}, {"s2", "metal"}},
       {kObjtext, kSpark, {"zoom51", "The clock's ring puzzle", 170, 60, true}, {"obj12", "The hall key", 120, 60}}, {}},
      {"a13", "main2", "puzzle13", true, "A hatch in the floor", {"a1", "s1", "s2", "a2"},
       {drop("a1", 1, 1, 17), own("a2")}, {{"s1", "knob"}, {"s2", "woodopen"}},
       {kObjtext, kSpark, {"tt", "Climb up to the attic", 170, 60, true}, {"iobj7", "The mended key", 140, 60}}, {}},
      // Room main3, the hall.
      {"a14", "main3", "puzzle14", true, "The lock of the kitchen door", {"a1", "s1", "a2"},
       {drop("a1", 1, 8, 9), own("a2")}, {{"s1", "keyunlock"}}, {kObjtext, kSpark}, {}},
      // Room main4, the kitchen.
      {"a15", "main4", "puzzle15", true, "Under the kitchen table", {}, {}, {}, {},
       {{"obj15", "A loose tile", 110, 70}, {"i1", "Tile spot", 110, 70}}},
      {"a16", "main4", "puzzle16", true, "A sleeping cat under a blanket", {"a1", "a2"},
       {click("a1", 1, "clothfall"), own("a2")}, {}, {}, {}},
      {"a17", "main4", "puzzle17", true, "A box on the top shelf", {"a1", "s1", "s2", "a2"},
       {drop("a1", 1, 34, 16), own("a2", 2)}, {{"s1", "woodbox"}, {"s2", "cardbox"}}, {kObjtext, kSpark}, {}},
      // The panel opens with its scene already playing: its first step leaves input as it is.
      {"a18", "main4", "puzzle18", true, "The box falls", {"a1", "a2"}, {own("a1", kKeepsInput), own("a2")}, {}, {}, {}},
      {"a19", "main4", "puzzle19", true, "A lock with a tile-shaped hole", {"a1", "a2"},
       {own("a1"), own("a2")}, {},
       {{"h1", "", 90, 60}, {"h2", "", 90, 60}, {"h3", "", 90, 60}, {"h4", "", 90, 60}, {"h5", "", 90, 60},
        {"h6", "", 90, 60}, {"hit", "Tile hole", 130, 70}, {"handmc", "Slide out the hidden box", 200, 40},
        {"box", "Cover", 80, 50}},
       {}},
      {"a20", "main4", "puzzle20", true, "Behind the stove", {}, {}, {}, {},
       {{"obj20", "A loose tile", 110, 70}, {"i2", "Tile spot", 110, 70}}},
      {"a21", "main4", "puzzle21", true, "The sink cupboard", {}, {}, {}, {},
       {{"obj21a", "A thin wire", 110, 70}, {"obj21b", "A loose tile", 110, 70}, {"i3", "Tile spot", 110, 70}},
       {{"obj21a", "puzzle21", 9, 1}}},
      {"a22", "main4", "puzzle22", true, "The cat's corner",
       {"a1", "s2", "s3", "mm", "s4", "a2", "a3", "s5", "s6", "a4"},
       {own("a1"), own("a2", 2), drop("a3", 3, 4, 19), pickup("a4", 4, "obj22a", 11, 2)},
       {{"s2", "pouring"}, {"s3", "catwalk"}, {"mm", "meow"}, {"s4", "cateat"}, {"s5", "catwalk"}, {"s6", "catwalk"}},
       {kObjtext, kSpark, {"obj22", "A map piece", 120, 60}, {"obj22a", "A map piece", 120, 60}}, {}},
      {"a23", "main4", "puzzle23", true, "The mouse hole", {"a1", "s1", "s2", "a2"},
       {drop("a1", 1, 3, 19), pickup("a2", 2, "obj23", 12)}, {{"s1", "pouring"}, {"s2", "paperfall"}},
       {kObjtext, kSpark, {"obj23", "A map piece", 120, 60}}, {}},
      // Room main5, the living room.
      {"a24", "main5", "puzzle24", false, "A nailed-up crate", {"a1", "s1", "s2", "a2"},
       {drop("a1", 1, 15, 22), pickup("a2", 2, "obj24", 13)}, {{"s1", "fix"}, {"s2", "woodopen"}},
       {kObjtext, kSpark, {"obj24", "A wooden case", 120, 60}}, {}},
      {"a25", "main5", "puzzle25", false, "A sliding-tile picture", {"a1", "a2", "a3"},
       {click("a1", 1, "fix"), own("a2", 2), pickup("a3", 3, "obj25", 14)}, {},
       {{"puz41", "", 420, 300}, {"obj25", "A toy chest", 120, 60}},
       {{"solveUI2", "", 10, 10}, {"slide3", "Hint: turn each ring", 260, 40}}},
      {"a26", "main5", "puzzle26", false, "The torn map on the wall", {"a1", "a2"}, {own("a1"), own("a2")}, {},
       {kObjtext, kSpark, {"r1", "Piece 1", 60, 50}, {"r2", "Piece 2", 60, 50}, {"r3", "Piece 3", 60, 50},
        {"r4", "Piece 4", 60, 50}, {"r5", "Piece 5", 60, 50}, {"r6", "Piece 6", 60, 50}, {"r7", "Piece 7", 60, 50}},
       {}},
      {"a27", "main5", "puzzle27", false, "A music player", {"a1", "s1", "a2"},
       {drop("a1", 1, 42, 21), pickup("a2", 2, "obj27", 15)}, {{"s1", "woodslide"}},
       {kObjtext, kSpark, {"obj27", "A crowbar", 120, 60}}, {}},
      {"a28", "main5", "puzzle28", false, "A sofa cushion", {"a1", "a2"},
       {click("a1", 1, "sound41"), pickup("a2", 2, "obj28", 1)}, {}, {{"obj28", "A brass knob", 120, 60}}, {}},
      // Room main6, the attic.
      {"a29", "main6", "puzzle29", false, "A drawer without a knob", {"a1", "s1", "s2", "a2"},
       {drop("a1", 1, 43, 22), pickup("a2", 2, "obj29", 16)}, {{"s1", "knob"}, {"s2", "woodslide"}},
       {kObjtext, kSpark, {"obj29", "A key tooth", 120, 60}}, {}},
      {"a30", "main6", "puzzle30", false, "A trunk with four number wheels", {"a1", "s1", "a2"},
       {lockStep("a1", 1, 1), pickup("a2", 2, "obj30", 17)}, {{"s1", "woodslide"}},
       {kObjtext, {"n1", "Wheel 1", 80, 60}, {"n2", "Wheel 2", 80, 60}, {"n3", "Wheel 3", 80, 60}, {"n4", "Wheel 4", 80, 60},
        {"lock1", "Open", 80, 50}, {"obj30", "A key bit", 120, 60}},
       {{"slide4", "Hint: the old chart", 260, 40}}},
      {"a31", "main6", "puzzle31", false, "A small locked drawer", {"a1", "s1", "s2", "a2"},
       {drop("a1", 1, 19, 31), pickup("a2", 2, "obj31", 18)}, {{"s1", "keyunlock"}, {"s2", "woodopen"}},
       {kObjtext, kSpark, {"obj31", "A key ring", 120, 60}}, {}},
      {"a32", "main6", "puzzle32", false, "An old coat", {"a1", "a2"},
       {click("a1", 1, "keyfall"), pickup("a2", 2, "obj32", 19)}, {}, {{"obj32", "A drawer key", 120, 60}}, {}},
      {"a33", "main6", "puzzle33", false, "A hanging lamp", {"a1", "a2"},
       {click("a1", 1, "keyfall"), pickup("a2", 2, "obj33", 20)}, {}, {{"obj33", "A key shank", 120, 60}}, {}},
      {"a34", "main6", "puzzle34", true, "A pile of books", {"a1", "a2", "a3", "a4", "a5"},
       {click("a1", 1, "booksilde"), click("a2", 2, "booksilde"), click("a3", 3, "booksilde"),
        click("a4", 4, "booksilde"), pickup("a5", 5, "obj34", 21)},
       {}, {{"obj34", "A key bow", 120, 60}}, {}},
      {"a35", "main6", "puzzle35", false, "A rolled-up chart", {"a1", "a2"}, {click("a1", 1, "scrollop"), own("a2")}, {},
       {{"clue", "6 10 4 7", 160, 50, true}}, {}},
      {"a36", "main6", "puzzle36", false, "A closed book", {"a1", "a2"},
       {click("a1", 1, "bookopen"), pickup("a2", 2, "obj36", 46)}, {}, {{"obj36", "A key pin", 120, 60}}, {}},
      // The item windows.
      {"iner1", "", "ipuzzle1", false, "The empty bowl", {"a1", "s1", "a2"},
       {drop("a1", 1, 5, 13), pickup("a2", 2, "iobj1", 22)}, {{"s1", "pouring"}},
       {kObjtext, kSpark, {"iobj1", "A bowl of dog food", 140, 60}}, {}},
      {"iner2", "", "ipuzzle2", false, "The small box", {"a1", "a2"}, {click("a1", 1, "woodopen"), own("a2")}, {},
       {{"iobj2", "A screwdriver", 120, 60}, {"iobj2a", "A glue tube", 120, 60}, {"iobj2b", "A paper roll", 120, 60},
        {"iobj2c", "Scissors", 120, 60}},
       {}},
      {"iner3", "", "ipuzzle3", false, "The bamboo stick", {"a1", "a2"}, {click("a1", 1, "woodswoosh"), find("a2")}, {},
       {{"iobj3", "A hidden tile", 110, 60}, {"i4", "Tile spot", 110, 60}}, {}},
      {"iner4", "", "ipuzzle4", false, "The old book", {"a1", "s1", "a2", "s2", "a3", "s3", "s4", "a4"},
       {click("a1", 1, "fix"), drop("a2", 2, 48, 29), drop("a3", 3, 37, 29), pickup("a4", 4, "iobj4", 27)},
       {{"s1", "gluedrop"}, {"s2", "brush"}, {"s3", "brush"}, {"s4", "bookopen"}},
       {kObjtext, kSpark, {"iobj4", "A map piece", 120, 60}}, {}},
      {"iner5", "", "ipuzzle5", false, "The wooden case", {"a1", "a2"},
       {click("a1", 1, "woodopen"), pickup("a2", 2, "iobj5", 28)}, {}, {{"iobj5", "An old book", 120, 60}}, {}},
      {"iner6", "", "ipuzzle6", false, "The toy chest", {"a1", "a2"},
       {click("a1", 1, "woodopen"), pickup("a2", 2, "iobj6", 29)}, {}, {{"iobj6", "A chew bone", 120, 60}}, {}},
      {"iner7", "", "ipuzzle7", false, "The broken key", {"a1", "a2", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "a3"},
       {own("a1", 1), drop("a2", 2, 44, 2), pickup("a3", 3, "iobj7", 30)},
       {{"s1", "gluedrop"}, {"s2", "gluedrop"}, {"s3", "gluedrop"}, {"s4", "gluedrop"}, {"s5", "gluedrop"},
        {"s6", "gluedrop"}, {"s7", "gluedrop"}},
       {kObjtext, kSpark, {"s1", "Bit", 60, 40}, {"s2", "Pin", 60, 40}, {"s3", "Ring", 60, 40}, {"s4", "Shank", 60, 40},
        {"s5", "Tooth", 60, 40}, {"s6", "Bow", 60, 40}, {"iobj7", "The mended key", 140, 60}},
       {}},
      {"iner8", "", "ipuzzle8", false, "The rope", {"a1", "a2"}, {drop("a1", 1, 2, 18), find("a2")}, {},
       {kObjtext, kSpark, {"iobj8", "A hidden tile", 110, 60}, {"i5", "Tile spot", 110, 60}}, {}},
      {"iner9", "", "ipuzzle9", false, "The wooden stick", {"a1", "a2"}, {drop("a1", 1, 9, 18), find("a2")}, {},
       {kObjtext, kSpark, {"iobj9", "A hidden tile", 110, 60}, {"i6", "Tile spot", 110, 60}}, {}},
  };
  return v;
}

}  // namespace

// The span points straight into the static vector, which is not changed after it is built, so rows
// keep their addresses for the rest of the run. A span over a local vector would dangle on return.
// The accessors below rely on static tables in the same way.
std::span<const View> views() { return table(); }

// The views with a lockStep, a8, a11 and a30, each have one row here, and its code must agree with
// what the player can read. For a8 the code 3 4 5 2 is the note in a7, whose counter, puzzle7,
// ends the row. For a30 it is 6 10 4 7 from the chart in a35, with puzzle35. A changed code needs
// its clue changed with it.
std::span<const Lock> locks() {
  // The number after each code equals the largest entry in it: 5 for 3 4 5 2, 6 for 3 2 6 5 and 10
  // for 6 10 4 7. Entries are whole numbers rather than digits, as the 10 in a30 shows.
  static const Lock table[] = {
      {"a8", "n", "a", {3, 4, 5, 2}, 5, "puzzle7"},
      {"a11", "n", "a", {3, 2, 6, 5}, 6, "puzzle10"},
      {"a30", "n", "n", {6, 10, 4, 7}, 10, "puzzle35"},
  };
  return table;
}

// Each row leads from an inventory item to its window. The first number is the item's kind, so 31
// is text 101, "Empty bowl", and belongs to iner1. The number after the counter equals the count
// of steps in the window's view: four for iner4, three for iner7 and two for the others. A step
// added to a view has to be counted here too.
std::span<const WindowRow> windows() {
  // The last number is one above the step count, as 5 over 4 for iner4, except in iner3, iner8 and
  // iner9, where the second step is a find and both numbers are 2. The small box alone has further
  // counters, whose endings a, b and c match its things iobj2a, iobj2b and iobj2c.
  static const std::vector<WindowRow> table = {
      {31, "iner1", "ipuzzle1", 2, {}, 3},
      {6, "iner2", "ipuzzle2", 2, {"ipuzzle2a", "ipuzzle2b", "ipuzzle2c"}, 3},
      {40, "iner3", "ipuzzle3", 2, {}, 2},
      {28, "iner4", "ipuzzle4", 4, {}, 5},
      {13, "iner5", "ipuzzle5", 2, {}, 3},
      {14, "iner6", "ipuzzle6", 2, {}, 3},
      {45, "iner7", "ipuzzle7", 3, {}, 4},
      {39, "iner8", "ipuzzle8", 2, {}, 2},
      {36, "iner9", "ipuzzle9", 2, {}, 2},
  };
  return table;
}

// The last number in a row is a message number: 12 becomes text 32 about finishing the painting,
// 24 becomes 44 about the tile hole, 23 becomes 43 about missing map pieces and 2 becomes 22. All
// four views have an own step, which carries no message number in its row as a drop step does.
std::span<const LockedTarget> lockedTargets() {
  // The kennel's row has 2, 2 where the others have 0, 0. With puzzle3 at 2 the puppy still stays
  // until puzzle2 reaches 5, as puppyStep tests, and that is the wait the painting message speaks
  // of.
  static const LockedTarget table[] = {{"a3", "puzzle3", 2, 2, 12}, {"a19", "puzzle19", 0, 0, 24},
                                       {"a26", "puzzle26", 0, 0, 23}, {"iner7", "ipuzzle7", 0, 0, 2}};
  return table;
}

// The first number picks the slide in the view: slide1 in a8, slide2 in a11, slide3 in a25 and
// slide4 in a30. The second equals the number of the step where the puzzle is worked, which is 2
// in the first three and 1 in a30, whose lock comes first. Renumbering a step or a slide means
// changing its row.
std::span<const SlideRow> slideRows() {
  static const SlideRow table[] = {{"a8", 1, 2}, {"a11", 2, 2}, {"a25", 3, 2}, {"a30", 4, 1, true}};
  return table;
}

// Both the thing to find and its tile spot must be drawn in the named view under these names. The
// spots are numbered across all views, i1 to i6, one for each find. Panel a21 shows why a row
// names its own counter: puzzle21 already belongs to the pickup of the wire, so the tile uses
// puzzle21a and the two are kept apart.
std::span<const HiddenFind> hiddenFinds() {
  // The last number is 1 in the three panels, which have no steps, and 2 in the three item
  // windows, where the find is the second step.
  static const HiddenFind table[] = {
      {"a15", "obj15", "i1", "puzzle15", 1},  {"a20", "obj20", "i2", "puzzle20", 1},
      {"a21", "obj21b", "i3", "puzzle21a", 1}, {"iner3", "iobj3", "i4", "ipuzzle3", 2},
      {"iner8", "iobj8", "i5", "ipuzzle8", 2}, {"iner9", "iobj9", "i6", "ipuzzle9", 2},
  };
  return table;
}

}  // namespace quorlin::level1
