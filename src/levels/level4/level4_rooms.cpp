// Level 4's six rooms: what each shows (hotspots, exits, pick-ups and room clips, drawn in that
// order). The exits the game leaves to us join the rooms as a hall (main1) with the study (main2)
// and the cellar (main3), the cellar with the stone room (main4), and the stone room with the
// workshop (main5) and the library (main6). The room pictures show the state of the panel of the
// same number (what lies in them shows only once the panel is open); their stages are the ones
// the room refresh sends them to, and those of two frames have no labels.
#include <deque>

#include "levels/level4/level4_tables.h"

namespace quorlin::level4 {

namespace {

using tables::RoomThing;

// Hotspot mov<k> of every panel k from..to, captioned as its panel.
std::vector<RoomThing> hotspots(int from, int to) {
  std::vector<RoomThing> out;
  static std::deque<std::string> names;  // stays put as it grows, so the views into it hold
  for (int k = from; k <= to; ++k) {
    names.push_back("mov" + std::to_string(k));
    const View* v = nullptr;
    for (const View& view : views())
      if (view.label == "a" + std::to_string(k)) v = &view;
    out.push_back({names.back(), v ? v->caption : ""});
  }
  return out;
}

std::vector<RoomThing> with(std::vector<RoomThing> a, std::vector<RoomThing> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

RoomThing exitTo(std::string_view room, std::string_view caption) { return {room, caption}; }
RoomThing item(std::string_view obj, std::string_view caption) { return {obj, caption}; }
RoomThing roomClip(std::string_view name, std::string_view caption, std::vector<std::string_view> labels = {"a1", "a2"},
                   std::vector<Thing> children = {}) {
  return {name, caption, std::move(labels), std::move(children), false};
}
// A room picture of a panel's state, and the item it holds (named by the art).
using tables::picture;
Thing holds(std::string_view obj) { return {obj, "", 140, 34}; }

}  // namespace

std::span<const Room> rooms() {
  static const std::vector<Room> r = {
      {"main1", 1, "The hall", 1, 5,
       with(hotspots(1, 5),
            {exitTo("main2", "To the study"), exitTo("main3", "To the cellar"), item("obj1", "A sealed box"),
             item("obj3", "A cabinet key"), picture("mc1", "The cabinet", {"a1", "a2"}, {holds("obj4")}),
             picture("mc2", "The chest", {"a1", "a2"}, {holds("obj6")}), picture("mc3", "The wall mechanism", {"a1", "a2"}),
             picture("mc4", "The shelf"), roomClip("mc5", "The hall door"),
             roomClip("cutscene1", "A glowing pendant", {"a1", "q1", "a2", "a3", "a4", "a5"}), tables::bagClip()}),
       {}},
      {"main2", 2, "The study", 6, 12,
       with(hotspots(6, 12),
            {exitTo("main1", "To the hall"), picture("mc7", "The lamp board", {"a1", "a2", "a4"}, {holds("obj7")}),
             picture("mc8", "The picture tiles", {"a1", "a2", "a4"}, {holds("obj8")}), tables::bagClip()}),
       {}},
      {"main3", 3, "The cellar", 13, 20,
       with(hotspots(13, 20),
            {exitTo("main1", "To the hall"), exitTo("main4", "To the stone room"), roomClip("mc15", "A dark corner"),
             picture("obj12", "A hook in the pot"), picture("mc17", "The lever"), picture("mc18", "The safe", {"a1", "a3"}),
             picture("mc19", "The well", {"a1", "a2"}, {holds("obj13")}),
             picture("mc20", "The power box", {"a1", "a2", "a3", "a4"}),
             roomClip("cutscene2", "The Keeper's chair", {"a1", "a2", "q1", "a3", "q2", "w1", "a4"}), tables::bagClip()}),
       {}},
      {"main4", 4, "The stone room", 21, 27,
       with(hotspots(21, 27),
            {exitTo("main3", "To the cellar"), exitTo("main5", "To the workshop"), exitTo("main6", "To the library"),
             item("obj20", "A magnet"), picture("obj17", "A gift box on the shelf"), picture("obj21", "A handle in the basket"),
             picture("x1", "The gate's left half"), picture("x2", "The gate's right half"),
             roomClip("mc22", "A heavy door", {"a1", "a2"}, {{"obj26", "A door piece", 110, 70, true}}),
             roomClip("mc24", "A left stone", {"a1", "a2", "a3"}), roomClip("mc25", "A right stone", {"a1", "a2", "a3"}),
             roomClip("oc1", "The altar cover"), {"mc26", "A humming coil"}, tables::bagClip()}),
       {{"obj20", "puzzle20a", 20, 1}}},
      {"main5", 5, "The workshop", 28, 32,
       with(hotspots(28, 32),
            {exitTo("main4", "To the stone room"), picture("mc28", "The machine", {"a1", "a2", "a3"}),
             picture("mc29", "The hatch", {"a1", "a2"}), picture("mc32", "The prize case", {"a1", "a2"}, {holds("obj27")}),
             item("obj22", "Part 1"), item("obj23", "Part 2"),
             item("obj24", "Part 3"), item("obj25", "Part 4"), roomClip("mc30", "A number lock", {"a1", "q1", "q2", "a2"}),
             roomClip("oc2", "The Guard's table", {"a1", "a2"}, {{"zoom4", "Play pairs with the Guard", 150, 60}}), tables::bagClip()}),
       {{"obj22", "puzzle44a", 22, 1}, {"obj23", "puzzle44b", 23, 2}, {"obj24", "puzzle44c", 24, 3},
        {"obj25", "puzzle44d", 25, 4}}},
      {"main6", 6, "The library", 33, 39,
       with(hotspots(33, 39),
            {exitTo("main4", "To the stone room"), item("obj35", "A token board"), picture("obj31", "A book on the shelf"),
             picture("mc34", "The cupboard", {"a1", "a2"}), picture("mc35", "The two-dial box", {"a1", "a3"}, {holds("obj32")}),
             picture("obj33", "A token in the vase"), picture("mc37", "The fireplace", {"a1", "a2"}),
             picture("mc38", "The safe", {"a1", "a3"})}),
       {{"obj35", "puzzle35a", 35, 1}}},
  };
  return r;
}

}  // namespace quorlin::level4
