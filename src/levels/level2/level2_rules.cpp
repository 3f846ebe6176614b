// Level 2's puzzle layouts: the tile-swap puzzle of "zoom52" and the dial-and-lamps puzzle of
// "zoom51".
#include "levels/level2/level2_tables.h"

namespace quorlin::level2 {

// The tile-swap puzzle of "zoom52": twelve tiles in four rows of three. Each tile shows its
// picture number, and the goal card beside the grid shows the number each place must end with.
TileSwapLayout tileLayout() {
  TileSwapLayout t{"puz44",
                   {1, 2, 3, 4, 5, 6, 12, 7, 8, 3, 10, 11},
                   {3, 8, 3, 10, 7, 2, 1, 6, 12, 11, 5, 4},
                   {{2, 4}, {1, 3}, {2, 6}, {1, 5}, {2, 4, 6, 8}, {3, 9, 5}, {4, 8, 10}, {5, 7, 9, 11}, {6, 8, 12}, {7, 11},
                    {8, 10, 12}, {9, 11}}};
  t.movingSign = "moving";
  return t;
}

// The dial-and-lamps puzzle of "zoom51": the dial turns by 30 degrees; each spot is captioned
// with the angle it answers to, and the lamps are numbered in the order they light.
DialLampsLayout lampLayout() {
  return {"puz47", 30, 8, 7, 5,
          {{1, -60, {}, {}, 1}, {2, 60, {1}, {}, 2}, {3, -90, {2}, {}, 3}, {4, -120, {3}, {4}, 4}, {5, 30, {4}, {}, 5},
           {6, 90, {5}, {}, 6}, {4, -120, {4, 6}, {7}, 7}, {7, 180, {4, 6, 7}, {}, 8}}};
}

}  // namespace quorlin::level2
