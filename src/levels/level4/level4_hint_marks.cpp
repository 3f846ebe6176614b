// Where level 4's hint marks show: the hotspot glow of frame `HID` on its room's hotspot or room
// pick-up, and the end of the hand's path of frame `dragId` on the target it drags an item to
// (the step clip of the panel, or the item window's clip). Our choice where a frame serves two
// targets: path 26 ends on panel a24's stand, which a25's twin stand mirrors.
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
    return out;
  }();
  return marks;
}

}  // namespace quorlin::level4
