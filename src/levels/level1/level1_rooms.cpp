// Level 1's six rooms with what lies in them and their pick-ups, and the toys.
#include "levels/level1/level1_tables.h"

namespace quorlin::level1 {

namespace {

// Holds the six rooms as one constant table and hands out read-only views of it. rooms() exposes
// the table, and toys() lists separately the things that play as toys, naming each by its room and
// its instance name here. Pick-ups tie a thing to a progress counter and an item kind, which is
// how the rooms connect to the hint rules and to the item windows. The table is built on first
// use, so another file can ask for it during start-up without depending on the order in which
// files are initialised.
const std::vector<Room>& table() {
  // The two numbers after a room's title are the first and last of its mov<k> hotspots: 1 to 8 in
  // main1, 9 to 13 in main2, and so on up to 36 without gap or overlap. A pick-up row repeats the
  // instance name of a thing in the same room, then gives its counter and item kind: the bowl sets
  // puzzle40 and is kind 31. Instance names, nested ones included, also form the paths in
  // hintMarks(), such as main5/puppy1.paper1, so renaming a thing means changing its pick-up row
  // and its marks too.
  static const std::vector<Room> r = {
      {"main1", 1, "The bedroom", 1, 8,
       {hotspot("mov1", "Bedside drawer"), hotspot("mov2", "Torn painting"), hotspot("mov3", "Dog's kennel"),
        hotspot("mov4", "Wall shelf"), hotspot("mov5", "Little fridge"), hotspot("mov6", "Low cupboard"),
        hotspot("mov7", "Note on the wall"), hotspot("mov8", "High cabinet"), exitTo("main3", "Door to the hall"),
        {"bowl", "Empty bowl"}, {"towel", "Towel"}, {"chair", "Chair"}, {"stick", "Long stick"},
        picture("mc2", "Painting", {"a1", "a2", "a3", "a4", "a5", "a6", "a7"}),
        picture("mc3", "Kennel", {"a1", "a2", "a3", "a4", "a5", "a6", "a7"}, {{"obj3", "", 140, 26}}),
        picture("obj4", "A knife on the shelf", {}), picture("obj5", "Milk in the fridge", {}),
        picture("obj6", "Cat food in the cupboard", {}),
        picture("mc7", "Note", {"a1", "a2"}),
        picture("puppy", "The puppy", {"a1", "a2", "a3"}),
        {"stool", "Stool", {"a1", "a2"}, {{"objtext", "Stool: something to stand on?", 150, 40}}, false}},
       {{"bowl", "puzzle40", 31, 5}, {"towel", "puzzle41", 32, 6}, {"chair", "puzzle42", 33, 7}, {"stick", "puzzle43", 34, 8}}},
      {"main2", 2, "The study", 9, 13,
       {hotspot("mov9", "Locked chest"), hotspot("mov10", "Globe"), hotspot("mov11", "Dial safe"),
        hotspot("mov12", "Wall clock"), hotspot("mov13", "Floor hatch"), exitTo("main3", "Door to the hall"),
        {"cloth", "Cloth"}, {"stick1", "Wooden stick"}, {"glue", "Glue pot"},
        picture("mc10", "A globe on a stand", {}), picture("mc12", "The clock's face", {"a1", "a2"}),
        {"ani1", "Toy robot", {"a1", "a2"}}},
       {{"cloth", "puzzle46", 35, 5}, {"stick1", "puzzle47", 36, 6}, {"glue", "puzzle53", 37, 7}}},
      {"main3", 3, "The hall", 14, 14,
       {hotspot("mov14", "Kitchen door lock"), exitTo("main1", "Door to the bedroom"),
        {"door", "Study door (tap to open)", {"a1", "a2"}}, exitTo("main2", "Into the study"),
        picture("door1", "Kitchen door", {"a1", "a2", "k1", "a3"}), exitTo("main4", "Into the kitchen")}},
      {"main4", 4, "The kitchen", 15, 23,
       {hotspot("mov15", "Kitchen table"), hotspot("mov16", "Blanket"), hotspot("mov17", "Top shelf"),
        hotspot("mov18", "Falling box"), hotspot("mov19", "Tile lock"), hotspot("mov20", "Stove"),
        hotspot("mov21", "Sink cupboard"), hotspot("mov22", "Cat's corner"), hotspot("mov23", "Mouse hole"),
        exitTo("main3", "Back to the hall"), {"zoom52", "Wheel lock of the back door"},
        exitTo("main5", "Into the living room"),
        picture("mc16", "A lump under the blanket", {"a1", "a2"}), picture("mc17", "Shelf", {"a1", "a2"}),
        picture("mc18", "Box", {"a1", "a2", "a3"}),
        {"mc19", "Box in the wall", {"a1", "a2"}, {{"paper", "A map piece", 110, 40}}, false},
        picture("obj20", "Stove tile", {}),
        {"rat", "A rat", {}, {}, false}, {"ratfood", "Milk saucer", {}, {{"obj23", "", 140, 26}}, false},
        {"cat", "The cat", {}, {{"obj22a", "", 140, 26}}, false},
        picture("door2", "Back door", {"a1", "a2"})}},
      {"main5", 5, "The living room", 24, 28,
       {hotspot("mov24", "Nailed crate"), hotspot("mov25", "Tile picture"), hotspot("mov26", "Torn map"),
        hotspot("mov27", "Music player"), hotspot("mov28", "Sofa cushion"), exitTo("main4", "Back to the kitchen"),
        {"rope", "Rope"}, {"stickk", "Bamboo stick"}, {"cd", "A CD"}, {"brush", "Brush"},
        picture("mc24", "Crate", {"a1", "a2"}, {{"obj24", "", 140, 26}}),
        picture("mc25", "Picture", {"a1", "a2"}, {{"obj25", "", 140, 26}}),
        picture("mc26", "Map", {"a1", "a2"},
                {{"r1", "", 14, 14}, {"r2", "", 14, 14}, {"r3", "", 14, 14}, {"r4", "", 14, 14},
                 {"r5", "", 14, 14}, {"r6", "", 14, 14}, {"r7", "", 14, 14}}),
        picture("mc27", "Player", {"a1", "a2"}),
        {"puppy1", "The puppy", {"a1", "k1", "a2"}, {{"paper1", "The paper the puppy brought", 150, 40}}, false},
        {"santa", "Toy Santa", {"a1", "a2"}}},
       {{"rope", "puzzle54", 39, 5}, {"stickk", "puzzle55", 40, 6}, {"cd", "puzzle57", 42, 7}, {"brush", "puzzle61", 48, 8}}},
      {"main6", 6, "The attic", 29, 36,
       {hotspot("mov29", "Drawer without knob"), hotspot("mov30", "Trunk"), hotspot("mov31", "Small drawer"),
        hotspot("mov32", "Old coat"), hotspot("mov33", "Hanging lamp"), hotspot("mov34", "Pile of books"),
        hotspot("mov35", "Rolled chart"), hotspot("mov36", "Closed book"), exitTo("main2", "Down to the study"),
        {"knob", "Drawer knob"}, {"glue1", "Glue"}, {"key", "Broken key"},
        picture("mc29", "A drawer with no knob", {"a1", "a2"}), picture("mc30", "An old trunk", {"a1", "a2"}),
        picture("mc31", "A small drawer, locked", {"a1", "a2"}), picture("mc32", "Coat", {"a1", "a2"}, {{"obj32", "", 140, 26}}),
        picture("mc33", "Lamp", {"a1", "a2"}, {{"obj33", "", 140, 26}}),
        picture("mc34", "Books", {"a1", "a2", "a3", "a4", "a5"}, {{"obj34", "", 140, 26}}),
        picture("mc35", "Chart", {"a1", "a2"}), picture("mc36", "Book", {"a1", "a2"}, {{"obj36", "", 140, 26}})},
       {{"knob", "puzzle58", 43, 6}, {"glue1", "puzzle59", 44, 7}, {"key", "puzzle60", 45, 8}}},
  };
  // Returned by reference, so no caller copies the nested lists. The vector is constant and never
  // grows, which keeps spans over it valid until the program ends.
  return r;
}

}  // namespace

// The way into the table from other files, since table() itself sits in an unnamed namespace and
// cannot be called from outside.
std::span<const Room> rooms() { return table(); }

// Each row must name a thing that exists in the room table: ani1 is the toy robot in main2 and
// santa the toy Santa in main5. Renaming either one there without changing its row here would
// leave the toy pointing at nothing.
std::span<const Toy> toys() {
  static const std::vector<Toy> table = {{"main2", "ani1", "boxani", {}, true, true},
                                         {"main5", "santa", "toy", {}, true, true}};
  return table;
}

}  // namespace quorlin::level1
