// Level 4's tables, in the level engine's schema (level_engine/level_tables.h): its six rooms and
// the close-up panels a1 to a39 and item windows iner1 to iner9 with their steps, its items and
// openable items, medium and route presets, locked-target lines, messages, story pages, hint
// rules and the start layouts of its mini-games. The level script runs them on the level engine.
//
// Where the game leaves the look to us: a step clip's pick-up is the child `obj<kind>`, a drop
// target is the step clip itself with its tap zone `hit`, and every thing carries a caption that
// says what it is.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level_engine/level_data.h"
#include "minigames/lamp_puzzle.h"
#include "minigames/neighbour_swap.h"
#include "minigames/node_slide_screen.h"
#include "minigames/token_grid_screen.h"

namespace quorlin::level4 {

using tables::Act;
using tables::HintMark;
using tables::Preset;
using tables::Room;
using tables::RoomPickup;
using tables::Step;
using tables::Thing;
using tables::View;
using tables::WindowRow;

inline constexpr int kItemKinds = 40;
inline constexpr int kEmptyFrame = 42;
inline constexpr int kMessages = 27;
inline constexpr int kStoryPages = 22;
inline constexpr int kTasks = 4;
// The frames of the mini-games' pieces: a node puzzle's empty node, a token grid's free and lit
// cells; and the lamps' two frames, off and lit.
inline constexpr int kEmptyNode = 3, kFreeCell = 4, kLitCell = 5, kLampFrames = 2;

// The tables (level4_rooms.cpp, level4_views.cpp, level4_rules.cpp), the hint decision tree
// (level4_hint_rules.cpp) and its marks (level4_hint_marks.cpp), the videos (the hard
// walkthroughs of the yes and the no route, the medium one, the puzzle videos by skip id) and
// the texts (level4_texts.cpp). The medium presets that hold only at one value are the level's
// start rule; the hint slides show at a set-up while the player closed the view's text hint and
// its puzzle is still unsolved.
QUORLIN_LEVEL_DATA()
// The counters the yes route counts as done (room main3's steps), raised at every start.
std::span<const Preset> routePresets();
// A socket of a view: item kinds dropped in any order, each raising its part counter and played
// in with "fix" and then `placedSound`; when all are in, `counter` goes to `full`.
struct SocketPart {
  int kind;
  std::string_view counter;
  std::string_view picture;
};
struct Socket {
  std::string_view view;
  std::string_view label;
  std::vector<SocketPart> parts;
  std::string_view counter;
  int full;
  std::string_view placedSound;
};
std::span<const Socket> sockets();
// A step that offers two items at once, each with its own counter: both are armed at every
// arrival until each is taken (the step clip rests there).
struct TwoItemStep {
  std::string_view view;
  std::string_view label;
  RoomPickup items[2];
};
std::span<const TwoItemStep> twoItemSteps();

// The room of a hotspot hint `HID` ("" for a number the level does not use).
std::string_view hotspotRoom(int hid);
// The four dial locks: the dial clips below `gameMc` (dial d is `dials` followed by d), their
// start frames and answer, whether the dials are stepped by buttons `n<d>` or by a tap on the
// dial, whether the row is compared after every press (else on the lock button `lock1`), the
// counter and value that let the lock be played (its target `hit` shows until then), and the
// counter the opened lock raises. Each dial shows a number from 1 to kDialFrames.
inline constexpr int kDialFrames = 9;
struct DialLock {
  std::string_view view;
  std::string_view dials;
  std::vector<int> start, answer;
  bool byButtons, everyPress;
  std::string_view clue;
  int clueAt;
  std::string_view solved;
  int solvedValue;
};
std::span<const DialLock> dialLocks();

// The mini-games' start layouts, entry k - 1 for clip k.
struct PuzzleTables {
  std::vector<int> pet1;                    // lamp puzzle: pair buttons n1..n8 (2 looks pressed)
  std::vector<std::vector<int>> lampButtons, lampRows;  // lamp puzzle: lamps of n1..n8, r1, r2
  std::vector<int> lampTarget;              // lamp puzzle: lamps a1..a10 (1 off, 2 lit)
  std::vector<int> puz2Start, puz2Final;    // tile swap: tiles a1..a4
  std::vector<std::vector<int>> puz2Adj;    // tile swap: the tiles a tile may swap with
  std::vector<int> tokenStart;              // token grid: cells q1..q64 (4 free)
  std::map<int, int> tokenGoal;             // token grid: the cell each token must reach
  std::vector<int> slideStart, slideGoal;   // sliding puzzle "zoom51": nodes a1..a17 (3 empty)
  std::vector<std::vector<int>> slideLinks;
  std::vector<int> hubStart, hubGoal;       // hub puzzle "zoom52": nodes q1..q17 (goal 0: any)
  std::vector<std::vector<int>> hubLinks;
};
const PuzzleTables& puzzleTables();
// The mini-games' layouts for their building blocks (puzzles.cpp), from the tables above.
LampLayout lampLayout();
NeighbourSwap::Setup tileLayout();
TokenGridLayout tokenLayout();
NodeSlideLayout sliderLayout();
NodeSlideLayout hubLayout();
// The pair duel's player bar: frame 10 loses (the ninth counted miss).
inline constexpr int kDuelDefeatFrame = 10;

inline constexpr int kTexts = 110;
// Item k's name is txt<70 + k>; message n is txt<30 + n>.
inline int itemText(int kind) { return 70 + kind; }
// Story page p: its body and speaker text numbers, and its voice line.
struct StoryPageText {
  int body, speaker;
  std::string_view voice;
};
StoryPageText storyPage(int page);
// A story chunk: pages, its flag, and the pages whose skip ends it.
struct Chunk {
  int first, last;
  std::string_view flag;
  std::vector<int> skipPages;
};
std::span<const Chunk> chunks();

// The level's effects (`playsoundk` names), each carried as the class `<name>_4`.
std::span<const std::string_view> effectSounds();
inline constexpr std::string_view kMusic1 = "MsoundBg1";
inline constexpr std::string_view kMusic2 = "MsoundBg2";
// Every sound class the package carries: effects, music and the story voices.
std::vector<std::string> soundClasses();

}  // namespace quorlin::level4
