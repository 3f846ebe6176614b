// Level 6's close-up panels a1 to a12 and a19 to a24 and its item windows iner1 to iner7: their
// step clips' labels in clip order, their steps, their sound cues and the things drawn in them.
//
// Every panel's step clip is `mc<k>a` inside the holder's clip `mc<k>`. The look, chosen so that
// each puzzle is solved by looking: the six dials of a10 and the five of iner3 show their state
// as a number, and the panel names the numbers wanted, each casket dial the dial it moves back;
// the fuses of a12 read "ON" or "off", all "ON" wanted, each naming the fuse it flips too; the
// keys of a24 show their number and the lid names the numbers wanted; the hexagons carry an
// arrow and name where it must point and the hexagons they turn; the tiles show their picture
// number beside a goal card.
#include "levels/level6/level6_tables.h"

#include "level_engine/step_makers.h"

namespace quorlin::level6 {

namespace {

using tables::Cue;
using tables::Thing;
using tables::View;

using namespace tables::step_makers;


const std::vector<View>& table() {
  static const std::vector<View> v = {
      // Room main1, the hall.
      {"a1", "main1", "puzzle1", false, "A hook on the wall", {}, {}, {}, {},
       {{"obj1", "Long hook", 140, 70}}, {{"obj1", "puzzle1", 1, 1}}},
      {"a2", "main1", "puzzle2", false, "A cabinet with a hexagon lock", {"a1", "p1", "a2", "p2", "a3"},
       {own("a1"), click("a2", 2), pickup("a3", 3, "obj2", 2)}, {{"p1", "metal1"}, {"p2", "metal2"}},
       {{"zoom51", "Hexagon lock (tap to play)", 240, 60}, {"obj2", "Brass key", 130, 60}}, {}, {}, "mc2.mc2a"},
      {"a3", "main1", "puzzle3", false, "A locked drawer", {"a1", "p1", "a2"},
       {own("a1"), own("a2")}, {{"p1", "jump"}},
       {kObjtext, kSpark, {"obj3", "Screwdriver", 130, 60}, {"obj4", "Gear", 130, 60}}, {}, {}, "mc3.mc3a"},
      {"a4", "main1", "puzzle4", true, "A door with a screwed plate", {"a1", "p1", "p2", "a2"},
       {drop("a1", 1, 3), own("a2")}, {{"p1", "keyunlock"}, {"p2", "dooropen"}}, {kObjtext, kSpark}, {}, {},
       "mc4.mc4a"},
      {"a5", "main1", "puzzle5", true, "A reindeer lamp", {"a1", "f1", "p1", "a2", "f2", "p2", "p4", "p7", "a3"},
       {own("a1"), click("a2", 2), pickup("a3", 3, "obj5", 5)},
       {{"f1", "deer"}, {"f2", "wrap"}, {"p1", "fix"}, {"p2", "cap"}, {"p4", "foot"}, {"p7", "hand"}},
       {kObjtext, kSpark, {"obj5", "Sealed tin", 130, 60}}, {}, {}, "mc5.mc5a"},
      {"a6", "main1", "puzzle6", true, "A frozen chest", {"v1", "x1", "m1", "x2", "a1", "p1", "p2", "a2"},
       {own("v1", kKeepsInput), own("a1"), pickup("a2", 2, "obj14", 14)},
       {{"x1", "", true}, {"m1", "", true}, {"x2", "melt", true}, {"p1", "axe", true}, {"p2", "break", true}},
       {kObjtext, kSpark, {"s1", "", 60, 40}, {"s2", "", 60, 40}, {"obj14", "Lever", 130, 60}}, {}, {}, "mc6.mc6a"},
      {"a7", "main1", "puzzle7", true, "A cold fireplace", {"a1", "p1", "a2"},
       {own("a1"), pickup("a2", 2, "obj9", 9)}, {{"p1", "fire"}}, {kObjtext, kSpark, {"obj9", "Hammer", 130, 60}}, {},
       {}, "mc7.mc7a"},
      // Room main2, the frozen yard.
      {"a8", "main2", "puzzle8", false, "A tool box", {"a1", "p1", "a2"}, {click("a1", 1), pickup("a2", 2, "obj7", 7)},
       {{"p1", "metal1"}}, {{"obj7", "Locked casket", 130, 60}}, {}, {}, "mc8.mc8a"},
      {"a9", "main2", "puzzle9", false, "A shutter with a tile lock", {"a1", "p1", "a2"}, {own("a1"), own("a2")},
       {{"p1", "slide1"}}, {{"zoom52", "Tile lock (tap to play)", 240, 60}, {"obj8", "Small key", 130, 60}}, {}, {},
       "mc9.mc9a"},
      // Room main3, the workshop.
      {"a10", "main3", "puzzle10", true, "A clock case with six dials", {"a1", "a2", "p1", "a3"},
       {click("a1", 1), own("a2"), own("a3")}, {{"p1", "metal2"}},
       {{"puz65", "", 560, 190, true}, {"obj10", "Music box", 130, 60}},
       {{"solveUI2", "", 400, 60}, {"slide1", "Hint: the taps of the dials, on two pages", 280, 60}}, {}, "mc10.mc10a"},
      {"a11", "main3", "puzzle11", true, "A screwed hatch", {"a1", "p1", "a2"},
       {drop("a1", 1, 17, kKeepsInput), pickup("a2", 2, "obj11", 11)}, {{"p1", "screw"}},
       {kObjtext, kSpark, {"obj11", "Crank handle", 130, 60}}, {}, {}, "mc11.mc11a"},
      {"a12", "main3", "puzzle12", true, "A fuse board", {"a1", "s1", "a2", "p1", "a3", "a4", "p5", "a5"},
       {click("a1", 1), own("a2"), own("a3"), own("a4"), own("a5")},
       {{"s1", "mlock"}, {"p1", "dooropen"}, {"p5", "dooropen"}},
       {{"queen", "", 640, 200, true}, kObjtext, kSpark, {"obj17", "Wire", 120, 50}, {"obj16", "Pin", 120, 50},
        {"obj23", "Scarf", 120, 50}},
       {{"solveUI2", "", 400, 60}, {"slide2", "Hint: tap 7, 2 and 3", 280, 40}}, {}, "mc12.mc12a"},
      // Panel k is the overlay's frame k: a13 to a18, which no hotspot opens, keep their frames.
      {"a13", "main3", "puzzle13", false, "", {}, {}, {}, {}, {}},
      {"a14", "main3", "puzzle14", false, "", {}, {}, {}, {}, {}},
      {"a15", "main3", "puzzle15", false, "", {}, {}, {}, {}, {}},
      {"a16", "main3", "puzzle16", false, "", {}, {}, {}, {}, {}},
      {"a17", "main3", "puzzle17", false, "", {}, {}, {}, {}, {}},
      {"a18", "main3", "puzzle18", false, "", {}, {}, {}, {}, {}},
      // Room main4, the cellar.
      {"a19", "main4", "puzzle19", true, "A shelf", {}, {}, {}, {}, {{"mc19.mc19a.obj22", "Metal case", 140, 70}},
       {{"mc19.mc19a.obj22", "puzzle19", 22, 1}}},
      {"a20", "main4", "puzzle20", true, "A basket", {}, {}, {}, {}, {{"mc20.mc20a.obj23", "Scarf", 140, 70}},
       {{"mc20.mc20a.obj23", "puzzle20", 23, 1}}},
      {"a21", "main4", "puzzle21", true, "A cold stove", {"a1", "e1", "s1", "s2", "s3", "a2"},
       {drop("a1", 1, 23, kKeepsInput), pickup("a2", 2, "obj24", 24)},
       {{"e1", "", true}, {"s1", "ham"}, {"s2", "ham"}, {"s3", "ham"}},
       {kObjtext, kSpark, {"obj24", "Mittens", 130, 60}}, {}, {}, "mc21.mc21a"},
      {"a22", "main4", "puzzle22", true, "A wheel on the wall", {"a1", "s1", "s2", "a2"},
       {click("a1", 1, "sound59", kKeepsInput), pickup("a2", 2, "obj25", 25)}, {{"s1", "wheelrot"}, {"s2", "rottt"}},
       {{"obj25", "Warm cocoa", 130, 60}}, {}, {}, "mc22.mc22a"},
      {"a23", "main4", "puzzle23", true, "A niche with a cog slot", {"a1", "s1", "s2", "a2"},
       {own("a1", kKeepsInput), own("a2")}, {{"s1", "fix"}, {"s2", "sound36"}},
       {kObjtext, kSpark, {"obj26", "Chest", 130, 60}, {"obj27", "Folded map", 130, 60}}, {}, {}, "mc23.mc23a"},
      // Room main5, the tower.
      {"a24", "main5", "puzzle24", true, "A lid with four keys (wanted: 2 3 1 2)", {"a1", "s1", "a2"},
       {own("a1", kKeepsInput), own("a2")}, {{"s1", "sttelslide"}},
       {kObjtext, {"n1", "Key 1 (tap)", 100, 50}, {"n2", "Key 2 (tap)", 100, 50}, {"n3", "Key 3 (tap)", 100, 50},
        {"n4", "Key 4 (tap)", 100, 50}, {"obj29", "Cog wheel", 130, 60}},
       {{"slide3", "Hint: keys 2 3 1 2", 300, 40}}, {}, "mc24.mc24a"},
      // The item windows.
      {"iner1", "", "ipuzzle1", false, "The wooden box", {"a1", "p1", "a2"},
       {drop("a1", 1, 16), pickup("a2", 2, "obj15", 15)}, {{"p1", "cloth"}}, {kObjtext, kSpark, {"obj15", "Torch", 130, 60}},
       {}},
      {"iner2", "", "ipuzzle2", false, "The music box", {"a1", "p1", "a2", "s1", "s2", "a3"},
       {click("a1", 1), drop("a2", 2, 4), pickup("a3", 3, "obj18", 18)}, {{"p1", "fix"}, {"s1", "swoosh"}, {"s2", "mag"}},
       {kObjtext, kSpark, {"obj18", "Cartridge", 130, 60}}, {}},
      {"iner3", "", "ipuzzle3", false, "The locked casket", {"a1", "p1", "a2", "a3"},
       {click("a1", 1), own("a2"), own("a3")}, {{"p1", "case"}},
       {{"KING", "", 600, 220, true}, {"solveUI2", "", 400, 60}, {"slide3", "Hint: tap dial 2 twice, dials 3 and 4 five times each", 300, 40, true},
        {"obj6", "Lamp bulb", 130, 60}},
       {}},
      {"iner4", "", "ipuzzle4", false, "The chest", {"a1", "p1", "p2", "a2"},
       {drop("a1", 1, 8), pickup("a2", 2, "obj19", 19)}, {{"p1", "keyunlock"}, {"p2", "metal1"}},
       {kObjtext, kSpark, {"obj19", "Door key", 130, 60}}, {}},
      {"iner5", "", "ipuzzle5", false, "The frozen pouch", {"a1", "p1", "a2"},
       {drop("a1", 1, 13), pickup("a2", 2, "obj20", 20)}, {{"p1", "fix"}}, {kObjtext, kSpark, {"obj20", "Iron rod", 130, 60}},
       {}},
      {"iner6", "", "ipuzzle6", false, "The sealed tin", {"a1", "p1", "p2", "a2"},
       {drop("a1", 1, 14), pickup("a2", 2, "obj24", 24)}, {{"p1", "fix"}, {"p2", "glow"}},
       {kObjtext, kSpark, {"obj24", "Mittens", 130, 60}}, {}},
      {"iner7", "", "ipuzzle7", false, "The metal case", {"a1", "p1", "p2", "a2"},
       {drop("a1", 1, 14), pickup("a2", 2, "obj25", 25)}, {{"p1", "fix"}, {"p2", "glow"}},
       {kObjtext, kSpark, {"obj25", "Warm cocoa", 130, 60}}, {}},
  };
  return v;
}

}  // namespace

std::span<const View> views() { return table(); }

}  // namespace quorlin::level6
