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
  static const std::vector<HintMark> marks = [] {
    std::vector<HintMark> out;
    for (int hid = 1; hid <= 39; ++hid)
      out.push_back({'H', hid, std::string(hotspotRoom(hid)) + "/mov" + std::to_string(hid)});
    const std::pair<int, const char*> pickups[] = {{50, "main1/obj1"},  {51, "main4/obj20"}, {52, "main5/obj22"},
                                                   {53, "main5/obj23"}, {54, "main5/obj24"}, {55, "main5/obj25"},
                                                   {56, "main6/obj35"}};
    for (const auto& [hid, place] : pickups) out.push_back({'H', hid, place});
    // The drag paths by their target view.
    const std::pair<int, int> panels[] = {{11, 1},  {12, 2},  {13, 3},  {15, 8},  {16, 15}, {17, 19}, {18, 20},
                                          {19, 20}, {22, 22}, {23, 22}, {24, 22}, {25, 23}, {26, 24}, {27, 28},
                                          {28, 30}, {29, 30}, {30, 30}, {31, 30}, {32, 31}, {33, 37}};
    for (const auto& [path, k] : panels)
      out.push_back({'D', path, "a" + std::to_string(k) + "/mc" + std::to_string(k)});
    const std::pair<int, const char*> windows[] = {{20, "iner3/mc"}, {21, "iner4/mc"}, {34, "iner7/mc"},
                                                   {35, "iner7/mc"}, {36, "iner7/mc"}, {37, "iner9/mc"}};
    for (const auto& [path, place] : windows) out.push_back({'D', path, place});
    // The pointers: on what the player taps next in the view (its step clip, its item, its lock's
    // open button, its puzzle's way in), or in a room on the way on.
    const std::pair<int, const char*> pointers[] = {
        {1, "a1/mc1.obj4"},       {2, "a2/mc2.obj6"},         {3, "a4/obj5"},           {70, "a5/mc5.lock1"},
        {4, "iner1/mc"},          {5, "iner2/mc"},            {6, "iner2/mc.obj3"},     {7, "a6/mc6"},
        {8, "a7/mc7"},            {9, "a7/mc7.obj7"},         {10, "a8/mc8"},           {11, "a8/mc8.obj8"},
        {12, "a9/mc9"},           {14, "a13/mc13"},           {26, "a13/mc13"},         {23, "a14/obj11"},
        {24, "a16/obj12"},        {25, "a17/mc17"},           {15, "a18/mc18"},         {66, "a18/mc18.leo.lock1"},
        {16, "a18/mc18.obj14"},   {17, "a18/mc18.obj15"},     {18, "a19/mc19.obj13"},   {19, "a20/mc20.zoom51"},
        {20, "iner3/mc.obj10"},   {21, "iner4/mc.obj16"},     {27, "a21/obj17"},        {29, "main4/mc22.obj26"},
        {30, "a26/obj38"},        {31, "a27/obj21"},          {32, "a29/mc29"},         {33, "a28/mc28"},
        {34, "a30/mc30"},         {35, "a31/mc31"},           {36, "a31/mc31.obj28"},   {37, "a31/mc31.obj29"},
        {38, "a32/mc32.obj27"},   {39, "a33/obj31"},          {40, "a34/mc34"},         {41, "a34/mc34.obj30"},
        {42, "a35/mc35"},         {69, "a35/mc35.obj32"},     {43, "a36/obj33"},        {44, "a38/mc38"},
        {68, "a38/mc38.master.lock1"}, {45, "a38/mc38.obj34"}, {46, "iner5/mc"},        {47, "iner5/mc"},
        {48, "iner6/mc"},         {49, "iner7/mc"},           {50, "iner7/mc.obj36"},   {51, "iner7/mc.obj37"},
        {52, "iner8/mc"},         {53, "iner8/mc.obj39"},     {54, "iner9/mc.obj40"},   {81, "main1/main3"},
        {82, "main2/main1"},      {83, "main3/main4"},        {84, "main4/main5"},      {85, "main5/main4"},
        {86, "main6/main4"},      {87, "main5/oc2.zoom4"},  {88, "main4/main6"},        {89, "main4/main5"},      {90, "window/closeBtn"}};
    for (const auto& [frame, place] : pointers) out.push_back({'P', frame, place});
    return out;
  }();
  return marks;
}

}  // namespace quorlin::level4
