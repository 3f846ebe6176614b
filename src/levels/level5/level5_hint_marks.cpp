// Where level 5's hint marks show, frame by frame: the room hotspot glow (frame = `HID`), the
// free pointer (frame = `DummyNo`) and the end of the hand's path from the bag (frame =
// `dragId`). Each frame names the thing its mark sits on, as "view/path": the room, the search
// screen or the view (panel a<k>, item window iner<k>, "window" for any item window), then the
// thing's instance path inside the room's stage or the view. The package draws each mark over
// its thing.
//
// Our choices: a glow sits on the hotspot of its panel, or on the thing its hint is about (a
// room's pick-up, the cat, the kitchen stool, a find of the search). A pointer sits on what the
// player taps next in its panel or window (its tap part, its item, its step clip) or, in a room,
// on the whole winch (the one pointer of all its steps: the crank, the lever and the rope each
// say what they do, and the red wheel stands in the winch's place until it is turned), the door
// handle, the opened wheel lock's way into the search or the way on; pointer 40 has a mark in the
// hall, on its door handle, and one in window iner5, on its ball. A hand's path ends on the step
// clip, window content or room thing that takes the item; path 18, which panel a6 shares with
// path 17, on the same step clip.
#include "levels/level5/level5_tables.h"

namespace quorlin::level5 {

std::span<const tables::HintMark> hintMarks() {
  static const tables::HintMark table[] = {
      // Hotspot glows.
      {'H', 1, "main1/mov1"}, {'H', 2, "main1/mov2"}, {'H', 40, "main1/rope"},
      {'H', 3, "main2/mov3"}, {'H', 4, "main2/mov4"}, {'H', 5, "main2/mov5"}, {'H', 6, "main2/mov6"},
      {'H', 41, "main2/shoot"}, {'H', 48, "main2/cat"},
      {'H', 7, "main3/mov7"}, {'H', 8, "main3/mov8"}, {'H', 9, "main3/mov9"}, {'H', 10, "main3/mov10"},
      {'H', 11, "main3/mov11"}, {'H', 36, "main3/box"}, {'H', 37, "main3/class1"}, {'H', 38, "main3/pan1"},
      {'H', 39, "main3/clue"}, {'H', 55, "main3/stool2"},
      {'H', 12, "main4/mov12"}, {'H', 13, "main4/mov13"}, {'H', 14, "main4/mov14"}, {'H', 15, "main4/mov15"},
      {'H', 16, "main4/mov16"}, {'H', 42, "main4/box"}, {'H', 43, "main4/r2"}, {'H', 44, "main4/bag1"},
      {'H', 45, "main4/wood"}, {'H', 46, "main4/s1"},
      {'H', 61, "zoom5/zm5.glove"}, {'H', 63, "zoom5/zm5.cloth"}, {'H', 64, "zoom5/zm5.gloves2"}, {'H', 65, "zoom5/zm5.bowl"},
      {'H', 66, "zoom5/zm5.needle"},
      // Pointers in the rooms and the search.
      {'P', 1, "main1/mc2"}, {'P', 2, "main1/mc2.fan"}, {'P', 40, "main1/door.t1"}, {'P', 91, "main1/main2"},
      {'P', 80, "main2/main3"}, {'P', 81, "main2/main3"}, {'P', 82, "main3/main2"}, {'P', 86, "main3/main4"}, {'P', 87, "main4/main3"},
      {'P', 70, "main4/mc13.zoom5"},
      {'P', 69, "zoom5/zm5.cupboard.candle"},
      // Pointers in the panels and item windows.
      {'P', 5, "a1/mc1.mc1a.hammer"}, {'P', 6, "a4/mc4.mc4a.t1"}, {'P', 7, "a4/mc4.mc4a.key"},
      {'P', 8, "a6/mc6.mc6a.scale1"}, {'P', 9, "a7/mc7.mc7a.t1"}, {'P', 10, "a7/mc7.mc7a.bot"},
      {'P', 11, "a8/mc8.mc8a.t1"}, {'P', 12, "a8/mc8.mc8a.spoon"}, {'P', 13, "a8/mc8.mc8a.b3"},
      {'P', 14, "a8/mc8.mc8a.b4"}, {'P', 15, "a9/mc9.mc9a.t1"}, {'P', 16, "a9/mc9.mc9a.redfan"},
      {'P', 17, "a10/mc10.mc10a.fire"}, {'P', 18, "a10/mc10.mc10a.gum"}, {'P', 19, "a11/mc11.mc11a"},
      {'P', 20, "a13/mc13.mc13a"}, {'P', 22, "a14/mc14.mc14a"}, {'P', 23, "a14/mc14.mc14a.bird"},
      {'P', 24, "a15/mc15.mc15a.paint"}, {'P', 25, "a15/mc15.mc15a.rambam"}, {'P', 26, "a15/mc15.mc15a.brush"},
      {'P', 89, "a16/mc16.mc16a.hit"},
      {'P', 35, "iner1/mc.bluefan"}, {'P', 40, "iner5/mc.panball"}, {'P', 36, "iner2/mc"}, {'P', 38, "iner4/mc.b1"}, {'P', 39, "iner4/mc.b2"},
      {'P', 41, "iner6/mc.t1"}, {'P', 42, "iner6/mc.r1"}, {'P', 43, "iner7/mc.t1"}, {'P', 44, "iner7/mc.screw"},
      {'P', 45, "iner8/mc"}, {'P', 46, "iner8/mc.key"}, {'P', 47, "iner9/mc.bird1"}, {'P', 48, "iner10/mc.rock"},
      {'P', 90, "window/closeBtn"},
      // The ends of the hand's paths.
      {'D', 12, "main2/cat"}, {'D', 13, "main4/lamp"}, {'D', 14, "a1/mc1.mc1a"}, {'D', 15, "a2/mc2.mc2a"},
      {'D', 16, "a3/mc3.mc3a"}, {'D', 17, "a6/mc6.mc6a"}, {'D', 18, "a6/mc6.mc6a"}, {'D', 19, "a9/mc9.mc9a"},
      {'D', 20, "a10/mc10.mc10a"}, {'D', 21, "a15/mc15.mc15a"}, {'D', 51, "a16/mc16.mc16a"}, {'D', 22, "iner1/mc"},
      {'D', 23, "iner4/mc"}, {'D', 24, "iner5/mc"}, {'D', 25, "iner9/mc"}, {'D', 26, "iner10/mc"},
      {'D', 44, "iner10/mc"},
  };
  return table;
}

}  // namespace quorlin::level5
