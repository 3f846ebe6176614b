// Level 6's hint decision tree: for each view (a room, a puzzle screen, or the open panel or item
// window) its rules in order, in the engine's rule language (level_engine/hint_rules.h); the
// first whose test holds gives the hint. The open-item rules O1 to O7 send the player to open an
// openable item whose window is not used up; they are written once and used in many views.
// Panels a13 to a25 have no rules: a hint there shows nothing.
//
// Two rows of rooms main4 and main5 also tested panel a14's counter, which no step of the level
// raises (the panel is never opened): that test held for good and hid every row after it, so
// the rows test the counter beside it alone. Their last rows tested window iner7's counter below
// 5 and a counter nothing raises below 2, and pointed at kinds 28, 24 and 30: the first two held
// for good (iner7's counter ends at 3), so the rooms' hint stayed on kind 28, which has no use,
// and never reached the open-item rows after it; kind 30 is never given. The rooms now end on
// the open-item rows (main4) and the last pointer (main5), and show nothing once those are done.
#include <string>
#include <vector>

#include "levels/level6/vgamecontainer6.h"

namespace quorlin::level6 {

namespace {

const std::string O1 = "ipuzzle1<2 & puzzle12a>=1 & puzzle4a>=1 -> I12";
const std::string O2 = "ipuzzle2<3 & puzzle10>=3 & puzzle2b>=1 -> I10";
const std::string O3 = "ipuzzle3<3 & puzzle8>=2 -> I7";
const std::string O4 = "ipuzzle4<2 & puzzle20>=2 -> I26";
const std::string O5 = "ipuzzle5<2 & puzzle18>=3 & puzzle4b>=1 -> I21";
const std::string O6 = "ipuzzle6<2 & puzzle5>=3 & puzzle100>=1 & puzzle6>=2 -> I5";
const std::string O7 = "ipuzzle7<2 & puzzle18>=5 & puzzle100<1 & puzzle6>=2 -> I22";

struct Text {
  std::string view;
  std::string rules;
};

const std::vector<Text>& texts() {
  static const std::vector<Text> t = {
      {"zoom51", "always -> T13 #20067"},
      {"zoom52", "always -> T15 #20068"},
      {"zoom53", "always -> T16 #20069"},
      {"main1",
       "puzzle1<1 -> H1; puzzle16<1 -> D1/16; puzzle4a<1 -> H15; puzzle4b<1 & puzzle100<1 & puzzle18>=2 -> H15; "
       "puzzle2<3 -> H2; puzzle2a<1 or puzzle2b<1 -> H3; puzzle4<1 -> H4; "
       "puzzle100>=1 -> (puzzle8<2 -> P31; " + O3 + "; puzzle5<3 -> H5); " + O1 + "; " + O2 +
           "; puzzle17<1 & ipuzzle2>=3 -> D18/19; puzzle6<2 & puzzle17>=1 -> H6; puzzle12a<1 -> P31; "
           "puzzle7<2 -> H7; " + O4 + "; " + O5 + "; " + O6 + "; " + O7 + "; else -> P31"},
      {"main2",
       "puzzle9<2 -> H9; "
       "puzzle100<1 -> (" + O1 + "; " + O2 + "; " + O3 + "; " + O4 + "; " + O5 + "; " + O7 +
           "; puzzle12a<1 -> P33; puzzle7<2 -> P32; puzzle18<1 -> D9/29; puzzle18<2 -> D1/29; puzzle18<3 -> H16; "
           "puzzle4b<1 -> P32; puzzle18<4 -> D20/29; puzzle18<5 -> H14; puzzle21<1 -> P33; puzzle12<5 -> P33; "
           "puzzle19<1 -> D23/22; puzzle10<3 -> P33; puzzle2b<1 -> P32; puzzle6<2 -> P32; puzzle19<2 -> D25/22; "
           "puzzle20<2 -> H17); "
           "puzzle100>=1 -> (puzzle8<2 -> H8; " + O3 + "; " + O1 + "; " + O2 + "; " + O4 + "; " + O5 + "; " + O6 +
           "; puzzle12a<1 -> P33; puzzle5<2 or puzzle7<2 -> P32; puzzle12<5 or puzzle21<1 -> P33; "
           "puzzle19<1 -> D23/22; puzzle2b<1 -> P32; puzzle10<3 -> P33; puzzle16<1 -> go main1, D1/16; "
           "puzzle6<2 or puzzle5<3 -> P32; puzzle19<2 & ipuzzle6>=2 -> D24/22; puzzle20<2 -> H17)"},
      {"main3",
       "puzzle10<3 -> H10; puzzle12<3 -> H12; puzzle11<2 -> H11; puzzle12<5 or puzzle12a<1 -> H12; " + O1 + "; " + O2 +
           "; " + O3 + "; " + O4 + "; " + O5 + "; " + O6 + "; " + O7 +
           "; puzzle7<2 -> P34; puzzle21<1 -> D9/21; else -> P34"},
      {"main4",
       "puzzle19<1 -> H19; puzzle18<1 -> H20; puzzle1e<1 -> H56; puzzle21<2 -> H21; puzzle22<2 -> H22; "
       "puzzle11<2 -> P12; ipuzzle4<2 -> I16; ipuzzle6<1 -> I20; puzzle24<2 -> P13; puzzle23<2 -> H23; "
       + O1 + "; " + O2 + "; " + O3 + "; " + O5 + "; " + O6},
      {"main5",
       "puzzle11<2 -> P14; ipuzzle4<2 -> I16; ipuzzle6<1 -> I20; puzzle22<2 -> P14; puzzle25<1 -> D25/15; "
       "puzzle24<2 -> H24; puzzle19<1 or puzzle20<1 or puzzle21<2 or puzzle1e<1 or puzzle23<2 -> P14"},
      {"a1", "puzzle1<1 -> P1; else -> B"},
      {"a2", "puzzle2<1 -> P2; puzzle2<2 -> P3; puzzle2<3 -> P4; else -> B"},
      {"a3", "puzzle2<3 -> H2 in main1; puzzle3<1 -> D2/13; puzzle2a<1 -> P5; puzzle2b<1 -> P6; else -> B"},
      {"a4", "puzzle2<3 -> H2 in main1; puzzle2a<1 -> H3 in main1; puzzle4<1 -> D3/26; else -> P7"},
      {"a5",
       "puzzle2<3 -> H2 in main1; puzzle2a<1 -> H3 in main1; puzzle4<1 -> H4 in main1; puzzle8<2 -> H8 in main2; " +
           O3 + "; puzzle5<1 -> D6/17; puzzle5<2 -> P36; puzzle5<3 -> P8; else -> B"},
      {"a6",
       "puzzle18<2 -> (puzzle1<1 -> H1 in main1; puzzle6<1 -> D1/34; puzzle6<2 -> P9; else -> B); "
       "puzzle18>=2 -> (puzzle18<3 -> H16 in main2; puzzle4b<1 -> H15 in main1; ipuzzle5<2 & puzzle18>=3 -> I21; "
       "puzzle6<1 -> D20/14; puzzle6<2 -> P9; else -> B)"},
      {"a7",
       "puzzle1<1 -> H1 in main1; puzzle16<1 -> go main1, D1/16; puzzle4a<1 -> H15 in main1; "
       "puzzle4b<1 & puzzle100<1 & puzzle18>=2 -> H15 in main1; puzzle2<3 -> H2 in main1; "
       "puzzle2a<1 -> H3 in main1; puzzle4<1 -> H4 in main1; puzzle12a<1 -> H12 in main3; " + O1 +
           "; puzzle7<1 -> D15/17 #1007; puzzle7<2 -> P10; else -> B"},
      {"a8", "puzzle8<1 -> P11; puzzle8<2 -> P12; else -> B"},
      {"a9", "puzzle9<1 -> P13; puzzle9<2 -> P14; else -> B"},
      {"a10", "puzzle10<1 -> P15; puzzle10<2 -> T1 #801; puzzle10<3 -> P16; else -> B"},
      {"a11", "puzzle12<3 -> H12 in main3; puzzle11<1 -> D17/24 #10070; puzzle11<2 -> P17; else -> B"},
      {"a12",
       "puzzle12<1 -> P18; puzzle12<2 -> T2 #801; puzzle12<3 -> P19; puzzle12a<1 -> P20; "
       "puzzle11<2 -> H11 in main3; puzzle12<4 -> D11/25; puzzle12<5 -> P21; else -> B"},
      {"iner1",
       "puzzle2<3 -> H2 in main1; puzzle2a<1 -> H3 in main1; puzzle4<1 -> H4 in main1; "
       "puzzle12a<1 -> H12 in main3; ipuzzle1<1 -> D16/20; ipuzzle1<2 -> P22; else -> P90"},
      {"iner2", "ipuzzle2<1 -> P30; puzzle2b<1 -> H3 in main1; ipuzzle2<2 -> D4/18; ipuzzle2<3 -> P23; else -> P90"},
      {"iner3", "ipuzzle3<1 -> P24; ipuzzle3<2 -> T3 #801; ipuzzle3<3 -> P25; else -> P90"},
      {"iner4", "puzzle9<2 -> H9 in main2; ipuzzle4<1 -> D8/23; ipuzzle4<2 -> P26; else -> P90"},
      {"iner5", "puzzle4b<1 & puzzle100<1 -> H15 in main1; ipuzzle5<1 -> D13/30; ipuzzle5<2 -> P27; else -> P90"},
      {"iner6",
       "puzzle2b<1 -> H3 in main1; puzzle10<3 -> H10 in main3; " + O2 +
           "; puzzle1<1 -> H1 in main1; puzzle16<1 & puzzle1>=1 -> go main1, D1/16; "
           "puzzle17<1 & ipuzzle2>=3 -> go main1, D18/19; puzzle6<2 -> H6 in main1; ipuzzle6<1 -> D14/28; "
           "ipuzzle6<2 -> P28; else -> P90"},
      {"iner7",
       "puzzle2b<1 -> H3 in main1; puzzle10<3 -> H10 in main3; " + O2 +
           "; puzzle1<1 -> H1 in main1; puzzle16<1 -> go main1, D1/16; "
           "puzzle17<1 & ipuzzle2>=3 -> go main1, D18/19; puzzle6<2 -> H6 in main1; ipuzzle7<1 -> D14/28; "
           "ipuzzle7<2 -> P29; else -> P90"},
  };
  return t;
}

}  // namespace

std::span<const HintRules> hintRules() {
  static const std::vector<HintRules> table = [] {
    std::vector<HintRules> out;
    for (const Text& t : texts()) out.push_back({t.view, t.rules});
    return out;
  }();
  return table;
}

HintSettings Vgamecontainer6::hintSettings() const {
  HintSettings settings;
  settings.hotspotRoom = [](int hid) { return std::string(hotspotRoom(hid)); };
  return settings;
}

std::string_view hotspotRoom(int hid) {
  switch (hid) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 15:
      return "main1";
    case 8: case 9: case 14: case 16: case 17:
      return "main2";
    case 10: case 11: case 12:
      return "main3";
    case 19: case 20: case 21: case 22: case 23: case 56:
      return "main4";
    case 24:
      return "main5";
    default:
      return "";
  }
}

}  // namespace quorlin::level6
