// Panel a25's sliding tiles: nine cells in two rings that share the middle cell, eight pictures
// and one empty cell, played on the shared sliding-tiles block; a selected picture moves along a
// link into the empty cell, through the middle cell's waypoint where the link runs through it.
// Under the board the solve bar offers a free rule text, a restart and a paid skip.
#include "level_engine/clip_helpers.h"
#include "levels/level1/vgamecontainer1.h"

namespace quorlin::level1 {

namespace {

constexpr int kEmpty = 9;

// The waypoint of a link through the middle cell; none for a direct link.
std::string waypoint(int a, int b) {
  if (a != 5 && b != 5) return "";
  const int other = a == 5 ? b : a;
  const int w = other == 8 ? 1 : other == 9 ? 2 : other == 2 ? 3 : other == 1 ? 4 : 0;
  return w ? "b" + std::to_string(w) : "";
}

}  // namespace

SlidingTiles::Setup Vgamecontainer1::tilesSetup() {
  return {{1, 2, 3, 4, 9, 5, 7, 8, 6},
          {{3, 5}, {4, 5}, {1, 4}, {3, 2}, {1, 2, 8, 9}, {7, 8}, {9, 6}, {5, 6}, {7, 5}},
          {3, 1, 4, 2, 9, 6, 8, 7, 5},
          kEmpty,
          waypoint,
          "swap",
          "",
          0.9,
          0.1};
}

void Vgamecontainer1::fun22() {
  tiles.start(stageClip("panell.n25.mc25.puz41"), [this] {
    if (c("puzzle25") >= 2) return;
    setCounter("puzzle25", 2);
    if (auto mc25 = stageClip("panell.n25.mc25")) mc25->play();
    playsoundk("woodopen");
    show(stageClip("panell.n25.slide3"), false);
    solveBar().removeSolveBar();
  });
}

}  // namespace quorlin::level1
