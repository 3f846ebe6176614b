// Level 5's hint decision tree: for each view (a room, a puzzle screen, the search, or the open
// panel or item window) its rules in order, in the engine's rule language
// (level_engine/hint_rules.h); the first whose test holds gives the hint. Where the two routes
// differ, a view's rules run as groups for the static route ([stat]) and for the dynamic route
// ([dyn]), with the rules both routes ask in the same order standing once between them; medium
// mode always plays the dynamic route. Every hotspot leaf names its room, so the tree needs no
// hotspot settings. Three rows mend hints that would lead the player round in a circle:
// - Once the hall's door is open the hall has nothing left but the way on: whatever the workshop
//   still asks, the hall points through to the garden (pointer 91); a pointer at the open door's
//   handle would point at a thing that does nothing. Panel a2, once its other rows are done,
//   closes onto that same pointer.
// - With panel a13's wheels open and the search not done, every view that would glow panel
//   a13's hotspot points at the opened lock's way into the search in the workshop (pointer 70),
//   and panel a13 itself sends the player back to the room: the glow would open the open lock
//   again, whose pointer at its own panel leads nowhere, and round again.
// - Once the workshop's paint box is emptied, the kitchen points back to the garden (pointer 82),
//   where the scale waits; its pointer on to the workshop would meet the workshop's pointer back
//   to the kitchen, and the two rooms would send the player to each other.
#include "levels/level5/level5_tables.h"

