// Where level 7's hint marks show, frame by frame: the room hotspot glow (frame = `HID`), the
// free pointer (frame = `DummyNo`) and the end of the hand's path from the bag (frame =
// `dragId`). Each frame names the thing its mark sits on, as "view/path": the room or the view
// (panel a<k>, item window iner<k>, "window" for any item window), then the thing's instance
// path inside the room's stage or the view. The package draws each mark over its thing.
//
// Our choices: a glow sits on the hotspot of its panel, or on the thing its hint is about (a
// room's pick-up, main4's door, main5's wall); glows 50 and 51 (an item waiting in panels a1 and
// a2) on those panels' hotspots. A pointer sits on what the player taps next in its panel or
// window (its step clip, its item, its puzzle's entrance); pointer 45 on the token chest, whose
// four items come out one after another at its middle; pointer 60, which windows iner1 and iner2
// share, on the first one's content, which every window draws in the same place; in a room, on the way to the room the hint is about (or on main4's girl, the one to tap). A hand's path ends on the step
// clip or slot that takes the item; paths 10 and 27, which two panels share, on the first
// panel's step clip, which every panel draws in the same place.
#include "levels/level7/level7_tables.h"

namespace quorlin::level7 {

std::span<const tables::HintMark> hintMarks() {
  static const tables::HintMark table[] = {
      // Hotspot glows.
      {'H', 1, "main1/mov1"}, {'H', 2, "main1/mov2"}, {'H', 3, "main1/mov3"}, {'H', 4, "main1/mov4"},
      {'H', 5, "main1/mov5"}, {'H', 6, "main1/mov6"}, {'H', 7, "main1/mov7"}, {'H', 8, "main1/mov8"},
      {'H', 40, "main1/box"}, {'H', 41, "main1/fish"}, {'H', 50, "main1/mov1"}, {'H', 51, "main1/mov2"},
      {'H', 9, "main2/mov9"}, {'H', 10, "main2/mov10"}, {'H', 12, "main2/mov12"}, {'H', 13, "main2/mov13"},
      {'H', 14, "main2/mov14"}, {'H', 15, "main2/mov15"}, {'H', 16, "main2/mov16"}, {'H', 17, "main2/mov17"},
      {'H', 42, "main2/gem"},
      {'H', 18, "main3/mov18"}, {'H', 19, "main3/mov19"}, {'H', 21, "main3/mov21"}, {'H', 22, "main3/mov22"},
      {'H', 23, "main3/mov23"}, {'H', 24, "main3/mov24"},
      {'H', 25, "main4/mov25"}, {'H', 26, "main4/mov26"}, {'H', 27, "main4/mov27"}, {'H', 28, "main4/mov28"},
      {'H', 44, "main4/rod"}, {'H', 45, "main4/door"},
      {'H', 29, "main5/mov29"}, {'H', 30, "main5/mov30"}, {'H', 31, "main5/mov31"}, {'H', 32, "main5/mov32"},
      {'H', 33, "main5/mov33"}, {'H', 34, "main5/mov34"}, {'H', 46, "main5/wall"},
      // Pointers in the panels and item windows.
      {'P', 1, "a1/mc1.oc1"}, {'P', 2, "a2/mc2.oc2"}, {'P', 3, "a3/mc3"}, {'P', 4, "a3/mc3.oc3"},
      {'P', 5, "a5/mc5"}, {'P', 6, "a5/mc5.oc5"}, {'P', 7, "a6/oc6"}, {'P', 8, "a7/mc7"}, {'P', 9, "a8/mc8"},
      {'P', 45, "a8/mc8.hit"}, {'P', 10, "a9/oc9a"}, {'P', 14, "a10/oc10c"}, {'P', 15, "a11/mc11"},
      {'P', 16, "a12/mc12.oc12"}, {'P', 17, "a13/mc13.oc13"}, {'P', 18, "a14/mc14"}, {'P', 19, "a14/mc14.zoom51"},
      {'P', 20, "a14/mc14.oc14"}, {'P', 21, "a17/mc17.oc17"}, {'P', 22, "a17/mc17.oc17a"}, {'P', 23, "a18/mc18"},
      {'P', 24, "a18/mc18.oc18"}, {'P', 25, "a18/mc18.oc18a"}, {'P', 26, "a19/mc19"}, {'P', 27, "a19/mc19.oc19"},
      {'P', 28, "a19/mc19.oc19a"}, {'P', 29, "a20/chart"}, {'P', 30, "a21/oc21"}, {'P', 31, "a22/mc22"},
      {'P', 32, "a22/mc22.zoom53"}, {'P', 46, "a22/mc22.oc22"}, {'P', 33, "a23/mc23"}, {'P', 34, "a23/mc23.oc23"},
      {'P', 35, "a24/oc24"}, {'P', 36, "a27/mc27"}, {'P', 37, "a27/mc27.zoom52"}, {'P', 38, "a27/mc27.hit"},
      {'P', 39, "a29/mc29"}, {'P', 40, "a29/mc29.oc29"}, {'P', 41, "a30/mc30"}, {'P', 42, "a30/mc30.oc30"},
      {'P', 43, "a32/oc32"}, {'P', 44, "a33/oc33"}, {'P', 80, "a34/mc34"},
      {'P', 60, "iner1/mc"}, {'P', 61, "iner2/mc.oc2"}, {'P', 62, "iner3/mc"}, {'P', 63, "iner3/mc.oc3a"},
      {'P', 64, "iner3/mc.oc3"}, {'P', 65, "iner4/mc.oc4"}, {'P', 69, "iner8/mc.oc8"}, {'P', 70, "iner9/mc.oc9"},
      {'P', 90, "window/closeBtn"},
      // Pointers at the ways on out of the rooms.
      {'P', 101, "main2/main1"}, {'P', 102, "main3/main1"}, {'P', 103, "main5/main4"}, {'P', 104, "main4/main2"},
      {'P', 105, "main2/main4"}, {'P', 106, "main4/girl"},
      // The ends of the hand's paths.
      {'D', 10, "a1/mc1"}, {'D', 11, "a4/mc4.t1"}, {'D', 12, "a4/mc4.t2"}, {'D', 13, "a4/mc4.t3"},
      {'D', 14, "a4/mc4.t4"}, {'D', 15, "a8/mc8"}, {'D', 16, "a13/mc13"}, {'D', 17, "a15/mc15"},
      {'D', 18, "a16/mc16"}, {'D', 19, "a17/mc17.t1"}, {'D', 20, "a22/mc22"}, {'D', 21, "a23/mc23.s1"},
      {'D', 22, "a23/mc23.s2"}, {'D', 23, "a23/mc23.s3"}, {'D', 24, "a23/mc23.s4"}, {'D', 25, "a23/mc23"},
      {'D', 26, "a25/mc25"}, {'D', 27, "a26/mc26"}, {'D', 28, "a28/mc28"}, {'D', 29, "a31/mc31.r1"},
      {'D', 30, "a31/mc31.r2"}, {'D', 31, "a34/mc34"}, {'D', 32, "iner1/mc"}, {'D', 33, "iner4/mc"},
      {'D', 34, "iner8/mc"}, {'D', 35, "iner9/mc"},
  };
  return table;
}

}  // namespace quorlin::level7
