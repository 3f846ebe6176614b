// Level 5's tables, in the level engine's schema (level_engine/level_tables.h) and beside it:
// its four rooms, its progress counters, its medium presets, its item windows and drop rows, its
// locked targets, messages, story pages, music and hint rules, and the data of its two
// in-panel puzzles. The level script runs them on the level engine. The rooms' things, the
// panels' step lists and the scenes themselves are not written yet: the tables hold what the
// rules need, and the scenes add their views to the same tables.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "level_engine/level_data.h"

namespace quorlin::level5 {

// The codes of the two wheel locks, wheels 1 to 4: panel a13's and item window iner6's.
inline constexpr int kA13Code[] = {2, 6, 4, 5};
inline constexpr int kIner6Code[] = {1, 2, 3, 4};

inline constexpr int kItemKinds = 40;
inline constexpr int kEmptyFrame = 41;
inline constexpr int kMessages = 37;
inline constexpr int kStoryPages = 6;
inline constexpr int kTasks = 3;
// The par time of the level end's stars and score, in seconds.
inline constexpr int kParTime = 600;

// The tables (level5_rules.cpp, level5_rooms.cpp, level5_views.cpp), the hint decision tree
// (level5_hint_rules.cpp) and where each glow, pointer and hand of it shows
// (level5_hint_marks.cpp), the videos and the texts (level5_texts.cpp, level5_rules.cpp).
QUORLIN_LEVEL_DATA()
// The counters raised to 1 at every start, in either mode.
std::span<const std::string_view> startCounters();

// A drop row: in `room` with the overlay showing `view` ("" hidden), the target `target` (""
// the view's content clip) standing at `label` takes item `kind`; the counter goes one up and
// `sound` plays ("" none). `needs` must be at least `needsAtLeast` (no name: no such test);
// `route` is 0 on either route, 1 on the static route only, 2 on the dynamic route only.
struct DropEntry {
  std::string_view room, view, target, label;
  int kind;
  std::string_view counter, sound;
  std::string_view needs = {};
  int needsAtLeast = 0;
  int route = 0;
  // Whether the row takes a drop now, on the route given and with these counters.
  bool allows(bool dynamic, const std::function<int(std::string_view)>& counter) const {
    if ((route == 1 && dynamic) || (route == 2 && !dynamic)) return false;
    return needs.empty() || counter(needs) >= needsAtLeast;
  }
};
std::span<const DropEntry> dropRows();

// The openable kinds, in the order a press tests them, and the kept ones that stay in the bag.
std::span<const int> openableKinds();
inline constexpr int kGivenAtStart = 39;

// Text keys. Item kind k is named by txt<70 + k>; message n by `messageText(n)`; story page p by
// its body and speaker keys; the fail panel's frame f by `failText(f)`.
struct PageKeys {
  int body, speaker;
};
PageKeys storyPage(int p);
int failText(int frame);

// The scene music classes of the rooms main1 .. main4 and the intro cutscene.
std::string_view sceneMusicOf(std::string_view scene);

// The tile-swap puzzle of panel a5: the start and goal pictures of tiles 1 to 16 (entry k - 1).
extern const std::array<int, 16> kSwapStart;
extern const std::array<int, 16> kSwapGoal;
// The colour board of the puzzle screen "zoom51", as the art lays it out: 20 cells on a grid of 4
// rows of 5, cell c at the place (row, column) of entry c - 1. The middle column holds cells 7,
// 10, 11 and 14; the four corners of 2 x 2 cells around it are the goal areas: colour 1 top
// left (1 2 / 5 6), colour 2 top right (3 4 / 8 9), colour 3 bottom left (12 13 / 17 18),
// colour 4 bottom right (15 16 / 19 20), so the goal is four coloured squares with the middle
// column empty, which the board's caption says. Buttons h1 to h4 push up, down, left and right.
extern const std::array<std::pair<int, int>, 20> kColourPlaces;
// Entry c - 1: cell c's colour at the start (0 empty) and the colour its goal wants (0 any).
extern const std::array<int, 20> kColourStart;
extern const std::array<int, 20> kColourGoal;
// The balance scale of panel a11: the left and right weights' values, the left pan's height
// with each left weight, the right pan's when it is balanced and its drop while heavier, and the
// right pan's height when empty.
extern const std::array<int, 4> kLeftWeights, kRightWeights;
extern const std::array<double, 4> kLeftPanHeight, kBalancedHeight, kHeavierDrop;
inline constexpr double kRightPanStart = 126.45;
// The path puzzle's 7 x 9 board, cells 1 .. 63 row by row: the cells a path may step to from
// cell k, and the five sources with their colour frame, path length and goal region.
inline constexpr int kPathColumns = 9, kPathCells = 63;
std::vector<int> pathNeighbours(int cell);
struct PathSource {
  int cell;
  int frame;
  int length;
  std::vector<int> region;
};
std::span<const PathSource> pathSources();

// Every sound class the package carries: the effects `<name>_5`, the music and the story
// pages' voice lines.
std::vector<std::string> soundClasses();

}  // namespace quorlin::level5