namespace quorlin::level5 {

// Hands out fixed data: no counter is read here, so the result is the same however far the player
// has got, and the tests in the text are for the reader of the table to evaluate. The numbers in
// the rules tie in with hintMarks(): H and P numbers, and the number after the slash in a D rule,
// are the frames that table places. In view a2, "D1/15" uses path 15, which hintMarks() ends on
// "a2/mc2.mc2a"; D37/12 ends on "main2/cat". A new or renumbered mark therefore has to be changed
// in both tables together.
std::span<const HintRules> hintRules() {
  // Thresholds of one counter must climb down the list, or the wider test hides the narrower. In
  // a7, puzzle7 at 0 gives P9, at 1 gives P10, and at 2 falls to B; with "puzzle7<2" first, P9
  // would never show. Other work may stand between two stages: on main1's static route, once
  // puzzle40 is done, puzzle2 at 1 passes its first row, and H2 returns only after puzzle60,
  // puzzle60a and ipuzzle1 have had their turn. Adjacent literals join into one string, so a
  // dropped "; " merges two rules without a compile error.
  static const HintRules table[] = {
      {"zoom51",
       "always -> T14 #20067"},
      {"zoom52",
       "always -> T16 #20068"},
      {"zoom53",
       "always -> T16 #20069"},
      {"zoom5",
       "puzzle61<1 -> H61 in zoom5; "
       "puzzle64<1 -> H64 in zoom5; "
       "puzzle65<1 -> H65 in zoom5; "
       "puzzle63<1 -> H63 in zoom5; "
       "puzzle66<1 -> H66 in zoom5; "
       "puzzle62<1 -> hand zm5.hand; "
       "puzzle62<3 -> P69"},
      {"main1",
       "puzzle40<1 -> H40 in main1; "
       "always [stat] -> (puzzle2<1 -> H2 in main1; "
       "  puzzle60<1 -> P1; "
       "  puzzle60a<1 -> P2; "
       "  ipuzzle1<2 -> I3; "
       "  puzzle2<2 -> H2 in main1; "
       "  puzzle2<3 -> H2 in main1; "
       "  puzzle60<2 -> P1); "
       "always [dyn] -> (puzzle88<1 -> P1; "
       "  puzzle2<5 -> H2 in main1; "
       "  puzzle60<3 -> P1); "
       "puzzle13a<1 -> P40; "
       "puzzle1<2 -> H1 in main1; "
       "always -> P91"},
      {"main2",
       "puzzle41<1 -> H41 in main2; "
       "ipuzzle2<2 -> I6; "
       "puzzle3<1 -> H3 in main2; "
       "puzzle5<1 -> H5 in main2; "
       "puzzle10a<1 [dyn] or puzzle7<2 [dyn] or puzzle36<1 [dyn] or puzzle55<1 [dyn] or puzzle11<2 [dyn] -> P81; "
       "puzzle40<1 -> H40 in main1; "
       "always [stat] -> (puzzle2<1 -> H2 in main1; "
       "  puzzle60<1 -> close, go main1, P1; "
       "  puzzle60a<1 -> close, go main1, P2; "
       "  ipuzzle1<2 -> I3; "
       "  puzzle2<2 -> H2 in main1; "
       "  puzzle2<3 -> H2 in main1; "
       "  puzzle60<2 -> close, go main1, P1); "
       "always [dyn] -> (puzzle2<4 -> H2 in main1; "
       "  puzzle60<3 -> close, go main1, P1); "
       "puzzle13a<1 -> close, go main1, P40; "
       "ipuzzle9<6 or puzzle14<2 -> close, go main2, P80; "
       "puzzle48<1 -> close, go main2, D37/12 #100735893; "
       "puzzle4<2 -> H4 in main2; "
       "puzzle6<6 or puzzle6a<1 -> H6 in main2"},
      {"main3",
       "always [stat] -> (puzzle37<1 -> H37 in main3; "
       "  puzzle38<1 -> H38 in main3; "
       "  puzzle39<1 -> H39 in main3; "
       "  ipuzzle3<1 -> I13; "
       "  puzzle55<1 -> H55 in main3); "
       "puzzle55<1 [dyn] -> close, go main3, H55 in main3; "
       "puzzle36<1 -> H36 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "always [stat] -> (puzzle8a<1 or puzzle8b<1 or puzzle8c<1 -> H8 in main3; "
       "  puzzle9<3 -> H9 in main3; "
       "  ipuzzle5<5 -> I18; "
       "  puzzle10a<1 or puzzle10<4 -> H10 in main3); "
       "puzzle10a<1 [dyn] -> H10 in main3; "
       "puzzle11<3 -> H11 in main3; "
       "ipuzzle6<3 -> I10; "
       "puzzle15a>=1 & puzzle15b>=1 & puzzle15c>=1 -> P82; "
       "always -> P86"},
      {"main4",
       "puzzle42<1 -> H42 in main4; "
       "puzzle43<1 -> H43 in main4; "
       "puzzle44<1 -> H44 in main4; "
       "puzzle45<1 -> H45 in main4; "
       "puzzle46<1 -> H46 in main4; "
       "puzzle12<1 -> H12 in main4; "
       "puzzle13<2 -> H13 in main4; "
       "HidPuzvar<2 -> P70; "
       "puzzle14<2 -> H14 in main4; "
       "puzzle5<1 -> H5 in main2; "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<2 -> H1 in main1; "
       "puzzle56<1 -> D2/13 #100735894; "
       "puzzle16<2 -> H16 in main4; "
       "puzzle15a<1 or puzzle15b<1 or puzzle15c<1 -> H15 in main4; "
       "always -> P87"},
      {"a1",
       "puzzle59<1 -> H2 in main1; "
       "puzzle5<1 -> H5 in main2; "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<1 -> D19/14 #100735895; "
       "puzzle1<2 -> P5; "
       "always -> B"},
      {"a2",
       "puzzle88<1 [dyn] -> close, go main1, P1; "
       "puzzle40<1 -> close, go main1, H40 in main1; "
       "always [stat] -> (puzzle2<1 -> D1/15 #100735896; "
       "  puzzle60<1 -> close, refresh, P1; "
       "  puzzle60a<1 -> close, refresh, P2; "
       "  puzzle5<1 -> H5 in main2; "
       "  puzzle55<1 -> close, go main3, H55 in main3; "
       "  puzzle7<2 -> H7 in main3; "
       "  puzzle38<1 -> close, go main3, H38 in main3; "
       "  puzzle10a<1 -> H10 in main3; "
       "  puzzle1<2 -> H1 in main1; "
       "  puzzle3<1 -> H3 in main2; "
       "  puzzle9<3 -> H9 in main3; "
       "  ipuzzle5<5 -> I18; "
       "  puzzle8a<1 -> H8 in main3; "
       "  puzzle10<4 -> H10 in main3; "
       "  ipuzzle1<2 -> I3; "
       "  puzzle2<2 -> D4/15 #1007358916; "
       "  puzzle2<3 -> D1/15 #100735897; "
       "  puzzle60<2 -> close, go main1, refresh, P1); "
       "always [dyn] -> (puzzle2<5 -> D1/15 #100735898; "
       "  puzzle60<3 -> close, go main1, refresh, P1); "
       "puzzle13a<1 -> close, go main1, P40; "
       "always -> close, go main1, P91"},
      {"a3",
       "puzzle5<1 -> H5 in main2; "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<2 -> H1 in main1; "
       "puzzle3<1 -> D2/16 #100735899; "
       "always -> B"},
      {"a4",
       "puzzle4<1 -> P6; "
       "puzzle4<2 -> P7; "
       "always -> B"},
      {"a5",
       "puzzle5<1 -> T1 #801967"},
      {"a6",
       "always [stat] -> (puzzle41<1 -> close, go main2, H41 in main2; "
       "  ipuzzle2<2 -> I6); "
       "always [dyn] -> (puzzle88<1 -> close, go main1, P1; "
       "  puzzle40<1 -> close, go main1, H40 in main1; "
       "  puzzle2<5 -> H2 in main1; "
       "  puzzle60<3 -> close, go main1, refresh, P1; "
       "  puzzle13a<1 -> close, go main1, P40); "
       "puzzle5<1 -> H5 in main2; "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "always [stat] -> (puzzle40<1 -> H40 in main1; "
       "  puzzle2<1 -> H2 in main1; "
       "  puzzle60<1 -> close, go main1, refresh, P1; "
       "  puzzle60a<1 -> close, go main1, refresh, P2; "
       "  puzzle2<2 -> H2 in main1; "
       "  puzzle2<3 -> H2 in main1; "
       "  puzzle60<2 -> close, go main1, refresh, P1; "
       "  puzzle13a<1 -> close, go main1, P40); "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<2 -> H1 in main1; "
       "puzzle3<1 -> H3 in main2; "
       "puzzle46<1 -> close, go main4, H46 in main4; "
       "puzzle6<1 -> D28/17 #1007; "
       "puzzle14<2 -> H14 in main4; "
       "puzzle36<1 -> close, go main3, H36 in main3; "
       "puzzle11<3 -> H11 in main3; "
       "ipuzzle6<3 -> I10; "
       "puzzle43<1 -> close, go main4, H43 in main4; "
       "always [dyn] -> (puzzle41<1 -> close, go main2, H41 in main2; "
       "  ipuzzle2<2 -> I6); "
       "puzzle12<1 -> H12 in main4; "
       "HidPuzvar<2 & puzzle13<2 -> H13 in main4; "
       "HidPuzvar<2 -> close, go main4, P70; "
       "puzzle56<1 -> close, go main4, D2/13 #100735894; "
       "puzzle16<2 -> H16 in main4; "
       "puzzle44<1 -> close, go main4, H44 in main4; "
       "ipuzzle8<3 -> I26; "
       "ipuzzle9<6 -> I31; "
       "puzzle48<1 [stat] -> H48 in main2; "
       "puzzle48<1 [dyn] -> close, go main2, D37/12 #100735893; "
       "puzzle4<2 -> H4 in main2; "
       "puzzle15a<1 -> H15 in main4; "
       "puzzle6<2 -> D32/17 #1007; "
       "puzzle15c<1 -> H15 in main4; "
       "puzzle6<3 -> D34/17 #1483654886; "
       "puzzle6a<1 -> P8; "
       "puzzle15b<1 -> H15 in main4; "
       "puzzle45<1 -> close, go main4, H45 in main4; "
       "ipuzzle10<3 -> I27; "
       "puzzle6<4 -> D35/18 #1951647747; "
       "puzzle42<1 -> close, go main4, H42 in main4; "
       "ipuzzle7<2 -> I24; "
       "puzzle6<5 -> D29/18 #1483654630; "
       "puzzle6<6 -> D2/18 #1728150731"},
      {"a7",
       "puzzle7<1 -> P9; "
       "puzzle7<2 -> P10; "
       "always -> B"},
      {"a8",
       "puzzle8<1 -> P11; "
       "puzzle8a<1 -> P12; "
       "puzzle8b<1 -> P13; "
       "puzzle8c<1 -> P14; "
       "always -> B"},
      {"a9",
       "puzzle38<1 -> close, go main3, H38 in main3; "
       "puzzle9<1 -> D12/19 #1951646759; "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<2 -> H1 in main1; "
       "puzzle3<1 -> H3 in main2; "
       "puzzle9<2 -> P15; "
       "puzzle9<3 -> P16; "
       "always -> B"},
      {"a10",
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10<1 -> D14/20 #1891468657; "
       "puzzle10a<1 -> P17; "
       "always [stat] -> (puzzle38<1 -> close, go main3, H38 in main3; "
       "  puzzle1<2 -> H1 in main1; "
       "  puzzle3<1 -> H3 in main2; "
       "  puzzle9<3 -> H9 in main3; "
       "  puzzle5<1 -> H5 in main2; "
       "  ipuzzle3<1 -> I13; "
       "  ipuzzle4b<1 -> I11; "
       "  ipuzzle4a<1 -> I11 #-565679375; "
       "  puzzle8a<1 -> H8 in main3; "
       "  puzzle8b<1 -> H8 in main3; "
       "  ipuzzle5<5 -> I18 #1903439878; "
       "  puzzle10<2 -> D22/20 #1891579769; "
       "  puzzle10<3 -> D15/20 #-1958368800; "
       "  puzzle10<4 -> P18); "
       "always -> B"},
      {"a11",
       "puzzle11<1 -> P19; "
       "puzzle11<2 -> P19; "
       "puzzle11<3 -> T2 #801658; "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle36<1 -> close, go main3, H36 in main3; "
       "always -> I10"},
      {"a12",
       "always -> H13 in main4"},
      {"a13",
       "puzzle13<1 -> P20; "
       "puzzle12<1 -> H12 in main4; "
       "puzzle13<2 -> T3 #8016789; "
       "always -> B"},
      {"a14",
       "puzzle14<1 -> P22; "
       "puzzle14<2 -> P23; "
       "always -> B"},
      {"a15",
       "puzzle5<1 -> H5 in main2; "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle36<1 -> close, go main3, H36 in main3; "
       "puzzle11<3 -> H11 in main3; "
       "ipuzzle6<3 -> I10; "
       "puzzle43<1 -> close, go main4, H43 in main4; "
       "puzzle41<1 -> close, go main2, H41 in main2; "
       "ipuzzle2<2 -> I6; "
       "puzzle12<1 -> H12 in main4; "
       "HidPuzvar<2 & puzzle13<2 -> H13 in main4; "
       "HidPuzvar<2 -> close, go main4, P70; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<2 -> H1 in main1; "
       "puzzle56<1 -> close, go main4, D2/13 #100735894; "
       "puzzle16<2 -> H16 in main4; "
       "puzzle44<1 -> close, go main4, H44 in main4; "
       "ipuzzle8<3 -> I26; "
       "ipuzzle9<6 -> I31; "
       "puzzle48<1 -> close, go main2, D37/12 #100735893; "
       "puzzle4<2 -> H4 in main2; "
       "puzzle15<1 -> D5/21 #100746; "
       "puzzle15a<1 -> P24; "
       "puzzle15b<1 -> P25; "
       "puzzle15c<1 -> P26; "
       "always -> B"},
      {"a16",
       "HidPuzvar<2 & puzzle13<2 [H] -> H13 in main4; "
       "HidPuzvar<2 [H] -> close, go main4, P70; "
       "drawer closed & puzzle73<1 [H] -> hand; "
       "puzzle73<1 [H] -> D/51 #501; "
       "puzzle16<2 -> P89; "
       "always -> B"},
      {"iner1",
       "puzzle5<1 -> H5 in main2; "
       "puzzle38<1 -> close, go main3, H38 in main3; "
       "puzzle39<1 -> close, go main3, H39 in main3; "
       "puzzle37<1 -> close, go main3, H37 in main3; "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<2 -> H1 in main1; "
       "puzzle3<1 -> H3 in main2; "
       "puzzle9<3 -> H9 in main3; "
       "ipuzzle3<1 -> I13; "
       "ipuzzle4b<1 -> I11; "
       "ipuzzle4a<1 -> I11 #-565679375; "
       "puzzle8a<1 -> H8 in main3; "
       "puzzle8b<1 -> H8 in main3; "
       "ipuzzle5<5 -> I18 #1903439878; "
       "puzzle10<4 -> H10 in main3; "
       "ipuzzle1<1 -> D36/22 #100747; "
       "ipuzzle1<2 -> P35; "
       "always -> P90"},
      {"iner2",
       "ipuzzle2<1 -> P36; "
       "ipuzzle2<2 -> P36; "
       "always -> P90"},
      {"iner3",
       "always [stat] -> (puzzle38<1 -> close, go main3, H38 in main3; "
       "  puzzle5<1 -> H5 in main2; "
       "  puzzle55<1 -> close, go main3, H55 in main3; "
       "  puzzle7<2 -> H7 in main3; "
       "  puzzle10a<1 -> H10 in main3; "
       "  puzzle1<2 -> H1 in main1; "
       "  puzzle3<1 -> H3 in main2; "
       "  ipuzzle3<1 -> I13; "
       "  puzzle37<1 -> close, go main3, H37 in main3; "
       "  ipuzzle4b<1 -> I11; "
       "  ipuzzle4a<1 -> I11; "
       "  puzzle8c<1 -> H8 in main3; "
       "  puzzle8b<1 -> H8 in main3; "
       "  ipuzzle5<5 -> I18; "
       "  puzzle9<3 -> H9 in main3; "
       "  always -> I18)"},
      {"iner4",
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<2 -> H1 in main1; "
       "ipuzzle4<1 -> D2/23 #100746678; "
       "ipuzzle4a<1 -> P38; "
       "ipuzzle4b<1 -> P39; "
       "always -> P90"},
      {"iner5",
       "puzzle5<1 -> H5 in main2; "
       "puzzle39<1 -> H39 in main3; "
       "ipuzzle3<1 -> I13; "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<2 -> H1 in main1; "
       "puzzle37<1 -> close, go main3, H37 in main3; "
       "ipuzzle4b<1 -> I11; "
       "ipuzzle5<1 -> D21/24 #100568; "
       "ipuzzle4a<1 -> I11; "
       "puzzle8c<1 -> H8 in main3; "
       "puzzle8b<1 -> H8 in main3; "
       "ipuzzle5<2 -> D20/24 #100569; "
       "puzzle8a<1 -> H8 in main3; "
       "ipuzzle5<3 -> D16/24 #100562; "
       "ipuzzle5<4 -> D17/24 #100563; "
       "ipuzzle5<5 -> P40; "
       "always -> P90"},
      {"iner6",
       "ipuzzle6<1 -> P41; "
       "puzzle11<3 -> H11 in main3; "
       "ipuzzle6<2 -> T4 #801568568; "
       "ipuzzle6<3 -> P42; "
       "always -> P90"},
      {"iner7",
       "ipuzzle7<1 -> P43; "
       "ipuzzle7<2 -> P44; "
       "always -> P90"},
      {"iner8",
       "ipuzzle8<1 -> P45; "
       "ipuzzle8<2 -> P45; "
       "ipuzzle8<3 -> P46; "
       "always -> P90"},
      {"iner9",
       "puzzle41<1 -> close, go main2, H41 in main2; "
       "ipuzzle2<2 -> I6; "
       "puzzle5<1 -> H5 in main2; "
       "puzzle36<1 -> close, go main3, H36 in main3; "
       "puzzle11<3 -> H11 in main3; "
       "ipuzzle6<3 -> I10; "
       "ipuzzle9<1 -> D23/25 #10056871; "
       "puzzle43<1 -> close, go main4, H43 in main4; "
       "ipuzzle9<2 -> D25/25 #10056872; "
       "ipuzzle9<3 -> D8/25 #10056872; "
       "puzzle12<1 -> H12 in main4; "
       "HidPuzvar<2 & puzzle13<2 -> H13 in main4; "
       "HidPuzvar<2 -> close, go main4, P70; "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<2 -> H1 in main1; "
       "puzzle56<1 -> close, go main4, D2/13 #100735894; "
       "puzzle16<2 -> H16 in main4; "
       "ipuzzle9<4 -> D38/25 #10056873; "
       "puzzle44<1 -> close, go main4, H44 in main4; "
       "ipuzzle8<3 -> I26; "
       "ipuzzle9<5 -> D30/25 #10056874; "
       "ipuzzle9<6 -> P47; "
       "always -> P90"},
      {"iner10",
       "always [stat] -> (puzzle40<1 -> H40 in main1; "
       "  puzzle2<1 -> H2 in main1; "
       "  puzzle60<1 -> close, go main1, refresh, P1; "
       "  puzzle60a<1 -> close, go main1, refresh, P2; "
       "  puzzle2<2 -> H2 in main1; "
       "  puzzle2<3 -> H2 in main1; "
       "  puzzle60<2 -> close, go main1, refresh, P1); "
       "puzzle46<1 -> close, go main4, H46 in main4; "
       "puzzle14<2 -> H14 in main4; "
       "puzzle41<1 -> close, go main2, H41 in main2; "
       "ipuzzle2<2 -> I6; "
       "puzzle5<1 -> H5 in main2; "
       "puzzle36<1 -> close, go main3, H36 in main3; "
       "puzzle11<3 -> H11 in main3; "
       "ipuzzle6<3 -> I10; "
       "puzzle43<1 -> close, go main4, H43 in main4; "
       "puzzle12<1 -> H12 in main4; "
       "HidPuzvar<2 & puzzle13<2 -> H13 in main4; "
       "HidPuzvar<2 -> close, go main4, P70; "
       "always [dyn] -> (puzzle16<2 -> H16 in main4; "
       "  puzzle44<1 -> close, go main4, H44 in main4; "
       "  ipuzzle8<3 -> I26; "
       "  ipuzzle9<6 -> I31; "
       "  puzzle48<1 -> H48 in main2; "
       "  puzzle4<2 -> H4 in main2; "
       "  puzzle15a<1 -> H15 in main4; "
       "  puzzle15c<1 -> H15 in main4; "
       "  puzzle6a<1 -> H6 in main2; "
       "  ipuzzle10<1 -> D7/26 #10056879); "
       "puzzle55<1 -> close, go main3, H55 in main3; "
       "puzzle7<2 -> H7 in main3; "
       "puzzle10a<1 -> H10 in main3; "
       "puzzle1<2 -> H1 in main1; "
       "puzzle56<1 -> close, go main4, D2/13 #100735894; "
       "always [stat] -> (puzzle16<2 -> H16 in main4; "
       "  puzzle44<1 -> close, go main4, H44 in main4; "
       "  ipuzzle8<3 -> I26; "
       "  ipuzzle9<6 -> I31; "
       "  puzzle48<1 -> close, go main2, D37/12 #100735893; "
       "  puzzle4<2 -> H4 in main2; "
       "  puzzle15a<1 -> H15 in main4; "
       "  puzzle15c<1 -> H15 in main4; "
       "  puzzle6a<1 -> H6 in main2; "
       "  ipuzzle10<1 -> D7/26 #10056879); "
       "puzzle15b<1 -> H15 in main4; "
       "ipuzzle10<2 -> D33/44 #1005687269; "
       "ipuzzle10<3 -> P48; "
       "always -> P90"},
  };
  // The array converts to a span that points at it and owns nothing; being static, it outlives the
  // call, where a plain local array would leave the caller a dangling view. The length comes from
  // the array itself, so a view can be added without changing a count. Some views have no closing
  // "always" row: in a5, once puzzle5 reaches 1, no rule holds, and the dynamic route has no rule
  // at all in iner3, so a reader of the table must cope with a view that yields no match.
  return table;
}

}  // namespace quorlin::level5
