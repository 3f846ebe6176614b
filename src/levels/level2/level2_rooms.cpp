// Level 2's five rooms with what lies in them and their pick-ups, and the toys.
#include "levels/level2/level2_tables.h"

namespace quorlin::level2 {

namespace {

// Each row's two numbers after its title are the first and last of its `mov` hotspots: main2 has 4
// and 8 for mov4 to mov8, and main3 goes on at 9. The loft has no hotspot, so its 18 and 17 form
// an empty range, first above last. A new hotspot has to keep these ranges in step. The shed's
// closing block lists its pick-ups: obj13 comes with counter puzzle1c and item 13, whose name is
// txt83, the Toolbox.
const std::vector<Room>& table() {
  static const std::vector<Room> r = {
      {"main1", 1, "The snow lodge", 1, 3,
       {hotspot("mov1", "Old chest"), hotspot("mov2", "Broken sled"), hotspot("mov3", "Fireplace"),
        {"main2", "Door to the workshop"}, {"zoom3", "Search the shelves"},
        {"mc1", "Music stand", {"a1", "s1", "a2", "a3"}, {{"objtext", "Music stand: it wants a bow", 170, 40}}},
        picture("mc2", "Sled", {"a1", "a2", "a3", "a4"}), picture("mc3", "Fire"), picture("obj1", "Chest lid"),
        {"ani1", "Snow globe", {"a1", "s1", "a2"}}, {"ani2", "Window frost", {"a1", "s1", "a2"}},
        {"ani3", "Wind-up bear", {"a1", "s1", "a2"}}, bagClip()}},
      {"main2", 2, "The workshop", 4, 8,
       {hotspot("mov4", "Workbench"), hotspot("mov5", "Tool rack"), hotspot("mov6", "Paint shelf"),
        hotspot("mov7", "Clock"), hotspot("mov8", "Dial cabinet"), {"main1", "Back to the lodge"},
        {"main3", "Stairs to the cellar"}, {"zoom52", "Tile picture on the wall"},
        {"mc8", "Old sailor", {"a1", "s1", "s2", "s3", "s4", "a2", "a3"}}, {"ani4", "Spinning top", {"a1", "s1", "s2", "a2"}}, bagClip()}},
      {"main3", 3, "The cellar", 9, 12,
       {hotspot("mov9", "Barrel"), hotspot("mov10", "Crate"), hotspot("mov11", "Cupboard"), hotspot("mov12", "Bell"),
        {"main2", "Up to the workshop"}, {"zoom2", "Through the cellar door"},
        picture("mc9", "Barrel"), picture("mc10", "Crate"), picture("mc11", "Cupboard"), picture("mc12", "Bell"),
        {"coin", "Coin slot", {"a1", "a2", "a3"}, {{"objtext", "Coin slot: it needs coins", 160, 40}}},
        {"ani5", "Jack-in-the-box", {"a1", "s1", "a2"}}, bagClip()}},
      {"main4", 4, "The garden shed", 13, 17,
       {hotspot("mov13", "Nailed box"), hotspot("mov14", "Oil shelf"), hotspot("mov15", "Star door"),
        hotspot("mov16", "Wheel lock"), hotspot("mov17", "Hole in the wall"), {"main3", "Back to the cellar"},
        {"main5", "Ladder to the loft"}, {"zoom5", "Search the shed"}, {"cane", "Walking cane"},
        {"obj13", "Toolbox"}, {"obj14", "Crowbar"}, {"obj15", "Nails"},
        picture("mc13", "Box", {"a1", "a2", "a3"}), picture("mc14", "Oil can"),
        picture("mc15", "Star door", {"a1", "a2", "a3", "a4", "a5"}, {{"i1", "", 30, 20}, {"i2", "", 30, 20}}),
        picture("mc16", "Wheel lock", {"a1", "a2"}, {{"obj24", "", 30, 20}}),
        picture("mc17", "Hole", {"a1", "a2"}, {{"obj23", "", 30, 20}}), bagClip()},
       {{"obj13", "puzzle1c", 13, 2}, {"obj14", "puzzle1d", 14, 3}, {"obj15", "puzzle1e", 15, 4}}},
      {"main5", 5, "The loft", 18, 17, {{"main4", "Down to the shed"}, {"zoom53", "Push board (tap to play)"}, bagClip()}},
  };
  return r;
}

}  // namespace

// The span points into the static vector inside `table()`, which is built on the first call and
// never changed, so it stays valid after the return.
std::span<const Room> rooms() { return table(); }

// A toy row finds its clip by room and clip name, and its cues by label, so all three must match
// the room table above. In the workshop, ani4 has the labels a1, s1, s2 and a2, and its row gives
// a sound to both s1 and s2. The sound names must also stand in the effect list of `sounds()`, as
// "snow" and "toy" do.
std::span<const Toy> toys() {
  static const std::vector<Toy> table = {
      {"main1", "ani1", {}, {{"s1", "snow"}}, false},
      {"main1", "ani2", {}, {{"s1", "snow"}}, false},
      {"main1", "ani3", {}, {{"s1", "toy"}}, true},
      {"main2", "ani4", {}, {{"s1", "snow"}, {"s2", "snow"}}, true},
      {"main3", "ani5", {}, {{"s1", "toy"}}, true},
  };
  return table;
}

}  // namespace quorlin::level2
