// Level 7's five rooms with what lies in them: the hotspots of their panels, the ways on and
// back, the room pictures that mirror a panel's progress, the room objects with their stages and
// the pick-ups lying about.
//
// The art's choices: each room's ways back lead to the room it was reached from (main2 and main3
// to main1, main4 to main2, main5 to main4); a room object is drawn with a caption per stage.
#include "levels/level7/level7_tables.h"

namespace quorlin::level7 {

namespace {

using namespace tables;

// A room object: a clip that takes taps where its step scripts arm them, its stages its labels.
RoomThing roomObject(std::string_view name, std::string_view caption, std::vector<std::string_view> labels,
                     std::vector<Thing> children = {}) {
  return {name, caption, std::move(labels), std::move(children)};
}

const std::vector<Room>& table() {
  static const std::vector<Room> r = {
      {"main1", 1, "The lighthouse yard", 1, 8,
       {hotspot("mov1", "Nailed crate"), hotspot("mov2", "Boarded window"), hotspot("mov3", "Loose board"),
        hotspot("mov4", "Harbour door"), hotspot("mov5", "Rusty hatch"), hotspot("mov6", "Toolbox"),
        hotspot("mov7", "Cottage door"), hotspot("mov8", "Token chest"), exitTo("main2", "To the harbour"),
        exitTo("main3", "Into the cottage"), picture("mc1", "Crate", {"a1", "a2"}, {{"oc1", "", 30, 20}}),
        picture("mc2", "Window", {"a1", "a2"}, {{"oc2", "", 30, 20}}), picture("mc3", "Wall"),
        picture("mc4", "Harbour door", {"a1", "a2"}), picture("mc7", "Cottage door", {"a1", "a2"}),
        picture("oc6", "A crowbar in the toolbox"), {"box", "A wooden box"}, {"fish", "A fish on the steps"}, bagClip()},
       {{"box", "puzzle70", 5, 1}}},
      {"main2", 2, "The harbour", 9, 17,
       {hotspot("mov9", "Nets"), hotspot("mov10", "Crate of tins"), hotspot("mov11", "Bird on the post"),
        hotspot("mov12", "Locked cabinet"), hotspot("mov13", "Dark lantern"), hotspot("mov14", "Picture-lock chest"),
        hotspot("mov15", "Gate gear"), hotspot("mov16", "Bird's nest"), hotspot("mov17", "Padlocked locker"),
        exitTo("main1", "Back to the yard"), exitTo("main4", "Through the gate to the garden"),
        picture("mc11", "Post"), picture("mc12", "Cabinet", {"a1", "a2"}),
        picture("mc13", "Lantern", {"a1", "a2"}, {{"oc13", "", 30, 20}}),
        picture("mc14", "Chest", {"a1", "a2"}, {{"oc14", "", 30, 20}}),
        roomObject("mc15", "Harbour gate", {"a1", "d1", "a2"}),
        picture("mc15a", "Gear slots", {}, {{"t1", "", 50, 24}, {"t2", "", 50, 24}, {"t3", "", 50, 24},
                                            {"t4", "", 50, 24}}),
        roomObject("gift", "A parcel (tap)", {"a1", "a2"}), picture("mc16", "Nest", {"a1", "a2"}),
        picture("oc9a", "A screwdriver in the nets"), picture("oc10", "A rusty tin"), picture("oc10a", "A dented tin"),
        picture("oc10b", "A crushed tin"), picture("oc10c", "A tin with its lid"), {"gem", "A pearl"}, bagClip()},
       {{"gem", "puzzle72", 23, 1}}},
      {"main3", 3, "The keeper's cottage", 18, 24,
       {hotspot("mov18", "Desk"), hotspot("mov19", "Shelf"), hotspot("mov20", "Sea chart"), hotspot("mov21", "Coil"),
        hotspot("mov22", "Wheel cabinet"), hotspot("mov23", "Lamp hoist"), hotspot("mov24", "Windowsill"),
        exitTo("main1", "Back to the yard"),
        picture("mc18", "Desk", {"a1", "a2"}, {{"oc18", "", 30, 20}, {"oc18a", "", 30, 20}}),
        picture("mc22", "Cabinet", {"a1", "a2"}, {{"oc22", "", 30, 20}}),
        picture("mc23", "Hoist", {"a1", "a2", "a3"}, {{"oc23", "", 30, 20}}), picture("oc24", "A jar"), bagClip()}},
      {"main4", 4, "The garden", 25, 28,
       {hotspot("mov25", "Left pillar"), hotspot("mov26", "Right pillar"), hotspot("mov27", "Garden machine"),
        hotspot("mov28", "Lamp stand"), exitTo("main2", "Back to the harbour"), exitTo("main5", "Up to the lamp room"),
        picture("mc27", "Machine"), roomObject("door", "Tower door (tap)", {"a1", "d", "a2"}),
        roomObject("girl", "The girl", {"a1", "s1", "s1a", "a2", "a3", "a4"}),
        roomObject("piller", "The pillars", {"a1", "li", "up", "ch", "a2"},
                   {{"s1", "Bulb in place", 110, 24}, {"s2", "Match in place", 110, 24}}),
        {"rod", "A fishing rod"}, bagClip()},
       {{"rod", "puzzle98", 39, 1}}},
      {"main5", 5, "The lamp room", 29, 34,
       {hotspot("mov29", "Cupboard"), hotspot("mov30", "Tile board"), hotspot("mov31", "Lamp frame"),
        hotspot("mov32", "Tool drawer"), hotspot("mov33", "Window box"), hotspot("mov34", "Wall plate"),
        exitTo("main4", "Down to the garden"), picture("mc29", "Cupboard", {"a1", "a2"}, {{"oc29", "", 30, 20}}),
        picture("mc30", "Board", {"a1", "a2"}, {{"oc30", "", 30, 20}}), picture("mc34", "Plate", {"a1", "a2"}),
        roomObject("wall", "The wall", {"a1", "li", "s1", "a2", "s2", "a3"},
                   {{"hit", "The wall (tap)", 120, 30}, {"fish2", "A stone fish", 120, 30}}),
        picture("r1", "Bolt"), picture("r2", "Bolt"), picture("oc32", "A spanner"), picture("oc33", "A glass plate"), bagClip()}},
  };
  return r;
}

}  // namespace

std::span<const Room> rooms() { return table(); }

}  // namespace quorlin::level7
