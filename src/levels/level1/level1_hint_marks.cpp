// Where level 1's hint marks show, frame by frame: the room hotspot glow (frame = `HID`), the
// free pointer (frame = `DummyNo`) and the end of the hand's path from the bag (frame =
// `dragId`). Each frame names the thing its mark sits on, as "view/path": the room or the view
// (panel a<k>, item window iner<k>, "window" for any item window), then the thing's instance
// path inside the room's stage or the view. The package draws each mark over its thing, so that a
// player who asks for a hint sees what to tap next.
//
// Our choices where a frame stands for more than one thing: glow 30 is the spot of the cat's
// corner and of the mouse hole, which share it (one for each route); glow 31, the shut back
// door, sits on its wheel lock, which is what opens it; pointer 13 sits on the globe, whose face
// shows the sign to tap; pointer 26 on the cat's corner, whose question comes first; pointers 60
// and 61 on their window, which opens at a tap and then gives its item.
#include "levels/level1/level1_tables.h"

namespace quorlin::level1 {

std::span<const HintMark> hintMarks() {
  static const HintMark table[] = {
      // Hotspot glows.
      {'H', 1, "main1/bowl"}, {'H', 2, "main1/towel"}, {'H', 3, "main1/chair"}, {'H', 4, "main1/stick"},
      {'H', 5, "main1/mov4"}, {'H', 6, "main1/mov1"}, {'H', 7, "main1/mov2"}, {'H', 8, "main1/mov3"},
      {'H', 9, "main1/mov6"}, {'H', 10, "main1/mov5"}, {'H', 11, "main1/mov7"}, {'H', 12, "main1/mov8"},
      {'H', 13, "main2/glue"}, {'H', 14, "main2/cloth"}, {'H', 15, "main2/stick1"}, {'H', 16, "main2/mov9"},
      {'H', 17, "main2/mov10"}, {'H', 18, "main2/mov11"}, {'H', 19, "main2/mov12"}, {'H', 20, "main2/mov13"},
      {'H', 21, "main3/door"}, {'H', 22, "main3/mov14"},
      {'H', 23, "main4/mov15"}, {'H', 24, "main4/mov16"}, {'H', 25, "main4/mov17"}, {'H', 26, "main4/mov19"},
      {'H', 27, "main4/mov20"}, {'H', 28, "main4/mov21"}, {'H', 29, "main4/mov21"}, {'H', 30, "main4/mov22"},
      {'H', 31, "main4/zoom52"},
      {'H', 32, "main5/mov24"}, {'H', 33, "main5/mov25"}, {'H', 34, "main5/mov26"}, {'H', 35, "main5/mov27"},
      {'H', 36, "main5/stickk"}, {'H', 37, "main5/brush"}, {'H', 38, "main5/rope"}, {'H', 39, "main5/cd"},
      {'H', 40, "main6/knob"}, {'H', 41, "main6/key"}, {'H', 42, "main6/glue1"}, {'H', 43, "main6/mov29"},
      {'H', 44, "main6/mov30"}, {'H', 45, "main6/mov31"}, {'H', 46, "main6/mov32"}, {'H', 47, "main6/mov33"},
      {'H', 48, "main6/mov34"}, {'H', 49, "main6/mov35"}, {'H', 50, "main6/mov36"},
      {'H', 61, "main5/puppy1.paper1"},
      // Pointers in the panels.
      {'P', 1, "a1/mc1"}, {'P', 2, "a1/mc1.knob"}, {'P', 3, "a3/mc3"}, {'P', 4, "a3/mc3.obj3"},
      {'P', 5, "a4/obj4"}, {'P', 6, "a5/obj5"}, {'P', 7, "a6/obj6"}, {'P', 8, "a7/mc7"},
      {'P', 9, "a8/mc8"}, {'P', 10, "a8/mc8.obj8"}, {'P', 11, "a8/mc8.lock1"}, {'P', 12, "a9/mc9.obj9"},
      {'P', 13, "a10/mc10.puz.globe"}, {'P', 14, "a11/mc11"}, {'P', 15, "a11/mc11.obj11"},
      {'P', 16, "a11/mc11.lock1"}, {'P', 17, "a12/mc12"}, {'P', 18, "a12/mc12.zoom51"},
      {'P', 19, "a12/mc12.obj12"}, {'P', 20, "a13/mc13.tt"}, {'P', 21, "a15/obj15"}, {'P', 22, "a16/mc16"},
      {'P', 23, "a20/obj20"}, {'P', 24, "a21/obj21a"}, {'P', 25, "a21/obj21b"}, {'P', 26, "a22/mc22"},
      {'P', 27, "a22/mc22.obj22a"}, {'P', 28, "a23/mc23.obj23"}, {'P', 29, "a24/mc24.obj24"},
      {'P', 30, "a25/mc25"}, {'P', 31, "a25/mc25.obj25"}, {'P', 33, "a27/mc27.obj27"},
      {'P', 34, "a29/mc29.obj29"}, {'P', 35, "a30/mc30.obj30"}, {'P', 36, "a30/mc30.lock1"},
      {'P', 37, "a31/mc31.obj31"}, {'P', 38, "a32/mc32.obj32"}, {'P', 39, "a32/mc32"}, {'P', 40, "a33/mc33"},
      {'P', 41, "a33/mc33.obj33"}, {'P', 42, "a34/mc34"}, {'P', 43, "a34/mc34"}, {'P', 44, "a34/mc34"},
      {'P', 45, "a34/mc34"}, {'P', 46, "a34/mc34.obj34"}, {'P', 47, "a35/mc35"}, {'P', 48, "a36/mc36"},
      {'P', 49, "a36/mc36.obj36"},
      // Pointers in the item windows.
      {'P', 50, "iner1/mc.iobj1"}, {'P', 51, "iner2/mc"}, {'P', 52, "iner2/mc.iobj2"}, {'P', 53, "iner2/mc.iobj2a"},
      {'P', 54, "iner2/mc.iobj2b"}, {'P', 55, "iner2/mc.iobj2c"}, {'P', 56, "iner3/mc"}, {'P', 57, "iner3/mc.iobj3"},
      {'P', 58, "iner4/mc"}, {'P', 59, "iner4/mc.iobj4"}, {'P', 60, "iner5/mc"}, {'P', 61, "iner6/mc"},
      {'P', 62, "iner7/mc.iobj7"}, {'P', 63, "iner8/mc.iobj8"}, {'P', 64, "iner9/mc.iobj9"},
      {'P', 70, "a13/mc13.iobj7"}, {'P', 80, "main4/mc19.paper"}, {'P', 85, "a10/mc10.puz.btn"},
      {'P', 90, "window/closeBtn"},
      // Pointers at the ways out of the rooms, and at the puppy's paper.
      {'P', 105, "main1/main3"}, {'P', 106, "main2/main3"}, {'P', 107, "main3/main1"}, {'P', 108, "main3/main2"},
      {'P', 109, "main3/main4"}, {'P', 110, "main4/main3"}, {'P', 111, "main4/main5"}, {'P', 112, "main5/main4"},
      {'P', 113, "main6/main2"}, {'P', 115, "main5/puppy1.paper1"},
      // Where the hand from the bag goes.
      {'D', 10, "main1/stool"}, {'D', 11, "a2/mc2"}, {'D', 12, "a3/mc3"}, {'D', 13, "a9/mc9"},
      {'D', 14, "a12/mc12"}, {'D', 15, "a13/mc13"}, {'D', 16, "a14/mc14"}, {'D', 17, "a17/mc17"},
      {'D', 18, "a22/mc22"}, {'D', 19, "a23/mc23"}, {'D', 20, "a24/mc24"}, {'D', 21, "a26/mc26"},
      {'D', 22, "a27/mc27"}, {'D', 23, "a29/mc29"}, {'D', 24, "a31/mc31"}, {'D', 25, "iner1/mc"},
      {'D', 26, "iner4/mc"}, {'D', 27, "iner7/mc"}, {'D', 28, "iner8/mc"}, {'D', 29, "iner9/mc"},
      {'D', 51, "a19/mc19.hit"},
  };
  return table;
}

}  // namespace quorlin::level1
