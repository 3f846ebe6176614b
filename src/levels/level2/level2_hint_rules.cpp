// Level 2's hint decision tree: for each view (a room, a search or puzzle screen, or the open panel
// or item window) its rules in order, in the engine's rule language (level_engine/hint_rules.h);
// the first whose test holds gives the hint. Rooms main1 and panels a2 and a3 carry one list per
// mode. Hotspot glows 1 to 3 lie in main1, 4 to 8 in main2, 9 to 12 in main3, 13 to 18 and 51 to 53
// in main4, 41 to 45 in the search zoom3 and 47 to 50 in the search zoom5.
#include "levels/level2/level2_tables.h"

namespace quorlin::level2 {

// Holds the hint rules as text, one string for each view, and maps hotspot numbers to the room or
// search they lie in. A rule pairs a test on progress counters with a hint, and semicolons part
// the rules. The two functions meet in the H hints, whose numbers are the ones hotspotRoom takes.
// Order carries the meaning: moving a rule within its string changes which hint a player gets,
// even if its test stays the same. A view may therefore name tasks of other views, ahead of or
// behind its own, to lead the player there.
std::span<const HintRules> hintRules() {
  // Tests on one counter have to rise: in iner1, ipuzzle1 at 0 gives P28 and at 1 gives P29, but
  // with the <2 test first P28 would never be reached. In a4, puzzle4 and puzzle5 at 1 with
  // puzzle6 at 0 fail the first two tests and give H6. An always rule catches what is left, so a
  // rule placed after it in the same list would be dead. The rows zoom3 and zoom5 have no such
  // end: once their counters are all at 1, no rule in them holds.
  static const HintRules table[] = {
      {"zoom51", "always -> T14 #20067"},
      {"zoom52", "always -> T14 #20068"},
      {"zoom53", "always -> T16 #20069"},
      {"zoom3", "puzzle61<1 -> H41; puzzle62<1 -> H42; puzzle63<1 -> H43; puzzle64<1 -> H44; puzzle65<1 -> H45"},
      {"zoom5", "puzzle52<1 -> H47; puzzle53<1 -> H48; puzzle54<1 -> H49; puzzle55<1 -> H50"},
      {"main1",
       "[M] -> (puzzle1<1 -> H1; ipuzzle1<2 or ipuzzle1a<1 -> I1; puzzle2<3 -> H2; panel4<1 -> H3; HidPuzvar<2 -> H2; "
       "puzzle3<3 -> H3; puzzle9<1 -> P1; ipuzzle2<2 -> I2; puzzle1a<1 -> D8/11 #1099; puzzle1<4 -> H1; panel3<1 -> H2; "
       "puzzle10<1 -> P1; puzzle12<1 or puzzle11<1 -> P1; ipuzzle3<4 or ipuzzle3a<1 -> I7; always -> P1); "
       "[H] -> (puzzle1<1 -> H1; ipuzzle1<2 or ipuzzle1a<1 -> I1; puzzle9<1 -> P1; ipuzzle2<2 -> I2; "
       "puzzle1a<1 -> D8/11 #1099; puzzle1<4 -> H1; panel3<1 -> H2; puzzle10<1 -> P1; puzzle2<3 -> H2; panel4<1 -> H3; "
       "HidPuzvar<2 -> H2; puzzle3<3 -> H3; puzzle12<1 or puzzle11<1 -> P1; ipuzzle3<4 or ipuzzle3a<1 -> I7; "
       "always -> P1)"},
      {"main2",
       "puzzle4<1 -> H4; puzzle5<1 -> H5; puzzle6<1 -> H6; puzzle7<1 -> H7; puzzle8<2 -> H8; puzzle9<1 -> P3; "
       "puzzle1<1 -> P3; ipuzzle1<2 or ipuzzle1a<1 -> I1; ipuzzle2<2 -> I2; puzzle1a<1 -> P3; "
       "puzzle12<1 or puzzle10<1 or puzzle11<1 -> P3; puzzle2<3 or HidPuzvar<2 or puzzle3<3 -> P3; "
       "ipuzzle3<4 or ipuzzle3a<1 -> I7; always -> P3"},
      {"main3",
       "puzzle9<1 -> H9; puzzle1<1 -> P5; ipuzzle1<2 or ipuzzle1a<1 -> I1; ipuzzle2<2 -> I2; puzzle1a<1 -> P5; "
       "puzzle29a<1 -> D25/30; puzzle10<1 -> H10; puzzle12<1 -> H12; puzzle11<1 -> H11; "
       "HidPuzvar<2 or puzzle3<3 -> P5; ipuzzle3<4 -> I7; ipuzzle3a<1 -> I7; puzzle29a<2 -> D10/30 #1055; always -> P5"},
      {"main4",
       "puzzle1c<1 -> H51; puzzle1d<1 -> H52; puzzle1e<1 -> H53; puzzle13<2 -> H13; puzzle14<1 -> H14; "
       "HidPuzvar1<2 -> H18; ipuzzle4<4 -> I13; ipuzzle3a<1 -> I7; puzzle15<3 -> H15; ipuzzle5<3 -> I19; "
       "puzzle17<2 -> H17; ipuzzle6<3 -> I23; puzzle16<3 -> H16; puzzle15<5 -> H15; always -> P13"},
      {"main5", "always -> P14"},
      {"a1",
       "puzzle1<1 -> P11; ipuzzle1<2 & ipuzzle1a<1 -> I1; puzzle4<1 -> H4; puzzle5<1 -> H5; puzzle6<1 -> H6; "
       "puzzle7<1 -> H7; puzzle8<2 -> H8; puzzle9<1 -> H9; ipuzzle2<2 -> I2; puzzle1a<1 -> go main1, D8/11 #1099; "
       "puzzle1<4 -> P71; always -> B"},
      {"a2",
       "[M] -> (puzzle2<1 -> P2; puzzle1<1 -> H1; ipuzzle1a<1 -> I1; puzzle2<3 -> D3/12 #1022; panel4<1 -> H3; "
       "HidPuzvar<2 -> P4; always -> B); "
       "[H] -> (puzzle1<1 -> H1; ipuzzle1<2 -> I1; puzzle4<1 -> H4; puzzle5<1 -> H5; puzzle6<1 -> H6; puzzle7<1 -> H7; "
       "puzzle8<2 -> H8; puzzle9<1 -> H9; ipuzzle2<2 -> I2; puzzle1a<1 -> go main1, D8/11 #1099; puzzle1<4 -> H1; "
       "puzzle29a<1 -> go main3, D25/30; puzzle10<1 -> H10; puzzle2<1 -> P2; puzzle2<2 -> D5/12; ipuzzle1a<1 -> I1; "
       "puzzle2<3 -> D3/12 #1022; panel4<1 -> H3; HidPuzvar<2 -> P4; always -> B)"},
      {"a3",
       "[M] -> (puzzle1<1 -> H1; ipuzzle1a<1 -> I1; HidPuzvar<2 -> H2; puzzle3<1 -> D26/31 #1022; always -> B); "
       "[H] -> (puzzle1<1 -> H1; ipuzzle1<2 or ipuzzle1a<1 -> I1; puzzle4<1 -> H4; puzzle5<1 -> H5; puzzle6<1 -> H6; "
       "puzzle7<1 -> H7; puzzle8<2 -> H8; puzzle9<1 -> H9; ipuzzle2<2 -> I2; puzzle1a<1 -> go main1, D8/11 #1099; "
       "puzzle29a<1 -> go main3, D25/30; puzzle10<1 -> H10; puzzle1<4 -> H1; HidPuzvar<2 -> H2; puzzle3<1 -> D26/31; "
       "always -> B)"},
      {"a4", "puzzle4<1 -> P6; puzzle5<1 -> H5; puzzle6<1 -> H6; puzzle7<1 -> H7; always -> H8"},
      {"a5", "puzzle5<1 -> P7; puzzle4<1 -> H4; puzzle6<1 -> H6; puzzle7<1 -> H7; always -> H8"},
      {"a6", "puzzle6<1 -> P8; puzzle4<1 -> H4; puzzle5<1 -> H5; puzzle7<1 -> H7; always -> H8"},
      {"a7", "puzzle7<1 -> P9; puzzle5<1 -> H5; puzzle6<1 -> H6; puzzle4<1 -> H4; always -> H8"},
      {"a8",
       "puzzle8<1 -> P13; puzzle5<1 -> H5; puzzle6<1 -> H6; puzzle7<1 -> H7; puzzle4<1 -> H4; "
       "puzzle8<2 & dials 2,3,4,5,6 -> P89; puzzle8<2 -> T1 #801; always -> B"},
      {"iner1", "ipuzzle1<1 -> P28; ipuzzle1<2 -> P29; ipuzzle1a<1 -> P37; always -> P90"},
      {"a9", "puzzle9<1 -> P15; always -> B"},
      {"a10",
       "puzzle1<1 -> H1; ipuzzle1<2 or ipuzzle1a<1 -> I1; puzzle9<1 -> H9; ipuzzle2<2 -> I2; "
       "puzzle1a<1 -> go main1, D8/11 #1099; puzzle29a<1 -> go main3, D25/30; puzzle10<1 -> P18; puzzle1<4 -> H1; "
       "always -> B"},
      {"a11", "puzzle11<1 -> P19; always -> B"},
      {"a12",
       "puzzle1<1 -> H1; ipuzzle1<2 & ipuzzle1a<1 -> I1; puzzle9<1 -> H9; ipuzzle2<2 -> I2; "
       "puzzle1a<1 -> go main1, D8/11 #1099; puzzle29a<1 -> go main3, D25/30; puzzle12<1 -> P20; puzzle1<4 -> H1; "
       "always -> B"},
      {"iner2",
       "puzzle4<1 -> H4; puzzle5<1 -> H5; puzzle6<1 -> H6; puzzle7<1 -> H7; puzzle8<2 -> H8; puzzle9<1 -> H9; "
       "ipuzzle2<1 -> D4/19; ipuzzle2<2 -> P12; always -> P90"},
      {"a13", "puzzle13<1 -> P21; puzzle1d<1 -> H52; puzzle13<2 -> D14/22; always -> B"},
      {"a14", "puzzle14<1 -> P23; always -> B"},
      {"a15",
       "puzzle1d<1 -> H52; puzzle13<2 -> H13; puzzle14<1 -> H14; puzzle15<1 -> D12/15; puzzle15<2 -> P24; "
       "puzzle15<3 -> (bag scan (kind 17 & puzzle15a<1 -> D17/16; kind 16 & puzzle15b<1 -> D16/27 #1024); "
       "ipuzzle3a<1 -> I7; puzzle1c<1 -> H51; HidPuzvar1<2 -> H18; ipuzzle4<4 -> I13; else -> none); "
       "ipuzzle5<3 -> I19; puzzle17<2 -> H17; ipuzzle6<3 -> I23; puzzle16<3 -> H16; puzzle15<4 -> D24/17; "
       "puzzle15<5 -> P72; always -> B"},
      {"a16",
       "puzzle16<1 -> P25; HidPuzvar1<2 -> H18; ipuzzle5<3 -> I19; puzzle17<2 -> H17; ipuzzle6<3 -> I23; "
       "puzzle16<2 -> T2 #802; puzzle16<3 -> P26; always -> B"},
      {"a17", "HidPuzvar1<2 -> H18; ipuzzle5<3 -> I19; puzzle17<1 -> D22/18; puzzle17<2 -> P27; always -> B"},
      {"iner3",
       "ipuzzle3<1 -> P16; puzzle10<1 -> H10; puzzle2<3 -> H2; panel4<1 -> H3; HidPuzvar<2 -> H2; puzzle3<3 -> H3; "
       "ipuzzle3<2 -> D9/26; puzzle11<1 -> H11; ipuzzle3<3 -> D6/26 #1026; ipuzzle3<4 -> P17; ipuzzle3a<1 -> P22; "
       "always -> P90"},
      {"iner4",
       "puzzle13<1 -> H13; ipuzzle4<1 -> D11/20; puzzle1e<1 -> H53; ipuzzle4<2 -> D15/20 #1056; HidPuzvar1<2 -> H18; "
       "ipuzzle4<3 -> D18/20 #1057; ipuzzle4<4 -> P30; always -> P90"},
      {"iner5", "ipuzzle5<1 -> D20/21; ipuzzle5<2 -> D18/21 #1069; ipuzzle5<3 -> P31; always -> P90"},
      {"iner6", "ipuzzle6<1 -> P32; ipuzzle6<3 -> P32; always -> H16"},
  };
  // The result only refers to the table, which is static and so outlives the call; an ordinary
  // local array would leave the caller with a dangling span. The array takes its size from its
  // rows, so a new row needs no count changed.
  return table;
}

// Answers from number ranges that must match the H hints in the table and the glows on the stage.
// The ranges do not overlap, so the order of the tests does not matter; a new range that
// overlapped an old one would lose the shared numbers to whichever test comes first. For example,
// 8 gives main2 and 9 gives main3. The results view string literals, so a caller may keep them.
std::string_view hotspotRoom(int hid) {
  if (hid >= 1 && hid <= 3) return "main1";
  if (hid >= 4 && hid <= 8) return "main2";
  if (hid >= 9 && hid <= 12) return "main3";
  // This room has two separate ranges. Numbers 51 to 53 go with the counters puzzle1c, puzzle1d
  // and puzzle1e in the rules of main4; they are hotspots and not the scenes zoom51 to zoom53,
  // which have rows of their own.
  if ((hid >= 13 && hid <= 18) || (hid >= 51 && hid <= 53)) return "main4";
  // Follows the row zoom3, where H41 to H45 stand for puzzle61 to puzzle65 in the same order.
  if (hid >= 41 && hid <= 45) return "zoom3";
  // Follows the row zoom5, where H47 goes with puzzle52 and H50 with puzzle55. Number 46 lies
  // between the two searches and belongs to neither.
  if (hid >= 47 && hid <= 50) return "zoom5";
  // Reached by numbers below 1, from 19 to 40, by 46 and by those above 53. A hotspot added to the
  // rules with such a number needs a range here as well, or it has no room.
  return "";
}

}  // namespace quorlin::level2
