// Level 5's four rooms with what lies in them, and their tap toys. The art's choices: the rooms
// lead one to the next (hall, garden, kitchen, workshop); a room object's stages are its labels;
// its parts to tap say what a tap does; the hall's "zoom1" replays the opening scene.
#include "levels/level5/level5_tables.h"

namespace quorlin::level5 {

namespace {

using tables::exitTo;
using tables::hotspot;
using tables::picture;
using tables::Room;
using tables::RoomThing;
using tables::Thing;

// A room object: its stages and the parts a player taps or sees.
RoomThing object(std::string_view name, std::string_view caption, std::vector<std::string_view> labels,
                 std::vector<Thing> parts) {
  // Both vectors arrive by value and are moved on, so a row's lists are not copied a second time
  // here. The name and caption stay views into the caller's text, which must outlive the table;
  // the string literals below do.
  return {name, caption, std::move(labels), std::move(parts), false};
}
// The default size suits a plain tap area. A part that needs another size passes its own width and
// height, as the lamp's "hit" does with 84 by 40. Rows written as bare braces, such as the winch's
// "fan", skip this helper and so always state their size.
Thing part(std::string_view name, std::string_view caption, int w = 150, int h = 40) { return {name, caption, w, h}; }

// Built once, on the first call, and kept until the program ends, so references and spans into it
// stay valid. Nothing may alter it afterwards.
const std::vector<Room>& table() {
  // A row holds the room's name, number and caption, then the first and last number of its "mov"
  // hotspots: main2 has 3 and 6 for mov3 to mov6. The things follow, and last come the pick-ups,
  // each tying a thing of the same room to a counter and an item kind: "shoot" raises puzzle41 and
  // gives kind 6, the parachute bag. Names repeat between rooms ("box", "girl") and parts between
  // objects ("t1"), so a name means something only inside its owner. Stage labels are also matched
  // by the drop rows: the cat takes kind 37 at "a1", so renaming that label would break the drop.
  static const std::vector<Room> r = {
      {"main1", 1, "The hall", 1, 2,
       {hotspot("mov1", "Fireplace"), hotspot("mov2", "Pulley over the stool"), exitTo("main2", "To the garden"),
        {"rope", "A rope"}, {"hit", "The front door (locked)"},
        object("door", "Front door", {"a1", "s1", "a2"}, {part("t1", "Door handle (tap)")}),
        picture("stool", "Stool", {"a1", "s1", "a2"}),
        picture("girl", "The girl", {"a1", "s1", "p1", "a2", "a3"}),
        picture("mc1", "Fireplace", {"a1", "a2"}, {{"hammer", "A hammer", 110, 30}}),
        object("mc2", "Winch", {"a1", "s1", "p1", "a2", "s2", "p3", "p4", "s3", "a3", "a4", "s4", "p2", "s5", "a5"},
               {part("t1", "Turn the crank", 120, 30), part("t2", "Pull the lever", 120, 30),
                part("t3", "Wind the rope", 120, 30), {"fan", "Fan", 56, 30}}),
        object("redwheel", "Red wheel", {"a1", "a2"}, {part("t1", "Turn the red wheel (tap)")}),
        {"ani1", "Clock (tap)", {"a1", "s1", "a2"}}, {"zoom1", "Remember the story (tap)"}},
       {{"rope", "puzzle40", 1, 1}}},
      {"main2", 2, "The garden", 3, 6,
       {hotspot("mov3", "Nailed plank"), hotspot("mov4", "Cat's basket"), hotspot("mov5", "Tile picture"),
        hotspot("mov6", "Broken scale"), exitTo("main1", "Back to the hall"), exitTo("main3", "To the kitchen"),
        {"shoot", "A parachute bag"}, picture("mc3", "Plank", {"a1", "a2"}),
        picture("mc5", "Garden gate", {"a1", "s1", "a2"}), picture("mc6", "Scale", {"a1", "s1", "a2"}),
        object("cat", "The cat", {"a1", "s1", "s2", "a2"}, {part("hit", "The cat (hungry)")}),
        picture("tree", "Old tree", {"a1", "s1", "a2"}), picture("girl", "The girl", {"a1", "a2", "s2", "a3"}),
        {"ani2", "Bird bath (tap)", {"a1", "s1", "a2"}}},
       {{"shoot", "puzzle41", 6, 1}}},
      {"main3", 3, "The kitchen", 7, 11,
       {hotspot("mov7", "High cupboard"), hotspot("mov8", "Drawer"), hotspot("mov9", "Stove"), hotspot("mov10", "Sink"),
        hotspot("mov11", "Balance scale"), exitTo("main2", "Back to the garden"), exitTo("main4", "To the workshop"),
        {"hit", "Top shelf: too high to reach"}, {"box", "A wooden box, up high"}, {"class1", "A glasses case"}, {"pan1", "A frying pan"},
        {"clue", "A clue note"},
        object("stool2", "Kitchen stool", {"a1", "s1", "a2"}, {part("t1", "Move the stool (tap)")}),
        picture("mc7", "Cupboard", {"a1", "a2"}, {{"bot", "", 30, 20}}),
        picture("mc8", "Drawer", {"a1", "a2"}, {{"spoon", "", 30, 20}, {"b3", "", 30, 20}, {"b4", "", 30, 20}}),
        picture("mc9", "Stove", {"a1", "a2", "a3"}, {{"redfan", "", 30, 20}}),
        picture("mc10", "Sink", {"a1", "a2", "a3", "a4"}, {{"fire", "", 30, 20}, {"gum", "", 30, 20}}),
        picture("mc11", "Scale", {"a1", "a2", "a3", "a4"})},
       {{"class1", "puzzle37", 11, 3}, {"pan1", "puzzle38", 12, 4}, {"clue", "puzzle39", 13, 5}}},
      {"main4", 4, "The workshop", 12, 16,
       {hotspot("mov12", "Note on the wall"), hotspot("mov13", "Wheel lock"), hotspot("mov14", "Bird cage"),
        hotspot("mov15", "Paint box"), hotspot("mov16", "Carved slot"), exitTo("main3", "Back to the kitchen"),
        {"box", "A jewel box"}, {"r2", "The second ring"}, {"bag1", "A cloth bag"}, {"wood", "A wooden log"},
        {"s1", "A stone"},
        picture("mc12", "Note"),
        picture("mc13", "Locked shelf", {"a1", "a2", "a3"}, {{"zoom5", "Search the shelf (tap)", 200, 40}}),
        picture("mc14", "Cage", {"a1", "a2"}, {{"bird", "", 30, 20}}),
        picture("mc15", "Paint box", {"a1", "a2"}, {{"paint", "", 30, 20}, {"rambam", "", 30, 20}, {"brush", "", 30, 20}}),
        object("lamp", "Lamp", {"a1", "s1", "a2"}, {part("hit", "The lamp (dark)", 84, 40), {"gem", "", 40, 30}}),
        {"teddy", "Teddy bear (tap)", {"a1", "s1", "a2"}}},
       {{"box", "puzzle42", 24, 2}, {"r2", "puzzle43", 25, 3}, {"bag1", "puzzle44", 26, 4}, {"wood", "puzzle45", 27, 5},
        {"s1", "puzzle46", 28, 6}}},
  };
  return r;
}

}  // namespace

// The span points straight into the static table, so a call copies no room and the result may be
// kept.
std::span<const Room> rooms() { return table(); }

// Adds the sound to tappable things that the room table already lists. The kitchen has no toy, so
// it has no row.
std::span<const tables::Toy> toys() {
  // Room and thing names must match the room table, and "s1" must be one of that thing's labels:
  // ani1 runs a1, s1, a2, so sound47 belongs to its middle stage. The sound must also be among the
  // effects soundClasses() lists, which end at sound50.
  static const tables::Toy table[] = {{"main1", "ani1", "", {{"s1", "sound47"}}, true, true},
                                      {"main2", "ani2", "", {{"s1", "sound48"}}, true, true},
                                      {"main4", "teddy", "", {{"s1", "sound48"}}, true, true}};
  // The array is static because the span only points at it; a plain local array would be gone once
  // the function returned.
  return table;
}

}  // namespace quorlin::level5
