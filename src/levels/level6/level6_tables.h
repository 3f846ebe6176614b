// Level 6's rules as tables, in the level engine's schema (level_engine/level_tables.h): its five
// rooms with the panels they own, its progress counters, item names, openable items and their
// windows, its drop table, its medium presets, its messages and locked targets, its story pages,
// its puzzle screens and its hint rules. The level script `Vgamecontainer6` runs them on the level
// engine. The rooms' contents, the panels' and windows' steps and the puzzles are the level's
// scenes, written on these tables: where a rule here meets one of their steps, the script names
// the step and leaves its body to them.
//
// Two story routes: the hot route (`puzzle100` 1; medium mode always plays it) and the cold route
// (`puzzle100` 0); `puzzle1c` records that the route question was answered.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "level_engine/level_data.h"
#include "minigames/checked_dials.h"
#include "minigames/dial_row.h"
#include "minigames/hex_turns.h"
#include "minigames/lamp_board.h"
#include "minigames/linked_dials.h"
#include "minigames/tile_swap.h"

namespace quorlin::level6 {

using tables::Preset;
using tables::Room;
using tables::WindowRow;

inline constexpr int kItemKinds = 38;
inline constexpr int kEmptyFrame = 39;
inline constexpr int kMessages = 23;
inline constexpr int kStoryPages = 6;

QUORLIN_LEVEL_DATA()

// Where a drop row applies: on either route, or only on the cold route (`puzzle100` 0).
enum class Route { Any, Cold };

// One row of the drop table. `view` is "" for a room object (no panel or window open), else the
// panel or item window the overlay must show; `target` is the room object's stage clip, or ""
// for the view's content clip; a panel's target is its animation clip `mc<k>a` inside it
// (`part`). `kinds` holds the one kind the row takes, or the two it takes in either order.
struct DropEntry {
  int row;
  std::string_view room;  // "" any room (item windows)
  std::string_view view;
  std::string_view target;
  std::string_view part;
  std::string_view label;
  std::vector<int> kinds;
  std::string_view counter;
  std::string_view sound;
  Route route = Route::Any;
};
std::span<const DropEntry> dropRows();

// A room object's tap message while it waits at `label` with `counter` below `below`.
struct ObjectMessage {
  std::string_view object;
  std::string_view label;
  std::string_view counter;
  int below;
  int message;
};
std::span<const ObjectMessage> objectMessages();
// The message of a tap on room object `object` resting at `label` (0: none), every matching line
// in order, the last one shown.
int objectMessage(std::string_view object, std::string_view label,
                  const std::function<int(std::string_view counter)>& counterValue);

// Message n (1 to 23) shows text key txt(30 + n), message 23 (the bag) txt61.
inline constexpr int kBagMessage = 23;

// A story page: its body and speaker texts and its voice line `<voice>_6`.
struct StoryPageRow {
  int body, speaker;
  std::string_view voice;
};
std::span<const StoryPageRow> storyPages();

// A puzzle screen: its skip id, the room its exit button leads to, the counter a solve raises
// ("" for the board, which hands back itself), and its info card (hint box frame, text key; the
// board's medium card is frame 22 with its own drawn content).
struct PuzzleScreenRow {
  std::string_view scene;
  int skipId;
  std::string_view exitRoom;
  std::string_view solved;
  int exitPanel;  // the panel opened after the solve or a skip (0: none)
  int infoFrame;
  std::string_view infoText;
};
std::span<const PuzzleScreenRow> puzzleScreens();
inline constexpr int kBoardMediumInfoFrame = 22;

// An in-panel puzzle of the solve bar: its view, the counter below 2 while it is unsolved, the
// free tip's hint box frame and text, the skip id, the puzzle's restart (a handler its scene
// registers), and the clip that plays on from "a2" when it is skipped (a path below the overlay).
struct SolveBarRow {
  std::string_view view;
  std::string_view counter;
  int tipFrame;
  std::string_view tipText;
  int skipId;
  std::string_view reset;
  std::string_view played;
  std::string_view slide;  // the hint slide the skip hides, below the overlay
};
std::span<const SolveBarRow> solveBars();

// The room of each hotspot glow.
std::string_view hotspotRoom(int hid);
using tables::HintMark;
// Every sound class the package carries: the effects, the room music and the story voices.
std::vector<std::string> soundClasses();

// The level text table's texts run `txt1` to `txt<kTexts>`.
inline constexpr int kTexts = 108;

// The puzzles: the hexagons of "zoom51" (entry p - 1 for piece p, with the light `b<n>` it
// lights), the tiles of "zoom52", the six clock dials of panel a10, the casket's five dials of
// window iner3, the seven fuse toggles of panel a12 (two frames each, frame 1 wanted) and the
// four keys of panel a24.
std::span<const minigames::HexTurns::Piece> hexPieces();
std::span<const int> hexLights();
TileSwapLayout tileLayout();
minigames::CheckedDials clockDials();
minigames::LinkedDials casketDials();
minigames::LampBoard fuseToggles();
inline constexpr int kLidKeyFrames = 3;
minigames::DialRow lidKeys();
// The fewest moves that solve each puzzle from its start, which its paid text hints and hint
// slides show: the hexagon presses and the tile swaps in their order, and the taps each clock
// dial, casket dial or fuse takes (entry k - 1 for dial or fuse k, in any order).
std::span<const int> hexPresses();
std::span<const std::pair<int, int>> tileSwaps();
std::span<const int> clockTaps();
std::span<const int> casketTaps();
std::span<const int> fuseTaps();

// The music of rooms main1 to main3, a class of the level's package.
inline constexpr std::string_view kRoomMusic = "MsoundBgA";

}  // namespace quorlin::level6
