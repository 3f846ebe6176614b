// Level 3's five rooms with what lies in them, and the toys.
#include "levels/level3/level3_tables.h"

namespace quorlin::level3 {

namespace {

// The two numbers after each title are a range that runs on from room to room without a gap: 1 to
// 5, 6 to 13, 14 to 18, 19 to 23, then 24 alone. Each `mov` hotspot's number lies within its own
// room's range, so a new one has to fit there too. The clip names are also used as paths by the
// hint marks, such as "main2/chair" or "main3/obj18"; renaming a clip here means renaming it
// there.
const std::vector<Room>& table() {
  static const std::vector<Room> r = {
      {"main1", 1, "The cellar", 1, 5,
       {hotspot("mov1", "Cellar door lock"), hotspot("mov2", "Box on the wall"), hotspot("mov3", "Dial chest"),
        hotspot("mov4", "Puzzle cupboard"), hotspot("mov5", "Note on the beam"), exitTo("main2", "Up to the hall"),
        {"obj4", "A rusty tin"}, picture("door", "Cellar door"), picture("mc2", "Wall box"),
        picture("mc3", "Chest", {"a1", "a2", "a3"}), picture("mc4", "Cupboard"), picture("mc5", "Beam"),
        {"ani1", "Wind chime", {"a1", "a2"}}, {"ani2", "Old clock", {"a1", "a2"}}, bagClip()},
       {{"obj4", "puzzle1a", 4, 2}}},
      {"main2", 2, "The hall", 6, 13,
       {hotspot("mov6", "Tile-lock cupboard"), hotspot("mov7", "The injured man"), hotspot("mov8", "Page on the wall"),
        hotspot("mov9", "Stuck window"), hotspot("mov10", "Fallen lamp"), hotspot("mov11", "Dial desk"),
        hotspot("mov12", "Needle-lock door"), hotspot("mov13", "Wooden crate"), exitTo("main1", "Down to the cellar"),
        exitTo("main3", "Into the workshop"), picture("mc6", "Cupboard"), picture("mc11", "Desk", {"a1", "a2", "a3"}),
        picture("door2", "Workshop door"),
        {"chair", "Rocking chair", {"a1", "s1", "s2", "s3", "s4", "a2", "a3"}},
        picture("light11", "Hanging lamp", {"a1", "a2", "a3"}, {{"bag11", "Pouch on the lamp", 140, 30}}),
        {"ani3", "Cuckoo clock", {"a1", "a2"}}, bagClip()}},
      {"main3", 3, "The workshop", 14, 18,
       {hotspot("mov14", "Scratched bench"), hotspot("mov15", "Dial toolbox"), hotspot("mov16", "Sheet on the wall"),
        hotspot("mov17", "Bell frame"), exitTo("main2", "Back to the hall"), exitTo("main4", "Into the kitchen"),
        {"obj17", "A locked case"}, {"obj18", "A red button"}, picture("mc15", "Toolbox", {"a1", "a2", "a3"}),
        picture("mc16", "Sheet"),
        picture("mc17", "Bells", {"a1", "a2"},
                {{"l1", "Silver bell", 90, 24}, {"l2", "Small bell", 90, 24}, {"l3", "Old bell", 90, 24}}),
        {"ani4", "Grinding wheel", {"a1", "a2"}}, {"ani5", "Vice", {"a1", "a2"}}, bagClip()}},
      {"main4", 4, "The kitchen", 19, 23,
       {hotspot("mov19", "Spice shelf"), hotspot("mov20", "Bread bin"), hotspot("mov21", "Cold lantern"),
        hotspot("mov22", "Stove crank"), hotspot("mov23", "Wall niche"), exitTo("main2", "Back to the hall"),
        exitTo("main3", "Back to the workshop"), exitTo("main5", "Out to the yard"), {"obj28", "A tin cup"},
        picture("mc19", "Shelf"), picture("mc20", "Bin"), picture("mc21", "Lantern", {"a1", "a2"}),
        picture("mc22", "Stove", {"a1", "a2"}, {{"obj25", "", 30, 20}}), bagClip()},
       {{"obj28", "puzzle1e", 28, 4}}},
      {"main5", 5, "The yard", 24, 24,
       {hotspot("mov24", "Dial lid"), exitTo("main4", "Back to the kitchen"),
        {"zoom53", "The stone board (tap to play)"}, picture("mc24", "Lid", {"a1", "a2"}, {{"obj29", "", 30, 20}}),
        {"mc25", "The yard gate", {"a1", "s1", "s2", "s3", "s4", "a2", "s5", "s6", "s7", "s8", "s9", "a3"}, {{"objtext", "Gate: needs something", 180, 40}}, false}, bagClip()}},
  };
  // The vector is static, built on the first call and never changed, so the reference stays valid
  // after the return.
  return r;
}

}  // namespace

// The span points into that static vector and copies nothing; it would dangle if table() returned
// its vector by value.
std::span<const Room> rooms() { return table(); }

// Each row names a room and a clip in it, and both must match the room table: ani1 and ani2 are
// listed in main1, ani3 in main2, ani4 and ani5 in main3. A clip moved to another room needs its
// row here changed as well.
std::span<const Toy> toys() {
  static const std::vector<Toy> table = {
      {"main1", "ani1", "sparking", {}, true, true}, {"main1", "ani2", "jump", {}, true, true},
      {"main2", "ani3", "handmove", {}, true, true}, {"main3", "ani4", "bellclick", {}, true, true},
      {"main3", "ani5", "jump", {}, true, true}};
  // Returned as a span over the vector, which therefore has to stay static.
  return table;
}

}  // namespace quorlin::level3
