// Where level 4's hint marks show: the hotspot glow of frame `HID` on its room's hotspot or room
// pick-up, and the end of the hand's path of frame `dragId` on the target it drags an item to
// (the step clip of the panel, or the item window's clip), and the free pointer of frame
// `DummyNo` on what the player taps next. Our choice where a frame serves two targets: path 26
// ends on panel a24's stand, which a25's twin stand mirrors; pointer 12 on the first clue, where
// the other three lie in their panels; pointer 21 on the music box's wire, where panel a23's way
// into its puzzle lies too; pointer 90 on an item window's close button (in the workshop it
// stands for the way back to the stone room).
#include "levels/level4/level4_tables.h"

namespace quorlin::level4 {

std::span<const HintMark> hintMarks() {
  static const HintMark table[] = {
      // Hotspot glows: each hotspot mov<HID> in its room, then the room pick-ups.
      {'H', 1, "main1/mov1"}, {'H', 2, "main1/mov2"}, {'H', 3, "main1/mov3"}, {'H', 4, "main1/mov4"},
      {'H', 5, "main1/mov5"},
      {'H', 6, "main2/mov6"}, {'H', 7, "main2/mov7"}, {'H', 8, "main2/mov8"}, {'H', 9, "main2/mov9"},
      {'H', 10, "main2/mov10"}, {'H', 11, "main2/mov11"}, {'H', 12, "main2/mov12"},
      {'H', 13, "main3/mov13"}, {'H', 14, "main3/mov14"}, {'H', 15, "main3/mov15"}, {'H', 16, "main3/mov16"},
      {'H', 17, "main3/mov17"}, {'H', 18, "main3/mov18"}, {'H', 19, "main3/mov19"}, {'H', 20, "main3/mov20"},
      {'H', 21, "main4/mov21"}, {'H', 22, "main4/mov22"}, {'H', 23, "main4/mov23"}, {'H', 24, "main4/mov24"},
      {'H', 25, "main4/mov25"}, {'H', 26, "main4/mov26"}, {'H', 27, "main4/mov27"},
      {'H', 28, "main5/mov28"}, {'H', 29, "main5/mov29"}, {'H', 30, "main5/mov30"}, {'H', 31, "main5/mov31"},
      {'H', 32, "main5/mov32"},
      {'H', 33, "main6/mov33"}, {'H', 34, "main6/mov34"}, {'H', 35, "main6/mov35"}, {'H', 36, "main6/mov36"},
      {'H', 37, "main6/mov37"}, {'H', 38, "main6/mov38"}, {'H', 39, "main6/mov39"},
      {'H', 50, "main1/obj1"}, {'H', 51, "main4/obj20"}, {'H', 52, "main5/obj22"}, {'H', 53, "main5/obj23"},
      {'H', 54, "main5/obj24"}, {'H', 55, "main5/obj25"}, {'H', 56, "main6/obj35"},
      // The ends of the hand's paths: the panel's step clip or the item window's clip.
      {'D', 11, "a1/mc1"}, {'D', 12, "a2/mc2"}, {'D', 13, "a3/mc3"}, {'D', 15, "a8/mc8"}, {'D', 16, "a15/mc15"},
      {'D', 17, "a19/mc19"}, {'D', 18, "a20/mc20"}, {'D', 19, "a20/mc20"}, {'D', 22, "a22/mc22"},
      {'D', 23, "a22/mc22"}, {'D', 24, "a22/mc22"}, {'D', 25, "a23/mc23"}, {'D', 26, "a24/mc24"},
      {'D', 27, "a28/mc28"}, {'D', 28, "a30/mc30"}, {'D', 29, "a30/mc30"}, {'D', 30, "a30/mc30"},
      {'D', 31, "a30/mc30"}, {'D', 32, "a31/mc31"}, {'D', 33, "a37/mc37"}, {'D', 20, "iner3/mc"},
      {'D', 21, "iner4/mc"}, {'D', 34, "iner7/mc"}, {'D', 35, "iner7/mc"}, {'D', 36, "iner7/mc"},
      {'D', 37, "iner9/mc"},
      // The pointers: on what the player taps next in the view (its step clip, its item, its lock's
      // open button, its puzzle's way in), or in a room on the way on.
      {'P', 1, "a1/mc1.obj4"}, {'P', 2, "a2/mc2.obj6"}, {'P', 3, "a4/obj5"}, {'P', 70, "a5/mc5.lock1"},
      {'P', 4, "iner1/mc"}, {'P', 5, "iner2/mc"}, {'P', 6, "iner2/mc.obj3"}, {'P', 7, "a6/mc6"},
      {'P', 8, "a7/mc7"}, {'P', 9, "a7/mc7.obj7"}, {'P', 10, "a8/mc8"}, {'P', 11, "a8/mc8.obj8"},
      {'P', 12, "a9/mc9"}, {'P', 14, "a13/mc13"}, {'P', 26, "a13/mc13"}, {'P', 23, "a14/obj11"},
      {'P', 24, "a16/obj12"}, {'P', 25, "a17/mc17"}, {'P', 15, "a18/mc18"}, {'P', 66, "a18/mc18.leo.lock1"},
      {'P', 16, "a18/mc18.obj14"}, {'P', 17, "a18/mc18.obj15"}, {'P', 18, "a19/mc19.obj13"},
      {'P', 19, "a20/mc20.zoom51"}, {'P', 20, "iner3/mc.obj10"}, {'P', 21, "iner4/mc.obj16"},
      {'P', 27, "a21/obj17"}, {'P', 29, "main4/mc22.obj26"}, {'P', 30, "a26/mc26.obj38"}, {'P', 31, "a27/obj21"},
      {'P', 32, "a29/mc29"}, {'P', 33, "a28/mc28"}, {'P', 34, "a30/mc30"}, {'P', 35, "a31/mc31"},
      {'P', 36, "a31/mc31.obj28"}, {'P', 37, "a31/mc31.obj29"}, {'P', 38, "a32/mc32.obj27"},
      {'P', 39, "a33/obj31"}, {'P', 40, "a34/mc34"}, {'P', 41, "a34/mc34.obj30"}, {'P', 42, "a35/mc35"},
      {'P', 69, "a35/mc35.obj32"}, {'P', 43, "a36/obj33"}, {'P', 44, "a38/mc38"},
      {'P', 68, "a38/mc38.master.lock1"}, {'P', 45, "a38/mc38.obj34"}, {'P', 46, "iner5/mc"},
      {'P', 47, "iner5/mc"}, {'P', 48, "iner6/mc"}, {'P', 49, "iner7/mc"}, {'P', 50, "iner7/mc.obj36"},
      {'P', 51, "iner7/mc.obj37"}, {'P', 52, "iner8/mc"}, {'P', 53, "iner8/mc.obj39"},
      {'P', 54, "iner9/mc.obj40"}, {'P', 81, "main1/main3"}, {'P', 82, "main2/main1"}, {'P', 83, "main3/main4"},
      {'P', 84, "main4/main5"}, {'P', 85, "main5/main4"}, {'P', 86, "main6/main4"},
      {'P', 87, "main5/oc2.zoom4"}, {'P', 88, "main4/main6"}, {'P', 89, "main4/main5"},
      {'P', 90, "window/closeBtn"},
  };
  return table;
}

}  // namespace quorlin::level4
