// Where level 6's hint marks show, frame by frame: the room hotspot glow (frame = `HID`), the
// free pointer (frame = `DummyNo`) and the end of the hand's path from the bag (frame =
// `dragId`), each on the thing it names as "view/path" (the room or the view, then the thing's
// instance path inside the room's stage or the view; "window" for any item window, "panel" for
// any panel's frame).
//
// Our choices: a glow sits on the hotspot of its panel, or on the room object its hint is about
// (the stick for its two items, the ice, the house); a pointer sits on what the player taps next
// in its panel or window, on the close button when nothing is left there, and in a room on the
// way on. Pointers 12 to 14 serve panels a8 and a9 and the rooms main4 and main5 alike, so each
// has a place in its panel and one in its room: in main4, 12 points up to the workshop (panel
// a11 waits there) and 13 up the tower (the key lid); in main5, 14 points down to the cellar,
// where everything it is given for waits. The hand's path ends on the thing that takes
// the item; frame 17 serves panels a5 and a7, and frame 28 windows iner6 and iner7, whose step
// clips lie on the same spot.
#include "levels/level6/level6_tables.h"

namespace quorlin::level6 {

std::span<const HintMark> hintMarks() {
  static const HintMark table[] = {
      // Hotspot glows.
      {'H', 1, "main1/mov1"}, {'H', 2, "main1/mov2"}, {'H', 3, "main1/mov3"}, {'H', 4, "main1/mov4"},
      {'H', 5, "main1/mov5"}, {'H', 6, "main1/mov6"}, {'H', 7, "main1/mov7"}, {'H', 15, "main1/stick"},
      {'H', 8, "main2/mov8"}, {'H', 9, "main2/mov9"}, {'H', 14, "main2/ice"}, {'H', 16, "main2/ice"},
      {'H', 17, "main2/home"}, {'H', 10, "main3/mov10"}, {'H', 11, "main3/mov11"}, {'H', 12, "main3/mov12"},
      {'H', 19, "main4/mov19"}, {'H', 20, "main4/mov20"}, {'H', 21, "main4/mov21"}, {'H', 22, "main4/mov22"},
      {'H', 23, "main4/mov23"}, {'H', 56, "main4/obj28"}, {'H', 24, "main5/mov24"},
      // Pointers in the panels and item windows.
      {'P', 1, "a1/obj1"}, {'P', 2, "a2/mc2.mc2a.zoom51"}, {'P', 3, "a2/mc2.mc2a"}, {'P', 4, "a2/mc2.mc2a.obj2"},
      {'P', 5, "a3/mc3.mc3a.obj3"}, {'P', 6, "a3/mc3.mc3a.obj4"}, {'P', 7, "panel/but"}, {'P', 36, "a5/mc5.mc5a"},
      {'P', 8, "a5/mc5.mc5a.obj5"}, {'P', 9, "a6/mc6.mc6a.obj14"}, {'P', 10, "a7/mc7.mc7a.obj9"},
      {'P', 11, "a8/mc8.mc8a"}, {'P', 12, "a8/mc8.mc8a.obj7"}, {'P', 13, "a9/mc9.mc9a.zoom52"},
      {'P', 14, "a9/mc9.mc9a.obj8"}, {'P', 15, "a10/mc10.mc10a"}, {'P', 16, "a10/mc10.mc10a.obj10"},
      {'P', 17, "a11/mc11.mc11a.obj11"}, {'P', 18, "a12/mc12.mc12a"}, {'P', 19, "a12/mc12.mc12a.obj17"},
      {'P', 20, "a12/mc12.mc12a.obj16"}, {'P', 21, "a12/mc12.mc12a.obj23"}, {'P', 22, "iner1/mc.obj15"},
      {'P', 30, "iner2/mc"}, {'P', 23, "iner2/mc.obj18"}, {'P', 24, "iner3/mc"}, {'P', 25, "iner3/mc.obj6"},
      {'P', 26, "iner4/mc.obj19"}, {'P', 27, "iner5/mc.obj20"}, {'P', 28, "iner6/mc.obj24"},
      {'P', 29, "iner7/mc.obj25"}, {'P', 90, "window/closeBtn"},
      // Pointers at the ways on out of the rooms.
      {'P', 12, "main4/main3"}, {'P', 13, "main4/main5"}, {'P', 14, "main5/main4"},
      {'P', 31, "main1/main2"}, {'P', 32, "main2/main1"}, {'P', 33, "main2/main3"}, {'P', 34, "main3/main2"},
      // The ends of the hand's paths.
      {'D', 16, "main1/stick"}, {'D', 19, "main1/gun"}, {'D', 13, "a3/mc3.mc3a"}, {'D', 26, "a4/mc4.mc4a"},
      {'D', 17, "a5/mc5.mc5a"}, {'D', 34, "a6/mc6.mc6a"}, {'D', 14, "a6/mc6.mc6a"}, {'D', 24, "a11/mc11.mc11a"},
      {'D', 25, "a12/mc12.mc12a"}, {'D', 29, "main2/ice"}, {'D', 22, "main2/girl"}, {'D', 21, "main3/stuck"},
      {'D', 15, "main5/mc25"}, {'D', 20, "iner1/mc"}, {'D', 18, "iner2/mc"}, {'D', 23, "iner4/mc"},
      {'D', 30, "iner5/mc"}, {'D', 28, "iner6/mc"},
  };
  return table;
}

}  // namespace quorlin::level6
