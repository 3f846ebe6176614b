// Level 1's items: where each kind is handed out and with which counter value it lands, where it
// is used, and which kinds open which item window.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "levels/level1/level1_tables.h"

namespace quorlin::level1 {
namespace {

// Where a kind is handed out: the view or room, its counter and the value it lands with.
struct Source {
  int kind;
  std::string_view place, counter;
  int lands;
};
bool operator==(const Source& a, const Source& b) {
  return a.kind == b.kind && a.place == b.place && a.counter == b.counter && a.lands == b.lands;
}
std::ostream& operator<<(std::ostream& os, const Source& s) {
  return os << "kind " << s.kind << " from " << s.place << " (" << s.counter << " " << s.lands << ")";
}

std::vector<Source> sources() {
  std::vector<Source> out;
  auto fromSteps = [&out](std::string_view place, std::string_view counter, const std::vector<Step>& steps) {
    for (const Step& s : steps)
      if (s.act == Act::Pickup) out.push_back({s.kind, place, counter, s.doneAt});
  };
  for (const View& v : views()) {
    fromSteps(v.label, v.counter, v.steps);
    for (const StepClip& p : v.parts) fromSteps(v.label, p.counter, p.steps);
    for (const RoomPickup& p : v.pickups) out.push_back({p.kind, v.label, p.counter, p.doneAt});
  }
  for (const Room& r : rooms())
    for (const RoomPickup& p : r.pickups) out.push_back({p.kind, r.label, p.counter, p.doneAt});
  return out;
}

// The kinds that the level's own steps hand out (8 from the clock, 10 from the cat's corner, 23
// to 26 from the box, 30 from the hatch in medium mode, 38 from the drawer's paper, 41 from the
// puppy) are played by the playthroughs.
TEST(Level1Items, EachKindOfTheTablesIsHandedOutWhereItsRowSaysWithItsCounter) {
  const Source want[] = {
      {1, "a1", "puzzle1", 2},      {1, "a28", "puzzle28", 2},    {2, "a4", "puzzle4", 1},
      {3, "a5", "puzzle5", 1},      {4, "a6", "puzzle6", 1},      {5, "a8", "puzzle8", 3},
      {6, "a9", "puzzle9", 2},      {7, "a11", "puzzle11", 3},    {9, "a21", "puzzle21", 1},
      {11, "a22", "puzzle22", 4},   {12, "a23", "puzzle23", 2},   {13, "a24", "puzzle24", 2},
      {14, "a25", "puzzle25", 3},   {15, "a27", "puzzle27", 2},   {16, "a29", "puzzle29", 2},
      {17, "a30", "puzzle30", 2},   {18, "a31", "puzzle31", 2},   {19, "a32", "puzzle32", 2},
      {20, "a33", "puzzle33", 2},   {21, "a34", "puzzle34", 5},   {22, "iner1", "ipuzzle1", 2},

      {27, "iner4", "ipuzzle4", 4}, {28, "iner5", "ipuzzle5", 2}, {29, "iner6", "ipuzzle6", 2},
      {30, "iner7", "ipuzzle7", 3}, {31, "main1", "puzzle40", 1}, {32, "main1", "puzzle41", 1},
      {33, "main1", "puzzle42", 1}, {34, "main1", "puzzle43", 1}, {35, "main2", "puzzle46", 1},
      {36, "main2", "puzzle47", 1}, {37, "main2", "puzzle53", 1}, {39, "main5", "puzzle54", 1},
      {40, "main5", "puzzle55", 1}, {42, "main5", "puzzle57", 1}, {43, "main6", "puzzle58", 1},
      {44, "main6", "puzzle59", 1}, {45, "main6", "puzzle60", 1}, {46, "a36", "puzzle36", 2},
      {47, "a3", "puzzle3", 6},     {48, "main5", "puzzle61", 1},
  };
  const std::vector<Source> have = sources();
  for (const Source& s : want) EXPECT_NE(std::find(have.begin(), have.end(), s), have.end()) << s;
}

TEST(Level1Items, EachOpenableKindOpensItsOwnWindow) {
  const std::map<int, std::string_view> want = {{6, "iner2"},  {13, "iner5"}, {14, "iner6"},
                                                {28, "iner4"}, {31, "iner1"}, {36, "iner9"},
                                                {39, "iner8"}, {40, "iner3"}, {45, "iner7"}};
  std::map<int, std::string_view> have;
  for (const WindowRow& w : windows()) have[w.kind] = w.label;
  EXPECT_EQ(have, want);
}

// Every kind that opens no window is used by exactly one drop; the torn map (a26) and the
// broken key (iner7), which take several kinds in one step, are the level's own steps.
TEST(Level1Items, EveryOtherKindIsUsedByOneDropAtItsPlace) {
  const std::map<int, std::string_view> want = {
      {1, "a13"},   {2, "iner8"}, {3, "a23"},    {4, "a22"},   {5, "iner1"}, {7, "a12"}, {8, "a14"},
      {9, "iner9"}, {15, "a24"},  {19, "a31"},   {22, "a3"},   {23, "a2"},   {24, "a2"}, {25, "a2"},
      {26, "a2"},   {29, "a3"},   {30, "a9"},    {32, "a3"},   {34, "a17"},  {35, "a2"}, {37, "iner4"},
      {42, "a27"},  {43, "a29"},  {44, "iner7"}, {48, "iner4"}};
  std::multimap<int, std::string_view> have;
  auto fromSteps = [&have](std::string_view place, const std::vector<Step>& steps) {
    for (const Step& s : steps)
      if (s.act == Act::Drop) have.emplace(s.kind, place);
  };
  for (const View& v : views()) {
    fromSteps(v.label, v.steps);
    for (const StepClip& p : v.parts) fromSteps(v.label, p.steps);
  }
  for (const auto& [kind, place] : want) {
    auto [first, last] = have.equal_range(kind);
    if (std::distance(first, last) != 1) {
      ADD_FAILURE() << "kind " << kind << " drops " << std::distance(first, last);
      continue;
    }
    EXPECT_EQ(first->second, place) << "kind " << kind;
  }
}

}  // namespace
}  // namespace quorlin::level1
