// Level 3's tables, in the level engine's schema (level_engine/level_tables.h): its five rooms and
// what lies in them, its close-up panels a1 to a25 and item windows iner1 to iner8 with their
// step lists, its code locks, items, messages, story pages, medium presets and hint rules. The
// level script runs them on the level engine, and the package writer draws the level's movie
// from the same tables, so the art always carries every name, label and caption the script
// looks for.
//
// Where the game leaves the art to us, the choice is written beside the table it belongs to: a
// room shows its things as captioned boxes in the order listed, a panel shows its step clip in
// the middle with the things inside it in a row along its lower edge. Dials and buttons say
// what they turn; a puzzle's caption names its goal.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level_engine/level_data.h"

namespace quorlin::level3 {

// The schema's names, as the level's tables and script use them.
using namespace tables;

// The tables (level3_rooms.cpp, level3_views.cpp, level3_rules.cpp), the locked-target table
// (`needobjtext`) with its lines in the order they are tried, the hint decision tree
// (level3_hint_rules.cpp) and its marks (level3_hint_marks.cpp), the videos and the texts
// (level3_texts.cpp).
QUORLIN_LEVEL_DATA()
// The dial clips of the hint tree's three code locks.
HintSettings hintSettings();

// A story chunk: pages first..last, its flag, the pages whose skip ends it.
struct Chunk {
  int first, last;
  std::string_view flag;
  int skipFrom, skipTo;  // none: 0, 0
};
std::span<const Chunk> chunks();
// Story page p's voice line, body and speaker text numbers (speaker 0: none).
struct Page {
  std::string_view voice;
  int body, speaker;
};
const Page& page(int p);

// The text table runs from txt1 to txt<kTexts>. Message n (1 to 17) is txt<30 + n>, except 14
// txt49, 15 txt50, 16 txt44 and 17 txt29.
inline constexpr int kTexts = 108;
inline constexpr int kItemKinds = 38;
inline constexpr int kEmptyFrame = 39;
inline constexpr int kMessages = 17;
inline constexpr int kStoryPages = 20;

// The code-lock answers, the start frames of panel a24's dials and its answer.
inline constexpr int kA24Start[] = {3, 1, 2, 3};
inline constexpr int kA24Answer[] = {2, 3, 1, 2};
// Panel a17's tiles: start and goal pictures, and the bell order.
inline constexpr int kRowTilesStart[] = {1, 2, 3, 4, 5};
inline constexpr int kRowTilesGoal[] = {2, 4, 5, 1, 3};
inline constexpr std::string_view kBellOrder = "a2a4a1a3a5";
// Panel a12's needles: start angles in degrees; 0 is the solved picture.
inline constexpr int kNeedleStart[] = {90, 45, 135, 180};
// Puzzle screen "zoom52": start and goal pictures of its 4 rows of 3 tiles.
inline constexpr int kGridTilesStart[] = {1, 2, 3, 4, 5, 6, 12, 7, 8, 3, 10, 11};
inline constexpr int kGridTilesGoal[] = {3, 8, 3, 10, 7, 2, 1, 6, 12, 11, 5, 4};
// Puzzle screen "zoom51": the marked cells of its 4 rows of 8 at the start, and the goal block.
inline constexpr int kBlockMarkedStart[] = {1, 5, 15, 20};
inline constexpr int kBlockGoal[] = {12, 13, 20, 21};
// A way to the goal from the start, as the Turn buttons are pressed; the paid text hint gives it.
inline constexpr int kBlockWay[] = {1, 1, 4, 6, 9, 3, 12};

// The level's web videos: the hot route is the route question's yes.

// The level's effects (`playsoundk` names), each carried as the class `<name>_3`.
std::span<const std::string_view> effectSounds();
inline constexpr std::string_view kFirstRoomMusic = "MsoundBg1";
inline constexpr std::string_view kMusic = "MsoundBg2";
// Every sound class the package carries: the effects `<name>_3`, the music and the story pages'
// voice lines.
std::vector<std::string> soundClasses();

}  // namespace quorlin::level3
