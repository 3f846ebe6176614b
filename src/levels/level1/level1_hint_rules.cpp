// Level 1's hint decision tree: for each view (a room, or the open panel or item window) its
// rules in order, in the engine's rule language (level_engine/hint_rules.h); the first whose test
// holds gives the hint. Its settings: the hotspot glows' rooms and the dials of its three code
// locks, the dial clips `a<d>` (or `n<d>`) of the panel's animation clip.
#include "levels/level1/vgamecontainer1.h"

namespace quorlin::level1 {

// Supplies the ordered hint rules of each view and the settings that go with them. The rule text
// tests the progress counters and names a mark, while hintSettings() adds two things the text does
// not hold: the room of a hotspot frame, answered by hotspotRoom(), and the clip path of a lock's
// dials, built from locks(). The H, P and D numbers are frames of hintMarks(), so H6 leads to
// main1/mov1 and P2 to a1/mc1.knob. Renumbering a frame therefore means changing both tables, and
// for an H frame hotspotRoom() as well.
std::span<const HintRules> hintRules() {
  // Order carries the logic, because a rule is reached only when all those before it in its view
  // have failed. In a2 the item steps and the drags alternate: once the earlier tests are passed,
  // puzzle2 = 1 with ipuzzle2 = 1 stops at "ipuzzle2<2 -> I6", and only when ipuzzle2 reaches 2
  // does "puzzle2<2 -> D23/11" get its turn, a drag of kind 23 to a2/mc2. Moving that drag up
  // would ask for it too early. Likewise main1 tests puzzle3 twice, at 2 and at 6, with other work
  // in between.
  static const HintRules table[] = {
      {"zoom51",
       "always -> T14 #20067"},
      {"zoom52",
       "always -> T16 #20068"},
      {"main1",
       "puzzle40<1 -> H1; puzzle41<1 -> H2; puzzle42<1 -> H3; puzzle43<1 -> H4; puzzle4<1 -> H5; puzzle1<2 -> H6; puzzle46<1 or puzzle13a<1 [M] or puzzle29<2 [H] or puzzle30<2 [H] or puzzle31<2 [H] or puzzle33<2 [H] or puzzle34<5 [H] or puzzle36<2 [H] or puzzle60<1 [H] or puzzle59<1 [H] -> P105; ipuzzle7<3 [H] -> I45; puzzle9<2 -> P105; ipuzzle2<2 or ipuzzle2a<1 or ipuzzle2b<1 or ipuzzle2c<1 -> I6; puzzle2<5 -> H7; puzzle3<2 -> H8; puzzle5<1 [dyn] -> H10; puzzle22>=2 & puzzle6<1 -> H9; puzzle25<3 -> P105; ipuzzle6<2 -> I14; puzzle7<1 -> H11; puzzle44<1 -> D33/10 #901; puzzle8<3 -> H12; ipuzzle1<2 -> I31; puzzle3<6 -> H8; else -> P105"},
      {"main2",
       "puzzle53<1 -> H13; puzzle46<1 -> H14; puzzle47<1 -> H15; puzzle10<1 -> H17; puzzle11<3 -> H18; puzzle12<4 -> H19; puzzle1<2 -> P106; puzzle13<1 or puzzle13a<1 [M] or puzzle29<2 [H] or puzzle30<2 [H] or puzzle31<2 [H] or puzzle33<2 [H] or puzzle34<5 [H] or puzzle36<2 [H] or puzzle60<1 [H] or puzzle59<1 [H] -> H20; ipuzzle7<3 [H] -> I45; puzzle9<2 -> H16; ipuzzle2<2 or ipuzzle2a<1 or ipuzzle2b<1 or ipuzzle2c<1 -> I6; else -> P106"},
      {"main3",
       "puzzle48<1 -> H21; puzzle12<4 -> P108; puzzle14<1 -> H22; puzzle1<2 -> P107; puzzle13a<1 [M] or puzzle29<2 [H] or puzzle30<2 [H] or puzzle31<2 [H] or puzzle33<2 [H] or puzzle34<5 [H] or puzzle36<2 [H] or puzzle60<1 [H] or puzzle59<1 [H] or puzzle9<2 -> P108; puzzle2<5 or puzzle43<1 or puzzle4<1 -> P107; puzzle47<1 -> P108; puzzle5<1 [dyn] or puzzle22>=2 & puzzle6<1 -> P107; puzzle25<3 -> P109; puzzle3<6 -> P107; else -> P109"},
      {"main4",
       "puzzle15<1 -> H23; puzzle20<1 -> H27; puzzle21<1 or puzzle21a<1 -> H28; puzzle43<1 -> P110; puzzle17<1 -> H25; puzzle22<2 [stat] -> H30; puzzle6<1 [stat] -> P110; puzzle16<1 & puzzle22>=2 -> H24; puzzle22<4 [stat] -> H30; puzzle5<1 [dyn] -> P110; puzzle23<2 [dyn] -> H30; puzzle50<1 -> H31; puzzle4<1 or puzzle47<1 -> P110; puzzle55<1 or puzzle54<1 -> P111; ipuzzle3<2 -> I40; ipuzzle8<2 -> I39; ipuzzle9<2 -> I36; puzzle19<1 [H] -> H26; puzzle19a<1 -> P80; puzzle25<3 -> P111; puzzle3<6 -> P110; else -> P111"},
      {"main5",
       "puzzle55<1 -> H36; puzzle61<1 -> H37; puzzle54<1 -> H38; puzzle57<1 -> H39; puzzle27<2 -> H35; puzzle24<2 -> H32; puzzle25<3 -> H33; ipuzzle5<2 -> I13; ipuzzle6<2 -> I14; ipuzzle4<4 -> I28; ipuzzle3<2 -> I40; puzzle4<1 -> P112; ipuzzle8<2 -> I39; puzzle3<6 -> P112; puzzle56<2 -> P115; puzzle22<4 [stat] or puzzle23<2 [dyn] or puzzle47<1 or puzzle21<1 -> P112; ipuzzle9<2 -> I36; puzzle19a<1 -> P112; puzzle26<1 -> H34; else -> none"},
      {"main6",
       "puzzle58<1 -> H40; puzzle60<1 -> H41; puzzle59<1 -> H42; puzzle32<2 -> H46; puzzle33<2 -> H47; puzzle34<5 -> H48; puzzle36<2 -> H50; puzzle29<2 -> H43; puzzle31<2 -> H45; puzzle35<1 -> H49; puzzle30<2 -> H44; ipuzzle7<3 -> I45; else -> P113"},
      {"a1",
       "puzzle1<1 -> P1; puzzle1<2 -> P2; else -> B"},
      {"a2",
       "puzzle48<1 -> H21; puzzle46<1 -> H14; puzzle2<1 -> D35/11; puzzle1<2 -> H6; puzzle13<1 or puzzle13a<1 [M] -> H20; puzzle58<1 [H] -> H40; puzzle60<1 [H] -> H41; puzzle59<1 [H] -> H42; puzzle31<2 [H] -> H45; puzzle32<2 [H] -> H46; puzzle33<2 [H] -> H47; puzzle34<5 [H] -> H48; puzzle35<1 [H] -> H49; puzzle36<2 [H] -> H50; puzzle29<2 [H] -> H43; puzzle30<2 [H] -> H44; ipuzzle7<3 [H] -> I45; puzzle9<2 -> H16; ipuzzle2<2 -> I6; puzzle2<2 -> D23/11; ipuzzle2a<1 -> I6; puzzle2<3 -> D24/11; ipuzzle2b<1 -> I6; puzzle2<4 -> D25/11; ipuzzle2c<1 -> I6; puzzle2<5 -> D26/11; else -> B"},
      {"a3",
       "puzzle3<1 -> P3; puzzle41<1 -> H2; puzzle3<2 -> D32/12; puzzle1<2 -> H6; puzzle48<1 -> H21; puzzle46<1 -> H14; puzzle13<1 or puzzle13a<1 [M] -> H20; puzzle58<1 [H] -> H40; puzzle60<1 [H] -> H41; puzzle59<1 [H] -> H42; puzzle31<2 [H] -> H45; puzzle32<2 [H] -> H46; puzzle33<2 [H] -> H47; puzzle34<5 [H] -> H48; puzzle35<1 [H] -> H49; puzzle36<2 [H] -> H50; puzzle29<2 [H] -> H43; puzzle30<2 [H] -> H44; ipuzzle7<3 [H] -> I45; puzzle9<2 -> H16; ipuzzle2<2 or ipuzzle2a<1 or ipuzzle2b<1 or ipuzzle2c<1 -> I6; puzzle2<5 -> H7; puzzle10<1 -> H17; puzzle11<3 -> H18; puzzle12<4 -> H19; puzzle14<1 -> H22; puzzle50<1 -> H31; puzzle25<3 -> H33; ipuzzle6<2 -> I14; puzzle40<1 -> H1; puzzle42<1 -> H3; puzzle7<1 -> H11; puzzle44<1 -> go main1, D33/10; puzzle8<3 -> H12; ipuzzle1<2 -> I31; puzzle3<4 -> D22/12; puzzle3<5 -> D29/12; puzzle3<6 -> P4; else -> B"},
      {"a4",
       "puzzle4<1 -> P5; else -> B"},
      {"a5",
       "puzzle5<1 -> P6; else -> B"},
      {"a6",
       "puzzle6<1 -> P7; else -> B"},
      {"a7",
       "puzzle7<1 -> P8; puzzle42<1 -> H3; puzzle44<1 -> go main1, D33/10 #901; puzzle8<2 -> H12; else -> B"},
      {"a8",
       "puzzle8<1 -> P9; puzzle7<1 -> H11; puzzle8<2 -> (dials 3,4,5,2 -> P11; else -> T1 #801); puzzle8<3 -> P10; else -> B"},
      {"a9",
       "puzzle1<2 -> H6; puzzle13<1 or puzzle13a<1 [M] -> H20; puzzle58<1 [H] -> H40; puzzle60<1 [H] -> H41; puzzle59<1 [H] -> H42; puzzle32<2 [H] -> H46; puzzle31<2 [H] -> H45; puzzle33<2 [H] -> H47; puzzle34<5 [H] -> H48; puzzle35<1 [H] -> H49; puzzle36<2 [H] -> H50; puzzle29<2 [H] -> H43; puzzle30<2 [H] -> H44; ipuzzle7<3 [H] -> I45; puzzle9<1 -> D30/13 #902; puzzle9<2 -> P12; else -> B"},
      {"a10",
       "puzzle10a<1 -> P13; puzzle10e<1 -> P85; puzzle10b<1 -> P13; puzzle10e<2 -> P85; puzzle10c<1 -> P13; puzzle10e<3 -> P85; puzzle10d<1 -> P13; puzzle11<2 -> H18; else -> B"},
      {"a11",
       "puzzle11<1 -> P14; puzzle10<1 -> H17; puzzle11<2 -> (dials 3,2,6,5 -> P16; else -> T2 #802); puzzle11<3 -> P15; else -> B"},
      {"a12",
       "puzzle12<1 -> P17; puzzle10<1 -> H17; puzzle11<3 -> H18; puzzle12<2 -> D7/14 #903; puzzle12<3 -> P18; puzzle12<4 -> P19; else -> B"},
      {"a13",
       "puzzle1<2 -> H6; puzzle13<1 -> D1/15 #904; puzzle13a<1 [M] -> P70; puzzle29<2 [H] or puzzle30<2 [H] or puzzle31<2 [H] or puzzle33<2 [H] or puzzle34<5 [H] or puzzle36<2 [H] or puzzle60<1 [H] or puzzle59<1 [H] -> P20; else -> B"},
      {"a14",
       "puzzle48<1 -> H21; puzzle10<1 -> H17; puzzle11<3 -> H18; puzzle12<4 -> H19; puzzle14<1 -> D8/16 #905; else -> B"},
      {"a15",
       "puzzle15<1 -> P21; else -> B"},
      {"a16",
       "puzzle16<1 -> P22; else -> B"},
      {"a17",
       "puzzle43<1 -> H4; puzzle17<1 -> D34/17 #906; else -> B"},
      {"a19",
       "drawer closed & puzzle75<1 -> hand; puzzle75<1 -> D/51 #906; else -> B"},
      {"a20",
       "puzzle20<1 -> P23; else -> B"},
      {"a21",
       "puzzle21<1 -> P24; puzzle21a<1 -> P25; else -> B"},
      {"a22",
       "puzzle22<2 -> P26; puzzle6<1 -> H9; puzzle16<1 -> H24; puzzle22<3 -> D4/18 #907; puzzle22<4 -> P27; else -> B"},
      {"a23",
       "puzzle5<1 -> H10; puzzle23<1 -> D3/19 #908; puzzle23<2 -> P28; else -> B"},
      {"a24",
       "puzzle57<1 -> H39; puzzle27<2 -> H35; puzzle24<1 -> D15/20 #909; puzzle24<2 -> P29; else -> B"},
      {"a25",
       "puzzle25<1 -> P30; puzzle25<2 -> T3 #803; puzzle25<3 -> P31; else -> B"},
      {"a26",
       "puzzle26>=1 -> B; bag scan (kind 47 & puzzle26a<1 -> D47/21; kind 41 & puzzle26b<1 -> D41/21 #910; kind 38 & puzzle26c<1 -> D38/21 #911; kind 27 & puzzle26d<1 -> D27/21 #912; kind 11 & puzzle26e<1 -> D11/21 #913; kind 10 & puzzle26f<1 -> D10/21 #914; kind 12 & puzzle26g<1 -> D12/21 #915); puzzle57<1 -> H39; puzzle61<1 -> H37; puzzle27<2 -> H35; puzzle24<2 -> H32; ipuzzle5<2 -> I13; puzzle53<1 -> H13; ipuzzle4<4 -> I28; puzzle43<1 -> H4; puzzle17<1 -> H25; puzzle22<2 [stat] -> H30; puzzle6<1 [stat] -> H9; puzzle16<1 & puzzle22>=2 -> H24; puzzle22<4 [stat] -> H30; puzzle5<1 [dyn] -> H10; puzzle23<2 [dyn] -> H30; puzzle15<1 -> H23; puzzle20<1 -> H27; puzzle21<1 -> H28; puzzle21a<1 -> H29; puzzle47<1 -> H15; puzzle4<1 -> H5; puzzle55<1 -> H36; puzzle54<1 -> H38; ipuzzle3<2 -> I40; ipuzzle8<2 -> I39; ipuzzle9<2 -> I36; puzzle19<1 -> H26; puzzle19a<1 -> go main4, P80; puzzle25<3 -> H33; ipuzzle6<2 -> I14; puzzle40<1 -> H1; puzzle41<1 -> H2; puzzle42<1 -> H3; puzzle1<2 -> H6; puzzle46<1 -> H14; puzzle13<1 or puzzle13a<1 [M] -> H20; puzzle58<1 [H] -> H40; puzzle60<1 [H] -> H41; puzzle59<1 [H] -> H42; puzzle32<2 [H] -> H46; puzzle33<2 [H] -> H47; puzzle34<5 [H] -> H48; puzzle36<2 [H] -> H50; puzzle29<2 [H] -> H43; puzzle31<2 [H] -> H45; puzzle35<1 [H] -> H49; puzzle30<2 [H] -> H44; ipuzzle7<3 [H] -> I45; puzzle9<2 -> H16; ipuzzle2<2 or ipuzzle2a<1 or ipuzzle2b<1 or ipuzzle2c<1 -> I6; puzzle2<5 -> H7; puzzle3<2 -> H8; puzzle44<1 -> go main1, D33/10 #901; puzzle7<1 -> H11; puzzle8<3 -> H12; ipuzzle1<2 -> I31; puzzle3<6 -> H8; puzzle56<2 -> H61; else -> none"},
      {"a27",
       "puzzle57<1 -> H39; puzzle27<1 -> D42/22 #916; puzzle27<2 -> P33; else -> B"},
      {"a29",
       "puzzle58<1 -> H40; puzzle29<1 -> D43/23 #917; puzzle29<2 -> P34; else -> B"},
      {"a30",
       "puzzle35<1 -> H49; puzzle30<1 -> (dials 6,10,4,7 -> P36; else -> T4 #804); puzzle30<2 -> P35; else -> B"},
      {"a31",
       "puzzle32<2 -> H46; puzzle31<1 -> D19/24 #918; puzzle31<2 -> P37; else -> B"},
      {"a32",
       "puzzle32<1 -> P39; puzzle32<2 -> P38; else -> B"},
      {"a33",
       "puzzle33<1 -> P40; puzzle33<2 -> P41; else -> B"},
      {"a34",
       "puzzle34<1 -> P42; puzzle34<2 -> P43; puzzle34<3 -> P44; puzzle34<4 -> P45; puzzle34<5 -> P46; else -> B"},
      {"a35",
       "puzzle35<1 -> P47; puzzle30<1 -> H44; else -> B"},
      {"a36",
       "puzzle36<1 -> P48; puzzle36<2 -> P49; else -> B"},
      {"iner1",
       "puzzle41<1 -> H2; puzzle1<2 -> H6; puzzle48<1 -> H21; puzzle46<1 -> H14; puzzle13<1 or puzzle13a<1 [M] -> H20; puzzle58<1 [H] -> H40; puzzle60<1 [H] -> H41; puzzle59<1 [H] -> H42; puzzle31<2 [H] -> H45; puzzle32<2 [H] -> H46; puzzle33<2 [H] -> H47; puzzle34<5 [H] -> H48; puzzle35<1 [H] -> H49; puzzle36<2 [H] -> H50; puzzle29<2 [H] -> H43; puzzle30<2 [H] -> H44; ipuzzle7<3 [H] -> I45; puzzle9<2 -> H16; ipuzzle2<2 or ipuzzle2a<1 or ipuzzle2b<1 or ipuzzle2c<1 -> I6; puzzle2<5 -> H7; puzzle10<1 [H] -> H17; puzzle11<3 [H] -> H18; puzzle12<4 -> H19; puzzle14<1 -> H22; puzzle10<1 -> H17; puzzle11<3 -> H18; puzzle50<1 -> H31; puzzle25<3 -> H33; ipuzzle6<2 -> I14; puzzle40<1 -> H1; puzzle42<1 -> H3; puzzle7<1 -> H11; puzzle44<1 -> go main1, D33/10; puzzle8<3 -> H12; ipuzzle1<1 -> D5/25; ipuzzle1<2 -> P50; else -> P90"},
      {"iner2",
       "ipuzzle2<1 -> P51; ipuzzle2<2 -> P52; ipuzzle2a<1 -> P53; ipuzzle2b<1 -> P54; ipuzzle2c<1 -> P55; else -> P90"},
      {"iner3",
       "ipuzzle3<1 -> P56; ipuzzle3<2 -> P57; else -> P90"},
      {"iner4",
       "ipuzzle4<1 -> P58; puzzle61<1 -> H37; ipuzzle4<2 -> D48/26; puzzle53<1 -> H13; ipuzzle4<3 -> D37/26; ipuzzle4<4 -> P59; else -> P90"},
      {"iner5",
       "ipuzzle5<1 or ipuzzle5<2 -> P60; else -> P90"},
      {"iner6",
       "ipuzzle6<1 or ipuzzle6<2 -> P61; else -> P90"},
      {"iner7",
       "ipuzzle7>=1 -> (puzzle59<1 -> H42; ipuzzle7<2 -> D44/27; ipuzzle7<3 -> P62; else -> P90); bag scan (kind 17 & ipuzzle7a<1 -> D17/27 #919; kind 46 & ipuzzle7b<1 -> D46/27 #920; kind 18 & ipuzzle7c<1 -> D18/27 #921; kind 20 & ipuzzle7d<1 -> D20/27 #922; kind 16 & ipuzzle7e<1 -> D16/27 #923; kind 21 & ipuzzle7f<1 -> D21/27 #924); puzzle58<1 -> H40; puzzle32<2 -> H46; puzzle33<2 -> H47; puzzle34<5 -> H48; puzzle36<2 -> H50; puzzle31<2 -> H45; puzzle29<2 -> H43; puzzle35<1 -> H49; puzzle30<2 -> H44; else -> none"},
      {"iner8",
       "puzzle4<1 -> H5; ipuzzle8<1 -> D2/28; ipuzzle8<2 -> P63; else -> P90"},
      {"iner9",
       "puzzle48<1 -> H21; puzzle10<1 -> H17; puzzle11<3 -> H18; puzzle12<4 -> H19; puzzle14<1 -> H22; puzzle21<1 -> H28; ipuzzle9<1 -> D9/29; ipuzzle9<2 -> P64; else -> P90"},
  };
  // The table is a function-local static, built on the first call and kept until the program ends,
  // so the returned span stays valid for its caller. Making it an ordinary local would leave the
  // span pointing at destroyed rows.
  return table;
}

// Builds a fresh settings object on each call and returns it by value. The dial paths come from
// the same locks() table that holds the codes, but the rule text repeats those codes: 3,4,5,2 in
// a8, 3,2,6,5 in a11 and 6,10,4,7 in a30. A changed code must be changed in both places, or the
// hint would call for the wrong dial positions.
HintSettings Vgamecontainer1::hintSettings() const {
  HintSettings settings;
  // The lambda captures nothing, so it does not depend on this object and stays usable after the
  // call. It turns the string_view from the free function hotspotRoom() into a std::string that
  // its caller owns.
  settings.hotspotRoom = [](int hid) { return std::string(hotspotRoom(hid)); };
  // One entry is made for each lock row, so a new lock in locks() gets its dial path here with no
  // further change, provided its clips follow the naming pattern below.
  for (const Lock& lock : locks()) {
    // Drops the leading letter and keeps the whole number, however many digits it has: "a8" gives
    // "8" and "a30" gives "30". The view name must not be empty, since substr(1) throws
    // std::out_of_range on an empty view.
    const std::string k(lock.view.substr(1));
    // The number is used twice, for the panel label and for the clip inside it. View a8 with dial
    // prefix "a" gives "panell.n8.mc8.a", to which the dial's number is still to be added. The
    // prefix is stored per lock because the dial clips are not named alike in all three panels.
    // The key is the full view name, the same name the rule table uses. Two locks on one view
    // would leave only the later path.
    settings.dialClips[std::string(lock.view)] = "panell.n" + k + ".mc" + k + "." + std::string(lock.dialPrefix);
  }
  return settings;
}

// Maps a hotspot frame to its room by number range, which works because the glows are numbered
// room by room. For example, 20 is still main2, 21 is main3 and 23 is already main4. The ranges do
// not overlap, so the order of the tests has no effect on the result. They must agree with the
// room part of the 'H' rows in hintMarks(), as nothing here derives one from the other.
std::string_view hotspotRoom(int hid) {
  if (hid >= 1 && hid <= 12) return "main1";
  if (hid >= 13 && hid <= 20) return "main2";
  if (hid == 21 || hid == 22) return "main3";
  if (hid >= 23 && hid <= 31) return "main4";
  // Frame 61, the paper the puppy brought, lies outside the run of its room and needs its own
  // test. Without it the a26 rule "puzzle56<2 -> H61" would find no room for its glow.
  if ((hid >= 32 && hid <= 39) || hid == 61) return "main5";
  if (hid >= 40 && hid <= 50) return "main6";
  // Reached by zero, negative numbers, 51 to 60 and everything above 61. A new glow with such a
  // number needs a range above, otherwise it ends here without a room.
  return "";
}

}  // namespace quorlin::level1
