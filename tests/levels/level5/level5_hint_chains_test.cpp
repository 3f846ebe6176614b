// Level 5's hint tree checked row by row: every row of every view's chain, on each route it
// belongs to, is reached with every earlier row of that route done (each counter at the least
// value that passes them) and itself not done, and must give its own hint, charge id and steps
// before the hint. A view whose chain has no last row that always holds gives nothing once every
// row is done. Panel a16, whose rows join conditions and read the mode and the drawer, has its
// own cases.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level5/level5_hint_tree.h"

namespace quorlin::level5 {
namespace {

using testing::Facts;
using K = ReadHintLeaf::Kind;

// One view per "= name" line, then its rows in order: number (S static route, D dynamic route,
// plain both), test ("always", or comparisons joined by "or"), hint, charge id, steps before it.
// A "#" line says why the rows after it lead elsewhere than the hints that would circle.
constexpr std::string_view kChains = R"(
= zoom51
  1 | always | text 14 | 20067 |
= zoom52
  1 | always | text 16 | 20068 |
= zoom53
  1 | always | text 16 | 20069 |
= zoom5
  1 | puzzle61 < 1 | hotspot 61 in zoom5 | 61 |
  2 | puzzle64 < 1 | hotspot 64 in zoom5 | 64 |
  3 | puzzle65 < 1 | hotspot 65 in zoom5 | 65 |
  4 | puzzle63 < 1 | hotspot 63 in zoom5 | 63 |
  5 | puzzle66 < 1 | hotspot 66 in zoom5 | 66 |
  6 | puzzle62 < 1 | hand zm5.hand | free |
  7 | puzzle62 < 3 | pointer 69 | free |
= main1
  1 | puzzle40 < 1 | hotspot 40 in main1 | 40 |
 S2 | puzzle2 < 1 | hotspot 2 in main1 | 2 |
 S3 | puzzle60 < 1 | pointer 1 | free |
 S4 | puzzle60a < 1 | pointer 2 | free |
 S5 | ipuzzle1 < 2 | item 3 | 103 |
 S6 | puzzle2 < 2 | hotspot 2 in main1 | 2 |
 S7 | puzzle2 < 3 | hotspot 2 in main1 | 2 |
 S8 | puzzle60 < 2 | pointer 1 | free |
 S9 | puzzle13a < 1 | pointer 40 | free |
S10 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
# The hall's door once open leaves nothing to point at but the way on to the garden, not at its own handle.
S12 | always | pointer 91 | free |
 D2 | puzzle88 < 1 | pointer 1 | free |
 D3 | puzzle2 < 5 | hotspot 2 in main1 | 2 |
 D4 | puzzle60 < 3 | pointer 1 | free |
 D5 | puzzle13a < 1 | pointer 40 | free |
 D6 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
# The hall's door once open leaves nothing to point at but the way on to the garden, not at its own handle.
 D8 | always | pointer 91 | free |
= main2
 S1 | puzzle41 < 1 | hotspot 41 in main2 | 41 |
 S2 | ipuzzle2 < 2 | item 6 | 106 |
 S3 | puzzle3 < 1 | hotspot 3 in main2 | 3 |
 S4 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
 S5 | puzzle40 < 1 | hotspot 40 in main1 | 40 |
 S6 | puzzle2 < 1 | hotspot 2 in main1 | 2 |
 S7 | puzzle60 < 1 | pointer 1 | free | close, to main1
 S8 | puzzle60a < 1 | pointer 2 | free | close, to main1
 S9 | ipuzzle1 < 2 | item 3 | 103 |
S10 | puzzle2 < 2 | hotspot 2 in main1 | 2 |
S11 | puzzle2 < 3 | hotspot 2 in main1 | 2 |
S12 | puzzle60 < 2 | pointer 1 | free | close, to main1
S13 | puzzle13a < 1 | pointer 40 | free | close, to main1
S14 | ipuzzle9 < 6 or puzzle14 < 2 | pointer 80 | free | close, to main2
S15 | puzzle48 < 1 | item 37, hand 12 | 100735893 | close, to main2
S16 | puzzle4 < 2 | hotspot 4 in main2 | 4 |
S17 | puzzle6 < 6 or puzzle6a < 1 | hotspot 6 in main2 | 6 |
 D1 | puzzle41 < 1 | hotspot 41 in main2 | 41 |
 D2 | ipuzzle2 < 2 | item 6 | 106 |
 D3 | puzzle3 < 1 | hotspot 3 in main2 | 3 |
 D4 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
 D5 | puzzle10a < 1 or puzzle7 < 2 or puzzle36 < 1 or puzzle55 < 1 or puzzle11 < 2 | pointer 81 | free |
 D6 | puzzle40 < 1 | hotspot 40 in main1 | 40 |
 D7 | puzzle2 < 4 | hotspot 2 in main1 | 2 |
 D8 | puzzle60 < 3 | pointer 1 | free | close, to main1
 D9 | puzzle13a < 1 | pointer 40 | free | close, to main1
D10 | ipuzzle9 < 6 or puzzle14 < 2 | pointer 80 | free | close, to main2
D11 | puzzle48 < 1 | item 37, hand 12 | 100735893 | close, to main2
D12 | puzzle4 < 2 | hotspot 4 in main2 | 4 |
D13 | puzzle6 < 6 or puzzle6a < 1 | hotspot 6 in main2 | 6 |
= main3
 S1 | puzzle37 < 1 | hotspot 37 in main3 | 37 |
 S2 | puzzle38 < 1 | hotspot 38 in main3 | 38 |
 S3 | puzzle39 < 1 | hotspot 39 in main3 | 39 |
 S4 | ipuzzle3 < 1 | item 13 | 113 |
 S5 | puzzle55 < 1 | hotspot 55 in main3 | 55 |
 S6 | puzzle36 < 1 | hotspot 36 in main3 | 36 |
 S7 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
 S8 | puzzle8a < 1 or puzzle8b < 1 or puzzle8c < 1 | hotspot 8 in main3 | 8 |
 S9 | puzzle9 < 3 | hotspot 9 in main3 | 9 |
S10 | ipuzzle5 < 5 | item 18 | 118 |
S11 | puzzle10a < 1 or puzzle10 < 4 | hotspot 10 in main3 | 10 |
S12 | puzzle11 < 3 | hotspot 11 in main3 | 11 |
S13 | ipuzzle6 < 3 | item 10 | 110 |
# The paint box emptied, the kitchen points back to the garden, not on to the workshop.
S14a | puzzle15a < 1 or puzzle15b < 1 or puzzle15c < 1 | pointer 86 | free |
S14 | always | pointer 82 | free |
 D1 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
 D2 | puzzle36 < 1 | hotspot 36 in main3 | 36 |
 D3 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
 D4 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
 D5 | puzzle11 < 3 | hotspot 11 in main3 | 11 |
 D6 | ipuzzle6 < 3 | item 10 | 110 |
# The paint box emptied, the kitchen points back to the garden, not on to the workshop.
 D7a | puzzle15a < 1 or puzzle15b < 1 or puzzle15c < 1 | pointer 86 | free |
 D7 | always | pointer 82 | free |
= main4
  1 | puzzle42 < 1 | hotspot 42 in main4 | 42 |
  2 | puzzle43 < 1 | hotspot 43 in main4 | 43 |
  3 | puzzle44 < 1 | hotspot 44 in main4 | 44 |
  4 | puzzle45 < 1 | hotspot 45 in main4 | 45 |
  5 | puzzle46 < 1 | hotspot 46 in main4 | 46 |
  6 | puzzle12 < 1 | hotspot 12 in main4 | 12 |
# With the wheel lock open and the search not done, the way into the search in the workshop.
  7 | puzzle13 < 2 | hotspot 13 in main4 | 13 |
  7a | HidPuzvar < 2 | pointer 70 | free |
  8 | puzzle14 < 2 | hotspot 14 in main4 | 14 |
  9 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
 10 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
 11 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
 12 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
 13 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
 14 | puzzle56 < 1 | item 2, hand 13 | 100735894 |
 15 | puzzle16 < 2 | hotspot 16 in main4 | 16 |
 16 | puzzle15a < 1 or puzzle15b < 1 or puzzle15c < 1 | hotspot 15 in main4 | 15 |
 17 | always | pointer 87 | free |
= a1
  1 | puzzle59 < 1 | hotspot 2 in main1 | 2 |
  2 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
  3 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
  4 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
  5 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
  6 | puzzle1 < 1 | item 19, hand 14 | 100735895 |
  7 | puzzle1 < 2 | pointer 5 | free |
  8 | always | back | free |
= a2
 S1 | puzzle40 < 1 | hotspot 40 in main1 | 40 | close, to main1
 S2 | puzzle2 < 1 | item 1, hand 15 | 100735896 |
 S3 | puzzle60 < 1 | pointer 1 | free | close, refresh
 S4 | puzzle60a < 1 | pointer 2 | free | close, refresh
 S5 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
 S6 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
 S7 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
 S8 | puzzle38 < 1 | hotspot 38 in main3 | 38 | close, to main3
 S9 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
S10 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
S11 | puzzle3 < 1 | hotspot 3 in main2 | 3 |
S12 | puzzle9 < 3 | hotspot 9 in main3 | 9 |
S13 | ipuzzle5 < 5 | item 18 | 118 |
S14 | puzzle8a < 1 | hotspot 8 in main3 | 8 |
S15 | puzzle10 < 4 | hotspot 10 in main3 | 10 |
S16 | ipuzzle1 < 2 | item 3 | 103 |
S17 | puzzle2 < 2 | item 4, hand 15 | 1007358916 |
S18 | puzzle2 < 3 | item 1, hand 15 | 100735897 |
S19 | puzzle60 < 2 | pointer 1 | free | close, to main1, refresh
S20 | puzzle13a < 1 | pointer 40 | free | close, to main1
# The hall's door once open points on to the garden, not at its own handle.
S21 | always | pointer 91 | free | close, to main1
 D1 | puzzle88 < 1 | pointer 1 | free | close, to main1
 D2 | puzzle40 < 1 | hotspot 40 in main1 | 40 | close, to main1
 D3 | puzzle2 < 5 | item 1, hand 15 | 100735898 |
 D4 | puzzle60 < 3 | pointer 1 | free | close, to main1, refresh
 D5 | puzzle13a < 1 | pointer 40 | free | close, to main1
# The hall's door once open points on to the garden, not at its own handle.
 D6 | always | pointer 91 | free | close, to main1
= a3
  1 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
  2 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
  3 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
  4 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
  5 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
  6 | puzzle3 < 1 | item 2, hand 16 | 100735899 |
  7 | always | back | free |
= a4
  1 | puzzle4 < 1 | pointer 6 | free |
  2 | puzzle4 < 2 | pointer 7 | free |
  3 | always | back | free |
= a5
  1 | puzzle5 < 1 | text 1 | 801967 |
= a6
 S1 | puzzle41 < 1 | hotspot 41 in main2 | 41 | close, to main2
 S2 | ipuzzle2 < 2 | item 6 | 106 |
 S3 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
 S4 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
 S5 | puzzle40 < 1 | hotspot 40 in main1 | 40 |
 S6 | puzzle2 < 1 | hotspot 2 in main1 | 2 |
 S7 | puzzle60 < 1 | pointer 1 | free | close, to main1, refresh
 S8 | puzzle60a < 1 | pointer 2 | free | close, to main1, refresh
 S9 | puzzle2 < 2 | hotspot 2 in main1 | 2 |
S10 | puzzle2 < 3 | hotspot 2 in main1 | 2 |
S11 | puzzle60 < 2 | pointer 1 | free | close, to main1, refresh
S12 | puzzle13a < 1 | pointer 40 | free | close, to main1
S13 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
S14 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
S15 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
S16 | puzzle3 < 1 | hotspot 3 in main2 | 3 |
S17 | puzzle46 < 1 | hotspot 46 in main4 | 46 | close, to main4
S18 | puzzle6 < 1 | item 28, hand 17 | 1007 |
S19 | puzzle14 < 2 | hotspot 14 in main4 | 14 |
S20 | puzzle36 < 1 | hotspot 36 in main3 | 36 | close, to main3
S21 | puzzle11 < 3 | hotspot 11 in main3 | 11 |
S22 | ipuzzle6 < 3 | item 10 | 110 |
S23 | puzzle43 < 1 | hotspot 43 in main4 | 43 | close, to main4
S24 | puzzle12 < 1 | hotspot 12 in main4 | 12 |
# With the wheel lock open and the search not done, the way into the search in the workshop.
S25 | puzzle13 < 2 | hotspot 13 in main4 | 13 |
S25a | HidPuzvar < 2 | pointer 70 | free | close, to main4
S26 | puzzle56 < 1 | item 2, hand 13 | 100735894 | close, to main4
S27 | puzzle16 < 2 | hotspot 16 in main4 | 16 |
S28 | puzzle44 < 1 | hotspot 44 in main4 | 44 | close, to main4
S29 | ipuzzle8 < 3 | item 26 | 126 |
S30 | ipuzzle9 < 6 | item 31 | 131 |
S31 | puzzle48 < 1 | hotspot 48 in main2 | 48 |
S32 | puzzle4 < 2 | hotspot 4 in main2 | 4 |
S33 | puzzle15a < 1 | hotspot 15 in main4 | 15 |
S34 | puzzle6 < 2 | item 32, hand 17 | 1007 |
S35 | puzzle15c < 1 | hotspot 15 in main4 | 15 |
S36 | puzzle6 < 3 | item 34, hand 17 | 1483654886 |
S37 | puzzle6a < 1 | pointer 8 | free |
S38 | puzzle15b < 1 | hotspot 15 in main4 | 15 |
S39 | puzzle45 < 1 | hotspot 45 in main4 | 45 | close, to main4
S40 | ipuzzle10 < 3 | item 27 | 127 |
S41 | puzzle6 < 4 | item 35, hand 18 | 1951647747 |
S42 | puzzle42 < 1 | hotspot 42 in main4 | 42 | close, to main4
S43 | ipuzzle7 < 2 | item 24 | 124 |
S44 | puzzle6 < 5 | item 29, hand 18 | 1483654630 |
S45 | puzzle6 < 6 | item 2, hand 18 | 1728150731 |
 D1 | puzzle88 < 1 | pointer 1 | free | close, to main1
 D2 | puzzle40 < 1 | hotspot 40 in main1 | 40 | close, to main1
 D3 | puzzle2 < 5 | hotspot 2 in main1 | 2 |
 D4 | puzzle60 < 3 | pointer 1 | free | close, to main1, refresh
 D5 | puzzle13a < 1 | pointer 40 | free | close, to main1
 D6 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
 D7 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
 D8 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
 D9 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
D10 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
D11 | puzzle3 < 1 | hotspot 3 in main2 | 3 |
D12 | puzzle46 < 1 | hotspot 46 in main4 | 46 | close, to main4
D13 | puzzle6 < 1 | item 28, hand 17 | 1007 |
D14 | puzzle14 < 2 | hotspot 14 in main4 | 14 |
D15 | puzzle36 < 1 | hotspot 36 in main3 | 36 | close, to main3
D16 | puzzle11 < 3 | hotspot 11 in main3 | 11 |
D17 | ipuzzle6 < 3 | item 10 | 110 |
D18 | puzzle43 < 1 | hotspot 43 in main4 | 43 | close, to main4
D19 | puzzle41 < 1 | hotspot 41 in main2 | 41 | close, to main2
D20 | ipuzzle2 < 2 | item 6 | 106 |
D21 | puzzle12 < 1 | hotspot 12 in main4 | 12 |
# With the wheel lock open and the search not done, the way into the search in the workshop.
D22 | puzzle13 < 2 | hotspot 13 in main4 | 13 |
D22a | HidPuzvar < 2 | pointer 70 | free | close, to main4
D23 | puzzle56 < 1 | item 2, hand 13 | 100735894 | close, to main4
D24 | puzzle16 < 2 | hotspot 16 in main4 | 16 |
D25 | puzzle44 < 1 | hotspot 44 in main4 | 44 | close, to main4
D26 | ipuzzle8 < 3 | item 26 | 126 |
D27 | ipuzzle9 < 6 | item 31 | 131 |
D28 | puzzle48 < 1 | item 37, hand 12 | 100735893 | close, to main2
D29 | puzzle4 < 2 | hotspot 4 in main2 | 4 |
D30 | puzzle15a < 1 | hotspot 15 in main4 | 15 |
D31 | puzzle6 < 2 | item 32, hand 17 | 1007 |
D32 | puzzle15c < 1 | hotspot 15 in main4 | 15 |
D33 | puzzle6 < 3 | item 34, hand 17 | 1483654886 |
D34 | puzzle6a < 1 | pointer 8 | free |
D35 | puzzle15b < 1 | hotspot 15 in main4 | 15 |
D36 | puzzle45 < 1 | hotspot 45 in main4 | 45 | close, to main4
D37 | ipuzzle10 < 3 | item 27 | 127 |
D38 | puzzle6 < 4 | item 35, hand 18 | 1951647747 |
D39 | puzzle42 < 1 | hotspot 42 in main4 | 42 | close, to main4
D40 | ipuzzle7 < 2 | item 24 | 124 |
D41 | puzzle6 < 5 | item 29, hand 18 | 1483654630 |
D42 | puzzle6 < 6 | item 2, hand 18 | 1728150731 |
= a7
  1 | puzzle7 < 1 | pointer 9 | free |
  2 | puzzle7 < 2 | pointer 10 | free |
  3 | always | back | free |
= a8
  1 | puzzle8 < 1 | pointer 11 | free |
  2 | puzzle8a < 1 | pointer 12 | free |
  3 | puzzle8b < 1 | pointer 13 | free |
  4 | puzzle8c < 1 | pointer 14 | free |
  5 | always | back | free |
= a9
  1 | puzzle38 < 1 | hotspot 38 in main3 | 38 | close, to main3
  2 | puzzle9 < 1 | item 12, hand 19 | 1951646759 |
  3 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
  4 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
  5 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
  6 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
  7 | puzzle3 < 1 | hotspot 3 in main2 | 3 |
  8 | puzzle9 < 2 | pointer 15 | free |
  9 | puzzle9 < 3 | pointer 16 | free |
 10 | always | back | free |
= a10
 S1 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
 S2 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
 S3 | puzzle10 < 1 | item 14, hand 20 | 1891468657 |
 S4 | puzzle10a < 1 | pointer 17 | free |
 S5 | puzzle38 < 1 | hotspot 38 in main3 | 38 | close, to main3
 S6 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
 S7 | puzzle3 < 1 | hotspot 3 in main2 | 3 |
 S8 | puzzle9 < 3 | hotspot 9 in main3 | 9 |
 S9 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
S10 | ipuzzle3 < 1 | item 13 | 113 |
S11 | ipuzzle4b < 1 | item 11 | 111 |
S12 | ipuzzle4a < 1 | item 11 | -565679375 |
S13 | puzzle8a < 1 | hotspot 8 in main3 | 8 |
S14 | puzzle8b < 1 | hotspot 8 in main3 | 8 |
S15 | ipuzzle5 < 5 | item 18 | 1903439878 |
S16 | puzzle10 < 2 | item 22, hand 20 | 1891579769 |
S17 | puzzle10 < 3 | item 15, hand 20 | -1958368800 |
S18 | puzzle10 < 4 | pointer 18 | free |
S19 | always | back | free |
 D1 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
 D2 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
 D3 | puzzle10 < 1 | item 14, hand 20 | 1891468657 |
 D4 | puzzle10a < 1 | pointer 17 | free |
 D5 | always | back | free |
= a11
  1 | puzzle11 < 1 | pointer 19 | free |
  2 | puzzle11 < 2 | pointer 19 | free |
  3 | puzzle11 < 3 | text 2 | 801658 |
  4 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
  5 | puzzle36 < 1 | hotspot 36 in main3 | 36 | close, to main3
  6 | always | item 10 | 110 |
= a12
  1 | always | hotspot 13 in main4 | 13 |
= a13
  1 | puzzle13 < 1 | pointer 20 | free |
  2 | puzzle12 < 1 | hotspot 12 in main4 | 12 |
  3 | puzzle13 < 2 | text 3 | 8016789 |
# The wheels open, the panel has nothing left but the way back.
  5 | always | back | free |
= a14
  1 | puzzle14 < 1 | pointer 22 | free |
  2 | puzzle14 < 2 | pointer 23 | free |
  3 | always | back | free |
= a15
  1 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
  2 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
  3 | puzzle36 < 1 | hotspot 36 in main3 | 36 | close, to main3
  4 | puzzle11 < 3 | hotspot 11 in main3 | 11 |
  5 | ipuzzle6 < 3 | item 10 | 110 |
  6 | puzzle43 < 1 | hotspot 43 in main4 | 43 | close, to main4
  7 | puzzle41 < 1 | hotspot 41 in main2 | 41 | close, to main2
  8 | ipuzzle2 < 2 | item 6 | 106 |
  9 | puzzle12 < 1 | hotspot 12 in main4 | 12 |
# With the wheel lock open and the search not done, the way into the search in the workshop.
 10 | puzzle13 < 2 | hotspot 13 in main4 | 13 |
 10a | HidPuzvar < 2 | pointer 70 | free | close, to main4
 11 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
 12 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
 13 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
 14 | puzzle56 < 1 | item 2, hand 13 | 100735894 | close, to main4
 15 | puzzle16 < 2 | hotspot 16 in main4 | 16 |
 16 | puzzle44 < 1 | hotspot 44 in main4 | 44 | close, to main4
 17 | ipuzzle8 < 3 | item 26 | 126 |
 18 | ipuzzle9 < 6 | item 31 | 131 |
 19 | puzzle48 < 1 | item 37, hand 12 | 100735893 | close, to main2
 20 | puzzle4 < 2 | hotspot 4 in main2 | 4 |
 21 | puzzle15 < 1 | item 5, hand 21 | 100746 |
 22 | puzzle15a < 1 | pointer 24 | free |
 23 | puzzle15b < 1 | pointer 25 | free |
 24 | puzzle15c < 1 | pointer 26 | free |
 25 | always | back | free |
= iner1
  1 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
  2 | puzzle38 < 1 | hotspot 38 in main3 | 38 | close, to main3
  3 | puzzle39 < 1 | hotspot 39 in main3 | 39 | close, to main3
  4 | puzzle37 < 1 | hotspot 37 in main3 | 37 | close, to main3
  5 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
  6 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
  7 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
  8 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
  9 | puzzle3 < 1 | hotspot 3 in main2 | 3 |
 10 | puzzle9 < 3 | hotspot 9 in main3 | 9 |
 11 | ipuzzle3 < 1 | item 13 | 113 |
 12 | ipuzzle4b < 1 | item 11 | 111 |
 13 | ipuzzle4a < 1 | item 11 | -565679375 |
 14 | puzzle8a < 1 | hotspot 8 in main3 | 8 |
 15 | puzzle8b < 1 | hotspot 8 in main3 | 8 |
 16 | ipuzzle5 < 5 | item 18 | 1903439878 |
 17 | puzzle10 < 4 | hotspot 10 in main3 | 10 |
 18 | ipuzzle1 < 1 | item 36, hand 22 | 100747 |
 19 | ipuzzle1 < 2 | pointer 35 | free |
 20 | always | pointer 90 | free |
= iner2
  1 | ipuzzle2 < 1 | pointer 36 | free |
  2 | ipuzzle2 < 2 | pointer 36 | free |
  3 | always | pointer 90 | free |
= iner3
 S1 | puzzle38 < 1 | hotspot 38 in main3 | 38 | close, to main3
 S2 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
 S3 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
 S4 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
 S5 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
 S6 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
 S7 | puzzle3 < 1 | hotspot 3 in main2 | 3 |
 S8 | ipuzzle3 < 1 | item 13 | 113 |
 S9 | puzzle37 < 1 | hotspot 37 in main3 | 37 | close, to main3
S10 | ipuzzle4b < 1 | item 11 | 111 |
S11 | ipuzzle4a < 1 | item 11 | 111 |
S12 | puzzle8c < 1 | hotspot 8 in main3 | 8 |
S13 | puzzle8b < 1 | hotspot 8 in main3 | 8 |
S14 | ipuzzle5 < 5 | item 18 | 118 |
S15 | puzzle9 < 3 | hotspot 9 in main3 | 9 |
S16 | always | item 18 | 118 |
= iner4
  1 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
  2 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
  3 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
  4 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
  5 | ipuzzle4 < 1 | item 2, hand 23 | 100746678 |
  6 | ipuzzle4a < 1 | pointer 38 | free |
  7 | ipuzzle4b < 1 | pointer 39 | free |
  8 | always | pointer 90 | free |
= iner5
  1 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
  2 | puzzle39 < 1 | hotspot 39 in main3 | 39 |
  3 | ipuzzle3 < 1 | item 13 | 113 |
  4 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
  5 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
  6 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
  7 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
  8 | puzzle37 < 1 | hotspot 37 in main3 | 37 | close, to main3
  9 | ipuzzle4b < 1 | item 11 | 111 |
 10 | ipuzzle5 < 1 | item 21, hand 24 | 100568 |
 11 | ipuzzle4a < 1 | item 11 | 111 |
 12 | puzzle8c < 1 | hotspot 8 in main3 | 8 |
 13 | puzzle8b < 1 | hotspot 8 in main3 | 8 |
 14 | ipuzzle5 < 2 | item 20, hand 24 | 100569 |
 15 | puzzle8a < 1 | hotspot 8 in main3 | 8 |
 16 | ipuzzle5 < 3 | item 16, hand 24 | 100562 |
 17 | ipuzzle5 < 4 | item 17, hand 24 | 100563 |
 18 | ipuzzle5 < 5 | pointer 40 | free |
 19 | always | pointer 90 | free |
= iner6
  1 | ipuzzle6 < 1 | pointer 41 | free |
  2 | puzzle11 < 3 | hotspot 11 in main3 | 11 |
  3 | ipuzzle6 < 2 | text 4 | 801568568 |
  4 | ipuzzle6 < 3 | pointer 42 | free |
  5 | always | pointer 90 | free |
= iner7
  1 | ipuzzle7 < 1 | pointer 43 | free |
  2 | ipuzzle7 < 2 | pointer 44 | free |
  3 | always | pointer 90 | free |
= iner8
  1 | ipuzzle8 < 1 | pointer 45 | free |
  2 | ipuzzle8 < 2 | pointer 45 | free |
  3 | ipuzzle8 < 3 | pointer 46 | free |
  4 | always | pointer 90 | free |
= iner9
  1 | puzzle41 < 1 | hotspot 41 in main2 | 41 | close, to main2
  2 | ipuzzle2 < 2 | item 6 | 106 |
  3 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
  4 | puzzle36 < 1 | hotspot 36 in main3 | 36 | close, to main3
  5 | puzzle11 < 3 | hotspot 11 in main3 | 11 |
  6 | ipuzzle6 < 3 | item 10 | 110 |
  7 | ipuzzle9 < 1 | item 23, hand 25 | 10056871 |
  8 | puzzle43 < 1 | hotspot 43 in main4 | 43 | close, to main4
  9 | ipuzzle9 < 2 | item 25, hand 25 | 10056872 |
 10 | ipuzzle9 < 3 | item 8, hand 25 | 10056872 |
 11 | puzzle12 < 1 | hotspot 12 in main4 | 12 |
# With the wheel lock open and the search not done, the way into the search in the workshop.
 12 | puzzle13 < 2 | hotspot 13 in main4 | 13 |
 12a | HidPuzvar < 2 | pointer 70 | free | close, to main4
 13 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
 14 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
 15 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
 16 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
 17 | puzzle56 < 1 | item 2, hand 13 | 100735894 | close, to main4
 18 | puzzle16 < 2 | hotspot 16 in main4 | 16 |
 19 | ipuzzle9 < 4 | item 38, hand 25 | 10056873 |
 20 | puzzle44 < 1 | hotspot 44 in main4 | 44 | close, to main4
 21 | ipuzzle8 < 3 | item 26 | 126 |
 22 | ipuzzle9 < 5 | item 30, hand 25 | 10056874 |
 23 | ipuzzle9 < 6 | pointer 47 | free |
 24 | always | pointer 90 | free |
= iner10
 S1 | puzzle40 < 1 | hotspot 40 in main1 | 40 |
 S2 | puzzle2 < 1 | hotspot 2 in main1 | 2 |
 S3 | puzzle60 < 1 | pointer 1 | free | close, to main1, refresh
 S4 | puzzle60a < 1 | pointer 2 | free | close, to main1, refresh
 S5 | puzzle2 < 2 | hotspot 2 in main1 | 2 |
 S6 | puzzle2 < 3 | hotspot 2 in main1 | 2 |
 S7 | puzzle60 < 2 | pointer 1 | free | close, to main1, refresh
 S8 | puzzle46 < 1 | hotspot 46 in main4 | 46 | close, to main4
 S9 | puzzle14 < 2 | hotspot 14 in main4 | 14 |
S10 | puzzle41 < 1 | hotspot 41 in main2 | 41 | close, to main2
S11 | ipuzzle2 < 2 | item 6 | 106 |
S12 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
S13 | puzzle36 < 1 | hotspot 36 in main3 | 36 | close, to main3
S14 | puzzle11 < 3 | hotspot 11 in main3 | 11 |
S15 | ipuzzle6 < 3 | item 10 | 110 |
S16 | puzzle43 < 1 | hotspot 43 in main4 | 43 | close, to main4
S17 | puzzle12 < 1 | hotspot 12 in main4 | 12 |
# With the wheel lock open and the search not done, the way into the search in the workshop.
S18 | puzzle13 < 2 | hotspot 13 in main4 | 13 |
S18a | HidPuzvar < 2 | pointer 70 | free | close, to main4
S19 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
S20 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
S21 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
S22 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
S23 | puzzle56 < 1 | item 2, hand 13 | 100735894 | close, to main4
S24 | puzzle16 < 2 | hotspot 16 in main4 | 16 |
S25 | puzzle44 < 1 | hotspot 44 in main4 | 44 | close, to main4
S26 | ipuzzle8 < 3 | item 26 | 126 |
S27 | ipuzzle9 < 6 | item 31 | 131 |
S28 | puzzle48 < 1 | item 37, hand 12 | 100735893 | close, to main2
S29 | puzzle4 < 2 | hotspot 4 in main2 | 4 |
S30 | puzzle15a < 1 | hotspot 15 in main4 | 15 |
S31 | puzzle15c < 1 | hotspot 15 in main4 | 15 |
S32 | puzzle6a < 1 | hotspot 6 in main2 | 6 |
S33 | ipuzzle10 < 1 | item 7, hand 26 | 10056879 |
S34 | puzzle15b < 1 | hotspot 15 in main4 | 15 |
S35 | ipuzzle10 < 2 | item 33, hand 44 | 1005687269 |
S36 | ipuzzle10 < 3 | pointer 48 | free |
S37 | always | pointer 90 | free |
 D1 | puzzle46 < 1 | hotspot 46 in main4 | 46 | close, to main4
 D2 | puzzle14 < 2 | hotspot 14 in main4 | 14 |
 D3 | puzzle41 < 1 | hotspot 41 in main2 | 41 | close, to main2
 D4 | ipuzzle2 < 2 | item 6 | 106 |
 D5 | puzzle5 < 1 | hotspot 5 in main2 | 5 |
 D6 | puzzle36 < 1 | hotspot 36 in main3 | 36 | close, to main3
 D7 | puzzle11 < 3 | hotspot 11 in main3 | 11 |
 D8 | ipuzzle6 < 3 | item 10 | 110 |
 D9 | puzzle43 < 1 | hotspot 43 in main4 | 43 | close, to main4
D10 | puzzle12 < 1 | hotspot 12 in main4 | 12 |
# With the wheel lock open and the search not done, the way into the search in the workshop.
D11 | puzzle13 < 2 | hotspot 13 in main4 | 13 |
D11a | HidPuzvar < 2 | pointer 70 | free | close, to main4
D12 | puzzle16 < 2 | hotspot 16 in main4 | 16 |
D13 | puzzle44 < 1 | hotspot 44 in main4 | 44 | close, to main4
D14 | ipuzzle8 < 3 | item 26 | 126 |
D15 | ipuzzle9 < 6 | item 31 | 131 |
D16 | puzzle48 < 1 | hotspot 48 in main2 | 48 |
D17 | puzzle4 < 2 | hotspot 4 in main2 | 4 |
D18 | puzzle15a < 1 | hotspot 15 in main4 | 15 |
D19 | puzzle15c < 1 | hotspot 15 in main4 | 15 |
D20 | puzzle6a < 1 | hotspot 6 in main2 | 6 |
D21 | ipuzzle10 < 1 | item 7, hand 26 | 10056879 |
D22 | puzzle55 < 1 | hotspot 55 in main3 | 55 | close, to main3
D23 | puzzle7 < 2 | hotspot 7 in main3 | 7 |
D24 | puzzle10a < 1 | hotspot 10 in main3 | 10 |
D25 | puzzle1 < 2 | hotspot 1 in main1 | 1 |
D26 | puzzle56 < 1 | item 2, hand 13 | 100735894 | close, to main4
D27 | puzzle15b < 1 | hotspot 15 in main4 | 15 |
D28 | ipuzzle10 < 2 | item 33, hand 44 | 1005687269 |
D29 | ipuzzle10 < 3 | pointer 48 | free |
D30 | always | pointer 90 | free |
)";

// One `counter < below` comparison from a row's test cell. It holds, meaning the row is still not
// done, while the counter is under `below`. `puzzle2 < 3` becomes {"puzzle2", 3}, and it stops
// holding once puzzle2 reaches 3.
struct Compare {
  std::string counter;
  // Also the least value that passes the comparison, which is why the tests below raise a counter
  // to exactly `below` and no further. Going higher could pass a later row on the same counter:
  // a2's S17 wants puzzle2 < 2 and S18 wants puzzle2 < 3, so after S17 it must stand at 2 for S18
  // to still be open.
  int below;
};
// One parsed line of kChains. The hint, charge and steps are kept as the table's raw text and are
// put into comparable form by expected(), so the parser need not know the kinds of hint.
struct Row {
  // Used for the route letter and to name the row in a failure message. A row's place in the chain
  // comes from its position in the table, not from this: main3 has S14a ahead of S14, and a13 goes
  // from 3 to 5.
  std::string number;
  char route = ' ';  // 'S', 'D' or ' ' for both
  // When set, `any` stays empty: the row has nothing that could be done, so it answers whenever
  // the chain gets as far as it.
  bool always = false;
  // The comparisons joined by "or". The row is not done while at least one of them holds, so
  // passing it takes every one of them: main2's S14 is passed only with ipuzzle9 at 6 or more and
  // puzzle14 at 2 or more.
  std::vector<Compare> any;
  std::string hint, charge, before;
};

// Strips spaces only, not tabs or other white space, so the table has to be laid out with spaces.
std::string trim(std::string s) {
  const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  // A blank string has no first character to find and gives "", which chains() relies on to skip
  // empty lines. Otherwise both ends are kept: "  S2 " has a = 2 and b = 3, so two characters are
  // taken from position 2.
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Cuts `s` at each `by` and trims the pieces. The text after the last separator is added even when
// empty, so the result has at least one element and callers may read [0] without a check. `by`
// must not be empty: the search would then match at the same place for ever.
std::vector<std::string> split(const std::string& s, const std::string& by) {
  std::vector<std::string> out;
  std::size_t at = 0;
  // `next` is set inside the loop's condition, and `at` jumps over the whole separator, so " or "
  // moves it on by four characters. The separators with spaces around them also keep an "or" or
  // "<" inside a word from cutting it.
  for (std::size_t next; (next = s.find(by, at)) != std::string::npos; at = next + by.size()) out.push_back(trim(s.substr(at, next - at)));
  // For a row that ends in "|" this last piece is empty, and for one that ends in its steps it is
  // the steps. Both kinds of row therefore come out as five cells.
  out.push_back(trim(s.substr(at)));
  return out;
}

// Reads kChains into rows by view. The map sorts the views by name, which does no harm since each
// is checked by itself, but a view's rows stay in a vector in table order, because that order is
// what the test walks. Both routes' rows share the one vector and are told apart later by
// onRoute().
std::map<std::string, std::vector<Row>> chains() {
  std::map<std::string, std::vector<Row>> out;
  std::istringstream in{std::string(kChains)};
  // `view` lives outside the loop: a header line sets it and the rows that follow are filed under
  // it until the next header.
  std::string line, view;
  while (std::getline(in, line)) {
    // The emptiness test comes first so that line[0] is looked at only on a line with something in
    // it; the raw string's opening line is such an empty one. The "#" here and the "=" below are
    // recognised in the first column only, so neither kind of line may be indented.
    if (trim(line).empty() || line[0] == '#') continue;
    if (line[0] == '=') {
      view = trim(line.substr(1));
      continue;
    }
    const auto cells = split(line, "|");
    Row r;
    r.number = cells[0];
    // Only the first letter counts: "S14a" is a static row, "D7a" a dynamic one, and "7a", which
    // starts with a digit, belongs to both routes.
    r.route = r.number[0] == 'S' || r.number[0] == 'D' ? r.number[0] : ' ';
    r.hint = cells[2];
    r.charge = cells[3];
    // The steps cell is empty on rows that end in a bare "|", and a row that stops after its
    // charge id is accepted as well. Either way `before` is "", which expected() reads as no
    // steps.
    r.before = cells.size() > 4 ? cells[4] : "";
    if (cells[1] == "always") {
      r.always = true;
    } else {
      // "ipuzzle9 < 6 or puzzle14 < 2" is cut first into its two comparisons and then each at " <
      // ", giving {"ipuzzle9", 6} and {"puzzle14", 2}. A test cell with a single comparison has no
      // " or " and goes through the loop once.
      for (const std::string& c : split(cells[1], " or ")) {
        const auto parts = split(c, " < ");
        // at() and stoi throw on a comparison that is not of the form `name < number`, so a slip
        // in the table stops the test instead of becoming a row that checks something else.
        r.any.push_back({parts.at(0), std::stoi(parts.at(1))});
      }
    }
    // The view's entry is made by its first row, so a header with no rows under it leaves nothing
    // in the map and the view is not checked.
    out[view].push_back(std::move(r));
  }
  return out;
}


// What a row's hint, charge id and steps before it make of the leaf, as text to compare.
std::string expected(const Row& r) {
  // The text is built in the same order and words as given() builds it from a leaf, and the two
  // are compared as whole strings, so a change to the wording of one needs the same change in the
  // other. For example "item 37, hand 12", 100735893 and "close, to main2" make "item 37 hand 12
  // charge 100735893 close to main2".
  std::ostringstream o;
  // Cut at single spaces, so a hint cell needs exactly one space between words. "hotspot 61 in
  // zoom5" has its number at [1] and its room at [3]; "item 37, hand 12" has "37," at [1] and the
  // hand's number at [3].
  const auto words = split(r.hint, " ");
  const std::string& kind = words[0];
  if (kind == "hotspot") {
    o << "hotspot " << words[1] << " in " << words[3];
  } else if (kind == "item") {
    // stoi stops at the comma, so "37," gives 37. An item row that names no hand has two words and
    // expects 0, which means the leaf's dragId must be 0 too: an unexpected hand on the leaf fails
    // the row.
    o << "item " << std::stoi(words[1]) << " hand " << (words.size() > 2 ? std::stoi(words[3]) : 0);
  } else if (kind == "hand") {
    o << "hand " << words[1];
  } else {
    // Text, pointer and back rows are already written as given() prints them, such as "text 14",
    // "pointer 69" or "back", and go through unchanged.
    o << r.hint;
  }
  // "free" is written as 0 because given() prints 0 for the kinds of hint that carry no charge.
  o << " charge " << (r.charge == "free" ? "0" : r.charge);
  const bool close = r.before.find("close") != std::string::npos;
  // The room is the five characters after "to ", enough for main1 to main4, which are the rooms
  // the table goes to. From "close, to main1, refresh" it takes "main1" and leaves the comma; a
  // longer room name would be cut short here.
  const auto to = r.before.find("to ");
  o << (close ? " close" : "") << (to != std::string::npos ? " to " + r.before.substr(to + 3, 5) : "")
    << (r.before.find("refresh") != std::string::npos ? " refresh" : "");
  return o.str();
}

// Writes a leaf as the text that expected() makes of a row. A null leaf is the tree's answer that
// there is no hint, and it gets a word of its own so that a view with nothing left can be compared
// like the rest.
std::string given(const ReadHintLeaf* leaf) {
  if (!leaf) return "nothing";
  std::ostringstream o;
  switch (leaf->kind) {
    case K::Hotspot: o << "hotspot " << leaf->value << " in " << leaf->room; break;
    case K::Item: o << "item " << leaf->value << " hand " << leaf->dragId; break;
    case K::Text: o << "text " << leaf->value; break;
    case K::Pointer: o << "pointer " << leaf->value; break;
    case K::Back: o << "back"; break;
    // A hand leaf without a clip stands for the panel's own `handmc`, the form the a16 case
    // expects, while zoom5's row 6 names its clip, zm5.hand, in full.
    case K::Hand: o << "hand " << (leaf->clip.empty() ? "handmc" : leaf->clip); break;
    case K::None: o << "none"; break;
  }
  // The charge id is compared for these three kinds only. For a pointer, back or hand leaf 0 is
  // printed whatever chargeId holds, so those rows have to say "free" in the table.
  const bool charged = leaf->kind == K::Hotspot || leaf->kind == K::Item || leaf->kind == K::Text;
  o << " charge " << (charged ? leaf->chargeId : 0) << (leaf->close ? " close" : "")
    << (leaf->goRoom.empty() ? "" : " to " + leaf->goRoom) << (leaf->refresh ? " refresh" : "");
  return o.str();
}

// A row without a letter is on both routes. Medium mode has no letter of its own: the caller
// passes dynamic as true for it, so it walks the D rows and the plain ones.
bool onRoute(const Row& r, bool dynamic) { return r.route == ' ' || r.route == (dynamic ? 'D' : 'S'); }

// The level's counters, each at `value`: what a chain does not test must not change its answer.
std::map<std::string, int> everyCounterAt(int value) {
  // HidPuzvar is put in by name beside the two lists, so it is set whether or not they contain it.
  // A counter found in both lists is simply written twice with the same value.
  std::map<std::string, int> out{{"HidPuzvar", value}};
  for (auto list : {counters(), startCounters()})
    for (std::string_view n : list) out[std::string(n)] = value;
  return out;
}

// Every row of each view on each of its routes, and in medium mode, reached as its place in the
// chain says: each of its comparisons in turn the one not done, the row's others done, with the
// counters no row of the view tests all at 0 and then all done.
TEST(Level5HintChains, EveryRowAnswersWhenItIsTheFirstNotDone) {
  // Each view gets six passes: static, dynamic and medium, each with the untested counters at 0
  // and then at 99. The expectations do not stop the test, so one run reports every row that
  // differs.
  for (const auto& [view, rows] : chains()) {
    if (view == "a16") continue;
    // Medium mode plays the dynamic route; no view but panel a16 reads the mode.
    for (auto [dynamic, medium] : {std::pair{false, false}, {true, false}, {true, true}}) {
      // 99 is above every limit in the table, the highest being 6, so it counts as done for any
      // comparison. The two fillings bring out a comparison that the tree makes and the table
      // leaves out: with the counter at 0 such a row would answer too early, and with it at 99 a
      // row that ought to answer could be passed over.
      for (int untested : {0, 99}) {
        // Heads each failure message with the view and the pass, for instance "a6 dynamic medium,
        // the rest done".
        const std::string where = view + (dynamic ? " dynamic" : " static") + (medium ? " medium" : "") +
                                  (untested ? ", the rest done" : "");
        // Collected from the rows of both routes, not just the one being walked. A counter that
        // only the other route tests therefore stays at 0 in both fillings: puzzle88 in main1 is
        // tested by D2 alone and is 0 throughout the static passes.
        std::set<std::string> tested;
        for (const Row& r : rows)
          for (const Compare& c : r.any) tested.insert(c.counter);
        // Each tested counter at the least value that passes every earlier row of the route.
        std::map<std::string, int> done = everyCounterAt(untested);
        // Puts the view's own counters back to 0 after the filling, so that the walk starts with
        // no row done even in the pass where the rest stand at 99.
        for (const std::string& name : tested) done[name] = 0;
        // Builds fresh Facts on every call, so nothing is carried from one row's check to the
        // next. `yes` is what selects the dynamic route. The drawer is left at its default here;
        // the a16 cases set it themselves.
        auto factsWith = [&](const std::map<std::string, int>& counters) {
          Facts f;
          f.yes = dynamic;
          f.isMedium = medium;
          for (const auto& [name, value] : counters) f.counters[name] = value;
          return f;
        };
        for (const Row& r : rows) {
          if (!onRoute(r, dynamic)) continue;
          // Tells whether this row was checked at least once. A row that always holds counts as
          // reached at once; the others must have a comparison that the rows before them left
          // open.
          bool reached = r.always;
          if (r.always) {
            // Asked with just the earlier rows done. For main1's S12 that means each static
            // comparison above it is passed, and the tree must then fall through to pointer 91.
            EXPECT_EQ(given(hintTree().choose(view, factsWith(done))), expected(r)) << where << " row " << r.number;
          }
          for (const Compare& open : r.any) {
            // An earlier row of the route has already raised this counter to the limit or past it,
            // so this comparison cannot be the open one. With puzzle7 at 2 after a `puzzle7 < 2`
            // row, for instance, a second such row further down would be skipped here.
            if (done[open.counter] >= open.below) continue;
            reached = true;
            std::map<std::string, int> at = done;
            // Leaves `open` as the row's single reason to answer. For main2's S14 the first turn
            // has ipuzzle9 at 0 and puzzle14 raised to 2, the second puzzle14 at 0 and ipuzzle9
            // raised to 6, so a tree that forgot either half of the "or" fails one of them. The
            // max keeps a counter that is already higher from being lowered.
            for (const Compare& c : r.any)
              if (c.counter != open.counter) at[c.counter] = std::max(at[c.counter], c.below);
            EXPECT_EQ(given(hintTree().choose(view, factsWith(at))), expected(r))
                << where << " row " << r.number << " with " << open.counter << " at " << at[open.counter];
          }
          // Without this a row hidden behind earlier ones would pass unchecked, since the loop
          // above makes no comparison for it. It points to a table whose order or limits
          // contradict each other.
          if (!reached) ADD_FAILURE() << where << " row " << r.number << " can never be reached";
          // Marks the row as done for those that follow, each counter raised only as far as its
          // limit. Over iner9 this takes ipuzzle9 from 0 through 1, 2, 3, 4 and 5 to 6, one step
          // after each of its rows. A row that always holds has no comparisons and changes
          // nothing.
          for (const Compare& c : r.any) done[c.counter] = std::max(done[c.counter], c.below);
        }
        // Every row done: a view whose last row always holds has answered it above; the others
        // show nothing.
        const bool endsAlways = [&] {
          // Searched from the end because the two routes share the vector: in main1 the last row
          // is D8, so a static pass has to go back over the D rows to find S12.
          for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (onRoute(*it, dynamic)) return it->always;
          // Reached when the route has no rows at all, as with iner3, which lists static rows
          // only. On the dynamic route the tree must then give nothing for that view.
          return false;
        }();
        if (!endsAlways) {
          // By now `done` holds every limit of the route. In zoom5, for example, puzzle62 stands
          // at 3, which passes row 7, and no hint may be left.
          EXPECT_EQ(given(hintTree().choose(view, factsWith(done))), "nothing") << where << " all done";
        }
      }
    }
  }
}

// Panel a16 in each mode, with the drawer shut or out: hard mode asks for the search's reward,
// then the drawer (its hand while shut, the drawer's hint once out), then the slot's last piece.
TEST(Level5HintChains, PanelA16FollowsTheModeAndTheDrawer) {
  // The hard cases run from the search to the empty slot, and the medium ones show that neither
  // HidPuzvar nor puzzle73 holds the chain up there: with both at 0 it goes straight to pointer
  // 89. In either mode puzzle16 at 2 ends it with "back". `hint` is written as given() prints a
  // leaf, charge included.
  struct Case {
    bool medium, drawerShut;
    int hidPuzvar, puzzle73, puzzle16;
    std::string hint;
  } cases[] = {
      {false, true, 1, 0, 0, "hotspot 13 in main4 charge 13"},
      {false, true, 2, 0, 0, "hand handmc charge 0"},
      {false, false, 2, 0, 0, "item 0 hand 51 charge 501"},
      {false, true, 2, 1, 1, "pointer 89 charge 0"},
      {false, false, 2, 1, 2, "back charge 0"},
      {true, true, 0, 0, 0, "pointer 89 charge 0"},
      {true, true, 0, 0, 1, "pointer 89 charge 0"},
      {true, true, 0, 0, 2, "back charge 0"},
  };
  for (const Case& c : cases) {
    Facts f;
    f.isMedium = c.medium;
    // The flag is true while the drawer is shut. It alone separates the second and third cases:
    // with HidPuzvar at 2 and puzzle73 at 0, shut gives the hand and out gives the drawer's own
    // hint.
    f.drawer = c.drawerShut;
    // Medium plays the dynamic route and the hard cases here the static one, so the route flag
    // follows the mode.
    f.yes = c.medium;
    f.counters = {{"HidPuzvar", c.hidPuzvar}, {"puzzle73", c.puzzle73}, {"puzzle16", c.puzzle16}};
    const ReadHintLeaf* leaf = hintTree().choose("a16", f);
    std::string got = given(leaf);
    // The drawer's hint names no item: its item kind is whatever the last item hint left.
    if (leaf && leaf->kind == K::Item && leaf->dragId == 51) got.replace(5, got.find(' ', 5) - 5, "0");
    EXPECT_EQ(got, c.hint) << (c.medium ? "medium" : "hard") << " drawer " << (c.drawerShut ? "shut" : "out")
                           << " HidPuzvar " << c.hidPuzvar << " puzzle73 " << c.puzzle73 << " puzzle16 " << c.puzzle16;
  }
}

}  // namespace
}  // namespace quorlin::level5
