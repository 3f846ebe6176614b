// Level 7's close-up panels a1 to a34 and item windows iner1 to iner4, iner8 and iner9: their
// step clips' labels in clip order, their steps, sound cues and the things drawn in them, and
// the slot clips with labels of their own (parts).
//
// Every panel's step clip is `mc<k>` inside the holder `n<k>`. The art's choices: a waiting
// drop target is the clip's `hit`, which says what it needs; each slot clip names the item it
// takes; the boards of panel a30 and the puzzle entries of a14, a22 and a27 say what they are.
#include <limits>

#include "levels/level7/level7_tables.h"

#include "level_engine/step_makers.h"

namespace quorlin::level7 {

namespace {

using tables::Cue;
using tables::RoomPickup;
using tables::Step;
using tables::StepClip;
using tables::Thing;
using tables::View;

using namespace tables::step_makers;

// A step the clip only rests on: done from the start, and the last of its clip.
Step rest(std::string_view label) { return click(label, 0); }

// A slot clip: it waits at "a1" until its flag is 1, plays its fill to "a2" (with its cue) and
// rests there; `filled` is an own step at "a2" where the slot's filling leads on, which with
// `keepsInput` leaves input as the filling left it (off) for the step to decide.
StepClip slot(std::string_view path, std::string_view flag, std::string_view cue, bool filled, bool keepsInput = false) {
  // The labels are listed in the order the clip reaches them, waiting, filling, filled. With the
  // cue "r1" the list becomes a1, r1, a2; without one, as for panel a8's tokens, it is a1, a2. The
  // strings are views, so callers must pass text that outlives the table; the calls below pass
  // literals.
  std::vector<std::string_view> labels{"a1"};
  // The cue's label has to go in before "a2", because it marks a place inside the fill and not
  // after it.
  if (!cue.empty()) labels.push_back(cue);
  labels.push_back("a2");
  std::vector<Cue> cues;
  // The sound is the effect "hit" whatever the label is called: "r1" in panel a4, "s1" in a15 and
  // "s" in a23 and a31 sound alike. This "hit" is an effect name from sounds() and has nothing to
  // do with the drop target clip that hit() below describes. A slot without a cue gets no sound
  // from here.
  if (!cue.empty()) cues.push_back({cue, "hit"});
  // Panels a4 and a15 let a filled slot rest, since nothing further hangs on the single slot's own
  // clip. Panels a8, a23 and a31 ask for an own step, so the level script gets its turn when one
  // slot reaches "a2". The resting step ends at 0, which a flag of 1 has already passed, so it
  // waits for nothing.
  Step atRest = filled ? own("a2") : rest("a2");
  // This is set on whichever step was chosen. The four token slots of panel a8 pass true, together
  // with `filled`, so that an own step is there to give input back; a resting step has no script
  // that could do so.
  atRest.keepsInput = keepsInput;
  // The flag serves as the slot clip's counter, and the drop at "a1" ends once it is 1. The kind
  // passed is 0, which names no item, because the piece a slot accepts is set by its slot rule.
  // For the green gem slot of panel a4 the result is path "t2", flag "puzzle4b", labels a1, r1, a2
  // and the cue r1 with "hit".
  return {path, flag, labels, {drop("a1", 1, 0), atRest}, cues};
}

// The name is fixed because a clip's waiting target is found as its child `hit`; main5's wall
// looks its own up by the same name. A view therefore has one such target at most, and just the
// caption varies.
Thing hit(std::string_view caption) { return {"hit", caption, 300, 70}; }
// The name must equal the clip named in the view's pickup step, as "oc1" does in panel a1. Names
// are unique within one view but not across the table: "oc2" is the brass key in panel a2 and the
// anchor token in iner2. Inside this unnamed namespace the function hides the header's item(int),
// so a lookup by kind from here would have to be written level7::item(kind).
Thing item(std::string_view name, std::string_view caption) { return {name, caption, 140, 60, true, true}; }
// This is just the drawn half of a slot. The name must match the path given to slot() in the same
// row, which supplies the steps, so adding a slot means adding both.
Thing slotThing(std::string_view name, std::string_view caption) { return {name, caption, 150, 70}; }

// The table is built on the first call and kept for the rest of the run, which keeps the spans
// handed out by views() valid. Building it on demand also means that it does not depend on the
// order in which other files' globals are set up.
const std::vector<View>& table() {
  // A step's number is the counter value that ends it. In panel a1 the crowbar, kind 7 from a6,
  // raises puzzle1 to 1, the clip plays through "s1" to "a2", and taking the little box, kind 1,
  // makes it 2. roomView tests the same values, opening the crate's picture at 1 and hiding its
  // item at 2, so a changed number must change there too. Step and cue labels must appear in their
  // row's label list. Rows with empty lists, such as a6, have no step clip and give their item
  // through the room pickup instead.
  static const std::vector<View> v = {
      // Room main1, the lighthouse yard.
      {"a1", "main1", "puzzle1", false, "A crate nailed shut", {"a1", "s1", "a2"},
       {drop("a1", 1, 7), pickup("a2", 2, "oc1", 1)}, {{"s1", "balloon"}},
       {hit("The lid: pry it open with something"), kSpark, item("oc1", "A little box")}, {}},
      {"a2", "main1", "puzzle2", false, "A boarded-up window", {"a1", "s2", "a2"},
       {drop("a1", 1, 7), pickup("a2", 2, "oc2", 2)}, {{"s2", "balloon"}},
       {hit("The boards: pry them off with something"), kSpark, item("oc2", "A brass key")}, {}},
      {"a3", "main1", "puzzle3", true, "A loose board in the wall", {"a1", "s3", "a2"},
       {click("a1", 1), pickup("a2", 2, "oc3", 3)}, {{"s3", "slide"}}, {item("oc3", "A blue gem")}, {}},
      {"a4", "main1", "puzzle4", true, "The door to the harbour: four gem slots", {"a1", "a2"},
       {drop("a1", 1, 0), own("a2")}, {},
       {hit("Gem slots: each gem on its own slot"), slotThing("t1", "Red gem slot"),
        slotThing("t2", "Green gem slot"), slotThing("t3", "Yellow gem slot"), slotThing("t4", "Blue gem slot")},
       {}, {}, {},
       {slot("t1", "puzzle4a", "r1", false), slot("t2", "puzzle4b", "r1", false), slot("t3", "puzzle4c", "r1", false),
        slot("t4", "puzzle4d", "r1", false)}},
      {"a5", "main1", "puzzle5", true, "A rusty hatch", {"a1", "a2"}, {click("a1", 1, "fix"), pickup("a2", 2, "oc5", 4)},
       {}, {item("oc5", "A red gem")}, {}},
      {"a6", "main1", "puzzle6", true, "The toolbox by the steps", {}, {}, {}, {},
       {{"oc6", "A crowbar", 140, 70}}, {{"oc6", "puzzle6", 7, 1}}},
      {"a7", "main1", "puzzle7", true, "The cottage door", {"a1", "s7", "a2"}, {click("a1", 1), rest("a2")},
       {{"s7", "wdoor"}}, {}, {}},
      {"a8", "main1", "puzzle8", false, "The token chest: four token slots",
       {"a1", "s8", "s8a", "a2", "a3", "a4", "a5", "a6"},
       {click("a1", 1), own("a2"), own("a3"), own("a4"), own("a5"), own("a6")}, {{"s8", "slide"}, {"s8a", "sound8"}},
       {hit("Token slots: put a token in"), slotThing("t1", "Anchor slot"), slotThing("t2", "Wave slot"),
        slotThing("t3", "Shell slot"), slotThing("t4", "Star slot"), item("oc8", "A blue gem"),
        item("oc8a", "A red gem"), item("oc8b", "A green gem"), item("oc8c", "A yellow gem")},
       {}, {}, {},
       {slot("t1", "puzzle8a", {}, true, true), slot("t2", "puzzle8b", {}, true, true),
        slot("t3", "puzzle8c", {}, true, true), slot("t4", "puzzle8d", {}, true, true)}},
      // Room main2, the harbour.
      {"a9", "main2", "puzzle9a", true, "Nets on the quay", {}, {}, {}, {}, {{"oc9a", "A screwdriver", 140, 70}},
       {{"oc9a", "puzzle9a", 19, 1}}},
      {"a10", "main2", "puzzle10c", true, "A crate of old tins", {}, {}, {}, {}, {{"oc10c", "A tin", 140, 70}},
       {{"oc10c", "puzzle10c", 18, 4}}},
      {"a11", "main2", "puzzle11", false, "A bird on the post", {"a1", "a2"}, {click("a1", 1), rest("a2")}, {}, {}, {}},
      {"a12", "main2", "puzzle12", true, "A locked cabinet", {"a1", "a2"}, {own("a1"), pickup("a2", 2, "oc12", 20)}, {},
       {hit("The cabinet is locked"), item("oc12", "A lens")}, {}},
      {"a13", "main2", "puzzle13", true, "A dark lantern", {"a1", "s13", "a2"},
       {drop("a1", 1, 23), pickup("a2", 2, "oc13", 21)}, {{"s13", "torch"}},
       {hit("The lantern needs a pearl"), kSpark, item("oc13", "A padlock key")}, {}},
      {"a14", "main2", "puzzle14", true, "A chest with a picture lock", {"a1", "s14", "a2", "a3"},
       {click("a1", 1), own("a2"), own("a3")}, {{"s14", "slide"}},
       {{"zoom51", "Picture lock (tap to play)", 260, 60, true}, item("oc14", "A cog")}, {}},
      {"a15", "main2", "puzzle15", true, "The gate's gear: four cog slots", {"a1", "a2"}, {drop("a1", 1, 0), own("a2")},
       {}, {hit("Cog slots: fit a cog in each"), slotThing("t1", "Cog slot 1"), slotThing("t2", "Cog slot 2"),
            slotThing("t3", "Cog slot 3"), slotThing("t4", "Cog slot 4")},
       {}, {}, {},
       {slot("t1", "puzzle15a", "s1", false), slot("t2", "puzzle15b", "s1", false), slot("t3", "puzzle15c", "s1", false),
        slot("t4", "puzzle15d", "s1", false)}},
      {"a16", "main2", "puzzle16", true, "A hungry bird's nest", {"a1", "a2"}, {drop("a1", 1, 0), own("a2")}, {},
       {hit("The bird wants something to eat"), {"p1", "Feeding dish", 150, 70}, {"p2", "A twig", 110, 50},
        {"p3", "A feather", 110, 50}, {"p4", "A leaf", 110, 50}},
       {}, {}, {},
       {{"p1", "puzzle16a", {"a1", "s1", "s2", "s3", "a2"}, {drop("a1", 1, 0), own("a2")},
         {{"s1", "seed"}, {"s2", "fly"}, {"s3", "eat"}}}}},
      {"a17", "main2", "puzzle17", true, "A padlocked locker", {"a1", "s17", "a2"}, {drop("a1", 1, 21), own("a2")},
       {{"s17", "2sce"}},
       {hit("The padlock wants its key"), {"t1", "Padlock", 120, 60}, kSpark, item("oc17", "A cog"),
        item("oc17a", "A second cog")}, {}},
      // Room main3, the keeper's cottage.
      {"a18", "main3", "puzzle18", true, "The keeper's desk", {"a1", "s18", "a2"}, {click("a1", 1), own("a2")},
       {{"s18", "sound18"}}, {item("oc18", "A rope"), item("oc18a", "A hook")}, {}},
      {"a19", "main3", "puzzle19", false, "A shelf with a sliding panel", {"a1", "s19", "a2"}, {click("a1", 1), own("a2")},
       {{"s19", "slide"}}, {item("oc19", "A chain"), item("oc19a", "A pulley")}, {}},
      {"a20", "main3", "puzzle20", false, "An old sea chart", {}, {}, {}, {},
       {{"chart", "The chart: the boat sails home when the lamp is lit", 420, 80}}},
      {"a21", "main3", "puzzle21", false, "A coil on the floor", {}, {}, {}, {}, {{"oc21", "An oil can", 140, 70}},
       {{"oc21", "puzzle21", 25, 1}}},
      {"a22", "main3", "puzzle22", false, "The wheel cabinet", {"a1", "s22", "a2", "a3", "a4"},
       {click("a1", 1), drop("a2", 2, 25), own("a3"), own("a4")}, {{"s22", "wdoor"}},
       {hit("The hinge is rusted stiff"), kSpark, {"zoom53", "Wheel lock (tap to play)", 260, 60, true},
        item("oc22", "A lantern case")}, {}},
      {"a23", "main3", "puzzle23", false, "The lamp hoist: rope, hook, chain and pulley", {"a1", "s23", "a2", "s23a", "a3", "s23b", "r", "a4"},
       {click("a1", 1), own("a2"), drop("a3", 3, 20), pickup("a4", 4, "oc23", 22)},
       {{"s23", "zoom"}, {"s23a", "key"}, {"s23b", "mbox"}, {"r", "wheel"}},
       {hit("The hoist wants its four parts, then a lens"), slotThing("s1", "Rope hook-up"), slotThing("s2", "Hook hook-up"),
        slotThing("s3", "Chain hook-up"), slotThing("s4", "Pulley hook-up"), kSpark, item("oc23", "A cog")},
       {}, {}, {},
       {slot("s1", "puzzle23a", "s", true), slot("s2", "puzzle23b", "s", true), slot("s3", "puzzle23c", "s", true),
        slot("s4", "puzzle23d", "s", true)}},
      {"a24", "main3", "puzzle24", true, "A jar on the windowsill", {}, {}, {}, {}, {{"oc24", "A candle", 140, 70}},
       {{"oc24", "puzzle24", 26, 1}}},
      // Room main4, the garden.
      {"a25", "main4", "puzzle25", false, "The left pillar's shelf", {"a1", "s25", "a2"}, {drop("a1", 1, 34), own("a2")},
       {{"s25", "hit"}}, {hit("The shelf wants a match"), kSpark}, {}},
      {"a26", "main4", "puzzle26", false, "The right pillar's shelf", {"a1", "s25", "a2"}, {drop("a1", 1, 44), own("a2")},
       {{"s25", "hit"}}, {hit("The shelf wants a lamp bulb"), kSpark}, {}},
      {"a27", "main4", "puzzle27", true, "The garden's machine", {"a1", "s27", "a2", "s27a", "a3", "a4", "a5"},
       {click("a1", 1), own("a2"), own("a3"), own("a4"), own("a5")}, {{"s27", "soun27"}, {"s27a", "gear"}},
       {hit("The machine needs a fishing rod"), kSpark, {"zoom52", "Tile grid (tap to play)", 260, 60, true}}, {}},
      {"a28", "main4", "puzzle28", false, "The lamp stand: three discs", {"a1", "s1", "a2", "s2", "a3", "s3", "a4"},
       {drop("a1", 1, 31), drop("a2", 2, 32), drop("a3", 3, 33), own("a4")},
       {{"s1", "torch"}, {"s2", "line"}, {"s3", "magic"}}, {hit("The stand wants the sun, moon and star discs"), kSpark}, {}},
      // Room main5, the lamp room.
      {"a29", "main5", "puzzle29", false, "A cupboard under the stairs", {"a1", "s29", "a2"},
       {click("a1", 1), pickup("a2", 2, "oc29", 40)}, {{"s29", "slide"}}, {item("oc29", "A bolt")}, {}},
      {"a30", "main5", "puzzle30", false, "A board of sliding tiles", {"a1", "s30", "a2", "a3"},
       {click("a1", 1), own("a2"), own("a3")}, {{"s30", "slide"}},
       {{"puz1", "", 540, 190, true}, item("oc30", "A bolt")}, {{"solveUI2", "", 200, 60}}},
      {"a31", "main5", "puzzle31", true, "The lamp's frame: two bolt holes", {"a1", "a2"}, {own("a1"), own("a2")}, {},
       {hit("Bolt holes: fit a bolt in each"), slotThing("r1", "Bolt hole 1"), slotThing("r2", "Bolt hole 2")},
       {}, {}, {}, {slot("r1", "puzzle31a", "s", true), slot("r2", "puzzle31b", "s", true)}},
      {"a32", "main5", "puzzle32", true, "A drawer of tools", {}, {}, {}, {}, {{"oc32", "A spanner", 140, 70}},
       {{"oc32", "puzzle32", 41, 1}}},
      {"a33", "main5", "puzzle33", true, "A window box", {}, {}, {}, {}, {{"oc33", "A glass plate", 140, 70}},
       {{"oc33", "puzzle33", 42, 1}}},
      {"a34", "main5", "puzzle34", true, "A loose wall plate", {"a1", "s34", "a2", "s34a", "s34b", "a3"},
       {drop("a1", 1, 41), click("a2", 2, "clk"), own("a3")}, {{"s34", "hit"}, {"s34a", "key"}, {"s34b", "mbox"}},
       {hit("The bolts want a spanner"), kSpark}, {}},
      // The item windows.
      {"iner1", "", "ipuzzle1", false, "The little box", {"a1", "p", "a2", "a3"},
       {click("a1", 1), drop("a2", 2, 2), rest("a3")}, {{"p", "scroll"}},
       {hit("The keyhole: it wants a key"), kSpark}, {}},
      {"iner2", "", "ipuzzle2", false, "The wooden box", {"a1", "b", "a2"}, {click("a1", 1), own("a2")}, {{"b", "mbox"}},
       {item("oc2", "Anchor token"), item("oc2a", "Shell token"), item("oc2b", "Star token"),
        item("oc2c", "Wave token")}, {}},
      {"iner3", "", "ipuzzle3", false, "The fish", {"a1", "o", "a2"}, {click("a1", 1), own("a2")}, {{"o", "chipy"}},
       {item("oc3", "A green gem"), item("oc3a", "A yellow gem")}, {}},
      {"iner4", "", "ipuzzle4", false, "The tin", {"a1", "ss", "a2"}, {drop("a1", 1, 19), pickup("a2", 2, "oc4", 35)},
       {{"ss", "ss"}}, {hit("The lid: open it with a tool"), kSpark, item("oc4", "Bird seed")}, {}},
      {"iner8", "", "ipuzzle8", false, "The lantern case", {"a1", "r8", "a2"}, {drop("a1", 1, 26), pickup("a2", 2, "oc8", 34)},
       {{"r8", "hit"}}, {hit("The case wants a candle"), kSpark, item("oc8", "A match")}, {}},
      {"iner9", "", "ipuzzle9", false, "The stone fish", {"a1", "r9", "a2"}, {drop("a1", 1, 42), pickup("a2", 2, "oc9", 44)},
       {{"r9", "cutting"}}, {hit("The stone wants a glass plate"), kSpark, item("oc9", "A lamp bulb")}, {}},
  };
  return v;
}

}  // namespace

// The span covers the 34 panels first and then the six item windows, whose room is left blank
// because they open over any scene. It points into the static table, so callers may keep it but
// cannot change a row through it.
std::span<const View> views() { return table(); }

}  // namespace quorlin::level7
