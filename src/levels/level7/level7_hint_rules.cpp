// Level 7's hint decision tree: for each view (a puzzle screen, a room, or the open panel or item
// window) its rules in order, in the engine's rule language (level_engine/hint_rules.h); the
// first whose test holds gives the hint. The route of panel a8 (`puzzle100`) splits the rooms of
// main1 into two groups of rules. Main2's last hotspot (the slots of panel a15) is hinted while
// `puzzle15` is below 1: the panel is done at 1 and its hotspot hidden from then on, so once
// main2 is done its free pointer (105) leads on through the open gate to the garden. The lamp
// stand's hotspot shows only after the tap on the girl (`puzzle99` 3): before that main4's row
// for it would sell a glow on a hotspot that is not there, so until then a free pointer (106)
// shows the girl to tap.
#include "levels/level7/level7_tables.h"

namespace quorlin::level7 {

namespace {

// The hub rows that several views of main1 share, up to the route split.
#define HUB_ROWS \
  "puzzle70<1 -> H40; ipuzzle2<2 & puzzle100<1 -> I5; puzzle6<1 -> H6; puzzle1<1 -> H1; puzzle1<2 -> H50; " \
  "puzzle2<1 -> H2; puzzle2<2 -> H51; ipuzzle1<2 -> I1; "
// Holds one row with no separator at its end, so each use has to add its own "; ", whereas
// HUB_ROWS already ends in one. The five tests are joined by "or", so panel a8 keeps its glow
// until puzzle8 is at 2 and all four flags are at 1. With puzzle8 at 2, puzzle8aa, puzzle8bb and
// puzzle8cc at 1 and puzzle8dd at 0, the last test still holds and the row gives H8. It is used
// only inside the puzzle100<1 groups.
#define PANEL8_OPEN "puzzle8<2 or puzzle8aa<1 or puzzle8bb<1 or puzzle8cc<1 or puzzle8dd<1 -> H8"
// The opening rows of the puzzle100>=1 groups, again without a closing separator. Their order is
// the order of the hints: the fish (H41), then item 6, whose window iner3 windows() ties to
// ipuzzle3, then panels a3 and a5. With puzzle71 at 1, ipuzzle3 at 2 and puzzle3 at 1, the first
// two rows fail and the third gives H3, whatever puzzle5 holds.
#define ROUTE2_START "puzzle71<1 -> H41; ipuzzle3<2 -> I6; puzzle3<2 -> H3; puzzle5<2 -> H5"

}  // namespace

// The rules are plain strings to the compiler, so a misspelt counter or mark number still builds.
// Keep the names in step with counters(), and each H, P or path number with a row in hintMarks();
// in D7/10 the item kind is 7 and the path is 10. Take view a1 with puzzle6 at 1: puzzle1 at 0
// gives D7/10, which ends on a1/mc1, puzzle1 at 1 gives P1, and at 2 only the else row is left,
// giving B.
std::span<const HintRules> hintRules() {
  // Row order carries the logic, so prerequisites stand above the step that needs them. In a25,
  // puzzle27 at 2 gives H27 before the row for item 34 is reached, in line with drop row D23,
  // which names puzzle27 and 3. A bag scan ties each item kind to its slot's flag: in a4, kind 4
  // with puzzle4a at 0 and ipuzzle1 at 2 gives D4/11, the path to slot t1, matching slotRules().
  // Change such a pair in both tables. Views without an else row, such as a16, can reach a state
  // where none of their rows holds.
  static const HintRules table[] = {
      {"zoom51", "else -> T12 #20067"},
      {"zoom52", "else -> T14 #20068"},
      {"zoom53", "else -> T16 #20069"},
      {"main1",
       HUB_ROWS
       "puzzle100<1 -> (" PANEL8_OPEN "; puzzle4<1 -> H4; puzzle7<1 -> H7; puzzle12<2 -> H4; "
       "puzzle22<4 -> H7; ipuzzle8<2 -> I30; puzzle23<4 -> H7; puzzle28<3 -> H4); "
       "puzzle100>=1 -> (" ROUTE2_START "; puzzle4<1 -> H4; puzzle7<1 -> H7; puzzle12<2 -> H4; "
       "puzzle22>=4 & ipuzzle8<2 -> I30; puzzle22<4 -> H7; puzzle23<4 -> H7; puzzle15<1 -> H4; "
       "puzzle28<3 -> H4)"},
      {"main2",
       "puzzle72<1 -> H42; puzzle9a<1 -> H9; puzzle10c<1 -> H10; ipuzzle4<2 -> I18; puzzle13<2 -> H13; "
       "puzzle17<2 or puzzle17a<1 -> H17; puzzle14<3 -> H14; puzzle16a<1 -> H16; puzzle12<2 -> H12; "
       "puzzle23<3 -> P101; puzzle22<4 -> P101; puzzle15<1 -> H15; else -> P105"},
      {"main3",
       "puzzle18<2 or puzzle18a<1 -> H18; puzzle24<1 -> H24; puzzle21<1 -> H21; "
       "puzzle19<2 or puzzle19a<1 -> H19; puzzle23<2 -> H23; puzzle12<2 -> P102; ipuzzle4<2 -> I18; "
       "puzzle22<4 -> H22; ipuzzle8<2 -> I30; puzzle23<4 -> H23; else -> P102"},
      {"main4",
       "puzzle98<1 -> H44; puzzle75<3 -> H45; ipuzzle9<2 -> I43; puzzle27<3 -> H27; puzzle26<1 -> H26; "
       "puzzle22<4 -> P104; ipuzzle8<2 -> I30; puzzle25<1 -> H25; puzzle27<4 -> H27; puzzle99<3 -> P106; "
       "puzzle28<3 -> H28; "
       "else -> P104"},
      {"main5",
       "puzzle32<1 -> H32; puzzle33<1 -> H33; puzzle29<2 -> H29; puzzle30<3 -> H30; puzzle31<1 -> H31; "
       "puzzle34<2 -> H34; puzzle75<3 -> H46; ipuzzle9<2 -> I43; else -> P103"},
      {"a1", "puzzle6<1 -> H6; puzzle1<1 -> D7/10; puzzle1<2 -> P1; else -> B"},
      {"a2", "puzzle6<1 -> H6; puzzle2<1 -> D7/10; puzzle2<2 -> P2; else -> B"},
      {"a3", "puzzle3<1 -> P3; puzzle3<2 -> P4; else -> B"},
      {"a4",
       "puzzle4<1 -> (bag scan (kind 4 & puzzle4a<1 & ipuzzle1>=2 -> D4/11; "
       "kind 8 & puzzle4b<1 & ipuzzle1>=2 -> D8/12 #1043; kind 9 & puzzle4c<1 & ipuzzle1>=2 -> D9/13 #1042; "
       "kind 3 & puzzle4d<1 & ipuzzle1>=2 -> D3/14 #1041)); " HUB_ROWS
       "puzzle100<1 -> (" PANEL8_OPEN "; puzzle7<1 -> H7; puzzle4>=1 & puzzle12<2 -> H4; puzzle23<3 -> H7; "
       "puzzle4>=1 & puzzle15<1 -> H4); "
       "puzzle100>=1 -> (" ROUTE2_START "; puzzle7<1 -> H7; puzzle4>=1 & puzzle12<2 -> H4; "
       "puzzle23<3 -> H7; puzzle4>=1 & puzzle15<1 -> H4)"},
      {"a5", "puzzle5<1 -> P5; puzzle5<2 -> P6; else -> B"},
      {"a6", "puzzle6<1 -> P7; else -> B"},
      // Panel a7's door is done at 1 (nothing raises it to 2): from then on the way is back out.
      {"a7", "puzzle7<1 -> P8; else -> B"},
      {"a8",
       "puzzle8<1 -> P9; puzzle70<1 -> H40; ipuzzle2<2 & puzzle100<1 -> I5; puzzle8<2 -> D10/15 #1040; "
       "puzzle8dd<1 -> P45; else -> B"},
      {"a9", "puzzle9a<1 -> P10; else -> B"},
      {"a10", "puzzle10c<1 -> P14; else -> B"},
      {"a11", "puzzle11<1 -> P15; else -> B"},
      {"a12", "puzzle9a<1 -> H9; puzzle10c<1 -> H10; ipuzzle4<2 -> I18; puzzle16a<1 -> H16; puzzle12<2 -> P16; else -> B"},
      {"a13", "puzzle72<1 -> H42; puzzle13<1 -> D23/16 #1039; puzzle13<2 -> P17; else -> B"},
      {"a14", "puzzle14<1 -> P18; puzzle14<2 -> P19; puzzle14<3 -> P20; else -> B"},
      {"a15",
       "puzzle15<1 -> (bag scan (kind 22 & puzzle15a<1 -> D22/17 #192; kind 22 & puzzle15b<1 -> D22/17 #1038; "
       "kind 22 & puzzle15c<1 -> D22/17 #1037; kind 22 & puzzle15d<1 -> D22/17 #1036)); "
       "puzzle72<1 -> H42; puzzle13<2 -> H13; puzzle17<2 or puzzle17a<1 -> H17; puzzle14<3 -> H14; "
       "puzzle18<2 or puzzle18a<1 -> H18; puzzle19<2 or puzzle19a<1 -> H19; puzzle10c<1 -> H10; "
       "ipuzzle4<2 -> I18; puzzle16a<1 -> H16; " HUB_ROWS
       "puzzle100<1 -> (" PANEL8_OPEN "; puzzle4<1 -> H4; puzzle7<1 -> H7; puzzle12<2 -> H12; "
       "puzzle23<4 -> H23; else -> B); "
       "puzzle100>=1 -> (puzzle9a<1 -> H9; puzzle12<2 -> H12; " ROUTE2_START "; puzzle4<1 -> H4; "
       "puzzle7<1 -> H7; puzzle23<4 -> H23; else -> B)"},
      {"a16", "puzzle9a<1 -> H9; puzzle10c<1 -> H10; ipuzzle4<2 -> I18; puzzle16a<1 -> D35/18"},
      {"a17",
       "puzzle72<1 -> H42; puzzle13<2 -> H13; puzzle17<1 -> D21/19 #1031; puzzle17<2 -> P21; "
       "puzzle17a<1 -> P22; else -> B"},
      {"a18", "puzzle18<1 -> P23; puzzle18<2 -> P24; puzzle18a<1 -> P25; else -> B"},
      {"a19", "puzzle19<1 -> P26; puzzle19<2 -> P27; puzzle19a<1 -> P28; else -> B"},
      {"a20", "puzzle20<1 -> P29; else -> B"},
      {"a21", "puzzle21<1 -> P30; else -> B"},
      {"a22",
       "puzzle22<1 -> P31; puzzle21<1 -> H21; puzzle22<2 -> D25/20 #1030; puzzle22<3 -> P32; "
       "puzzle22<4 -> P46; else -> B"},
      {"a23",
       "puzzle23<1 -> P33; puzzle23<2 -> (bag scan (kind 24 & puzzle23a<1 -> D24/21; "
       "kind 27 & puzzle23b<1 -> D27/22 #1029; kind 28 & puzzle23c<1 -> D28/23 #1028; "
       "kind 29 & puzzle23d<1 -> D29/24 #1027)); "
       "puzzle18<2 or puzzle18a<1 -> H18; puzzle19<2 or puzzle19a<1 -> H19; " HUB_ROWS
       "puzzle100<1 -> (" PANEL8_OPEN "; puzzle4<1 -> H4; puzzle7<1 -> H7; puzzle9a<1 -> H9; "
       "puzzle10c<1 -> H10; ipuzzle4<2 -> I18; puzzle16a<1 -> H16; puzzle12<2 -> H12; "
       "puzzle23<3 -> D20/25 #1026; puzzle23<4 -> P34; else -> B); "
       "puzzle100>=1 -> (" ROUTE2_START "; puzzle4<1 -> H4; puzzle7<1 -> H7; puzzle9a<1 -> H9; "
       "puzzle10c<1 -> H10; ipuzzle4<2 -> I18; puzzle16a<1 -> H16; puzzle12<2 -> H12; "
       "puzzle23<3 -> D20/25 #1024; puzzle23<4 -> P34; else -> B)"},
      {"a24", "puzzle24<1 -> P35; else -> B"},
      {"a25",
       "puzzle21<1 -> H21; puzzle22<4 -> H22; ipuzzle8<2 -> I30; puzzle98<1 -> H44; puzzle27<3 -> H27; "
       "puzzle25<1 -> D34/26 #1023; else -> B"},
      {"a26",
       "puzzle98<1 -> H44; puzzle73<1 -> H45; puzzle32<1 -> H32; puzzle29<2 -> H29; puzzle30<3 -> H30; "
       "puzzle31<1 -> H31; puzzle75<3 -> H46; ipuzzle9<2 -> I43; puzzle27<3 -> H27; "
       "puzzle26<1 -> D44/27 #1022; else -> B"},
      {"a27",
       "puzzle27<1 -> P36; puzzle27<2 -> P37; puzzle98<1 -> H44; puzzle27<3 -> D39/27 #1021; "
       "puzzle21<1 -> H21; puzzle22<4 -> H22; ipuzzle8<2 -> I30; puzzle73<1 [H] -> H45; puzzle32<1 -> H32; "
       "puzzle29<2 -> H29; puzzle30<3 -> H30; puzzle31<1 -> H31; puzzle34<2 -> H34; puzzle75<3 -> H46; "
       "puzzle33<1 -> H33; ipuzzle9<2 -> I43; puzzle73<1 -> H45; puzzle25<1 -> H25; puzzle26<1 -> H26; "
       "puzzle27<4 -> P38; else -> B"},
      {"a28", "puzzle28<1 -> D31/28 #1020; puzzle28<2 -> D32/28 #1007; puzzle28<3 -> D33/28 #1019; else -> B"},
      {"a29", "puzzle29<1 -> P39; puzzle29<2 -> P40; else -> B"},
      {"a30", "puzzle30<1 -> P41; puzzle30<2 -> T1 #20070; puzzle30<3 -> P42; else -> B"},
      {"a31",
       "puzzle31<1 -> (bag scan (kind 40 & puzzle31a<1 -> D40/29; kind 40 & puzzle31b<1 -> D40/30 #1018)); "
       "puzzle29<2 -> H29; puzzle30<3 -> H30"},
      {"a32", "puzzle32<1 -> P43; else -> B"},
      {"a33", "puzzle33<1 -> P44; else -> B"},
      {"a34", "puzzle32<1 -> H32; puzzle34<1 -> D41/31 #1017; puzzle34<2 -> P80; else -> B"},
      {"iner1",
       "ipuzzle1<1 -> P60; puzzle2<1 -> H2; puzzle2<2 -> H51; ipuzzle1<2 -> D2/32 #1016; "
       "puzzle100<1 -> (puzzle6<1 -> H6; puzzle1<1 -> H1; puzzle1<2 -> H50; " PANEL8_OPEN "; puzzle4<1 -> H4); "
       "puzzle100>=1 -> (" ROUTE2_START "; puzzle4<1 -> H4; puzzle7<1 -> H7; puzzle12<2 -> H4; "
       "puzzle23<3 -> H7; puzzle15<1 -> H4)"},
      {"iner2", "ipuzzle2<1 -> P60; ipuzzle2<2 -> P61; else -> P90"},
      {"iner3", "ipuzzle3<1 -> P62; ipuzzle3a<1 -> P63; ipuzzle3<2 -> P64; else -> P90"},
      {"iner4", "puzzle9a<1 -> H9; ipuzzle4<1 -> D19/33 #1015; ipuzzle4<2 -> P65; else -> P90"},
      {"iner8", "puzzle24<1 -> H24; ipuzzle8<1 -> D26/34 #1011; ipuzzle8<2 -> P69; else -> P90"},
      {"iner9", "puzzle33<1 -> H33; ipuzzle9<1 -> D42/35 #1010; ipuzzle9<2 -> P70; else -> P90"},
  };
  // The array converts to a span that carries its length, so a new view needs no count changed.
  // The table has to stay static: the span only points at it and would dangle if the array ended
  // with the call.
  return table;
}

#undef HUB_ROWS
#undef PANEL8_OPEN
#undef ROUTE2_START

// Gives the room a glow belongs to from its number alone, by searching a small table of number
// ranges. The answer has to agree with the room part of the same glow's path in hintMarks(): 42
// gives main2, as in "main2/gem", and 50 gives main1, as in "main1/mov1". A glow added there needs
// a range here too.
std::string_view hotspotRoom(int hid) {
  struct Range {
    // Both ends are included, so a single number is written with the same value twice, as in {42,
    // 42}.
    int from, to;
    std::string_view room;
  };
  // No two ranges overlap, so their order does not affect the answer; keep it so when adding one.
  // A room needs several rows because its numbers are not contiguous: main2 has 9 to 10, 12 to 17
  // and 42. The gaps are deliberate boundaries of the lookup, since widening 9 to 10 up to 17
  // would also accept 11, which has no glow in hintMarks().
  static const Range ranges[] = {
      {1, 8, "main1"},   {40, 41, "main1"}, {50, 51, "main1"}, {9, 10, "main2"},  {12, 17, "main2"},
      {42, 42, "main2"}, {18, 19, "main3"}, {21, 24, "main3"}, {25, 28, "main4"}, {44, 45, "main4"},
      {29, 34, "main5"}, {46, 46, "main5"},
  };
  // The first range that contains the number ends the search. For 22, the row 18 to 19 fails on
  // its upper end and 21 to 24 matches, giving main3.
  for (const Range& r : ranges)
    if (hid >= r.from && hid <= r.to) return r.room;
  // Reached by numbers that fall in no range, such as 0, 11, 20 or 43, so a caller must be ready
  // for a result that names no room.
  return "";
}

}  // namespace quorlin::level7
