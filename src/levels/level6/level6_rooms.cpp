// Level 6's five rooms with what lies in them, and their tap toys.
#include "levels/level6/level6_tables.h"

namespace quorlin::level6 {

// Describes the level as data with no behaviour of its own: one row per room, with its key, number
// and title, the first and last number of its `mov` hotspots (24 twice for main5, which has one),
// then its clips. Other level 6 tables find clips by name: the drop row for kind 1 on the stick
// needs `stick` at label `a1`, and glow 15 sits on `main1/stick`. Renaming a clip or label
// therefore means changing dropRows(), objectMessages(), toys() and hintMarks() to match, since a
// mismatch still compiles. Main4 lists both ways back, so the choice by mode is not made here.
std::span<const Room> rooms() {
  using tables::exitTo;
  using tables::hotspot;
  using tables::picture;
  // The ways between the rooms run hall - yard - workshop - cellar - tower; the cellar's way back
  // is to the workshop in hard mode and to the yard in medium mode.
  static const std::vector<Room> table = {
      {"main1", 1, "Hall", 1, 7,
       {hotspot("mov1", "Hook on the wall"), hotspot("mov2", "Hexagon cabinet"), hotspot("mov3", "Locked drawer"),
        hotspot("mov4", "Screwed door"), hotspot("mov5", "Reindeer lamp"), hotspot("mov6", "Frozen chest"),
        hotspot("mov7", "Cold fireplace"), exitTo("main2", "Out to the yard"), picture("mc1", "Hook", {"a1", "a2"}),
        picture("mc2", "Cabinet", {"a1", "a2"}),
        picture("mc3", "Drawer", {"a1", "a2"}, {{"key", "", 64, 24}, {"bullet1", "", 56, 24}}),
        picture("mc4", "Door", {"a1", "a2"}), picture("mc5", "Lamp", {"a1", "a2", "a3", "a4"}), picture("mc6", "Chest"),
        {"stick", "Stick in the floor", {"a1", "p1", "p2", "a2"},
         {{"hit", "Stuck stick", 140, 28}, {"obj12", "Box", 62, 28}, {"obj13", "Fuse", 62, 28}}},
        {"gun", "Old gun", {"a1", "p1", "f1", "p2", "a2"}, {{"objtext", "Needs something", 140, 30}}, false}, tables::bagClip()}},
      {"main2", 2, "Frozen yard", 8, 9,
       {hotspot("mov8", "Tool box"), hotspot("mov9", "Tile shutter"), exitTo("main1", "Back to the hall"),
        exitTo("main3", "Into the workshop"), picture("mc8", "Tool box", {"a1", "a2"}, {{"obj7", "", 150, 24}}),
        picture("mc9", "Shutter", {"a1", "a2"}, {{"kk", "", 150, 24}}),
        {"ice", "Block of ice", {"a1", "p1", "a2", "p2", "p3", "a3", "a4", "p4", "a5", "p5"},
         {{"objtext", "Needs something", 140, 30}, {"obj21", "Pouch", 64, 30}, {"obj22", "Case", 64, 30}}},
        {"girl", "Shivering girl", {"a1", "f1", "s1", "a2", "s2", "p1", "p2", "p4", "a3"},
         {{"objtext", "Needs something", 140, 30}}},
        {"home", "Little frozen house", {"a1", "p1", "a2"},
         {{"objtext", "Frozen shut", 140, 30}, {"obj26", "Chest", 64, 30}}},
        {"gift", "Gift parcel (tap)", {"a1", "a2"}}, tables::bagClip()}},
      {"main3", 3, "Workshop", 10, 12,
       {hotspot("mov10", "Clock case"), hotspot("mov11", "Screwed hatch"), hotspot("mov12", "Fuse board"),
        exitTo("main2", "Back to the yard"), exitTo("main4", "Down to the cellar"), picture("mc10", "Clock", {"a1", "a2"}),
        picture("mc11", "Hatch", {"a1", "a2"}),
        picture("mc12", "Fuse board", {"a1", "a2", "a3", "a4", "a5"},
                {{"obj17", "", 36, 24}, {"obj23", "", 40, 24}, {"obj16", "", 30, 24}}),
        {"stuck", "Man stuck in the ice", {"a1", "p1", "p2", "rk", "p3", "a2"}},
        {"cool", "Snowman (tap)", {"a1", "a2"}}, tables::bagClip()}},
      {"main4", 4, "Cellar", 19, 23,
       {hotspot("mov19", "Shelf"), hotspot("mov20", "Basket"), hotspot("mov21", "Cold stove"),
        hotspot("mov22", "Wheel on the wall"), hotspot("mov23", "Cog niche"), exitTo("main2", "Up to the yard"),
        exitTo("main3", "Up to the workshop"), exitTo("main5", "Up the tower"), {"obj28", "Lantern"},
        picture("mc19", "Shelf"), picture("mc20", "Basket"), picture("mc21", "Stove", {"a1", "a2"}),
        picture("mc22", "Wheel", {"a1", "a2"}, {{"obj25", "", 80, 24}}), tables::bagClip()},
       {{"obj28", "puzzle1e", 28, 4}}},
      {"main5", 5, "Tower", 24, 24,
       {hotspot("mov24", "Key lid"), exitTo("main4", "Down to the cellar"),
        picture("mc24", "Lid", {"a1", "a2"}, {{"obj29", "", 80, 24}}),
        {"mc25", "Tower clock", {"a1", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "a2"},
         {{"objtext", "Needs something", 140, 30}}}, tables::bagClip()}},
  };
  // The returned span only refers to this vector's storage, so the vector has to be static: a
  // plain local would be destroyed on return and leave the caller with a dangling view. It is
  // built once, on the first call.
  return table;
}

// The second name in a row must be a clip that rooms() lists for the room in the first: `gift`
// stands in main2 and `cool` in main3, both with the labels `a1` and `a2`. Moving a toy to another
// room means editing both tables.
std::span<const tables::Toy> toys() {
  static const std::vector<tables::Toy> table = {{"main2", "gift", "gifts"}, {"main3", "cool", "snow"}};
  return table;
}

}  // namespace quorlin::level6
