// Level 3's hint decision tree: for each view (a room, or the open panel or item window) its
// rules in order, in the engine's rule language (level_engine/hint_rules.h); the first whose test
// holds gives the hint. Every hotspot leaf names its room, since some glows share a number
// across rooms. Its settings: the dial clips of its three code locks.
//
// The kitchen's and the yard's chains end without a hint once their rules are used: a last rule
// on the sealed letter (kind 24) would charge a hint on an item that opens nothing and fits
// nowhere, since window iner8 never opens. The spice shelf counts on its own counter (puzzle19a)
// besides the red button's (puzzle19), so the yard sends the player to the kitchen's shelf only
// while both are open.
#include "levels/level3/level3_tables.h"

namespace quorlin::level3 {

namespace {

// The start of the chains of panels a6, a7 and a9 to a12 in the hall: what the hall offers before
// the panel.
#define HALL_FIRST                                                                                             \
  "puzzle13<2 or puzzle13a<1 -> H13 in main2; puzzle8<1 -> H8 in main2; puzzle11<3 -> H11 in main2; "          \
  "ipuzzle2<1 -> I11; ipuzzle4<2 -> I12; puzzle9<3 -> H9 in main2; puzzle10<1 -> H10 in main2; "               \
  "ipuzzle3<2 -> I9; puzzle12<2 -> H12 in main2; "
#define CELLAR_FIRST                                                                                           \
  "puzzle1a<1 -> H18 in main1; puzzle5<1 -> H5 in main1; puzzle3<3 -> H3 in main1; ipuzzle1<3 -> I4; "

}  // namespace

std::span<const HintRules> hintRules() {
  static const HintRules table[] = {
      {"zoom51", "always -> T14 #20067"},
      {"zoom52", "always -> T16 #20068"},
      {"zoom53", "always -> T16 #20069"},
      {"main1",
       CELLAR_FIRST "puzzle2<2 -> H2 in main1; puzzle4<3 -> H4 in main1; puzzle1<1 -> H1 in main1; else -> P40"},
      {"main2",
       "puzzle1c<1 [H] -> H21 in main2; puzzle13<2 or puzzle13a<1 -> H13 in main2; puzzle8<1 -> H8 in main2; "
       "puzzle11<3 -> H11 in main2; ipuzzle2<1 -> I11; ipuzzle4<2 -> I12; puzzle9<3 -> H9 in main2; "
       "puzzle10<1 -> H10 in main2; ipuzzle3<2 -> I9; puzzle12<2 -> H12 in main2; puzzle19<1 [H] -> P41; "
       "puzzle6<3 -> H6 in main2; puzzle7<2 [dyn] -> H7 in main2; else -> P41"},
      {"main3",
       "puzzle19<1 [H] -> H19 in main3; puzzle18<1 [dyn] -> H20 in main3; "
       "puzzle18>=1 & ipuzzle5<2 [dyn] -> I17; ipuzzle5>=2 & ipuzzle6<2 [dyn] -> I14; "
       "ipuzzle5>=2 & ipuzzle6a<1 [dyn] -> I14; puzzle14<1 -> H14 in main3; puzzle15<2 -> H15 in main3; "
       "puzzle16<1 -> H16 in main3; puzzle17<3 [stat] or puzzle17<3 & puzzle7>=2 -> H17 in main3; "
       "puzzle7<2 [dyn] -> P49; else -> none"},
      {"main4",
       "puzzle19<1 & puzzle19a<1 -> H19 in main4; puzzle20<1 -> H20 in main4; puzzle1e<1 -> H56 in main4; "
       "puzzle21<2 -> H21 in main4; puzzle22<2 -> H22 in main4; puzzle11<2 or puzzle14<1 -> P12; ipuzzle4<2 -> I16; "
       "ipuzzle6<1 -> I20; puzzle24<2 -> P13; puzzle23<2 -> H23 in main4; ipuzzle7<5 -> I28"},
      {"main5",
       "puzzle11<2 or puzzle14<1 -> P14; ipuzzle4<2 -> I16; ipuzzle6<1 -> I20; puzzle22<2 -> P14; "
       "puzzle25<1 -> D25/15; puzzle24<2 -> H24 in main5; "
       "puzzle19<1 & puzzle19a<1 or puzzle20<1 or puzzle21<2 or puzzle1e<1 or puzzle23<2 -> P14; ipuzzle7<5 -> I28"},
      {"a1",
       CELLAR_FIRST "puzzle2<2 -> H2 in main1; puzzle4<3 -> H4 in main1; puzzle1<1 -> D3/11; else -> P1"},
      {"a2", CELLAR_FIRST "puzzle2<1 -> D5/12; puzzle2<2 -> P2; else -> B"},
      {"a3",
       "puzzle3<1 -> P3; puzzle5<1 -> H5 in main1; puzzle3<2 & dials 5,3,2,4 -> P45; puzzle3<2 -> T1 #801; "
       "puzzle3<3 -> P4; else -> B"},
      {"a4",
       "puzzle4<1 -> P5; " CELLAR_FIRST "puzzle2<2 -> H2 in main1; puzzle4<2 -> D1/13; puzzle4<3 -> P6; else -> B"},
      {"a5", "puzzle3<2 -> H3 in main1; else -> none"},
      {"a6",
       "[H] -> (" HALL_FIRST "puzzle19<1 -> H19 in main3; puzzle6<1 -> D18/15 #1007; puzzle6<2 -> P8; "
       "puzzle6<3 -> P9; else -> B); puzzle6<2 -> P8; puzzle6<3 -> P9; else -> B"},
      {"a7",
       HALL_FIRST "puzzle18<1 -> H20 in main3; ipuzzle5<2 -> I17; ipuzzle6<2 or ipuzzle6a<1 -> I14; "
       "puzzle7<1 -> D16/16 #1007; puzzle7<2 -> D15/16 #1007; else -> B"},
      {"a8", "puzzle13<2 -> H13 in main2; ipuzzle2<1 -> I11; puzzle11<2 -> H11 in main2; else -> B"},
      {"a9",
       "puzzle13a<1 -> H13 in main2; ipuzzle4<2 -> I12; puzzle9<1 -> D8/17 #1007; puzzle13<2 -> H13 in main2; "
       "ipuzzle2<1 -> I11; puzzle11<3 -> H11 in main2; puzzle9<2 -> D10/18 #1007; puzzle9<3 -> P65; else -> B"},
      {"a10", "puzzle10<1 -> P10; else -> B"},
      {"a11",
       "puzzle11<1 -> P11; puzzle8<1 -> H8 in main2; puzzle13<2 -> H13 in main2; ipuzzle2<1 -> I11; "
       "puzzle11<2 & dials 2,16,15,8 -> P46; puzzle11<2 -> T2 #801; puzzle11<3 -> P12; else -> B"},
      {"a12",
       "puzzle13a<1 -> H13 in main2; ipuzzle4<2 -> I12; puzzle13<2 -> H13 in main2; ipuzzle2<1 -> I11; "
       "puzzle11<3 -> H11 in main2; puzzle9<3 -> H9 in main2; puzzle10<1 -> H10 in main2; ipuzzle3<2 -> I9; "
       "puzzle12<1 -> D7/19 #1007; puzzle12<2 -> T7 #801; else -> B"},
      {"a13", "puzzle13<1 -> P13; puzzle13<2 -> P14; puzzle13a<1 -> P15; else -> B"},
      {"a14", "puzzle15<1 -> H15 in main3; else -> B"},
      {"a15",
       "puzzle14<1 -> H14 in main3; puzzle15<1 & dials 3,2,5,4 -> P47; puzzle15<1 -> T3 #801; "
       "puzzle15<2 -> P20; else -> B"},
      {"a16",
       "puzzle16<1 -> P21; puzzle19<1 [H] -> H19 in main3; puzzle6<3 -> H6 in main2; puzzle14<1 -> H14 in main3; "
       "puzzle15<2 -> H15 in main3; puzzle7<2 [dyn] -> H7 in main3; puzzle17<2 -> H17 in main3; else -> B"},
      {"a17",
       "puzzle17>=1 -> (puzzle16<1 -> H16 in main3; puzzle17<2 -> T4 #801; puzzle17<3 -> T5 #801; else -> B); "
       "bag scan (kind 13 & puzzle17a<1 -> D13/20 #113; kind 6 & puzzle17b<1 -> D6/20 #1024; "
       "kind 19 & puzzle17c<1 -> D19/20 #1024); puzzle19<1 [H] -> H19 in main3; puzzle6<3 -> H6 in main2; "
       "puzzle14<1 -> H14 in main3; puzzle15<2 -> H15 in main3; else -> B"},
      {"iner1",
       "ipuzzle1<1 -> P7; puzzle5<1 -> H5 in main1; puzzle3<3 -> H3 in main1; ipuzzle1<2 -> D2/14; "
       "ipuzzle1<3 -> P7; else -> P90"},
      {"iner2", "ipuzzle2<1 -> P16; puzzle8<1 -> H8 in main2; puzzle11<2 -> H11 in main2; else -> P90"},
      {"iner3", "ipuzzle3<1 -> P17; ipuzzle3<2 -> P18; else -> P90"},
      {"iner4", "ipuzzle4<1 -> P19; ipuzzle4<2 -> P19; else -> P90"},
      {"iner5", "ipuzzle5<1 -> D8/21; ipuzzle5<2 -> P22; else -> P90"},
      {"iner6", "ipuzzle6<1 -> P23; ipuzzle6<2 -> P24; ipuzzle6a<1 -> P25; else -> P90"},
  };
  return table;
}

HintSettings hintSettings() {
  HintSettings s;
  s.hotspotRoom = [](int) { return std::string(); };
  s.dialClips = {{"a3", "panell.n3.mc3.mc3a.a"}, {"a11", "panell.n11.mc11.mc11a.a"}, {"a15", "panell.n15.mc15.mc15a.a"}};
  return s;
}

}  // namespace quorlin::level3
