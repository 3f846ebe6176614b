// Where level 3's hint marks show, frame by frame: the room hotspot glow (frame = `HID`), the
// free pointer (frame = `DummyNo`) and the end of the hand's path from the bag (frame =
// `dragId`). Each frame names the thing its mark sits on, as "view/path": the room or the view
// (panel a<k>, item window iner<k>, "window" for any item window), then the thing's instance
// path inside the room's stage or the view. The package draws each mark over its thing.
//
// Our choices: a glow sits on the hotspot of its panel, or on the thing its hint is about (a
// room's pick-up, the route question's chair); a glow number two rooms share (19 to 21: the
// kitchen's shelf, bin and lantern) has a place in each room, or it would glow on nothing in the
// second; glow 7 in the workshop, about the injured man in the hall, sits on the way back there.
// A pointer sits on what the player taps next in its panel or window (its step
// clip, its open button, its item, its puzzle), or, in a room, on the way on (pointers 12 to 14
// also serve panels a11 and a13, so they have a place in each room besides); pointers 7 and 19
// on their window's content, whose item lies inside it; pointer 1 on panel a1's close button, as
// once the cellar door is open the way on is out to the room and through that door. The hand's
// path ends on the step clip that takes the item (15 on panel a6's, 20 on the bell frame).
#include "levels/level3/level3_tables.h"

namespace quorlin::level3 {

std::span<const HintMark> hintMarks() {
  static const HintMark table[] = {
      // Hotspot glows.
      {'H', 1, "main1/mov1"}, {'H', 2, "main1/mov2"}, {'H', 3, "main1/mov3"}, {'H', 4, "main1/mov4"},
      {'H', 5, "main1/mov5"}, {'H', 18, "main1/obj4"},
      {'H', 6, "main2/mov6"}, {'H', 7, "main2/mov7"}, {'H', 8, "main2/mov8"}, {'H', 9, "main2/mov9"},
      {'H', 10, "main2/mov10"}, {'H', 11, "main2/mov11"}, {'H', 12, "main2/mov12"}, {'H', 13, "main2/mov13"},
      {'H', 21, "main2/chair"},
      {'H', 14, "main3/mov14"}, {'H', 15, "main3/mov15"}, {'H', 16, "main3/mov16"}, {'H', 17, "main3/mov17"},
      {'H', 19, "main3/obj18"}, {'H', 20, "main3/obj17"}, {'H', 7, "main3/main2"},
      {'H', 19, "main4/mov19"}, {'H', 20, "main4/mov20"}, {'H', 21, "main4/mov21"},
      {'H', 22, "main4/mov22"}, {'H', 23, "main4/mov23"}, {'H', 56, "main4/obj28"}, {'H', 24, "main5/mov24"},
      // Pointers in the panels and item windows.
      {'P', 1, "panel/but"}, {'P', 2, "a2/mc2.mc2a.obj1"}, {'P', 3, "a3/mc3.mc3a"}, {'P', 4, "a3/mc3.mc3a.obj2"},
      {'P', 45, "a3/mc3.mc3a.lock1"}, {'P', 5, "a4/mc4.mc4a.zoom51"}, {'P', 6, "a4/mc4.mc4a.obj3"},
      {'P', 8, "a6/mc6.mc6a.zoom52"}, {'P', 9, "a6/mc6.mc6a.obj6"}, {'P', 65, "a9/mc9.mc9a"}, {'P', 10, "a10/mc10.mc10a.obj9"},
      {'P', 11, "a11/mc11.mc11a"}, {'P', 46, "a11/mc11.mc11a.lock1"}, {'P', 12, "a11/mc11.mc11a.obj10"},
      {'P', 13, "a13/mc13.mc13a"}, {'P', 14, "a13/mc13.mc13a.obj11"}, {'P', 15, "a13/mc13.mc13a.obj12"},
      {'P', 20, "a15/mc15.mc15a.obj13"}, {'P', 47, "a15/mc15.mc15a.lock1"}, {'P', 21, "a16/mc16.mc16a"},
      {'P', 7, "iner1/mc"}, {'P', 16, "iner2/mc"}, {'P', 17, "iner3/mc"}, {'P', 18, "iner3/mc.obj7"},
      {'P', 19, "iner4/mc"}, {'P', 22, "iner5/mc.obj14"}, {'P', 23, "iner6/mc"}, {'P', 24, "iner6/mc.obj15"},
      {'P', 25, "iner6/mc.obj16"}, {'P', 90, "window/closeBtn"},
      // Pointers at the ways on out of the rooms.
      {'P', 12, "main4/main3"}, {'P', 13, "main4/main5"}, {'P', 14, "main5/main4"},
      {'P', 40, "main1/main2"}, {'P', 41, "main2/main3"}, {'P', 49, "main3/main2"},
      // The ends of the hand's paths.
      {'D', 11, "a1/mc1.mc1a"}, {'D', 12, "a2/mc2.mc2a"}, {'D', 13, "a4/mc4.mc4a"}, {'D', 15, "a6/mc6.mc6a"},
      {'D', 16, "a7/mc7.mc7a"}, {'D', 17, "a9/mc9.mc9a"}, {'D', 18, "a9/mc9.mc9a"}, {'D', 19, "a12/mc12.mc12a"},
      {'D', 20, "a17/mc17.mc17a"}, {'D', 14, "iner1/mc"}, {'D', 21, "iner5/mc"},
  };
  return table;
}

}  // namespace quorlin::level3
